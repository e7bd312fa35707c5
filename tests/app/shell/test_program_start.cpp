#include "AnotherAccountsFlock.h"
#include "LongWait.h"
#include "OrdinaryUser.h"
#include "SettingsFolder.h"
#include "WatchedPipe.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>


namespace {

// Runs once the event loop of ProgramStart::run is up: hands the modal box or the shown
// windows to the check, then closes them.
template <typename Check>
void whenIdle(Check check)
{
    QTimer::singleShot(0, qApp, check);
}

// The box of a start that what lies at path keeps from its lock, what lying there.
QString lockBox(const QString& path, const QString& what)
{
    return "The application cannot take its lock.\nWhat lies at " + path + " is " + what
        + ".\nIf no other instance of the application is running, remove it and start the application again.";
}

// The same as the lock helper prints it: its line ends as "\n".
QStringList lockBoxLines(const QString& path, const QString& what)
{
    return {"box:" + lockBox(path, what).replace('\n', "\\n"), "exit:1"};
}

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every case has folders of its own: a cache folder one case made is not there for the next.
        m_runtime = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsFolder>();
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_runtime->filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_runtime->filePath("data").toLocal8Bit());
        // The fall-back folder and the shared temporary folder are the test's own, so no other
        // program's lock can meet them. The cache folder is made by the start when missing.
        qputenv("XDG_CACHE_HOME", cacheLock().section('/', 0, -2).toLocal8Bit());
        QDir(m_runtime->path()).mkpath("tmp");
        qputenv("TMPDIR", m_runtime->filePath("tmp").toLocal8Bit());
    }
    void cleanup()
    {
        m_settings.reset();
        qunsetenv("TMPDIR");
        qunsetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        m_runtime.reset();
    }

    void lockLivesInTheUsersCacheFolder()
    {
        QCOMPARE(ProgramStart::lockFilePath(), cacheLock());
        QCOMPARE(ProgramStart::lockFilePaths(), QStringList({cacheLock(), m_runtime->filePath("65465432168465.lock")}));
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(ProgramStart::lockFilePaths(), QStringList{cacheLock()});
    }

    // Some sessions have no runtime folder (su, cron, some ssh): a start in one and a start in
    // another session of the same user meet the same lock.
    void oneLockWhetherTheSessionHasARuntimeFolderOrNot_data()
    {
        QTest::addColumn<bool>("runningHasOne");
        QTest::addColumn<bool>("startHasOne");
        QTest::newRow("running with one, started without") << true << false;
        QTest::newRow("running without one, started with") << false << true;
        QTest::newRow("both with one") << true << true;
        QTest::newRow("both without") << false << false;
    }

    void oneLockWhetherTheSessionHasARuntimeFolderOrNot()
    {
        QFETCH(bool, runningHasOne);
        QFETCH(bool, startHasOne);
        const auto setRuntimeFolder = [this](bool present) {
            if (present)
                qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
            else
                qunsetenv("XDG_RUNTIME_DIR");
        };
        setRuntimeFolder(runningHasOne);
        const QString runningLock = ProgramStart::lockFilePath();
        QDir().mkpath(QFileInfo(runningLock).path());
        QLockFile running(runningLock);
        QVERIFY(running.tryLock(0));
        setRuntimeFolder(startHasOne);
        whenIdle([] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
            closeWindows();
        });
        QCOMPARE(ProgramStart::run(*qApp), 1);
    }

    // Where the cache folder cannot hold the lock, the runtime folder does.
    void unusableCacheFolderFallsBackToTheRuntimeFolder()
    {
        const QString notAFolder = m_runtime->filePath("file");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_CACHE_HOME", (notAFolder + "/cache").toLocal8Bit());
        bool lockedInRuntimeFolder = false;
        whenIdle([&] {
            lockedInRuntimeFolder = QFileInfo::exists(m_runtime->filePath("65465432168465.lock"));
            closeWindows();
        });
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(lockedInRuntimeFolder);
    }

    void fontFollowsTheLanguage()
    {
        for (int language = 0; language < 10; ++language)
            QCOMPARE(ProgramStart::fontFamilyOf(language), language == 1 ? QStringLiteral("微軟正黑體") : "Arial");
    }

    // The faces asked for are Windows faces: each must resolve to the installed face with
    // their metrics, not to whatever the system's default face is.
    void theFontAskedForResolvesToAnInstalledFace_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("face");
        QTest::addRow("English") << 0 << "Liberation Sans";
        QTest::addRow("Traditional Chinese") << 1 << "Noto Sans CJK TC";
        QTest::addRow("Korean") << 8 << "Liberation Sans";
        QTest::addRow("Thai") << 9 << "Liberation Sans";
    }

    void theFontAskedForResolvesToAnInstalledFace()
    {
        QFETCH(int, language);
        QFETCH(QString, face);
        const QFont before = QApplication::font();
        ProgramStart::applyFont(language);
        const QString resolved = QFontInfo(QApplication::font()).family();
        QApplication::setFont(before);
        QCOMPARE(resolved, face);
    }

    void gstreamerLooksInTheProgramFolder()
    {
        const QString programFolder = m_runtime->filePath("Tools/App");
        QVERIFY(QDir().mkpath(programFolder));
        ProgramStart::setGStreamerEnvironment(programFolder);
        QCOMPARE(qgetenv("GST_PLUGIN_PATH"), (programFolder + "/gstreamer-1.0").toLatin1());
        QCOMPARE(qgetenv("GST_REGISTRY"), (programFolder + "/gstreamer-1.0/registry.bin").toLatin1());
    }

    // An installed program's folder is not the user's: a registry GStreamer cannot write there
    // would make every start scan every plug-in again. The test may run with the rights to
    // write anywhere, so a regular file stands for a folder that cannot be written.
    void gstreamerRegistryLiesWhereTheUserCanWrite_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("regularFile");
        QTest::addColumn<bool>("inProgramFolder");
        QTest::newRow("program folder writable, no plug-in folder yet") << "App" << "" << true;
        QTest::newRow("plug-in folder writable") << "App/gstreamer-1.0" << "" << true;
        QTest::newRow("program folder not writable") << "" << "App" << false;
        QTest::newRow("plug-in folder not writable") << "App" << "App/gstreamer-1.0" << false;
    }

    void gstreamerRegistryLiesWhereTheUserCanWrite()
    {
        QFETCH(QString, folder);
        QFETCH(QString, regularFile);
        QFETCH(bool, inProgramFolder);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(folder.isEmpty() ? "." : folder));
        QFile file(root.filePath(regularFile));
        QVERIFY(regularFile.isEmpty() || file.open(QIODevice::WriteOnly));
        file.close();
        const QString programFolder = root.filePath("App");
        ProgramStart::setGStreamerEnvironment(programFolder);
        QCOMPARE(qgetenv("GST_PLUGIN_PATH"), (programFolder + "/gstreamer-1.0").toLatin1());
        const QString registry = inProgramFolder ? programFolder + "/gstreamer-1.0/registry.bin"
                                                 : m_runtime->filePath("cache/user/Ordwell/gstreamer-1.0/registry.bin");
        QCOMPARE(qgetenv("GST_REGISTRY"), registry.toLatin1());
    }

    // What the regular files above stand for, where the machine has it: a folder that not even
    // root may write, on a file system mounted read-only.
    void aProgramFolderOnAReadOnlyFileSystemKeepsTheRegistryInTheCacheFolder()
    {
        const QString readOnly = "/proc/sys";
        if (!QFileInfo(readOnly).isDir() || QFileInfo(readOnly).isWritable())
            QSKIP("no read-only file system here");
        ProgramStart::setGStreamerEnvironment(readOnly);
        QCOMPARE(qgetenv("GST_REGISTRY"), m_runtime->filePath("cache/user/Ordwell/gstreamer-1.0/registry.bin").toLatin1());
    }

    // The backends start GStreamer, which reads its environment once, when it starts.
    void backendsStartInGStreamersEnvironment()
    {
        qunsetenv("GST_PLUGIN_PATH");
        qunsetenv("GST_REGISTRY");
        QList<QByteArray> environmentAtStart;
        whenIdle([] { closeWindows(); });
        const int exitCode = ProgramStart::run(*qApp, [&] {
            environmentAtStart << qgetenv("GST_PLUGIN_PATH") << qgetenv("GST_REGISTRY");
        });
        QCOMPARE(exitCode, 0);
        const QString programFolder = QCoreApplication::applicationDirPath();
        QCOMPARE(environmentAtStart, (QList<QByteArray>{(programFolder + "/gstreamer-1.0").toLatin1(),
                                                        (programFolder + "/gstreamer-1.0/registry.bin").toLatin1()}));
    }

    void secondInstanceIsRefused()
    {
        QVERIFY(QDir().mkpath(QFileInfo(ProgramStart::lockFilePath()).path()));
        QLockFile running(ProgramStart::lockFilePath());
        QVERIFY(running.tryLock(0));
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenIdle([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        bool backendsStarted = false;
        QCOMPARE(ProgramStart::run(*qApp, [&] { backendsStarted = true; }), 1);
        QVERIFY(!backendsStarted);
        QCOMPARE(text, "The application is already running.\nAllowed to run only one instance of the application.");
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(!QFileInfo::exists(m_settings->settingsFile()));
        QVERIFY(QFileInfo::exists(ProgramStart::lockFilePath()));
    }

    void unusableRuntimeFolderFallsBackToTheUsersCacheFolder()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime->filePath("missing").toLocal8Bit());
        bool lockedInCacheFolder = false;
        whenIdle([&] {
            lockedInCacheFolder = QFileInfo::exists(cacheLock());
            closeWindows();
        });
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(lockedInCacheFolder);
        QVERIFY(!QFileInfo::exists(m_runtime->filePath("missing")));
    }

    // Without a runtime folder only a lock in the user's own cache folder is this user's
    // instance; one in the shared temporary folder may be any user's, and cannot be removed.
    void aLockHeldWithoutARuntimeFolder_data()
    {
        QTest::addColumn<QString>("heldLock");  // in the case's folder
        QTest::addColumn<int>("exitCode");
        QTest::newRow("in the user's cache folder") << "cache/user/65465432168465.lock" << 1;
        QTest::newRow("in the shared temporary folder") << "tmp/65465432168465.lock" << 0;
    }

    void aLockHeldWithoutARuntimeFolder()
    {
        QFETCH(QString, heldLock);
        heldLock = m_runtime->filePath(heldLock);
        qputenv("XDG_RUNTIME_DIR", m_runtime->filePath("missing").toLocal8Bit());
        QDir().mkpath(QFileInfo(heldLock).path());
        QLockFile running(heldLock);
        QVERIFY(running.tryLock(0));
        whenIdle([] { closeWindows(); });
        QTEST(ProgramStart::run(*qApp), "exitCode");
    }

    // A machine where no folder can hold the lock still starts, and the log says why. A regular
    // file stands for each folder, since the test may run with the rights to write anywhere.
    void noFolderForTheLockStartsWithoutOne()
    {
        const QString notAFolder = m_runtime->filePath("file");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_RUNTIME_DIR", notAFolder.toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (notAFolder + "/cache").toLocal8Bit());
        qputenv("TMPDIR", notAFolder.toLocal8Bit());
        bool windowShown = false;
        whenIdle([&] {
            windowShown = QApplication::activeModalWidget() == nullptr && anyWindowVisible();
            closeWindows();
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No folder can hold the single-instance lock"));
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(windowShown);
    }

    void firstInstanceRunsUntilTheWindowCloses()
    {
        bool windowShown = false;
        whenIdle([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                windowShown = windowShown || window->isVisible();
                window->close();
            }
        });
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(windowShown);
        QVERIFY(!QFileInfo::exists(ProgramStart::lockFilePath()));
        QVERIFY(QFileInfo::exists(m_settings->settingsFile()));
        QCOMPARE(QApplication::font().family(), "Arial");
        const QString programFolder = QCoreApplication::applicationDirPath();
        QCOMPARE(qgetenv("GST_PLUGIN_PATH"), (programFolder + "/gstreamer-1.0").toLatin1());
    }

    // The cache folder keeps what lies there across logins: only a lock that a live process
    // holds refuses the start. Anything else at the lock's name refused every start, and a
    // named pipe held it for ever in the lock's read. A folder there is not the lock's to empty:
    // one with something in it stays, with what is inside, and the start says why it ends.
    void onlyALiveLockRefusesTheStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("lockedHere");
        QTest::newRow("empty folder") << "empty folder" << 0 << true;
        QTest::newRow("folder with a file in it") << "folder with a file in it" << 1 << false;
        QTest::newRow("link to a folder with a file in it") << "link to a folder with a file in it" << 0 << true;
        QTest::newRow("dangling link") << "dangling link" << 0 << true;
        QTest::newRow("named pipe") << "named pipe" << 0 << true;
        QTest::newRow("live lock") << "live lock" << 1 << true;
    }

    void onlyALiveLockRefusesTheStart()
    {
        QFETCH(QString, kind);
        QFETCH(bool, lockedHere);
        const QString lock = cacheLock();
        const QString usersFolder = kind == "folder with a file in it" ? lock : m_runtime->filePath("notes");
        QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
        std::optional<WatchedPipe> pipe;
        std::optional<QLockFile> live;
        if (kind == "empty folder") {
            QVERIFY(QDir().mkpath(lock));
        } else if (kind.contains("folder with a file in it")) {
            QVERIFY(QDir().mkpath(usersFolder));
            writeNotes(usersFolder + "/notes.txt");
            QVERIFY(kind == "folder with a file in it" || QFile::link(usersFolder, lock));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(m_runtime->filePath("gone"), lock));
        } else if (kind == "named pipe") {
            pipe.emplace(lock);
            QVERIFY(pipe->made());
        } else {
            live.emplace(lock);
            QVERIFY(live->tryLock(0));
        }
        bool locked = false;
        QString text;
        whenIdle([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
            locked = QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink();
            closeWindows();
        });
        QTEST(ProgramStart::run(*qApp), "exitCode");
        QCOMPARE(locked, lockedHere);
        if (pipe)
            QVERIFY(!pipe->opened());
        if (kind == "folder with a file in it")
            QCOMPARE(text, lockBox(lock, "a folder (" + systemWords(ENOTEMPTY) + ")"));
        if (kind.contains("folder with a file in it"))
            QCOMPARE(notesIn(usersFolder + "/notes.txt"), QByteArray("kept"));
    }

    // A lock left by a run that is gone is taken over where the user may remove it but not
    // write it: a run as root with the user's folders left it, or it is read-only. Qt's own
    // removal opens it for writing first, so every start waited in "already running", and the
    // settings file's lock failed every write. A live lock still refuses, and stays, however
    // old: one the user cannot read (root's, 0600) was taken for stale by its age, and two
    // instances ran, or two writers wrote one file. Owner and mode decide nothing for root, so
    // the start runs as a user who is not root.
    void aStaleLockTheUserCannotWriteIsTakenOver_data()
    {
        QTest::addColumn<QString>("lock");  // in the user's folders
        QTest::addColumn<QString>("holder");  // "gone", or "live" (root's two hours old)
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("mode");  // -1: as the holder made it
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("stored");  // the settings file was written
        const QString instanceLock = "cache/65465432168465.lock";
        const QString settingsLock = "config/Ordwell/CommonSetting.ini.lock";
        const QStringList runs = {"exit:0"};
        const QStringList refused = {"box:The application is already running.\\nAllowed to run only one instance of the application.",
                                     "exit:1"};
        QTest::newRow("instance lock left by root, 0644") << instanceLock << "gone" << "root" << 0644 << runs << true;
        QTest::newRow("instance lock left by root, 0600") << instanceLock << "gone" << "root" << 0600 << runs << true;
        QTest::newRow("instance lock of the user's, 0444") << instanceLock << "gone" << "user" << 0444 << runs << true;
        // Qt, which cannot write it either, leaves the judging to the start.
        QTest::newRow("instance lock of the user's naming no host, 0444") << instanceLock << "gone, no host" << "user"
                                                                          << 0444 << runs << true;
        QTest::newRow("settings lock left by root, 0644") << settingsLock << "gone" << "root" << 0644 << runs << true;
        QTest::newRow("settings lock left by root, 0600") << settingsLock << "gone" << "root" << 0600 << runs << true;
        QTest::newRow("settings lock of the user's, 0444") << settingsLock << "gone" << "user" << 0444 << runs << true;
        QTest::newRow("instance lock of another run of the user's") << instanceLock << "live" << "user" << -1 << refused
                                                                    << false;
        QTest::newRow("instance lock of a run as root") << instanceLock << "live" << "root" << -1 << refused << false;
        QTest::newRow("instance lock of a run as root, 0600") << instanceLock << "live" << "root" << 0600 << refused
                                                              << false;
        QTest::newRow("settings lock of a run as root, 0600") << settingsLock << "live" << "root" << 0600 << runs
                                                              << false;
    }

    void aStaleLockTheUserCannotWriteIsTakenOver()
    {
        QFETCH(QString, lock);
        QFETCH(QString, holder);
        QFETCH(QString, owner);
        QFETCH(int, mode);
        QFETCH(QStringList, lines);
        if (owner == "root" && !OrdinaryUser::testRunsAsRoot())
            QSKIP("only root can leave a lock of root's");
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(user.makeFolder("config/Ordwell"));
        lock = user.filePath(lock);
        QProcess otherRun;
        std::optional<QLockFile> rootsRun;
        if (holder == "gone") {
            QVERIFY(user.leaveStaleLock(lock, mode, owner == "user"));
        } else if (holder == "gone, no host") {
            // Fresh: judged by its age, it would be held.
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("999999\nordwell\n\n") == 16);
            file.close();
            QVERIFY(user.give(lock) && ::chmod(QFile::encodeName(lock).constData(), mode_t(mode)) == 0);
        } else if (owner == "user") {
            user.start(otherRun, {"hold", lock});
            QVERIFY2(otherRun.waitForStarted(), qPrintable(OrdinaryUser::failureOf(otherRun)));
            QVERIFY(otherRun.waitForReadyRead(-1));
            QCOMPARE(otherRun.readLine(), QByteArray("held:1\n"));
        } else {
            rootsRun.emplace(lock);
            QVERIFY(rootsRun->tryLock(0));
            QFile file(lock);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
            QVERIFY(mode < 0 || ::chmod(QFile::encodeName(lock).constData(), static_cast<mode_t>(mode)) == 0);
        }
        const OrdinaryUser::Run run = user.run({"start"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.failure));
        QCOMPARE(run.lines, lines);
        QTEST(QFileInfo::exists(user.filePath("config/Ordwell/CommonSetting.ini")), "stored");
        QCOMPARE(QFileInfo::exists(lock), holder == "live");
        otherRun.closeWriteChannel();
        QVERIFY(otherRun.state() == QProcess::NotRunning || otherRun.waitForFinished(-1));
    }

    // Qt's stale rules on a lock that names a process running the program it names, where
    // nothing but those rules decides: no process holds the kernel's lock of it, and the user
    // cannot write it, so Qt's own removal cannot take it either. Written before the machine
    // last started, the process is another that got the same id: stale. Written since: held.
    void aLockNamingARunningProgramIsJudgedByItsBoot_data()
    {
        QTest::addColumn<QByteArray>("boot");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("written before this boot") << QByteArray("another-boot") << QStringList{"exit:0"};
        QTest::newRow("written this boot")
            << QSysInfo::bootUniqueId()
            << QStringList{"box:The application is already running.\\nAllowed to run only one instance of the application.",
                           "exit:1"};
    }

    void aLockNamingARunningProgramIsJudgedByItsBoot()
    {
        QFETCH(QByteArray, boot);
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QProcess running;
        user.start(running, {"hold", user.filePath("tmp/another.lock")});
        QVERIFY(running.waitForStarted());
        QVERIFY(running.waitForReadyRead(-1));
        const QString lock = user.filePath("cache/65465432168465.lock");
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(running.processId()) + "\nlock_helper_for_tests\n" + QSysInfo::machineHostName().toUtf8()
                   + "\n" + QSysInfo::machineUniqueId() + "\n" + boot + "\n");
        file.close();
        QVERIFY(user.give(lock));
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const OrdinaryUser::Run run = user.run({"start"});
        running.closeWriteChannel();
        QVERIFY(running.waitForFinished(-1));
        QTEST(run.lines, "lines");
    }

    // Another account that can open the user's folders (a first start made them 0755) held
    // the kernel's lock of the cache folder, and every start said "already running". The guard
    // beside the lock is the user's alone; one another account put at its name is named.
    void anotherAccountCannotShutTheUserOut_data()
    {
        QTest::addColumn<QString>("held");  // in the user's folders
        QTest::addColumn<QString>("guard");  // what lies at the guard's name: "made" by the start, or its mode
        QTest::addColumn<QString>("blocked");  // what the box says lies at the guard's name; empty: none
        const QString guard = "cache/65465432168465.lock.guard";
        QTest::newRow("the cache folder") << "cache" << "made" << QString();
        QTest::newRow("the guard's name") << guard << "made" << QString();
        QTest::newRow("another account's file at the guard's name") << guard << "another account's"
                                                                   << "a file of another account";
        QTest::newRow("the user's guard, 0644") << guard << "0644" << "a file that other accounts can open";
        QTest::newRow("the user's guard, 0604") << guard << "0604" << "a file that other accounts can open";
    }

    void anotherAccountCannotShutTheUserOut()
    {
        QFETCH(QString, held);
        QFETCH(QString, guard);
        QFETCH(QString, blocked);
        if (!AnotherAccountsFlock::available())
            QSKIP("only root can run a process as another account");
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(AnotherAccountsFlock::openToEveryone({QFileInfo(user.filePath("home")).path(), user.filePath("cache")}));
        QCOMPARE(user.run({"start"}).lines, QStringList{"exit:0"});
        held = user.filePath(held);
        QVERIFY(guard != "another account's" || AnotherAccountsFlock::leaveFileAt(held));
        QVERIFY(!guard.startsWith('0') || ::chmod(QFile::encodeName(held).constData(), mode_t(guard.toInt(nullptr, 8))) == 0);
        const AnotherAccountsFlock anotherAccount(held);
        QCOMPARE(anotherAccount.held(), held.endsWith("cache") || guard != "made");
        const OrdinaryUser::Run run = user.run({"start"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, blocked.isEmpty() ? QStringList{"exit:0"} : lockBoxLines(held, blocked));
    }

    // A start killed while it ran leaves its lock; another account that could open it (Qt made
    // it as the umask gave, 0644) held its kernel's lock, and every later start said "already
    // running" with no instance left.
    void aLockAKilledStartLeftIsNoOtherAccountsToHold()
    {
        if (!AnotherAccountsFlock::available())
            QSKIP("only root can run a process as another account");
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(AnotherAccountsFlock::openToEveryone({QFileInfo(user.filePath("home")).path(), user.filePath("cache")}));
        const mode_t umaskBefore = ::umask(022);
        const OrdinaryUser::Run killed = user.run({"abandon"});
        ::umask(umaskBefore);
        QCOMPARE(killed.lines, QStringList{"abandoned"});
        const QString lock = user.filePath("cache/65465432168465.lock");
        QVERIFY(QFileInfo::exists(lock));
        const AnotherAccountsFlock anotherAccount(lock);
        QCOMPARE(user.run({"start"}).lines, QStringList{"exit:0"});
        QVERIFY(!anotherAccount.held());
    }

    // A first start makes the folders it needs the user's alone, as the XDG base directory
    // rules ask; the guards beside its two locks too.
    void theFoldersAFirstStartMakesAreTheUsersAlone()
    {
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(QDir(user.filePath("cache")).removeRecursively());
        QVERIFY(QDir(user.filePath("config")).removeRecursively());
        QCOMPARE(user.run({"start"}).lines, QStringList{"exit:0"});
        for (const char* made : {"cache", "config", "config/Ordwell"})
            QVERIFY2(modeAndOwnerOf(user.filePath(made)) == std::make_pair(040700, OrdinaryUser::uid()), made);
        for (const char* guard : {"cache/65465432168465.lock.guard", "config/Ordwell/CommonSetting.ini.lock.guard"})
            QVERIFY2(modeAndOwnerOf(user.filePath(guard)) == std::make_pair(0100600, OrdinaryUser::uid()), guard);
    }

    // What lies at the lock's name and cannot be removed is named, with the system's reason,
    // not taken for another run: in a read-only cache folder the files inside a folder there
    // were deleted, and the start then said "already running".
    void aLockThatCannotBeRemovedIsNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");  // what the box says lies there, before the system's reason
        QTest::newRow("folder with a file in it") << "folder with a file in it" << "a folder";
        QTest::newRow("lock left by a run that is gone")
            << "stale lock" << "a lock left by a run that has ended, which cannot be removed";
    }

    void aLockThatCannotBeRemovedIsNamed()
    {
        QFETCH(QString, kind);
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        const QString lock = user.filePath("cache/65465432168465.lock");
        if (kind == "stale lock") {
            QVERIFY(user.leaveStaleLock(lock, 0644, true));
        } else {
            QVERIFY(user.makeFolder("cache/65465432168465.lock"));
            writeNotes(lock + "/notes.txt");
            QVERIFY(user.give(lock + "/notes.txt"));
        }
        const QFileDevice::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(user.filePath("cache"), readOnly));
        const OrdinaryUser::Run run = user.run({"start"});
        QVERIFY(QFile::setPermissions(user.filePath("cache"), readOnly | QFile::WriteOwner));
        QVERIFY2(run.exitCode == 0, qPrintable(run.failure));
        QFETCH(QString, what);
        QCOMPARE(run.lines, lockBoxLines(lock, what + " (" + systemWords(EACCES) + ")"));
        QVERIFY(!QFileInfo::exists(user.filePath("config/Ordwell/CommonSetting.ini")));
        if (kind != "stale lock")
            QCOMPARE(notesIn(lock + "/notes.txt"), QByteArray("kept"));
    }

    // What lies at the guard's name and is no guard refused every start, and was never cleaned:
    // the box names it and says what the user does; a named pipe was said to be "cannot be
    // removed: Operation not permitted", though nothing tried. Once the user removed it, the
    // start runs as before.
    void whatLiesAtTheGuardsNameIsNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        QTest::newRow("folder") << "folder" << "a folder";
        QTest::newRow("named pipe") << "named pipe" << "a named pipe";
        QTest::newRow("link to a file of the user's") << "link" << "a symbolic link";
        QTest::newRow("the user's guard, 0400") << "0400" << "a file that cannot be opened (" + systemWords(EACCES) + ")";
    }

    void whatLiesAtTheGuardsNameIsNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        const QString guard = user.filePath("cache/65465432168465.lock.guard");
        const QByteArray name = QFile::encodeName(guard);
        if (kind == "folder") {
            QVERIFY(user.makeFolder("cache/65465432168465.lock.guard"));
        } else if (kind == "named pipe") {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            QVERIFY(user.give(guard));
        } else {
            QVERIFY(user.leaveStaleLock(user.filePath("cache/notes"), kind == "link" ? 0600 : 0400, true));
            QVERIFY(kind != "link" || QFile::link(user.filePath("cache/notes"), guard));
            QVERIFY(kind == "link" || QFile::rename(user.filePath("cache/notes"), guard));
            QVERIFY(user.give(guard));
        }
        const OrdinaryUser::Run run = user.run({"start"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.failure));
        QCOMPARE(run.lines, lockBoxLines(guard, what));
        QVERIFY(!QFileInfo::exists(user.filePath("config/Ordwell/CommonSetting.ini")));
        QCOMPARE(kind == "folder" ? ::rmdir(name.constData()) : ::unlink(name.constData()), 0);
        QCOMPARE(user.run({"start"}).lines, QStringList{"exit:0"});
    }

    // A run as root with the user's folders (sudo keeps HOME) made the folders and files it
    // needed root's, and every later write of the user's failed with "Permission denied":
    // what root makes in another account's folder is that account's, never what a link there
    // names. In root's own folders all stays root's.
    void whatRootMakesInAUsersFoldersIsTheUsers_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::addColumn<bool>("usersOwn");
        QTest::newRow("the user's XDG folders, made by the start") << "XDG" << true;
        QTest::newRow("the user's HOME alone") << "HOME" << true;
        QTest::newRow("root's own HOME") << "root's HOME" << false;
    }

    void whatRootMakesInAUsersFoldersIsTheUsers()
    {
        QFETCH(QString, folders);
        QFETCH(bool, usersOwn);
        if (!OrdinaryUser::testRunsAsRoot())
            QSKIP("only root runs with another account's folders");
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(QDir(user.filePath("cache")).removeRecursively());
        QVERIFY(QDir(user.filePath("config")).removeRecursively());
        const QString home = folders == "HOME" ? user.filePath("home") : m_runtime->filePath("roots-home");
        QVERIFY(QDir().mkpath(home));
        QProcess rootsRun;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", user.filePath("runtime"));
        for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            environment.remove(variable);
        if (folders == "XDG") {
            environment.insert("XDG_CACHE_HOME", user.filePath("cache"));
            environment.insert("XDG_CONFIG_HOME", user.filePath("config"));
        }
        rootsRun.setProcessEnvironment(environment);
        rootsRun.start(OrdinaryUser::lockHelper(), {"start"});
        QVERIFY2(rootsRun.waitForFinished(kLongWaitMs), qPrintable(OrdinaryUser::failureOf(rootsRun)));
        QCOMPARE(rootsRun.readAllStandardOutput(), QByteArray("exit:0\n"));
        const auto made = [&](const QString& relative) {
            return folders == "XDG" ? user.filePath(relative) : home + "/." + relative;
        };
        const uid_t owner = usersOwn ? OrdinaryUser::uid() : 0;
        for (const char* folder : {"cache", "config", "config/Ordwell"})
            QVERIFY2(modeAndOwnerOf(made(folder)) == std::make_pair(040700, owner), folder);
        for (const char* file : {"cache/65465432168465.lock.guard", "config/Ordwell/CommonSetting.ini",
                                 "config/Ordwell/CommonSetting.ini.lock.guard"})
            QVERIFY2(modeAndOwnerOf(made(file)) == std::make_pair(0100600, owner), file);
        if (folders == "XDG")
            QCOMPARE(user.run({"write", "5"}).lines, QStringList{"language:5"});
    }

    // A new account has no cache folder yet: the start makes it and locks there. The runtime
    // folder is missing, so that no other folder hides a lock that was not taken.
    void theLockIsTakenWhenTheCacheFolderDoesNotExistYet()
    {
        QVERIFY(!QFileInfo::exists(m_runtime->filePath("cache")));
        qputenv("XDG_RUNTIME_DIR", m_runtime->filePath("missing").toLocal8Bit());
        bool locked = false;
        whenIdle([&] {
            locked = QFileInfo(cacheLock()).isFile();
            closeWindows();
        });
        QTest::failOnWarning(QRegularExpression("single-instance lock"));
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(locked);
        QVERIFY(!QFileInfo::exists(cacheLock()));
    }

private:
    static void writeNotes(const QString& path)
    {
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QCOMPARE(notes.write("kept"), 4);
    }

    static std::pair<int, uid_t> modeAndOwnerOf(const QString& path)
    {
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return {-1, 0};
        return {static_cast<int>(status.st_mode), status.st_uid};
    }

    static QByteArray notesIn(const QString& path)
    {
        QFile notes(path);
        return notes.open(QIODevice::ReadOnly) ? notes.readAll() : QByteArray();
    }

    static void closeWindows()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
    }

    static bool anyWindowVisible()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) { return window->isVisible(); });
    }

    QString cacheLock() const { return m_runtime->filePath("cache/user/65465432168465.lock"); }

    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<SettingsFolder> m_settings;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestProgramStart)
#include "test_program_start.moc"
