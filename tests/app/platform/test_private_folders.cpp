#include "LongWait.h"

#include "platform/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What the program writes in a user's folders (the clean-up's marker, a device's log) goes to
// the file at its name and nowhere else: a run as root in another account's home must not
// write where a link of that account's points, nor give away what it did not make.
class TestPrivateFolders : public QObject {
    Q_OBJECT

private:
    // Accounts no test machine has; root may give files to them all the same.
    static constexpr uid_t kFoldersOwner = 47101;
    static constexpr uid_t kThirdAccount = 47102;

    static uid_t ownerOf(const QString& path)
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
    }

    static bool giveTo(const QString& path, uid_t account)
    {
        return ::lchown(QFile::encodeName(path).constData(), account, account) == 0;
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    static bool write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

private slots:
    // Writing alone empties what was there, as Qt's own open does; appending or reading keeps it.
    void anOpenWritesAsQtWould_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("writing") << int(QIODevice::WriteOnly) << QByteArray("done\n");
        QTest::newRow("writing text") << int(QIODevice::WriteOnly | QIODevice::Text) << QByteArray("done\n");
        QTest::newRow("appending") << int(QIODevice::WriteOnly | QIODevice::Append)
                                   << QByteArray("earlier line\ndone\n");
        QTest::newRow("reading and writing") << int(QIODevice::ReadWrite) << QByteArray("done\ner line\n");
    }

    void anOpenWritesAsQtWould()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, after);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("deviceCleanupDone.txt"));
        QVERIFY(write(path, "earlier line\n"));
        QFile file(path);
        QVERIFY(PrivateFolders::open(file, QIODevice::OpenMode(mode)));
        QCOMPARE(file.write("done\n"), 5);
        file.close();
        QCOMPARE(contentOf(path), after);
    }

    void aFileItMakesIsTheUsersAlone()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("new.log"));
        QFile file(path);
        QVERIFY(PrivateFolders::open(file, QIODevice::WriteOnly | QIODevice::Text));
        QCOMPARE(file.write("line\n"), 5);
        file.close();
        QCOMPARE(contentOf(path), QByteArray("line\n"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0600);
    }

    // What lies at the name and is no regular file is refused and left as it is; a named pipe
    // would hold the open until a reader came, which none does.
    void anOpenRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to another file") << "link";
        QTest::newRow("a link to nothing yet") << "dangling link";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
    }

    void anOpenRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        const QTemporaryDir home;
        const QTemporaryDir elsewhere;
        const QString path = home.filePath(QStringLiteral("deviceCleanupDone.txt"));
        const QString target = elsewhere.filePath(QStringLiteral("passwd"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == "link")
            QVERIFY(write(target, "root:x:0:0\n"));
        if (kind.endsWith("link"))
            QVERIFY(QFile::link(target, path));
        if (kind == "pipe")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));

        std::atomic<bool> ended = false;
        std::atomic<bool> opened = true;
        std::thread opening([&] {
            QFile file(path);
            opened = PrivateFolders::open(file, QIODevice::WriteOnly);
            ended = true;
        });
        const bool endedByItself = QTest::qWaitFor([&] { return ended.load(); }, kLongWaitMs);
        if (!endedByItself)  // lets the open waiting on the pipe go
            ::close(::open(name.constData(), O_RDONLY | O_NONBLOCK));
        opening.join();
        QVERIFY(endedByItself);
        QVERIFY(!opened);

        if (kind == "link")
            QCOMPARE(contentOf(target), QByteArray("root:x:0:0\n"));
        QCOMPARE(QFile::exists(target), kind == "link");
        struct stat status {};
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QCOMPARE(S_ISLNK(status.st_mode), kind.endsWith("link"));
    }

    // As root in another account's folder: what the run made is that account's, what it found
    // at the name (another account may have moved it there since) keeps its owner.
    void asRootOnlyWhatTheRunMadeIsGiven_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("found");
        QTest::newRow("a folder it made") << true << false;
        QTest::newRow("another account's folder moved to the name") << true << true;
        QTest::newRow("a file it made") << false << false;
        QTest::newRow("another account's file at the name") << false << true;
    }

    void asRootOnlyWhatTheRunMadeIsGiven()
    {
        QFETCH(bool, folder);
        QFETCH(bool, found);
        if (::geteuid() != 0)
            QSKIP("only root gives files to another account");
        const QTemporaryDir home;
        QVERIFY(giveTo(home.path(), kFoldersOwner));
        const QString path = home.filePath(folder ? QStringLiteral("Ordwell") : QStringLiteral("new.log"));
        if (folder)
            QVERIFY(QDir().mkdir(path));
        if (!folder && found)
            QVERIFY(write(path, "its own\n"));
        if (found)
            QVERIFY(giveTo(path, kThirdAccount));
        if (folder) {
            PrivateFolders::giveMadeFolder(path);
        } else {
            QFile file(path);
            QVERIFY(PrivateFolders::open(file, QIODevice::WriteOnly | QIODevice::Append));
        }
        QCOMPARE(ownerOf(path), found ? kThirdAccount : kFoldersOwner);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPrivateFolders)
#include "test_private_folders.moc"
