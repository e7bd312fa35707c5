#include "ModelSets.h"
#include "RecordingFixture.h"

#include "ShellTestSupport.h"

#include "online/DlgReportLog.h"
#include "pages/settings/recording/BoxRecordingRows.h"
#include "pages/settings/recording/LogTextDecoder.h"
#include "pages/settings/recording/TroubleshootingLogWriter.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"
#include "sim/CallLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Fixture = RecordingFixture;
using Row = TroubleshootingRecordingRow;

namespace {

// How one recording member behaves on its bench device. The device's switch calls as the
// bench logs them: "state n" for a Realtek box's CDC switch, "debug xx" (byte 23, level and
// state) and "connect n" (byte 24) for a UVC box's settings-block writes.
struct Member {
    TORV_DEVICE_TYPE type;
    const char* serial;
    quint16 productId;
    const char* folderCode;
    int waitMs;
    int cancelWaitMs;
    bool raw;
    QStringList startNow;
    QStringList startEnd;
    QStringList stopNow;
    QStringList cancelNow;
    QStringList cancelEnd;
    QStringList resume;
};

constexpr const char* kVX48Pro = "BX48P1";
constexpr const char* kSecondVX48Pro = "BX48P2";
constexpr const char* kVX62G2 = "BX62G1";
constexpr const char* kVX83V2 = "BX83V1";
constexpr const char* kVX29 = "BX29A1";
constexpr const char* kVX83 = "BX83A1";
constexpr const char* kNQ24G2 = "BQ24G1";

const QList<Member>& members()
{
    const QStringList on{"state 1"};
    const QStringList off{"state 0"};
    static const QList<Member> table{
        {TORV_DEVICE_VX48Pro, kVX48Pro, 0xb10a, "VX48Pro", 13000, 10000, true, on, {}, off, off, off, {}},
        {TORV_DEVICE_VX62G2, kVX62G2, 0xb10e, "VX62G2", 13000, 10000, true, on, {}, off, off, off, {}},
        {TORV_DEVICE_VX83V2, kVX83V2, 0xb109, "VX83", 13000, 10000, true, on, {}, off, off, off, {}},
        // The VX29's Cancel switches its state off first: the box leaves the bus then, so the
        // connection's write after it no longer reaches the box until the wait's end.
        {TORV_DEVICE_VX29, kVX29, 0xb108, "VX29", 12000, 12000, true, {"debug 11"}, {"debug 21", "connect 1"},
         {"connect 0", "debug 20"}, {"debug 20"}, {"debug 20", "connect 0"}, {"debug 11", "connect 1"}},
        {TORV_DEVICE_VX83, kVX83, 0xb101, "VX83", 13000, 13000, false, {"debug 11"}, {"debug 11", "connect 1"},
         {"debug 10"}, {"debug 10"}, {}, {"debug 11", "connect 1"}},
        {TORV_DEVICE_NQ24G2, kNQ24G2, 0xb10b, "NQ24G2", 13000, 13000, false, on, {}, off, off, {}, {}},
    };
    return table;
}

const Member& memberOf(TORV_DEVICE_TYPE type)
{
    for (const Member& member : members()) {
        if (member.type == type)
            return member;
    }
    qFatal("no member %d", int(type));
}

QByteArray modelName(TORV_DEVICE_TYPE type)
{
    const QLatin1StringView key = ModelSets::modelOf(type).key;
    return QByteArray(key.data(), key.size());
}

void addMemberRows()
{
    QTest::addColumn<int>("type");
    for (const Member& member : members())
        QTest::newRow(modelName(member.type).constData()) << int(member.type);
}

Sim::Bytes bytesOf(const QByteArray& text)
{
    return Sim::Bytes(text.begin(), text.end());
}

// The log with every time stamp as "[S]".
QByteArray stamped(const QByteArray& content)
{
    static const QRegularExpression stamp(QStringLiteral("\\[\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\]"));
    return QString::fromUtf8(content).replace(stamp, QStringLiteral("[S]")).toUtf8();
}

int visibleBoxes(const QWidget& page)
{
    int visible = 0;
    for (const auto* box : page.findChildren<DlgDebugMessageBox*>())
        visible += box->isVisible() ? 1 : 0;
    return visible;
}

void writeOldLogs(const QString& folder, const QString& code, int count)
{
    QVERIFY(QDir().mkpath(folder));
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (int index = 0; index < count; ++index) {
        QFile old(folder + QStringLiteral("/%1_old%2.log").arg(code).arg(index));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        QVERIFY(old.flush());
        QVERIFY(old.setFileTime(base.addSecs(index), QFileDevice::FileModificationTime));
    }
}

bool growTo(const QString& file, qint64 size)
{
    QFile grown(file);
    return grown.open(QIODevice::ReadWrite) && grown.resize(size);
}

}  // namespace

class TestBoxRecording : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TORV_DEVICE_TYPE>("TORV_DEVICE_TYPE");
        qRegisterMetaType<DEVICE_CDC_STATE>("DEVICE_CDC_STATE");
        m_fixture.setUp({{"VX48Pro", kVX48Pro},
                         {"VX48Pro", kSecondVX48Pro},
                         {"VX62G2", kVX62G2},
                         {"VX83V2", kVX83V2},
                         {"VX29", kVX29},
                         {"VX83", kVX83},
                         {"NQ24G2", kNQ24G2}});
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().size() >= 7, Fixture::kPortWaitMs);
    }

    // The UVC boxes' debug byte back at its factory value: level 0, state off.
    void init()
    {
        m_fixture.reset();
        for (const char* serial : {kVX29, kVX83})
            m_fixture.setSettingsByte(serial, 23, 0x10);
    }
    void cleanup() { m_fixture.tearDown(); }

    void rowsAreTheSixRecordingModels()
    {
        for (const Member& member : members())
            QVERIFY(BoxRecordingRows::of(member.type).has_value());
        QCOMPARE(BoxRecordingRows::types().size(), members().size());
        for (const TORV_DEVICE_TYPE other : {TORV_DEVICE_VX48, TORV_DEVICE_VX62, TORV_DEVICE_VX46G2, TORV_DEVICE_VX64})
            QVERIFY(!BoxRecordingRows::of(other).has_value());
    }

    // Start: states, setting, event and the device switched at once, Stop and Cancel usable;
    // after the member's wait the box closes, the capture opens in the member's folder and
    // state 1 follows.
    void startOpensTheCaptureAfterTheWait_data() { addMemberRows(); }
    void startOpensTheCaptureAfterTheWait()
    {
        const Member& member = memberOf(fetchType());
        TroubleshootingRecording& recording = m_fixture.build(rowOf(member), member.serial);
        RecordingBox& box = m_fixture.box();
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        const QString id = Fixture::idOf(member.serial);
        m_fixture.bench().callLog().clear();

        m_fixture.start();

        QCOMPARE(cdcStates(cdc, member.type), QList<int>{0});
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug[0][0].toString(), id);
        QCOMPARE(debug[0][1].toBool(), true);
        QVERIFY(CommonSettingManager::instance()->getDebugMode(id));
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEvents().back().name,
                 AnalyticsKeys::EnableDebugModeCount);
        QCOMPARE(switchCalls(member.serial), member.startNow);
        // The switch takes the box off the bus; it comes back with its port long before the
        // wait ends, and the controller held across it is stale until the wait's end opens it
        // again.
        QVERIFY(!m_fixture.bench().device(member.serial));
        QCOMPARE(visibleBoxes(box), 1);
        QVERIFY(box.btnStart->isHidden());
        QVERIFY(box.btnStop->isEnabled() && !box.btnStop->isHidden());
        QVERIFY(box.btnCancel->isEnabled());
        QVERIFY(!box.btnFeedback->isEnabled());
        QVERIFY(!box.lblDebguMsg->isHidden());

        m_fixture.bench().callLog().clear();
        QVERIFY(m_fixture.advance(member.waitMs - 1));
        QCOMPARE(cdc.size(), 1);
        QVERIFY(recording.portName().isEmpty());
        QVERIFY(m_fixture.logPortListed(member.serial, member.productId));
        bool on = false;
        QVERIFY(m_fixture.controller()->getDebugState(on) != 0);
        QVERIFY(m_fixture.advance(1));

        QCOMPARE(cdcStates(cdc, member.type), (QList<int>{0, 1}));
        QCOMPARE(visibleBoxes(box), 0);
        QCOMPARE(withoutReopening(switchCalls(member.serial, Reached::Only), member.startNow, member.startEnd),
                 member.startEnd);
        QCOMPARE(recording.portName(), m_fixture.portNameOf(member.serial));
        const QString folderName = QStringLiteral("/%1_").arg(QLatin1String(member.folderCode)) + recording.portName();
        QCOMPARE(recording.logFolder(), m_fixture.appData() + folderName);
        const QStringList logs = Fixture::logsIn(recording.logFolder());
        QCOMPARE(logs.size(), 1);
        const QRegularExpression name(QStringLiteral("^%1_\\d{8}_\\d{6}\\.log$").arg(QLatin1String(member.folderCode)));
        QVERIFY2(name.match(logs.front()).hasMatch(), qPrintable(logs.front()));
        QCOMPARE(QFileInfo(recording.logFolder() + QLatin1Char('/') + logs.front()).size(), 0);
        QCOMPARE(debug.size(), 1);
    }

    // Stop: the report row at once, states 2 then 3 after the wait, the files kept.
    void stopOffersTheReport_data() { addMemberRows(); }
    void stopOffersTheReport()
    {
        const Member& member = memberOf(fetchType());
        TroubleshootingRecording& recording = startedRecording(member);
        RecordingBox& box = m_fixture.box();
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        const QString folder = recording.logFolder();
        // The box is off the SDK's list while it re-enumerates.
        const QString id = Fixture::idOf(member.serial);
        m_fixture.bench().callLog().clear();

        box.btnStop->click();

        QCOMPARE(cdcStates(cdc, member.type), QList<int>{2});
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug[0][1].toBool(), false);
        QVERIFY(!CommonSettingManager::instance()->getDebugMode(id));
        QCOMPARE(switchCalls(member.serial), member.stopNow);
        QVERIFY(!m_fixture.bench().device(member.serial));
        QVERIFY(recording.reportOffered());
        QVERIFY(box.widgetRecording->isHidden());
        QVERIFY(box.lblDebguMsg->isHidden());
        QVERIFY(box.btnFeedback->isEnabled());
        QCOMPARE(visibleBoxes(box), 1);

        QVERIFY(m_fixture.advance(member.waitMs - 1));
        QCOMPARE(cdc.size(), 1);
        QVERIFY(m_fixture.bench().device(member.serial));
        QVERIFY(!m_fixture.logPortListed(member.serial, member.productId));
        QVERIFY(m_fixture.advance(1));
        QCOMPARE(cdcStates(cdc, member.type), (QList<int>{2, 3}));
        QCOMPARE(visibleBoxes(box), 0);
        QCOMPARE(Fixture::logsIn(folder).size(), 1);

        // Each click opens another report on the member's folder (the VX83's for the VX83V2);
        // Remove takes the folder and returns to idle.
        box.btnReportInfo->click();
        box.btnReportInfo->click();
        const QList<DlgReportLog*> reports = box.findChildren<DlgReportLog*>();
        QCOMPARE(reports.size(), 2);
        for (const DlgReportLog* report : reports)
            QCOMPARE(QDir(report->logFolder()), QDir(folder));
        box.btnReportDelete->click();
        QVERIFY(!QDir(folder).exists());
        QVERIFY(!recording.reportOffered());
        QVERIFY(!box.widgetRecording->isHidden());
    }

    // Cancel: no state on the raw members, 2 then 3 on the cleaning ones; at its end the whole
    // model-and-port folder goes, earlier recordings with it.
    void cancelRemovesTheFolder_data() { addMemberRows(); }
    void cancelRemovesTheFolder()
    {
        const Member& member = memberOf(fetchType());
        TroubleshootingRecording& recording = startedRecording(member);
        RecordingBox& box = m_fixture.box();
        const QString folder = recording.logFolder();
        writeOldLogs(folder, QLatin1String(member.folderCode), 2);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        m_fixture.bench().callLog().clear();

        box.btnCancel->click();

        const QList<int> now = member.raw ? QList<int>{} : QList<int>{2};
        QCOMPARE(cdcStates(cdc, member.type), now);
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug[0][1].toBool(), false);
        QCOMPARE(switchCalls(member.serial), member.cancelNow);
        QVERIFY(!recording.reportOffered());
        QVERIFY(!box.btnStart->isHidden());
        QVERIFY(!box.btnCancel->isEnabled());
        QVERIFY(QDir(folder).exists());

        m_fixture.bench().callLog().clear();
        QVERIFY(m_fixture.advance(member.cancelWaitMs - 1));
        QVERIFY(QDir(folder).exists());
        QVERIFY(m_fixture.advance(1));
        QCOMPARE(cdcStates(cdc, member.type), member.raw ? QList<int>{} : (QList<int>{2, 3}));
        QCOMPARE(withoutReopening(switchCalls(member.serial, Reached::Only), member.cancelNow, member.cancelEnd),
                 member.cancelEnd);
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(visibleBoxes(box), 0);
    }

    // Stop or Cancel during the start's wait switch at once and leave no box open; the start's
    // end no longer comes, so no capture opens on a device switched off.
    void stopOrCancelDuringTheStartWait_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("VX48Pro stop") << int(TORV_DEVICE_VX48Pro) << false << QList<int>{0, 2, 3};
        QTest::newRow("VX48Pro cancel") << int(TORV_DEVICE_VX48Pro) << true << QList<int>{0};
        QTest::newRow("VX29 stop") << int(TORV_DEVICE_VX29) << false << QList<int>{0, 2, 3};
        QTest::newRow("NQ24G2 cancel") << int(TORV_DEVICE_NQ24G2) << true << QList<int>{0, 2, 3};
    }
    void stopOrCancelDuringTheStartWait()
    {
        const Member& member = memberOf(fetchType());
        QFETCH(bool, cancel);
        QFETCH(QList<int>, states);
        TroubleshootingRecording& recording = m_fixture.build(rowOf(member), member.serial);
        RecordingBox& box = m_fixture.box();
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        m_fixture.start();
        QVERIFY(m_fixture.advance(member.waitMs / 2));
        QVERIFY(m_fixture.logPortListed(member.serial, member.productId));

        // The box is back with its port: the switch reaches it through a controller opened again.
        QPushButton* button = cancel ? box.btnCancel : box.btnStop;
        QVERIFY(button->isEnabled() && !button->isHidden());
        button->click();
        QCOMPARE(visibleBoxes(box), 1);
        QVERIFY(!m_fixture.bench().device(member.serial));

        QVERIFY(m_fixture.advance(2 * member.waitMs));
        QVERIFY(!m_fixture.logPortListed(member.serial, member.productId));
        QCOMPARE(cdcStates(cdc, member.type), states);
        QCOMPARE(visibleBoxes(box), 0);
        QVERIFY(recording.portName().isEmpty());
        QVERIFY(QDir(m_fixture.appData()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(recording.reportOffered(), !cancel);
    }

    // The page lets its device go during a wait: the wait's end never comes, its box closes.
    void releaseDropsThePendingWait()
    {
        const Member& member = memberOf(TORV_DEVICE_VX62G2);
        TroubleshootingRecording& recording = m_fixture.build(rowOf(member), member.serial);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        m_fixture.start();

        recording.release();

        QCOMPARE(visibleBoxes(m_fixture.box()), 0);
        m_fixture.time().advance(2 * member.waitMs);
        QCOMPARE(cdcStates(cdc, member.type), QList<int>{0});
        QVERIFY(recording.portName().isEmpty());
    }

    // A page built while its device records: the recording state without a box, a signal or
    // a setting, a new file and the folder trimmed to the four newest older ones.
    void restoresARunningRecording_data() { addMemberRows(); }
    void restoresARunningRecording()
    {
        const Member& member = memberOf(fetchType());
        const QString id = Fixture::idOf(member.serial);
        switchDevice(member, true);
        CommonSettingManager::instance()->setDebugMode(id, false);
        const QString folder = m_fixture.appData()
                               + QStringLiteral("/%1_").arg(QLatin1String(member.folderCode))
                               + m_fixture.portNameOf(member.serial);
        writeOldLogs(folder, QLatin1String(member.folderCode), 6);
        TroubleshootingRecording& recording = m_fixture.construct(rowOf(member), member.serial);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        QSignalSpy debug(&recording, &TroubleshootingRecording::notifyDebugState);
        m_fixture.bench().callLog().clear();

        QVERIFY(recording.resumeAtStart());

        RecordingBox& box = m_fixture.box();
        QVERIFY(cdc.isEmpty());
        QVERIFY(debug.isEmpty());
        QVERIFY(!CommonSettingManager::instance()->getDebugMode(id));
        QCOMPARE(visibleBoxes(box), 0);
        QVERIFY(box.findChildren<DlgTipMessageBox*>().isEmpty());
        QVERIFY(box.btnStart->isHidden());
        QVERIFY(!box.btnStop->isHidden());
        QVERIFY(box.btnCancel->isEnabled());
        QVERIFY(!box.lblDebguMsg->isHidden());
        QVERIFY(!box.btnFeedback->isEnabled());
        QCOMPARE(switchCalls(member.serial), member.resume);
        QCOMPARE(recording.logFolder(), folder);
        const QStringList logs = Fixture::logsIn(folder);
        QCOMPARE(logs.size(), 5);
        const QString code = QLatin1String(member.folderCode);
        for (const int gone : {0, 1})
            QVERIFY(!logs.contains(QStringLiteral("%1_old%2.log").arg(code).arg(gone)));
        QCOMPARE(logs.filter(QRegularExpression(QStringLiteral("^%1_\\d{8}_\\d{6}\\.log$").arg(code))).size(), 1);
        switchDevice(member, false);
    }

    // What the port delivers reaches the disk chunk by chunk with CR LF line ends: raw members
    // as received under one stamp line (a received CR LF as CR CR LF), cleaning members
    // cleaned, each chunk under a stamp line of its own.
    void storesTheChunks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("onDisk");
        const QList<QByteArray> raw{"abc\r\n\tdef\n", "second\r", "x\n", "\ry"};
        const QByteArray rawDisk("[S]\r\nabc\r\r\n\tdef\r\nsecond\rx\r\n\ry");
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << raw << rawDisk;
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << raw << rawDisk;
        const QList<QByteArray> cleaning{"\n\r\n\rabc\n\r", "\n  two\t\n", "x\n", "\ry", "\n"};
        const QByteArray cleanedDisk("\r\n[S]\r\nabc\r\n"
                                     "\r\n[S]\r\n two\r\n"
                                     "\r\n[S]\r\nx\r\n"
                                     "\r\n[S]\r\n\ry"
                                     "\r\n[S]\r\n");
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83) << cleaning << cleanedDisk;
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << cleaning << cleanedDisk;
    }
    void storesTheChunks()
    {
        const Member& member = memberOf(fetchType());
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, onDisk);
        TroubleshootingRecording& recording = startedRecording(member);
        const QString log = onlyLog(recording.logFolder());
        QVERIFY(!log.isEmpty());
        for (const QByteArray& chunk : chunks)
            sendAndWait(member, log, chunk);
        QCOMPARE(stamped(Fixture::contentOf(log)), onDisk);
    }

    // A character split across two writes, or across a new file, arrives whole; a capture that
    // ends inside one ends its file with U+FFFD.
    // The file that holds the character, stamps as "[S]": across a rotation the new one, which
    // the rest of the character begins.
    void keepsSplitCharactersWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("acrossRotation");
        QTest::addColumn<QByteArray>("holding");
        QTest::newRow("VX48Pro across writes")
            << int(TORV_DEVICE_VX48Pro) << false << QByteArray("[S]\r\nx\xE4\xB8\xAD y");
        QTest::newRow("VX48Pro across a rotation")
            << int(TORV_DEVICE_VX48Pro) << true << QByteArray("[S]\r\n\xE4\xB8\xAD y");
        QTest::newRow("NQ24G2 across writes")
            << int(TORV_DEVICE_NQ24G2) << false << QByteArray("\r\n[S]\r\nx\r\n[S]\r\n\xE4\xB8\xAD y");
        QTest::newRow("NQ24G2 across a rotation")
            << int(TORV_DEVICE_NQ24G2) << true << QByteArray("\r\n[S]\r\n\xE4\xB8\xAD y");
    }
    void keepsSplitCharactersWhole()
    {
        const Member& member = memberOf(fetchType());
        QFETCH(bool, acrossRotation);
        QFETCH(QByteArray, holding);
        TroubleshootingRecording& recording = startedRecording(member);
        const QString folder = recording.logFolder();
        const QString log = onlyLog(folder);
        if (acrossRotation)
            QVERIFY(growTo(log, TroubleshootingLogWriter::kRotationBytes + 1));

        sendAndWait(member, log, "x\xE4\xB8");
        m_fixture.sendLog(member.serial, member.productId, bytesOf("\xAD y"));
        QTRY_VERIFY_WITH_TIMEOUT(!filesHolding(folder, "\xE4\xB8\xAD y").isEmpty(), Fixture::kPortWaitMs);

        const QStringList found = filesHolding(folder, "\xE4\xB8\xAD y");
        QCOMPARE(found.size(), 1);
        QCOMPARE(stamped(Fixture::contentOf(found.front())), holding);
        QVERIFY(filesHolding(folder, "\xEF\xBF\xBD").isEmpty());
    }

    void endsAHeldCharacterAsReplacement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("release");
        QTest::newRow("VX48Pro stop") << int(TORV_DEVICE_VX48Pro) << false;
        QTest::newRow("VX83 stop") << int(TORV_DEVICE_VX83) << false;
        QTest::newRow("VX29 released by its page") << int(TORV_DEVICE_VX29) << true;
    }
    void endsAHeldCharacterAsReplacement()
    {
        const Member& member = memberOf(fetchType());
        QFETCH(bool, release);
        TroubleshootingRecording& recording = startedRecording(member);
        const QString log = onlyLog(recording.logFolder());
        sendAndWait(member, log, "end\xF0\x9F\x98");
        QVERIFY(!Fixture::contentOf(log).contains("\xF0"));

        if (release)
            recording.release();
        else
            m_fixture.box().btnStop->click();

        QVERIFY(Fixture::contentOf(log).endsWith("end\xEF\xBF\xBD"));
        QCOMPARE(visibleBoxes(m_fixture.box()), release ? 0 : 1);
        QVERIFY(m_fixture.advance(member.waitMs));
        QCOMPARE(visibleBoxes(m_fixture.box()), 0);
    }

    // No port of the product id when the start's wait ends: state 1 and the recording state
    // all the same, no file.
    void noMatchingPortWritesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("VX62G2") << int(TORV_DEVICE_VX62G2);
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83);
    }
    void noMatchingPortWritesNothing()
    {
        const Member& member = memberOf(fetchType());
        TroubleshootingRecording& recording = m_fixture.build(rowOf(member), member.serial);
        QSignalSpy cdc(&recording, &TroubleshootingRecording::notifyCdcState);
        m_fixture.start();
        QVERIFY(m_fixture.advance(int(Sim::Bench::kReenumerationTime.count())));
        m_fixture.switchLogOutputsOff(member.serial);
        QVERIFY(m_fixture.advance(member.waitMs - int(Sim::Bench::kReenumerationTime.count())));

        QCOMPARE(cdcStates(cdc, member.type), (QList<int>{0, 1}));
        QVERIFY(recording.portName().isEmpty());
        QVERIFY(!m_fixture.box().btnStop->isHidden());
        QVERIFY(QDir(m_fixture.appData()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // On a fresh account the data folder does not exist yet: it is made with the log folder.
    void createsAMissingDataFolder()
    {
        QTemporaryDir fresh;
        const QByteArray kept = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", kept); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(fresh.path() + QStringLiteral("/home/.local/share")));
        QVERIFY(!QDir(m_fixture.appData()).exists());
        const Member& member = memberOf(TORV_DEVICE_VX48Pro);

        TroubleshootingRecording& recording = startedRecording(member);

        QVERIFY(recording.logFolder().startsWith(fresh.path()));
        const QString log = onlyLog(recording.logFolder());
        QVERIFY(!log.isEmpty());
        sendAndWait(member, log, "first");
        QCOMPARE(stamped(Fixture::contentOf(log)), QByteArray("[S]\r\nfirst"));
    }

    // Two devices of one model: each recording takes its own device's port.
    void twoDevicesOfOneModelRecordTheirOwnPorts()
    {
        const Member& member = memberOf(TORV_DEVICE_VX48Pro);
        Member second = member;
        second.serial = kSecondVX48Pro;
        switchDevice(member, true);
        switchDevice(second, true);
        // The registry keeps one device open: each page resumes with its controller just opened.
        SecondPage other(rowOf(member), kSecondVX48Pro);
        QVERIFY(other.recording->resumeAtStart());
        TroubleshootingRecording& first = m_fixture.build(rowOf(member), member.serial);

        QCOMPARE(first.portName(), m_fixture.portNameOf(member.serial));
        QCOMPARE(other.recording->portName(), m_fixture.portNameOf(kSecondVX48Pro));
        QVERIFY(first.portName() != other.recording->portName());
        const QString firstLog = onlyLog(first.logFolder());
        const QString otherLog = onlyLog(other.recording->logFolder());
        sendAndWait(second, otherLog, "from the second");
        sendAndWait(member, firstLog, "from the first");
        QVERIFY(!Fixture::contentOf(firstLog).contains("second"));
        QVERIFY(!Fixture::contentOf(otherLog).contains("first"));
        other.recording->release();
        switchDevice(member, false);
        switchDevice(second, false);
    }

    // With the port open and no log file, the data stay in the port: the program's buffer is
    // bounded, so the terminal fills and refuses more.
    void leavesDataUnreadWithoutALogFile()
    {
        const Member& member = memberOf(TORV_DEVICE_VX48Pro);
        switchDevice(member, true);
        const QString folder = m_fixture.appData() + QStringLiteral("/VX48Pro_") + m_fixture.portNameOf(member.serial);
        QVERIFY(QDir().mkpath(m_fixture.appData()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TroubleshootingRecording& recording = m_fixture.build(rowOf(member), member.serial);
        QCOMPARE(recording.portName(), m_fixture.portNameOf(member.serial));
        QVERIFY(Fixture::diagnostics().contains(QStringLiteral("m_logFile not open")));

        // A full terminal is refused only once the program, given the chance to read, read no
        // more.
        const Sim::Bytes block(4096, 'x');
        const qint64 unbounded = 64 * 1024 * 1024;
        auto accepted = [&] {
            if (m_fixture.bench().logPorts().write(member.serial, member.productId, block).ok())
                return true;
            QCoreApplication::processEvents();
            return m_fixture.bench().logPorts().write(member.serial, member.productId, block).ok();
        };
        qint64 sent = 0;
        while (sent < unbounded && accepted()) {
            sent += qint64(block.size());
            QCoreApplication::processEvents();
        }
        QVERIFY2(sent < unbounded, "the program read every byte");
        QCOMPARE(QFileInfo(folder).size(), 0);
        recording.release();
        switchDevice(member, false);
    }

    void decoderFindsAnIncompleteTail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tail");
        QTest::newRow("ascii") << QByteArray("abc") << 0;
        QTest::newRow("whole three-byte character") << QByteArray("a\xE4\xB8\xAD") << 0;
        QTest::newRow("lead of three") << QByteArray("a\xE4") << 1;
        QTest::newRow("two of three") << QByteArray("a\xE4\xB8") << 2;
        QTest::newRow("three of four") << QByteArray("\xF0\x9F\x98") << 3;
        QTest::newRow("whole four-byte character") << QByteArray("\xF0\x9F\x98\x80") << 0;
        QTest::newRow("stray continuations") << QByteArray("a\x80\x80\x80") << 0;
        QTest::newRow("invalid lead") << QByteArray("a\xFF") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void decoderFindsAnIncompleteTail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, tail);
        QCOMPARE(LogTextDecoder::incompleteTailOf(bytes), qsizetype(tail));
    }

    void decoderCarriesAndFinishes()
    {
        LogTextDecoder decoder;
        QCOMPARE(decoder.decode("a\xF0\x9F"), QStringLiteral("a"));
        QVERIFY(decoder.holdsPartialCharacter());
        QCOMPARE(decoder.decode("\x98\x80!"), QString::fromUtf8("\xF0\x9F\x98\x80!"));
        QCOMPARE(decoder.decode("\xE4\xB8"), QString());
        // Held bytes that the next chunk does not complete decode with it, invalid as they are.
        QCOMPARE(decoder.decode("x"), QString::fromUtf8("\xE4\xB8x"));
        QCOMPARE(decoder.decode("\xC3"), QString());
        QCOMPARE(decoder.finish(), QString(QChar::ReplacementCharacter));
        QVERIFY(!decoder.holdsPartialCharacter());
        QCOMPARE(decoder.finish(), QString());
    }

    // The clean-up keeps the four newest "*.log" files by modification time, whatever their
    // names, and nothing else is touched.
    void writerKeepsTheFourNewestLogs_data()
    {
        QTest::addColumn<int>("logs");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("six") << 6 << QStringList{"b5.log", "b4.log"};
        QTest::newRow("five") << 5 << QStringList{"b4.log"};
        QTest::newRow("four") << 4 << QStringList{};
        QTest::newRow("none") << 0 << QStringList{};
    }
    void writerKeepsTheFourNewestLogs()
    {
        QFETCH(int, logs);
        QFETCH(QStringList, removed);
        TroubleshootingLogWriter writer(QStringLiteral("VX48Pro"), TroubleshootingLogWriter::LineEnds::CrLf,
                                        TroubleshootingLogWriter::TakenName::Emptied);
        const QString folder = writer.folderOf(QStringLiteral("ttyACM7"));
        QVERIFY(QDir().mkpath(folder));
        const QDateTime base = QDateTime::currentDateTime().addDays(-2);
        QStringList all;
        // Names run against the times: b5 is the oldest file.
        for (int index = 0; index < logs; ++index) {
            const QString name = QStringLiteral("b%1.log").arg(logs - 1 - index);
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(base.addSecs(index), QFileDevice::FileModificationTime));
            all << name;
        }
        QFile other(folder + QStringLiteral("/old.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(other.setFileTime(base.addDays(-1), QFileDevice::FileModificationTime));

        writer.removeOldLogs(QStringLiteral("ttyACM7"));

        for (const QString& name : all)
            QCOMPARE(QFileInfo::exists(folder + QLatin1Char('/') + name), !removed.contains(name));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/old.txt")));
        QVERIFY(QDir(folder).removeRecursively());
        writer.removeOldLogs(QStringLiteral("ttyACM7"));
        QVERIFY(!QDir(folder).exists());
    }

    // Past the limit, not at it; the stamp line begins a file, CR LF on disk; a file of a
    // taken name is emptied, or numbered for group A's rows.
    void writerRotatesAndStoresCrLf()
    {
        TroubleshootingLogWriter writer(QStringLiteral("VX62G2"), TroubleshootingLogWriter::LineEnds::CrLf,
                                        TroubleshootingLogWriter::TakenName::Emptied);
        QVERIFY(writer.createLogFile(QStringLiteral("ttyACM3")));
        QVERIFY(!writer.isPastLimit());
        writer.writeChunk(QStringLiteral("[01/02 03:04:05]"), QStringLiteral("a\nb\r\n"));
        writer.writeChunk(QStringLiteral("[01/02 03:04:06]"), QStringLiteral("c"));
        QCOMPARE(Fixture::contentOf(writer.fileName()), QByteArray("[01/02 03:04:05]\r\na\r\nb\r\r\nc"));
        QVERIFY(growTo(writer.fileName(), TroubleshootingLogWriter::kRotationBytes));
        QVERIFY(!writer.isPastLimit());
        QVERIFY(growTo(writer.fileName(), TroubleshootingLogWriter::kRotationBytes + 1));
        QVERIFY(writer.isPastLimit());
        writer.close();
    }

    void writerEmptiesOrNumbersATakenName_data()
    {
        QTest::addColumn<bool>("emptied");
        QTest::newRow("group B: emptied") << true;
        QTest::newRow("group A: numbered") << false;
    }
    void writerEmptiesOrNumbersATakenName()
    {
        QFETCH(bool, emptied);
        TroubleshootingLogWriter writer(QStringLiteral("VX29"), TroubleshootingLogWriter::LineEnds::Lf,
                                        emptied ? TroubleshootingLogWriter::TakenName::Emptied
                                                : TroubleshootingLogWriter::TakenName::Numbered);
        const QString folder = writer.folderOf(QStringLiteral("ttyACM4"));
        QVERIFY(QDir().mkpath(folder));
        // The names of this second and the next two, so that the open finds its own taken.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int second = 0; second < 3; ++second) {
            const QString time = now.addSecs(second).toString(QStringLiteral("yyyyMMdd_hhmmss"));
            const QString name = folder + QStringLiteral("/VX29_%1.log").arg(time);
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
            taken << name;
        }

        QVERIFY(writer.createLogFile(QStringLiteral("ttyACM4")));

        QCOMPARE(taken.contains(writer.fileName()), emptied);
        int emptiedFiles = 0;
        for (const QString& name : taken)
            emptiedFiles += Fixture::contentOf(name).isEmpty() ? 1 : 0;
        QCOMPARE(emptiedFiles, emptied ? 1 : 0);
        QCOMPARE(Fixture::logsIn(folder).size(), emptied ? 3 : 4);
        writer.close();
        QVERIFY(QDir(folder).removeRecursively());
    }

    // Another account's links to nothing at the names of this second and the next two (a run as
    // root in its home): the numbered log takes a name of its own, and nothing is made where they
    // point.
    void aNumberedLogPassesOverLinksAtItsNames()
    {
        TroubleshootingLogWriter writer(QStringLiteral("VX29"), TroubleshootingLogWriter::LineEnds::Lf,
                                        TroubleshootingLogWriter::TakenName::Numbered);
        const QString folder = writer.folderOf(QStringLiteral("ttyACM5"));
        QVERIFY(QDir().mkpath(folder));
        const QTemporaryDir elsewhere;
        const QDateTime now = QDateTime::currentDateTime();
        QStringList links;
        for (int second = 0; second < 3; ++second) {
            const QString time = now.addSecs(second).toString(QStringLiteral("yyyyMMdd_hhmmss"));
            links << folder + QStringLiteral("/VX29_%1.log").arg(time);
            QVERIFY(QFile::link(elsewhere.filePath(time), links.last()));
        }

        QVERIFY(writer.createLogFile(QStringLiteral("ttyACM5")));

        QVERIFY2(!links.contains(writer.fileName()), qPrintable(writer.fileName()));
        QVERIFY(QFileInfo(writer.fileName()).isFile() && !QFileInfo(writer.fileName()).isSymLink());
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        writer.close();
        QVERIFY(QDir(folder).removeRecursively());
    }

private:
    // A second page of its own on another device.
    struct SecondPage {
        SecondPage(const Row& row, const char* serial)
            : key(QStringLiteral("vid_d7e3&pid_%1").arg(row.sources.front().productId, 4, 16))
            , id(Fixture::idOf(serial))
        {
            auto reopen = [this] { return controller = UtilityToolSdkManager::instance()->openDevice(key, id, {}); };
            reopen();
            TroubleshootingRecordingHost host;
            host.page = &box;
            host.deviceId = id;
            host.textContext = "WidgetVX48G2Settings";
            host.familyContext = "WidgetVX48G2Settings";
            host.controller = [this] { return controller; };
            host.reacquire = reopen;
            recording = std::make_unique<TroubleshootingRecording>(row, box.widgets(), host, nullptr);
        }

        RecordingBox box;
        QString key;
        QString id;
        TroubleshootingRecordingHost::Controller* controller = nullptr;
        std::unique_ptr<TroubleshootingRecording> recording;
    };

    static TORV_DEVICE_TYPE fetchType()
    {
        QFETCH(int, type);
        return TORV_DEVICE_TYPE(type);
    }

    static Row rowOf(const Member& member) { return *BoxRecordingRows::of(member.type); }

    // The states of the spy's signals, each checked to carry the member's type.
    static QList<int> cdcStates(const QSignalSpy& spy, TORV_DEVICE_TYPE type)
    {
        QList<int> states;
        for (const QList<QVariant>& signal : spy) {
            if (signal[0].value<TORV_DEVICE_TYPE>() != type)
                states << -1;
            states << int(signal[1].value<DEVICE_CDC_STATE>());
        }
        return states;
    }

    // Whether the switch calls listed are all the page sent, or only those that reached the box
    // (not the device object of before a re-enumeration).
    enum class Reached { Any, Only };
    QStringList switchCalls(const char* serial, Reached reached = Reached::Any) const
    {
        QStringList calls;
        for (const Sim::CallRecord& call : m_fixture.bench().callLog().records()) {
            if (call.serial != serial || (reached == Reached::Only && call.status != Sim::CallStatus::Ok))
                continue;
            if (call.callKind == "chip.AT_USB_CDC_OnOff" && call.request.size() == 1) {
                calls << QStringLiteral("state %1").arg(int(call.request[0]));
                continue;
            }
            const QByteArray request(reinterpret_cast<const char*>(call.request.data()),
                                     qsizetype(call.request.size()));
            if (call.callKind != "xu.set" || request.size() < 8 + 25 || request[3] != 11)
                continue;
            const QByteArray block = request.mid(8);
            if (block[20] == 4)
                calls << QStringLiteral("debug %1").arg(quint8(block[23]), 2, 16, QLatin1Char('0'));
            else if (block[20] == 8)
                calls << QStringLiteral("connect %1").arg(int(block[24]));
        }
        return calls;
    }

    // Opening a VX29 again sets its clock, a write of the same block that carries its debug byte
    // as the switch before (calls) left it; the calls without those before the expected ones.
    static QStringList withoutReopening(QStringList calls, const QStringList& before, const QStringList& expected)
    {
        const QString standing = before.isEmpty() ? QString() : before.last();
        while (calls.size() > expected.size() && calls.front() == standing)
            calls.removeFirst();
        return calls;
    }

    // The device's debug state switched through its own controller, as another program would;
    // the box re-enumerates and is back on the bus when this returns.
    void switchDevice(const Member& member, bool on)
    {
        QString key = QStringLiteral("vid_d7e3&pid_%1").arg(member.productId, 4, 16);
        auto* controller = UtilityToolSdkManager::instance()->openDevice(key, Fixture::idOf(member.serial), {});
        QVERIFY(controller);
        controller->setDebugState(on);
        QVERIFY(m_fixture.advance(int(Sim::Bench::kReenumerationTime.count())));
        QCOMPARE(m_fixture.logPortListed(member.serial, member.productId), on);
    }

    TroubleshootingRecording& startedRecording(const Member& member)
    {
        TroubleshootingRecording& recording = m_fixture.build(rowOf(member), member.serial);
        m_fixture.start();
        if (!m_fixture.advance(member.waitMs))
            qFatal("the box did not come back before the start's wait ended");
        return recording;
    }

    static QString onlyLog(const QString& folder)
    {
        const QStringList logs = Fixture::logsIn(folder);
        return logs.size() == 1 ? folder + QLatin1Char('/') + logs.front() : QString();
    }

    static QStringList filesHolding(const QString& folder, const QByteArray& text)
    {
        QStringList holding;
        for (const QString& name : Fixture::logsIn(folder)) {
            if (Fixture::contentOf(folder + QLatin1Char('/') + name).contains(text))
                holding << folder + QLatin1Char('/') + name;
        }
        return holding;
    }

    // Sends a chunk and waits until the recording has taken it, so that the next one is read
    // apart. A log the test grew is written from its start, within the size it has: there the
    // sign is a rotation, which empties the file or, in the next second, starts another one.
    void sendAndWait(const Member& member, const QString& log, const QByteArray& chunk)
    {
        const QString folder = QFileInfo(log).path();
        const QStringList before = logsAndSizes(folder);
        m_fixture.sendLog(member.serial, member.productId, bytesOf(chunk));
        QTRY_VERIFY_WITH_TIMEOUT(logsAndSizes(folder) != before, Fixture::kPortWaitMs);
    }

    static QStringList logsAndSizes(const QString& folder)
    {
        QStringList entries;
        for (const QString& name : Fixture::logsIn(folder))
            entries << name + QLatin1Char(' ') + QString::number(QFileInfo(folder + QLatin1Char('/') + name).size());
        return entries;
    }

    RecordingFixture m_fixture;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestBoxRecording)
#include "test_box_recording.moc"
