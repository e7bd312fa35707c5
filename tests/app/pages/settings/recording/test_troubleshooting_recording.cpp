#include "FreshHome.h"
#include "LongWait.h"
#include "RecordingFixture.h"

#include "pages/settings/recording/TroubleshootingLogWriter.h"
#include "pages/settings/recording/TroubleshootingPort.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgDebugMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"
#include "sim/FaultPlan.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>

using Fixture = RecordingFixture;
using nlohmann::json;

namespace {

constexpr std::uint16_t kVX48G2Port = 0xb10c;
constexpr std::uint16_t kVX17Port = 0xb104;

Sim::Bytes bytesOf(const QByteArray& text)
{
    return Sim::Bytes(text.begin(), text.end());
}

QString onlyLogIn(const QString& folder)
{
    const QStringList logs = Fixture::logsIn(folder);
    return logs.size() == 1 ? folder + QLatin1Char('/') + logs.front() : QString();
}

// The record text after its time stamp line, for each record of a single-source log.
QList<QByteArray> recordBodies(const QByteArray& content)
{
    static const QRegularExpression stamp(QStringLiteral("\n\\[\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\]\n"));
    QList<QByteArray> bodies;
    const QString text = QString::fromUtf8(content);
    auto matches = stamp.globalMatch(text);
    QList<QRegularExpressionMatch> found;
    while (matches.hasNext())
        found.append(matches.next());
    for (qsizetype index = 0; index < found.size(); ++index) {
        const qsizetype begin = found[index].capturedEnd();
        const qsizetype end = index + 1 < found.size() ? found[index + 1].capturedStart() : text.size();
        bodies.append(text.mid(begin, end - begin).toUtf8());
    }
    return bodies;
}

// A settings block of 32 bytes with the debug connection byte set, as an output's own block.
json ownSettingsBlock(bool debugOn)
{
    std::vector<int> data(32, 0);
    data[9] = 1;
    data[24] = debugOn ? 1 : 0;
    return {{"unit", 4}, {"selector", 11}, {"data", data}};
}

int countOf(const QStringList& lines, const QString& line)
{
    return int(lines.count(line));
}

}  // namespace

class TestTroubleshootingRecording : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TORV_DEVICE_TYPE>("TORV_DEVICE_TYPE");
        qRegisterMetaType<DEVICE_CDC_STATE>("DEVICE_CDC_STATE");
        m_fixture.setUp();
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().size() >= 4, kLongWaitMs);
    }

    void init() { m_fixture.reset(); }
    void cleanup() { m_fixture.tearDown(); }

    void cleansEachChunk_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<bool>("keepLeadingLineEnd");
        QTest::addColumn<QByteArray>("cleaned");
        QTest::newRow("line ends, blanks and tabs") << QByteArray("abc\n\r\n\rdef\n\r ghi\tjk") << false
                                                    << QByteArray("abc\ndef\nghijk");
        QTest::newRow("a leading line end goes") << QByteArray("\nabc\n") << false << QByteArray("abc\n");
        QTest::newRow("only the first one") << QByteArray("\n\nabc") << false << QByteArray("\nabc");
        QTest::newRow("tagged entries keep it") << QByteArray("\nabc\n\r") << true << QByteArray("\nabc\n");
        QTest::newRow("a pair that becomes a leading line end") << QByteArray("\n\rx") << false << QByteArray("x");
    }
    void cleansEachChunk()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(bool, keepLeadingLineEnd);
        QFETCH(QByteArray, cleaned);
        QCOMPARE(TroubleshootingPort::clean(chunk, keepLeadingLineEnd), cleaned);
    }

    // The whole start: reminder, states, box, device switch and event; 13000 ms later the port
    // and a new log file, and the buttons usable again.
    void startSwitchesTheOutputOnAndOpensThePortAfterTheWait()
    {
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
        RecordingBox& box = m_fixture.box();
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
        const QString id = Fixture::idOf(Fixture::kVX48G2);

        m_fixture.start();

        QCOMPARE(cdc.size(), 1);
        QCOMPARE(cdc[0][0].value<TORV_DEVICE_TYPE>(), TORV_DEVICE_VX48G2);
        QCOMPARE(cdc[0][1].value<DEVICE_CDC_STATE>(), DEVICE_CDC_SWITCHING_ON);
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug[0][0].toString(), id);
        QCOMPARE(debug[0][1].toBool(), true);
        QVERIFY(CommonSettingManager::instance()->getDebugMode(id));
        QCOMPARE(m_fixture.lastSwitchOf(Fixture::kVX48G2), 1);
        QVERIFY(!m_fixture.bench().device(Fixture::kVX48G2));
        QVERIFY(box.findChild<DlgDebugMessageBox*>()->isVisible());
        const auto& queued = DelegateGoogleAnalyticsV4::instance()->queuedEvents();
        QCOMPARE(queued.size(), events + 1);
        QCOMPARE(queued.back().name, AnalyticsKeys::EnableDebugModeCount);
        QVERIFY(box.btnStart->isHidden());
        QVERIFY(!box.btnStop->isHidden());
        QVERIFY(!box.lblDebguMsg->isHidden());
        QVERIFY(!box.btnFeedback->isEnabled());
        QVERIFY(!box.btnStop->isEnabled());
        QVERIFY(!box.btnCancel->isEnabled());
        QVERIFY(recording.portName().isEmpty());

        // The box is back on the bus long before the wait ends; the controller opened before the
        // switch is stale until the end of the wait opens it again.
        QVERIFY(m_fixture.advance(12999));
        QVERIFY(m_fixture.bench().device(Fixture::kVX48G2));
        QCOMPARE(cdc.size(), 1);
        bool on = false;
        QVERIFY(m_fixture.controller()->getDebugState(on) != 0);
        QVERIFY(m_fixture.advance(1));
        QCOMPARE(m_fixture.controller()->getDebugState(on), 0);
        QVERIFY(on);

        QCOMPARE(cdc.size(), 2);
        QCOMPARE(cdc[1][1].value<DEVICE_CDC_STATE>(), DEVICE_CDC_ON);
        QVERIFY(recording.portName().startsWith(QLatin1String("ttyACM")));
        QCOMPARE(recording.logFolder(), m_fixture.appData() + "/VX48G2_" + recording.portName());
        const QStringList logs = Fixture::logsIn(recording.logFolder());
        QCOMPARE(logs.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^VX48G2_\\d{8}_\\d{6}\\.log$")).match(logs.front()).hasMatch());
        QTRY_VERIFY_WITH_TIMEOUT(!box.findChild<DlgDebugMessageBox*>() || !box.findChild<DlgDebugMessageBox*>()->isVisible(),
            kLongWaitMs);
        QVERIFY(box.btnStop->isEnabled());
        QVERIFY(box.btnCancel->isEnabled());
    }

    // Bytes from the port become records byte for byte, a character split between two reads
    // arriving whole.
    void recordsThePortsBytes()
    {
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
        m_fixture.start();
        QVERIFY(m_fixture.advance(13000));
        const QString log = onlyLogIn(recording.logFolder());
        QVERIFY(!log.isEmpty());

        m_fixture.sendLog(Fixture::kVX48G2, kVX48G2Port, bytesOf("abc\n\r\n\rdef\n\r ghi\tjk"));
        QTRY_COMPARE_WITH_TIMEOUT(recordBodies(Fixture::contentOf(log)).size(), 1, kLongWaitMs);
        m_fixture.sendLog(Fixture::kVX48G2, kVX48G2Port, bytesOf("\nnext\xE4\xB8"));
        QTRY_COMPARE_WITH_TIMEOUT(recordBodies(Fixture::contentOf(log)).size(), 2, kLongWaitMs);
        m_fixture.sendLog(Fixture::kVX48G2, kVX48G2Port, bytesOf("\xAD end"));
        QTRY_COMPARE_WITH_TIMEOUT(recordBodies(Fixture::contentOf(log)).size(), 3, kLongWaitMs);

        const QByteArray content = Fixture::contentOf(log);
        QVERIFY(content.startsWith('\n'));
        const QList<QByteArray> bodies = recordBodies(content);
        QCOMPARE(bodies[0], QByteArray("abc\ndef\nghijk"));
        QCOMPARE(bodies[1], QByteArray("next"));
        QCOMPARE(bodies[2], QByteArray("\xE4\xB8\xAD end"));
        QVERIFY(!content.contains("\xEF\xBF\xBD"));
    }

    // A device's log is the user's to read: on a new account's home every folder the recording
    // makes for it (~/.local, ~/.local/share, the program's own, the device's) is 0700 and the
    // log 0600; they were 0755 and 0644.
    void aRecordingsFoldersAndLogAreTheUsersAlone()
    {
        const FreshHome home;
        QVERIFY(home.isValid());
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
        m_fixture.start();
        QVERIFY(m_fixture.advance(13000));
        const QString log = onlyLogIn(recording.logFolder());
        QVERIFY2(log.startsWith(home.filePath(".local/share/")), qPrintable(log));
        QCOMPARE(home.openToOthers(), QStringList());
    }

    // Opening the port trims the folder to the four newest older logs; a file past the limit
    // (not at it) is followed by a new one after the record that passed it, the folder trimmed
    // again.
    void keepsTheFourNewestOlderLogs()
    {
        m_fixture.setCdc(Fixture::kVX48G2, 1);
        const QString folder = m_fixture.appData() + "/VX48G2_" + m_fixture.portNameOf(Fixture::kVX48G2);
        m_fixture.setCdc(Fixture::kVX48G2, 0);
        QVERIFY(QDir().mkpath(folder));
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        for (int index = 0; index < 7; ++index) {
            QFile old(folder + QStringLiteral("/VX48G2_old%1.log").arg(index));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            QVERIFY(old.flush());
            QVERIFY(old.setFileTime(base.addSecs(index), QFileDevice::FileModificationTime));
        }
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
        m_fixture.start();
        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(recording.logFolder(), folder);
        const QStringList logs = Fixture::logsIn(folder);
        QCOMPARE(logs.size(), 5);
        for (const char* gone : {"VX48G2_old0.log", "VX48G2_old1.log", "VX48G2_old2.log"})
            QVERIFY(!logs.contains(QLatin1String(gone)));
        QStringList current = logs.filter(QRegularExpression(QStringLiteral("^VX48G2_\\d")));
        QCOMPARE(current.size(), 1);
        const QString full = folder + QLatin1Char('/') + current.front();

        auto growTo = [&](qint64 size) {
            QFile grown(full);
            return grown.open(QIODevice::ReadWrite) && grown.resize(size);
        };
        QVERIFY(growTo(TroubleshootingLogWriter::kRotationBytes));
        m_fixture.sendLog(Fixture::kVX48G2, kVX48G2Port, bytesOf("at the limit"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(full).contains("at the limit"), kLongWaitMs);
        QCOMPARE(Fixture::logsIn(folder), logs);

        QVERIFY(growTo(TroubleshootingLogWriter::kRotationBytes + 1));
        m_fixture.sendLog(Fixture::kVX48G2, kVX48G2Port, bytesOf("passes"));
        QTRY_VERIFY_WITH_TIMEOUT(!Fixture::logsIn(folder).contains(QLatin1String("VX48G2_old3.log")), kLongWaitMs);
        QVERIFY(Fixture::contentOf(full).contains("passes"));
        const QStringList rotated = Fixture::logsIn(folder);
        QCOMPARE(rotated.size(), 5);
        QStringList newest = rotated.filter(QRegularExpression(QStringLiteral("^VX48G2_\\d")));
        newest.removeAll(current.front());
        QCOMPARE(newest.size(), 1);
        m_fixture.sendLog(Fixture::kVX48G2, kVX48G2Port, bytesOf("after"));
        const QString next = folder + QLatin1Char('/') + newest.front();
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(next).endsWith("after"), kLongWaitMs);
        QVERIFY(!Fixture::contentOf(full).contains("after"));
    }

    // Stop offers the report and keeps the files; Cancel returns to idle and, once its wait
    // is over, removes the folder. Both send states 2 then 3 and close the port at once.
    void stopAndCancelSwitchTheOutputOff_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("stop") << false;
        QTest::newRow("cancel") << true;
    }
    void stopAndCancelSwitchTheOutputOff()
    {
        QFETCH(bool, cancel);
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
        RecordingBox& box = m_fixture.box();
        m_fixture.start();
        QVERIFY(m_fixture.advance(13000));
        const QString folder = recording.logFolder();
        // The box is off the SDK's list while it re-enumerates.
        const QString id = Fixture::idOf(Fixture::kVX48G2);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);

        (cancel ? box.btnCancel : box.btnStop)->click();

        QCOMPARE(cdc.size(), 1);
        QCOMPARE(cdc[0][1].value<DEVICE_CDC_STATE>(), DEVICE_CDC_SWITCHING_OFF);
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug[0][1].toBool(), false);
        QVERIFY(!CommonSettingManager::instance()->getDebugMode(id));
        QCOMPARE(m_fixture.lastSwitchOf(Fixture::kVX48G2), 0);
        QVERIFY(!m_fixture.bench().device(Fixture::kVX48G2));
        QCOMPARE(recording.reportOffered(), !cancel);
        QCOMPARE(box.widgetRecording->isHidden(), !cancel);
        QVERIFY(!box.btnStart->isHidden());
        QVERIFY(box.btnStop->isHidden());
        QVERIFY(box.lblDebguMsg->isHidden());
        QVERIFY(box.btnFeedback->isEnabled());
        QVERIFY(!box.btnStart->isEnabled());
        QVERIFY(!box.btnCancel->isEnabled());
        QVERIFY(recording.isSwitching());

        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(cdc.size(), 2);
        QCOMPARE(cdc[1][1].value<DEVICE_CDC_STATE>(), DEVICE_CDC_OFF);
        QCOMPARE(QDir(folder).exists(), !cancel);
        QVERIFY(box.btnStart->isEnabled());
        QVERIFY(!box.btnCancel->isEnabled());
        if (!cancel) {
            QCOMPARE(Fixture::logsIn(folder).size(), 1);
            box.btnReportDelete->click();
            QVERIFY(!QDir(folder).exists());
            QVERIFY(!recording.reportOffered());
            QVERIFY(!box.widgetRecording->isHidden());
        }
    }

    // A page built while the output is on records at once, without a wait or a signal; the
    // VX17 takes the state from the settings store and reads its port only.
    void resumesARecordingAtConstruction_data()
    {
        QTest::addColumn<bool>("vx17");
        QTest::addColumn<int>("accessMode");
        QTest::newRow("from the device") << false << O_RDWR;
        QTest::newRow("VX17, from the settings store") << true << O_RDONLY;
    }
    void resumesARecordingAtConstruction()
    {
        QFETCH(bool, vx17);
        QFETCH(int, accessMode);
        const char* serial = vx17 ? Fixture::kVX17 : Fixture::kVX48G2;
        m_fixture.setCdc(serial, 1);
        CommonSettingManager::instance()->setDebugMode(Fixture::idOf(Fixture::kVX17), vx17);
        const int waits = m_fixture.time().pending();
        const QString path = m_fixture.portPathOf(serial);
        const QList<int> benchModes = Fixture::accessModesOn(path);

        TroubleshootingRecording& recording =
            m_fixture.construct(vx17 ? Fixture::vx17Row() : Fixture::vx48g2Row(), serial);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
        QVERIFY(recording.resumeAtStart());

        QCOMPARE(cdc.size(), 0);
        QCOMPARE(debug.size(), 0);
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEventCount(), events);
        QVERIFY(!m_fixture.box().findChild<DlgDebugMessageBox*>());
        QCOMPARE(m_fixture.time().pending(), waits);
        QVERIFY(!m_fixture.box().lblDebguMsg->isHidden());
        QVERIFY(m_fixture.box().btnStart->isHidden());
        QVERIFY(m_fixture.box().btnCancel->isEnabled());
        QList<int> opened = Fixture::accessModesOn(path);
        for (const int mode : benchModes)
            opened.removeOne(mode);
        QCOMPARE(opened, QList<int>{accessMode});
        const QString log = onlyLogIn(recording.logFolder());
        QVERIFY(!log.isEmpty());
        m_fixture.sendLog(serial, vx17 ? kVX17Port : kVX48G2Port, bytesOf("resumed"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("resumed"), kLongWaitMs);
    }

    // A resume sets the debug level 0 and the debug connection on, in that order, as the row
    // says; the VX17's leaves both alone. Shown on a box whose SDK model takes both calls.
    void aResumeSetsTheDebugLevelAndConnectionAsTheRowSays_data()
    {
        QTest::addColumn<bool>("vx17");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("from the device") << false << QStringList{"level 0", "connect 1"};
        QTest::newRow("VX17, from the settings store") << true << QStringList{};
    }
    void aResumeSetsTheDebugLevelAndConnectionAsTheRowSays()
    {
        QFETCH(bool, vx17);
        QFETCH(QStringList, sent);
        TroubleshootingRecordingRow row = vx17 ? Fixture::vx17Row() : Fixture::vx48g2Row();
        row.sources.first().productId = Fixture::kVX83ProductId;
        const QString id = Fixture::idOf(Fixture::kVX83);
        CommonSettingManager::instance()->setDebugMode(id, vx17);
        QString key = QStringLiteral("vid_d7e3&pid_%1").arg(Fixture::kVX83ProductId, 4, 16);
        auto* controller = UtilityToolSdkManager::instance()->openDevice(key, id, {});
        QVERIFY(controller);
        controller->setDebugState(true);
        // The box re-enumerates on the switch; the next case's reset switches its output off.
        const auto off = qScopeGuard([&] { CommonSettingManager::instance()->setDebugMode(id, false); });
        QVERIFY(m_fixture.advance(int(Sim::Bench::kReenumerationTime.count())));
        QVERIFY(m_fixture.logPortListed(Fixture::kVX83, Fixture::kVX83ProductId));
        m_fixture.bench().callLog().clear();

        QVERIFY(m_fixture.construct(row, Fixture::kVX83).resumeAtStart());

        // A write of the settings block (selector 11) after its 8-byte setup: byte 20 the command,
        // 4 the level (byte 23's high half, 1 for level 0), 8 the connection (byte 24).
        QStringList debugWrites;
        for (const Sim::CallRecord& call : m_fixture.bench().callLog().records()) {
            const QByteArray request(reinterpret_cast<const char*>(call.request.data()), qsizetype(call.request.size()));
            if (call.serial != Fixture::kVX83 || call.callKind != "xu.set" || request.size() < 8 + 25 || request[3] != 11)
                continue;
            const QByteArray block = request.mid(8);
            if (block[20] == 4)
                debugWrites << QStringLiteral("level %1").arg(quint8(block[23]) >> 4 == 1 ? 0 : -1);
            else if (block[20] == 8)
                debugWrites << QStringLiteral("connect %1").arg(int(block[24]));
        }
        QCOMPARE(debugWrites, sent);
    }

    // The settings store says off on the VX17 while the card's output is on: the page starts idle.
    void vx17StartsIdleWhenTheStoreSaysOff()
    {
        m_fixture.setCdc(Fixture::kVX17, 1);
        CommonSettingManager::instance()->setDebugMode(Fixture::idOf(Fixture::kVX17), false);
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx17Row(), Fixture::kVX17);
        QVERIFY(m_fixture.box().lblDebguMsg->isHidden());
        QVERIFY(recording.portName().isEmpty());
    }

    // No port with the product id (the box refuses to switch): the recording state stays,
    // without a file or an opening line.
    void noPortLeavesTheRecordingWithoutAFile()
    {
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
        m_fixture.bench().faults().failAlways(Fixture::kVX48G2, "chip.AT_USB_CDC_OnOff", {Sim::FaultKind::TransferFails});
        m_fixture.start();
        QVERIFY(m_fixture.advance(13000));
        QVERIFY(recording.portName().isEmpty());
        QVERIFY(Fixture::diagnostics().filter(QStringLiteral("port not open")).isEmpty());
        QVERIFY(!m_fixture.box().btnStop->isHidden());
        QVERIFY(QDir(m_fixture.appData()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        m_fixture.box().btnStop->click();
        QVERIFY(m_fixture.advance(13000));
        m_fixture.box().btnReportDelete->click();
        QVERIFY(!recording.reportOffered());
    }

    // The box leaves on each switch and is back before the wait ends: the start's end records
    // its port, and the Stop's switch reaches the box that came back, also on the VX17, whose
    // switch uses the controller taken at the end of the start rather than taking one anew.
    void everySwitchReachesTheBoxBackOnTheBus_data()
    {
        QTest::addColumn<bool>("vx17");
        QTest::newRow("VX48G2") << false;
        QTest::newRow("VX17") << true;
    }
    void everySwitchReachesTheBoxBackOnTheBus()
    {
        QFETCH(bool, vx17);
        const char* serial = vx17 ? Fixture::kVX17 : Fixture::kVX48G2;
        TroubleshootingRecording& recording = m_fixture.build(vx17 ? Fixture::vx17Row() : Fixture::vx48g2Row(), serial);
        m_fixture.start();
        QCOMPARE(m_fixture.lastSwitchOf(serial), 1);
        QVERIFY(!m_fixture.bench().device(serial));
        QVERIFY(m_fixture.advance(13000));
        QVERIFY(!recording.portName().isEmpty());
        const QString log = onlyLogIn(recording.logFolder());
        QVERIFY(!log.isEmpty());
        m_fixture.sendLog(serial, vx17 ? kVX17Port : kVX48G2Port, bytesOf("back on the bus"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("back on the bus"), kLongWaitMs);

        m_fixture.box().btnStop->click();
        QCOMPARE(m_fixture.lastSwitchOf(serial), 0);
        QVERIFY(!m_fixture.bench().device(serial));
        QVERIFY(m_fixture.advance(13000));
        QVERIFY(m_fixture.bench().device(serial));
        QVERIFY(m_fixture.bench().logPorts().ports().empty());
    }

    // Two boxes of one model with their outputs on: each page records the port of its own box.
    void twoDevicesOfOneModelRecordTheirOwnPorts()
    {
        m_fixture.setCdc(Fixture::kVX48G2, 1);
        m_fixture.setCdc(Fixture::kSecondVX48G2, 1);
        for (const char* serial : {Fixture::kSecondVX48G2, Fixture::kVX48G2}) {
            TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), serial);
            const QString log = onlyLogIn(recording.logFolder());
            QVERIFY(!log.isEmpty());
            m_fixture.sendLog(serial, kVX48G2Port, bytesOf(QByteArray(serial)));
            QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith(serial), kLongWaitMs);
        }
    }

    // Every present output is read back and switched; outputs already on get no command; one
    // that keeps refusing is given up after a little over 3000 ms and the next is switched.
    void vx92SwitchesEachOutputInTurn()
    {
        m_fixture.bench().device(Fixture::kVX92)->updateState([](json& state) {
            state["outputs"] = {{"b11a", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11b", {{"blocks", {ownSettingsBlock(true)}}}},
                                {"b11c", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11d", {{"blocks", {ownSettingsBlock(false)}}}}};
        });
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx92Row(), Fixture::kVX92);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        // The first output refuses every command of its 3000 ms.
        m_fixture.bench().faults().failNext(Fixture::kVX92, "xu.set", 21, {Sim::FaultKind::TransferFails});
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();

        m_fixture.start();
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEventCount(), events);
        QVERIFY(recording.isSwitching());
        QVERIFY(m_fixture.advance(3000));
        QVERIFY(Fixture::diagnostics().filter(QStringLiteral("Failed to set debug state: Timeout")).isEmpty());
        QVERIFY(m_fixture.advance(150));
        QCOMPARE(countOf(Fixture::diagnostics(), QStringLiteral("Failed to set debug state: Timeout")), 1);
        QVERIFY(m_fixture.advance(300));

        const auto& outputs = Sim::BenchLogPorts::logProductIdsOf(*m_fixture.bench().device(Fixture::kVX92));
        QCOMPARE(outputs.size(), std::size_t(5));
        auto on = [&](std::uint16_t id) { return Sim::BenchLogPorts::isOn(*m_fixture.bench().device(Fixture::kVX92), id); };
        QVERIFY(!on(0xb11a));
        QVERIFY(on(0xb11b));
        QVERIFY(on(0xb11c));
        QVERIFY(on(0xb11d));
        QVERIFY(on(Sim::BenchLogPorts::kMicrocontrollerProductId));
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEventCount(), events + 1);
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEvents().back().name, AnalyticsKeys::EnableDebugModeCount);
        QVERIFY(!m_fixture.box().btnStop->isEnabled());
        QVERIFY(m_fixture.advance(15000));
        QVERIFY(m_fixture.box().btnStop->isEnabled());
        QCOMPARE(cdc.size(), 0);
        QCOMPARE(debug.size(), 0);
    }

    // With every output on, the five ports open 15000 ms after the start into one file, each
    // entry tagged with its source and the time on its first line, a leading line end kept.
    void vx92RecordsFivePortsIntoOneFile()
    {
        m_fixture.bench().device(Fixture::kVX92)->updateState([](json& state) {
            state["outputs"] = {{"b11a", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11b", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11c", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11d", {{"blocks", {ownSettingsBlock(false)}}}}};
        });
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx92Row(), Fixture::kVX92);
        m_fixture.start();
        QVERIFY(m_fixture.advance(15000));
        const QStringList lines = Fixture::diagnostics();
        for (const char* opened : {"A port is open", "B port is open", "C port is open", "D port is open", "MCU port is open"})
            QCOMPARE(countOf(lines, QLatin1String(opened)), 1);
        QCOMPARE(recording.logFolder(), m_fixture.appData() + "/VX92_" + recording.portName());
        const QString log = onlyLogIn(recording.logFolder());
        QVERIFY(!log.isEmpty());

        m_fixture.sendLog(Fixture::kVX92, 0xb11a, bytesOf("\nfirst"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("first"), kLongWaitMs);
        m_fixture.sendLog(Fixture::kVX92, Sim::BenchLogPorts::kMicrocontrollerProductId, bytesOf("mcu"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("mcu"), kLongWaitMs);

        const QByteArray content = Fixture::contentOf(log);
        const QRegularExpression entry(QStringLiteral(
            "^\n\u300CUVC C1-1\u300D \\[\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\]\n\nfirst"
            "\n\u300CMCU\u300D \\[\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\]\nmcu$"));
        QVERIFY2(entry.match(QString::fromUtf8(content)).hasMatch(), content.constData());
        QVERIFY(content.startsWith("\n\xE3\x80\x8CUVC C1-1\xE3\x80\x8D\x20["));

        m_fixture.box().btnCancel->click();
        QVERIFY(QDir(recording.logFolder()).exists());
        QVERIFY(m_fixture.advance(14999));
        QVERIFY(QDir(recording.logFolder()).exists());
        QVERIFY(m_fixture.advance(1));
        QVERIFY(!QDir(recording.logFolder()).exists());
    }

    // Only the microcontroller's port is there: it opens, but without output C1-1 no file
    // exists, and its data are left unread.
    void vx92MicrocontrollerAloneWritesNoLog()
    {
        TroubleshootingRecording& recording = m_fixture.build(Fixture::vx92Row(), Fixture::kVX92);
        m_fixture.start();
        // Once the switch is over, the outputs' ports go while the microcontroller's stays.
        QVERIFY(m_fixture.advance(1000));
        m_fixture.bench().device(Fixture::kVX92)->updateState([](json& state) {
            state["outputs"] = {{"b11a", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11b", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11c", {{"blocks", {ownSettingsBlock(false)}}}},
                                {"b11d", {{"blocks", {ownSettingsBlock(false)}}}}};
            state["debugState"] = true;
        });
        QVERIFY(m_fixture.advance(14000));
        QCOMPARE(countOf(Fixture::diagnostics(), QStringLiteral("MCU port is open")), 1);
        QVERIFY(recording.portName().isEmpty());
        m_fixture.sendLog(Fixture::kVX92, Sim::BenchLogPorts::kMicrocontrollerProductId, bytesOf("unread"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::diagnostics().contains(QStringLiteral("m_logOut null")), kLongWaitMs);
        QVERIFY(QDir(m_fixture.appData()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

private:
    RecordingFixture m_fixture;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestTroubleshootingRecording)
#include "test_troubleshooting_recording.moc"
