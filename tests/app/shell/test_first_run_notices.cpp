/*
 * Starts the main window under hand-driven timers and checks which notices appear, which flags are
 * stored afterwards and which language a first run picks. The settings file is written before the
 * window is built, so the window starts from the flags under test. ModalSweeper records the class
 * names of the modal boxes that come up. One webcam is plugged in for the whole class and the last
 * test removes it; QtTest runs the slots in the order of their declaration, so that test has to
 * stay last.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// The notices are checked on both sides of this limit: none after 1999 ms, the expected ones at
// 2000 ms.
constexpr int kNoticeDelayMs = 2000;

// The consent box of the shown model's settings page (the bench's webcam).
QCheckBox* consentBox(const MainWindow& window)
{
    const auto* pages = window.findChild<QStackedWidget*>("stackedPages");
    // The search starts at this model's page and not at the window, so a box of the same name on
    // another page cannot be picked up instead.
    return pages->widget(findModelPageStack(TORV_DEVICE_KM89)->settingsPosition())
        ->findChild<QCheckBox*>("cbAgreeUecImprovement");
}

// A true notice flag means the notice is still to be shown. The text ends with a line break so
// that a caller can append further settings, as the language test does.
QByteArray flags(bool firstRun, bool notice)
{
    return QByteArray("FirstExecuteProgram=") + (firstRun ? "true" : "false") + "\nEndofServiceNotice="
        + (notice ? "true" : "false") + "\n";
}

}  // namespace

class TestFirstRunNotices : public QObject {
    Q_OBJECT

private slots:
    // The window's network checks go to a closed port on this machine; the notice's page is
    // only shown as a link, so it keeps the shipped address.
    void initTestCase()
    {
        setRegionNameOverride(QStringLiteral("us"));
        keepNetworkOnLoopback();
    }

    // A new folder before each data row, so that flags stored by one window do not reach the next.
    void init() { m_settings = std::make_unique<SettingsFolder>(); }

    void noticesComeTwoSecondsAfterTheStart_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QStringList>("shown");
        // The list gives the order of appearance too: the consent box has to come before the
        // notice.
        QTest::newRow("first run: consent, then the notice")
            << true << true << QStringList{"DlgUEImproveMessageBox", "DlgSoftwareServiceNotice"};
        QTest::newRow("only the notice left") << false << true << QStringList{"DlgSoftwareServiceNotice"};
        QTest::newRow("only the consent left") << true << false << QStringList{"DlgUEImproveMessageBox"};
        QTest::newRow("both shown before") << false << false << QStringList{};
    }

    // Escape closes each box: for the notice that counts as shown.
    void noticesComeTwoSecondsAfterTheStart()
    {
        QFETCH(bool, firstRun);
        QFETCH(bool, notice);
        QFETCH(QStringList, shown);
        m_settings->writeFile(flags(firstRun, notice));
        ManualProgramTime timers;
        MainWindow window;
        QString noticeLink;
        ModalSweeper boxes([&](QWidget& modal) {
            // The link text is copied while the box is open, because the check on it comes after
            // the box has been closed.
            if (const auto* link = modal.findChild<QLabel*>("lblFDWebsite"))
                noticeLink = link->text();
        });
        // The box contradicts the store until the page is asked to show the stored consent.
        QCheckBox* consent = consentBox(window);
        QVERIFY(consent);
        consent->setChecked(!CommonSettingManager::instance()->getAgreeUecImprovement());
        timers.advance(kNoticeDelayMs - 1);
        QCOMPARE(boxes.shown, QStringList());
        timers.advance(1);
        // Where both boxes are due, the second follows within the same step: no further program
        // time passes between them.
        QCOMPARE(boxes.shown, shown);
        CommonSettingManager* settings = CommonSettingManager::instance();
        // Both flags must be down in every row, whether the box was closed just now or the flag
        // was false from the start.
        QVERIFY(!settings->getFirstExecuteProgram());
        QVERIFY(!settings->getEndofServiceNotice());
        // On a first run the page is refreshed, so box and store agree. Otherwise the box keeps
        // the inverted value set above: for "only the notice left" the comparison is false, which
        // equals firstRun.
        QCOMPARE(consent->isChecked() == settings->getAgreeUecImprovement(), firstRun);
        if (notice)
            QVERIFY(noticeLink.contains("<a href=https://www.torvane.com/product-detail/Flowdesk>"));
    }

    // The first run takes its language from the region and stores it; later runs keep the
    // stored one.
    void theFirstRunStoresTheRegionsLanguage_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("logoTip");
        QTest::newRow("Hong Kong") << true << "HK" << 3 << QStringLiteral("Torvane 官方网站");
        // The region is given in lower case here and in upper case in the other rows; both forms
        // must be recognised.
        QTest::newRow("Taiwan") << true << "tw" << 1 << QStringLiteral("Torvane 官方網站");
        QTest::newRow("Great Britain") << true << "GB" << 0 << QStringLiteral("Torvane Official Website");
        // A region without an entry falls back to language 0, the same as Great Britain.
        QTest::newRow("outside the table") << true << "BR" << 0 << QStringLiteral("Torvane Official Website");
        // The stored 4 wins over the region: with "HK" a first run would have stored 3.
        QTest::newRow("a later run") << false << "HK" << 4 << QStringLiteral("Offizielle Torvane-Website");
    }

    void theFirstRunStoresTheRegionsLanguage()
    {
        QFETCH(bool, firstRun);
        QFETCH(QString, region);
        QFETCH(int, language);
        QFETCH(QString, logoTip);
        // Language 4 is not expected in any first-run row, so those rows pass only if the stored
        // value was really replaced.
        m_settings->writeFile(flags(firstRun, false) + "SoftwareLanguage=4\n");
        setRegionNameOverride(region);
        ManualProgramTime timers;
        MainWindow window;
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // would skip a reset placed after it.
        setRegionNameOverride(QStringLiteral("us"));
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), language);
        QCOMPARE(window.findChild<QPushButton*>("btnTorvaneLogo")->toolTip(), logoTip);
    }

    // Last: leaves the bench empty.
    void withoutADeviceNothingIsShownAndTheFlagsStay()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        m_bench.unplug("KM8900A1");
        // The window must not be built until the removal has reached the device map, or it would
        // still start with the webcam.
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().isEmpty(), kLongWaitMs);
        m_settings->writeFile(flags(true, true));
        ManualProgramTime timers;
        MainWindow window;
        ModalSweeper boxes;
        timers.advance(kNoticeDelayMs);
        // Looks for the two notices by name instead of expecting no box at all, so another box
        // shown without a device does not matter here.
        QVERIFY(!boxes.shown.contains("DlgUEImproveMessageBox"));
        QVERIFY(!boxes.shown.contains("DlgSoftwareServiceNotice"));
        // With nothing shown, both flags keep their stored true, so the notices remain due.
        QVERIFY(CommonSettingManager::instance()->getFirstExecuteProgram());
        QVERIFY(CommonSettingManager::instance()->getEndofServiceNotice());
    }

private:
    std::unique_ptr<SettingsFolder> m_settings;
    // The model has to match the one consentBox looks up, and the serial the one the last test
    // unplugs.
    AppBench m_bench{{"KM89", "KM8900A1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFirstRunNotices)
#include "test_first_run_notices.moc"
