/*
 * Builds a device list under settings written for the test and looks at what that adds to the
 * analytics queue. The queue is one object for the whole process and keeps its events from test to
 * test, so one test looks events up by name and the other compares sizes. The settings must be in
 * place before the queue is first used, and the machine override before a list is built.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "online/SystemInfoReader.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/WidgetDeviceList.h"

#include "kytsdk/KytCore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QStringList queuedNames()
{
    QStringList names;
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents())
        names << event.name;
    return names;
}

// Gives the first event of that name in queue order, or null, so the result also serves as a test
// for presence.
const AnalyticsEvent* queued(const QString& name)
{
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents()) {
        if (event.name == name)
            return &event;
    }
    return nullptr;
}

}  // namespace

// The usage events the device list queues at its start, with the PC described from a fixture
// tree. The queue waits for the first-run consent before it sends, so nothing leaves the machine.
class TestDeviceListUsage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The queue takes its keys once, at its creation: without them it drops every event.
        useSettings(true);
        DelegateGoogleAnalyticsV4::instance();
        // The blank line at the end closes the processor's block, as in a real cpuinfo.
        writeTree("proc/cpuinfo", "processor\t: 0\nmodel name\t: Fixture CPU + 1 & 2\n\n");
        SystemInfoReader::setMachineOverride(SystemInfoReader(m_tree.path(), m_tree.filePath("pci.ids")));
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
    }

    void cleanupTestCase()
    {
        KYTSDK::KytCore::uninit();
        SystemInfoReader::setMachineOverride(std::nullopt);
    }

    void withConsentThePcFollowsTheUser()
    {
        useSettings(true);
        ManualProgramTime timers;
        WidgetDeviceList list;
        QVERIFY(queued("User"));
        // "User" must be queued once the list is built, but the PC's description may come later,
        // so it is polled for in real time.
        QTRY_VERIFY_WITH_TIMEOUT(queued("SystemInfoPC"), kLongWaitMs);
        const QStringList names = queuedNames();
        QVERIFY(names.indexOf("User") < names.indexOf("SystemInfoPC"));
        // The language is computed because it depends on the machine running the test. The CPU
        // name holds a plus sign and an ampersand, which must reach the queue unescaped.
        const EventParams expected{{"SystemLanguage", QLocale::languageToString(QLocale::system().language())},
                                   {"Platform", "Linux Platform"},
                                   {"CPU", "Fixture CPU + 1 & 2"}};
        QCOMPARE(queued("SystemInfoPC")->params, expected);
    }

    void withoutConsentNeitherIsQueued()
    {
        useSettings(false);
        // Events of the earlier test may still be queued, so the count is taken relative to this.
        const int before = int(DelegateGoogleAnalyticsV4::instance()->queuedEvents().size());
        {
            // The inner scope destroys the list before the count, so that anything queued during
            // its destruction would show too.
            ManualProgramTime timers;
            WidgetDeviceList list;
        }
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEvents().size(), before);
    }

private:
    // A settings file of its own, so that the once-a-day list starts empty.
    void useSettings(bool consent)
    {
        m_settings = std::make_unique<SettingsFolder>();
        // FirstExecuteProgram is true with and without consent, so the two tests differ in the
        // consent line alone.
        m_settings->writeFile("FirstExecuteProgram=true\nAgreeUecImprovement=" + QByteArray(consent ? "true" : "false")
                              + "\nGAV4_MEASUREMENT_ID=G-TEST123456\nGAV4_API_SECRET=secret\n");
    }

    void writeTree(const QString& relative, const QByteArray& content)
    {
        const QString path = m_tree.filePath(relative);
        // QFile::open does not create missing folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_tree;
    std::unique_ptr<SettingsFolder> m_settings;
    AppBench m_bench{{"VX48G2", "VX48G200A1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDeviceListUsage)
#include "test_device_list_usage.moc"
