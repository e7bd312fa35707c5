#include "services/AtomicFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Qt's whole write goes to the file a link names. A run as root with another account's
// folders (the USB report, an EDID file, the settings) followed a link that account put at the
// name to any file of the system's, and replaced it.
class TestAtomicFileWrite : public QObject {
    Q_OBJECT

private:
    // An account no test machine has; root may give files to it all the same.
    static constexpr uid_t kAnotherAccount = 47101;

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

private slots:
    // Where the link is followed, and what it may name, the settings' tests pin; here is what
    // the write leaves where it is not (the system's file as it was, nothing made beside it).
    void asRootAnotherAccountsLinkToTheSystemsFilesIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("before");  // of the file the link names; empty: none there
        QTest::newRow("a file of root's") << QByteArray("kept\n");
        QTest::newRow("nothing yet, in a folder of root's") << QByteArray();
    }

    void asRootAnotherAccountsLinkToTheSystemsFilesIsNotFollowed()
    {
        QFETCH(QByteArray, before);
        if (::geteuid() != 0)
            QSKIP("only root follows another account's link");
        const QTemporaryDir home;
        const QTemporaryDir system;
        const QString named = system.filePath("nologin");
        QFile file(named);
        QVERIFY(before.isEmpty() || (file.open(QIODevice::WriteOnly) && file.write(before) == before.size()));
        file.close();
        const QString path = home.filePath("usb.xml");
        QVERIFY(QFile::link(named, path));
        QCOMPARE(::lchown(QFile::encodeName(path).constData(), kAnotherAccount, kAnotherAccount), 0);

        QVERIFY(!AtomicFileWrite::save(path, "<usb/>\n").isEmpty());

        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo::exists(named), !before.isEmpty());
        QVERIFY(before.isEmpty() || contentOf(named) == before);
        QCOMPARE(QDir(system.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 before.isEmpty() ? 0 : 1);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestAtomicFileWrite)
#include "test_atomic_file_write.moc"
