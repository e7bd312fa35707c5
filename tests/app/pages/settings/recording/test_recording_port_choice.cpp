#include "ModelSets.h"
#include "RecordingFixture.h"

#include "pages/settings/SettingsPageRow.h"
#include "services/UtilityToolSdkManager.h"

#include "sim/Bench.h"
#include "sim/BenchLogPorts.h"
#include "sim/DeviceDescription.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using Fixture = RecordingFixture;
using Listing = RecordingFixture::PortListing;

namespace {

// Two boxes of one model, group A's on the Realtek chip and group B's on the UVC extension
// unit: the recorded box is the one plugged second, so that the other's port is listed first.
struct Pair {
    const char* name;
    TORV_DEVICE_TYPE type;
    const char* recorded;
    const char* other;
    quint16 productId;
};

const Pair kPairs[] = {
    {"VX48G2", TORV_DEVICE_VX48G2, "PC48B1", "PC48A1", 0xb10c},
    {"VX83", TORV_DEVICE_VX83, "PC83B1", "PC83A1", 0xb101},
};

// Boxes alone of their model on the bench.
const struct {
    const char* name;
    TORV_DEVICE_TYPE type;
    const char* serial;
    quint16 productId;
} kSingles[] = {
    {"VX17", TORV_DEVICE_VX17, "PC17A1", 0xb104},
    {"VX29", TORV_DEVICE_VX29, "PC29A1", 0xb108},
};

Sim::Bytes bytesOf(const QByteArray& text)
{
    return Sim::Bytes(text.begin(), text.end());
}

QStringList portBackLines()
{
    static const QRegularExpression back(QStringLiteral("^port \\S+ back$"));
    return Fixture::diagnostics().filter(back);
}

void addPairColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("recorded");
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<int>("productId");
}

QTestData& pairRow(const Pair& pair, const char* suffix)
{
    return QTest::newRow(QByteArray(pair.name + QByteArray(suffix)).constData())
           << int(pair.type) << QByteArray(pair.recorded) << QByteArray(pair.other) << int(pair.productId);
}

}  // namespace

// A recording takes only a port it can tie to its device: by the USB serial the port names, by
// the USB device it lies below, or as the one port of the one device of its model. Another
// device's port is never taken: not at the first opening, not after a hang-up, not while the
// recorded device is off the list after a reset.
class TestRecordingPortChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TORV_DEVICE_TYPE>("TORV_DEVICE_TYPE");
        qRegisterMetaType<DEVICE_CDC_STATE>("DEVICE_CDC_STATE");
        m_fixture.setUp({{"VX48G2", "PC48A1"}, {"VX48G2", "PC48B1"}, {"VX83", "PC83A1"}, {"VX83", "PC83B1"},
                         {"VX17", "PC17A1"}, {"VX29", "PC29A1"}});
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 6, Fixture::kPortWaitMs);
    }

    void init() { m_fixture.reset(); }
    void cleanup() { m_fixture.tearDown(); }

    // Both boxes' ports are listed when the start's wait ends: the recorded box's own is taken
    // when its serial or its USB device tells it; without either nothing is recorded, said
    // naming the ports, and the other's port is left alone.
    void theFirstOpeningTakesOnlyAPortTiedToTheDevice_data()
    {
        addPairColumns();
        QTest::addColumn<int>("listing");
        QTest::addColumn<bool>("taken");
        for (const Pair& pair : kPairs) {
            pairRow(pair, ", serials named") << int(Listing::AsTheyAre) << true;
            pairRow(pair, ", below their USB devices") << int(Listing::WithoutSerials) << true;
            pairRow(pair, ", nothing told") << int(Listing::WithoutSerialsOrUsbDevices) << false;
        }
    }
    void theFirstOpeningTakesOnlyAPortTiedToTheDevice()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, recorded);
        QFETCH(QByteArray, other);
        QFETCH(int, productId);
        QFETCH(int, listing);
        QFETCH(bool, taken);
        m_fixture.listPorts(Listing(listing));
        switchOutputOn(other);
        const QString othersPort = m_fixture.portPathOf(other);
        const QList<int> benchsOwn = Fixture::accessModesOn(othersPort);

        const QString log = m_fixture.startWithLog(TORV_DEVICE_TYPE(type), recorded, quint16(productId), "own");
        QCOMPARE(!log.isEmpty(), taken);
        QCOMPARE(Fixture::accessModesOn(othersPort), benchsOwn);
        const QStringList untold = Fixture::diagnostics().filter(QStringLiteral("nothing recorded"));
        if (taken) {
            QVERIFY(untold.isEmpty());
            return;
        }
        QVERIFY(Fixture::logsIn(m_fixture.recording().logFolder()).isEmpty());
        const QString names = QStringLiteral("%1, %2").arg(m_fixture.portNameOf(other), m_fixture.portNameOf(recorded));
        QCOMPARE(untold, QStringList{QStringLiteral("no port known to be this device's among %1: nothing recorded")
                                         .arg(names)});
    }

    // The recorded box's own port is missing when the start's wait ends while the other's is
    // listed: however the ports are listed, the other's is not taken and nothing is recorded.
    void aMissingOwnPortIsNeverReplacedByTheOthers_data()
    {
        addPairColumns();
        QTest::addColumn<int>("listing");
        for (const Pair& pair : kPairs) {
            pairRow(pair, ", serials named") << int(Listing::AsTheyAre);
            pairRow(pair, ", below their USB devices") << int(Listing::WithoutSerials);
            pairRow(pair, ", nothing told") << int(Listing::WithoutSerialsOrUsbDevices);
        }
    }
    void aMissingOwnPortIsNeverReplacedByTheOthers()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, recorded);
        QFETCH(QByteArray, other);
        QFETCH(int, productId);
        QFETCH(int, listing);
        m_fixture.listPorts(Listing(listing));
        switchOutputOn(other);
        const QString othersPort = m_fixture.portPathOf(other);
        const QList<int> benchsOwn = Fixture::accessModesOn(othersPort);
        const TroubleshootingRecordingRow& row = *ModelSets::settingsPageRowOf(TORV_DEVICE_TYPE(type)).recording;
        TroubleshootingRecording& recording = m_fixture.build(row, recorded);
        m_fixture.start();
        QVERIFY(m_fixture.advance(row.waitMs - 1));
        m_fixture.switchLogOutputsOff(recorded);
        QVERIFY(!m_fixture.logPortListed(recorded, quint16(productId)));
        QVERIFY(m_fixture.advance(1));

        QCOMPARE(Fixture::accessModesOn(othersPort), benchsOwn);
        QVERIFY(Fixture::logsIn(recording.logFolder()).isEmpty());
        QCOMPARE(Fixture::diagnostics().filter(QStringLiteral("nothing recorded")),
                 QStringList{QStringLiteral("no port known to be this device's among %1: nothing recorded")
                                 .arg(m_fixture.portNameOf(other))});
    }

    // A box alone of its model whose port tells nothing of its device: the one port of its
    // product id is its own, at the first opening and after a hang-up.
    void theOneDeviceOfItsModelTakesTheOnePort_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("productId");
        for (const auto& single : kSingles)
            QTest::newRow(single.name) << int(single.type) << QByteArray(single.serial) << int(single.productId);
    }
    void theOneDeviceOfItsModelTakesTheOnePort()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, serial);
        QFETCH(int, productId);
        m_fixture.listPorts(Listing::WithoutSerialsOrUsbDevices);
        const QString log = m_fixture.startWithLog(TORV_DEVICE_TYPE(type), serial, quint16(productId), "first");
        QVERIFY(!log.isEmpty());
        QCOMPARE(Fixture::diagnostics().filter(QStringLiteral("nothing recorded")), QStringList());
        QVERIFY(m_fixture.bench().logPorts().hangUp(serial.constData(), quint16(productId)).ok());
        QTRY_VERIFY_WITH_TIMEOUT(!Fixture::diagnostics().filter(QStringLiteral(" lost: ")).isEmpty(),
                                 Fixture::kPortWaitMs);
        QVERIFY(m_fixture.bench().logPorts().restore(serial.constData(), quint16(productId)).ok());
        QVERIFY(m_fixture.advance(1000));
        QCOMPARE(portBackLines().size(), 1);
        m_fixture.sendLog(serial, quint16(productId), bytesOf("second"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("second"), Fixture::kPortWaitMs);
    }

    // The recorded box resets: its port hangs up, it leaves the list and comes back. Meanwhile
    // the other box of the model is the one listed and its port the one of the product id: it is
    // not the recorded box, so its port is never taken. Back, the recorded box's port is taken
    // again where its USB device tells it; where nothing tells it, the two ports cannot be told
    // apart and the recording ends as for a port that stays away.
    void aResetDeviceNeverLeavesItsRecordingToTheOther_data()
    {
        addPairColumns();
        QTest::addColumn<int>("listing");
        QTest::addColumn<bool>("takenBack");
        for (const Pair& pair : kPairs) {
            pairRow(pair, ", below their USB devices") << int(Listing::WithoutSerials) << true;
            pairRow(pair, ", nothing told") << int(Listing::WithoutSerialsOrUsbDevices) << false;
        }
    }
    void aResetDeviceNeverLeavesItsRecordingToTheOther()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, recorded);
        QFETCH(QByteArray, other);
        QFETCH(int, productId);
        QFETCH(int, listing);
        QFETCH(bool, takenBack);
        m_fixture.listPorts(Listing::WithoutSerials);
        const QString log = m_fixture.startWithLog(TORV_DEVICE_TYPE(type), recorded, quint16(productId), "before");
        QVERIFY(!log.isEmpty());
        m_fixture.listPorts(Listing(listing));
        switchOutputOn(other);
        const QString othersPort = m_fixture.portPathOf(other);
        const QList<int> benchsOwn = Fixture::accessModesOn(othersPort);
        const QString id = Fixture::idOf(recorded);

        Sim::Bench& bench = m_fixture.bench();
        QVERIFY(bench.logPorts().hangUp(recorded.constData(), quint16(productId)).ok());
        QTRY_VERIFY_WITH_TIMEOUT(!Fixture::diagnostics().filter(QStringLiteral(" lost: ")).isEmpty(),
                                 Fixture::kPortWaitMs);
        Sim::DeviceDescription description;
        description.model = bench.device(recorded.constData())->model();
        description.serial = recorded.toStdString();
        QVERIFY(bench.unplug(recorded.constData()).ok());
        const auto replug = qScopeGuard([&] {
            if (!bench.device(recorded.constData()))
                static_cast<void>(bench.plug(description));
        });
        QTRY_VERIFY_WITH_TIMEOUT(!AppBench::deviceMap().contains(id), Fixture::kPortWaitMs);
        for (int look = 0; look < 3; ++look) {
            QVERIFY(m_fixture.advance(1000));
            m_fixture.sendLog(other, quint16(productId), bytesOf("the other device"));
            QCOMPARE(Fixture::accessModesOn(othersPort), benchsOwn);
            QVERIFY(portBackLines().isEmpty());
        }

        QVERIFY(bench.plug(description).ok());
        switchOutputOn(recorded);
        QVERIFY(bench.logPorts().restore(recorded.constData(), quint16(productId)).ok());
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().contains(id), Fixture::kPortWaitMs);
        QVERIFY(m_fixture.advance(1000));
        QCOMPARE(Fixture::accessModesOn(othersPort), benchsOwn);
        QVERIFY(!Fixture::contentOf(log).contains("the other device"));
        if (!takenBack) {
            QVERIFY(portBackLines().isEmpty());
            QVERIFY(m_fixture.advance(10000));
            QVERIFY(Fixture::diagnostics().contains(QStringLiteral("port not back, recording stopped")));
            QCOMPARE(Fixture::accessModesOn(othersPort), benchsOwn);
            return;
        }
        QCOMPARE(portBackLines().size(), 1);
        m_fixture.sendLog(recorded, quint16(productId), bytesOf("after the reset"));
        QTRY_VERIFY_WITH_TIMEOUT(Fixture::contentOf(log).endsWith("after the reset"), Fixture::kPortWaitMs);
    }

private:
    // The box's troubleshooting output on as the box itself keeps it, without a switch.
    void switchOutputOn(const char* serial) const
    {
        if (m_fixture.bench().device(serial)->model().family == Sim::Family::Realtek)
            m_fixture.setCdc(serial, 1);
        else
            m_fixture.setSettingsByte(serial, 23, 1);
    }

    RecordingFixture m_fixture;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestRecordingPortChoice)
#include "test_recording_port_choice.moc"
