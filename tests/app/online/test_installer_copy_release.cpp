#include "online/InstallerCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stop_token>
#include <thread>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// This program's own close(), in front of the C library's for every caller in the process, notes
// which thread closes a memory file made for the watched name: freeing a copy of gigabytes takes
// that thread a tenth of a second and more. The program holds this test alone.
namespace {

std::atomic<bool> g_watching = false;
char g_watchedLink[256] = {};
std::atomic<pid_t> g_closer = 0;

void noteCloser(int descriptor)
{
    if (!g_watching)
        return;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", descriptor);
    char target[sizeof g_watchedLink] = {};
    const ssize_t length = ::readlink(path, target, sizeof target - 1);
    if (length > 0 && std::strcmp(target, g_watchedLink) == 0)
        g_closer = static_cast<pid_t>(::syscall(SYS_gettid));
}

}  // namespace

// Seen by the shared libraries too (Qt closes a QFile's descriptor), though the build hides
// other names.
extern "C" __attribute__((visibility("default"))) int close(int descriptor)
{
    noteCloser(descriptor);
    return static_cast<int>(::syscall(SYS_close, descriptor));
}

namespace {

pid_t threadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// The size of this process's memory file made for the watched name; -1 while there is none.
qint64 memoryCopySize()
{
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", descriptor);
        char target[sizeof g_watchedLink] = {};
        struct stat status {};
        if (::readlink(path, target, sizeof target - 1) > 0 && std::strcmp(target, g_watchedLink) == 0
            && ::stat(path, &status) == 0)
            return status.st_size;
    }
    return -1;
}

}  // namespace

class TestInstallerCopyRelease : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { g_watching = false; }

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
        const QString name = QStringLiteral("stopped-%1.run").arg(QCoreApplication::applicationPid());
        std::snprintf(g_watchedLink, sizeof g_watchedLink, "/memfd:%s (deleted)", QFile::encodeName(name).constData());
        g_closer = 0;
        g_watching = true;
        const QString path = m_folder.filePath(name);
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
        QTRY_COMPARE(memoryCopySize(), qint64(-1));
        QVERIFY(g_closer != 0);
        QVERIFY(g_closer != copier);
    }

private:
    QTemporaryDir m_folder;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestInstallerCopyRelease)
#include "test_installer_copy_release.moc"
