// The tests' look-up of a model's row stops, where a missing row would crash the test program or
// stop it with a bare number, naming the value as the values' header spells it and the file that
// lacks the row: the model table's for a value without its model row, else the family's table.

#include "ModelSets.h"

#include <QProcess>
#include <QtTest>

// Each row runs a helper program in a process of its own, because a failing look-up ends the
// process it happens in. The test then judges the run by its exit and by what it wrote to standard
// error.
class TestModelRowLookups : public QObject {
    Q_OBJECT

private slots:
    void lookUp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Texts that standard error must contain. An empty list means that the look-up has to
        // succeed.
        QTest::addColumn<QStringList>("named");
        QTest::newRow("capture row of the VX48") << QStringList{QStringLiteral("capture"), QStringLiteral("0")}
                                                 << QStringList{};
        // The count is taken from the enum and so moves when models are added. The numbers 0, 4
        // and 20 in the other rows are written out and must stay the values of the VX48, VX48G2
        // and KM87.
        const QString count = QString::number(TORV_DEVICE_COUNT);
        const QStringList countLacksItsRow{ModelSets::countName() + QStringLiteral(" has no model row"),
                                           QStringLiteral("app/services/TorvModelTable.cpp")};
        QTest::newRow("model row past the table") << QStringList{QStringLiteral("settings"), count} << countLacksItsRow;
        // The beginning shared by the three KM87 rows; each adds the file of the table that was
        // asked, so a message naming another family's file fails.
        const QStringList km87{QStringLiteral("TORV_DEVICE_KM87 (20) has its model row but no row in")};
        QTest::newRow("capture row of the KM87")
            << QStringList{QStringLiteral("capture"), QStringLiteral("20")}
            << km87 + QStringList{QStringLiteral("app/pages/capture-info/CaptureInfoPageRow.cpp")};
        QTest::newRow("dialog of the KM87") << QStringList{QStringLiteral("hdmi"), QStringLiteral("20")}
                                            << km87 + QStringList{QStringLiteral("app/pages/hdmi-dialogs/HdmiDialogRow.cpp")};
        QTest::newRow("lighting row of the KM87")
            << QStringList{QStringLiteral("lighting"), QStringLiteral("20")}
            << km87 + QStringList{QStringLiteral("app/pages/lighting/LightingPageRow.cpp")};
        QTest::newRow("webcam row of the VX48")
            << QStringList{QStringLiteral("webcam"), QStringLiteral("0")}
            << QStringList{QStringLiteral("TORV_DEVICE_VX48 (0) has its model row but no row in"),
                           QStringLiteral("app/pages/webcam-info/WebcamInfoPageRow.cpp")};
        // The program's own look-ups.
        QTest::newRow("program's lighting row of the VX48G2")
            << QStringList{QStringLiteral("lighting-of"), QStringLiteral("4")} << QStringList{};
        // The program's own look-up is expected to name the value and the kind of row, but no
        // source file.
        QTest::newRow("program's lighting row of the KM87")
            << QStringList{QStringLiteral("lighting-of"), QStringLiteral("20")}
            << QStringList{QStringLiteral("TORV_DEVICE_KM87 (20) has no lighting page row")};
        QTest::newRow("program's webcam row of the VX48")
            << QStringList{QStringLiteral("webcam-of"), QStringLiteral("0")}
            << QStringList{QStringLiteral("TORV_DEVICE_VX48 (0) has no webcam information page row")};
        // Asks for the model by way of the capture look-up and must end in the same message as the
        // direct question above.
        QTest::newRow("model row of a capture row without one")
            << QStringList{QStringLiteral("capture-model"), count} << countLacksItsRow;
    }

    void lookUp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, named);
        QProcess run;
        // QStringLiteral takes only a string literal, so the macro must expand to the program's
        // path in quotes.
        run.start(QStringLiteral(ORDWELL_MODEL_ROW_OF), arguments);
        // Also false when the program could not be started, so that case fails here and is not
        // taken for an expected failed look-up.
        QVERIFY(run.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
        // The exit code means something only after a normal exit, so a crash counts as not found
        // whatever its code.
        const bool found = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        // Works both ways: a row with expected texts fails if the look-up succeeds, and a row
        // without them fails if it does not.
        QVERIFY2(found == named.isEmpty(), qPrintable(errors));
        // The texts are sought one by one, so the wording between them is free.
        for (const QString& name : named)
            QVERIFY2(errors.contains(name), qPrintable(errors));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestModelRowLookups)
#include "test_model_row_lookups.moc"
