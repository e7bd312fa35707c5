#include "ModelSets.h"
#include "RecordingDiagnostics.h"
#include "SettingsPageFixture.h"
#include "UpdateMarkSteps.h"
#include "ShellTestSupport.h"

#include "kytsdk/KytString.h"
#include "online/DlgDownloadMessageBox.h"
#include "online/DlgFeedback.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DownloadTarget.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "services/CommonSettingManager.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgTipMessageBox.h"
#include "AppBench.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <fcntl.h>

namespace {

using Controller = PageDevice::Controller;

// How long a test waits for what a worker thread or a log port answers in real time: far more
// than it takes on a machine however loaded.
constexpr int kWorkerWaitMs = 60000;

// The VX18 driver's text, with blanks and a bracketed part the firmware query must not see.
constexpr const char* kBlankedDriverVersion = "1. 2.3 (build 9)";
using Read = KYTSDK::KytResult (Controller::*)(KYTSDK::KytString&);

// The versions as the device's controller gives them, each read on its own.
QString versionOf(TORV_DEVICE_TYPE type, const QString& id, Read read)
{
    const TorvModel& model = ModelSets::modelOf(type);
    QString key = model.identity.controllerKey;
    UtilityToolSdkManager* cache = UtilityToolSdkManager::instance();
    Controller* controller = model.identity.outputKeys.isEmpty() ? cache->openDevice(key, id, model.identity.nameFragment)
                                                                  : cache->openVX92Device(key, id);
    KYTSDK::KytString text;
    (controller->*read)(text);
    return QString::fromUtf8(text.getString());
}

QString versionOf(TORV_DEVICE_TYPE type, Read read)
{
    return versionOf(type, SettingsPageFixture::idOf(type), read);
}

Read readNamed(const QString& name)
{
    if (name == u"ap")
        return &Controller::getAPVersion;
    if (name == u"main")
        return &Controller::getMainVersion;
    if (name == u"sub")
        return &Controller::getSubVersion;
    if (name == u"third")
        return &Controller::getThirdVersion;
    return &Controller::getDriverVersion;
}

// The label a format gives with the reads it names, those named in emptied as empty texts.
QString expectedLabel(TORV_DEVICE_TYPE type, const QString& id, const QString& format, const QStringList& reads,
                      const QStringList& emptied = {})
{
    QString label = format;
    for (int index = reads.size(); index >= 1; --index) {
        const QString& read = reads[index - 1];
        const QString value = emptied.contains(read) ? QString() : versionOf(type, id, readNamed(read));
        label.replace(QStringLiteral("%%1").arg(index), value);
    }
    return label;
}

bool disconnectsClicks(QAbstractButton* button)
{
    return QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
}

}  // namespace

class TestCaptureSettingsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture.setUp();
        // A controller reads a device's versions once for the whole run, so the VX18's driver
        // text is set before anything reads it.
        m_fixture.bench().device(SettingsPageFixture::serialOf(TORV_DEVICE_VX18))->updateState([](nlohmann::json& state) {
            state["versions"]["driver"] = kBlankedDriverVersion;
        });
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 8, kWorkerWaitMs);
        RecordingDiagnostics::collect();
    }

    void init()
    {
        m_fixture.reset();
        CommonSettingManager::instance()->setSoftwareLanguage(0);
    }

    void cleanup() { m_fixture.tearDown(); }

    void eachMemberShowsItsRow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("modelCode");  // names the page's class and its update button
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<int>("troubleY");
        QTest::addColumn<int>("faqY");
        QTest::addColumn<int>("feedbackY");
        QTest::addColumn<QString>("versionTitle");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<bool>("apAloneAfterLanguage");
        const QString firmware = QStringLiteral("Firmware Version");
        const QString driver = QStringLiteral("Driver Version");
        const QStringList apMainSubThird{"ap", "main", "sub", "third"};
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << "VX48G2" << 1183 << 525 << 70 << 343 << firmware << true << false
                                << "%1 (%2 / %3 / %4)" << apMainSubThird << false;
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << "VX85" << 1183 << 525 << 79 << 343 << firmware << true << false
                              << "%1 (%2 / %3 / %4)" << apMainSubThird << false;
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << "VX17" << 1276 << 628 << 79 << 343 << firmware << true << true
                              << "%1 (%2)" << QStringList{"ap", "main"} << true;
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << "VX19" << 1300 << 650 << 79 << 343 << firmware << true << false
                              << "%1 (%2 / %3 / %4)" << apMainSubThird << false;
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << "VX16DUO1" << 970 << 525 << 79 << 136 << driver << false << false
                                  << "%1 (%2)" << QStringList{"driver", "ap"} << false;
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << "VX16DUO2" << 970 << 525 << 79 << 136 << driver << false << false
                                  << "%1 (%2)" << QStringList{"driver", "ap"} << false;
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << "VX18" << 1068 << 623 << 79 << 136 << driver << false << true << "%1"
                              << QStringList{"driver"} << false;
        QTest::newRow("VX92") << int(TORV_DEVICE_VX92) << "VX92" << 1183 << 525 << 70 << 343 << firmware << true << false
                              << "%1 (%2 / %3)" << QStringList{"ap", "main", "third"} << false;
    }

    void eachMemberShowsItsRow()
    {
        QFETCH(int, type);
        QFETCH(QString, modelCode);
        QFETCH(int, contentHeight);
        QFETCH(int, troubleY);
        QFETCH(int, faqY);
        QFETCH(int, feedbackY);
        QFETCH(QString, versionTitle);
        QFETCH(bool, recording);
        QFETCH(bool, details);
        QFETCH(QString, format);
        QFETCH(QStringList, reads);
        QFETCH(bool, apAloneAfterLanguage);
        const auto model = TORV_DEVICE_TYPE(type);
        // A slow link: the VX19 shows its section where its row places it.
        m_fixture.writePCIeLink(model, 1, 3, 1, 4);
        SettingsPage* page = m_fixture.open(model);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), QStringLiteral("Widget%1Settings").arg(modelCode));
        QCOMPARE(m_fixture.part<QWidget>("scrollAreaWidgetContents")->minimumHeight(), contentHeight);
        QCOMPARE(m_fixture.part<QWidget>("widgetTrouble")->y(), troubleY);
        QCOMPARE(m_fixture.part<QWidget>("btnFAQ")->y(), faqY);
        QCOMPARE(m_fixture.part<QWidget>("btnFeedback")->y(), feedbackY);
        QCOMPARE(m_fixture.part<QLabel>("label_25")->text(), versionTitle);
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn%1FWUpdate").arg(modelCode)));
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("btnStart")) != nullptr, recording);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("btnReportInfo")) != nullptr, recording);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("btnDeviceDetails")) != nullptr, details);
        QVERIFY(page->findChild<WidgetSoftwareUpgrade*>());

        const QString label = expectedLabel(model, SettingsPageFixture::idOf(model), format, reads);
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text(), label);
        page->retranslate();
        const QString ap = versionOf(model, readNamed(reads.first()));
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text(), apAloneAfterLanguage ? ap : label);
    }

    // Each member's column of sections: the PCIe cards' device section between the hardware
    // and the troubleshooting sections, the short help section of the cards without recording.
    void eachMemberPlacesItsSections_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("deviceInfo");  // null: no device section
        QTest::addColumn<QRect>("help");
        QTest::addColumn<int>("uecY");
        QTest::addColumn<int>("copyRightY");
        const QRect longHelp(0, 630, 566, 396);
        const QRect shortHelp(0, 630, 566, 170);
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << QRect() << longHelp << 1040 << 1140;
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << QRect() << longHelp << 1040 << 1140;
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << QRect(0, 520, 566, 73) << QRect(0, 730, 566, 396) << 1131
                              << 1230;
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << QRect(0, 520, 566, 97) << QRect(0, 755, 566, 396) << 1155
                              << 1260;
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << QRect() << shortHelp << 830 << 930;
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << QRect() << shortHelp << 830 << 930;
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << QRect(0, 520, 566, 73) << QRect(0, 728, 566, 170) << 928
                              << 1028;
        QTest::newRow("VX92") << int(TORV_DEVICE_VX92) << QRect() << longHelp << 1040 << 1140;
    }

    void eachMemberPlacesItsSections()
    {
        QFETCH(int, type);
        QFETCH(QRect, deviceInfo);
        QFETCH(QRect, help);
        QFETCH(int, uecY);
        QFETCH(int, copyRightY);
        const auto model = TORV_DEVICE_TYPE(type);
        // A slow link: the VX19 shows its device section.
        m_fixture.writePCIeLink(model, 1, 3, 1, 4);
        SettingsPage* page = m_fixture.open(model);
        QCOMPARE(m_fixture.part<QWidget>("widgetSoftware")->geometry(), QRect(0, 0, 566, 370));
        QCOMPARE(m_fixture.part<QWidget>("widgetHardwareInfo")->geometry(), QRect(0, 380, 566, 115));
        auto* device = page->findChild<QWidget*>(QStringLiteral("widgetDeviceInfo"));
        QCOMPARE(device ? device->geometry() : QRect(), deviceInfo);
        QCOMPARE(m_fixture.part<QWidget>("widgetHelp")->geometry(), help);
        QCOMPARE(m_fixture.part<QWidget>("widgetUEC")->y(), uecY);
        QCOMPARE(m_fixture.part<QWidget>("labelCopyRight")->y(), copyRightY);
    }

    // The check at construction asks for the model's own firmware, the cards' in category 10;
    // the service takes the fields in this order.
    void eachMemberAsksForItsModelsFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("body");
        const auto form = [](const char* productId, const char* category) {
            return "os=6&p_id=" + QByteArray(productId) + "&p_category_s=" + category
                   + "&p_category=1&torvane_api=capvault_express";
        };
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << form("43", "20");
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << form("48", "20");
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << form("44", "20");
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << form("45", "20");
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << form("24", "10");
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << form("24", "10");
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << form("1", "10");
        QTest::newRow("VX92") << int(TORV_DEVICE_VX92) << form("59", "20");
    }

    void eachMemberAsksForItsModelsFirmware()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, body);
        SettingsPage* page = m_fixture.open(TORV_DEVICE_TYPE(type));
        QTRY_COMPARE_WITH_TIMEOUT(firmwareQueries().size(), 1, kWorkerWaitMs);
        QCOMPARE(firmwareQueries().first(), body);
        // The answer (nothing newer) hides the mark; a click asks the same again.
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden(), kWorkerWaitMs);
        m_fixture.part<QPushButton>(qPrintable(QStringLiteral("btn%1FWUpdate").arg(QTest::currentDataTag())))->click();
        QTRY_COMPARE_WITH_TIMEOUT(firmwareQueries(), (QList<QByteArray>{body, body}), kWorkerWaitMs);
        QVERIFY(page->findChildren<DlgNewVersionMessageBox*>().isEmpty());
    }

    // After each open the page keeps the matched device path as its key; the VX85 keeps only
    // the part before the interface class ("#{"), and finds its device by it again, also after
    // the compatibility dialog wrote a change.
    void eachMemberKeepsItsKeyAfterAnOpen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("friendlyName");
        QTest::addColumn<bool>("cut");
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << "vid_d7e3&pid_b10c" << QString() << false;
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << "vid_d7e3&pid_b102" << QString() << true;
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << "vid_d7e3&pid_b104" << QString() << false;
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << "vid_d7e3&pid_b105" << QString() << false;
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << "subsys_b11fe4b2" << "Brightrun Twin - 1" << false;
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << "subsys_b11fe4b2" << "Brightrun Twin - 2" << false;
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << "ven_e4b2&dev_b11e" << QString() << false;
    }

    void eachMemberKeepsItsKeyAfterAnOpen()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, friendlyName);
        QFETCH(bool, cut);
        const auto model = TORV_DEVICE_TYPE(type);
        const QString kept = keptKey(model, key, friendlyName, cut);
        SettingsPage* page = m_fixture.open(model);
        QCOMPARE(page->pidKey(), kept);

        QSignalSpy states(page, &SettingsPage::notifyCdcState);
        whenNextModalRuns<QDialog>([](QDialog& dialog) { dialog.done(1); });
        m_fixture.part<QPushButton>("btnVideoSetting")->click();
        QCOMPARE(states.size(), 1);
        QCOMPARE(page->pidKey(), kept);
    }

    // The VX85 finds its device by the cut key at each step of a recording.
    void theVX85KeyStaysCutThroughEveryRecordingSwitch_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("stop") << "btnStop";
        QTest::newRow("cancel") << "btnCancel";
    }

    void theVX85KeyStaysCutThroughEveryRecordingSwitch()
    {
        QFETCH(QString, ending);
        const QString kept = keptKey(TORV_DEVICE_VX85, QStringLiteral("vid_d7e3&pid_b102"), {}, true);
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX85);
        QSignalSpy states(page, &SettingsPage::notifyCdcState);
        startRecording();
        QCOMPARE(page->pidKey(), kept);
        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(page->pidKey(), kept);
        m_fixture.part<QPushButton>(qPrintable(ending))->click();
        QCOMPARE(page->pidKey(), kept);
        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(page->pidKey(), kept);
        QCOMPARE(statesOf(states), (QList<int>{0, 1, 2, 3}));
    }

    // Each member with a recording box records the log port of its own product id, opened for
    // reading and writing or for reading alone, and names its own device type in every state
    // of the switch.
    void eachRecordingMemberRecordsItsOwnPort_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("accessMode");
        QTest::addColumn<int>("deviceType");
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << 0xb10c << O_RDWR << 4;
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << 0xb102 << O_RDWR << 9;
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << 0xb104 << O_RDONLY << 6;
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << 0xb105 << O_RDONLY << 5;
    }

    void eachRecordingMemberRecordsItsOwnPort()
    {
        QFETCH(int, type);
        QFETCH(int, productId);
        QFETCH(int, accessMode);
        QFETCH(int, deviceType);
        const auto model = TORV_DEVICE_TYPE(type);
        SettingsPage* page = m_fixture.open(model);
        QSignalSpy states(page, &SettingsPage::notifyCdcState);
        startRecording();
        QVERIFY(m_fixture.advance(13000));
        const QString path = logPortPath(model, productId);
        QVERIFY(!path.isEmpty());
        const QList<int> whileRecording = RecordingDiagnostics::accessModesOn(path);
        m_fixture.part<QPushButton>("btnStop")->click();
        // The port closes with the Stop; what stays open on it is the bench's own side.
        QList<int> pagesModes = whileRecording;
        for (const int mode : RecordingDiagnostics::accessModesOn(path))
            pagesModes.removeOne(mode);
        QCOMPARE(pagesModes, QList<int>{accessMode});
        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(statesOf(states), (QList<int>{0, 1, 2, 3}));
        for (const QList<QVariant>& state : std::as_const(states))
            QCOMPARE(int(state.at(0).value<TORV_DEVICE_TYPE>()), deviceType);
    }

    // A page built while the output is on records at once; a log port that another program
    // holds does not open, which every member but the VX17 says.
    void aPortThatDoesNotOpenIsSaid_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("productId");
        QTest::addColumn<QStringList>("said");
        const QStringList notOpen{"port not open"};
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << 0xb10c << notOpen;
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << 0xb102 << notOpen;
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << 0xb104 << QStringList{};
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << 0xb105 << notOpen;
    }

    void aPortThatDoesNotOpenIsSaid()
    {
        QFETCH(int, type);
        QFETCH(int, productId);
        QFETCH(QStringList, said);
        const auto model = TORV_DEVICE_TYPE(type);
        const QString id = SettingsPageFixture::idOf(model);
        const auto off = qScopeGuard([&] {
            m_fixture.closePage();
            CommonSettingManager::instance()->setDebugMode(id, false);
            setOutput(model, 0);
        });
        // The VX17 takes its recording state from the settings store, the others from the box.
        CommonSettingManager::instance()->setDebugMode(id, true);
        setOutput(model, 1);
        QString path;
        QTRY_VERIFY_WITH_TIMEOUT(!(path = logPortPath(model, productId)).isEmpty(), kWorkerWaitMs);
        QSerialPort holder;
        holder.setPortName(path);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        const QList<int> held = RecordingDiagnostics::accessModesOn(path);
        RecordingDiagnostics::clear();
        m_fixture.open(model);
        QVERIFY(!m_fixture.part<QWidget>("lblDebguMsg")->isHidden());
        QCOMPARE(RecordingDiagnostics::lines().filter(QStringLiteral("not open")), said);
        QCOMPARE(RecordingDiagnostics::accessModesOn(path), held);
    }

    // A read that fails (or, on a channel of the card, an AP text the card leaves empty) shows an
    // empty text in its place, never the text of the read before it; the VX48G2 leaves out an
    // empty third version with its " / ", and the VX92 asks for an empty third version once more.
    void aFailedReadShowsAnEmptyTextInItsPlace_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("failingCall");
        QTest::addColumn<int>("failures");  // -1: every call
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("emptied");
        const QStringList vx92Reads{"ap", "main", "third"};
        QTest::newRow("VX48G2, the third read fails")
            << int(TORV_DEVICE_VX48G2) << QByteArray("{}") << QStringLiteral("hid.input.get") << -1
            << "%1 (%2 / %3)" << QStringList{"ap", "main", "sub"} << QStringList{};
        // A card reads its versions when it opens, so a channel's AP read cannot fail on its own.
        QTest::newRow("VX16DUO1, no AP text")
            << int(TORV_DEVICE_VX16DUO1) << QByteArray(R"({"versions":{"ap":""}})") << QString() << 0 << "%1 (%2)"
            << QStringList{"driver", "ap"} << QStringList{};
        QTest::newRow("VX16DUO2, no AP text")
            << int(TORV_DEVICE_VX16DUO2) << QByteArray(R"({"versions":{"ap":""}})") << QString() << 0 << "%1 (%2)"
            << QStringList{"driver", "ap"} << QStringList{};
        // One read of the version block answers the AP and main versions together.
        QTest::newRow("VX92, the AP and main reads fail")
            << int(TORV_DEVICE_VX92) << QByteArray("{}") << QStringLiteral("xu.get") << 2 << "%1 (%2 / %3)"
            << vx92Reads << QStringList{"ap", "main"};
        // The unit's third version comes with every read of the block, so the AP read fails too.
        QTest::newRow("VX92, every third read fails")
            << int(TORV_DEVICE_VX92) << QByteArray("{}") << QStringLiteral("hid.feature.get") << -1
            << "%1 (%2 / %3)" << vx92Reads << QStringList{"ap", "third"};
        QTest::newRow("VX92, the second third read answers")
            << int(TORV_DEVICE_VX92) << QByteArray("{}") << QStringLiteral("hid.feature.get") << 2
            << "%1 (%2 / %3)" << vx92Reads << QStringList{"ap"};
    }

    void aFailedReadShowsAnEmptyTextInItsPlace()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, state);
        QFETCH(QString, failingCall);
        QFETCH(int, failures);
        QFETCH(QString, format);
        QFETCH(QStringList, reads);
        QFETCH(QStringList, emptied);
        const auto model = TORV_DEVICE_TYPE(type);
        // A controller keeps the versions it read, so each case takes a device of its own.
        const QByteArray serial = "FR" + QByteArray::number(m_readDevices++);
        const QString id = m_fixture.plug(model, serial.constData(), nlohmann::json::parse(state.toStdString()));
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(serial.constData()); });
        if (failures < 0)
            m_fixture.bench().faults().failAlways(serial.toStdString(), failingCall.toStdString(), {});
        else if (failures > 0)
            m_fixture.bench().faults().failNext(serial.toStdString(), failingCall.toStdString(), failures, {});
        m_fixture.openFor(model, id);
        const QString shown = m_fixture.part<QLabel>("lblFwVersion")->text();
        m_fixture.bench().faults().clear();
        QCOMPARE(shown, expectedLabel(model, id, format, reads, emptied));
        // Each emptied place has a text on the device: the page showed the failed read.
        for (const QString& read : emptied)
            QVERIFY(!versionOf(model, id, readNamed(read)).isEmpty());
    }

    // Nothing matches the id: the form alone, where only the four slots wired by name act; its
    // consent box still shows the stored consent (the queue counts the events below).
    void aDeviceThatIsNotFoundGivesTheBarePage()
    {
        UrlCatcher urls;
        const int mark = SettingsPageFixture::eventMark();
        SettingsPage* page = m_fixture.openFor(TORV_DEVICE_VX48G2, QStringLiteral("no-such-device"));
        QVERIFY(!page->findChild<WidgetSoftwareUpgrade*>());
        QVERIFY(m_fixture.part<QCheckBox>("cbAgreeUecImprovement")->isChecked());
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text(), QString());
        QVERIFY(!disconnectsClicks(m_fixture.part<QPushButton>("btnVideoSetting")));
        QVERIFY(!disconnectsClicks(m_fixture.part<QPushButton>("btnVX48G2FWUpdate")));
        QVERIFY(!disconnectsClicks(m_fixture.part<QPushButton>("btnStart")));
        QCOMPARE(SettingsPageFixture::eventsSince(mark), QStringList());
        m_fixture.part<QPushButton>("btnFAQ")->click();
        QCOMPARE(urls.opened.size(), 1);
        m_fixture.part<QPushButton>("btnFeedback")->click();
        QVERIFY(page->findChild<DlgFeedback*>());
        QCOMPARE(SettingsPageFixture::eventsSince(mark), (QStringList{"ClickFAQCount=", "ClickFeedbackCount="}));
    }

    // Feedback opens with the member's model text, its version, the port of its recording and
    // whether the report is offered: after a stopped recording, or idle, or without a box.
    void feedbackOpensWithTheMembersFacts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("modelText");
        QTest::addColumn<bool>("stoppedRecording");
        QTest::addColumn<QString>("versionRead");
        QTest::newRow("VX48G2 after a recording") << int(TORV_DEVICE_VX48G2) << "VX48G2" << true << "ap";
        QTest::newRow("VX85 after a recording") << int(TORV_DEVICE_VX85) << "VX85" << true << "ap";
        QTest::newRow("VX19 after a recording") << int(TORV_DEVICE_VX19) << "VX19" << true << "ap";
        QTest::newRow("VX92 idle") << int(TORV_DEVICE_VX92) << "VX92" << false << "ap";
        QTest::newRow("VX18 without a recording box") << int(TORV_DEVICE_VX18) << "VX18" << false << "driver";
        QTest::newRow("VX16DUO2 without a recording box") << int(TORV_DEVICE_VX16DUO2) << "VX16DUO2" << false
                                                          << "driver";
    }

    void feedbackOpensWithTheMembersFacts()
    {
        QFETCH(int, type);
        QFETCH(QString, modelText);
        QFETCH(bool, stoppedRecording);
        QFETCH(QString, versionRead);
        const auto model = TORV_DEVICE_TYPE(type);
        QString port;
        const auto setOutput = [&](int on) {
            if (const auto box = m_fixture.bench().device(SettingsPageFixture::serialOf(model)))
                box->updateState([on](nlohmann::json& state) { state["cdc"] = on; });
        };
        // Stop switches the output off (the box comes back with it off); a case that ends
        // before the Stop leaves it off too.
        const auto outputOff = qScopeGuard([&] {
            if (stoppedRecording)
                setOutput(0);
        });
        if (stoppedRecording) {
            // The output is on when the page is built, so the page records its port at once.
            setOutput(1);
            for (const auto& listed : m_fixture.bench().logPorts().ports()) {
                if (listed.deviceSerial == SettingsPageFixture::serialOf(model))
                    port = QString::fromStdString(listed.name);
            }
            QVERIFY(!port.isEmpty());
        }
        // Read before the Stop, which takes the box off the bus for a while.
        const QString version = versionOf(model, readNamed(versionRead));
        QVERIFY(!version.isEmpty());
        SettingsPage* page = m_fixture.open(model);
        if (stoppedRecording)
            m_fixture.part<QPushButton>("btnStop")->click();

        m_fixture.part<QPushButton>("btnFeedback")->click();
        auto* feedback = page->findChild<DlgFeedback*>();
        QVERIFY(feedback);
        QCOMPARE(feedback->getDeviceParamString(), QStringLiteral("%1^none^%2^none").arg(modelText, version));
        QCOMPARE(feedback->findChild<QComboBox*>(QStringLiteral("cbProductName"))->itemText(0), modelText);
        QCOMPARE(feedback->getLogFolderName(), port.isEmpty() ? QString() : modelText + u'_' + port);
        QCOMPARE(feedback->findChild<QWidget*>(QStringLiteral("widgetUploaded"))->isVisibleTo(feedback),
                 stoppedRecording);
        QVERIFY(m_fixture.advance(13000));
    }

    void theLanguageEventNamesTheStoredLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        const char* const names[] = {"English", "繁體中文", "日本語（日本）", "简体中文", "德文",
                                     "西班牙文", "俄文", "法文", "韓文", "泰文"};
        for (int index = 0; index < 10; ++index)
            QTest::newRow(qPrintable(QString::number(index))) << index << QString::fromUtf8(names[index]);
        QTest::newRow("out of range") << 10 << QStringLiteral("English");
    }

    void theLanguageEventNamesTheStoredLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        CommonSettingManager::instance()->setSoftwareLanguage(language);
        const int mark = SettingsPageFixture::eventMark();
        m_fixture.open(TORV_DEVICE_VX85);
        QVERIFY(SettingsPageFixture::eventsSince(mark).contains(QStringLiteral("AppLanguage=") + name));
        QCOMPARE(m_fixture.part<QComboBox>("cbSoftwareLanguage")->currentIndex(), language < 10 ? language : -1);
    }

    void aLanguageChangeIsStoredAfterTheComboHasReturned()
    {
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX19);
        QSignalSpy translated(page, &SettingsPage::notifyTranslateUpdate);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 0);
        auto* combo = m_fixture.part<QComboBox>("cbSoftwareLanguage");
        combo->setCurrentIndex(4);
        QCOMPARE(translated.count(), 0);
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 1);
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), 4);

        // A language change keeps the combo on the stored language without a second change.
        page->retranslate();
        QCOMPARE(combo->currentIndex(), 4);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 1);

        QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &wheel);
        QCoreApplication::processEvents();
        QCOMPARE(combo->currentIndex(), 4);
        QCOMPARE(translated.count(), 1);
    }

    void theSilentCheckMarksANewerFirmwareWithoutDialogs()
    {
        m_fixture.offerFirmware("9.9.9.9");
        const int mark = SettingsPageFixture::eventMark();
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX48G2);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        auto* firmwareMark = m_fixture.part<QLabel>("imgUpdateFWTip");
        QTRY_VERIFY_WITH_TIMEOUT(tips.contains(QVariantList{true}), kWorkerWaitMs);
        QVERIFY(firmwareMark->isVisibleTo(page));
        QVERIFY(!SettingsPageFixture::eventsSince(mark).contains(QStringLiteral("CheckFwUpdateCount=")));
        QVERIFY(page->findChildren<DlgNewVersionMessageBox*>().isEmpty());

        // A click shows the offer; declining it downloads nothing and keeps the mark.
        whenModalOpens<DlgNewVersionMessageBox>(QStringLiteral("9.9.9.9"), QStringLiteral("btnCancle"));
        m_fixture.part<QPushButton>("btnVX48G2FWUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(SettingsPageFixture::eventsSince(mark).contains(QStringLiteral("CheckFwUpdateCount=")),
                                 kWorkerWaitMs);
        QVERIFY(page->findChildren<DlgDownloadMessageBox*>().isEmpty());
        QVERIFY(firmwareMark->isVisibleTo(page));
    }

    // The offer taken, the download dialog follows; only its result 1 (the updater opened and
    // its time passed) asks the window for the update.
    void anAcceptedOfferDownloadsAndEndsInTheUpdate_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("upgrades");
        QTest::newRow("installed") << QStringLiteral("btnCancel") << 1;
        QTest::newRow("closed") << QStringLiteral("btnClose") << 0;
    }

    void anAcceptedOfferDownloadsAndEndsInTheUpdate()
    {
        QFETCH(QString, button);
        QFETCH(int, upgrades);
        // The updater is already in the downloads folder, so the dialog offers Install at once.
        QTemporaryDir downloads;
        DownloadTarget::setDownloadFolderOverride(downloads.path());
        const auto restore = qScopeGuard([] { DownloadTarget::setDownloadFolderOverride(std::nullopt); });
        QFile updater(downloads.filePath(QStringLiteral("fw.zip")));
        QVERIFY(updater.open(QIODevice::WriteOnly));
        updater.write("archive");
        updater.close();
        UrlCatcher urls;
        m_fixture.offerFirmware("9.9.9.9");
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX85);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        QSignalSpy upgrade(page, &SettingsPage::notifyUpgradeApp);
        QTRY_VERIFY_WITH_TIMEOUT(tips.contains(QVariantList{true}), kWorkerWaitMs);

        bool downloadShown = false;
        ManualProgramTime& time = m_fixture.time();
        whenModalOpens<DlgNewVersionMessageBox>(QStringLiteral("9.9.9.9"), QStringLiteral("btnOk"), [&](auto&) {
            whenModalOpens<DlgDownloadMessageBox>(QStringLiteral("Download Complete"), button, [&](auto&) {
                downloadShown = true;
                // After the press, inside the dialog's loop: the time the dialog waits after Install.
                // Held by the page, so a press that ends the dialog at once leaves no call behind
                // for the next case, whose time this one's no longer is.
                QTimer::singleShot(0, page, [&time] { time.advance(DlgDownloadMessageBox::kEndAfterInstallMs); });
            });
        });
        m_fixture.part<QPushButton>("btnVX85FWUpdate")->click();

        // The offer follows the answer of the firmware query; the dialogs end with the offer.
        QTRY_VERIFY_WITH_TIMEOUT(downloadShown && page->findChildren<DlgDownloadMessageBox*>().isEmpty(), kWorkerWaitMs);
        QCOMPARE(upgrade.count(), upgrades);
        QCOMPARE(urls.opened, upgrades ? QList<QUrl>{QUrl::fromLocalFile(updater.fileName())} : QList<QUrl>{});
    }

    // The panel's "no update" reaches the tab only while no newer firmware is marked.
    void thePanelsMarkIsRelayed_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QVariantList>("relayed");
        QTest::newRow("panel update") << QByteArray() << true << QVariantList{true};
        QTest::newRow("nothing new") << QByteArray() << false << QVariantList{false};
        QTest::newRow("firmware marked") << QByteArray("9.9.9.9") << false << QVariantList{};
    }

    void thePanelsMarkIsRelayed()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, panel);
        QFETCH(QVariantList, relayed);
        m_fixture.offerFirmware(firmware);
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX85);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        waitForFirmwareResult(firmware.isEmpty(), tips);
        tips.clear();
        emit page->findChild<WidgetSoftwareUpgrade*>()->notifySettingUpgradeTip(panel);
        QCOMPARE(tips.isEmpty() ? QVariantList{} : tips.first(), relayed);
    }

    // The tab's mark is on exactly while the firmware or the update panel has an update.
    void theTabsMarkFollowsTheFirmwareAndThePanel_data() { UpdateMarkSteps::addRows(); }
    void theTabsMarkFollowsTheFirmwareAndThePanel()
    {
        UpdateMarkSteps::verify([this] { return m_fixture.open(TORV_DEVICE_VX85); });
    }

    // A page let go of during the start's wait of its recording ends nothing later: no capture,
    // no state.
    void aReleasedPageDropsItsRecordingsWait()
    {
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX48G2);
        QSignalSpy states(page, &DevicePage::notifyCdcState);
        whenModalOpens<DlgTipMessageBox>(
            QStringLiteral("Please close all apps, then start recording, and reopen the apps to reproduce the issue."),
            QStringLiteral("btnOk"));
        m_fixture.part<QPushButton>("btnStart")->click();
        QCOMPARE(states.size(), 1);
        page->releaseDevice();
        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(states.size(), 1);
    }

    // The query compares the driver version without blanks and without its bracketed part.
    void theDriverVersionIsQueriedBareOfBlanksAndBrackets_data()
    {
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<bool>("newer");
        QTest::newRow("the same version") << QByteArray("1.2.3") << false;
        QTest::newRow("a newer version") << QByteArray("1.2.4") << true;
    }

    void theDriverVersionIsQueriedBareOfBlanksAndBrackets()
    {
        QFETCH(QByteArray, release);
        QFETCH(bool, newer);
        m_fixture.offerFirmware(release);
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX18);
        QSignalSpy tips(page, &SettingsPage::notifyUpgradeTip);
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text(), QString::fromLatin1(kBlankedDriverVersion));
        waitForFirmwareResult(!newer, tips);
    }

private:
    // The firmware queries the local server received, as their bodies.
    QList<QByteArray> firmwareQueries() const
    {
        QList<QByteArray> bodies;
        for (const ScriptedHttpServer::Request& request : m_fixture.server().requests) {
            if (request.path.startsWith("/software/software_api.php") && request.body.contains("&p_category=1&"))
                bodies << request.body;
        }
        return bodies;
    }

    // The key a page keeps after opening its device by the key: the path the registry
    // matched, cut before its interface class or whole.
    static QString keptKey(TORV_DEVICE_TYPE type, QString key, const QString& friendlyName, bool cut)
    {
        if (!UtilityToolSdkManager::instance()->openDevice(key, SettingsPageFixture::idOf(type), friendlyName))
            qFatal("the key finds no device");
        if (!key.contains(QStringLiteral("#{")))
            qFatal("the matched path names no interface class");
        return cut ? key.left(key.indexOf(QStringLiteral("#{"))) : key;
    }

    // Start, past the reminder to close the other applications.
    void startRecording() const
    {
        whenModalOpens<DlgTipMessageBox>(
            QStringLiteral("Please close all apps, then start recording, and reopen the apps to reproduce the issue."),
            QStringLiteral("btnOk"));
        m_fixture.part<QPushButton>("btnStart")->click();
    }

    // The pseudo-terminal of the log port of the model's bench device with the product id;
    // empty while the bench lists none.
    QString logPortPath(TORV_DEVICE_TYPE type, int productId) const
    {
        for (const auto& port : m_fixture.bench().logPorts().ports()) {
            if (port.deviceSerial == SettingsPageFixture::serialOf(type) && port.productId == productId)
                return QString::fromStdString(port.path);
        }
        return {};
    }

    // The box's troubleshooting output as the box itself keeps it.
    void setOutput(TORV_DEVICE_TYPE type, int on) const
    {
        m_fixture.bench().device(SettingsPageFixture::serialOf(type))->updateState([on](nlohmann::json& state) {
            state["cdc"] = on;
        });
    }

    static QList<int> statesOf(const QSignalSpy& spy)
    {
        QList<int> states;
        for (const QList<QVariant>& signal : spy)
            states << int(signal.at(1).value<DEVICE_CDC_STATE>());
        return states;
    }

    // The automatic check's answer: none newer hides the firmware mark, a newer one sends the
    // tab's mark (the update panel sends its own marks meanwhile).
    void waitForFirmwareResult(bool noneNewer, const QSignalSpy& tips) const
    {
        auto* firmwareMark = m_fixture.part<QLabel>("imgUpdateFWTip");
        if (noneNewer)
            QTRY_VERIFY_WITH_TIMEOUT(firmwareMark->isHidden(), kWorkerWaitMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(tips.contains(QVariantList{true}), kWorkerWaitMs);
    }

    SettingsPageFixture m_fixture;
    int m_readDevices = 0;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCaptureSettingsPage)
#include "test_capture_settings_page.moc"
