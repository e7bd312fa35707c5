/*
 * Plays scripted update answers into a settings page and checks the update mark it signals after
 * each one. addRows supplies the scripts as two comma-separated lists, and verify splits them and
 * walks both by index. runStep turns each step name into a signal emitted from the page's own
 * firmware query or update panel, so the page's real connections decide the mark. The endpoints
 * must be switched to the closed loopback before the page is opened, and they are put back when
 * verify returns.
 */
#include "UpdateMarkSteps.h"

#include "LongWait.h"
#include "ShellTestSupport.h"

#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/SoftwareInfoApi.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/settings/SettingsPage.h"
#include "services/NetworkEndpoints.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QStringList kNewerRelease{"9.9.9.9", "https://global.example/dl/fw.zip", "https://mirror.example/dl/fw.zip",
                                "notes"};

void runStep(SettingsPage& page, const QString& step)
{
    // Only a direct child counts, so a SoftwareInfoApi nested deeper, below one of the page's
    // widgets, is not picked by mistake.
    auto* firmware = page.findChild<SoftwareInfoApi*>(QString(), Qt::FindDirectChildrenOnly);
    auto* panel = page.findChild<WidgetSoftwareUpgrade*>();
    QVERIFY(firmware && panel);
    if (step == u"firmware newer") {
        // Armed before the emit: a modal dialog opened by the answer would hold the emit until
        // something closes it. The version here repeats the first entry of kNewerRelease, so the
        // two change together.
        whenModalOpens<DlgNewVersionMessageBox>(QStringLiteral("9.9.9.9"), QStringLiteral("btnCancle"));
        emit firmware->requestLatestFW(true, kNewerRelease);
    } else if (step == u"firmware none") {
        emit firmware->requestLatestFW(false, {});
    } else if (step == u"panel newer") {
        emit panel->notifySettingUpgradeTip(true);
    } else if (step == u"panel none") {
        emit panel->notifySettingUpgradeTip(false);
    } else {
        // A misspelt step in a row fails by name instead of passing as a step that changes
        // nothing.
        QFAIL(qPrintable(QStringLiteral("no step ") + step));
    }
}

}  // namespace

void UpdateMarkSteps::addRows()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("marks");
    QTest::newRow("firmware newer, then none") << "firmware newer, firmware none" << "on, off";
    // The mark is the "or" of both sources: after "firmware newer, panel none" the firmware still
    // asks for it, and only "firmware none" turns it off.
    QTest::newRow("the panel's none keeps the firmware's mark")
        << "firmware newer, panel none, firmware none" << "on, on, off";
    QTest::newRow("the firmware's none keeps the panel's mark")
        << "panel newer, firmware none, panel none" << "on, on, off";
    QTest::newRow("both newer, both none") << "firmware newer, panel newer, panel none, firmware none"
                                           << "on, on, on, off";
    QTest::newRow("both none, newer again") << "panel none, firmware none, panel newer" << "off, off, on";
}

void UpdateMarkSteps::verify(const std::function<SettingsPage*()>& open)
{
    QFETCH(QString, steps);
    QFETCH(QString, marks);
    const NetworkEndpoints online = NetworkEndpoints::current();
    NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
    // Runs on an early return from a failed check as well, so later tests get the former endpoints
    // back.
    const auto restore = qScopeGuard([&online] { NetworkEndpoints::setCurrent(online); });
    SettingsPage* page = open();
    // The page's own check ends offline: once its box shows, the panel's has ended too.
    QTRY_VERIFY_WITH_TIMEOUT(!page->findChildren<DlgNetworkMessageBox*>().isEmpty(), kLongWaitMs);
    // The spy starts after the page's own check has ended, so the count of 1 below belongs to the
    // first "firmware none" alone.
    QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
    runStep(*page, QStringLiteral("firmware none"));
    QCOMPARE(tips.size(), 1);

    const QStringList stepList = steps.split(QStringLiteral(", "));
    const QStringList markList = marks.split(QStringLiteral(", "));
    QCOMPARE(stepList.size(), markList.size());
    for (qsizetype index = 0; index < stepList.size(); ++index) {
        runStep(*page, stepList[index]);
        // The single signal counted above means last() has an entry even if a step sends nothing;
        // such a step is compared with the mark sent before it.
        const bool shown = tips.last().first().toBool();
        // A failure prints the steps up to and including the failing one: at index 1 of the second
        // row, "firmware newer, panel none".
        QVERIFY2(shown == (markList[index] == u"on"), qPrintable(stepList.mid(0, index + 1).join(u", ")));
    }
}
