/*
 * Checks the model table as data, so that a new or changed row which breaks its rules is caught
 * here. The tests walk the rows for order, unique keys and unambiguous device identities, and
 * spot-check tab counts and names for chosen models. Lookups go through findTorvModel, whose
 * result must be the table's own row, or null with a warning for a value outside the table.
 */
#include "ModelSets.h"

#include "services/TorvModelTable.h"

#include <QSet>
#include <QtTest>

class TestTorvModelTable : public QObject {
    Q_OBJECT

private slots:
    void everyValueHasItsOwnRow()
    {
        const QList<TorvModel>& table = torvModelTable();
        // Missing values are collected first, so one failure names them all instead of stopping at
        // the first.
        QStringList lacking;
        for (int type = 0; type < TORV_DEVICE_COUNT; ++type) {
            if (!findModelRow(table, type))
                lacking << torvValueName(type);
        }
        QVERIFY2(lacking.isEmpty(), qPrintable(QStringLiteral("kModelRows (app/services/TorvModelTable.cpp) has no row for ")
                                               + lacking.join(QStringLiteral(", "))));
        // With a row found for each value, an equal size rules out surplus or duplicate rows.
        QCOMPARE(table.size(), int(TORV_DEVICE_COUNT));
        QSet<QString> keys;
        for (int type = 0; type < table.size(); ++type) {
            const TorvModel& row = table.at(type);
            // A row's position must equal its type value, so rows cannot be reordered freely.
            QCOMPARE(int(row.type), type);
            QVERIFY2(!row.key.isEmpty(), qPrintable(QString::number(type)));
            QVERIFY2(!row.tabLabel.trimmed().isEmpty(), qPrintable(row.key.toString()));
            keys.insert(row.key.toString());
            // Addresses are compared, so the lookup has to return the row inside the shared table
            // and not a copy.
            QCOMPARE(findTorvModel(type), &row);
        }
        // A set drops duplicates, so two rows with the same key would make it smaller than the
        // table.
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
        QCOMPARE(ModelSets::modelOf(type).tabCount(), tabs);
    }

    // Each video source belongs to one model: two models share a path key only where the
    // display name tells their channels apart, and the controller cache finds a page's
    // device by a key that also recognises it.
    void identitiesTellTheModelsApart()
    {
        // Turns the table round, from each path key to the video models that list it. The stored
        // pointers refer to rows of the shared table, which stays in place.
        QHash<QString, QList<const TorvModel*>> modelsOfKey;
        for (const TorvModel& model : torvModelTable()) {
            const TorvIdentity& identity = model.identity;
            if (identity.list != TorvDeviceList::Video)
                continue;
            QVERIFY2(identity.pathKeys.contains(identity.controllerKey), model.key.data());
            for (const QString& key : identity.pathKeys)
                modelsOfKey[key] << &model;
        }
        for (auto shared = modelsOfKey.cbegin(); shared != modelsOfKey.cend(); ++shared) {
            QSet<QString> fragments;
            for (const TorvModel* model : shared.value()) {
                // A key used by one model may go without a name fragment; once shared, each model
                // needs one.
                QVERIFY2(shared.value().size() == 1 || !model->identity.nameFragment.isEmpty(), qPrintable(shared.key()));
                fragments.insert(model->identity.nameFragment);
            }
            // Fragments must differ too: two models with the same fragment give a set of 1 against
            // a list of 2. A model that repeats a key in its own list fails the same way.
            QCOMPARE(fragments.size(), shared.value().size());
        }
    }

    void identitiesOfTheOtherLists()
    {
        const TorvIdentity& vx92 = ModelSets::modelOf(TORV_DEVICE_VX92).identity;
        QCOMPARE(vx92.outputKeys.size(), 4);
        // Four keys in the list and four in the set mean that no output key occurs twice.
        QCOMPARE(QSet<QString>(vx92.outputKeys.cbegin(), vx92.outputKeys.cend()).size(), 4);
        QVERIFY(vx92.pathKeys.contains(vx92.outputKeys.first()));
        QCOMPARE(ModelSets::modelOf(TORV_DEVICE_VX85).identity.wizardProductId(), QStringLiteral("PID_b102"));
        int consoles = 0;
        for (const TorvModel& model : torvModelTable()) {
            const TorvIdentity& identity = model.identity;
            // The comparison adds 0 or 1, so this counts the serial rows; the table must hold
            // exactly one.
            consoles += identity.list == TorvDeviceList::Serial;
            // Holds in both directions: an audio identity needs the microphone page, and a
            // microphone page needs an audio identity. Audio rows carry two name fragments, other
            // rows none.
            QCOMPARE(identity.list == TorvDeviceList::Audio, model.pageFamily == TorvPageFamily::Microphone);
            if (identity.list == TorvDeviceList::Audio)
                QCOMPARE(identity.audioNameFragments.size(), 2);
            else
                QVERIFY2(identity.audioNameFragments.isEmpty(), model.key.data());
        }
        QCOMPARE(consoles, 1);
    }

    // A value without its row is found by nothing; the warning names it as the values' header
    // spells it, and the table that lacks the row.
    void valuesWithoutARowAreNotFound_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("named");
        // The rows cover both sides of the valid range, including the count itself, which is the
        // first value past the last model.
        QTest::newRow("below the values") << -1 << QStringLiteral("value -1");
        QTest::newRow("the count") << int(TORV_DEVICE_COUNT) << ModelSets::countName();
        QTest::newRow("past the values") << 255 << QStringLiteral("value 255");
    }

    void valuesWithoutARowAreNotFound()
    {
        QFETCH(int, type);
        QFETCH(QString, named);
        // The text must match the warning in full, and the test fails if it is not logged.
        // Rewording the warning or moving the table therefore means changing this string as well.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(named + QStringLiteral(" has no model row: each value up to "
                                                                          "TORV_DEVICE_COUNT has its row in kModelRows, "
                                                                          "app/services/TorvModelTable.cpp")));
        QCOMPARE(findTorvModel(type), nullptr);
    }

    void aModelsValueIsNamedAsItsHeaderSpellsIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("named");
        // These rows pin the number together with the spelling, so inserting a value before 13 or
        // 30 shows up here. Mixed case, as in VX48Pro, has to be kept.
        QTest::newRow("VX48") << 0 << QStringLiteral("TORV_DEVICE_VX48 (0)");
        QTest::newRow("VX48Pro") << 13 << QStringLiteral("TORV_DEVICE_VX48Pro (13)");
        QTest::newRow("HZ40G2") << 30 << QStringLiteral("TORV_DEVICE_HZ40G2 (30)");
    }

    void aModelsValueIsNamedAsItsHeaderSpellsIt()
    {
        QFETCH(int, type);
        QFETCH(QString, named);
        QCOMPARE(torvValueName(type), named);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestTorvModelTable)
#include "test_torv_model_table.moc"
