// A fixture's bench that names a model without its row in the bench's catalogue stops at once,
// naming the model and the catalogue, where the bench would refuse its whole file and serve no
// device at all, and the tests would run on a device that is not there.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestBenchOfUncataloguedModel : public QObject {
    Q_OBJECT

private slots:
    void benchOf_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("catalogued VX48") << QStringList{QStringLiteral("VX48")} << QStringList{};
        // A model's name forms its members' class names, so none holds a hyphen.
        QTest::newRow("uncatalogued model") << QStringList{QStringLiteral("no-such-model")}
                                            << QStringList{QStringLiteral("no model no-such-model"),
                                                           QStringLiteral("sim/ModelCatalog.cpp")};
        // A file the bench refuses for another reason stops the test too, with the bench's reason.
        QTest::newRow("serial with a space") << QStringList{QStringLiteral("VX48"), QStringLiteral("VX48 A1")}
                                             << QStringList{QStringLiteral("cannot build the bench"),
                                                            QStringLiteral("serial")};
    }

    void benchOf()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, named);
        // The bench's folder of a run stopped on the way is left in this one, which goes.
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QProcess run;
        run.setWorkingDirectory(temporary.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(ORDWELL_APP_BENCH_OF_MODEL), arguments);
        QVERIFY(run.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
        QCOMPARE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, named.isEmpty());
        for (const QString& name : named)
            QVERIFY2(errors.contains(name), qPrintable(errors));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestBenchOfUncataloguedModel)
#include "test_bench_of_uncatalogued_model.moc"
