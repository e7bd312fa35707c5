#include "OrdinaryUser.h"
#include "ReachableCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

class TestOrdinaryUser : public QObject {
    Q_OBJECT

private slots:
    // A build below a folder that others may not pass (a clone in /root, or in a folder of
    // mktemp -d): the helper started as nobody could not be run and the lock tests failed with
    // "exitCode -1", naming no cause. Nobody now runs a copy it reaches.
    void theHelperRunsFromBelowAFolderOthersCannotPass()
    {
        if (!OrdinaryUser::testRunsAsRoot())
            QSKIP("a plain user runs the helper as itself, which reaches its own build");
        QTemporaryDir closed;
        QVERIFY(closed.isValid());
        QCOMPARE(::chmod(QFile::encodeName(closed.path()).constData(), 0700), 0);
        const QString helper = closed.filePath("lock_helper_for_tests");
        QVERIFY(QFile::copy(OrdinaryUser::lockHelper(), helper));
        OrdinaryUser user(helper);
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(user.makeFolder("config/Ordwell"));
        const OrdinaryUser::Run run = user.run({"write", "5"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.failure));
        QCOMPARE(run.lines, QStringList{"language:5"});
        QVERIFY(QFileInfo(user.filePath("config/Ordwell/CommonSetting.ini")).ownerId() == 65534);
    }

    // Where no folder lets others pass, the test skips naming the folder that shuts them out.
    void theFolderThatShutsOthersOutIsNamed_data()
    {
        QTest::addColumn<QStringList>("candidates");  // "closed": a 0700 folder
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shutOut");
        QTest::newRow("below a closed folder, then an open one") << QStringList{"closed/inner", "/"} << "/" << "";
        QTest::newRow("only below a closed folder")
            << QStringList{"closed/inner"} << "" << "closed lets others not pass, above closed/inner";
        QTest::newRow("two closed")
            << QStringList{"closed/inner", "closed"} << ""
            << "closed lets others not pass, above closed/inner; closed lets others not pass, above closed";
    }

    void theFolderThatShutsOthersOutIsNamed()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QString, chosen);
        QFETCH(QString, shutOut);
        QTemporaryDir closed;
        QVERIFY(closed.isValid());
        QCOMPARE(::chmod(QFile::encodeName(closed.path()).constData(), 0700), 0);
        QVERIFY(QDir(closed.path()).mkdir("inner"));
        candidates.replaceInStrings(QRegularExpression("^closed"), closed.path());
        QString named;
        QCOMPARE(ReachableCopy::firstFolderOthersMayPass(candidates, &named), chosen);
        QCOMPARE(named, QString(shutOut).replace("closed", closed.path()));
    }

    // A helper that does not run names the program and the system's reason.
    void aHelperThatFailsNamesTheProgramAndTheReason_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");  // how the failure ends
        QTest::newRow("missing") << "/no-such-folder/helper" << QStringList{} << "/no-such-folder/helper did not start: "
                                 << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("ends with 4") << "/bin/sh" << QStringList{"-c", "echo why >&2; exit 4"}
                                     << "/bin/sh ended with 4: why" << "why";
        QTest::newRow("ends with 0") << "/bin/sh" << QStringList{"-c", "echo fine >&2"} << "" << "";
    }

    void aHelperThatFailsNamesTheProgramAndTheReason()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(-1);
        const QString named = OrdinaryUser::failureOf(process);
        QVERIFY2(failure.isEmpty() ? named.isEmpty() : named.startsWith(failure) && named.endsWith(reason), qPrintable(named));
    }

    // Through a run as the user, what the helper wrote on standard error is named.
    void aRunAsTheUserNamesWhyItFailed()
    {
        OrdinaryUser user(QStringLiteral("/bin/sh"));
        REQUIRE_ORDINARY_USER(user);
        const OrdinaryUser::Run run = user.run({"-c", "echo why >&2; exit 4"});
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.failure, QStringLiteral("/bin/sh ended with 4: why"));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestOrdinaryUser)
#include "test_ordinary_user.moc"
