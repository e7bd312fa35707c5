#include "ModelSets.h"
#include "DownloadFixture.h"
#include "GroupBMembers.h"
#include "LongWait.h"
#include "SettingsPageFixture.h"
#include "ShellTestSupport.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DownloadTarget.h"
#include "online/InstallerSignature.h"
#include "online/InstallerStart.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "platform/PageTimer.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"

#include <QFile>
#include <QLabel>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <nlohmann/json.hpp>

namespace {

using GroupBMembers::Member;

constexpr const char* kServicePath = "/software/software_api.php";
// Newer than any firmware or program version of the bench, whatever the number of its parts.
constexpr const char* kNewest = "9.0.0.0.0.0.0";

QByteArray releasesOf(const char* version)
{
    return "[{\"country\":\"us\",\"version\":\"" + QByteArray(version)
           + "\",\"download_global\":\"https://g/fw.zip\",\"download_ftp\":\"ftp://m/fw.zip\",\"description\":\"notes\"}]";
}

QUrlQuery fieldsOf(const ScriptedHttpServer::Request& request)
{
    return QUrlQuery(QString::fromLatin1(request.body));
}

// The application queries the local server received.
QList<ScriptedHttpServer::Request> applicationQueries(const SettingsPageFixture& fixture)
{
    QList<ScriptedHttpServer::Request> queries;
    for (const ScriptedHttpServer::Request& request : fixture.server().requests) {
        if (fieldsOf(request).queryItemValue(QStringLiteral("p_category")) == u"2")
            queries << request;
    }
    return queries;
}

} // namespace

class TestGroupBSettingsUpdates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GroupBMembers::setUp(m_fixture);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        for (const Member& member : GroupBMembers::all())
            QTRY_VERIFY2_WITH_TIMEOUT(!GroupBMembers::idOf(member.type, member.serial).isEmpty(), member.model,
                kLongWaitMs);
    }

    void init()
    {
        m_fixture.reset();
        CommonSettingManager::instance()->setSoftwareLanguage(0);
    }

    void cleanup() { m_fixture.tearDown(); }

    // The check at construction asks for the model's firmware with the service's fields.
    void theQueryNamesTheModelsProduct_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("productId");
        const std::pair<TORV_DEVICE_TYPE, const char*> products[] = {
            {TORV_DEVICE_VX48Pro, "54"}, {TORV_DEVICE_VX62G2, "57"}, {TORV_DEVICE_VX83V2, "56"},
            {TORV_DEVICE_VX29, "50"},    {TORV_DEVICE_VX83, "49"},   {TORV_DEVICE_NQ24G2, "55"},
            {TORV_DEVICE_VX46G2, "39"},  {TORV_DEVICE_VX48, "2"},    {TORV_DEVICE_VX62, "4"},
            {TORV_DEVICE_NQ24, "35"},    {TORV_DEVICE_VX27, "12"},   {TORV_DEVICE_VX64PRO, "53"},
            {TORV_DEVICE_VX64, "52"}};
        for (const auto& [type, productId] : products)
            QTest::newRow(GroupBMembers::of(type).model) << int(type) << QString::fromLatin1(productId);
    }

    void theQueryNamesTheModelsProduct()
    {
        QFETCH(int, type);
        QFETCH(QString, productId);
        // The bench's VX29 gives its AP version in hexadecimal ("1.2.a.0"), which names no
        // release and is not checked: a VX29 whose AP version has decimal digits alone stands in.
        const bool hexadecimal = type == TORV_DEVICE_VX29;
        const char* decimal = "GBDEC29";
        if (hexadecimal) {
            GroupBMembers::plug(m_fixture, TORV_DEVICE_VX29, decimal, nlohmann::json::object());
            m_fixture.setVersionBytes(decimal, 14, {1, 2, 9, 0});
        }
        const auto unplug = qScopeGuard([&] {
            if (hexadecimal)
                m_fixture.unplug(decimal);
        });
        SettingsPage* page = hexadecimal
                                 ? GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX29,
                                                          GroupBMembers::idOf(TORV_DEVICE_VX29, decimal))
                                 : GroupBMembers::open(m_fixture, TORV_DEVICE_TYPE(type));
        QTRY_COMPARE_WITH_TIMEOUT(GroupBMembers::firmwareQueries(m_fixture).size(), 1, kLongWaitMs);
        const QUrlQuery fields = fieldsOf(GroupBMembers::firmwareQueries(m_fixture).first());
        QCOMPARE(fields.queryItemValue(QStringLiteral("os")), QStringLiteral("6"));
        QCOMPARE(fields.queryItemValue(QStringLiteral("p_id")), productId);
        QCOMPARE(fields.queryItemValue(QStringLiteral("p_category_s")), QStringLiteral("20"));
        QCOMPARE(fields.queryItemValue(QStringLiteral("torvane_api")), QStringLiteral("capvault_express"));
        // The answer (no newer release) hides the badge.
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden(), kLongWaitMs);
        QVERIFY(page->findChildren<DlgNetworkMessageBox*>().isEmpty());
    }

    // The window may let a page go before its queued update checks have started (its device
    // left while the window built it): they never start, so it asks nothing, not even whether
    // the service is reachable. A page opened afterwards shows that checks run and what the
    // server heard.
    void aPageReleasedBeforeItsChecksStartAsksNothing()
    {
        DevicePage* released = PageFactory::create(
            {QString::fromLatin1(ModelSets::settingsPageRowOf(TORV_DEVICE_VX48Pro).pageClass()), nullptr,
             {GroupBMembers::idOf(GroupBMembers::of(TORV_DEVICE_VX48Pro))}});
        QVERIFY(released);
        const QPointer<DevicePage> alive = released;
        released->releasePage();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), kLongWaitMs);
        GroupBMembers::open(m_fixture, TORV_DEVICE_VX62G2);
        QTRY_COMPARE_WITH_TIMEOUT(GroupBMembers::firmwareQueries(m_fixture).size(), 1, kLongWaitMs);
        // The reachability probe, then the query, of the second page alone.
        QStringList asked;
        for (const ScriptedHttpServer::Request& request : m_fixture.server().requests)
            asked << QString::fromLatin1(request.path) + u' ' + fieldsOf(request).queryItemValue(QStringLiteral("p_id"));
        QCOMPARE(asked, (QStringList{QStringLiteral("/ "), QStringLiteral("/software/software_api.php 57")}));
    }

    // The version is compared without blanks and without its bracketed part: the same release
    // is not newer, the next one is.
    void theVersionIsComparedClean_data()
    {
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<bool>("newer");
        QTest::newRow("the same") << QByteArray("1.2.3.4") << false;
        QTest::newRow("the next") << QByteArray("1.2.3.5") << true;
    }

    void theVersionIsComparedClean()
    {
        QFETCH(QByteArray, release);
        QFETCH(bool, newer);
        const char* serial = newer ? "GBCL2" : "GBCL1";
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX48Pro, serial, {{"customerVersion", "1.2.3.4 (beta) "}});
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(serial); });
        m_fixture.offerFirmware(release);
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX48Pro, id);
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text().left(15), QStringLiteral("1.2.3.4 (beta) "));
        // The check at construction answers silently; the click's answer shows what it found.
        bool offered = false;
        if (newer)
            whenModalOpens<DlgNewVersionMessageBox>(QString::fromLatin1(release), QStringLiteral("btnCancle"),
                                                    [&](auto&) { offered = true; });
        m_fixture.part<QPushButton>("btnVX48ProFWUpdate")->click();
        if (newer)
            QTRY_VERIFY_WITH_TIMEOUT(offered, kLongWaitMs);
        else
            QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        QCOMPARE(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden(), !newer);
    }

    // A device's updater starts only as the release offered and newer than the device's
    // firmware as the query sent it: not a withdrawn updater under the offered name with its
    // own genuine signature, nor one that the service's numbers take for newer (a version of
    // five parts counts 0 there) but that is older part by part.
    void theUpdaterStartsOnlyNewerThanTheDevicesFirmware_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<QByteArray>("signedVersion");
        QTest::addColumn<bool>("started");
        QTest::newRow("the release offered") << QByteArray("1.2.3.4 (beta) ") << QByteArray("1.2.3.5")
                                             << QByteArray("1.2.3.5") << true;
        QTest::newRow("a withdrawn updater under the offered name")
            << QByteArray("1.2.3.4 (beta) ") << QByteArray("1.2.3.5") << QByteArray("1.2.3.3") << false;
        QTest::newRow("older part by part") << QByteArray("4.5.6.7.8") << QByteArray("4.5.6") << QByteArray("4.5.6")
                                            << false;
        // Newer than the label's "1.2.3.4 (beta) " read with its last part as 0, older than the
        // version the query sent.
        QTest::newRow("older than the version sent") << QByteArray("1.2.3.4 (beta) ") << QByteArray("1.2.3.3.0.0.1")
                                                     << QByteArray("1.2.3.3.0.0.1") << false;
    }

    void theUpdaterStartsOnlyNewerThanTheDevicesFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, offered);
        QFETCH(QByteArray, signedVersion);
        QFETCH(bool, started);
        QTemporaryDir downloads;
        const SigningKey key;
        DownloadTarget::setDownloadFolderOverride(downloads.path());
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        const auto restore = qScopeGuard([] {
            DownloadTarget::setDownloadFolderOverride(std::nullopt);
            InstallerSignature::setPublicKey({});
            InstallerStart::setElevationProgramOverride(std::nullopt);
        });
        const QString updater = downloads.filePath(QStringLiteral("fw.run"));
        QFile file(updater);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        ScriptedHttpServer& server = m_fixture.server();
        server.answer("/dl/fw.run.minisig", ScriptedHttpServer::reply(200, key.sign(updater, signedVersion)));
        const QByteArray address = server.base() + "/dl/fw.run";
        server.answer(kServicePath, ScriptedHttpServer::reply(200, "[{\"country\":\"us\",\"version\":\"" + offered
                                                                       + "\",\"download_global\":\"" + address
                                                                       + "\",\"download_ftp\":\"" + address
                                                                       + "\",\"description\":\"notes\"}]"));
        const char* serial = "GBUPD";
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX48Pro, serial, {{"customerVersion", firmware.constData()}});
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(serial); });
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX48Pro, id);
        QSignalSpy upgrade(page, &SettingsPage::notifyUpgradeApp);
        RecordingLauncher launcher;
        bool refused = false;
        ManualProgramTime& time = m_fixture.time();
        if (!started)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not verify"));
        whenModalOpens<DlgNewVersionMessageBox>(QString::fromLatin1(offered), QStringLiteral("btnOk"), [&](auto&) {
            whenModalOpens<DlgDownloadMessageBox>(QStringLiteral("Download Complete"), QStringLiteral("btnCancel"),
                                                  [&](DlgDownloadMessageBox& dialog) {
                                                      endDownloadOnceDecided(dialog, launcher, time, refused);
                                                  });
        });
        m_fixture.part<QPushButton>("btnVX48ProFWUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(upgrade.count() == 1 || refused, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->findChildren<DlgDownloadMessageBox*>().isEmpty(), kLongWaitMs);
        QCOMPARE(launcher.started.size(), started ? 1 : 0);
        QCOMPARE(upgrade.count(), started ? 1 : 0);
    }

    // A page that could not read its device's firmware version, or read a text that names no
    // release, asks for no update and offers none, at its start or on a click: the check ends
    // without a query, the tab gets no mark, the badge goes, a click says in the no-update box
    // that nothing is offered, and the label shows what the read left.
    void aFirmwareVersionNotReadOffersNoUpdate_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QByteArray>("firmware");  // the device's version text
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the read fails") << QByteArray("GBNV1") << QByteArray("1.2.3.4") << true << "";
        QTest::newRow("all zeros") << QByteArray("GBNV2") << QByteArray("0.0.0.0") << false << "0.0.0.0";
        QTest::newRow("no number") << QByteArray("GBNV3") << QByteArray("unknown") << false << "unknown";
    }

    void aFirmwareVersionNotReadOffersNoUpdate()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, firmware);
        QFETCH(bool, readFails);
        QFETCH(QString, shown);
        m_fixture.offerFirmware(kNewest);
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX48Pro, serial.constData(),
                                               {{"customerVersion", firmware.constData()}});
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(serial.constData()); });
        if (readFails)
            m_fixture.bench().faults().failAlways(serial.toStdString(), "chip.AT_Get_Customer_Ver", {});
        ModalSweeper sweeper;
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX48Pro, id);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        QVERIFY2(m_fixture.part<QLabel>("lblFwVersion")->text().startsWith(shown + QStringLiteral(" (")),
                 qPrintable(m_fixture.part<QLabel>("lblFwVersion")->text()));
        // Each check asks whether the service is reachable before it would query.
        QTRY_COMPARE_WITH_TIMEOUT(reachabilityProbes(), 1, kLongWaitMs);
        verifyNoFirmwareQuery(*page);
        QVERIFY(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden());
        QVERIFY(page->findChildren<DlgNetworkMessageBox*>().isEmpty());
        // The update panel's checks follow all the same.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture.part<QLabel>("labelFDVersion")->text().isEmpty(), kLongWaitMs);
        m_fixture.part<QPushButton>("btnVX48ProFWUpdate")->click();
        QCOMPARE(reachabilityProbes(), 2);
        verifyNoFirmwareQuery(*page);
        QVERIFY(!tips.contains(QVariantList{true}));
        const QList<DlgNetworkMessageBox*> boxes = page->findChildren<DlgNetworkMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->findChild<QLabel*>("labelTitle")->text(), QStringLiteral("No Update Required"));
        QVERIFY(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden());
        QCOMPARE(sweeper.shown, QStringList());
    }

    // The first answer marks the badge and the tab silently; a click then counts the check,
    // asks, downloads, and an installer that started asks the window to close the program.
    void theFirstAnswerIsSilentAndAClickOffersTheFirmware()
    {
        QTemporaryDir downloads;
        DownloadTarget::setDownloadFolderOverride(downloads.path());
        const auto restore = qScopeGuard([] { DownloadTarget::setDownloadFolderOverride(std::nullopt); });
        QFile updater(downloads.filePath(QStringLiteral("fw.zip")));
        QVERIFY(updater.open(QIODevice::WriteOnly));
        updater.write("archive");
        updater.close();
        UrlCatcher urls;
        m_fixture.offerFirmware("9.9.9.9");
        const int mark = SettingsPageFixture::eventMark();
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX48Pro);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        QSignalSpy upgrade(page, &SettingsPage::notifyUpgradeApp);
        auto* badge = m_fixture.part<QLabel>("imgUpdateFWTip");
        QTRY_VERIFY_WITH_TIMEOUT(tips.contains(QVariantList{true}), kLongWaitMs);
        QVERIFY(!badge->isHidden());
        QVERIFY(!SettingsPageFixture::eventsSince(mark).contains(QStringLiteral("CheckFwUpdateCount=")));
        QVERIFY(page->findChildren<DlgNewVersionMessageBox*>().isEmpty());

        bool downloadShown = false;
        ManualProgramTime& time = m_fixture.time();
        whenModalOpens<DlgNewVersionMessageBox>(QStringLiteral("9.9.9.9"), QStringLiteral("btnOk"), [&](auto&) {
            whenModalOpens<DlgDownloadMessageBox>(QStringLiteral("Download Complete"), QStringLiteral("btnCancel"),
                                                  [&](auto&) {
                                                      downloadShown = true;
                                                      QTimer::singleShot(0, page, [&time] {
                                                          time.advance(DlgDownloadMessageBox::kEndAfterInstallMs);
                                                      });
                                                  });
        });
        m_fixture.part<QPushButton>("btnVX48ProFWUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(downloadShown && page->findChildren<DlgDownloadMessageBox*>().isEmpty(), kLongWaitMs);
        QCOMPARE(upgrade.count(), 1);
        QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(updater.fileName())});
        const QStringList events = SettingsPageFixture::eventsSince(mark);
        QVERIFY(events.contains(QStringLiteral("CheckFwUpdateCount=")));
        QVERIFY(events.contains(QStringLiteral("CheckFwInstallCount=")));
        QVERIFY(!badge->isHidden());
    }

    // The update panel's marks reach the tab; its "nothing new" clears the mark only while no
    // newer firmware is marked.
    void thePanelsMarkIsRelayed_data()
    {
        QTest::addColumn<bool>("newerFirmware");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QVariantList>("relayed");
        QTest::newRow("panel update") << false << true << QVariantList{true};
        QTest::newRow("nothing new") << false << false << QVariantList{false};
        QTest::newRow("firmware marked") << true << false << QVariantList{};
    }

    void thePanelsMarkIsRelayed()
    {
        QFETCH(bool, newerFirmware);
        QFETCH(bool, panel);
        QFETCH(QVariantList, relayed);
        m_fixture.offerFirmware(newerFirmware ? QByteArray(kNewest) : QByteArray());
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX48Pro);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        // The automatic check's answer; the update panel sends its own marks meanwhile.
        if (newerFirmware)
            QTRY_VERIFY_WITH_TIMEOUT(tips.contains(QVariantList{true}), kLongWaitMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden(), kLongWaitMs);
        tips.clear();
        emit page->findChild<WidgetSoftwareUpgrade*>()->notifySettingUpgradeTip(panel);
        QCOMPARE(tips.isEmpty() ? QVariantList{} : tips.first(), relayed);
    }

    // A "none newer" after an announced update hides the badge, shows the notice and keeps the
    // tab's mark.
    void aLaterNoneHidesTheBadgeAndKeepsTheMark()
    {
        // A page without the update panel, whose own marks would reach the tab as well.
        m_fixture.offerFirmware(kNewest);
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX64PRO);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        auto* badge = m_fixture.part<QLabel>("imgUpdateFWTip");
        QTRY_VERIFY_WITH_TIMEOUT(!badge->isHidden(), kLongWaitMs);
        m_fixture.offerFirmware({});
        m_fixture.part<QPushButton>("btnVX64PROFWUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(badge->isHidden(), kLongWaitMs);
        QCOMPARE(page->findChildren<DlgNetworkMessageBox*>().size(), 1);
        QVERIFY(!tips.contains(QVariantList{false}));
    }

    // Offline at construction: one network-error box, no query; the badge stays as the form
    // built it, hidden only on the members that check the application themselves.
    void offlineShowsOneNetworkErrorAndAsksNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("badgeHidden");
        for (const Member& member : GroupBMembers::all()) {
            const bool checksApplication = member.type == TORV_DEVICE_VX64PRO || member.type == TORV_DEVICE_VX64;
            QTest::newRow(member.model) << int(member.type) << checksApplication;
        }
    }

    void offlineShowsOneNetworkErrorAndAsksNothing()
    {
        QFETCH(int, type);
        QFETCH(bool, badgeHidden);
        const auto model = TORV_DEVICE_TYPE(type);
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        QCoreApplication::processEvents();
        QVERIFY(GroupBMembers::firmwareQueries(m_fixture).isEmpty());
        QCOMPARE(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden(), badgeHidden);
    }

    // The members that check the application re-read an unread version every 3000 ms through
    // the registry; the first real version is shown and checked once, and the next period ends
    // the timer. A read that fails gives the empty text, which the device answers again later.
    void anUnreadVersionIsReadAgainUntilItAppears()
    {
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX64PRO, "GBRR1", nlohmann::json::object());
        const auto unplug = qScopeGuard([&] { m_fixture.unplug("GBRR1"); });
        m_fixture.bench().faults().failAlways("GBRR1", "hid.feature.send", {});
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX64PRO, id);
        auto* version = m_fixture.part<QLabel>("lblFwVersion");
        QCOMPARE(version->text(), QString());
        auto* timer = page->findChild<PageTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        m_fixture.time().advance(3000);
        QCOMPARE(version->text(), QString());
        QCoreApplication::processEvents();
        QVERIFY(GroupBMembers::firmwareQueries(m_fixture).isEmpty());

        m_fixture.bench().faults().clear();
        m_fixture.time().advance(2999);
        QCOMPARE(version->text(), QString());
        m_fixture.time().advance(1);
        const QString read = version->text();
        QVERIFY(!read.isEmpty() && !read.contains(u' ') && !read.contains(QStringLiteral("0.0.0")));
        QTRY_COMPARE_WITH_TIMEOUT(GroupBMembers::firmwareQueries(m_fixture).size(), 1, kLongWaitMs);
        QVERIFY(timer->isActive());
        m_fixture.time().advance(3000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->findChild<PageTimer*>(), kLongWaitMs);
        QCOMPARE(GroupBMembers::firmwareQueries(m_fixture).size(), 1);
    }

    // A version the device keeps answering unread is never checked and read again every
    // period; a version read at once is checked at once and needs no timer.
    void aVersionThatStaysUnreadIsNeverChecked_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("unread");
        QTest::newRow("every read fails") << "GBUR1" << true;
        QTest::newRow("read at once") << "GBUR2" << false;
    }

    void aVersionThatStaysUnreadIsNeverChecked()
    {
        QFETCH(QString, serial);
        QFETCH(bool, unread);
        const QByteArray device = serial.toLatin1();
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX64PRO, device.constData(), nlohmann::json::object());
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(device.constData()); });
        if (unread)
            m_fixture.bench().faults().failAlways(device.toStdString(), "hid.feature.send", {});
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX64PRO, id);
        for (int period = 0; period < 3; ++period)
            m_fixture.time().advance(3000);
        auto* timer = page->findChild<PageTimer*>();
        QCOMPARE(timer && timer->isActive(), unread);
        if (unread) {
            QCoreApplication::processEvents();
            QVERIFY(GroupBMembers::firmwareQueries(m_fixture).isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(GroupBMembers::firmwareQueries(m_fixture).size(), 1, kLongWaitMs);
        }
    }

    // The application is queried with this program's version as the page starts; the first
    // answer only marks its badge; a click counts the check and runs the download as the
    // application's installer.
    void theApplicationIsCheckedByThePage_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("VX64PRO") << int(TORV_DEVICE_VX64PRO);
        QTest::newRow("VX64") << int(TORV_DEVICE_VX64);
    }

    void theApplicationIsCheckedByThePage()
    {
        QFETCH(int, type);
        QTemporaryDir downloads;
        DownloadTarget::setDownloadFolderOverride(downloads.path());
        const auto restore = qScopeGuard([] { DownloadTarget::setDownloadFolderOverride(std::nullopt); });
        QFile installer(downloads.filePath(QStringLiteral("fw.zip")));
        QVERIFY(installer.open(QIODevice::WriteOnly));
        installer.write("setup");
        installer.close();
        UrlCatcher urls;
        m_fixture.offerFirmware(kNewest);
        const int mark = SettingsPageFixture::eventMark();
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_TYPE(type));
        QSignalSpy upgrade(page, &SettingsPage::notifyUpgradeApp);
        QCOMPARE(m_fixture.part<QLabel>("labelSoftwareVersion")->text(), QStringLiteral("v4.1.25"));
        // Both first answers only show their badges.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture.part<QLabel>("imgUpdateAppTip")->isHidden(), kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden(), kLongWaitMs);
        QCOMPARE(applicationQueries(m_fixture).size(), 1);
        QCOMPARE(fieldsOf(applicationQueries(m_fixture).first()).queryItemValue(QStringLiteral("p_category_s")),
                 QStringLiteral("45"));
        QVERIFY(page->findChildren<DlgNewVersionMessageBox*>().isEmpty());

        bool downloadShown = false;
        ManualProgramTime& time = m_fixture.time();
        whenModalOpens<DlgNewVersionMessageBox>(QString::fromLatin1(kNewest), QStringLiteral("btnOk"), [&](auto&) {
            whenModalOpens<DlgDownloadMessageBox>(QStringLiteral("Download Complete"), QStringLiteral("btnCancel"),
                                                  [&](auto&) {
                                                      downloadShown = true;
                                                      QTimer::singleShot(0, page, [&time] {
                                                          time.advance(DlgDownloadMessageBox::kEndAfterInstallMs);
                                                      });
                                                  });
        });
        m_fixture.part<QPushButton>("btnSoftwareUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(downloadShown && page->findChildren<DlgDownloadMessageBox*>().isEmpty(), kLongWaitMs);
        QCOMPARE(applicationQueries(m_fixture).size(), 2);
        QCOMPARE(upgrade.count(), 1);
        const QStringList events = SettingsPageFixture::eventsSince(mark);
        QVERIFY(events.contains(QStringLiteral("CheckAppUpdateCount=")));
        QVERIFY(events.contains(QStringLiteral("CheckAppInstallCount=")));
        QVERIFY(!events.contains(QStringLiteral("CheckFwUpdateCount=")));
    }

    // The application's answer says none is newer, the firmware's that one is: each badge
    // follows its own answer, and the tab keeps the firmware's mark; the application's next
    // answer is shown and keeps it too.
    void theTwoBadgesAreIndependent_data()
    {
        theApplicationIsCheckedByThePage_data();
    }

    void theTwoBadgesAreIndependent()
    {
        QFETCH(int, type);
        // The page asks for the application first, then, after its reachability test, for the
        // firmware.
        m_fixture.server().answerInTurn(kServicePath, {ScriptedHttpServer::reply(200, "[]"),
                                                       ScriptedHttpServer::reply(200, releasesOf(kNewest))});
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_TYPE(type));
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        auto* firmwareBadge = m_fixture.part<QLabel>("imgUpdateFWTip");
        auto* appBadge = m_fixture.part<QLabel>("imgUpdateAppTip");
        QTRY_VERIFY_WITH_TIMEOUT(!firmwareBadge->isHidden(), kLongWaitMs);
        QVERIFY(appBadge->isHidden());
        m_fixture.server().answer(kServicePath, ScriptedHttpServer::reply(200, "[]"));
        tips.clear();
        m_fixture.part<QPushButton>("btnSoftwareUpdate")->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        QVERIFY(appBadge->isHidden());
        QVERIFY(!firmwareBadge->isHidden());
        QVERIFY(tips.isEmpty());
    }

    // A language change shows the program's version again and the firmware version as stored;
    // the VX64PRO keeps an empty version empty (only the VX64 says "N/A").
    void aLanguageChangeShowsBothVersionsAgain()
    {
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX64PRO, "GBLC1", nlohmann::json::object());
        const auto unplug = qScopeGuard([&] { m_fixture.unplug("GBLC1"); });
        m_fixture.bench().faults().failAlways("GBLC1", "hid.feature.send", {});
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX64PRO, id);
        m_fixture.bench().faults().clear();
        auto* version = m_fixture.part<QLabel>("lblFwVersion");
        QCOMPARE(version->text(), QString());
        version->setText(QStringLiteral("shown before"));
        page->retranslate();
        QCOMPARE(version->text(), QString());
        QCOMPARE(m_fixture.part<QLabel>("labelSoftwareVersion")->text(), QStringLiteral("v4.1.25"));

        SettingsPage* vx64 = GroupBMembers::open(m_fixture, TORV_DEVICE_VX64);
        auto* shown = m_fixture.part<QLabel>("lblFwVersion");
        const QString read = shown->text();
        QVERIFY(!read.isEmpty());
        shown->clear();
        vx64->retranslate();
        QCOMPARE(shown->text(), read);
    }

    // An empty firmware version (the device was not found) shows as "N/A" after a language
    // change on the VX64 alone; before it, the label is empty on both.
    void anEmptyVersionIsNotAvailableOnTheVX64Alone_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("afterLanguage");
        QTest::newRow("VX64") << int(TORV_DEVICE_VX64) << "N/A";
        QTest::newRow("VX64PRO") << int(TORV_DEVICE_VX64PRO) << "";
    }

    void anEmptyVersionIsNotAvailableOnTheVX64Alone()
    {
        QFETCH(int, type);
        QFETCH(QString, afterLanguage);
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_TYPE(type), QStringLiteral("no-such-device"));
        auto* version = m_fixture.part<QLabel>("lblFwVersion");
        QCOMPARE(version->text(), QString());
        page->retranslate();
        QCOMPARE(version->text(), afterLanguage);
    }

    // What counts as an unread version: on the VX64 one that equals "0.0.0", on the VX64PRO one
    // that holds it anywhere. An unread version is read again every 3000 ms and not checked; a
    // read one is checked at once, with no timer.
    void whatCountsAsUnread_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("console");  // what the VX64's console tool prints
        QTest::addColumn<bool>("unread");
        QTest::addColumn<bool>("checked");
        QTest::newRow("VX64, 0.0.0") << int(TORV_DEVICE_VX64) << "GBUN1" << "FW_VER: 0.0.0\r\n" << true << false;
        // No version printed: the SDK answers 0.0.0.0, which holds 0.0.0 without equalling it,
        // and names no release: it is not read again, nor checked.
        QTest::newRow("VX64, 0.0.0.0") << int(TORV_DEVICE_VX64) << "GBUN2" << "no version\r\n" << false << false;
        QTest::newRow("VX64, 1.0.7") << int(TORV_DEVICE_VX64) << "GBUN3" << "FW_VER: 1.0.7\r\n" << false << true;
        QTest::newRow("VX64PRO, ends in 0.0.0.0") << int(TORV_DEVICE_VX64PRO) << "GBUN4" << "no version\r\n" << true
                                                  << false;
    }

    void whatCountsAsUnread()
    {
        QFETCH(int, type);
        QFETCH(QString, serial);
        QFETCH(QString, console);
        QFETCH(bool, unread);
        QFETCH(bool, checked);
        const QByteArray device = serial.toLatin1();
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_TYPE(type), device.constData(), nlohmann::json::object());
        const auto unplug = qScopeGuard([&] {
            m_fixture.unplug(device.constData());
            setConsoleOutput("R-Avuvivi console\r\nFW_VER: 1.0.7\r\n");
        });
        setConsoleOutput(console.toStdString());
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_TYPE(type), id);
        QVERIFY(!m_fixture.part<QLabel>("lblFwVersion")->text().isEmpty());
        auto* timer = page->findChild<PageTimer*>();
        QCOMPARE(timer && timer->isActive(), unread);
        if (unread) {
            QCOMPARE(timer->interval(), 3000);
            m_fixture.time().advance(3000);
            QCoreApplication::processEvents();
            QVERIFY(GroupBMembers::firmwareQueries(m_fixture).isEmpty());
            QVERIFY(page->findChild<PageTimer*>());
        } else if (checked) {
            QTRY_COMPARE_WITH_TIMEOUT(GroupBMembers::firmwareQueries(m_fixture).size(), 1, kLongWaitMs);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(reachabilityProbes(), 1, kLongWaitMs);
            verifyNoFirmwareQuery(*page);
        }
    }

    // A VX27 version that holds "0.0.0" is read once more 3000 ms on, and shown again whatever it
    // reads; nothing follows, no check either. Another version is read once.
    void theVX27ReadsAnAllZeroVersionOnceMore_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QList<int>>("apBytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("rereads");
        QTest::addColumn<int>("checks");  // 0.0.0.0 names no release: it is not checked
        QTest::newRow("0.0.0.0") << "GB27Z1" << QList<int>{0, 0, 0, 0} << "0.0.0.0 (1.2.0.5)" << true << 0;
        QTest::newRow("1.0.0.0") << "GB27Z2" << QList<int>{1, 0, 0, 0} << "1.0.0.0 (1.2.0.5)" << true << 1;
        QTest::newRow("1.6.0.0") << "GB27Z3" << QList<int>{1, 6, 0, 0} << "1.6.0.0 (1.2.0.5)" << false << 1;
    }

    void theVX27ReadsAnAllZeroVersionOnceMore()
    {
        QFETCH(QString, serial);
        QFETCH(QList<int>, apBytes);
        QFETCH(QString, shown);
        QFETCH(bool, rereads);
        QFETCH(int, checks);
        const QByteArray device = serial.toLatin1();
        const QString id = GroupBMembers::plug(m_fixture, TORV_DEVICE_VX27, device.constData(), nlohmann::json::object());
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(device.constData()); });
        m_fixture.setVersionBytes(device.constData(), 22, apBytes);
        SettingsPage* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_VX27, id);
        auto* label = m_fixture.part<QLabel>("lblFwVersion");
        QCOMPARE(label->text(), shown);
        QTRY_COMPARE_WITH_TIMEOUT(reachabilityProbes(), 1, kLongWaitMs);
        if (checks == 0)
            verifyNoFirmwareQuery(*page);
        QTRY_COMPARE_WITH_TIMEOUT(GroupBMembers::firmwareQueries(m_fixture).size(), checks, kLongWaitMs);
        QCOMPARE(m_fixture.time().pending(page), rereads ? 1 : 0);
        label->setText(QStringLiteral("marked"));
        m_fixture.time().advance(2999);
        QCOMPARE(label->text(), QStringLiteral("marked"));
        m_fixture.time().advance(1);
        QCOMPARE(label->text(), rereads ? shown : QStringLiteral("marked"));
        QCOMPARE(m_fixture.time().pending(page), 0);
        label->setText(QStringLiteral("marked"));
        m_fixture.time().advance(3000);
        QCOMPARE(label->text(), QStringLiteral("marked"));
        QCoreApplication::processEvents();
        QCOMPARE(GroupBMembers::firmwareQueries(m_fixture).size(), checks);
    }

    // Offline at a click: the network-error box, and no application query.
    void anOfflineClickAsksNoApplicationQuery()
    {
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX64PRO);
        QTRY_COMPARE_WITH_TIMEOUT(applicationQueries(m_fixture).size(), 1, kLongWaitMs);
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
        m_fixture.part<QPushButton>("btnSoftwareUpdate")->click();
        QCOMPARE(page->findChildren<DlgNetworkMessageBox*>().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(applicationQueries(m_fixture).size(), 1);
    }

private:
    // A query the page sent is under way while its reply (the page's) lives, and has reached the
    // server once the reply is done: once the page's queries are all done, the server heard
    // every firmware query the page sent.
    void verifyNoFirmwareQuery(const SettingsPage& page) const
    {
        QTRY_VERIFY_WITH_TIMEOUT(page.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        QVERIFY(GroupBMembers::firmwareQueries(m_fixture).isEmpty());
    }

    int reachabilityProbes() const
    {
        const QList<ScriptedHttpServer::Request>& requests = m_fixture.server().requests;
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [](const ScriptedHttpServer::Request& request) { return request.path == "/"; }));
    }

    // The bench answers the console tool from its first console device: what it prints for a
    // device whose controller has not read its version yet.
    void setConsoleOutput(const std::string& output) const
    {
        for (const auto& device : m_fixture.bench().devices()) {
            device->updateState([&](nlohmann::json& state) {
                if (state.contains("consoleOutput"))
                    state["consoleOutput"] = output;
            });
        }
    }

    SettingsPageFixture m_fixture;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestGroupBSettingsUpdates)
#include "test_group_b_settings_updates.moc"
