#include "services/KernelFileLocks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using KernelFileLocks::Holding;

namespace {

int makeFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

struct statx statxOf(const QString& path)
{
    struct statx status {};
    ::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_MNT_ID, &status);
    return status;
}

}  // namespace

class TestKernelFileLocks : public QObject {
    Q_OBJECT

private slots:
    // The kernel's own tables, with a lock of each kind this process takes on one of two files,
    // on whatever file system the temporary folder lies (btrfs gives stat another device than
    // the table, which named no file there).
    void aFileIsHeldWhileAProcessLocksIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::newRow("flock") << "flock" << int(Holding::Held);
        QTest::newRow("fcntl") << "fcntl" << int(Holding::Held);
        QTest::newRow("no lock") << "none" << int(Holding::Free);
        QTest::newRow("the other file locked") << "other" << int(Holding::Free);
    }

    void aFileIsHeldWhileAProcessLocksIt()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const int file = makeFile(folder.filePath("held.lock"));
        const int other = makeFile(folder.filePath("other.lock"));
        QVERIFY(file >= 0 && other >= 0);
        if (kind == "flock")
            QCOMPARE(::flock(file, LOCK_EX | LOCK_NB), 0);
        if (kind == "other")
            QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        if (kind == "fcntl") {
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(file, F_SETLK, &whole), 0);
        }
        const Holding holding = KernelFileLocks::holding(QFile::encodeName(folder.filePath("held.lock")));
        ::close(file);
        ::close(other);
        QTEST(int(holding.outcome), "outcome");
        QVERIFY(holding.reason.isEmpty());
    }

    // A row names its file "major:minor:inode", the device numbers in hexadecimal, and the
    // device is the one of the file's mount (mountinfo's "major:minor", in decimal) or the one
    // stat gives: on btrfs they differ (stat 0:2a, a subvolume 0:2c, the table 00:29). A waiter's
    // row has "->" before its kind. Where the mount is not found, the inode alone names it.
    void aRowNamesItsFileByDeviceAndInode_data()
    {
        // %1: the inode, %2: the device stat gives; fff:ffffe, the highest numbers, is no device.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("mount");  // the file's mount's row, without its id; "-": no table
        QTest::addColumn<int>("outcome");
        const QByteArray btrfs = "1 0:41 / /home rw,relatime - btrfs /dev/loop0 rw,subvolid=5,subvol=/";
        const QByteArray nvme = "1 259:418 / /home rw,relatime - xfs /dev/nvme0n1p2 rw";
        const QByteArray holder = "2: FLOCK  ADVISORY  WRITE 1234 ";
        QTest::newRow("the mount's device") << holder + "00:29:%1 0 EOF" << btrfs << int(Holding::Held);
        QTest::newRow("the device stat gives") << holder + "%2:%1 0 EOF" << btrfs << int(Holding::Held);
        QTest::newRow("a waiter's row") << QByteArray("2: -> FLOCK  ADVISORY  WRITE 1235 00:29:%1 0 EOF") << btrfs
                                       << int(Holding::Held);
        QTest::newRow("the inode on another device") << holder + "fff:ffffe:%1 0 EOF" << btrfs << int(Holding::Free);
        QTest::newRow("another inode") << holder + "00:29:1%1 0 EOF" << btrfs << int(Holding::Free);
        QTest::newRow("device numbers past two digits") << holder + "103:1a2:%1 0 EOF" << nvme << int(Holding::Held);
        QTest::newRow("no rows") << QByteArray() << btrfs << int(Holding::Free);
        QTest::newRow("no mount table, the inode on any device") << holder + "fff:ffffe:%1 0 EOF" << QByteArray("-")
                                                                 << int(Holding::Held);
        QTest::newRow("the mount not in the table, the inode on any device")
            << holder + "fff:ffffe:%1 0 EOF" << QByteArray() << int(Holding::Held);
    }

    void aRowNamesItsFileByDeviceAndInode()
    {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, mount);
        QTemporaryDir folder;
        const QString file = folder.filePath("held.lock");
        QVERIFY(writeFile(file, {}));
        const struct statx status = statxOf(file);
        QVERIFY(status.stx_mask & STATX_MNT_ID);
        const QByteArray statDevice = QByteArray::number(status.stx_dev_major, 16).rightJustified(2, '0') + ':'
            + QByteArray::number(status.stx_dev_minor, 16).rightJustified(2, '0');
        row.replace("%1", QByteArray::number(qulonglong(status.stx_ino))).replace("%2", statDevice);
        KernelFileLocks::Tables tables{folder.filePath("locks"), folder.filePath("mountinfo")};
        QVERIFY(writeFile(tables.locks, "1: POSIX  ADVISORY  WRITE 88 fe:00:5 0 EOF\n" + row + "\n"));
        const QByteArray otherMount = QByteArray::number(status.stx_mnt_id + 1) + " 1 0:41 / /mnt rw - ext4 /dev/vdb rw\n";
        if (mount != "-")
            QVERIFY(writeFile(tables.mounts, otherMount
                                                 + (mount.isEmpty() ? QByteArray()
                                                                    : QByteArray::number(status.stx_mnt_id) + ' ' + mount + '\n')));
        QTEST(int(KernelFileLocks::holding(QFile::encodeName(file), tables).outcome), "outcome");
    }

    // What cannot be read is never taken for free, and what could not be read is said.
    void aTableThatCannotBeReadHoldsEveryFile_data()
    {
        QTest::addColumn<QString>("locks");  // in the test's folder, or a path of /proc
        QTest::addColumn<QString>("unread");  // what the reason names
        QTest::newRow("no table") << "missing" << "missing";
        QTest::newRow("a folder") << "." << ".";
        // Opens, and fails at its first read.
        QTest::newRow("a table that fails at its read") << "/proc/self/mem" << "/proc/self/mem";
        QTest::newRow("no file") << "locks" << "gone.lock";
    }

    void aTableThatCannotBeReadHoldsEveryFile()
    {
        QFETCH(QString, locks);
        QFETCH(QString, unread);
        QTemporaryDir folder;
        const QString file = folder.filePath(unread == "gone.lock" ? "gone.lock" : "held.lock");
        QVERIFY(unread == "gone.lock" || writeFile(file, {}));
        QVERIFY(writeFile(folder.filePath("locks"), {}));
        const QString table = locks.startsWith('/') ? locks : folder.filePath(locks);
        const Holding holding = KernelFileLocks::holding(QFile::encodeName(file), {table, "/proc/self/mountinfo"});
        QCOMPARE(holding.outcome, Holding::Unknown);
        const QString named = unread.startsWith('/') ? unread : folder.filePath(unread);
        QVERIFY2(holding.reason.startsWith(QDir::cleanPath(named) + ": ") || holding.reason.startsWith(named + ": "),
                 qPrintable(holding.reason));
        if (unread == "gone.lock")
            QCOMPARE(holding.reason, file + ": " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestKernelFileLocks)
#include "test_kernel_file_locks.moc"
