/*
 * Drives the software upgrade panel from its silent first check through the version offer and the
 * download dialog to the start of an installer, with products, program time, servers and launchers
 * replaced by test doubles. FakeCatalog serves the panel's query threads, so a test fills it
 * before calling initialize() or pressing a button. The requestLatestApp signal tells when an
 * answer is in; initialize() leads to three, one for each product. Handlers for modal dialogs are
 * set up before the press that leads to them, because such a dialog runs its own event loop.
 * Overrides that belong to the process are set in init() or the test and taken back in cleanup().
 */
#include "DownloadFixture.h"
#include "LongWait.h"
#include "ShellTestSupport.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DownloadTarget.h"
#include "online/InstallerSignature.h"
#include "online/InstallerStart.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "platform/ModuleInfoApi.h"
#include "platform/ProductCatalog.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Builds one release as the catalogue lists it. The defaults make it visible and open to US, the
// region set by init(), so a test states only what it is about.
QJsonObject release(const QString& version, const QString& country = QStringLiteral("tw,us,others"),
                    bool visible = true, const QString& file = QStringLiteral("Ordwell.zip"))
{
    // The two addresses differ in host, so a test can tell which one the region selected.
    return {{"version", version},
            {"download_global", "https://global.example/dl/" + file},
            {"download_ftp", "https://mirror.example/dl/" + file},
            {"description", "<p>notes " + version + "</p>"},
            {"country", country},
            {"visible", visible}};
}

// The maker's products for one test; a product can be held back, so that its answer comes late.
class FakeCatalog : public ProductCatalog {
public:
    // Installs itself for the whole process, so code that asks ProductCatalog gets this object. No
    // second one may be built while this one lives: the destructor of the first would uninstall
    // the second.
    FakeCatalog() { ProductCatalog::install(this); }
    // Lets a query that is still held back go on before the catalogue is uninstalled; nothing else
    // would wake it.
    ~FakeCatalog() override
    {
        release(QString());
        ProductCatalog::install(nullptr);
    }

    // Empty for a product that set() has not named. For Flowdesk and its plugin this means not
    // installed; the panel shows 4.1.25 for Ordwell whatever is stored here.
    QString installedVersion(const QString& moduleName) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_installed.value(moduleName);
    }
    // Runs on a query thread and may block there until release() is called, which makes that
    // product's answer late while the others go on.
    QJsonArray releases(const QString& moduleName) const override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Counted before the wait, so a query that is held back is already included in queries().
        ++m_queries[moduleName];
        // The wait gives the mutex up, so the test thread can still call set(), queries() and
        // release() meanwhile. An empty m_heldBack holds nothing back, provided that products are
        // asked for by a name that is not empty.
        m_released.wait(lock, [&] { return m_heldBack != moduleName; });
        return m_releases.value(moduleName);
    }

    // Replaces both values under one lock. Queries made later see the change; a held-back one does
    // too, since releases() reads the list after its wait.
    void set(const QString& moduleName, const QString& installed, const QJsonArray& releases)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_installed.insert(moduleName, installed);
        m_releases.insert(moduleName, releases);
    }
    // One product at a time: a second call replaces the first name. It must come before the query
    // starts, as releases() does not stop once it is past its wait.
    void holdBack(const QString& moduleName)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heldBack = moduleName;
    }
    // The name is not looked at: whichever product is held back is let go. Within this class the
    // method hides the free function release() that builds an entry.
    void release(const QString&)
    {
        {
            // The lock ends before notify_all(), so a woken thread does not run straight into a
            // mutex that is still taken.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_heldBack.clear();
        }
        m_released.notify_all();
    }
    int queries(const QString& moduleName) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_queries.value(moduleName);
    }

private:
    // Mutable, as are the condition and the counts, because the const query methods lock, wait and
    // count.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_released;
    QHash<QString, QString> m_installed;
    QHash<QString, QJsonArray> m_releases;
    mutable QHash<QString, int> m_queries;
    QString m_heldBack;
};

// The panel is not shown in these tests, so isVisible() would be false for its marks.
// isVisibleTo() tells whether a mark would be seen if the panel were. The label must exist, as the
// pointer is used unchecked.
bool shown(const WidgetSoftwareUpgrade& panel, const char* mark)
{
    return panel.findChild<QLabel*>(mark)->isVisibleTo(&panel);
}

// Finds the label by its object name, which has to match the panel's; a name that is not there
// would give a null pointer.
QString text(const WidgetSoftwareUpgrade& panel, const char* label)
{
    return panel.findChild<QLabel*>(label)->text();
}

}  // namespace

class TestSoftwareUpgrade : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Titles and labels are compared with English text, so the catalogue is installed before
        // any panel is built.
        m_catalogues.install(LanguageCatalogues::English);
        // installingThisApplicationAsksToClose() counts queued usage events, so recording has to
        // be on.
        enableUsageEvents();
    }

    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_catalog = std::make_unique<FakeCatalog>();
        m_downloads = std::make_unique<QTemporaryDir>();
        DownloadTarget::setDownloadFolderOverride(m_downloads->path());
        m_server = std::make_unique<ScriptedHttpServer>();
        // A press probes the public site before it asks for releases; this answer lets the probe
        // succeed, so tests count as online unless they change the endpoints.
        m_server->answer("/", ScriptedHttpServer::reply(200, "ok"));
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        endpoints.publicSite = QString::fromLatin1(m_server->base());
        NetworkEndpoints::setCurrent(endpoints);
        setRegionNameOverride(QStringLiteral("US"));
    }

    // Takes back what a test may have set in the process, including the signing key and the
    // elevation program that only some tests use.
    void cleanup()
    {
        InstallerSignature::setPublicKey({});
        InstallerStart::setElevationProgramOverride(std::nullopt);
        // Must happen here and not by assignment in init(): there the new catalogue would be
        // installed first, and the destructor of the old one would then uninstall it.
        m_catalog.reset();
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
        DownloadTarget::setDownloadFolderOverride(std::nullopt);
        setRegionNameOverride(std::nullopt);
    }

    void initQueriesSilentlyAndMarksNewReleases()
    {
        // Ordwell has no installed version in the catalogue, yet 4.1.26 counts as newer, because
        // the panel uses the program's own 4.1.25.
        m_catalog->set("Ordwell", {}, {release("4.1.26")});
        m_catalog->set("Flowdesk", "1.2.0", {release("1.2.0")});
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        QSignalSpy tips(&panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
        panel.initialize();
        // The second call must start no further queries; the counts below stay at one for each
        // product.
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        QCOMPARE(m_catalog->queries("Ordwell"), 1);
        QCOMPARE(m_catalog->queries("Flowdesk"), 1);
        QCOMPARE(m_catalog->queries("FlowdeskObsPlugin"), 1);
        QCOMPARE(text(panel, "labelSoftwareVersion"), QStringLiteral("v4.1.25"));
        QCOMPARE(text(panel, "labelFDVersion"), QStringLiteral("v1.2.0"));
        QCOMPARE(text(panel, "labelFDPlugVersion"), QStringLiteral("N/A"));
        QVERIFY(shown(panel, "imgUpdateAppTip"));
        QVERIFY(!shown(panel, "imgUpdateAppTip_2"));
        QVERIFY(!shown(panel, "imgUpdateAppTip_3"));
        // The products answer in no fixed order, so the hint may change on the way. At the end it
        // must be true, as one mark is enough to keep it.
        QVERIFY(tips.contains(QVariantList{true}));
        QCOMPARE(tips.last(), QVariantList{true});
        QVERIFY(panel.findChildren<DlgNetworkMessageBox*>().isEmpty());

        // The newer release is gone: the mark goes, and with no product left, the hint.
        m_catalog->set("Ordwell", {}, {});
        // Asks for Ordwell alone, so one more answer is due, the fourth.
        panel.querySoftwareUpdate(Torvane::Ordwell, false);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 4, kLongWaitMs);
        QVERIFY(!shown(panel, "imgUpdateAppTip"));
        // Ordwell's was the only mark, so the hint goes out with it.
        QCOMPARE(tips.last(), QVariantList{false});
    }

    // The region decides which address of a release is used: US the global one, CN the mirror.
    void theFirstQualifyingReleaseWins_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("url");
        QTest::newRow("us takes the global address") << "US" << "https://global.example/dl/Ordwell.zip";
        QTest::newRow("cn takes the mirror") << "CN" << "https://mirror.example/dl/Ordwell.zip";
    }

    void theFirstQualifyingReleaseWins()
    {
        QFETCH(QString, region);
        QFETCH(QString, url);
        setRegionNameOverride(region);
        // The list is searched in order, not for the highest version: 4.1.20 is older than 4.1.25,
        // 4.1.40 is not visible, and 4.1.50 names "CN" in capitals, which matches neither region.
        // 4.1.26 is the first to pass, so the higher 4.1.30 behind it is not reached.
        m_catalog->set("Ordwell", {},
                       {release("4.1.20", "us,cn"), release("4.1.40", "us,cn", false), release("4.1.50", "CN,jp"),
                        release("4.1.26", "us,cn"), release("4.1.30", "us,cn")});
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        // The answers of three query threads arrive in any order, so the one for Ordwell is found
        // by its fifth argument, the product.
        const auto ordwell = std::find_if(answers.cbegin(), answers.cend(), [](const QVariantList& answer) {
            return answer.at(4).value<Torvane::ObsProduct>() == Torvane::Ordwell;
        });
        QVERIFY(ordwell != answers.cend());
        QCOMPARE(ordwell->at(1).toString(), QStringLiteral("4.1.26"));
        QCOMPARE(ordwell->at(2).toString(), url);
        QCOMPARE(ordwell->at(3).toString(), QStringLiteral("<p>notes 4.1.26</p>"));
    }

    void isNewerVersion_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("4.1.26 > 4.1.25") << "4.1.26" << "4.1.25" << true;
        QTest::newRow("4.2 > 4.1.25") << "4.2" << "4.1.25" << true;
        QTest::newRow("4.1 = 4.1.0") << "4.1" << "4.1.0" << false;
        QTest::newRow("4.1.25.1 > 4.1.25") << "4.1.25.1" << "4.1.25" << true;
        QTest::newRow("equal") << "4.1.25" << "4.1.25" << false;
        // Compared as text, "3" would come after "25"; as numbers, 3 is lower.
        QTest::newRow("older") << "4.1.3" << "4.1.25" << false;
        // The result is false whether x5 counts 0 or makes the version unreadable, as in the rows
        // below.
        QTest::newRow("x5 counts 0") << "4.1.x5" << "4.1.0" << false;
        // A version that tells no release, on either side, is never newer nor older.
        QTest::newRow("anything against nothing") << "0.0.1" << "" << false;
        // A version made up of zeros tells no release either, so even 1.0.8 is not newer than it.
        QTest::newRow("against 0") << "1.0.8" << "0" << false;
        QTest::newRow("against 0.0.0") << "1.0.8" << "0.0.0" << false;
        QTest::newRow("against unknown") << "1.0.8" << "unknown" << false;
        QTest::newRow("against 1.x") << "1.0.8" << "1.x" << false;
        QTest::newRow("against an overflowing part") << "1.0.8" << "99999999999999999999" << false;
        QTest::newRow("against an empty part") << "4.2" << "4..1" << false;
        // The second part already decides for 4.2, so this row fails if the comparison stops there
        // without reading the rest. The next rows do the same with other unreadable parts.
        QTest::newRow("a letter after a newer part") << "4.2.x" << "4.1.25" << false;
        QTest::newRow("an overflowing part after a newer one") << "4.2.99999999999999999999" << "4.1.25" << false;
        QTest::newRow("a part with a suffix") << "4.2.0-beta" << "4.1.25" << false;
        QTest::newRow("a signed part") << "4.2.+1" << "4.1.25" << false;
        QTest::newRow("a blank in a part") << "4.2. 1" << "4.1.25" << false;
        // These characters are the digits of 4.2 in another script. A conversion that accepts them
        // would call the version newer; only 0 to 9 may count.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664.\u0662") << "4.1.25" << false;
        QTest::newRow("full-width digits") << QString::fromUtf8("\uff14.\uff12") << "4.1.25" << false;
        // 18446744073709551615 is the largest unsigned 64-bit number. The twenty nines further up
        // do not fit and make that version unreadable.
        QTest::newRow("the largest part that fits") << "4.1.18446744073709551615" << "4.1.25" << true;
        QTest::newRow("leading zeros") << "4.1.026" << "4.1.25" << true;
        QTest::newRow("no part above 1 but one") << "0.0.2" << "0.0.1" << true;
    }

    void isNewerVersion()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(WidgetSoftwareUpgrade::isNewerVersion(candidate, current), newer);
    }

    void offlineShowsTheNetworkErrorAndAsksNothing()
    {
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        // The first queries have to be over before the network is cut, so that the press alone
        // accounts for what follows.
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        ScriptedHttpServer down;  // answers every probe with 404
        NetworkEndpoints endpoints = NetworkEndpoints::current();
        endpoints.publicSite = QString::fromLatin1(down.base());
        endpoints.versionService = QString::fromLatin1(down.base());
        NetworkEndpoints::setCurrent(endpoints);
        // One message for each failed probe: the public site, then the maker's service.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl"));
        panel.findChild<QPushButton*>("btnSoftwareUpdate")->click();
        // The box is there as soon as click() returns, so the online check runs within the press
        // and nothing has to be waited for.
        const auto boxes = panel.findChildren<DlgNetworkMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->isVisible());
        QVERIFY(!boxes.first()->isModal());
        QCOMPARE(boxes.first()->findChild<QLabel*>("labelTitle")->text(), QStringLiteral("Network connection error"));
        // The one query is that of initialize(); the press must not have added another.
        QCOMPARE(m_catalog->queries("Ordwell"), 1);
    }

    void interactiveWithoutANewerReleaseSaysSo()
    {
        // Needs an installed version, or the plugin's button would be disabled and the press would
        // do nothing.
        m_catalog->set("FlowdeskObsPlugin", "1.0.0", {});
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        panel.findChild<QPushButton*>("btnFDPlugUpdate")->click();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 4, kLongWaitMs);
        const auto boxes = panel.findChildren<DlgNetworkMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->findChild<QLabel*>("labelTitle")->text(), QStringLiteral("No Update Required"));
    }

    void installingThisApplicationAsksToClose_data()
    {
        QTest::addColumn<bool>("thisApplication");
        QTest::newRow("Ordwell") << true;
        QTest::newRow("Flowdesk") << false;
    }

    void installingThisApplicationAsksToClose()
    {
        QFETCH(bool, thisApplication);
        const QString product = thisApplication ? QStringLiteral("Ordwell") : QStringLiteral("Flowdesk");
        m_catalog->set(product, thisApplication ? QString() : QStringLiteral("1.0.0"),
                       {release(thisApplication ? "4.1.26" : "1.1.0", "us", true, product + ".zip")});
        // The file is put in the download folder beforehand, as there is nothing to fetch at the
        // offered address, whose host name is reserved for examples.
        touch(product + ".zip");
        ManualProgramTime time;
        UrlCatcher desktop;
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        QSignalSpy upgrade(&panel, &WidgetSoftwareUpgrade::notifyUpgradeApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        // Events queued so far are taken off later, so only what the press adds is counted.
        const int updatesBefore = queuedEventNames().count("CheckAppUpdateCount");

        bool notice = false;
        // Both handlers must be in place before the press: the version dialog and the download
        // dialog open later, while the test waits in the loops below.
        whenModalOpens<DlgNewVersionMessageBox>(thisApplication ? "4.1.26" : "1.1.0", "btnOk");
        answerDownload(time, notice);
        panel.findChild<QPushButton*>(thisApplication ? "btnSoftwareUpdate" : "btnFDUpdate")->click();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 4, kLongWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, kLongWaitMs);
        QCOMPARE(desktop.opened.first(), QUrl::fromLocalFile(m_downloads->filePath(product + ".zip")));
        // The notice in the download dialog and the request to close belong together: both are due
        // for this program and neither for Flowdesk, whose installer can run beside it.
        QCOMPARE(notice, thisApplication);
        QCOMPARE(upgrade.count(), thisApplication ? 1 : 0);
        QCOMPARE(queuedEventNames().count("CheckAppUpdateCount") - updatesBefore, 1);
    }

    // After a Flowdesk press, this application's late silent reply is shown (one flag for
    // the panel), and its installer closes the application.
    void aLateSilentReplyForThisApplicationIsShown()
    {
        m_catalog->set("Ordwell", {}, {release("4.1.26", "us", true, "Ordwell.zip")});
        m_catalog->set("Flowdesk", "1.2.0", {});
        touch("Ordwell.zip");
        // Must come before initialize(), which starts the query that is to be late.
        m_catalog->holdBack("Ordwell");
        ManualProgramTime time;
        UrlCatcher desktop;
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        QSignalSpy upgrade(&panel, &WidgetSoftwareUpgrade::notifyUpgradeApp);
        panel.initialize();
        // Two of the three answers are in; Ordwell's query is still waiting in the catalogue.
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, kLongWaitMs);
        // This press makes the panel show answers. The flag does not belong to one product, so
        // Ordwell's silent query is shown too when it arrives.
        panel.findChild<QPushButton*>("btnFDUpdate")->click();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        bool notice = false;
        whenModalOpens<DlgNewVersionMessageBox>("4.1.26", "btnOk");
        answerDownload(time, notice);
        // The handlers are ready by now, so the offer that this answer opens is accepted at once.
        m_catalog->release("Ordwell");
        QTRY_COMPARE_WITH_TIMEOUT(upgrade.count(), 1, kLongWaitMs);
        QVERIFY(notice);
    }

    // The panel keeps its download dialog after the run: closing it while the signature is on
    // its way must leave nothing to start the installer later, nor ask to close the program.
    void closingTheDownloadWhileItsSignatureComesStartsNothing()
    {
        const QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        // Has to be written before it is signed, since the signature covers its content.
        touch("Ordwell.run");
        const QByteArray signature = key.sign(m_downloads->filePath("Ordwell.run"), "4.1.26");
        // Announces the whole signature but sends ten bytes and keeps the connection open, so the
        // dialog can be closed in the middle of the transfer. continueOpen() has the rest.
        m_server->answer("/dl/Ordwell.run.minisig",
                         {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(signature.size())
                              + "\r\nConnection: close\r\n\r\n" + signature.left(10),
                          true});
        QJsonObject offered = release("4.1.26", "us");
        // The signature is asked for at the address of the installer with ".minisig" added, so
        // that address must lead to the local server.
        offered["download_global"] = QString::fromLatin1(m_server->base() + "/dl/Ordwell.run");
        m_catalog->set("Ordwell", {}, {offered});
        ManualProgramTime time;
        BenchLauncher launcher;
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        QSignalSpy upgrade(&panel, &WidgetSoftwareUpgrade::notifyUpgradeApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);

        whenModalOpens<DlgNewVersionMessageBox>("4.1.26", "btnOk");
        bool closed = false;
        // A timer rather than a one-time handler, because the steps depend on what the server has
        // seen. At 0 ms it fires on each pass of the event loop, also of the one inside the modal
        // dialog.
        auto* poll = new QTimer(qApp);
        connect(poll, &QTimer::timeout, qApp, [this, poll, &closed] {
            auto* dialog = qobject_cast<DlgDownloadMessageBox*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The online probe is in the same list of requests, so the path has to be looked at,
            // not just the count.
            const bool asked = !m_server->requests.isEmpty() && m_server->requests.last().path.endsWith(".minisig");
            if (!asked)
                return dialog->findChild<QPushButton*>("btnCancel")->click();  // Install; again is ignored
            // Closes the dialog only while the signature's connection is open, which is the moment
            // under test.
            if (m_server->openConnections() != 1)
                return;
            // Stopped before the click, so that the timer cannot fire again and press buttons in a
            // dialog that is being closed.
            poll->stop();
            poll->deleteLater();
            dialog->findChild<QPushButton*>("btnClose")->click();
            closed = true;
        });
        poll->start(0);
        panel.findChild<QPushButton*>("btnSoftwareUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(closed, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kLongWaitMs);
        // Closing the dialog must drop the transfer too, so the rest of the signature sent below
        // finds no open connection.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, kLongWaitMs);
        m_server->continueOpen(signature.mid(10), true);
        QCoreApplication::processEvents();
        // Passes the delay that follows a press on Install; anything left waiting for it would
        // start the installer or ask to close now.
        time.advance(DlgDownloadMessageBox::kEndAfterInstallMs);
        QCoreApplication::processEvents();
        QCOMPARE(launcher.startsAsked(), 0);
        QCOMPARE(upgrade.count(), 0);
    }

    // The panel tells the download the release it offers and the product's installed version:
    // an installer signed as that release starts, for this program and for Flowdesk (older than
    // this program), and a withdrawn one under the offered name does not.
    void theInstallerIsTheReleaseOfferedForTheProductInstalled_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QByteArray>("signedVersion");
        QTest::addColumn<bool>("started");
        // The installed version is left empty for this program, which knows its own. Both Flowdesk
        // versions are below 4.1.25, so a check against this program's version would wrongly
        // refuse 1.1.0.
        QTest::newRow("this program") << "Ordwell" << "" << "4.1.26" << QByteArray("4.1.26") << true;
        QTest::newRow("Flowdesk") << "Flowdesk" << "1.0.0" << "1.1.0" << QByteArray("1.1.0") << true;
        // The signature is genuine and the file has the offered name, but the signed version is
        // 0.9.0 and not 1.1.0, so the installer must not start.
        QTest::newRow("a withdrawn Flowdesk") << "Flowdesk" << "1.0.0" << "1.1.0" << QByteArray("0.9.0") << false;
    }

    void theInstallerIsTheReleaseOfferedForTheProductInstalled()
    {
        QFETCH(QString, product);
        QFETCH(QString, installed);
        QFETCH(QString, offered);
        QFETCH(QByteArray, signedVersion);
        QFETCH(bool, started);
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        const QString file = product + QStringLiteral(".run");
        // Written first, because sign() below takes the file from the download folder.
        touch(file);
        m_server->answer("/dl/" + file.toLatin1() + ".minisig",
                         ScriptedHttpServer::reply(200, key.sign(m_downloads->filePath(file), signedVersion)));
        QJsonObject entry = release(offered, "us");
        entry["download_global"] = QString::fromLatin1(m_server->base() + "/dl/") + file;
        m_catalog->set(product, installed, {entry});
        ManualProgramTime time;
        RecordingLauncher launcher;
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        // Announced for the refused row alone, since an expected message that does not come fails
        // the test.
        if (!started)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not verify"));
        bool refused = false;
        // The download dialog opens after the version dialog has been accepted, so its handler is
        // set up from within the first one. The inner one waits for either a start or a refusal
        // and then ends the dialog.
        whenModalOpens<DlgNewVersionMessageBox>(offered, "btnOk", [&](auto&) {
            whenModalOpens<DlgDownloadMessageBox>("Download Complete", "btnCancel", [&](DlgDownloadMessageBox& dialog) {
                endDownloadOnceDecided(dialog, launcher, time, refused);
            });
        });
        panel.findChild<QPushButton*>(product == u"Ordwell" ? "btnSoftwareUpdate" : "btnFDUpdate")->click();
        // One of the two outcomes must be seen before starts are counted; a count of 0 taken too
        // early would pass for a refusal.
        QTRY_VERIFY_WITH_TIMEOUT(!launcher.started.isEmpty() || refused, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kLongWaitMs);
        QCOMPARE(launcher.started.size(), started ? 1 : 0);
    }

    // Every press starts a query thread: each is joined once its answer is out, so that
    // presses do not pile up ended threads until the panel goes.
    void eachQueryThreadIsJoinedWhenItEnds()
    {
        m_catalog->set("Flowdesk", "1.0.0", {release("1.1.0")});
        Torvane::ModuleInfoApi api;
        int answers = 0;
        // With this object as context the lambda runs in the test's thread, even if the signal is
        // sent from a query thread, so the plain counter needs no lock.
        connect(&api, &Torvane::ModuleInfoApi::infoFound, this, [&answers] { ++answers; });
        for (int press = 0; press < 3; ++press)
            api.downloadLatestInfo(Torvane::Flowdesk, 3, {});
        QTRY_COMPARE_WITH_TIMEOUT(answers, 3, kLongWaitMs);
        // Waited for separately, because an answer can be in before its thread has been joined.
        // The count is a std::size_t, and QCOMPARE wants the same type on both sides.
        QTRY_COMPARE_WITH_TIMEOUT(api.unjoinedQueries(), std::size_t(0), kLongWaitMs);
        // One more query after the count has gone to 0 shows that joining works again, not just
        // for the first batch.
        api.downloadLatestInfo(Torvane::Flowdesk, 3, {});
        QTRY_COMPARE_WITH_TIMEOUT(answers, 4, kLongWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(api.unjoinedQueries(), std::size_t(0), kLongWaitMs);
    }

    // A product that is not installed has no version a release could replace: its row shows
    // "N/A", and its release is neither marked nor offered.
    void aProductNotInstalledIsNotOffered()
    {
        // The release would be newer than anything installed, so an empty version taken for 0
        // would offer it.
        m_catalog->set("Flowdesk", {}, {release("1.1.0")});
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        QCOMPARE(text(panel, "labelFDVersion"), QStringLiteral("N/A"));
        QVERIFY(!shown(panel, "imgUpdateAppTip_2"));
        const auto flowdesk = std::find_if(answers.cbegin(), answers.cend(), [](const QVariantList& answer) {
            return answer.at(4).value<Torvane::ObsProduct>() == Torvane::Flowdesk;
        });
        QVERIFY(flowdesk != answers.cend());
        // The query is still made and answered, but its first argument says that nothing newer is
        // offered.
        QCOMPARE(flowdesk->at(0).toBool(), false);
    }

    // Only a product whose installed version can be read can be checked: for the others a
    // check could only say "You already have the latest version.", which is not so.
    void onlyAnInstalledProductCanBeChecked_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("not installed") << QString() << false;
        // A text that is no version is treated like a product that is not installed: its button
        // stays disabled.
        QTest::newRow("a version that cannot be read") << "unknown" << false;
        QTest::newRow("installed") << "1.2.0" << true;
    }

    void onlyAnInstalledProductCanBeChecked()
    {
        QFETCH(QString, installed);
        QFETCH(bool, checkable);
        m_catalog->set("Flowdesk", installed, {release("1.1.0")});
        m_catalog->set("FlowdeskObsPlugin", installed, {release("1.1.0")});
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        // This program always knows its own version, so its button does not depend on the
        // catalogue.
        QVERIFY(panel.findChild<QPushButton*>("btnSoftwareUpdate")->isEnabled());
        // Taken before the presses, to show afterwards that they did not even probe the network.
        const qsizetype probes = m_server->requests.size();
        for (const char* button : {"btnFDUpdate", "btnFDPlugUpdate"}) {
            QCOMPARE(panel.findChild<QPushButton*>(button)->isEnabled(), checkable);
            // click() does nothing on a disabled button, so the same loop serves the rows that
            // must ask nothing.
            panel.findChild<QPushButton*>(button)->click();
        }
        if (!checkable) {
            QCOMPARE(m_server->requests.size(), probes);
            QCOMPARE(m_catalog->queries("Flowdesk"), 1);
            QCOMPARE(m_catalog->queries("FlowdeskObsPlugin"), 1);
            QVERIFY(panel.findChildren<DlgNetworkMessageBox*>().isEmpty());
            // No further answers are due for disabled buttons, and the wait below would time out.
            return;
        }
        // Three answers from initialize() and one for each of the two presses. The offered 1.1.0
        // is older than 1.2.0, so both boxes say that no update is required.
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 5, kLongWaitMs);
        const auto boxes = panel.findChildren<DlgNetworkMessageBox*>();
        QCOMPARE(boxes.size(), 2);
        for (const DlgNetworkMessageBox* box : boxes)
            QCOMPARE(box->findChild<QLabel*>("labelTitle")->text(), QStringLiteral("No Update Required"));
    }

    void retranslationKeepsTheVersions()
    {
        m_catalog->set("Flowdesk", "1.2.0", {});
        WidgetSoftwareUpgrade panel;
        QSignalSpy answers(&panel, &WidgetSoftwareUpgrade::requestLatestApp);
        panel.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, kLongWaitMs);
        m_catalogues.install(4);
        panel.retranslate();
        const QString german = panel.findChild<QPushButton*>("btnFDUpdate")->text();
        // English returns before the comparisons, so a failing one does not leave the other
        // language for the tests that follow.
        m_catalogues.install(LanguageCatalogues::English);
        QCOMPARE(text(panel, "labelSoftwareVersion"), QStringLiteral("v4.1.25"));
        QCOMPARE(text(panel, "labelFDVersion"), QStringLiteral("v1.2.0"));
        QCOMPARE(text(panel, "labelFDPlugVersion"), QStringLiteral("N/A"));
        // A missing translation would show the key itself, and a button that was not retranslated
        // would still have the English text; both are ruled out.
        QVERIFY(german != QStringLiteral("LAB_CHECK_UPDATE"));
        QVERIFY(german != QStringLiteral("Check for Updates"));
    }

private:
    // Creates a file in this test's download folder. The content does not matter to the panel
    // tests, but the signing tests sign exactly these bytes. A failing QVERIFY leaves only this
    // helper, not the test that called it.
    void touch(const QString& name)
    {
        QFile file(m_downloads->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("archive");
    }

    // Presses Install in the download dialog once it opens and lets its 3500 ms pass.
    static void answerDownload(ManualProgramTime& time, bool& notice)
    {
        // Only registers the handler, which runs later; the time and the flag are held by
        // reference and must outlive the dialog.
        whenNextModalRuns<DlgDownloadMessageBox>([&time, &notice](DlgDownloadMessageBox& dialog) {
            // Read before the press, while the dialog is still in the state the user would see.
            notice = dialog.findChild<QLabel*>("labelInstallerInfo")->isVisibleTo(&dialog);
            dialog.findChild<QPushButton*>("btnCancel")->click();
            time.advance(DlgDownloadMessageBox::kEndAfterInstallMs);
        });
    }

    // Lives for the whole run, since the language is set once in initTestCase(). The pointers
    // below are replaced in init().
    LanguageCatalogues m_catalogues;
    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<FakeCatalog> m_catalog;
    std::unique_ptr<QTemporaryDir> m_downloads;
    std::unique_ptr<ScriptedHttpServer> m_server;
};

#include "QtTestRegistry.h"
// The generated moc code is included below, as the class with Q_OBJECT stands in this source file.
ORDWELL_QTEST_MAIN(TestSoftwareUpgrade)
#include "test_software_upgrade.moc"
