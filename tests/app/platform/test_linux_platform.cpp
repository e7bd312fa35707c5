/*
 * Checks the Linux backends behind the program's platform seams: process lookup, program
 * launching, timers and pauses, file dialogs, the video device inventory and log ports. Where a
 * backend reads /proc or /sys, a test builds a small tree in a temporary folder and hands its root
 * to the constructor, so the expected answers are fixed; a few tests also read the running
 * machine. The launcher tests start real programs by absolute path, and the dialog tests drive
 * modal windows. Work that ends on another thread, in another process or in the event loop is
 * awaited up to kLongWaitMs.
 */
#include "LongWait.h"
#include "ShellTestSupport.h"

#include "platform/DeviceInventory.h"
#include "platform/FileChooser.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramTime.h"
#include "platform/RunningApps.h"
#include "platform/linux/LinuxDeviceInventory.h"
#include "platform/linux/LinuxFileChooser.h"
#include "platform/linux/LinuxLogPorts.h"
#include "platform/linux/LinuxProcessLauncher.h"
#include "platform/linux/LinuxProgramTime.h"
#include "platform/linux/LinuxRunningApps.h"

#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"
#include "sim/SysfsTree.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <filesystem>
#include <memory>
#include <tuple>

namespace {

// A fixture that cannot be written ends the whole program through qFatal, because a QVERIFY in a
// helper would return only from the helper and let the test go on without its file.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    // The file is flushed and closed when this object leaves scope, so a backend called after the
    // helper returns reads the whole content.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The name the kernel and the command line give this test program.
QString ownProgramName()
{
    // Needs the application object, so it may be called from a running test but not from a static
    // initialiser.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

}  // namespace

// QtTest runs each private slot as a test, and one with a partner ending in _data once per row.
// The class has no fields: every test makes its own backend and fixture, so none depends on the
// order they run in.
class TestLinuxPlatform : public QObject {
    Q_OBJECT

private slots:
    // Without a bench the program's seams serve from Linux.
    void withoutABenchTheLinuxBackendsServe()
    {
        QVERIFY(RunningApps::current().isRunning(ownProgramName()));
        // The cast is made on the address, so a different backend gives null and a failed check
        // instead of an exception.
        QVERIFY(dynamic_cast<LinuxProcessLauncher*>(&ProcessLauncher::current()));
        QVERIFY(dynamic_cast<LinuxProgramTime*>(&ProgramTime::current()));
        QVERIFY(dynamic_cast<LinuxFileChooser*>(&FileChooser::current()));
        QVERIFY(dynamic_cast<LinuxDeviceInventory*>(&DeviceInventory::current()));
    }

    // A fixture /proc: 100 "Flowdesk"; 200 a long name the kernel cut in "comm"; 300 a program
    // whose argument names another; "self" and "sys" are no processes.
    void runningAppsMatchCommOrTheProgramsBaseName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("running");
        QTest::newRow("comm") << "Flowdesk" << true;
        QTest::newRow("comm with a blank") << "Capvault 4" << true;
        QTest::newRow("other case") << "flowdesk" << false;
        QTest::newRow("part of a name") << "Flow" << false;
        QTest::newRow("long name from the command line") << "StreamRecorderStudio" << true;
        QTest::newRow("cut comm of the long name") << "StreamRecorderS" << true;
        QTest::newRow("an argument") << "Flowdesk.cfg" << false;
        QTest::newRow("the program's folder") << "opt" << false;
        QTest::newRow("no process folder") << "Hidden" << false;
        QTest::newRow("empty") << "" << false;
    }

    // Every row sees the same tree. "StreamRecorderStudio" can match only through the base name of
    // the first entry in 200's "cmdline", its cut form only through "comm"; "Flowdesk.cfg" is the
    // base name of later arguments alone, so it must not match.
    void runningAppsMatchCommOrTheProgramsBaseName()
    {
        QFETCH(QString, name);
        QFETCH(bool, running);
        QTemporaryDir proc;
        writeFile(proc.filePath("100/comm"), "Flowdesk\n");
        // The explicit length keeps the NUL bytes that separate arguments in "cmdline"; built from
        // the bare literal, the array would end at the first one.
        writeFile(proc.filePath("100/cmdline"), QByteArray("/usr/bin/Flowdesk\0--config\0Flowdesk.cfg\0", 41));
        // This process has no "cmdline", so its name, blank included, must be found through "comm"
        // alone.
        writeFile(proc.filePath("150/comm"), "Capvault 4\n");
        writeFile(proc.filePath("200/comm"), "StreamRecorderS\n");
        // The 25 characters of the path and its closing NUL make 26. The "comm" above holds 15
        // characters, the most the kernel keeps.
        writeFile(proc.filePath("200/cmdline"), QByteArray("/opt/StreamRecorderStudio\0", 26));
        writeFile(proc.filePath("300/comm"), "viewer\n");
        writeFile(proc.filePath("300/cmdline"), QByteArray("/usr/bin/viewer\0/usr/bin/Flowdesk.cfg\0", 38));
        writeFile(proc.filePath("sys/comm"), "Hidden\n");
        QDir().mkpath(proc.filePath("400"));  // a process that ended while the scan ran
        QCOMPARE(LinuxRunningApps(proc.path()).isRunning(name), running);
    }

    void runningAppsFindThisTestAndNotAnAbsentProgram()
    {
        const LinuxRunningApps apps;
        // With a name of 15 characters or fewer "comm" would hold it whole, and the next check
        // would no longer prove the command line is read.
        QVERIFY(ownProgramName().size() > 15);  // found through the command line, not comm
        QVERIFY(apps.isRunning(ownProgramName()));
        QVERIFY(!apps.isRunning(QStringLiteral("no-such-program-runs")));
        // A root that does not exist must answer "not running", even for a program that does run.
        QVERIFY(!LinuxRunningApps(QStringLiteral("/nonexistent")).isRunning(ownProgramName()));
    }

    // Each argument reaches the program as it stands: no shell reads it.
    void aProgramGetsItsArgumentsAndFolderAsTheyStand()
    {
        LinuxProcessLauncher launcher;
        // A shell would change each of these: join the two blanks, expand $HOME, start /bin/false
        // after the semicolon and replace * with file names. echo only puts one blank between its
        // arguments.
        const ProcessOutcome echoed =
            launcher.run({"/bin/echo", {"a  b", "$HOME", "; /bin/false", "*"}, QString()}, 10000);
        QCOMPARE(echoed.end, ProcessOutcome::End::Finished);
        QCOMPARE(echoed.exitCode, 0);
        QCOMPARE(echoed.standardOutput, QByteArray("a  b $HOME ; /bin/false *\n"));

        QTemporaryDir folder;
        const ProcessOutcome printed = launcher.run({"/bin/pwd", {}, folder.path()}, 10000);
        // The temporary folder may be reached through a link while pwd prints the resolved path,
        // so the canonical form is compared.
        QCOMPARE(printed.standardOutput.trimmed(), QDir(folder.path()).canonicalPath().toUtf8());
    }

    void runEndsAsTheProgramDoes_data()
    {
        using End = ProcessOutcome::End;
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("timeLimitMs");
        // The end is carried as an int, so the enum needs no metatype declaration for the data
        // table.
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exit code") << "/bin/false" << QStringList() << 10000 << int(End::Finished) << 1;
        // The program would need 30 seconds and gets 100 ms. No exit code exists then, so -1
        // stands for it, as in the rows that fail to start.
        QTest::newRow("over the time limit") << "/bin/sleep" << QStringList{"30"} << 100 << int(End::TimedOut) << -1;
        QTest::newRow("missing program") << "/nonexistent/tool" << QStringList() << 10000 << int(End::FailedToStart)
                                         << -1;
        // A search of PATH would find echo, so this row proves that a bare name is refused.
        QTest::newRow("relative path") << "echo" << QStringList{"x"} << 10000 << int(End::FailedToStart) << -1;
    }

    void runEndsAsTheProgramDoes()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, timeLimitMs);
        QFETCH(int, end);
        QFETCH(int, exitCode);
        // Must be set before the run. QtTest also fails the test if an announced message never
        // comes, so the warning itself is checked.
        if (end == int(ProcessOutcome::End::FailedToStart))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to start"));
        const ProcessOutcome outcome = LinuxProcessLauncher().run({program, arguments, QString()}, timeLimitMs);
        QCOMPARE(int(outcome.end), end);
        QCOMPARE(outcome.exitCode, exitCode);
    }

    // The started program runs in its folder while the caller goes on.
    void aDetachedProgramStartsInItsFolder()
    {
        QTemporaryDir folder;
        LinuxProcessLauncher launcher;
        QVERIFY(launcher.startDetached({"/usr/bin/touch", {"started"}, folder.path()}));
        // touch gets a relative name, so the file appears here only if the folder was applied.
        // startDetached does not wait for the program, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("started")), kLongWaitMs);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not an absolute path"));
        QVERIFY(!launcher.startDetached({"touch", {"again"}, folder.path()}));
        QVERIFY(!launcher.startDetached({"/nonexistent/tool", {}, folder.path()}));
    }

    void singleShotsRunOnceAndCancelWithTheirHandle()
    {
        LinuxProgramTime time;
        QObject context;
        int runs = 0;
        int cancelled = 0;
        time.startSingleShot(0, &context, [&] { ++runs; });
        // The handle is deleted before the event loop has run, so the shot cannot have fired yet.
        delete time.startSingleShot(0, &context, [&] { ++cancelled; });
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, kLongWaitMs);
        // One more pass gives a shot that wrongly repeats, or one that outlived its handle, the
        // chance to be counted.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        QCOMPARE(cancelled, 0);
    }

    // A pause of a minute ends as soon as its stop is set and the pauses are woken.
    void aStopWakesAPausingThread()
    {
        LinuxProgramTime time;
        std::atomic<bool> stop{false};
        // Starts as true so that the false checked below can only come from the thread's own
        // pause.
        std::atomic<bool> paused{true};
        std::unique_ptr<QThread> pausing(QThread::create([&] { paused = time.pauseUnlessStopped(60000, stop); }));
        pausing->start();
        // The thread may not have reached its pause yet, so a stop set before the pause begins
        // must count as well. The flag is set before the wake: a pause woken first could still
        // read false and go on waiting.
        stop = true;
        time.wakePauses();
        QVERIFY(pausing->wait(kLongWaitMs));
        QVERIFY(!paused);
        // With the stop already set the pause must return false by itself, as no wake follows.
        QVERIFY(!time.pauseUnlessStopped(60000, stop));
        const std::atomic<bool> running{false};
        // A pause that runs its full time without a stop returns true, here after 0 ms.
        QVERIFY(time.pauseUnlessStopped(0, running));
    }

    void fileDialogsGiveTheChosenPath()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("log.zip"), "zip");
        LinuxFileChooser chooser;
        // Arranged before the chooser is called, because that call returns only once its dialog
        // has closed.
        whenModalOpens<QFileDialog>("Choose a log", "Open",
                                    [&](QFileDialog& dialog) { dialog.selectFile(folder.filePath("log.zip")); });
        QCOMPARE(chooser.openFileName(nullptr, "Choose a log", folder.path(), "Logs (*.zip)"),
                 folder.filePath("log.zip"));

        // Nothing is selected here: the suggested path comes back as it is, though no such file
        // exists.
        whenModalOpens<QFileDialog>("Save the log", "Save", [](QFileDialog&) {});
        QCOMPARE(chooser.saveFileName(nullptr, "Save the log", folder.filePath("new.zip"), "Logs (*.zip)"),
                 folder.filePath("new.zip"));

        // A cancelled dialog gives an empty string, not the suggested path.
        whenModalOpens<QFileDialog>("Save the log", "Cancel", [](QFileDialog&) {});
        QCOMPARE(chooser.saveFileName(nullptr, "Save the log", folder.filePath("new.zip"), "Logs (*.zip)"),
                 QString());
    }

    // A fixture sysfs: a camera node with its ids, and a node without a device folder.
    void inventoryListsTheVideoNodesWithTheirIds()
    {
        QTemporaryDir sys;
        const QString camera = sys.filePath("class/video4linux/video0");
        writeFile(camera + "/name", "Virtual Camera 1\n");
        writeFile(camera + "/device/modalias", "usb:v1D6Bp0102d0001\n");
        writeFile(camera + "/device/uevent", "DEVTYPE=usb_interface\nPRODUCT=1d6b/102/1\n");
        writeFile(sys.filePath("class/video4linux/video1/name"), "Bare\n");
        const std::optional<QList<InventoryDevice>> devices = LinuxDeviceInventory(sys.path()).presentDevices();
        QVERIFY(devices);
        QCOMPARE(devices->size(), 2);
        // The "modalias" line comes first, without its line end, then the value of PRODUCT from
        // "uevent"; the DEVTYPE line adds no id.
        QCOMPARE(devices->at(0).hardwareIds, (QStringList{"usb:v1D6Bp0102d0001", "1d6b/102/1"}));
        QCOMPARE(devices->at(0).friendlyName, QStringLiteral("Virtual Camera 1"));
        QCOMPARE(devices->at(1).hardwareIds, QStringList());
        // A missing class folder gives no list at all, which a caller can tell from a list with no
        // devices.
        QVERIFY(!LinuxDeviceInventory(sys.filePath("absent")).presentDevices());
    }

    // A fixture sysfs with two boxes of one model: each ttyACM port and each box's video
    // source lead to their own USB device, so a port is told by the box it lies below. A port
    // that is not there, no name and a path of no listed device lead nowhere.
    void aLogPortIsToldByTheUsbDeviceItLiesBelow()
    {
        Sim::SysfsTree tree;
        QStringList usbDevices;
        QStringList videoPaths;
        const KYTSDK::Platform::SysfsRoot sysfs(tree.sysRoot());
        // The first entry spells out std::tuple so that the element type can be deduced; the
        // second, in bare braces, is converted to it.
        for (const auto& [port, serial, tty] : {std::tuple{"1-2", "BOXA", "ttyACM4"}, {"1-3", "BOXB", "ttyACM5"}}) {
            const std::filesystem::path usb = tree.addUsbDevice(port, 0xd7e3, 0xb10c, serial);
            // The tty's digit names the video node: "ttyACM4" from position 6 is "4", which gives
            // "video4". Video sits on interface 0 and the port on interface 2, so they meet only
            // at the USB device above both.
            tree.addVideoNode(tree.addUsbInterface(usb, 0), "video" + std::string(tty).substr(6), "Box", 0);
            tree.addTtyNode(tree.addUsbInterface(usb, 2), tty);
            // Stored with links resolved, since the answers below are compared as plain text.
            usbDevices << QString::fromStdString(std::filesystem::canonical(usb).string());
        }
        const KYTSDK::Platform::DevicePath paths(sysfs);
        // The checks by index rely on the nodes coming in the order the boxes were added. A node
        // without a path adds an empty string, which then fails its comparison.
        for (const KYTSDK::Platform::DeviceNode& node : paths.nodes(KYTSDK::Platform::DeviceKind::Video))
            videoPaths << QString::fromStdString(paths.pathOf(node).value_or(std::string()));
        QCOMPARE(videoPaths.size(), 2);
        const LinuxLogPorts ports(QString::fromStdString(tree.sysRoot().string()));
        QCOMPARE(ports.usbDeviceOfPort(QStringLiteral("ttyACM4")), usbDevices[0]);
        QCOMPARE(ports.usbDeviceOfPort(QStringLiteral("ttyACM5")), usbDevices[1]);
        QCOMPARE(ports.usbDeviceOf(videoPaths[0]), usbDevices[0]);
        QCOMPARE(ports.usbDeviceOf(videoPaths[1]), usbDevices[1]);
        QCOMPARE(ports.usbDeviceOfPort(QStringLiteral("ttyACM6")), QString());
        QCOMPARE(ports.usbDeviceOfPort(QString()), QString());
        // The ids are those of the added boxes, but no box has the serial BOXC, so matching on the
        // model alone would wrongly find a device.
        QCOMPARE(ports.usbDeviceOf(QStringLiteral("\\\\?\\usb#vid_d7e3&pid_b10c&mi_00#boxc#{x}\\global")), QString());
    }

    // The machine's own /sys: a virtual console is no USB device's, and every port Qt lists
    // leads to no folder or to a USB device's.
    void theMachinesPortsLeadToUsbDevicesOrNowhere()
    {
        const LinuxLogPorts ports;
        QCOMPARE(ports.usbDeviceOfPort(QStringLiteral("tty0")), QString());
        // On a machine without ports this loop checks nothing and the test still passes.
        for (const LogPortInfo& port : ports.availablePorts()) {
            // In sysfs "idVendor" lies in the folder of the USB device and not in those of its
            // interfaces, so an answer one level too deep fails here.
            if (!port.usbDevice.isEmpty())
                QVERIFY2(QFile::exists(port.usbDevice + QStringLiteral("/idVendor")), qPrintable(port.usbDevice));
        }
    }
};

#include "QtTestRegistry.h"
// The .moc file is included below because a Q_OBJECT class declared in a .cpp needs its generated
// code in the same translation unit.
ORDWELL_QTEST_MAIN(TestLinuxPlatform)
#include "test_linux_platform.moc"
