// A model's pictures in the device list and on its device-information tab are named after its
// code by the way its generation of drawings is named; these are the names the program has
// always shown, spelled exactly (misspellings and blanks included).

#include "ModelSets.h"

#include "services/TorvModelTable.h"
#include "shell/DeviceListEntryRow.h"
#include "shell/ModelTaskbarRow.h"

#include <QFileInfo>
#include <QtTest>

namespace {

// Gives the names that are not found under the resource prefix, in the order passed in. A name
// passed twice is reported twice: the VX64 uses one drawing for its three entry states, so its
// absence would be listed three times.
QStringList missingPictures(const QStringList& names)
{
    QStringList missing;
    for (const QString& name : names) {
        // An empty name means that the model has no picture for that state, such as the disabled
        // entry of the VX83V2, so it is no gap. Resource paths are matched by case and blanks, so
        // "KM89_select_m .png" and "KM89_select_m.png" are two different files.
        if (!name.isEmpty() && !QFileInfo::exists(QStringLiteral(":/images/") + name))
            missing << name;
    }
    return missing;
}

}  // namespace

// Two data-driven tests read the same two look-ups, the device list row and the tab look. The
// first holds chosen models to names written out by hand; the second takes its rows from the model
// table and asks only whether the files exist, so a model added there is covered without a change
// here.
class TestModelPictures : public QObject {
    Q_OBJECT

private slots:
    // Entry pictures: not selected, selected, disabled ("" for a cell, which has none). Tab
    // pictures: normal, hover, disabled ("" where the sheet has no disabled rule), checked.
    void eachModelShowsItsOwnPictures_data()
    {
        // The type travels as a plain int and is cast back to TORV_DEVICE_TYPE in the test. Column
        // names and types must agree with the QFETCH and QTEST calls below, which find a column by
        // its name.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<QStringList>("tab");
        QTest::addColumn<int>("tabFontSizePx");
        // The last two values of each row are the font size and then the padding, the reverse of
        // the order in TabPictures of the taskbar tests.
        QTest::addColumn<int>("tabPaddingTopPx");

        // The file letters do not follow the states one to one: for the tab "_c" is the normal
        // picture and "_n" the checked one, while for the entry "_c" is the selected one.
        QTest::newRow("VX48 slides, four tab pictures")
            << int(TORV_DEVICE_VX48)
            << QStringList{"slide_img_vx48_unsel_n.png", "slide_img_vx48_c.png", "slide_img_vx48_unsel_d.png"}
            << QStringList{"mainpage_btn_vx48_selected_c.png", "mainpage_btn_vx48_selected_m.png",
                           "mainpage_btn_vx48_selected_d.png", "mainpage_btn_vx48_selected_n.png"}
            << 12 << 50;
        // The pictures carry "vx16d", not the model's own code, so a name composed from the key
        // would give files such as "slide_img_vx16duo2_c.png" and fail here.
        QTest::newRow("VX16DUO2 under the twin card's code")
            << int(TORV_DEVICE_VX16DUO2)
            << QStringList{"slide_img_vx16d_unsel_n.png", "slide_img_vx16d_c.png", "slide_img_vx16d_unsel_d.png"}
            << QStringList{"mainpage_btn_vx16d_selected_c.png", "mainpage_btn_vx16d_selected_m.png",
                           "mainpage_btn_vx16d_selected_d.png", "mainpage_btn_vx16d_selected_n.png"}
            << 12 << 50;
        // The disabled entry repeats the normal picture, whereas the disabled tab is an empty
        // name. The text also sits lower and larger than on the VX48's tab: 13 px font and 60 px
        // padding against 12 and 50.
        QTest::newRow("VX48G2 utility drawings")
            << int(TORV_DEVICE_VX48G2)
            << QStringList{"VX48G2_Utility_103x75_n.png", "VX48G2_Utility_103x75_c.png", "VX48G2_Utility_103x75_n.png"}
            << QStringList{"mainpage_btn_vx48g2_unselected_n.svg", "mainpage_btn_vx48g2_selected_m.png", "",
                           "mainpage_btn_vx48g2_selected_n.png"}
            << 13 << 60;
        // Here "_c" is the entry's normal picture and "_n" the selected one; the VX83V2 row below
        // uses the same two files with the roles exchanged.
        QTest::newRow("VX83 cell pictures the other way round")
            << int(TORV_DEVICE_VX83) << QStringList{"img_vx83_c.png", "img_vx83_n.png", "img_vx83_c.png"}
            << QStringList{"ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_unselecte_n.png",
                           "ic_vx83_selecte_n.png"}
            << 12 << 50;
        // The disabled entry picture is empty, yet the tab still has a disabled picture, so the
        // two must be decided apart from each other.
        QTest::newRow("VX83V2 as a VX83 cell")
            << int(TORV_DEVICE_VX83V2) << QStringList{"img_vx83_n.png", "img_vx83_c.png", ""}
            << QStringList{"ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_unselecte_n.png",
                           "ic_vx83_selecte_n.png"}
            << 12 << 50;
        // Selecting or disabling the entry leaves its picture the same; only the tab pictures tell
        // the states apart.
        QTest::newRow("VX64 one utility drawing")
            << int(TORV_DEVICE_VX64)
            << QStringList{"VX64_Utility_103x75_n.png", "VX64_Utility_103x75_n.png", "VX64_Utility_103x75_n.png"}
            << QStringList{"ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_unselect_n.png",
                           "ic_vx64_select_n.png"}
            << 12 << 50;
        QTest::newRow("VX64PRO with the VX64's drawings")
            << int(TORV_DEVICE_VX64PRO)
            << QStringList{"VX64_Utility_103x75_n.png", "VX64_Utility_103x75_n.png", "VX64_Utility_103x75_n.png"}
            << QStringList{"ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_unselect_n.png",
                           "ic_vx64_select_n.png"}
            << 12 << 50;
        // The hover and checked tab pictures are the same file, and the 68 px padding is the
        // largest among these rows.
        QTest::newRow("VX92 tab without a disabled rule")
            << int(TORV_DEVICE_VX92) << QStringList{"VX92_disable.png", "VX92.png", "VX92_disable.png"}
            << QStringList{"ic_vx92_unselect_m.png", "ic_vx92_select_m.png", "", "ic_vx92_select_m.png"} << 13 << 68;
        // Both the entry and the tab borrow another model's code, in upper case for the entry and
        // in lower case for the tab.
        QTest::newRow("VX27 with the NQ24's drawings")
            << int(TORV_DEVICE_VX27) << QStringList{"NQ24_disable.png", "NQ24.png", "NQ24_disable.png"}
            << QStringList{"ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_n.png",
                           "ic_nq24_select_m.png"}
            << 12 << 50;
        // The spelling "disalbe" belongs to this model's file name and must not be corrected here
        // alone; the KM89 next to it is spelled "disable".
        QTest::newRow("KM87 filed as disalbe")
            << int(TORV_DEVICE_KM87) << QStringList{"KM87_disalbe.png", "KM87.png", "KM87_disalbe.png"}
            << QStringList{"ic_KM87_unselect_m.png", "ic_KM87_select_m.png", "ic_KM87_unselect_m.png",
                           "ic_KM87_select_m.png"}
            << 12 << 50;
        // The blank before ".png" stands in the hover and checked names only; the unselected name
        // has none.
        QTest::newRow("KM89 selected tab picture with a blank")
            << int(TORV_DEVICE_KM89) << QStringList{"KM89_disable.png", "KM89.png", "KM89_disable.png"}
            << QStringList{"ic_KM89_unselect_m.png", "ic_KM89_select_m .png", "ic_KM89_unselect_m.png",
                           "ic_KM89_select_m .png"}
            << 12 << 50;
        QTest::newRow("KM63R under the KM63D's code")
            << int(TORV_DEVICE_KM63R) << QStringList{"KM63D_disalbe.png", "KM63D.png", "KM63D_disalbe.png"}
            << QStringList{"ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_unselect_m.png",
                           "ic_KM63D_select_m.png"}
            << 12 << 50;
        // Only the padding sets this tab apart from the KM rows above: 58 px instead of 50, with
        // the same 12 px font.
        QTest::newRow("HZ40G2 microphone label lower")
            << int(TORV_DEVICE_HZ40G2) << QStringList{"HZ40G2_disable.png", "HZ40G2.png", "HZ40G2_disable.png"}
            << QStringList{"ic_HZ40G2_unselect_m.png", "ic_HZ40G2_select_m.png", "ic_HZ40G2_unselect_m.png",
                           "ic_HZ40G2_select_m.png"}
            << 12 << 58;
    }

    void eachModelShowsItsOwnPictures()
    {
        QFETCH(int, type);
        const DeviceListEntryRow& entry = ModelSets::deviceListEntryRowOf(type);
        // The extra parentheses keep the commas between the braces from being read as separators
        // of macro arguments. The lists are compared whole, so each name must also stand at its
        // own state's place.
        QTEST((QStringList{entry.normalPicture, entry.selectedPicture, entry.disabledPicture}), "entry");
        const TabLook tab = deviceInfoTabLook(TORV_DEVICE_TYPE(type));
        QTEST((QStringList{tab.normal, tab.hover, tab.disabled, tab.checked}), "tab");
        // QTEST leaves the function at the first mismatch, so the sizes are compared only once all
        // names agree; the other data rows still run.
        QTEST(tab.fontSizePx, "tabFontSizePx");
        QTEST(tab.paddingTopPx, "tabPaddingTopPx");
    }

    // The names are composed, so no scan of the sources sees them: each model's must be among
    // the program's resources, or its entry or tab shows no picture and only a log line says so.
    void everyModelsPicturesAreInTheResources_data()
    {
        QTest::addColumn<int>("type");
        // The row is named after the model's key, so a failure says which model lacks a picture.
        for (const TorvModel& model : torvModelTable())
            QTest::newRow(model.key.data()) << int(model.type);
    }

    void everyModelsPicturesAreInTheResources()
    {
        QFETCH(int, type);
        const DeviceListEntryRow& entry = ModelSets::deviceListEntryRowOf(type);
        const TabLook tab = deviceInfoTabLook(TORV_DEVICE_TYPE(type));
        // Entry and tab names go into one list, since the state does not matter for this question,
        // and one failure then shows all the gaps of the model.
        const QStringList missing = missingPictures(
            {entry.normalPicture, entry.selectedPicture, entry.disabledPicture, tab.normal, tab.hover, tab.disabled, tab.checked});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    }
};

#include "QtTestRegistry.h"
// The class with Q_OBJECT stands in a source file, not in a header, so the .moc file has to be
// included after it; without it the meta-object code would be missing at link time.
ORDWELL_QTEST_GUILESS_MAIN(TestModelPictures)
#include "test_model_pictures.moc"
