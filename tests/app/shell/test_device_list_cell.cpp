/*
 * Checks the rename dialog on its own first, then the device list cell that opens it. Both are
 * driven through the object names of their child widgets, so those names are part of what the
 * tests rely on. The dialog is filled with setDeviceName and judged by its field, its OK button
 * and its signal; the cell is judged by its labels, its buttons and the signals they raise. A
 * modal box holds up its caller, so the code that answers it is registered before the click that
 * opens it.
 */
#include "ShellTestSupport.h"

#include "services/Region.h"
#include "shell/DlgDeviceRename.h"
#include "shell/WidgetDeviceListCell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

QPushButton* button(const QWidget& parent, const char* name)
{
    // The name must match the widget's object name exactly: findChild searches the whole subtree
    // and returns null when nothing fits.
    return parent.findChild<QPushButton*>(name);
}

QString text(const QWidget& parent, const char* name)
{
    return parent.findChild<QLabel*>(name)->text();
}

} // namespace

class TestDeviceListCell : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and again before each data row, so a row that
    // sets another region does not pass it on to the next. The expected button texts and tooltips
    // are English, hence the catalogue.
    void init()
    {
        m_catalogues.install(LanguageCatalogues::English);
        setRegionNameOverride(QStringLiteral("HK"));
    }

    // Runs after a failed check too, so the region override ends with the test that set it.
    void cleanup() { setRegionNameOverride(std::nullopt); }

    // --- rename dialog

    void renameOpenedWithoutSuffixWaitsForText()
    {
        DlgDeviceRename dialog;
        dialog.setDeviceName("VX85", "");
        auto* field = dialog.findChild<QLineEdit*>("edDeviceName");
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QStringLiteral("Up to 4 characters"));
        QCOMPARE(text(dialog, "lblDeviceType"), QStringLiteral("VX85"));
        QVERIFY(!button(dialog, "btnOk")->isEnabled());
        // One character is enough: the lower limit is a text that is not empty, not a full four
        // characters.
        QTest::keyClicks(field, "A");
        QVERIFY(button(dialog, "btnOk")->isEnabled());
    }

    void renameWithSuffixAndClearing()
    {
        DlgDeviceRename dialog;
        dialog.setDeviceName("VX85", "AB");
        auto* field = dialog.findChild<QLineEdit*>("edDeviceName");
        QCOMPARE(field->text(), QStringLiteral("AB"));
        QVERIFY(button(dialog, "btnOk")->isEnabled());
        field->setFocus();
        // The first Backspace leaves "A", the second empties the field. Emptying it by hand must
        // disable OK just as opening without a suffix does.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!button(dialog, "btnOk")->isEnabled());
    }

    void renameFieldTakesFourCharactersOfAnyScriptButNoSeparator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A to D fill the four places, so inserting E changes nothing and "ABCD" stays.
        QTest::newRow("fifth character dropped") << "ABCDE" << "ABCD";
        QTest::newRow("hyphen refused") << "A-B" << "AB";
        QTest::newRow("control character refused") << QString("A\tB") << "AB";
        QTest::newRow("Chinese") << QString::fromUtf8("客厅") << QString::fromUtf8("客厅");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Дом") << QString::fromUtf8("Дом");
        // The Thai word is four UTF-16 units, its tone mark being one of them, so it just fits the
        // limit.
        QTest::newRow("Thai") << QString::fromUtf8("บ้าน") << QString::fromUtf8("บ้าน");
    }

    void renameFieldTakesFourCharactersOfAnyScriptButNoSeparator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        DlgDeviceRename dialog;
        dialog.setDeviceName("VX85", "");
        auto* field = dialog.findChild<QLineEdit*>("edDeviceName");
        // One insertion per character, as typing would bring them.
        for (const QChar character : typed)
            field->insert(QString(character));
        // A refused character must leave the text before it intact and not block the next one. For
        // "A-B" the field goes from "A" to "A" to "AB".
        QCOMPARE(field->text(), kept);
    }

    void renameSuffixReadFromTheDeviceWithSeparatorCannotBeConfirmed()
    {
        DlgDeviceRename dialog;
        // This suffix arrives through setDeviceName, not by typing. At three characters it is
        // within the length limit, so it is the hyphen that keeps OK disabled.
        dialog.setDeviceName("VX85", "A-B");
        QVERIFY(!button(dialog, "btnOk")->isEnabled());
    }

    void renameOkEmitsTheTextBeforeClosing()
    {
        DlgDeviceRename dialog;
        dialog.setDeviceName("VX85", "AB");
        // The spy records what is emitted after its creation, so it has to exist before the dialog
        // runs. When runModal returns, the name must have been emitted exactly once.
        QSignalSpy names(&dialog, &DlgDeviceRename::notifyNewDeviceName);
        const int result = runModal(dialog, "Edit Name", "btnOk");
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(names.size(), 1);
        QCOMPARE(names.first().first().toString(), QStringLiteral("AB"));
    }

    void renameCancelEmitsNothingAndTheNextUseStartsFresh()
    {
        DlgDeviceRename dialog;
        dialog.setDeviceName("VX85", "AB");
        QSignalSpy names(&dialog, &DlgDeviceRename::notifyNewDeviceName);
        const int result = runModal(dialog, "Edit Name", "btnCancel", [](DlgDeviceRename& shown) {
            shown.findChild<QLineEdit*>("edDeviceName")->setText("ZZ");
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(names.size(), 0);
        // The same dialog object is filled a second time: the "ZZ" left by the cancelled edit must
        // give way to the suffix passed here.
        dialog.setDeviceName("VX85", "AB");
        QCOMPARE(dialog.findChild<QLineEdit*>("edDeviceName")->text(), QStringLiteral("AB"));
        // The comparison is exact, so a window hint added to or lost from the dialog fails it as
        // well.
        QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    }

    // --- device list cell

    void buttonsOnlyInTheCnRegion_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("visible");
        QTest::newRow("cn") << "CN" << true;
        // MO counts with CN here, although the test's name speaks of the CN region alone.
        QTest::newRow("mo") << "MO" << true;
        QTest::newRow("us") << "US" << false;
        QTest::newRow("others") << "other" << false;
    }

    void buttonsOnlyInTheCnRegion()
    {
        QFETCH(QString, region);
        QFETCH(bool, visible);
        // Set before the cell is built, so that the row's region applies from the constructor on.
        setRegionNameOverride(region);
        WidgetDeviceListCell cell(nullptr, ":/images/img_vx85_c.png", ":/images/img_vx85_n.png", "VX85", "VX85-AB");
        // isVisible is false while a parent is hidden, so the rows that expect buttons need the
        // cell itself on screen.
        cell.show();
        // Going to current, to ordinary and back shows that setCurrent leaves visibility to the
        // region. It must neither reveal the buttons in "US" nor hide them in "CN" when the cell
        // stops being current.
        for (bool current : {true, false, true}) {
            cell.setCurrent(current);
            QCOMPARE(button(cell, "btnEditDeviceName")->isVisible(), visible);
            QCOMPARE(button(cell, "btndDeleteDevice")->isVisible(), visible);
        }
        // The rename dialog exists as a child of the cell in every row, including those where the
        // button that opens it is hidden.
        QVERIFY(cell.findChild<DlgDeviceRename*>());
    }

    void currentAndOrdinaryLooks()
    {
        WidgetDeviceListCell cell(nullptr, ":/images/img_vx83_c.png", ":/images/img_vx83_n.png", "VX83", "Name");
        auto* picture = cell.findChild<QLabel*>("imgDevice");
        // No setCurrent call has been made yet: a new cell starts in its current look, with the
        // first of the two pictures. The pixmaps are compared as images because that compares
        // their pixels.
        QCOMPARE(picture->pixmap().toImage(), QPixmap(":/images/img_vx83_c.png").toImage());
        cell.setCurrent(false);
        QCOMPARE(picture->pixmap().toImage(), QPixmap(":/images/img_vx83_n.png").toImage());
        // Style sheets are compared as plain strings, so a change of spacing or line breaks fails
        // here even if the look stays the same.
        QCOMPARE(cell.findChild<QLabel*>("lblDeviceName")->styleSheet(),
                 QStringLiteral("background-color:none;\ncolor:rgb(90,90,90);\nfont-size:12px;"));
        QVERIFY(!button(cell, "btnEditDeviceName")->isEnabled());
        QVERIFY(!button(cell, "btndDeleteDevice")->isEnabled());
        cell.setCurrent(true);
        QCOMPARE(cell.findChild<QLabel*>("lblDeviceType")->styleSheet(),
                 QStringLiteral("background-color:none;\ncolor:rgb(255,255,255);\nfont-size:12px;"));
        QVERIFY(button(cell, "btnEditDeviceName")->isEnabled());
        QCOMPARE(button(cell, "btnEditDeviceName")->toolTip(), QStringLiteral("Edit Name"));
        QCOMPARE(button(cell, "btndDeleteDevice")->toolTip(), QStringLiteral("Uninstall all devices with old names"));
        // A style sheet that names a missing image still parses, so the files are looked up one by
        // one; the path is printed on failure.
        for (const QString& image : styleSheetImages(&cell))
            QVERIFY2(QFile::exists(image), qPrintable(image));
    }

    void deviceNamesShowAsPlainText()
    {
        WidgetDeviceListCell cell(nullptr, {}, {}, "VX85", "<b>VX85</b>-AB");
        // text() returns the raw string whatever the format, so the next check alone would not
        // notice rendered markup. With QLabel's default automatic format, the tags would turn the
        // name bold.
        QCOMPARE(cell.findChild<QLabel*>("lblDeviceName")->textFormat(), Qt::PlainText);
        QCOMPARE(text(cell, "lblDeviceName"), QStringLiteral("<b>VX85</b>-AB"));
    }

    void editNameFillsTheDialogFromTheDeviceName_data()
    {
        QTest::addColumn<QString>("modelText");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("suffix AB") << "VX85" << "VX85-AB" << "VX85" << "AB";
        // The suffix ends at the second hyphen: "VX85-AB-7" gives "AB", not "AB-7".
        QTest::newRow("suffix before a second hyphen") << "VX85" << "VX85-AB-7" << "VX85" << "AB";
        // Without a hyphen there is no suffix to take, so the field opens empty and the model
        // still comes from the cell's model text.
        QTest::newRow("plain product name") << "VX85" << "Torvane VX85 Capture" << "VX85" << "";
        // The number that tells cells of one model apart is dropped for the dialog: "VX85_2"
        // appears there as "VX85".
        QTest::newRow("second device of the model") << "VX85_2" << "VX85-CD" << "VX85" << "CD";
    }

    void editNameFillsTheDialogFromTheDeviceName()
    {
        QFETCH(QString, modelText);
        QFETCH(QString, deviceName);
        QFETCH(QString, model);
        QFETCH(QString, suffix);
        WidgetDeviceListCell cell(nullptr, {}, {}, modelText, deviceName);
        auto* dialog = cell.findChild<DlgDeviceRename*>();
        bool shown = false;
        // Must come before the click, which does not return until the box is closed. A check that
        // fails inside the lambda leaves the lambda alone, but the test is still marked as failed.
        whenModalOpens<DlgDeviceRename>("Edit Name", "btnCancel", [&](DlgDeviceRename& box) {
            shown = true;
            QCOMPARE(text(box, "lblDeviceType"), model);
            QCOMPARE(box.findChild<QLineEdit*>("edDeviceName")->text(), suffix);
        });
        QTest::mouseClick(button(cell, "btnEditDeviceName"), Qt::LeftButton);
        // Without this flag the test would pass if the box never opened, since the checks in the
        // lambda would not have run.
        QVERIFY(shown);
        QVERIFY(!dialog->isVisible());
    }

    void renameUpdatesTheNameAndReportsTheSuffix()
    {
        WidgetDeviceListCell cell(nullptr, {}, {}, "VX85_2", "VX85-AB");
        QSignalSpy renamed(&cell, &WidgetDeviceListCell::notifyDeviceNameChanged);
        whenModalOpens<DlgDeviceRename>("Edit Name", "btnOk", [](DlgDeviceRename& box) {
            box.findChild<QLineEdit*>("edDeviceName")->setText("CD");
        });
        QTest::mouseClick(button(cell, "btnEditDeviceName"), Qt::LeftButton);
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(renamed.first().first().toString(), QStringLiteral("CD"));
        // The label is rebuilt from the cell's numbered model text, giving "VX85_2-CD", while the
        // signal carries the bare suffix "CD".
        QCOMPARE(text(cell, "lblDeviceName"), QStringLiteral("VX85_2-CD"));
    }

    // The click raises one signal and leaves the cell's name as it was; acting on the request is
    // up to whoever receives the signal.
    void uninstallOnlyReports()
    {
        WidgetDeviceListCell cell(nullptr, {}, {}, "VX83", "VX83-AB");
        QSignalSpy deleted(&cell, &WidgetDeviceListCell::notifyDeviceDeleted);
        QTest::mouseClick(button(cell, "btndDeleteDevice"), Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(text(cell, "lblDeviceName"), QStringLiteral("VX83-AB"));
    }

private:
    // A member and not a local of init(), so that it lasts through the test that follows.
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDeviceListCell)
#include "test_device_list_cell.moc"
