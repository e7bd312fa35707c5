/*
 * Checks the forms of five lighting pages against tables written out here: geometry, parents,
 * stacking order, effect names, texts and the two colour wheel images. Pages are built through
 * PageFactory with a placeholder device id and are neither shown nor started, so the tests see
 * them as construction leaves them. Most tests come in pairs, where the function ending in _data
 * fills the rows and its namesake runs once per row. The two Realtek pages share one table of
 * expectations and the three PCIe card pages another, with extra rows where a member differs.
 */
#include "ManualProgramTime.h"

#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// The page has no parent, so the returned pointer is its sole owner and each test drops its page
// on return. The id stands where a real page gets its device.
std::unique_ptr<QWidget> build(const char* pageClass)
{
    return std::unique_ptr<QWidget>(PageFactory::create({QLatin1String(pageClass), nullptr, {QStringLiteral("unused")}}));
}

// Searches all descendants, not just direct children. A missing name ends the whole run through
// qFatal, so callers use the result without a null check; a test for absence has to call findChild
// itself.
QWidget* child(const QWidget& page, const QString& name)
{
    auto* widget = page.findChild<QWidget*>(name);
    if (!widget)
        qFatal("no %s on %s", qPrintable(name), qPrintable(page.objectName()));
    return widget;
}

// Every text and tool tip a user can see on the page.
QStringList shownTexts(const QWidget& page)
{
    QStringList texts{page.windowTitle()};
    // The tool tip is taken from every widget, the text only from labels, buttons and line edits.
    // Empty strings stay in the list, so two lists taken from the same page line up entry by
    // entry.
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << edit->text();
    }
    return texts;
}

// The dynamic properties named by a number: the effect names.
QStringList numberedProperties(const QObject& button)
{
    QStringList names;
    for (const QByteArray& name : button.dynamicPropertyNames()) {
        bool numbered = false;
        // Only the success flag matters here, not the number. A property called "16" is kept,
        // while one whose name isn't a whole number is passed over, such as those a framework sets
        // for itself.
        name.toInt(&numbered);
        if (numbered)
            names << QString::fromLatin1(name);
    }
    return names;
}

// The members of each family share their geometry rows below, so a page added here is checked
// against the whole table of its family.
const char* const kRealtekChipPages[] = {"WidgetVX48G2Rgb", "WidgetVX19Rgb"};
const char* const kPcieCardPages[] = {"WidgetVX16DUO1Rgb", "WidgetVX16DUO2Rgb", "WidgetVX18Rgb"};

} // namespace

class TestLightingForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_catalogues.install(LanguageCatalogues::English); }

    // The wheel's two images at their telling pixels: white, then grey at the centre, full red
    // at twelve o'clock inside the rim, the transparent gap and the grey ring.
    void theWheelImagesAreTheirRulesColours_data()
    {
        // Each row names an image, a pixel in it and the colour expected there. The pixels run up
        // the middle column of the 180 by 180 image, from the centre at y = 90 to the ring at y =
        // 0, with the gap at y = 2 between the rim and the ring.
        QTest::addColumn<QString>("image");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        const QString usable = QStringLiteral(":/images/color_edit_palette_n.png");
        const QString greyed = QStringLiteral(":/images/color_edit_palette_d.png");
        QTest::newRow("usable centre") << usable << QPoint(90, 90) << QColor(255, 255, 255);
        QTest::newRow("usable top") << usable << QPoint(89, 4) << QColor(255, 0, 0);
        QTest::newRow("usable gap") << usable << QPoint(90, 2) << QColor(0, 0, 0, 0);
        QTest::newRow("usable ring") << usable << QPoint(90, 0) << QColor(153, 153, 153);
        QTest::newRow("greyed centre") << greyed << QPoint(90, 90) << QColor(90, 90, 90);
        QTest::newRow("greyed ring") << greyed << QPoint(90, 0) << QColor(152, 152, 152);
    }

    void theWheelImagesAreTheirRulesColours()
    {
        QFETCH(QString, image);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        const QImage wheel(image);
        // An image that can't be loaded is null and has size 0 by 0, so this check also catches a
        // missing resource before a pixel is read.
        QCOMPARE(wheel.size(), QSize(180, 180));
        const QColor shown = wheel.pixelColor(pixel);
        // The centre and the top pixels lie half a pixel off the rule's exact points.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
        // Alpha has to match exactly, the colours within 3: for an expected 255, 0, 0 a shown 252,
        // 2, 1 passes and 251, 0, 0 fails. The gap's row asks for transparent black, so its colour
        // channels count too.
        QVERIFY2(near(shown.red(), colour.red()) && near(shown.green(), colour.green())
                     && near(shown.blue(), colour.blue()) && shown.alpha() == colour.alpha(),
                 qPrintable(shown.name(QColor::HexArgb)));
    }

    void widgetsAreWhereTheFormPutsThem_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        for (const char* page : kRealtekChipPages) {
            // Captures the loop's page by reference, which is sound because the rows are added
            // within the same pass. Page and object together make the row name, which keeps the
            // rows of different pages apart.
            const auto row = [&](const char* object, const char* className, const char* parent, QRect geometry) {
                QTest::addRow("%s %s", page, object) << page << object << className << parent << geometry;
            };
            // Geometry is relative to the parent named in the row, not to the page. The field edG
            // at y = 250 sits in widgetColorEdit at y = 248, so it lies at y = 498 in the scroll
            // area's contents, and moving widgetColorEdit changes one row, not those of its
            // children.
            row("widgetLightContral", "QWidget", page, {24, 39, 566, 97});
            row("widgetLightEffect", "QWidget", page, {24, 160, 580, 346});
            row("widgetEffectType", "QWidget", "scrollAreaWidgetContents", {0, 0, 567, 181});
            row("btnStatic", "QPushButton", "widgetEffectType", {0, 0, 70, 80});
            // The effect buttons stand 71 pixels apart. This one is at 7 * 71 = 497 and ends at
            // 497 + 70 = 567, the width of widgetEffectType, so a wider button or gap would be cut
            // off by the parent.
            row("btnComet", "QPushButton", "widgetEffectType", {497, 0, 70, 80});
            row("btnFastFlash", "QPushButton", "widgetEffectType", {426, 96, 70, 80});
            row("widgetColorEdit", "QWidget", "scrollAreaWidgetContents", {0, 248, 180, 275});
            row("widgetColor", "QWidget", "scrollAreaWidgetContents", {218, 250, 340, 58});
            row("widgetCustomColor", "QWidget", "scrollAreaWidgetContents", {218, 322, 340, 58});
            // Spans both colour rows: it starts with widgetColor at y = 250 and ends at 250 + 130
            // = 380, where widgetCustomColor ends with 322 + 58. If either row moves, this label
            // has to follow.
            row("bgDisable", "QLabel", "scrollAreaWidgetContents", {218, 250, 340, 130});
            row("btnColor_10", "QPushButton", "widgetColor", {308, 26, 30, 30});
            row("imgCustomColor_03", "QLabel", "widgetCustomColor", {74, 30, 22, 22});
            row("btnDeleteCustomColor", "QPushButton", "widgetCustomColor", {311, 0, 22, 22});
            row("imgColorEditPalette", "QLabel", "widgetColorEdit", {0, 0, 180, 180});
            row("edG", "QLineEdit", "widgetColorEdit", {79, 250, 40, 24});
            row("sliderSpeed", "QSlider", "widgetSpeed", {0, 19, 170, 30});
            row("line_7", "QFrame", "widgetSpeed", {124, 44, 2, 10});
            row("btnResetDefault", "QPushButton", "scrollAreaWidgetContents", {410, 566, 142, 34});
            row("widgetDL", "QWidget", page, {24, 39, 580, 467});
            row("btnDlSetting", "QPushButton", "widgetCotent", {320, 184, 130, 24});
        }
        // The title sits in the same place on both Realtek pages but under different object names,
        // so it can't go into the shared rows.
        QTest::newRow("VX48G2 title") << "WidgetVX48G2Rgb" << "lblLdState" << "QLabel" << "widgetLightContral"
                                      << QRect(24, 0, 542, 24);
        QTest::newRow("VX19 title") << "WidgetVX19Rgb" << "label_2" << "QLabel" << "widgetLightContral"
                                    << QRect(24, 0, 542, 24);
        for (const char* page : kPcieCardPages) {
            const auto row = [&](const char* object, const char* className, const char* parent, QRect geometry) {
                QTest::addRow("%s %s", page, object) << page << object << className << parent << geometry;
            };
            // The strip at the top is 25 pixels high here against 97 on the Realtek pages, and the
            // effect area starts at y = 90 instead of 160.
            row("widgetLightContral", "QWidget", page, {24, 39, 566, 25});
            row("label_2", "QLabel", "widgetLightContral", {24, 0, 542, 24});
            row("widgetLightEffect", "QWidget", page, {24, 90, 580, 400});
            row("widgetEffectType", "QWidget", "scrollAreaWidgetContents", {0, 0, 567, 91});
            row("btnOff", "QPushButton", "widgetEffectType", {0, 0, 70, 80});
            row("btnWave", "QPushButton", "widgetEffectType", {426, 0, 70, 80});
            row("widgetColorEdit", "QWidget", "scrollAreaWidgetContents", {0, 118, 180, 275});
            row("widgetCustomColor", "QWidget", "scrollAreaWidgetContents", {218, 192, 340, 58});
            row("widgetBrightness", "QWidget", "scrollAreaWidgetContents", {222, 338, 200, 50});
            // As built, this label has no width and covers nothing, though it already has the full
            // height of the colour editor.
            row("hideColorEdit", "QLabel", "widgetColorEdit", {0, 0, 0, 275});
        }
        // Of the three card pages, just this one has the button. It takes the place at x = 497,
        // right after btnWave at 426.
        QTest::newRow("VX18 Soft Dream") << "WidgetVX18Rgb" << "btnRainbowWave" << "QPushButton" << "widgetEffectType"
                                         << QRect(497, 0, 70, 80);
    }

    void widgetsAreWhereTheFormPutsThem()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, object);
        const auto page = build(qPrintable(pageClass));
        // The factory's class name is also the page's object name. The parent column depends on
        // this, because widgets placed directly on the page name the page as their parent.
        QCOMPARE(page->objectName(), pageClass);
        QCOMPARE(page->size(), QSize(614, 530));
        QWidget* widget = child(*page, object);
        // QTEST fetches the named column itself, which is why three of the five columns have no
        // QFETCH above. The class name is compared exactly, so a subclass of the expected widget
        // fails.
        QTEST(QString::fromLatin1(widget->metaObject()->className()), "className");
        QTEST(widget->parentWidget()->objectName(), "parent");
        QTEST(widget->geometry(), "geometry");
    }

    // What a member's form lacks.
    void membersLackWhatTheirFormDoesNotHave_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("object");
        // The first two rows mirror the title rows of the geometry test: each Realtek page must
        // lack the name the other one uses for its title.
        QTest::newRow("VX19 reference title") << "WidgetVX19Rgb" << "lblLdState";
        QTest::newRow("VX48G2 VX19 title") << "WidgetVX48G2Rgb" << "label_2";
        QTest::newRow("DUO1 Soft Dream") << "WidgetVX16DUO1Rgb" << "btnRainbowWave";
        QTest::newRow("DUO2 Soft Dream") << "WidgetVX16DUO2Rgb" << "btnRainbowWave";
        QTest::newRow("PCIe card radios") << "WidgetVX18Rgb" << "rbRgbAuto";
        QTest::newRow("PCIe card notice") << "WidgetVX16DUO1Rgb" << "widgetDL";
        QTest::newRow("PCIe card reset") << "WidgetVX16DUO1Rgb" << "btnResetDefault";
    }

    void membersLackWhatTheirFormDoesNotHave()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, object);
        const auto page = build(qPrintable(pageClass));
        // Uses findChild directly, since child would end the run on the very result this test
        // wants.
        QVERIFY(!page->findChild<QWidget*>(object));
    }

    // Bottom to top, among their siblings.
    void stackingIsTheForms_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("order");
        // The order runs from the bottom up. bgDisable comes first because it lies under both
        // colour rows, which fill the same area.
        const QStringList referenceContents{"bgDisable", "widgetColor", "widgetCustomColor", "widgetColorEdit",
                                            "btnResetDefault", "widgetSpeed", "widgetBrightness", "widgetEffectType"};
        QTest::newRow("VX48G2 contents") << "WidgetVX48G2Rgb" << referenceContents;
        // The same eight widgets as above, but here widgetCustomColor is on top instead of third
        // from the bottom.
        QTest::newRow("VX19 contents") << "WidgetVX19Rgb"
                                       << QStringList{"bgDisable", "widgetColor", "widgetColorEdit", "btnResetDefault",
                                                      "widgetSpeed", "widgetBrightness", "widgetEffectType",
                                                      "widgetCustomColor"};
        QTest::newRow("VX48G2 page") << "WidgetVX48G2Rgb" << QStringList{"widgetLightContral", "widgetLightEffect", "widgetDL"};
        // Within a slot the mask lies over the image and the button over the mask, so the button
        // gets the clicks. The delete button is above slot 02 but below slot 01. The lists may
        // leave out siblings, since only the relative order is checked.
        QTest::newRow("VX48G2 slot") << "WidgetVX48G2Rgb"
                                     << QStringList{"imgCustomColor_02", "imgCustomColoMask_02", "btnCustomColor_02",
                                                    "btnDeleteCustomColor", "imgCustomColor_01", "imgCustomColoMask_01",
                                                    "btnCustomColor_01"};
        QTest::newRow("VX48G2 speed") << "WidgetVX48G2Rgb" << QStringList{"lblSpeed", "bgSliderSpeed", "line_3", "sliderSpeed"};
        QTest::newRow("DUO1 slot") << "WidgetVX16DUO1Rgb"
                                   << QStringList{"lblCustomColor", "imgCustomColor_08", "imgCustomColoMask_04",
                                                  "btnCustomColor_03", "btnDeleteCustomColor", "imgCustomColor_01",
                                                  "imgCustomColoMask_01", "btnCustomColor_01"};
        QTest::newRow("DUO1 presets") << "WidgetVX16DUO1Rgb"
                                      << QStringList{"imgColor_02", "imgColor_08", "btnColor_06", "btnColor_05",
                                                     "imgColor_01", "btnColor_01", "lblColor"};
        QTest::newRow("VX18 editor") << "WidgetVX18Rgb"
                                     << QStringList{"imgColorEditPalette", "imgColorDroper", "imgCustomDroperColor",
                                                    "edG", "hideColorEdit", "imgCustomDroperColorMask"};
    }

    void stackingIsTheForms()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, order);
        const auto page = build(qPrintable(pageClass));
        // Qt keeps sibling widgets in stacking order in children(), with the topmost last, so a
        // position in this list stands for height.
        const QObjectList siblings = child(*page, order.first())->parentWidget()->children();
        int below = -1;
        for (const QString& name : order) {
            const int at = int(siblings.indexOf(child(*page, name)));
            // Strictly rising positions are required: 3, 7, 5 fails at the third name. A widget
            // with another parent gets -1 from indexOf and fails too, even as the first name,
            // because below starts at -1.
            QVERIFY2(at > below, qPrintable(name));
            below = at;
        }
    }

    // The VX19's form draws its first brightness tick plain and 2 pixels wide, its effect title
    // a pixel smaller.
    void theVX19FormsOwnLook()
    {
        // Both pages go through the same checks, so the VX48G2 values prove that the differences
        // belong to the VX19 alone.
        for (const char* pageClass : kRealtekChipPages) {
            const auto page = build(pageClass);
            const bool vx19 = QLatin1String(pageClass) == QLatin1String("WidgetVX19Rgb");
            auto* tick = static_cast<QFrame*>(child(*page, QStringLiteral("line_18")));
            QCOMPARE(tick->frameShadow(), vx19 ? QFrame::Plain : QFrame::Sunken);
            QCOMPARE(tick->lineWidth(), vx19 ? 2 : 1);
            QCOMPARE(child(*page, QStringLiteral("label_5"))->styleSheet(),
                     vx19 ? QStringLiteral("color:rgb(255,255,255);font-size:13px;")
                          : QStringLiteral("color:rgb(255,255,255);font-size:14px;"));
        }
    }

    // The effect names the usage events carry: behind the Realtek chip "1" to "16" without "14";
    // on the PCIe cards Off and Static both carry "1" = "Static".
    void effectButtonsCarryTheirNames()
    {
        QStringList names;
        const auto realtekChip = build("WidgetVX48G2Rgb");
        // Each button has to carry exactly one numbered property. With two, it would be unclear
        // which effect name a usage event should take.
        for (const QAbstractButton* button : child(*realtekChip, "widgetEffectType")->findChildren<QAbstractButton*>()) {
            const QStringList numbered = numberedProperties(*button);
            QCOMPARE(numbered.size(), 1);
            names << numbered;
        }
        // Sorted as text, not by number, so "10" to "16" come before "2" and the expected list is
        // written in that order. The list is in parentheses because the macro would otherwise
        // split it at its commas.
        names.sort();
        QCOMPARE(names, (QStringList{"1", "10", "11", "12", "13", "15", "16", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(child(*realtekChip, "btnRainbowWave")->property("16").toString(), QStringLiteral("RainbowWave"));
        const auto pcieCard = build("WidgetVX18Rgb");
        for (const char* button : {"btnOff", "btnStatic"}) {
            QCOMPARE(numberedProperties(*child(*pcieCard, button)), QStringList{"1"});
            QCOMPARE(child(*pcieCard, button)->property("1").toString(), QStringLiteral("Static"));
        }
        // The object name doesn't tell the effect: btnBlink carries "Rainbow" under 5. Look up a
        // name through the property, not through the button.
        QCOMPARE(child(*pcieCard, "btnBlink")->property("5").toString(), QStringLiteral("Rainbow"));
        QCOMPARE(child(*pcieCard, "btnRainbowWave")->property("16").toString(), QStringLiteral("RainbowWave"));
    }

    // In every language: no raw key, the untranslated texts as written; retranslating twice
    // gives the same texts and puts the default colour back into the fields.
    void everyMemberShowsItsTextsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("language");
        for (const char* pageClass :
             {"WidgetVX48G2Rgb", "WidgetVX19Rgb", "WidgetVX16DUO1Rgb", "WidgetVX16DUO2Rgb", "WidgetVX18Rgb"}) {
            // Languages are plain indexes from 0 up to LanguageCount, so a newly added catalogue
            // gets its five rows without a change here.
            for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
                QTest::addRow("%s %d", pageClass, language) << QString::fromLatin1(pageClass) << language;
        }
    }

    void everyMemberShowsItsTextsInEveryLanguage()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, language);
        // The language has to be in place before the page is built, so that the texts set during
        // construction are in that language too.
        m_catalogues.install(language);
        const auto page = build(qPrintable(pageClass));
        // A value other than the default 0, so that the check of edR further down can tell whether
        // retranslate really wrote the field.
        static_cast<QLineEdit*>(child(*page, "edR"))->setText(QStringLiteral("17"));
        // Called by name through the meta-object, as the page is held as a plain QWidget. The
        // result is false if there is no such invokable method. Page and test share a thread, so
        // the call has finished when the next line reads the texts.
        QVERIFY(QMetaObject::invokeMethod(page.get(), "retranslate"));
        const QStringList once = shownTexts(*page);
        QVERIFY(QMetaObject::invokeMethod(page.get(), "retranslate"));
        // Catches a retranslate that builds on the text already shown, for instance by appending
        // to it, which would look right after the first call.
        QCOMPARE(shownTexts(*page), once);
        // A text that still contains the key prefix is one for which the catalogue gave no
        // translation.
        for (const QString& text : once)
            QVERIFY2(!text.contains(QLatin1String("LAB_")), qPrintable(text));
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
        const QList<std::pair<const char*, const char*>> asWritten{
            {"label_15", "R"}, {"label_14", "G"}, {"label_16", "B"}};
        for (const auto& [name, text] : asWritten)
            QCOMPARE(static_cast<QLabel*>(child(*page, name))->text(), QLatin1String(text));
        // The default colour is 0, 152, 255. Red proves the reset, since 17 was typed into it
        // above; green and blue show that all three fields hold the default.
        QCOMPARE(static_cast<QLineEdit*>(child(*page, "edR"))->text(), QStringLiteral("0"));
        QCOMPARE(static_cast<QLineEdit*>(child(*page, "edG"))->text(), QStringLiteral("152"));
        QCOMPARE(static_cast<QLineEdit*>(child(*page, "edB"))->text(), QStringLiteral("255"));
        QCOMPARE(child(*page, "btnCustomColor_01")->toolTip(), QString());
        // initTestCase installs English just once, before the first test, so the language changed
        // here is put back.
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    LanguageCatalogues m_catalogues;
    // Nothing here advances this time, so whatever a page puts off until later on it stays pending
    // while the form is checked.
    ManualProgramTime m_time;
};

#include "QtTestRegistry.h"
// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after its
// definition.
ORDWELL_QTEST_MAIN(TestLightingForms)
#include "test_lighting_forms.moc"
