#include "OrdinaryUser.h"
#include "services/LockFileEntry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <latch>
#include <thread>

#include <cerrno>
#include <cstring>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using LockFileEntry::Obstacle;
using LockFileEntry::Taking;

namespace {

QByteArray thisHost()
{
    return QSysInfo::machineHostName().toUtf8();
}

QByteArray thisProgram()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

QByteArray thisProcess()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}

bool writeLock(const QString& path, const QByteArray& content, int ageSeconds)
{
    QFile lock(path);
    return lock.open(QIODevice::WriteOnly) && lock.write(content) == content.size() && lock.flush()
        && lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// A socket bound at the name; the socket itself is closed at once, its file stays.
bool bindSocketAt(const QByteArray& name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// What cannot be a lock: a folder, a dangling link, a named pipe or a socket at the name.
bool makeNoFileAt(const QString& kind, const QByteArray& name)
{
    if (kind == "folder")
        return ::mkdir(name.constData(), 0700) == 0;
    if (kind == "dangling link")
        return ::symlink("gone", name.constData()) == 0;
    if (kind == "socket")
        return bindSocketAt(name);
    return ::mkfifo(name.constData(), 0600) == 0;
}

std::pair<int, uid_t> modeAndOwnerOf(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return {-1, 0};
    return {int(status.st_mode & 07777), status.st_uid};
}

}  // namespace

class TestLockFileEntry : public QObject {
    Q_OBJECT

private slots:
    // Qt's stale rules with its default stale time (30 s), on a lock left at the name by hand:
    // no process of Qt's holds the kernel's lock of such a file.
    void aLeftLockIsJudgedByQtsStaleRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<int>("outcome");
        const QByteArray gone = "999999\nordwell\n";
        QTest::newRow("a process that is gone, this host") << gone + thisHost() + "\n" << 0 << int(Taking::Taken);
        QTest::newRow("a process that is gone, no host") << gone + "\n" << 0 << int(Taking::Taken);
        QTest::newRow("another host, fresh") << gone + "another-host\n" << 0 << int(Taking::Held);
        QTest::newRow("another host, older than the stale time") << gone + "another-host\n" << 31 << int(Taking::Taken);
        QTest::newRow("this host's name, another machine")
            << gone + thisHost() + "\nanother-machine\n" << 0 << int(Taking::Held);
        QTest::newRow("a live process of another program")
            << thisProcess() + "\nanother-program\n" + thisHost() + "\n" << 0 << int(Taking::Taken);
        QTest::newRow("a live process of this program")
            << thisProcess() + "\n" + thisProgram() + "\n" + thisHost() + "\n" << 0 << int(Taking::Held);
        QTest::newRow("a live process of this program, this boot")
            << thisProcess() + "\n" + thisProgram() + "\n" + thisHost() + "\n" + QSysInfo::machineUniqueId() + "\n"
                   + QSysInfo::bootUniqueId() + "\n"
            << 0 << int(Taking::Held);
        QTest::newRow("a live process of this program, before this boot")
            << thisProcess() + "\n" + thisProgram() + "\n" + thisHost() + "\n" + QSysInfo::machineUniqueId()
                   + "\nanother-boot\n"
            << 0 << int(Taking::Taken);
        QTest::newRow("no process named, fresh") << QByteArray() << 0 << int(Taking::Held);
        QTest::newRow("no process named, older than the stale time") << QByteArray("x\n") << 31 << int(Taking::Taken);
    }

    void aLeftLockIsJudgedByQtsStaleRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageSeconds);
        QFETCH(int, outcome);
        QTemporaryDir folder;
        const QString path = folder.filePath("held.lock");
        QVERIFY(writeLock(path, content, ageSeconds));
        QLockFile lock(path);
        QCOMPARE(int(LockFileEntry::take(lock, 0).outcome), outcome);
        QCOMPARE(lock.isLocked(), outcome == int(Taking::Taken));
    }

    // A running program whose file was replaced since (an upgrade) still runs: the kernel
    // names its file with " (deleted)" after it, which is no part of the program's name.
    void aProgramWhoseFileIsGoneStillRuns()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("ordwell-sleeper");
        QVERIFY(QFile::copy("/bin/sleep", program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        QProcess sleeper;
        sleeper.start(program, {"600"});
        QVERIFY(sleeper.waitForStarted());
        QVERIFY(QFile::remove(program));
        const QString path = folder.filePath("held.lock");
        QVERIFY(writeLock(path, QByteArray::number(sleeper.processId()) + "\nordwell-sleeper\n" + thisHost() + "\n", 0));
        QLockFile lock(path);
        const Taking::Outcome outcome = LockFileEntry::take(lock, 0).outcome;
        sleeper.kill();
        sleeper.waitForFinished(-1);
        QCOMPARE(outcome, Taking::Held);
    }

    // A live holder keeps the kernel's lock of its file: its lock is never stale, however old.
    void aLiveLockIsKeptHoweverOld()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("held.lock");
        QLockFile holder(path);
        QVERIFY(holder.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
        QLockFile lock(path);
        QCOMPARE(LockFileEntry::take(lock, 0).outcome, Taking::Held);
        QVERIFY(QFileInfo(path).isFile());
    }

    // Where a write of the settings file was killed no live writer left a lock that names no
    // process: such a lock goes at once.
    void aNamelessLockCanBeTakenForStale()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("held.lock");
        QVERIFY(writeLock(path, QByteArray(), 0));
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        QCOMPARE(LockFileEntry::take(lock, 0).outcome, Taking::Held);
        QCOMPARE(LockFileEntry::take(lock, 0, LockFileEntry::NamelessLock::Stale).outcome, Taking::Taken);
    }

    // Each attempt looks at the lock's name under the kernel's lock of a guard beside it, a
    // file of the user's own that only the user can open: another account that could open the
    // lock's folder, which the folder's lock was, held it and shut every start out. The lock it
    // takes is the user's alone as well.
    void theGuardBesideTheLockIsTheUsersAlone()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("held.lock");
        const mode_t umaskBefore = ::umask(0);
        QLockFile lock(path);
        const Taking::Outcome outcome = LockFileEntry::take(lock, 0).outcome;
        ::umask(umaskBefore);
        QCOMPARE(outcome, Taking::Taken);
        struct stat status {};
        // The lock too: another account could hold the kernel's lock of one a killed taker left.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0600);
        lock.unlock();
        QCOMPARE(::lstat(QFile::encodeName(folder.filePath("held.lock.guard")).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(int(status.st_mode & 07777), 0600);
        QCOMPARE(status.st_uid, ::geteuid());
    }

    // A run as root with another user's folders gives the guard it makes to the folder's
    // owner, whose every later start it would block as root's; never a file it found at the
    // guard's name, which may be a link to one of root's own.
    void rootGivesTheGuardItMakesToTheFoldersOwner()
    {
        if (::geteuid() != 0)
            QSKIP("only root runs with another user's folders");
        QTemporaryDir folder;
        QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), 65534, 65534), 0);
        const QByteArray guard = QFile::encodeName(folder.filePath("held.lock.guard"));
        QLockFile first(folder.filePath("held.lock"));
        QCOMPARE(LockFileEntry::take(first, 0).outcome, Taking::Taken);
        first.unlock();
        struct stat status {};
        QCOMPARE(::lstat(guard.constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(65534));
        QTemporaryDir rootsFolder;
        const QByteArray rootsFile = QFile::encodeName(rootsFolder.filePath("roots"));
        QVERIFY(writeLock(QFile::decodeName(rootsFile), "root's own", 0));
        QCOMPARE(::chmod(rootsFile.constData(), 0600), 0);
        QCOMPARE(::unlink(guard.constData()), 0);
        QCOMPARE(::link(rootsFile.constData(), guard.constData()), 0);
        QLockFile second(folder.filePath("held.lock"));
        QCOMPARE(LockFileEntry::take(second, 0).outcome, Taking::Taken);
        QCOMPARE(::lstat(rootsFile.constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(0));
    }

    // While another taker holds the guard it is looking: the lock is neither judged nor made.
    void aTakerWaitsWhileAnotherHoldsTheGuard()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("held.lock");
        QFile guard(folder.filePath("held.lock.guard"));
        QVERIFY(guard.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(::flock(guard.handle(), LOCK_EX | LOCK_NB), 0);
        QVERIFY(writeLock(path, "999999\nordwell\n" + thisHost() + "\n", 0));
        QLockFile lock(path);
        QCOMPARE(LockFileEntry::take(lock, 50).outcome, Taking::Held);
        QCOMPARE(QFile(path).size(), 16 + thisHost().size());
        QCOMPARE(::flock(guard.handle(), LOCK_UN), 0);
        QCOMPARE(LockFileEntry::take(lock, 0).outcome, Taking::Taken);
    }

    // What is no file of the user's at the guard's name is not the lock's to remove: another
    // taker may hold it. The lock is not taken, and the guard's name and what lies there are
    // given; nothing was tried on it, so no reason of the system's comes with it. Opened
    // through a link, a file of the user's own would pass for the guard, and as root any
    // account's would.
    void whatIsNoFileAtTheGuardsNameBlocksTheLock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("obstacle");
        QTest::newRow("folder") << "folder" << int(Obstacle::Folder);
        QTest::newRow("dangling link") << "dangling link" << int(Obstacle::SymbolicLink);
        QTest::newRow("named pipe") << "named pipe" << int(Obstacle::NamedPipe);
        QTest::newRow("socket") << "socket" << int(Obstacle::SpecialFile);
        QTest::newRow("link to a file of the user's, 0600") << "link to own file" << int(Obstacle::SymbolicLink);
        QTest::newRow("link to another account's file, 0600") << "link to another account's file"
                                                               << int(Obstacle::SymbolicLink);
    }

    void whatIsNoFileAtTheGuardsNameBlocksTheLock()
    {
        QFETCH(QString, kind);
        if (kind == "link to another account's file" && ::geteuid() != 0)
            QSKIP("only root can make another account's file");
        QTemporaryDir folder;
        const QString guard = folder.filePath("held.lock.guard");
        const QByteArray name = QFile::encodeName(guard);
        const QByteArray linked = QFile::encodeName(folder.filePath("linked"));
        if (kind.startsWith("link to")) {
            QVERIFY(writeLock(QFile::decodeName(linked), "linked", 0));
            QCOMPARE(::chmod(linked.constData(), 0600), 0);
            QVERIFY(kind == "link to own file" || ::chown(linked.constData(), 65534, 65534) == 0);
            QCOMPARE(::symlink(linked.constData(), name.constData()), 0);
        } else {
            QVERIFY(makeNoFileAt(kind, name));
        }
        const auto linkedBefore = modeAndOwnerOf(linked);
        QLockFile lock(folder.filePath("held.lock"));
        const Taking taking = LockFileEntry::take(lock, 0);
        QCOMPARE(taking.outcome, Taking::Blocked);
        QCOMPARE(taking.path, guard);
        QTEST(int(taking.obstacle), "obstacle");
        QCOMPARE(taking.reason, QString());
        QVERIFY(!lock.isLocked());
        QVERIFY(!QFileInfo::exists(folder.filePath("held.lock")));
        struct stat status {};
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QVERIFY(!S_ISREG(status.st_mode));
        QCOMPARE(modeAndOwnerOf(linked), linkedBefore);
        // Once it is gone, the lock is taken as before.
        QCOMPARE(kind == "folder" ? ::rmdir(name.constData()) : ::unlink(name.constData()), 0);
        QCOMPARE(LockFileEntry::take(lock, 0).outcome, Taking::Taken);
    }

    // A guard another account can open is not the user's: that account could hold it for good
    // and every start said "already running". Only the owner's bits are the user's to have.
    void aGuardOthersCanOpenBlocksTheLock_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("outcome");
        QTest::newRow("0600") << 0600 << int(Taking::Taken);
        QTest::newRow("0700") << 0700 << int(Taking::Taken);
        QTest::newRow("0611, others may only run it") << 0611 << int(Taking::Taken);
        QTest::newRow("0644") << 0644 << int(Taking::Blocked);
        QTest::newRow("0640, the group may read it") << 0640 << int(Taking::Blocked);
        QTest::newRow("0620, the group may write it") << 0620 << int(Taking::Blocked);
        QTest::newRow("0604, others may read it") << 0604 << int(Taking::Blocked);
        QTest::newRow("0602, others may write it") << 0602 << int(Taking::Blocked);
    }

    void aGuardOthersCanOpenBlocksTheLock()
    {
        QFETCH(int, mode);
        QFETCH(int, outcome);
        QTemporaryDir folder;
        const QString guard = folder.filePath("held.lock.guard");
        QLockFile lock(folder.filePath("held.lock"));
        QCOMPARE(LockFileEntry::take(lock, 0).outcome, Taking::Taken);
        lock.unlock();
        QCOMPARE(::chmod(QFile::encodeName(guard).constData(), mode_t(mode)), 0);
        const Taking taking = LockFileEntry::take(lock, 0);
        QCOMPARE(int(taking.outcome), outcome);
        QCOMPARE(lock.isLocked(), outcome == int(Taking::Taken));
        if (outcome == int(Taking::Blocked)) {
            QCOMPARE(taking.path, guard);
            QCOMPARE(taking.obstacle, Obstacle::FileOthersCanOpen);
            QCOMPARE(modeAndOwnerOf(QFile::encodeName(guard)).first, mode);
        }
    }

    // As a user who is not root, where a file's mode decides what the user may open. A left
    // lock the user cannot open is judged by the kernel's table of locks; where that table
    // cannot be read the lock is kept and named with why (it kept every start in "already
    // running", naming nothing). The kernel's own table, beside it, lets the stale lock go. A
    // guard of the user's that the user cannot open is named with the system's reason.
    void whatCannotBeCheckedIsKeptAndNamed_data()
    {
        QTest::addColumn<QString>("left");  // in the user's folder: "lock" (0000) or "guard" (0400)
        QTest::addColumn<QString>("table");  // in the user's folder, or /proc/locks
        QTest::addColumn<QString>("said");  // what follows the path in the blocked line; empty: taken
        const QString missing = "LAB_LOCK_UNCHECKED_LOCK (%1: " + QString::fromLocal8Bit(std::strerror(ENOENT)) + ")";
        QTest::newRow("a lock, no table") << "lock" << "missing" << missing;
        QTest::newRow("a lock, the table a folder") << "lock" << "." << "LAB_LOCK_UNCHECKED_LOCK (%1: ";
        QTest::newRow("a lock, the kernel's table") << "lock" << "/proc/locks" << QString();
        QTest::newRow("a guard the user cannot open")
            << "guard" << "/proc/locks"
            << "LAB_LOCK_FILE_CANNOT_BE_OPENED (" + QString::fromLocal8Bit(std::strerror(EACCES)) + ")";
    }

    void whatCannotBeCheckedIsKeptAndNamed()
    {
        QFETCH(QString, left);
        QFETCH(QString, table);
        QFETCH(QString, said);
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        const QString lock = user.filePath("tmp/held.lock");
        const QString blocked = left == "lock" ? lock : lock + ".guard";
        QVERIFY(user.leaveStaleLock(blocked, left == "lock" ? 0 : 0400, true));
        table = table.startsWith('/') ? table : user.filePath("tmp/" + table);
        const OrdinaryUser::Run run = user.run({"take", lock, table});
        QVERIFY2(run.exitCode == 0, qPrintable(run.failure));
        if (said.isEmpty()) {
            QCOMPARE(run.lines, QStringList{"taken:0"});
            return;
        }
        QCOMPARE(run.lines.value(0), QStringLiteral("taken:2"));
        const QString line = run.lines.value(1);
        const QString expected = "blocked:" + blocked + ": " + said.arg(table);
        QVERIFY2(said.endsWith(')') ? line == expected : line.startsWith(expected), qPrintable(line));
        QVERIFY(QFileInfo(blocked).isFile());
    }

    // Two takers let go at the same moment, with what cannot be a lock at the name: each looked
    // and then removed, so the later one removed the lock the earlier one had just taken and
    // both held it. Many trials, since the two must meet between one's look and its removal.
    void twoTakersAtOnceNeverBothHoldTheLock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("named pipe") << "named pipe";
    }

    void twoTakersAtOnceNeverBothHoldTheLock()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath("held.lock");
        const QByteArray name = QFile::encodeName(path);
        for (int trial = 0; trial < 200; ++trial) {
            QVERIFY(makeNoFileAt(kind, name));
            QLockFile first(path);
            QLockFile second(path);
            Taking::Outcome outcomes[2] = {Taking::Failed, Taking::Failed};
            std::latch go(2);
            std::latch decided(2);
            const auto taker = [&](QLockFile& lock, Taking::Outcome& outcome) {
                go.arrive_and_wait();
                outcome = LockFileEntry::take(lock, 0).outcome;
                decided.arrive_and_wait();  // the holder keeps the lock until both have decided
            };
            std::thread one(taker, std::ref(first), std::ref(outcomes[0]));
            std::thread other(taker, std::ref(second), std::ref(outcomes[1]));
            one.join();
            other.join();
            QCOMPARE(int(first.isLocked()) + int(second.isLocked()), 1);
            QVERIFY((outcomes[0] == Taking::Taken) != (outcomes[1] == Taking::Taken));
            QVERIFY(outcomes[0] == Taking::Held || outcomes[1] == Taking::Held);
        }
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLockFileEntry)
#include "test_lock_file_entry.moc"
