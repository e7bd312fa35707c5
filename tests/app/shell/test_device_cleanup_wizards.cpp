/*
 * Runs the rename and clean-up wizards against a simulated host and checks what they show and what
 * they ask of it. A typical case describes the host's entries and the outcome of the coming
 * clean-up, clicks the uninstall button, moves virtual time past the poll's looks at the marker
 * file, then reads the status line, the button, the poll timer and the logged requests. The host
 * must be described before the click, because the click itself may list the entries and start the
 * clean-up. The cases share one bench, one marker path and the language settings, so what a case
 * leaves there is cleared before the next.
 */
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "InstalledBench.h"

#include "platform/PageTimer.h"
#include "platform/sim/SimStaleDeviceCleanup.h"
#include "services/CommonSettingManager.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "shell/LanguageCatalogues.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using CleanupOutcome = Sim::StaleDeviceCleanupPlan::Outcome;
using ListingOutcome = Sim::StaleDeviceListingPlan::Outcome;

// The data tables carry these enums as columns, which needs them known to Qt's meta-type system.
// The macro specialises a Qt template, so it stands at global scope and not in the namespace
// below.
Q_DECLARE_METATYPE(CleanupOutcome)
Q_DECLARE_METATYPE(ListingOutcome)

namespace {

// Compared with the status label letter for letter, so these hold only while the English catalogue
// is installed.
const QString kPleaseWait = QStringLiteral("Please wait");
const QString kStillConnected = QStringLiteral("Please confirm if the device has been removed.");
const QString kFailed = QStringLiteral("Device uninstallation failed");
const QString kSucceeded = QStringLiteral("Device uninstalled successfully");
// The hexadecimal digits are in upper case here, while many rows pass the pid as "PID_b102". The
// entry must count as that model's all the same.
const char* const kVX85Entry = "USB\\VID_D7E3&PID_B102\\VX8500B4";
constexpr int kCleanupMs = 3000;
// Class names and not types, so that a data row can carry one and makeWizard can build the wizard
// from it.
const QByteArray kWizards[] = {"DlgDeviceRenameTutorial", "DlgDeviceDeleteTutorial"};

// Every name but the rename wizard's gives the clean-up wizard. The wizard has no parent, so the
// returned pointer is its sole owner.
std::unique_ptr<DeviceCleanupWizard> makeWizard(const QByteArray& className, const QString& pid)
{
    if (className == "DlgDeviceRenameTutorial")
        return std::make_unique<DlgDeviceRenameTutorial>(nullptr, pid);
    return std::make_unique<DlgDeviceDeleteTutorial>(nullptr, pid);
}

// Looks through all levels of children for the object name and the type together. A missing part
// ends the whole run, so callers use the result without a null check.
template <class Widget>
Widget* part(const DeviceCleanupWizard& wizard, const char* name)
{
    auto* widget = wizard.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("the wizard has no %s", name);
    return widget;
}

QPushButton* button(const DeviceCleanupWizard& wizard, const char* name)
{
    return part<QPushButton>(wizard, name);
}

QString status(const DeviceCleanupWizard& wizard)
{
    return part<QLabel>(wizard, "lblCmdResult")->text();
}

// The timer is found by its type alone, so this relies on the wizard having a PageTimer among its
// children.
bool polling(const DeviceCleanupWizard& wizard)
{
    return wizard.findChild<PageTimer*>()->isActive();
}

// The requests in the order they were logged; an empty result means that no clean-up was started.
// They are parsed so that a comparison goes by fields and values and not by the spacing or order
// of the JSON text.
std::vector<nlohmann::json> cleanupRequests(Sim::Bench& bench)
{
    std::vector<nlohmann::json> requests;
    for (const Sim::CallRecord& record : bench.callLog().records()) {
        if (record.callKind == Sim::BenchStaleDevices::kCleanupCall)
            requests.push_back(nlohmann::json::parse(record.request));
    }
    return requests;
}

// Every text of the wizard on screen, and its status line.
QStringList shownTexts(const DeviceCleanupWizard& wizard)
{
    QStringList texts;
    // The search covers every level, so labels on pages of the stack that are not in front are
    // included too.
    for (const QLabel* label : wizard.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* push : wizard.findChildren<QPushButton*>())
        texts << push->text();
    return texts;
}

}  // namespace

// The two wizards over the bench's entries of disconnected devices, in virtual time, with the
// program's data folder in a temporary folder.
class TestDeviceCleanupWizards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataFolder.isValid());
        // On Unix, QStandardPaths takes the data location from this variable, so it is set before
        // the first case asks for the marker's path. Otherwise the cases would write and delete in
        // the user's own data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataFolder.path()));
        StaleDeviceCleanup::install(&m_cleanup);
        m_catalogues.install(LanguageCatalogues::English);
    }

    // The installed object is a member of this class, so it is withdrawn before that member is
    // destroyed.
    void cleanupTestCase() { StaleDeviceCleanup::install(nullptr); }

    void init()
    {
        // cleanupRequests reads the whole log, so requests of an earlier case would be counted in
        // this one.
        m_installed.bench().callLog().clear();
        m_installed.bench().host().staleDevices().describe({});
        // A case may leave the marker path as a file or as a folder with content. The first call
        // removes the file, the second the folder, and each does nothing when it meets the other
        // or nothing at all.
        QFile::remove(DeviceCleanupWizard::markerPath());
        QDir(DeviceCleanupWizard::markerPath()).removeRecursively();
        CommonSettingManager::instance()->setSoftwareLanguage(LanguageCatalogues::English);
    }

    void theMarkerIsInTheProgramsDataFolder()
    {
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + QStringLiteral("/deviceCleanupDone.txt");
        // Shows that the variable set in initTestCase took effect, before the exact path is
        // compared.
        QVERIFY(expected.startsWith(m_dataFolder.path()));
        QCOMPARE(DeviceCleanupWizard::markerPath(), QDir::toNativeSeparators(expected));
    }

    // Clicks: N Next, P Previous, R reset (as the main window shows the wizard again).
    void renameWizardPagesFollowNextAndPrevious_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("at the start") << "" << 0 << false << true;
        QTest::newRow("next") << "N" << 1 << true << true;
        QTest::newRow("next to the last page") << "NN" << 2 << true << false;
        // The third click falls on a disabled button, which Qt ignores: the pages go 0, 1, 2 and
        // stay at 2. "P" at the start stays at 0 in the same way.
        QTest::newRow("next on the last page") << "NNN" << 2 << true << false;
        QTest::newRow("previous from the last page") << "NNP" << 1 << true << true;
        QTest::newRow("previous back to the start") << "NP" << 0 << false << true;
        QTest::newRow("previous at the start") << "P" << 0 << false << true;
        QTest::newRow("reset on the last page") << "NNR" << 0 << false << true;
    }

    void renameWizardPagesFollowNextAndPrevious()
    {
        QFETCH(QString, clicks);
        DlgDeviceRenameTutorial wizard(nullptr, QStringLiteral("PID_b102"));
        wizard.reset();
        for (const QChar click : clicks) {
            if (click == u'N')
                button(wizard, "btnNext")->click();
            else if (click == u'P')
                button(wizard, "btnPrevious")->click();
            else
                wizard.reset();
        }
        QTEST(part<QStackedWidget>(wizard, "stackedWidget")->currentIndex(), "page");
        QTEST(button(wizard, "btnPrevious")->isEnabled(), "previousEnabled");
        QTEST(button(wizard, "btnNext")->isEnabled(), "nextEnabled");
    }

    void theCleanupWizardIsTheCommandPageAndClose()
    {
        DlgDeviceDeleteTutorial wizard(nullptr, QStringLiteral("PID_b102"));
        QCOMPARE(part<QStackedWidget>(wizard, "stackedWidget")->count(), 1);
        QVERIFY(wizard.findChild<QWidget*>("pageCommand"));
        QVERIFY(!wizard.findChild<QPushButton*>("btnNext"));
        QVERIFY(!wizard.findChild<QPushButton*>("btnPrevious"));
        // Counted over all levels, so a button added anywhere in this wizard fails the case.
        QCOMPARE(wizard.findChildren<QPushButton*>().size(), 2);  // Uninstall Device and Close
        QCOMPARE(wizard.objectName(), QStringLiteral("DlgDeviceDeleteTutorial"));
        // The mask drops the other flags a window may carry, so only these two are required.
        QCOMPARE(wizard.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    }

    void cleanupEndsAsTheEntriesSay_data()
    {
        QTest::addColumn<QByteArray>("wizard");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<QStringList>("entries");
        // The listing has two plans: this one holds during the click, where the rename wizard
        // checks that the device is gone, and listingAfter holds once the clean-up has ended.
        QTest::addColumn<ListingOutcome>("listingBefore");
        QTest::addColumn<CleanupOutcome>("cleanup");
        QTest::addColumn<ListingOutcome>("listingAfter");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("uninstallEnabled");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("stillPolling");

        const QByteArray rename = "DlgDeviceRenameTutorial";
        const QByteArray cleanup = "DlgDeviceDeleteTutorial";
        const QStringList vx85 = {kVX85Entry};
        const QStringList other = {QStringLiteral("USB\\VID_D7E3&PID_B109\\VX83V200B5")};
        const auto lists = ListingOutcome::Lists;
        // Only the other model is among the disconnected entries, so PID_b102 counts as plugged in
        // and no clean-up starts. The next row expects the same when the listing fails, since the
        // device's absence is then not shown.
        QTest::newRow("rename, device still plugged in") << rename << "PID_b102" << other << lists
                                                         << CleanupOutcome::Removes << lists << kStillConnected << true
                                                         << false << false;
        QTest::newRow("rename, the check's listing fails") << rename << "PID_b102" << vx85 << ListingOutcome::FailsToRun
                                                           << CleanupOutcome::Removes << lists << kStillConnected
                                                           << true << false << false;
        QTest::newRow("rename, entries removed") << rename << "PID_b102" << vx85 << lists << CleanupOutcome::Removes
                                                 << lists << kSucceeded << false << true << false;
        QTest::newRow("clean-up, entries removed") << cleanup << "PID_B102" << vx85 << lists << CleanupOutcome::Removes
                                                   << lists << kSucceeded << false << true << false;
        QTest::newRow("clean-up, entries left") << cleanup << "PID_B102" << vx85 << lists << CleanupOutcome::Refused
                                                << lists << kFailed << true << true << false;
        QTest::newRow("clean-up, entries left, pid text in lower case")
            << cleanup << "PID_b102" << vx85 << lists << CleanupOutcome::Refused << lists << kFailed << true << true
            << false;
        // The clean-up wizard starts without the rename wizard's check. The refused clean-up
        // leaves an entry of PID_B109, but none of PID_b102, and only the wizard's own model
        // decides the result, so this is a success.
        QTest::newRow("clean-up, another model's entries left") << cleanup << "PID_b102" << other << lists
                                                                << CleanupOutcome::Refused << lists << kSucceeded
                                                                << false << true << false;
        // The entries are removed, yet a listing that fails or times out cannot show it, so the
        // wizard reports failure and leaves the button enabled for another try.
        QTest::newRow("listing fails after the clean-up") << cleanup << "PID_b102" << vx85 << lists
                                                          << CleanupOutcome::Removes << ListingOutcome::FailsToRun
                                                          << kFailed << true << true << false;
        QTest::newRow("listing times out after the clean-up") << rename << "PID_b102" << vx85 << lists
                                                              << CleanupOutcome::Removes << ListingOutcome::TimesOut
                                                              << kFailed << true << true << false;
        // Without a marker the poll has no end of its own. The button stays enabled during the
        // wait, so the user can start again.
        QTest::newRow("marker never written") << cleanup << "PID_b102" << vx85 << lists << CleanupOutcome::NeverEnds
                                              << lists << kPleaseWait << true << true << true;
    }

    void cleanupEndsAsTheEntriesSay()
    {
        QFETCH(QByteArray, wizard);
        QFETCH(QString, pid);
        QFETCH(QStringList, entries);
        QFETCH(ListingOutcome, listingBefore);
        QFETCH(CleanupOutcome, cleanup);
        QFETCH(ListingOutcome, listingAfter);
        Sim::StaleDeviceDescription host;
        for (const QString& entry : entries)
            host.entries.push_back(entry.toStdString());
        host.listing = {listingBefore, 0ms};
        host.cleanup = {cleanup, std::chrono::milliseconds(kCleanupMs)};
        m_installed.bench().host().staleDevices().describe(host);
        // Declared before the wizard, here and in the other cases that move time, so that it
        // outlives the wizard and its timer.
        ManualProgramTime time;
        const std::unique_ptr<DeviceCleanupWizard> shown = makeWizard(wizard, pid);
        shown->reset();
        button(*shown, "btnUninstallCmd")->click();
        // Changed between the click and the first advance: the check before the start has already
        // run inside the click, so only the listing after the clean-up meets this plan.
        m_installed.bench().host().staleDevices().setListingPlan({listingAfter, 0ms});
        // The clean-up ends at 3000 ms and a look follows within one period; the second period is
        // to spare.
        time.advance(kCleanupMs + 2 * DeviceCleanupWizard::PollPeriodMs);

        QTEST(status(*shown), "status");
        QTEST(button(*shown, "btnUninstallCmd")->isEnabled(), "uninstallEnabled");
        // Taken from the bench's log and not from the status line, so a wizard that only claims to
        // have started does not pass.
        QTEST(!cleanupRequests(m_installed.bench()).empty(), "started");
        QTEST(polling(*shown), "stillPolling");
    }

    // The poll ends at its first look after the marker has appeared, not before.
    void theStatusWaitsForTheMarker()
    {
        // The braces hold the entries, the listing's plan, left at its defaults, and the
        // clean-up's plan. The marker's 2000 ms must fall after the first look and no later than
        // the second, so a change of PollPeriodMs can call for another delay here.
        m_installed.bench().host().staleDevices().describe({{kVX85Entry}, {}, {CleanupOutcome::Removes, 2000ms}});
        ManualProgramTime time;
        DlgDeviceDeleteTutorial wizard(nullptr, QStringLiteral("PID_b102"));
        button(wizard, "btnUninstallCmd")->click();
        QCOMPARE(status(wizard), kPleaseWait);
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(wizard), kPleaseWait);
        QVERIFY(polling(wizard));
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(wizard), kSucceeded);
        QVERIFY(!polling(wizard));
        QVERIFY(QFile::exists(DeviceCleanupWizard::markerPath()));  // left in place
    }

    void aMarkerLeftFromAnEarlierRunIsDeletedFirst()
    {
        // Qt names the data folder but does not create it, and opening the file would fail without
        // it.
        QVERIFY(QDir().mkpath(QFileInfo(DeviceCleanupWizard::markerPath()).path()));
        QFile old(DeviceCleanupWizard::markerPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        m_installed.bench().host().staleDevices().describe({{kVX85Entry}, {}, {CleanupOutcome::Removes, 4000ms}});
        ManualProgramTime time;
        DlgDeviceDeleteTutorial wizard(nullptr, QStringLiteral("PID_b102"));
        button(wizard, "btnUninstallCmd")->click();
        // No time has passed since the click, so it was the click that deleted the file and not a
        // later look of the poll.
        QVERIFY(!QFile::exists(DeviceCleanupWizard::markerPath()));
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(wizard), kPleaseWait);
        // The new marker comes at 4000 ms, after the first look and by the third.
        time.advance(2 * DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(wizard), kSucceeded);
    }

    // An old marker that stays would end the new poll at its first look, before the clean-up
    // ran. A folder in its place cannot be deleted as a file, whoever runs the test.
    void anOldMarkerThatCannotBeDeletedStartsNothing_data()
    {
        QTest::addColumn<QByteArray>("wizard");
        for (const QByteArray& wizard : kWizards)
            QTest::newRow(wizard.constData()) << wizard;
    }

    void anOldMarkerThatCannotBeDeletedStartsNothing()
    {
        QFETCH(QByteArray, wizard);
        // The subfolder turns the marker path itself into a folder that is not empty.
        QVERIFY(QDir().mkpath(DeviceCleanupWizard::markerPath() + QStringLiteral("/kept")));
        // The entry is of the wizards' model, so the rename wizard passes its check and gets as
        // far as the old marker.
        m_installed.bench().host().staleDevices().describe({{kVX85Entry}, {}, {CleanupOutcome::Removes, 0ms}});
        ManualProgramTime time;
        const std::unique_ptr<DeviceCleanupWizard> shown = makeWizard(wizard, QStringLiteral("PID_b102"));
        shown->reset();
        // Must come before the click that logs the warning. Qt fails the case if the expected
        // message never arrives, so this also checks that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot delete the old marker"));
        button(*shown, "btnUninstallCmd")->click();
        QCOMPARE(status(*shown), kFailed);
        QVERIFY(button(*shown, "btnUninstallCmd")->isEnabled());
        QVERIFY(cleanupRequests(m_installed.bench()).empty());
        QVERIFY(!polling(*shown));
        // With no delay planned, a clean-up or poll started by mistake would show its effect
        // within these two periods.
        time.advance(2 * DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(*shown), kFailed);
    }

    // Each click starts afresh: the last marker goes, and the bench sees the pattern and the
    // marker path exactly, from the GUI thread.
    void thePatternAndMarkerReachTheCleanupExactly_data()
    {
        QTest::addColumn<QByteArray>("wizard");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("rename wizard, VX85") << QByteArray("DlgDeviceRenameTutorial") << "PID_B102"
                                             << "USB\\VID_D7E3&PID_B102*";
        // The pattern keeps the pid's letters as given: "PID_b109" becomes
        // "USB\VID_D7E3&PID_b109*", with nothing turned to upper case.
        QTest::newRow("clean-up wizard, VX83V2 as the list sends it")
            << QByteArray("DlgDeviceDeleteTutorial") << "PID_b109" << "USB\\VID_D7E3&PID_b109*";
    }

    void thePatternAndMarkerReachTheCleanupExactly()
    {
        QFETCH(QByteArray, wizard);
        QFETCH(QString, pid);
        QFETCH(QString, pattern);
        // A refused clean-up still writes its marker but leaves the entries. The rename wizard
        // therefore passes its check at the second click too, and the button stays enabled for it.
        m_installed.bench().host().staleDevices().describe(
            {{kVX85Entry, "USB\\VID_D7E3&PID_B109\\VX83V200B5"}, {}, {CleanupOutcome::Refused, 0ms}});
        ManualProgramTime time;
        const std::unique_ptr<DeviceCleanupWizard> shown = makeWizard(wizard, pid);
        button(*shown, "btnUninstallCmd")->click();
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(*shown), kFailed);
        QVERIFY(QFile::exists(DeviceCleanupWizard::markerPath()));

        button(*shown, "btnUninstallCmd")->click();
        QVERIFY(!QFile::exists(DeviceCleanupWizard::markerPath()));
        QCOMPARE(status(*shown), kPleaseWait);
        const nlohmann::json expected = {{"instancePattern", pattern.toStdString()},
                                         {"markerPath", DeviceCleanupWizard::markerPath().toStdString()}};
        // The whole list is compared, so a third request, or a second one that differs from the
        // first, fails the case.
        QCOMPARE(cleanupRequests(m_installed.bench()), (std::vector<nlohmann::json>{expected, expected}));
        // Records of every kind are checked here, not the clean-up requests alone. The test itself
        // runs on the GUI thread, so its own id is the one to expect.
        for (const Sim::CallRecord& record : m_installed.bench().callLog().records())
            QCOMPARE(record.thread, std::this_thread::get_id());
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(*shown), kFailed);
    }

    // Closed while waiting, the wizard hides and its poll goes on; shown again, the rename
    // wizard keeps the result, the clean-up wizard empties its status line; both can start again.
    void closingWhileWaitingLeavesThePollRunning_data()
    {
        QTest::addColumn<QByteArray>("wizard");
        QTest::addColumn<QString>("statusWhenShownAgain");
        QTest::newRow("rename wizard") << QByteArray("DlgDeviceRenameTutorial") << kSucceeded;
        // A null string equals an empty one in Qt's comparison, so this row expects a status line
        // without text.
        QTest::newRow("clean-up wizard") << QByteArray("DlgDeviceDeleteTutorial") << QString();
    }

    void closingWhileWaitingLeavesThePollRunning()
    {
        QFETCH(QByteArray, wizard);
        m_installed.bench().host().staleDevices().describe({{kVX85Entry}, {}, {CleanupOutcome::Removes, 4000ms}});
        ManualProgramTime time;
        const std::unique_ptr<DeviceCleanupWizard> shown = makeWizard(wizard, QStringLiteral("PID_b102"));
        shown->reset();
        shown->show();
        QSignalSpy closed(shown.get(), &DeviceCleanupWizard::notifyClose);
        button(*shown, "btnUninstallCmd")->click();
        button(*shown, "btnOk")->click();
        QCOMPARE(closed.size(), 1);
        QVERIFY(shown->isHidden());
        QVERIFY(polling(*shown));

        // Three periods take in the clean-up's 4000 ms, although the wizard is hidden all the
        // while.
        time.advance(3 * DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(status(*shown), kSucceeded);
        QVERIFY(!button(*shown, "btnUninstallCmd")->isEnabled());

        shown->setPid(QStringLiteral("PID_b102"));
        shown->retranslate();
        shown->reset();
        QTEST(status(*shown), "statusWhenShownAgain");
        // The success above had disabled the button. Showing the wizard again enables it, even
        // where the old result stays on screen.
        QVERIFY(button(*shown, "btnUninstallCmd")->isEnabled());
    }

    void theConsentPictureFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        // Indexed by language number, so language 3 gives ":/images/img_uac_cn.png". The loop
        // reads one entry per language, and a language added to LanguageCount needs its entry
        // here.
        const char* const pictures[] = {"us", "tw", "jp", "cn", "us", "us", "us", "us", "us", "us"};
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::addRow("language %d", language)
                << language << QStringLiteral(":/images/img_uac_%1.png").arg(QLatin1String(pictures[language]));
    }

    void theConsentPictureFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        QCOMPARE(DeviceCleanupWizard::consentPicture(language), picture);
        CommonSettingManager::instance()->setSoftwareLanguage(language);
        for (const QByteArray& wizard : kWizards) {
            const std::unique_ptr<DeviceCleanupWizard> shown = makeWizard(wizard, QStringLiteral("PID_b102"));
            shown->retranslate();
            // Compared as images, because QPixmap has no comparison of its own by content.
            QCOMPARE(part<QLabel>(*shown, "imgUninstall")->pixmap().toImage(), QPixmap(picture).toImage());
        }
    }

    // Every text of both wizards, the status lines included, in every language.
    void noTextShowsARawKey()
    {
        m_installed.bench().host().staleDevices().describe({{kVX85Entry}, {}, {CleanupOutcome::NeverEnds, 0ms}});
        ManualProgramTime time;
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language) {
            m_catalogues.install(language);
            for (const QByteArray& wizard : kWizards) {
                const std::unique_ptr<DeviceCleanupWizard> shown = makeWizard(wizard, QStringLiteral("PID_b109"));
                QStringList texts = shownTexts(*shown);
                // No entry is of PID_b109, so the rename wizard says that the device is still
                // connected, while the clean-up wizard starts and waits. The status is read before
                // time moves, so the outcome planned at that moment does not matter, though from
                // the second language on it is the one left by the loop below.
                button(*shown, "btnUninstallCmd")->click();  // "still connected" or "Please wait"
                texts << status(*shown);
                for (const QString& text : texts)
                    QVERIFY2(!text.contains(QLatin1String("LAB_")), qPrintable(QStringLiteral("%1 in language %2: %3")
                                                                                   .arg(QLatin1String(wizard))
                                                                                   .arg(language)
                                                                                   .arg(text)));
            }
            for (CleanupOutcome outcome : {CleanupOutcome::Refused, CleanupOutcome::Removes}) {
                // Described anew for each outcome, so that both start with the entry in place:
                // refused gives the failure text, removed the success text.
                m_installed.bench().host().staleDevices().describe({{kVX85Entry}, {}, {outcome, 0ms}});
                DlgDeviceDeleteTutorial shown(nullptr, QStringLiteral("PID_b102"));
                button(shown, "btnUninstallCmd")->click();
                time.advance(DeviceCleanupWizard::PollPeriodMs);
                // An empty status would pass the search for a raw key, so it is ruled out
                // separately.
                QVERIFY2(!status(shown).contains(QLatin1String("LAB_")) && !status(shown).isEmpty(),
                         qPrintable(QStringLiteral("language %1: %2").arg(language).arg(status(shown))));
            }
        }
        // init resets the language setting but not the installed catalogue, and other cases
        // compare with English texts.
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    SettingsFolder m_settings;
    QTemporaryDir m_dataFolder;
    InstalledBench m_installed;
    // Built from the bench of m_installed, so it must stay declared after that member; it is then
    // also destroyed before it.
    SimStaleDeviceCleanup m_cleanup{m_installed.benchPointer()};
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
// The .moc file is included at the end because the Q_OBJECT class is defined in this source file
// and not in a header.
ORDWELL_QTEST_MAIN(TestDeviceCleanupWizards)
#include "test_device_cleanup_wizards.moc"
