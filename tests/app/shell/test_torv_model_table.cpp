/*
 * Checks that the model table can be indexed by device type: row n holds type n, and findTorvModel
 * returns that very row. It also pins the tab count for a sample of models, and the null result
 * with its warning for values outside the enumeration.
 */
#include "shell/TorvModelTable.h"

#include <QSet>
#include <QtTest>

class TestTorvModelTable : public QObject {
    Q_OBJECT

private slots:
    void everyValueHasItsOwnRow()
    {
        const QList<TorvModel>& table = torvModelTable();
        QCOMPARE(table.size(), int(TORV_DEVICE_COUNT));
        QSet<QString> keys;
        for (int type = 0; type < table.size(); ++type) {
            const TorvModel& row = table.at(type);
            QCOMPARE(int(row.type), type);
            QVERIFY2(!row.key.isEmpty(), qPrintable(QString::number(type)));
            QVERIFY2(!row.tabLabel.trimmed().isEmpty(), qPrintable(row.key.toString()));
            keys.insert(row.key.toString());
            // Compares addresses, so a copy of the row with equal contents would fail.
            QCOMPARE(findTorvModel(type), &row);
        }
        // Two rows with the same key collapse into one entry of the set, which leaves it smaller
        // than the table.
        QCOMPARE(keys.size(), table.size());
    }

    void extraPagesGiveThreeTabs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tabs");
        QTest::newRow("VX48") << int(TORV_DEVICE_VX48) << 2;
        QTest::newRow("VX48G2 lighting") << int(TORV_DEVICE_VX48G2) << 3;
        QTest::newRow("VX16DUO2 lighting") << int(TORV_DEVICE_VX16DUO2) << 3;
        QTest::newRow("VX92 performance test") << int(TORV_DEVICE_VX92) << 3;
        QTest::newRow("HZ40G2") << int(TORV_DEVICE_HZ40G2) << 2;
    }

    void extraPagesGiveThreeTabs()
    {
        QFETCH(int, type);
        QFETCH(int, tabs);
        QCOMPARE(findTorvModel(type)->tabCount(), tabs);
    }

    void valuesOutsideTheEnumerationAreNotFound()
    {
        for (int type : {-1, int(TORV_DEVICE_COUNT), 255}) {
            // Has to stand before the call; QtTest also fails the test when the announced warning
            // does not come.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No model with type %1").arg(type)));
            QCOMPARE(findTorvModel(type), nullptr);
        }
    }
};

QTEST_MAIN(TestTorvModelTable)
#include "test_torv_model_table.moc"
