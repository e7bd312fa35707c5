/*
 * Runs recognition through the real manager and SDK on a simulated bench instead of on hand-made
 * records. The set-up writes a bench file from a table of models, points the SDK and GStreamer at
 * the temporary folder through environment variables, and then starts the SDK. The tests read the
 * devices back through the manager and compare them with the program's model table, and check that
 * its lookups agree with each other. The environment has to be complete before the SDK starts.
 */
#include "ModelSets.h"

#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"

#include "kytsdk/KytCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Bench model names of every model that recognition can produce (VX27 never is) and VX27
// itself, which must stay out; the dual-input card twice, once per channel name. The SDK lists
// only the VX64's serial port, and one port is set aside per VX64PRO, so two VX64 give one.
struct BenchModel {
    const char* model;
    // Null leaves the name out of the bench file; it is given where recognition needs the channel
    // in it.
    const char* displayName;
};

// The 32 entries should come back as 30 devices: VX27 is left out, and one of the two VX64 ports
// is set aside for the VX64PRO.
const BenchModel kBenchModels[] = {
    {"VX48", nullptr},   {"VX18", nullptr},    {"VX16D", "Brightrun Twin - 1"}, {"VX16D", "Brightrun Twin - 2"},
    {"VX48G2", nullptr}, {"VX19", nullptr},    {"VX17", nullptr},   {"VX83", nullptr},   {"VX83V2", nullptr},
    {"VX85", nullptr},   {"VX64PRO", nullptr}, {"VX64", nullptr},   {"VX64", nullptr},   {"VX29", nullptr},   {"VX48Pro", nullptr},
    {"VX62", nullptr},   {"VX62G2", nullptr},  {"VX46G2", nullptr}, {"VX92", nullptr},   {"NQ24", nullptr},
    {"NQ24G2", nullptr}, {"KM87", nullptr},    {"KM89", nullptr},   {"KM65", nullptr},   {"KM63", nullptr},
    {"KM60P", nullptr},  {"KM63R", nullptr},   {"KM63L", nullptr},  {"VX27", nullptr},   {"HZ40", nullptr},
    {"HZ45", nullptr},   {"HZ40G2", nullptr},
};

QByteArray benchWithOneOfEach()
{
    QJsonArray devices;
    int serial = 0;
    for (const BenchModel& entry : kBenchModels) {
        // The running number, from S1 on, tells entries of the same model apart: the two VX64 are
        // S12 and S13 and differ in nothing else.
        QJsonObject device{{"model", entry.model}, {"serial", QStringLiteral("S%1").arg(++serial)}};
        if (entry.displayName)
            device.insert("name", entry.displayName);
        devices.append(device);
    }
    return QJsonDocument(QJsonObject{{"devices", devices}}).toJson();
}

}  // namespace

class TestDeviceRecognitionBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile bench(m_folder.filePath("bench.json"));
        QVERIFY(bench.open(QIODevice::WriteOnly));
        bench.write(benchWithOneOfEach());
        // Closing writes out what is still buffered, so the file is whole when the SDK reads it.
        bench.close();
        // The bench's device provider must be the only one.
        qputenv("KYTSDK_SIM_BENCH", bench.fileName().toLocal8Bit());
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", "");
        qputenv("GST_PLUGIN_PATH_1_0", "");
        // GStreamer keeps its plugin cache here, so the run neither uses nor changes the one in
        // the user's home.
        qputenv("GST_REGISTRY_1_0", m_folder.filePath("registry.bin").toLocal8Bit());
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
    }

    void cleanupTestCase() { KYTSDK::KytCore::uninit(); }

    void everyModelIsRecognisedOnce()
    {
        const DeviceRecognition::DeviceMap map = UtilityToolSdkManager::instance()->getDeviceMap();
        QList<int> values;
        for (TORV_DEVICE_TYPE type : map)
            values.append(int(type));
        // The map is ordered by device id, which says nothing about the model. The expected values
        // are not sorted, so this relies on the model table being in ascending order. As lists
        // keep duplicates, a model recognised twice fails too.
        std::sort(values.begin(), values.end());
        QList<int> expected;
        for (const TorvModel& model : torvModelTable()) {
            if (model.type != TORV_DEVICE_VX27)
                expected.append(int(model.type));
        }
        // Checked before the full comparison so that a failure names the missing model, not just
        // two lists that differ.
        const QByteArray gap = ModelSets::recognitionGap(values);
        QVERIFY2(gap.isEmpty(), (QByteArray("a missing model lacks its device in kBenchModels: ") + gap).constData());
        QCOMPARE(values, expected);
    }

    void lookupsReadTheSdkLists()
    {
        UtilityToolSdkManager* manager = UtilityToolSdkManager::instance();
        QCOMPARE(manager->getVX92Count(), 1);
        QVERIFY(manager->hasDevice("vid_d7e3&pid_b11c"));
        QVERIFY(!manager->hasDevice("vid_d7e3&pid_beef"));
        // The id is made by the SDK, so the test looks it up by product and uses it as the key for
        // the checks below.
        const QString vx48g2 = manager->getDeviceIdByPid("vid_d7e3&pid_b10c");
        QVERIFY(!vx48g2.isEmpty());
        QCOMPARE(manager->getDeviceMap().value(vx48g2), TORV_DEVICE_VX48G2);
        QCOMPARE(manager->getDeviceNameById(vx48g2), manager->getDeviceNameByPid("vid_d7e3&pid_b10c"));
        // Two empty names would have passed the comparison above.
        QVERIFY(!manager->getDeviceNameById(vx48g2).isEmpty());
    }

private:
    // A member, so that the bench file and the plugin cache last through all the tests.
    QTemporaryDir m_folder;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDeviceRecognitionBench)
#include "test_device_recognition_bench.moc"
