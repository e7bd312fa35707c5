#include "ModelSets.h"
#include "RecordingFixture.h"

#include "pages/settings/SettingsPageRow.h"
#include "pages/settings/recording/SerialPortLockFile.h"
#include "pages/settings/recording/TroubleshootingLogWriter.h"
#include "services/UtilityToolSdkManager.h"

#include "sim/Bench.h"
#include "sim/BenchLogPorts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <ctime>
#include <sys/resource.h>

using Fixture = RecordingFixture;

namespace {

// Long enough for a port read without end to show in the processor time.
constexpr qint64 kWatchedMs = 300;

Sim::Bytes bytesOf(const QByteArray& text)
{
    return Sim::Bytes(text.begin(), text.end());
}

// The lines that tell a lost port was taken again.
QStringList portBackLines()
{
    static const QRegularExpression back(QStringLiteral("^port \\S+ back$"));
    return Fixture::diagnostics().filter(back);
}

// The processor time of the whole process against the wall time, both from the watch's making.
class ProcessorWatch {
public:
    ProcessorWatch()
        : m_processor(processorNow())
        , m_wall(std::chrono::steady_clock::now())
    {
    }

    qint64 wallMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_wall).count();
    }
    double share() const { return (processorNow() - m_processor) / (double(wallMs()) / 1000.0); }

private:
    static double processorNow()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }

    double m_processor;
    std::chrono::steady_clock::time_point m_wall;
};

// The recording models of the table: a Realtek box of group A and a UVC box of group B.
struct Member {
    const char* name;
    TORV_DEVICE_TYPE type;
    const char* serial;
    int productId;
};

const Member kMembers[] = {
    {"VX48G2", TORV_DEVICE_VX48G2, Fixture::kVX48G2, 0xb10c},
    {"VX83", TORV_DEVICE_VX83, Fixture::kVX83, 0xb101},
};

void addMemberColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<int>("productId");
}

QTestData& memberRow(const Member& member, const QByteArray& suffix = {})
{
    return QTest::newRow(QByteArray(member.name + suffix).constData())
           << int(member.type) << QByteArray(member.serial) << member.productId;
}

// The log file's size is its limit: the next write fails as on a full disk. A write past the
// limit raises SIGXFSZ, which the process ignores meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    bool isSet() const { return m_set; }

private:
    void (*m_signal)(int);
    rlimit m_before{};
    bool m_set = false;
};

}  // namespace

class TestRecordingFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TORV_DEVICE_TYPE>("TORV_DEVICE_TYPE");
        qRegisterMetaType<DEVICE_CDC_STATE>("DEVICE_CDC_STATE");
        m_fixture.setUp();
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().size() >= 4, Fixture::kPortWaitMs);
    }

    void init() { m_fixture.reset(); }
    void cleanup() { m_fixture.tearDown(); }

    // The device resets during a recording: its port hangs up. The page closes it at once,
    // says so once and uses no processor meanwhile; it takes the port again when it is back,
    // be it before its first look or after some, and goes on in the same log file.
    void aHungUpPortIsTakenAgainOnItsReturn_data()
    {
        addMemberColumns();
        QTest::addColumn<int>("looksAway");
        for (const Member& member : kMembers) {
            memberRow(member, ", back at once") << 0;
            memberRow(member, ", away for three looks") << 3;
        }
    }
    void aHungUpPortIsTakenAgainOnItsReturn()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, serial);
        QFETCH(int, productId);
        QFETCH(int, looksAway);
        const QString log = startRecording(TORV_DEVICE_TYPE(type), serial, quint16(productId));
        QVERIFY(!log.isEmpty());
        const QString lost = QStringLiteral("port %1 lost: ").arg(m_fixture.portNameOf(serial));
        Sim::BenchLogPorts& ports = m_fixture.bench().logPorts();

        const ProcessorWatch watch;
        QVERIFY(ports.hangUp(serial.constData(), quint16(productId)).ok());
        QTRY_VERIFY_WITH_TIMEOUT(!Fixture::diagnostics().filter(lost).isEmpty() && watch.wallMs() >= kWatchedMs,
                                 Fixture::kPortWaitMs);
        QVERIFY2(watch.share() < 0.25, qPrintable(QString::number(watch.share())));
        // The hang-up by its name, not by whatever errno held before the read.
        QCOMPARE(Fixture::diagnostics().filter(lost), QStringList{lost + QStringLiteral("hung up")});

        if (looksAway > 0) {
            QVERIFY(m_fixture.advance(looksAway * 1000));
            QVERIFY(portBackLines().isEmpty());
        }
        QVERIFY(ports.restore(serial.constData(), quint16(productId)).ok());
        QVERIFY(m_fixture.advance(999));
        QVERIFY(portBackLines().isEmpty());
        QVERIFY(m_fixture.advance(1));
        QCOMPARE(portBackLines(), QStringList{QStringLiteral("port %1 back").arg(m_fixture.portNameOf(serial))});
        m_fixture.sendLog(serial, quint16(productId), bytesOf("after the reset"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("after the reset"), Fixture::kPortWaitMs);
        QVERIFY(Fixture::contentOf(log).contains("before the reset"));
        QCOMPARE(Fixture::logsIn(m_fixture.recording().logFolder()).size(), 1);
        QVERIFY(!m_fixture.box().btnStop->isHidden());
        QVERIFY(!m_fixture.recording().reportOffered());
    }

    // A port that is not back within a switch's wait (13000 ms) ends the recording as Stop
    // does: the output switched off, the report of what was recorded offered.
    void aPortThatStaysAwayEndsTheRecordingAsStopDoes_data()
    {
        addMemberColumns();
        for (const Member& member : kMembers)
            memberRow(member);
    }
    void aPortThatStaysAwayEndsTheRecordingAsStopDoes()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, serial);
        QFETCH(int, productId);
        const QString log = startRecording(TORV_DEVICE_TYPE(type), serial, quint16(productId));
        QVERIFY(!log.isEmpty());
        QSignalSpy cdc(&m_fixture.recording(), &TroubleshootingRecording::notifyCdcState);
        QVERIFY(m_fixture.bench().logPorts().hangUp(serial.constData(), quint16(productId)).ok());
        QVERIFY(seenLost());

        QVERIFY(m_fixture.advance(12999));
        QCOMPARE(cdc.size(), 0);
        QVERIFY(!m_fixture.box().btnStop->isHidden());
        QVERIFY(m_fixture.advance(1));
        QVERIFY(Fixture::diagnostics().contains(QStringLiteral("port not back, recording stopped")));
        QCOMPARE(cdc.size(), 1);
        QCOMPARE(cdc[0][1].value<DEVICE_CDC_STATE>(), DEVICE_CDC_SWITCHING_OFF);
        QVERIFY(m_fixture.recording().reportOffered());
        QVERIFY(m_fixture.box().lblDebguMsg->isHidden());
        QVERIFY(Fixture::contentOf(log).contains("before the reset"));

        // Back after the end, the port is not taken again.
        QVERIFY(m_fixture.bench().logPorts().restore(serial.constData(), quint16(productId)).ok());
        QVERIFY(m_fixture.advance(13000));
        QVERIFY(portBackLines().isEmpty());
    }

    // Stop while the port is away closes the log and ends the look for the port: nothing is
    // taken again later.
    void stopEndsTheLookForALostPort()
    {
        const QString log = startRecording(TORV_DEVICE_VX48G2, Fixture::kVX48G2, 0xb10c);
        QVERIFY(!log.isEmpty());
        QVERIFY(m_fixture.bench().logPorts().hangUp(Fixture::kVX48G2, 0xb10c).ok());
        QVERIFY(seenLost());
        QCOMPARE(Fixture::accessModesOn(log).size(), 1);
        m_fixture.box().btnStop->click();
        QVERIFY(Fixture::accessModesOn(log).isEmpty());
        QVERIFY(m_fixture.bench().logPorts().restore(Fixture::kVX48G2, 0xb10c).ok());
        QVERIFY(m_fixture.advance(26000));
        QVERIFY(portBackLines().isEmpty());
        QVERIFY(!Fixture::diagnostics().contains(QStringLiteral("port not back, recording stopped")));
    }

    // Two devices of one model, the recorded one's port hung up while the other's writes: the
    // look for the lost port never takes the other's, be the ports named after their devices,
    // after no serial but below their USB devices, or after nothing at all (from the hang-up
    // on); not at once, not after three looks, not when it gives up.
    void aLostPortIsNeverReplacedByAnotherDevicesPort_data()
    {
        QTest::addColumn<int>("listing");
        QTest::newRow("ports named after their devices") << int(Fixture::PortListing::AsTheyAre);
        QTest::newRow("ports without a serial") << int(Fixture::PortListing::WithoutSerials);
        QTest::newRow("ports without a serial or USB device") << int(Fixture::PortListing::WithoutSerialsOrUsbDevices);
    }
    void aLostPortIsNeverReplacedByAnotherDevicesPort()
    {
        QFETCH(int, listing);
        const auto atTheReturn = Fixture::PortListing(listing);
        m_fixture.listPorts(atTheReturn == Fixture::PortListing::AsTheyAre ? atTheReturn
                                                                          : Fixture::PortListing::WithoutSerials);
        const QString log = startRecording(TORV_DEVICE_VX48G2, Fixture::kVX48G2, 0xb10c);
        QVERIFY(!log.isEmpty());
        m_fixture.listPorts(atTheReturn);
        m_fixture.setCdc(Fixture::kSecondVX48G2, 1);
        const QString othersPort = m_fixture.portPathOf(Fixture::kSecondVX48G2);
        const QList<int> benchsOwn = Fixture::accessModesOn(othersPort);
        QVERIFY(m_fixture.bench().logPorts().hangUp(Fixture::kVX48G2, 0xb10c).ok());
        QVERIFY(seenLost());

        const struct {
            const char* when;
            int ms;
        } moments[] = {{"at once", 0}, {"after three looks", 3000}, {"after the give-up", 10000}};
        for (const auto& moment : moments) {
            QVERIFY(m_fixture.advance(moment.ms));
            m_fixture.sendLog(Fixture::kSecondVX48G2, 0xb10c, bytesOf("the other device"));
            QVERIFY2(Fixture::accessModesOn(othersPort) == benchsOwn, moment.when);
            QVERIFY2(portBackLines().isEmpty(), moment.when);
            QVERIFY2(!Fixture::contentOf(log).contains("the other device"), moment.when);
        }
        QVERIFY(Fixture::diagnostics().contains(QStringLiteral("port not back, recording stopped")));
        QVERIFY(m_fixture.recording().reportOffered());
    }

    // Ports without a serial: a lost port is taken again on its return when it lies below its
    // device's USB device, or while its device is the one of its product id listed; with a
    // second device of the model listed and no USB device told the port may be that one's, so
    // it is left and the recording ends as it does for a port that stays away.
    void aPortWithoutASerialIsTakenBackOnlyForTheOneDeviceOfItsModel_data()
    {
        addMemberColumns();
        QTest::addColumn<bool>("usbDevicesTold");
        QTest::addColumn<bool>("takenBack");
        memberRow(kMembers[1], ", the one device of its model") << false << true;
        memberRow(kMembers[0], ", two devices of its model listed, below their USB devices") << true << true;
        memberRow(kMembers[0], ", two devices of its model listed") << false << false;
    }
    void aPortWithoutASerialIsTakenBackOnlyForTheOneDeviceOfItsModel()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, serial);
        QFETCH(int, productId);
        QFETCH(bool, usbDevicesTold);
        QFETCH(bool, takenBack);
        m_fixture.listPorts(Fixture::PortListing::WithoutSerials);
        const QString log = startRecording(TORV_DEVICE_TYPE(type), serial, quint16(productId));
        QVERIFY(!log.isEmpty());
        if (!usbDevicesTold)
            m_fixture.listPorts(Fixture::PortListing::WithoutSerialsOrUsbDevices);
        const QString back = QStringLiteral("port %1 back").arg(m_fixture.portNameOf(serial));
        QVERIFY(m_fixture.bench().logPorts().hangUp(serial.constData(), quint16(productId)).ok());
        QVERIFY(seenLost());
        QVERIFY(m_fixture.bench().logPorts().restore(serial.constData(), quint16(productId)).ok());

        QVERIFY(m_fixture.advance(1000));
        if (takenBack) {
            QCOMPARE(portBackLines(), QStringList{back});
            m_fixture.sendLog(serial, quint16(productId), bytesOf("after the reset"));
            QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("after the reset"), Fixture::kPortWaitMs);
            return;
        }
        QVERIFY(portBackLines().isEmpty());
        QVERIFY(m_fixture.advance(12000));
        QVERIFY(portBackLines().isEmpty());
        QVERIFY(Fixture::diagnostics().contains(QStringLiteral("port not back, recording stopped")));
    }

    // Qt's serial port locks a port it opens with a file named after the port's path in the
    // machine-wide lock folder. "LCK..pts_<n>", the name every process gives the terminal's
    // lock, may be held or left there by another account's run: it does not keep the
    // recording from its port.
    void aLockOfTheTerminalsPlainNameDoesNotKeepTheRecordingFromItsPort()
    {
        m_fixture.setCdc(Fixture::kVX48G2, 1);
        const QString terminal = QFileInfo(m_fixture.portPathOf(Fixture::kVX48G2)).canonicalFilePath();
        m_fixture.setCdc(Fixture::kVX48G2, 0);
        QVERIFY2(terminal.startsWith(QLatin1String("/dev/pts/")), qPrintable(terminal));
        const QString lockName = QStringLiteral("/var/lock/LCK..pts_") + terminal.mid(9);
        QLockFile othersLock(lockName);
        othersLock.tryLock(0);
        QVERIFY(QFile::exists(lockName));

        const QString log = startRecording(TORV_DEVICE_VX48G2, Fixture::kVX48G2, 0xb10c);
        QVERIFY(!log.isEmpty());
    }

    // A port that another process's lock keeps shut is said naming the lock, once: at the
    // first opening, where no log is started, and at a lost port's return, however many looks
    // find it locked; taken once the lock is gone.
    void aLockedPortIsSaidNamingTheLock_data()
    {
        QTest::addColumn<bool>("lostFirst");
        QTest::newRow("at the first opening") << false;
        QTest::newRow("at a lost port's return") << true;
    }
    void aLockedPortIsSaidNamingTheLock()
    {
        QFETCH(bool, lostFirst);
        std::unique_ptr<QLockFile> othersLock;
        QString locked;
        const auto lockThePort = [&] {
            QString name = m_fixture.portPathOf(Fixture::kVX48G2);
            locked = QStringLiteral("/var/lock/LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
            othersLock = std::make_unique<QLockFile>(locked);
            return othersLock->tryLock(0);
        };
        const QString said = QStringLiteral("port %1 locked by ");
        if (!lostFirst) {
            m_fixture.setCdc(Fixture::kVX48G2, 1);
            QVERIFY(lockThePort());
            m_fixture.setCdc(Fixture::kVX48G2, 0);
            TroubleshootingRecording& recording = m_fixture.build(Fixture::vx48g2Row(), Fixture::kVX48G2);
            m_fixture.start();
            QVERIFY(m_fixture.advance(13000));
            const QString name = m_fixture.portNameOf(Fixture::kVX48G2);
            QCOMPARE(Fixture::diagnostics().filter(QStringLiteral(" locked by ")), QStringList{said.arg(name) + locked});
            QVERIFY(Fixture::diagnostics().contains(QStringLiteral("port not open")));
            QVERIFY(Fixture::logsIn(recording.logFolder()).isEmpty());
            // The next recording finds it locked again and says so again.
            m_fixture.box().btnCancel->click();
            QVERIFY(m_fixture.advance(13000));
            m_fixture.start();
            QVERIFY(m_fixture.advance(13000));
            QCOMPARE(Fixture::diagnostics().filter(QStringLiteral(" locked by ")).size(), 2);
            return;
        }
        const QString log = startRecording(TORV_DEVICE_VX48G2, Fixture::kVX48G2, 0xb10c);
        QVERIFY(!log.isEmpty());
        const QString name = m_fixture.portNameOf(Fixture::kVX48G2);
        QVERIFY(m_fixture.bench().logPorts().hangUp(Fixture::kVX48G2, 0xb10c).ok());
        QVERIFY(seenLost());
        QVERIFY(m_fixture.bench().logPorts().restore(Fixture::kVX48G2, 0xb10c).ok());
        QVERIFY(lockThePort());
        QVERIFY(m_fixture.advance(3000));
        QCOMPARE(Fixture::diagnostics().filter(QStringLiteral(" locked by ")), QStringList{said.arg(name) + locked});
        QVERIFY(portBackLines().isEmpty());
        othersLock.reset();
        QVERIFY(m_fixture.advance(1000));
        QCOMPARE(portBackLines(), QStringList{QStringLiteral("port %1 back").arg(name)});
    }

    // The lock is looked for where Qt's serial port keeps it: "LCK.." and the path below /dev
    // with "/" as "_", in the lock folder, whether the file is there yet or not.
    void aPortsLockIsLookedForWhereTheSerialPortKeepsIt_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("lock");
        QTest::newRow("a device node") << "/dev/ttyACM7" << "/var/lock/LCK..ttyACM7";
        QTest::newRow("a link below /dev") << "/dev/serial/by-id/usb-x" << "/var/lock/LCK..serial_by-id_usb-x";
        QTest::newRow("a path outside /dev") << "/proc/1/root/dev/pts/3" << "/var/lock/LCK.._proc_1_root_dev_pts_3";
    }
    void aPortsLockIsLookedForWhereTheSerialPortKeepsIt()
    {
        QFETCH(QString, port);
        QFETCH(QString, lock);
        QVERIFY(!QFile::exists(lock));
        QCOMPARE(SerialPortLockFile::pathFor(port), lock);
    }

    // A log that cannot take the text: a write that fails as on a full disk, or a rotation
    // whose folder cannot be made again. The page says so, ends the recording as Stop does and
    // uses no processor meanwhile.
    void aLogThatCannotBeWrittenEndsTheRecording_data()
    {
        addMemberColumns();
        QTest::addColumn<bool>("rotation");
        for (const Member& member : kMembers) {
            memberRow(member, ", full disk") << false;
            memberRow(member, ", rotation") << true;
        }
    }
    void aLogThatCannotBeWrittenEndsTheRecording()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, serial);
        QFETCH(int, productId);
        QFETCH(bool, rotation);
        const QString log = startRecording(TORV_DEVICE_TYPE(type), serial, quint16(productId));
        QVERIFY(!log.isEmpty());
        const QString folder = m_fixture.recording().logFolder();
        QSignalSpy cdc(&m_fixture.recording(), &TroubleshootingRecording::notifyCdcState);
        std::unique_ptr<FileSizeLimit> limit;
        // The next case's folders are made anew.
        const auto removeFile = qScopeGuard([&] { QFile::remove(folder); });
        if (rotation) {
            QFile grown(log);
            QVERIFY(grown.open(QIODevice::ReadWrite) && grown.resize(TroubleshootingLogWriter::kRotationBytes + 1));
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".moved")));
            QFile inTheWay(folder);
            QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        } else {
            // A log larger than the settings file, which the stop writes meanwhile.
            for (int line = 0; line < 16; ++line) {
                m_fixture.sendLog(serial, quint16(productId), bytesOf(QByteArray(1023, 'x') + '\n'));
                QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() >= (line + 1) * 1024, Fixture::kPortWaitMs);
            }
            limit = std::make_unique<FileSizeLimit>(rlim_t(QFileInfo(log).size()));
            QVERIFY(limit->isSet());
        }

        const ProcessorWatch watch;
        m_fixture.sendLog(serial, quint16(productId), bytesOf("not stored"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.recording().reportOffered() && watch.wallMs() >= kWatchedMs,
                                 Fixture::kPortWaitMs);
        QVERIFY2(watch.share() < 0.25, qPrintable(QString::number(watch.share())));
        limit.reset();
        QCOMPARE(Fixture::diagnostics().filter(QStringLiteral(" not written: ")).size(), 1);
        QCOMPARE(cdc.size(), 1);
        QCOMPARE(cdc[0][1].value<DEVICE_CDC_STATE>(), DEVICE_CDC_SWITCHING_OFF);
        QVERIFY(m_fixture.box().lblDebguMsg->isHidden());
        QVERIFY(!m_fixture.box().btnStart->isHidden());
    }

private:
    // Starts the model's recording on its device and writes "before the reset"; the log file,
    // empty when none was opened.
    QString startRecording(TORV_DEVICE_TYPE type, const char* serial, quint16 productId)
    {
        return m_fixture.startWithLog(type, serial, productId, "before the reset");
    }

    // Waits until the recording has seen its port hang up; false when it did not.
    static bool seenLost()
    {
        return QTest::qWaitFor([] { return !Fixture::diagnostics().filter(QStringLiteral(" lost: ")).isEmpty(); },
                               Fixture::kPortWaitMs);
    }

    RecordingFixture m_fixture;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestRecordingFailures)
#include "test_recording_failures.moc"
