#include "ModelSets.h"

#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"

#include "kytsdk/KytCore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The demo bench, as the program sees it: every model of the program's table once, so that the
// screenshots show each model's pages with that model's own device.
class TestDemoBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("KYTSDK_SIM_BENCH", QByteArray(qgetenv("ORDWELL_TEST_DATA") + "/../sim/benches/demo.json"));
        // The bench's device provider must be the only one.
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", "");
        qputenv("GST_PLUGIN_PATH_1_0", "");
        qputenv("GST_REGISTRY_1_0", m_folder.filePath("registry.bin").toLocal8Bit());
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
    }

    void cleanupTestCase() { KYTSDK::KytCore::uninit(); }

    // VX27 is the one model recognition never produces.
    void everyModelIsRecognisedOnce()
    {
        QList<int> values;
        for (TORV_DEVICE_TYPE type : UtilityToolSdkManager::instance()->getDeviceMap())
            values.append(int(type));
        std::sort(values.begin(), values.end());
        QList<int> expected;
        for (const TorvModel& model : torvModelTable()) {
            if (model.type != TORV_DEVICE_VX27)
                expected.append(int(model.type));
        }
        const QByteArray gap = ModelSets::recognitionGap(values);
        QVERIFY2(gap.isEmpty(), (QByteArray("a missing model lacks its device in sim/benches/demo.json: ") + gap).constData());
        QCOMPARE(values, expected);
    }

private:
    QTemporaryDir m_folder;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDemoBench)
#include "test_demo_bench.moc"
