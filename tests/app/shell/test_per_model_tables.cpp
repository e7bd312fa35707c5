#include "pages/capture-info/CaptureInfoPageRow.h"
#include "services/TorvModelTable.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/DeviceListEntryLook.h"
#include "shell/ModelPageSet.h"
#include "shell/ModelTaskbarLooks.h"
#include "shell/PageFactory.h"

#include <QtTest>

namespace {

template <typename Row>
int rowsOf(const QList<Row>& table, TORV_DEVICE_TYPE type)
{
    return int(std::count_if(table.cbegin(), table.cend(), [type](const Row& row) { return row.type == type; }));
}

QStringList pageClassesOf(const TorvModel& model)
{
    const ModelPageSet& pages = *findModelPageSet(model.type);
    QStringList classes{findDeviceInfoPageRow(model.type)->pageClass(), pages.settingsPageClass()};
    if (model.extraPage != TorvExtraPage::None)
        classes << pages.extraPageClass();
    return classes;
}

}  // namespace

// Every table that says how one model differs is keyed by the model, not by its position:
// a row that is missing, doubled or moved shows here, not as another model's look.
class TestPerModelTables : public QObject {
    Q_OBJECT

private slots:
    void everyModelHasExactlyOneRowInEveryTable_data()
    {
        QTest::addColumn<int>("type");
        for (const TorvModel& model : torvModelTable())
            QTest::newRow(model.key.data()) << int(model.type);
    }

    void everyModelHasExactlyOneRowInEveryTable()
    {
        QFETCH(int, type);
        const auto model = TORV_DEVICE_TYPE(type);
        QCOMPARE(rowsOf(modelPageSets(), model), 1);
        QCOMPARE(rowsOf(deviceInfoPageRows(), model), 1);
        QCOMPARE(rowsOf(deviceListEntryLooks(), model), 1);
        QCOMPARE(rowsOf(deviceInfoTabLooks(), model), 1);
        QCOMPARE(findModelPageSet(type)->type, model);
        QCOMPARE(findDeviceInfoPageRow(type)->type, model);
        QCOMPARE(findDeviceListEntryLook(type)->type, model);
        const QStringList registered = PageFactory::pageClasses();
        for (const QString& pageClass : pageClassesOf(*findTorvModel(type)))
            QVERIFY2(registered.count(pageClass) == 1, qPrintable(pageClass));
    }

    // A family's table holds its own members only, once each, and the factory builds each
    // member's page from the family's registration.
    void theCaptureFamilyHoldsEachMemberOnce()
    {
        const QList<CaptureInfoPageRow>& rows = CaptureInfoPageRow::rows();
        QVERIFY(!rows.isEmpty());
        for (const CaptureInfoPageRow& row : rows) {
            QCOMPARE(rowsOf(rows, row.type), 1);
            QCOMPARE(&CaptureInfoPageRow::of(row.type), &row);
            QCOMPARE(QString::fromLatin1(row.pageClass()), findDeviceInfoPageRow(row.type)->pageClass());
            const TorvPageFamily family = row.model().pageFamily;
            QVERIFY(family == TorvPageFamily::CaptureGroupA || family == TorvPageFamily::CaptureGroupB);
        }
    }

    void tablesHoldNoRowForAValueOutsideTheEnumeration()
    {
        for (int type : {-1, int(TORV_DEVICE_COUNT), 255}) {
            QCOMPARE(findModelPageSet(type), nullptr);
            QCOMPARE(findDeviceInfoPageRow(type), nullptr);
            QCOMPARE(findDeviceListEntryLook(type), nullptr);
        }
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPerModelTables)
#include "test_per_model_tables.moc"
