#include "AppBench.h"
#include "LongWait.h"
#include "ModelSets.h"
#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"
#include "UpdateMarkSteps.h"

#include "kytsdk/KytString.h"
#include "online/DlgDownloadMessageBox.h"
#include "online/UsageConsent.h"
#include "online/DlgFeedback.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DownloadTarget.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/common/SettingsPageKit.h"
#include "pages/settings/SettingsPage.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/DeviceDescription.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

namespace {

using Row = SettingsPageRow;

// The models whose settings pages this family builds.
constexpr const char* kModels[] = {"KM87", "KM65", "KM63", "KM60P", "KM63R", "KM63L", "KM89", "HZ40", "HZ45", "HZ40G2"};

constexpr const char* kServicePath = "/software/software_api.php";
// Every bench webcam and microphone shows this USB release number.
constexpr std::uint16_t kRelease = 0x0102;
// The webcams' version block on the extension unit.
constexpr int kCameraVersionSelector = 20;

const struct {
    const char* model;
    const char* serial;
} kDevices[] = {{"KM87", "KM8700S1"},  {"KM65", "KM6500S1"},   {"KM63", "KM6300S1"},  {"KM60P", "KM60P00S1"},
                {"KM63R", "KM63R00S1"}, {"KM63L", "KM63L00S1"}, {"KM89", "KM8900S1"},  {"HZ40", "HZ4000S1"},
                {"HZ45", "HZ4500S1"},   {"HZ40G2", "HZ40G200S1"}};

// Devices of their own for the cases that need a version no other case has read: the SDK keeps
// a controller's first answer for the rest of the run.
const struct {
    const char* model;
    const char* serial;
    QByteArray versionBlock;  // the camera's version block on its extension unit
} kFreshDevices[] = {{"KM87", "KM87ZERO1", "0.0.0.0"},
                     {"KM87", "KM87ZERO2", "1.0.0.0"},
                     {"KM87", "KM87PLAIN", "1.0.2.0"},
                     {"KM89", "KM89ZERO1", QByteArray(32, 0)}};

// A box's id names its serial.
QString idOfSerial(const char* serial)
{
    const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
    for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
        if (QByteArray::fromBase64(entry.key().toLatin1()).toLower().contains(QByteArray(serial).toLower()))
            return entry.key();
    }
    qFatal("no device id for %s", serial);
}

// A microphone's id names no serial: each model has one microphone on this bench.
QString idOf(TORV_DEVICE_TYPE type)
{
    if (ModelSets::modelOf(type).pageFamily == TorvPageFamily::Microphone)
        return AppBench::deviceMap().key(type);
    for (const auto& device : kDevices) {
        if (QLatin1String(device.model) == ModelSets::modelOf(type).key)
            return idOfSerial(device.serial);
    }
    qFatal("no bench device for %d", int(type));
}

// The AP version as the model's controller gives it.
QString apVersionOf(TORV_DEVICE_TYPE type)
{
    QString key = ModelSets::modelOf(type).identity.controllerKey;
    auto* controller = UtilityToolSdkManager::instance()->openDevice(key, idOf(type), {});
    if (!controller)
        return {};
    KYTSDK::KytString version;
    controller->getAPVersion(version);
    return QString::fromUtf8(version.getString());
}

int eventMark()
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

// "name=Result" of every usage event queued since the mark.
QStringList eventsSince(int mark)
{
    QStringList texts;
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark))
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}

QWidget* settingsPageOf(const MainWindow& window, TORV_DEVICE_TYPE type)
{
    return window.findChild<QStackedWidget*>(QStringLiteral("stackedPages"))
        ->widget(findModelPageStack(type)->settingsPosition());
}

}  // namespace

class TestWebcamMicSettingsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Usage events queue where the cases read them: until the first-run consent is answered
        // none is posted. The main window's notices wait on the time seam, which its cases never
        // move on.
        m_settings.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                             "FirstExecuteProgram=true\nEndofServiceNotice=false\n");
        m_catalogues.install(LanguageCatalogues::English);
        m_bench = std::make_unique<AppBench>(std::initializer_list<std::pair<const char*, const char*>>{},
                                             AppBench::Time::Virtual);
        for (const auto& device : kDevices) {
            Sim::DeviceDescription description;
            description.model = AppBench::catalogueModel(device.model);
            description.serial = device.serial;
            description.releaseNumber = kRelease;
            QVERIFY(m_bench->bench().plug(description).ok());
        }
        for (const auto& device : kFreshDevices) {
            Sim::DeviceDescription description;
            description.model = AppBench::catalogueModel(device.model);
            description.serial = device.serial;
            QVERIFY(m_bench->bench().plug(description).ok());
            setVersionBlock(device.serial, device.versionBlock);
        }
        setRegionNameOverride(QStringLiteral("US"));
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), int(std::size(kDevices) + std::size(kFreshDevices)),
            kLongWaitMs);
        DownloadTarget::setDownloadFolderOverride(m_downloads.path());
    }

    // Every webcam and microphone is a member here: one the list lacks fails by its key.
    void modelsAreEveryWebcamAndMicrophone()
    {
        const ModelSets::Keys listed(std::begin(kModels), std::end(kModels));
        const QByteArray gap = ModelSets::gap(ModelSets::where([](const TorvModel& model) {
            return model.pageFamily == TorvPageFamily::Webcam || model.pageFamily == TorvPageFamily::Microphone;
        }), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void cleanupTestCase() { DownloadTarget::setDownloadFolderOverride(std::nullopt); }

    void init()
    {
        m_time = std::make_unique<ManualProgramTime>();
        m_server = std::make_unique<ScriptedHttpServer>();
        m_server->answer("/", ScriptedHttpServer::reply(200, "ok"));
        offerFirmware({});
        goOnline();
        UtilityToolSdkManager::instance()->closeAllControllers();
        CommonSettingManager::instance()->setSoftwareLanguage(0);
        storeUsageConsent(true);
        CommonSettingManager::instance()->setGAV4OneDay({});
        DelegateGoogleAnalyticsV4::instance()->refreshDayList();  // as the next start would
    }

    void cleanup()
    {
        m_page.reset();
        m_catalogues.install(LanguageCatalogues::English);
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
        m_server.reset();
        m_time.reset();
    }

    // Each member as the main window builds it for its bench device: the version it shows (and
    // keeps through a language change), the model and version the feedback form gets, and the
    // firmware query it sends, if any.
    void eachMemberAsTheMainWindowBuildsIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");  // empty: the AP version
        QTest::addColumn<QString>("feedbackModel");
        QTest::addColumn<QString>("productId");  // empty: no firmware check at all
        // "KM87-1.0.12" names no release: the page asks for none.
        QTest::newRow("KM87") << int(TORV_DEVICE_KM87) << QString() << "KM87" << QString();
        QTest::newRow("KM65") << int(TORV_DEVICE_KM65) << "0.1.0.2" << "KM65" << "29";
        QTest::newRow("KM63") << int(TORV_DEVICE_KM63) << "0.1.0.2" << "KM63" << QString();
        QTest::newRow("KM60P") << int(TORV_DEVICE_KM60P) << "0.1.0.2" << "KM60P" << QString();
        QTest::newRow("KM63R") << int(TORV_DEVICE_KM63R) << "0.1.0.2" << "KM63D (R)" << QString();
        QTest::newRow("KM63L") << int(TORV_DEVICE_KM63L) << "0.1.0.2" << "KM63D (L)" << QString();
        QTest::newRow("KM89") << int(TORV_DEVICE_KM89) << QString() << "KM89" << QString();
        QTest::newRow("HZ40") << int(TORV_DEVICE_HZ40) << "0.1.0.2" << "HZ40" << QString();
        QTest::newRow("HZ45") << int(TORV_DEVICE_HZ45) << "0.1.0.2" << "HZ45" << QString();
        QTest::newRow("HZ40G2") << int(TORV_DEVICE_HZ40G2) << "1.2" << "HZ40G2" << "51";
    }

    void eachMemberAsTheMainWindowBuildsIt()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QFETCH(QString, feedbackModel);
        QFETCH(QString, productId);
        const auto model = TORV_DEVICE_TYPE(type);
        const QString shown = version.isEmpty() ? apVersionOf(model) : version;
        QVERIFY(!shown.isEmpty());
        // The first device's pages are built offline, so that every request the server sees is
        // the member's.
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
        MainWindow window;
        goOnline();
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, model),
                                          Q_ARG(QString, idOf(model))));
        QWidget* page = settingsPageOf(window, model);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()),
                 QStringLiteral("Widget%1Settings").arg(QTest::currentDataTag()));
        QVERIFY(page->findChild<WidgetSoftwareUpgrade*>());
        auto* label = page->findChild<QLabel*>(QStringLiteral("lblFwVersion"));
        QCOMPARE(label->text(), shown);

        if (productId.isEmpty()) {
            QCoreApplication::processEvents();
            QCOMPARE(firmwareQueries(), QStringList());
            // The KM87 still asks whether the service is reachable.
            if (model != TORV_DEVICE_KM87)
                QCOMPARE(m_server->requests.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(firmwareQueries(), QStringList{productId}, kLongWaitMs);
        }

        page->findChild<QPushButton*>(QStringLiteral("btnFeedback"))->click();
        auto* feedback = page->findChild<DlgFeedback*>();
        QVERIFY(feedback);
        QCOMPARE(feedback->getDeviceParamString(), QStringLiteral("%1^none^%2^none").arg(feedbackModel, shown));

        m_catalogues.install(4);
        QVERIFY(QMetaObject::invokeMethod(page, "retranslate"));
        QCOMPARE(label->text(), shown);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label_21"))->text(), QStringLiteral("Sprache"));
    }

    // A member has the firmware button and its badge exactly when it checks firmware, and its
    // sections sit below them or move up.
    void theFormFollowsTheFirmwareCheck_data()
    {
        QTest::addColumn<bool>("withUpdate");
        for (const char* model : kModels) {
            const QByteArray code(model);
            QTest::newRow(model) << (code == "KM87" || code == "KM65" || code == "HZ40G2");
        }
    }

    void theFormFollowsTheFirmwareCheck()
    {
        QFETCH(bool, withUpdate);
        const QString model = QString::fromLatin1(QTest::currentDataTag());
        std::unique_ptr<QWidget> page(PageFactory::create({QStringLiteral("Widget%1Settings").arg(model), nullptr, {}}));
        QVERIFY(page);
        QCOMPARE(page->findChild<QPushButton*>(QStringLiteral("btn%1FWUpdate").arg(model)) != nullptr, withUpdate);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("imgUpdateFWTip")) != nullptr, withUpdate);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("widgetHelp"))->y(), withUpdate ? 525 : 479);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"))->minimumHeight(),
                 withUpdate ? 860 : 816);
    }

    void theMicrophoneVersionIsShortened_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three parts stay") << "1.0.2" << "1.0.2";
        QTest::newRow("a release number") << "0.1.0.2" << "1.2";
        QTest::newRow("five parts") << "1.2.3.4.5" << "2.4";
        QTest::newRow("a leading zero") << "0.07.0.1" << "7.1";
        QTest::newRow("no number") << "1.x.3.4" << "0.4";
        QTest::newRow("empty") << "" << "";
    }

    void theMicrophoneVersionIsShortened()
    {
        QFETCH(QString, read);
        QFETCH(QString, shown);
        QCOMPARE(ModelSets::settingsPageRowOf(TORV_DEVICE_HZ40G2).shownVersion(read), shown);
        QCOMPARE(ModelSets::settingsPageRowOf(TORV_DEVICE_HZ40).shownVersion(read), read);
    }

    // The firmware query compares the shown version without blanks, cut before its first "(".
    void theQueriedVersionIsBare_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("queried");
        QTest::newRow("blanks and a bracket") << "1. 2.3 (build 9)" << "1.2.3";
        QTest::newRow("two brackets") << "1.2(a)(b)" << "1.2";
        QTest::newRow("plain") << "0.1.0.2" << "0.1.0.2";
        QTest::newRow("empty") << "" << "";
    }

    void theQueriedVersionIsBare()
    {
        QFETCH(QString, shown);
        QFETCH(QString, queried);
        QCOMPARE(SettingsPageKit::queriedVersion(shown), queried);
    }

    void firmwareMembers_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("KM87") << int(TORV_DEVICE_KM87);
        QTest::newRow("KM65") << int(TORV_DEVICE_KM65);
        QTest::newRow("HZ40G2") << int(TORV_DEVICE_HZ40G2);
    }

    // Newer firmware found at construction only marks; the button leads through the offer and
    // the download, and a started installer closes the program before the mark is updated.
    void newerFirmwareIsOfferedOnTheButton_data() { firmwareMembers_data(); }
    void newerFirmwareIsOfferedOnTheButton()
    {
        QFETCH(int, type);
        offerFirmware("9.9.9.9");
        touchDownload("fw.zip");
        const int mark = eventMark();
        SettingsPage* page = openFirmwareMember(TORV_DEVICE_TYPE(type));
        QStringList emitted;
        connect(page, &SettingsPage::notifyUpgradeTip, this,
                [&](bool show) { emitted << QStringLiteral("tip %1").arg(show); });
        connect(page, &SettingsPage::notifyUpgradeApp, this, [&] { emitted << QStringLiteral("app"); });
        QTRY_VERIFY_WITH_TIMEOUT(emitted.contains(QStringLiteral("tip 1")), kLongWaitMs);
        auto* badge = part<QLabel>("imgUpdateFWTip");
        QVERIFY(badge->isVisibleTo(page));
        QVERIFY(page->findChildren<DlgNewVersionMessageBox*>().isEmpty());
        QVERIFY(!eventsSince(mark).contains(QStringLiteral("CheckFwUpdateCount=")));

        emitted.clear();
        UrlCatcher desktop;
        QString chosenFile;
        whenModalOpens<DlgNewVersionMessageBox>(QStringLiteral("9.9.9.9"), QStringLiteral("btnOk"));
        answerDownload(chosenFile);
        part<QPushButton>(qPrintable(QStringLiteral("btn%1FWUpdate").arg(QTest::currentDataTag())))->click();
        QTRY_COMPARE_WITH_TIMEOUT(emitted, (QStringList{"app", "tip 1"}), kLongWaitMs);
        QVERIFY(chosenFile.endsWith(QStringLiteral("fw.zip")));
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(m_downloads.filePath(QStringLiteral("fw.zip")))});
        QVERIFY(eventsSince(mark).contains(QStringLiteral("CheckFwUpdateCount=")));
        QVERIFY(badge->isVisibleTo(page));
    }

    // No newer firmware: the first answer is silent, every later one says so in a box of its
    // own; the version compared is the shown one without blanks and brackets.
    void noNewerFirmwareIsSaidFromTheSecondAnswerOn_data() { firmwareMembers_data(); }
    void noNewerFirmwareIsSaidFromTheSecondAnswerOn()
    {
        QFETCH(int, type);
        SettingsPage* page = openFirmwareMember(TORV_DEVICE_TYPE(type));
        offerFirmware(page->findChild<QLabel*>(QStringLiteral("lblFwVersion"))->text().toLatin1());
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        auto* badge = part<QLabel>("imgUpdateFWTip");
        QTRY_VERIFY_WITH_TIMEOUT(badge->isHidden(), kLongWaitMs);
        QVERIFY(page->findChildren<DlgNetworkMessageBox*>().isEmpty());
        auto* button = part<QPushButton>(qPrintable(QStringLiteral("btn%1FWUpdate").arg(QTest::currentDataTag())));
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 2, kLongWaitMs);
        QCOMPARE(page->findChildren<DlgNetworkMessageBox*>().first()->findChild<QLabel*>("labelTitle")->text(),
                 QStringLiteral("No Update Required"));
        QVERIFY(tips.contains(QVariantList{false}));
    }

    // Offline at construction: one network-error box, no query, the badge stays; the first
    // answer after a later online click is still silent.
    void offlineAtConstructionLeavesTheFirstAnswerSilent_data() { firmwareMembers_data(); }
    void offlineAtConstructionLeavesTheFirstAnswerSilent()
    {
        QFETCH(int, type);
        offerFirmware("9.9.9.9");
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
        SettingsPage* page = openFirmwareMember(TORV_DEVICE_TYPE(type));
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        QCOMPARE(m_server->requests.size(), 0);
        auto* badge = part<QLabel>("imgUpdateFWTip");
        QVERIFY(badge->isVisibleTo(page));

        goOnline();
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        part<QPushButton>(qPrintable(QStringLiteral("btn%1FWUpdate").arg(QTest::currentDataTag())))->click();
        QTRY_VERIFY_WITH_TIMEOUT(tips.contains(QVariantList{true}), kLongWaitMs);
        QVERIFY(page->findChildren<DlgNewVersionMessageBox*>().isEmpty());
        QCOMPARE(page->findChildren<DlgNetworkMessageBox*>().size(), 1);
    }

    // The tab's mark is on exactly while the firmware or the update panel has an update.
    void theTabsMarkFollowsTheFirmwareAndThePanel_data() { UpdateMarkSteps::addRows(); }
    void theTabsMarkFollowsTheFirmwareAndThePanel()
    {
        UpdateMarkSteps::verify([this] { return open(TORV_DEVICE_KM65); });
    }

    // A KM87 version that names no release, read once ("KM87-1.0.12") or read again 3000 ms on
    // ("0.0.0.0"): the check ends without a query and the badge and the tab's mark go, also
    // after the second read; a click says in the no-update box that nothing is offered, and asks
    // nothing. A version read that names a release is checked once, not again after its second
    // read.
    void aVersionThatNamesNoReleaseOffersNothingAndSaysSo_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("checked");
        QTest::newRow("KM87-1.0.12") << "KM8700S1" << "KM87-1.0.12" << false;
        QTest::newRow("0.0.0.0 read again") << "KM87ZERO1" << "0.0.0.0" << false;
        QTest::newRow("1.0.0.0 read again") << "KM87ZERO2" << "1.0.0.0" << true;
    }
    void aVersionThatNamesNoReleaseOffersNothingAndSaysSo()
    {
        QFETCH(QString, serial);
        QFETCH(QString, shown);
        QFETCH(bool, checked);
        offerFirmware("9.9.9.9");
        SettingsPage* page = openFor(TORV_DEVICE_KM87, idOfSerial(qPrintable(serial)));
        QObject::disconnect(page->findChild<WidgetSoftwareUpgrade*>(), nullptr, page, nullptr);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        auto* badge = part<QLabel>("imgUpdateFWTip");
        QCOMPARE(part<QLabel>("lblFwVersion")->text(), shown);
        QTRY_COMPARE_WITH_TIMEOUT(tips.size(), 1, kLongWaitMs);
        QCOMPARE(tips.last(), QVariantList{checked});
        QCOMPARE(firmwareQueries(), checked ? QStringList{"28"} : QStringList());
        QCOMPARE(badge->isHidden(), !checked);
        QVERIFY(page->findChildren<DlgNetworkMessageBox*>().isEmpty());

        const qsizetype requests = m_server->requests.size();
        m_time->advance(3000);
        QCOMPARE(m_server->requests.size(), requests);
        QCOMPARE(badge->isHidden(), !checked);
        if (checked)
            return;
        part<QPushButton>("btnKM87FWUpdate")->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        QCOMPARE(page->findChildren<DlgNetworkMessageBox*>().first()->findChild<QLabel*>("labelTitle")->text(),
                 QStringLiteral("No Update Required"));
        QCOMPARE(firmwareQueries(), QStringList());
        QVERIFY(badge->isHidden());
        QVERIFY(!tips.contains(QVariantList{true}));
    }

    // Only a check that ended for want of a version runs again when the second read finds one: a
    // check at construction that found the machine offline is not run by the second read.
    void theSecondReadRunsNoCheckThatEndedOffline()
    {
        offerFirmware("9.9.9.9");
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
        SettingsPage* page = openFor(TORV_DEVICE_KM87, idOfSerial("KM87ZERO2"));
        QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<DlgNetworkMessageBox*>().size(), 1, kLongWaitMs);
        goOnline();
        QCOMPARE(m_time->pending(page), 1);
        m_time->advance(3000);
        QCOMPARE(part<QLabel>("lblFwVersion")->text(), QStringLiteral("1.0.0.0"));
        QCOMPARE(m_server->requests.size(), 0);
        QCOMPARE(page->findChildren<DlgNetworkMessageBox*>().size(), 1);
    }

    // KM87 reads its version once more 3000 ms on exactly when it holds "0.0.0"; KM89 never. The
    // SDK keeps a controller's first answer, so each case takes a device of its own, and the
    // label is marked before the second read to show that it is written again.
    void anAllZeroVersionIsReadOnceMore_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("rereads");
        QTest::newRow("KM87 all zero") << int(TORV_DEVICE_KM87) << "KM87ZERO1" << "0.0.0.0" << true;
        QTest::newRow("KM87 1.0.0.0") << int(TORV_DEVICE_KM87) << "KM87ZERO2" << "1.0.0.0" << true;
        QTest::newRow("KM87 1.0.2.0") << int(TORV_DEVICE_KM87) << "KM87PLAIN" << "1.0.2.0" << false;
        QTest::newRow("KM89 all zero") << int(TORV_DEVICE_KM89) << "KM89ZERO1" << "0.0.0" << false;
    }

    void anAllZeroVersionIsReadOnceMore()
    {
        QFETCH(int, type);
        QFETCH(QString, serial);
        QFETCH(QString, shown);
        QFETCH(bool, rereads);
        SettingsPage* page = openFor(TORV_DEVICE_TYPE(type), idOfSerial(qPrintable(serial)));
        auto* label = part<QLabel>("lblFwVersion");
        QCOMPARE(label->text(), shown);
        QCOMPARE(m_time->pending(page), rereads ? 1 : 0);
        label->setText(QStringLiteral("marked"));
        m_time->advance(2999);
        QCOMPARE(label->text(), QStringLiteral("marked"));
        m_time->advance(1);
        QCOMPARE(label->text(), rereads ? shown : QStringLiteral("marked"));
        QCOMPARE(m_time->pending(page), 0);
    }

    void theStoredLanguageIsReportedAndAChoiceStoredLater()
    {
        CommonSettingManager::instance()->setSoftwareLanguage(3);
        const int mark = eventMark();
        SettingsPage* page = open(TORV_DEVICE_HZ40);
        QSignalSpy translated(page, &SettingsPage::notifyTranslateUpdate);
        QCOMPARE(eventsSince(mark), QStringList{QStringLiteral("AppLanguage=简体中文")});
        auto* combo = part<QComboBox>("cbSoftwareLanguage");
        QCOMPARE(combo->currentIndex(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 0);

        combo->setCurrentIndex(5);
        QCOMPARE(translated.count(), 0);
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 1);
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), 5);

        page->retranslate();
        QCOMPARE(combo->currentIndex(), 5);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 1);

        QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &wheel);
        QCoreApplication::processEvents();
        QCOMPARE(combo->currentIndex(), 5);
        QCOMPARE(translated.count(), 1);
    }

    void learnMoreShowsThePointingHandWhileHovered()
    {
        SettingsPage* page = open(TORV_DEVICE_KM63);
        auto* learnMore = part<QPushButton>("btnLearnMore");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(learnMore, &enter);
        QCOMPARE(page->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(learnMore, &leave);
        QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
    }

    void theHelpLinksOpenTheirPages()
    {
        UrlCatcher urls;
        const int mark = eventMark();
        open(TORV_DEVICE_KM60P);
        part<QPushButton>("btnFAQ")->click();
        part<QPushButton>("btnLearnMore")->click();
        QCOMPARE(urls.opened.size(), 2);
        QVERIFY(eventsSince(mark).contains(QStringLiteral("ClickFAQCount=")));
    }

    // The consent box follows the store, also on a KM87 or KM65 page without a controller,
    // which stops after the lookup and would otherwise deny a consent that is given.
    void theConsentBoxShowsTheStoredConsent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("deviceId");  // empty: the bench device's
        QTest::newRow("KM63") << int(TORV_DEVICE_KM63) << QString();
        QTest::newRow("KM87 without controller") << int(TORV_DEVICE_KM87) << "no-such-device";
        QTest::newRow("KM65 without controller") << int(TORV_DEVICE_KM65) << "no-such-device";
    }

    void theConsentBoxShowsTheStoredConsent()
    {
        QFETCH(int, type);
        QFETCH(QString, deviceId);
        const auto model = TORV_DEVICE_TYPE(type);
        const int mark = eventMark();
        SettingsPage* page = openFor(model, deviceId.isEmpty() ? idOf(model) : deviceId);
        auto* consent = part<QCheckBox>("cbAgreeUecImprovement");
        QVERIFY(consent->isChecked());
        storeUsageConsent(false);
        page->updateUecImprovement();
        QVERIFY(!consent->isChecked());
        consent->click();
        QVERIFY(CommonSettingManager::instance()->getAgreeUecImprovement());
        if (deviceId.isEmpty())
            return;
        // Everything else stays as the form builds it.
        QVERIFY(!page->findChild<WidgetSoftwareUpgrade*>());
        QCOMPARE(part<QLabel>("lblFwVersion")->text(), QString());
        QCOMPARE(m_server->requests.size(), 0);
        QCOMPARE(eventsSince(mark), QStringList());
    }

    // The members that need no controller build everything without their device: the update
    // panel, the language event and the consent; their version stays empty, and the HZ40G2
    // checks its firmware all the same.
    void aMemberWithoutItsDeviceStillRuns_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("productId");  // empty: no firmware check
        QTest::newRow("KM63") << int(TORV_DEVICE_KM63) << QString();
        QTest::newRow("KM60P") << int(TORV_DEVICE_KM60P) << QString();
        QTest::newRow("KM63R") << int(TORV_DEVICE_KM63R) << QString();
        QTest::newRow("KM63L") << int(TORV_DEVICE_KM63L) << QString();
        QTest::newRow("KM89") << int(TORV_DEVICE_KM89) << QString();
        QTest::newRow("HZ40") << int(TORV_DEVICE_HZ40) << QString();
        QTest::newRow("HZ45") << int(TORV_DEVICE_HZ45) << QString();
        // Without its device the version is not read: nothing is asked.
        QTest::newRow("HZ40G2") << int(TORV_DEVICE_HZ40G2) << QString();
    }

    void aMemberWithoutItsDeviceStillRuns()
    {
        QFETCH(int, type);
        QFETCH(QString, productId);
        CommonSettingManager::instance()->setSoftwareLanguage(2);
        const int mark = eventMark();
        SettingsPage* page = openFor(TORV_DEVICE_TYPE(type), QStringLiteral("no-such-device"));
        QVERIFY(page->findChild<WidgetSoftwareUpgrade*>());
        QCOMPARE(part<QLabel>("lblFwVersion")->text(), QString());
        QVERIFY(eventsSince(mark).contains(QStringLiteral("AppLanguage=日本語（日本）")));
        QCOMPARE(part<QComboBox>("cbSoftwareLanguage")->currentIndex(), 2);
        QVERIFY(part<QCheckBox>("cbAgreeUecImprovement")->isChecked());
        if (productId.isEmpty()) {
            QCoreApplication::processEvents();
            QCOMPARE(firmwareQueries(), QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(firmwareQueries(), QStringList{productId}, kLongWaitMs);
        }
        QSignalSpy translated(page, &SettingsPage::notifyTranslateUpdate);
        part<QComboBox>("cbSoftwareLanguage")->setCurrentIndex(5);
        QTRY_COMPARE_WITH_TIMEOUT(translated.count(), 1, kLongWaitMs);
    }

    // No member shows a key for a text in any language.
    void noMemberShowsARawKey()
    {
        for (int language = 0; language < 10; ++language) {
            m_catalogues.install(language);
            for (const char* model : kModels) {
                const QByteArray pageClass = QByteArray("Widget") + model + "Settings";
                std::unique_ptr<QWidget> page(PageFactory::create({QString::fromLatin1(pageClass), nullptr, {}}));
                for (const QLabel* label : page->findChildren<QLabel*>())
                    QVERIFY2(!label->text().startsWith(QStringLiteral("LAB_")), pageClass.constData());
                for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
                    QVERIFY2(!button->text().startsWith(QStringLiteral("LAB_")), pageClass.constData());
            }
        }
    }

private:
    SettingsPage* openFor(TORV_DEVICE_TYPE type, const QString& deviceId)
    {
        m_page.reset();
        m_page.reset(qobject_cast<SettingsPage*>(
            PageFactory::create({QString::fromLatin1(ModelSets::settingsPageRowOf(type).pageClass()), nullptr, {deviceId}})));
        if (!m_page)
            qFatal("no settings page for %d", int(type));
        return m_page.get();
    }

    SettingsPage* open(TORV_DEVICE_TYPE type) { return openFor(type, idOf(type)); }

    // The page's marks from firmware answers alone: the update panel's own marks are cut off.
    // The bench's first KM87 answers "KM87-1.0.12", which names no release and is not checked:
    // the KM87 of a plain version stands in for it.
    SettingsPage* openFirmwareMember(TORV_DEVICE_TYPE type)
    {
        SettingsPage* page = type == TORV_DEVICE_KM87 ? openFor(type, idOfSerial("KM87PLAIN")) : open(type);
        QObject::disconnect(page->findChild<WidgetSoftwareUpgrade*>(), nullptr, page, nullptr);
        return page;
    }

    template <class Widget>
    Widget* part(const char* name) const
    {
        auto* widget = m_page->findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s on the page", name);
        return widget;
    }

    // Every host the page may reach is the local server, so no probe or query leaves the machine.
    void goOnline() const
    {
        const QString local = QString::fromLatin1(m_server->base());
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        for (QString* host : {&endpoints.makerSite, &endpoints.versionService, &endpoints.publicSite,
                              &endpoints.shortLinkSite, &endpoints.softwareService, &endpoints.softwareTestService,
                              &endpoints.supportService, &endpoints.flowdeskPage})
            *host = local;
        NetworkEndpoints::setCurrent(endpoints);
    }

    // The firmware query's answer: one release of that version, or none.
    void offerFirmware(const QByteArray& version) const
    {
        const QByteArray releases = version.isEmpty()
                                        ? QByteArray("[]")
                                        : "[{\"country\":\"us\",\"version\":\"" + version
                                              + "\",\"download_global\":\"https://global.example/dl/fw.zip\","
                                                "\"download_ftp\":\"https://mirror.example/dl/fw-mirror.zip\","
                                                "\"description\":\"notes\"}]";
        m_server->answer(kServicePath, ScriptedHttpServer::reply(200, releases));
    }

    // The product id of every firmware query the server has seen.
    QStringList firmwareQueries() const
    {
        QStringList products;
        for (const ScriptedHttpServer::Request& request : m_server->requests) {
            if (!request.path.startsWith(kServicePath))
                continue;
            for (const QByteArray& field : request.body.split('&')) {
                if (field.startsWith("p_id="))
                    products << QString::fromLatin1(field.mid(5));
            }
        }
        return products;
    }

    void touchDownload(const QString& name)
    {
        QFile file(m_downloads.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("archive");
    }

    // Installs the downloaded archive (the desktop opens it) and lets the dialog end.
    void answerDownload(QString& chosenFile)
    {
        whenNextModalRuns<DlgDownloadMessageBox>([this, &chosenFile](DlgDownloadMessageBox& dialog) {
            chosenFile = dialog.findChild<QLabel*>("labelDownloadFileName")->text();
            dialog.findChild<QPushButton*>("btnCancel")->click();
            m_time->advance(DlgDownloadMessageBox::kEndAfterInstallMs);
        });
    }

    // The camera's version block on its extension unit (selector 20), padded to its 32 bytes.
    void setVersionBlock(const std::string& serial, QByteArray data) const
    {
        data.resize(std::max<qsizetype>(data.size(), 32), '\0');
        m_bench->bench().device(serial)->updateState([&](nlohmann::json& state) {
            for (nlohmann::json& block : state.at("extensionUnit").at("blocks")) {
                if (block.at("selector") != kCameraVersionSelector)
                    continue;
                block["data"] = nlohmann::json::array();
                for (const char byte : data)
                    block["data"].push_back(int(static_cast<unsigned char>(byte)));
            }
        });
    }

    SettingsFolder m_settings;
    LanguageCatalogues m_catalogues;
    QTemporaryDir m_downloads;
    std::unique_ptr<AppBench> m_bench;
    std::unique_ptr<ManualProgramTime> m_time;
    std::unique_ptr<ScriptedHttpServer> m_server;
    std::unique_ptr<SettingsPage> m_page;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestWebcamMicSettingsPage)
#include "test_webcam_mic_settings_page.moc"
