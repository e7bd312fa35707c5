#include "LongWait.h"

#include "online/InstallerCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The installer copy seen through its calls to the C library. This program's own close() and
// read(), in front of the C library's for every caller in the process (Qt's too), watch the
// descriptors whose link names a watched file: which thread closes the copy's memory file, and
// a source that grows at the copy's first read of it. The program holds this test alone.
namespace {

constexpr size_t kLinkBytes = 512;

std::atomic<bool> g_watching = false;
char g_copyLink[kLinkBytes] = {};  // the memory file's link, "/memfd:<name> (deleted)"
char g_sourcePath[kLinkBytes] = {};
std::atomic<pid_t> g_closer = 0;
std::atomic<off_t> g_growTo = 0;  // 0: the source stays as it is

pid_t threadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

bool linksTo(int descriptor, const char* wanted)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", descriptor);
    char target[kLinkBytes] = {};
    return ::readlink(path, target, sizeof target - 1) > 0 && std::strcmp(target, wanted) == 0;
}

// The size of this process's memory file for the watched name; -1 while there is none.
qint64 memoryCopySize()
{
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
        struct stat status {};
        if (linksTo(descriptor, g_copyLink) && ::fstat(descriptor, &status) == 0)
            return status.st_size;
    }
    return -1;
}

}  // namespace

// Seen by the shared libraries too, though the build hides other names.
extern "C" __attribute__((visibility("default"))) int close(int descriptor)
{
    if (g_watching && linksTo(descriptor, g_copyLink))
        g_closer = threadId();
    return static_cast<int>(::syscall(SYS_close, descriptor));
}

extern "C" __attribute__((visibility("default"))) ssize_t read(int descriptor, void* buffer, size_t size)
{
    // Another program makes the file longer after it was opened, before its first block is read.
    if (g_watching && g_growTo != 0 && linksTo(descriptor, g_sourcePath)) {
        if (const off_t growTo = g_growTo.exchange(0); growTo != 0)
            (void)::truncate(g_sourcePath, growTo);
    }
    return ::syscall(SYS_read, descriptor, buffer, size);
}

class TestInstallerCopyCalls : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        g_watching = false;
        g_growTo = 0;
    }

    // A stopped copy is freed on a thread of its own: whoever stopped it (the download box, as it
    // goes) waits for the copying thread, and must not wait for gigabytes to be freed.
    void aStoppedCopyIsFreedOffTheCopyingThread_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("stopped before its first block") << qint64(4096) << true;
        QTest::newRow("stopped between blocks") << qint64(1024) * 1024 * 1024 << false;
    }

    void aStoppedCopyIsFreedOffTheCopyingThread()
    {
        QFETCH(qint64, size);
        QFETCH(bool, stopFirst);
        const QString path = watchedSource(QStringLiteral("stopped-%1.run"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));  // sparse: nothing of it is on disk
        file.close();
        std::stop_source stop;
        if (stopFirst)
            stop.request_stop();
        std::atomic<bool> ended = false;
        std::atomic<pid_t> copier = 0;
        std::unique_ptr<InstallerCopy> copy;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped the installer's copy"));
        std::thread copying([&] {
            copier = threadId();
            copy = InstallerCopy::make(path, stop.get_token());
            ended = true;
        });
        bool copyBegun = stopFirst;
        while (!copyBegun && !ended)
            copyBegun = memoryCopySize() > 0;
        stop.request_stop();
        copying.join();
        QVERIFY(copyBegun);
        QVERIFY(!copy);
        QTRY_COMPARE_WITH_TIMEOUT(memoryCopySize(), qint64(-1), kLongWaitMs);
        QVERIFY(g_closer != 0);
        QVERIFY(g_closer != copier);
    }

    // The copy takes the file at the size it had when it was opened: one that grows meanwhile,
    // past the bound too, is copied to that size (or refused), never further.
    void aFileThatGrowsIsCopiedToItsSizeWhenOpened_data()
    {
        QTest::addColumn<qint64>("growTo");
        QTest::newRow("grown within the bound") << qint64(800000);
        QTest::newRow("grown past the bound") << qint64(1100000);
    }

    void aFileThatGrowsIsCopiedToItsSizeWhenOpened()
    {
        QFETCH(qint64, growTo);
        const qint64 bound = 1000000;
        const QString path = watchedSource(QStringLiteral("growing-%1.run"));
        // Several of the copy's blocks, so that it reads on after its first.
        const QByteArray content = QByteArray("installer ").repeated(60000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(600000));
        file.close();
        g_growTo = growTo;
        const std::unique_ptr<InstallerCopy> copy = InstallerCopy::make(path, {}, bound);
        QCOMPARE(g_growTo.load(), off_t(0));  // it grew
        QCOMPARE(QFileInfo(path).size(), growTo);
        if (copy)
            QCOMPARE(copy->file().readAll(), content);
    }

private:
    // A source path in the test's folder, its name made unique with the process id, whose copy's
    // closes and reads are watched from here on.
    QString watchedSource(const QString& pattern)
    {
        const QString name = pattern.arg(QCoreApplication::applicationPid());
        // As the descriptor's link names it.
        const QString path = QDir(m_folder.path()).canonicalPath() + QLatin1Char('/') + name;
        std::snprintf(g_copyLink, sizeof g_copyLink, "/memfd:%s (deleted)", QFile::encodeName(name).constData());
        std::snprintf(g_sourcePath, sizeof g_sourcePath, "%s", QFile::encodeName(path).constData());
        g_closer = 0;
        g_watching = true;
        return path;
    }

    QTemporaryDir m_folder;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestInstallerCopyCalls)
#include "test_installer_copy_calls.moc"
