#include "services/KernelFileLocks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class TestKernelFileLocks : public QObject {
    Q_OBJECT

private slots:
    // The kernel's own table, with a lock of each kind this process takes on one of two files.
    void aFileIsHeldWhileAProcessLocksIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("held");
        QTest::newRow("flock") << "flock" << true;
        QTest::newRow("fcntl") << "fcntl" << true;
        QTest::newRow("no lock") << "none" << false;
        QTest::newRow("the other file locked") << "other" << false;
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
        struct stat status {};
        QCOMPARE(::fstat(file, &status), 0);
        QTEST(KernelFileLocks::anyHeld(status.st_dev, status.st_ino), "held");
        ::close(file);
        ::close(other);
    }

    // A row names its file "major:minor:inode", the device numbers in hexadecimal; a waiter's
    // row has "->" before its kind.
    void aRowNamesItsFileByDeviceAndInode_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("held");
        const QByteArray other = "1: POSIX  ADVISORY  WRITE 88 fe:00:5 0 EOF\n";
        QTest::newRow("a holder's row") << other + "2: FLOCK  ADVISORY  WRITE 1234 fe:00:10953113 0 EOF\n" << true;
        QTest::newRow("a waiter's row") << other + "2: -> FLOCK  ADVISORY  WRITE 1235 fe:00:10953113 0 EOF\n" << true;
        QTest::newRow("the inode on another device") << other + "2: FLOCK  ADVISORY  WRITE 1234 fe:01:10953113 0 EOF\n"
                                                     << false;
        QTest::newRow("another inode") << other + "2: FLOCK  ADVISORY  WRITE 1234 fe:00:10953114 0 EOF\n" << false;
        QTest::newRow("device numbers past two digits")
            << other + "2: OFDLCK ADVISORY  READ  -1 103:1a2:10953113 0 EOF\n" << true;
        QTest::newRow("no rows") << QByteArray() << false;
    }

    void aRowNamesItsFileByDeviceAndInode()
    {
        QFETCH(QByteArray, table);
        QTemporaryDir folder;
        QFile rows(folder.filePath("locks"));
        QVERIFY(rows.open(QIODevice::WriteOnly));
        QCOMPARE(rows.write(table), table.size());
        rows.close();
        const dev_t device = table.contains("103:1a2") ? makedev(0x103, 0x1a2) : makedev(0xfe, 0);
        QTEST(KernelFileLocks::anyHeld(device, 10953113, rows.fileName()), "held");
    }

    // What cannot be read is never taken for free.
    void aTableThatCannotBeReadHoldsEveryFile()
    {
        QTemporaryDir folder;
        QVERIFY(KernelFileLocks::anyHeld(makedev(0xfe, 0), 10953113, folder.filePath("missing")));
        QVERIFY(KernelFileLocks::anyHeld(makedev(0xfe, 0), 10953113, folder.path()));
        // Opens, and fails at its first read.
        QVERIFY(KernelFileLocks::anyHeld(makedev(0xfe, 0), 10953113, "/proc/self/mem"));
    }

private:
    static int makeFile(const QString& path)
    {
        return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestKernelFileLocks)
#include "test_kernel_file_locks.moc"
