/*
 * Tests how a Linux machine's CPU, board, graphics, memory and power supply are read and turned
 * into display texts and an event. Most tests write small copies of /proc and /sys files into a
 * temporary folder and point a reader at it. Some ask the reader directly, while others install it
 * as the process-wide machine override, start the thread, wait for it and then inspect its
 * members. That override is shared state, so it is cleared after each test. Two tests use no
 * fixture and compare results with the real machine.
 */
#include "LongWait.h"

#include "online/KytSystemInfoV4Thread.h"
#include "online/SystemInfoReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A root folder with the files of /proc and /sys a reader looks at.
class FixtureTree {
public:
    // The parent folders are made first because QFile creates a file but not the folders leading
    // to it.
    void write(const QString& relative, const QByteArray& content)
    {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    // Takes the ids as bare hex digits and adds the "0x" prefix itself, so "8086" becomes "0x8086"
    // plus a newline. The class is passed with its prefix, and its default is the one the tests
    // expect to be listed as a display.
    void graphics(int card, const QByteArray& vendor, const QByteArray& device, const QByteArray& pciClass = "0x030000")
    {
        const QString folder = QStringLiteral("sys/class/drm/card%1/device/").arg(card);
        write(folder + "class", pciClass + "\n");
        write(folder + "vendor", "0x" + vendor + "\n");
        write(folder + "device", "0x" + device + "\n");
    }
    // Writes a supply's type and a single property. The scope file exists only when a scope is
    // given, so the other supplies also cover the case where that file is absent.
    void supply(const QString& name, const QByteArray& type, const QByteArray& key, const QByteArray& value,
                const QByteArray& scope = {})
    {
        write("sys/class/power_supply/" + name + "/type", type + "\n");
        write("sys/class/power_supply/" + name + "/" + QString::fromLatin1(key), value + "\n");
        if (!scope.isEmpty())
            write("sys/class/power_supply/" + name + "/scope", scope + "\n");
    }
    // The reader is given only paths into the temporary folder, so the tree has to outlive any
    // reading done through it, including reading by a thread that uses the override.
    SystemInfoReader reader() const { return SystemInfoReader(m_root.path(), m_root.filePath("pci.ids")); }

private:
    // Deletes the folder and its contents when the tree goes out of scope.
    QTemporaryDir m_root;
};

// Vendor lines start in the first column and their devices follow, indented by a tab. The number
// 1234 is a vendor here, while the graphics test also uses it as a device number under 8086.
const QByteArray kPciIds = "# ids\n"
                           "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
                           "\t73df  Navi 22 [Radeon RX 6700/6700 XT/6750 XT / 6800M/6850M XT]\n"
                           "10de  NVIDIA Corporation\n"
                           "\t2504  GA106 [GeForce RTX 3060 Lite Hash Rate]\n"
                           "1234  Technical Corp.\n"
                           "\t1111  QEMU Virtual Video Controller\n"
                           "8086  Intel Corporation\n"
                           "\t3e92  CoffeeLake-S GT2 [UHD Graphics 630]\n";

// The "model name" lines of the machine's own /proc/cpuinfo, read by the C library: some
// processors (most ARM ones) name none.
QStringList machineModelNames()
{
    QStringList names;
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        // Matches only at the start of the line. "model name\t: Xeon A" is cut after the colon and
        // trimmed to "Xeon A".
        if (line.rfind("model name", 0) == 0)
            names << QString::fromStdString(line.substr(line.find(':') + 1)).trimmed();
    }
    return names;
}

}  // namespace

class TestSystemInfo : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even a failed one. Without
    // it, a later test meant for the real machine would read through a reader whose temporary
    // folder is gone.
    void cleanup() { SystemInfoReader::setMachineOverride(std::nullopt); }

    void chooseGpu_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("chosen");
        // Together with the next row this shows that position alone does not decide: here the
        // second name wins, below it the first.
        QTest::newRow("Intel then NVIDIA") << QStringList{"Intel UHD Graphics 630", "NVIDIA GeForce RTX 3060"}
                                           << "NVIDIA GeForce RTX 3060";
        QTest::newRow("Basic Display then Intel") << QStringList{"Microsoft Basic Display Adapter", "Intel UHD Graphics"}
                                                  << "Microsoft Basic Display Adapter";
        // Vendor matching must ignore case, and the chosen name comes back as it was written.
        QTest::newRow("lower-case amd radeon") << QStringList{"Intel UHD Graphics", "amd radeon"} << "amd radeon";
        QTest::newRow("none") << QStringList{} << "GPU Not Found";
    }

    void chooseGpu()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, chosen);
        QCOMPARE(KytSystemInfoV4Thread::chooseGpu(names), chosen);
    }

    // Names travel as a list, so a comma inside a vendor name, as in "Advanced Micro Devices,
    // Inc.", does not split one card into two.
    void graphicsNamesKeepTheirCommas()
    {
        FixtureTree tree;
        tree.write("pci.ids", kPciIds);
        tree.graphics(0, "8086", "3e92");
        tree.graphics(1, "1002", "73df");
        // This pair is not in the id table, so the expected name falls back to the raw
        // "abcd:0001", without the "0x" prefixes.
        tree.graphics(2, "abcd", "0001");
        tree.graphics(3, "8086", "1234", "0x040300");  // audio function: not a display
        // A connector entry also starts with "card1" but must not be counted as another card.
        tree.write("sys/class/drm/card1-HDMI-A-1/status", "connected\n");
        const QStringList names = tree.reader().graphicsNames();
        QCOMPARE(names, (QStringList{"Intel Corporation CoffeeLake-S GT2 [UHD Graphics 630]",
                                     "Advanced Micro Devices, Inc. [AMD/ATI] Navi 22 [Radeon RX 6700/6700 XT/6750 XT / "
                                     "6800M/6850M XT]",
                                     "abcd:0001"}));
        QCOMPARE(KytSystemInfoV4Thread::chooseGpu(names), names.at(1));
    }

    void memory_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Memory is rounded to the nearest GiB: 16 GiB less 200 MiB is about 15.8, which gives "16
        // GB". The next two rows sit on either side of the rounding point, and exactly 7.5 goes up
        // to 8.
        QTest::newRow("16 GiB less 200 MiB") << (16LL << 30) - (200LL << 20) << "16 GB";
        QTest::newRow("7.4 GiB") << qint64(7.4 * (1LL << 30)) << "7 GB";
        QTest::newRow("7.5 GiB") << qint64(7.5 * (1LL << 30)) << "8 GB";
    }

    void memory()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        FixtureTree tree;
        // MemTotal is in kB, so the byte count is divided by 1024. For 7.5 GiB this gives exactly
        // 7864320 kB, so the boundary case loses nothing on the way.
        tree.write("proc/meminfo", "MemTotal:       " + QByteArray::number(bytes / 1024) + " kB\nMemFree: 1 kB\n");
        QCOMPARE(KytSystemInfoV4Thread::memoryText(*tree.reader().memoryBytes()), text);
    }

    void power_data()
    {
        // The number selects which files power() writes. Rows 4 to 6 separate an empty supply
        // folder, which still means "Desktop", from one that is missing or unreadable, which gives
        // an empty text.
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("platform");
        QTest::newRow("mains online") << 0 << "Desktop";
        QTest::newRow("mains offline") << 1 << "Laptop";
        QTest::newRow("battery discharging") << 2 << "Laptop";
        QTest::newRow("a mouse battery discharging on mains") << 3 << "Desktop";
        QTest::newRow("no supply") << 4 << "Desktop";
        QTest::newRow("no folder") << 5 << "";
        QTest::newRow("a folder that cannot be read") << 6 << "";
    }

    void power()
    {
        QFETCH(int, setup);
        QFETCH(QString, platform);
        FixtureTree tree;
        if (setup == 0 || setup == 3)
            tree.supply("AC", "Mains", "online", "1");
        if (setup == 1)
            tree.supply("AC", "Mains", "online", "0");
        if (setup == 2)
            tree.supply("BAT0", "Battery", "status", "Discharging");
        // Scope "Device" marks a battery that belongs to a peripheral, so its discharging must not
        // turn the machine into a laptop.
        if (setup == 3)
            tree.supply("hidpp_battery_0", "Battery", "status", "Discharging", "Device");
        // The file is there only to make the folder exist while holding no supply.
        if (setup == 4)
            tree.write("sys/class/power_supply/.keep", "");
        if (setup == 5)
            tree.write("sys/class/other/.keep", "");
        if (setup == 6)
            tree.write("sys/class/power_supply", "");  // a file where the folder should be
        QCOMPARE(tree.reader().productPlatform(), platform);
    }

    void runFillsTheEventAndTheTexts()
    {
        FixtureTree tree;
        // Three processors with two distinct model names: the repeated "Xeon A" must appear once,
        // giving "Xeon A,Xeon B".
        tree.write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Xeon A\nphysical id\t: 0\n\n"
                                   "processor\t: 1\nmodel name\t: Xeon A\nphysical id\t: 0\n\n"
                                   "processor\t: 2\nmodel name\t: Xeon B\nphysical id\t: 1\n\n");
        tree.write("sys/class/dmi/id/board_name", "Z790 & Co+\n");
        tree.write("proc/meminfo", "MemTotal: 8388608 kB\n");
        // Must be set before the thread starts, or the run would not be reading the fixture.
        SystemInfoReader::setMachineOverride(tree.reader());
        KytSystemInfoV4Thread thread;
        Qt::HANDLE runner = nullptr;
        // started is emitted from the new thread, but the thread object lives in the test's
        // thread. A direct connection runs the lambda where the signal is emitted; a queued one
        // would record the wrong thread, if it ran at all.
        connect(&thread, &QThread::started, &thread, [&runner] { runner = QThread::currentThreadId(); }, Qt::DirectConnection);
        thread.start();
        // The members and the captured id are read only after this wait succeeds, so the test
        // never races with the running thread.
        QVERIFY(thread.wait(kLongWaitMs));
        QVERIFY(runner != QThread::currentThreadId());
        QCOMPARE(thread.m_eventName, QStringLiteral("SystemInfoPC"));
        // The event carries exactly these three keys; board, graphics and memory texts are checked
        // on the thread's members instead.
        QCOMPARE(thread.m_params.keys(), (QStringList{"CPU", "Platform", "SystemLanguage"}));
        QCOMPARE(thread.m_params.value("CPU"), QStringLiteral("Xeon A,Xeon B"));
        QCOMPARE(thread.m_params.value("Platform"), QStringLiteral("Linux Platform"));
        QCOMPARE(thread.m_params.value("SystemLanguage"), QLocale::languageToString(QLocale::system().language()));
        QCOMPARE(thread.m_cpu, QStringLiteral("Xeon A,Xeon B"));
        // The fixture gives a board name but no vendor, and the expected text keeps the space
        // before the name. "&" and "+" stay unescaped.
        QCOMPARE(thread.m_motherboard, QStringLiteral(" Z790 & Co+"));
        QCOMPARE(thread.m_gpu, QStringLiteral("GPU Not Found"));
        QCOMPARE(thread.m_ram, QStringLiteral("8 GB"));
        // Only the ending is checked, because the text before the kernel version depends on the
        // machine running the test.
        QVERIFY(thread.m_os.endsWith(QStringLiteral(" (%1)").arg(QSysInfo::kernelVersion())));
    }

    // /proc gives its files a size of 0, which a fixture of ordinary files never shows: the
    // machine's own processor and memory must be read all the same.
    void theMachinesOwnProcessorAndMemoryAreRead()
    {
        const QStringList modelNames = machineModelNames();
        const SystemInfoReader machine;
        const QStringList names = machine.processorNames();
        // Either both sides find names or neither does, so the test also holds on processors that
        // report no model name.
        QCOMPARE(names.isEmpty(), modelNames.isEmpty());
        for (const QString& name : names)
            QVERIFY2(modelNames.contains(name), qPrintable(name));
        const qint64 physicalBytes = qint64(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
        // Comparing optionals makes a missing value fail the check instead of being dereferenced.
        QCOMPARE(machine.memoryBytes(), std::optional<qint64>(physicalBytes));
    }

    void aRunOnTheMachineCarriesItsProcessorAndMemory()
    {
        KytSystemInfoV4Thread thread;
        thread.start();
        QVERIFY(thread.wait(kLongWaitMs));
        QVERIFY(!thread.m_cpu.isEmpty());
        // The fallback text must appear exactly when the machine names no processor.
        QCOMPARE(thread.m_cpu == QStringLiteral("CPU Not Found"), machineModelNames().isEmpty());
        QCOMPARE(thread.m_params.value("CPU"), thread.m_cpu);
        const double gib = double(::sysconf(_SC_PHYS_PAGES)) * double(::sysconf(_SC_PAGESIZE)) / double(1LL << 30);
        QCOMPARE(thread.m_ram, QStringLiteral("%1 GB").arg(std::lround(gib)));
    }

    // The root exists but is empty, so each lookup has to end in its fallback text rather than an
    // error. The platform has no such text and stays empty, as in the "no folder" row.
    void nothingToReadGivesTheNotFoundTexts()
    {
        FixtureTree tree;
        SystemInfoReader::setMachineOverride(tree.reader());
        KytSystemInfoV4Thread thread;
        thread.start();
        QVERIFY(thread.wait(kLongWaitMs));
        QCOMPARE(thread.m_cpu, QStringLiteral("CPU Not Found"));
        QCOMPARE(thread.m_params.value("CPU"), QStringLiteral("CPU Not Found"));
        QCOMPARE(thread.m_motherboard, QStringLiteral("Motherboard Not Found"));
        QCOMPARE(thread.m_productPlatform, QString());
    }
};

#include "QtTestRegistry.h"
// The moc output is included below because the Q_OBJECT class is declared in this source file
// rather than in a header.
ORDWELL_QTEST_MAIN(TestSystemInfo)
#include "test_system_info.moc"
