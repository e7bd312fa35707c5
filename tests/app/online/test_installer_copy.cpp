#include "online/InstallerCopy.h"
#include "online/StoppableReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The size of this process's memory file made for the named source; -1 while there is none.
qint64 memoryCopySize(const QString& name)
{
    const QByteArray wanted = "/memfd:" + QFile::encodeName(name) + " (deleted)";
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& descriptor : descriptors) {
        const QByteArray path = QFile::encodeName(QStringLiteral("/proc/self/fd/") + descriptor);
        char target[512] = {};
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        struct stat status {};
        if (length > 0 && QByteArray(target, int(length)) == wanted && ::stat(path.constData(), &status) == 0)
            return status.st_size;
    }
    return -1;
}

}  // namespace

class TestInstallerCopy : public QObject {
    Q_OBJECT

private slots:
    // A file larger than the bound is refused before anything is copied; one at the bound is
    // copied whole. limit -1: the bound built in, which is the download's 4 GiB.
    void theSizeBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("copied");
        QTest::newRow("under the limit") << qint64(3000) << qint64(4000) << true;
        QTest::newRow("at the limit") << qint64(4000) << qint64(4000) << true;
        QTest::newRow("one byte over") << qint64(4001) << qint64(4000) << false;
        QTest::newRow("one byte over 4 GiB, the built-in bound") << qint64(4294967297) << qint64(-1) << false;
    }

    void theSizeBound()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QFETCH(bool, copied);
        const QString path = m_folder.filePath(QStringLiteral("setup.run"));
        const QByteArray content = size < 1024 * 1024 ? QByteArray("installer ").repeated(int(size / 10 + 1)).left(int(size)) : QByteArray();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        QVERIFY(file.resize(size));  // a large file stays sparse: nothing of it is on disk
        file.close();
        if (!copied)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("larger than any download may be"));
        const std::unique_ptr<InstallerCopy> copy = limit < 0 ? InstallerCopy::make(path) : InstallerCopy::make(path, {}, limit);
        QCOMPARE(copy != nullptr, copied);
        if (copy)
            QCOMPARE(copy->file().readAll(), content);
    }

    // The built-in bound is 4 × 1024³ bytes: a file of exactly that size is copied, one byte more
    // is refused for its size. A stop asked for at once keeps 4 GiB out of memory; which warning
    // comes tells whether the copy began.
    void theBuiltInBoundIsFourGiB_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("warning");
        QTest::newRow("exactly 4 GiB: copied, until the stop") << qint64(4294967296) << "stopped the installer's copy";
        QTest::newRow("one byte more: refused for its size") << qint64(4294967297) << "larger than any download may be";
    }

    void theBuiltInBoundIsFourGiB()
    {
        QFETCH(qint64, size);
        QFETCH(QString, warning);
        const QString path = m_folder.filePath(QStringLiteral("setup.run"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));  // sparse: nothing of it is on disk
        file.close();
        std::stop_source stop;
        stop.request_stop();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!InstallerCopy::make(path, stop.get_token()));
    }

    void aStopAskedForBeforeCopiesNothing()
    {
        const QString path = m_folder.filePath(QStringLiteral("setup.run"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        std::stop_source stop;
        stop.request_stop();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped the installer's copy"));
        QVERIFY(!InstallerCopy::make(path, stop.get_token()));
    }

    // A stop asked for while a large file is copied ends the copy at its next block, long
    // before the file's end.
    void aStopEndsTheCopyBetweenBlocks()
    {
        const QString name = QStringLiteral("large-%1.run").arg(QCoreApplication::applicationPid());
        const QString path = m_folder.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1024) * 1024 * 1024));
        file.close();
        std::stop_source stop;
        std::atomic<bool> ended = false;
        std::unique_ptr<InstallerCopy> copy;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped the installer's copy"));
        std::thread copying([&] {
            copy = InstallerCopy::make(path, stop.get_token());
            ended = true;
        });
        bool seen = false;
        while (!seen && !ended)
            seen = memoryCopySize(name) >= 0;
        stop.request_stop();
        copying.join();
        QVERIFY(seen);
        QVERIFY(!copy);
    }

    void aStoppableReaderFailsOnceStopped()
    {
        QBuffer source;
        source.setData("0123456789abcdefghij");
        QVERIFY(source.open(QIODevice::ReadOnly));
        std::stop_source stop;
        StoppableReader reader(source, stop.get_token());
        QCOMPARE(reader.size(), qint64(20));
        QVERIFY(reader.seek(5));
        QCOMPARE(reader.read(5), QByteArray("56789"));
        QVERIFY(!reader.atEnd());
        stop.request_stop();
        QCOMPARE(reader.read(5), QByteArray());
    }

private:
    QTemporaryDir m_folder;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestInstallerCopy)
#include "test_installer_copy.moc"
