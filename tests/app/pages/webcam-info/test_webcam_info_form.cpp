/*
 * Builds the information pages of the seven webcam models without a camera and checks the forms
 * themselves: section heights and folding, slider ranges, part sizes, texts in each language,
 * pictures and style sheets. Most tests get a fresh page from build(), look parts up by object
 * name and compare them with a table of expected values. The list of page classes feeds the tests
 * that must hold for each model, and one test checks that list against the known webcam models.
 * The installed language is shared by all tests, and several compare English text, so a test that
 * switches it has to return to English.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ModelSets.h"
#include "SettingsFolder.h"

#include "pages/webcam-info/WebcamInfoPageRow.h"
#include "pages/webcam-info/WebcamPageSheet.h"
#include "pages/webcam-info/WebcamStyles.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// Returns a page the caller owns. A missing page or one of another class ends the program, so the
// tests use the result without a null check.
std::unique_ptr<QWidget> build(const QString& pageClass)
{
    // No camera matches this id: the page shows its form with the fallbacks.
    std::unique_ptr<QWidget> page(PageFactory::create({pageClass, nullptr, {QStringLiteral("no-such-camera")}}));
    // Compares the exact class name, so a page of a derived class or a substitute from the factory
    // is refused as well.
    if (!page || page->metaObject()->className() != pageClass)
        qFatal("no page %s", qPrintable(pageClass));
    return page;
}

// Every text the page shows a person: label and button texts, tool tips and combo entries.
QStringList shownTexts(const QWidget& page)
{
    QStringList texts;
    // findChildren goes down all levels but leaves out the page itself, so a tool tip on the page
    // is not collected. Empty texts stay in the list and do no harm to a search for keys.
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        // QAbstractButton covers push buttons and check boxes alike.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int index = 0; index < combo->count(); ++index)
                texts << combo->itemText(index);
        }
    }
    return texts;
}

// Drives the tests that run over each model. A new page class also needs its own rows in the
// tables for section heights and slider ranges, which are written out by hand.
const char* const kMembers[] = {"WidgetKM89DevInfo",  "WidgetKM87DevInfo",  "WidgetKM65DevInfo", "WidgetKM63DevInfo",
                                "WidgetKM60PDevInfo", "WidgetKM63RDevInfo", "WidgetKM63LDevInfo"};

// The section bodies, in the order of WebcamSectionId.
const char* const kBodies[] = {"widgetCurrentlUsedInfo", "widgetVideoGeneral", "widgetVideoAdvance",
                               "widgetVideoFocus",       "widgetAiFraming",    "widgetNoiseReduction"};
// Their collapse boxes, inside each body; "ckbExpandDown" and the same ending name the expand box.
const char* const kSectionBoxes[] = {"ckbExpandCurrentlUsedInfo", "ckbExpandVideoGeneral", "ckbExpandVideoAdvance",
                                     "ckbExpandVideoFocus",       "ckbExpandAiFraming",    "ckbExpandNoiseReduction"};

} // namespace

// Each test builds its own page, so folding sections or replacing style sheets in one cannot
// affect another. What the tests do share is the installed language.
class TestWebcamInfoForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The combo entries, labels and tool tips compared further down are the English ones.
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
    }

    // Every webcam is a member here: one the list lacks fails by its key.
    void membersAreEveryWebcam()
    {
        QStringList classes;
        for (const char* pageClass : kMembers)
            classes << QString::fromLatin1(pageClass);
        // Turns the class names into the keys of the models that use those pages, so the
        // comparison below is between models and not between class names.
        const ModelSets::Keys listed = ModelSets::keysOfClasses(classes, &TorvModel::deviceInfoPageClass);
        const QByteArray gap = ModelSets::gap(ModelSets::ofFamily(TorvPageFamily::Webcam), listed);
        // The gap text doubles as the failure message, so a failure says which models are missing.
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    // Every member builds its sections at their heights; folding a section takes off its own
    // step, folding them all leaves the folded column, and unfolding brings the open one back.
    void everyMemberBuildsItsRow_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("open");
        QTest::addColumn<QList<int>>("bodies");  // in the order of WebcamSectionId, 0 for none
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("folded");
        // The folded height is the open height less all steps: 1154 - (18 + 194 + 316 + 18 + 130 +
        // 110) = 368. A step is usually the body's height less 24, as 218 gives 194, but not here
        // for the advanced section (374 gives 316) or noise reduction (72 gives 110), so steps are
        // listed separately.
        QTest::newRow("KM89") << "WidgetKM89DevInfo" << 1154 << QList<int>{42, 218, 374, 42, 154, 72}
                              << QList<int>{18, 194, 316, 18, 130, 110} << 368;
        // A 0 stands for a section this model lacks; body and step must then both be 0, because
        // the test expects neither the body nor its collapse box. 746 - (18 + 194 + 254 + 22) =
        // 258.
        QTest::newRow("KM87") << "WidgetKM87DevInfo" << 746 << QList<int>{42, 218, 278, 0, 0, 46}
                              << QList<int>{18, 194, 254, 0, 0, 22} << 258;
        QTest::newRow("KM65") << "WidgetKM65DevInfo" << 691 << QList<int>{42, 216, 320, 0, 0, 0}
                              << QList<int>{18, 192, 296, 0, 0, 0} << 185;
        QTest::newRow("KM63") << "WidgetKM63DevInfo" << 691 << QList<int>{42, 216, 320, 0, 0, 0}
                              << QList<int>{18, 192, 296, 0, 0, 0} << 185;
        // 790 - (18 + 194 + 296 + 18) = 264.
        QTest::newRow("KM60P") << "WidgetKM60PDevInfo" << 790 << QList<int>{42, 218, 320, 42, 0, 0}
                               << QList<int>{18, 194, 296, 18, 0, 0} << 264;
        QTest::newRow("KM63R") << "WidgetKM63RDevInfo" << 764 << QList<int>{42, 218, 300, 42, 0, 0}
                               << QList<int>{18, 194, 276, 18, 0, 0} << 258;
        QTest::newRow("KM63L") << "WidgetKM63LDevInfo" << 764 << QList<int>{42, 218, 300, 42, 0, 0}
                               << QList<int>{18, 194, 276, 18, 0, 0} << 258;
    }

    void everyMemberBuildsItsRow()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, open);
        QFETCH(QList<int>, bodies);
        QFETCH(QList<int>, steps);
        QFETCH(int, folded);
        const auto page = build(pageClass);
        const QWidget* contents = page->findChild<QWidget*>("scrollAreaWidgetContents");
        // A freshly built page has each of its sections open.
        QCOMPARE(contents->minimumHeight(), open);
        for (int section = 0; section < int(std::size(kBodies)); ++section) {
            const QWidget* body = page->findChild<QWidget*>(QLatin1String(kBodies[section]));
            // Checks both directions: a body that is listed must exist, and one marked 0 must not.
            QCOMPARE(body != nullptr, bodies[section] != 0);
            if (body)
                QCOMPARE(body->minimumHeight(), bodies[section]);
        }
        for (int section = 0; section < int(std::size(kSectionBoxes)); ++section) {
            auto* collapse = page->findChild<QCheckBox*>(QLatin1String(kSectionBoxes[section]));
            QCOMPARE(collapse != nullptr, steps[section] != 0);
            if (!collapse)
                continue;
            collapse->click();
            // Each section is folded alone from the fully open form and opened again below, so a
            // wrong step is reported for its own section. For the KM89's general section 1154 -
            // 194 = 960.
            QCOMPARE(contents->minimumHeight(), open - steps[section]);
            // mid(9) drops the leading "ckbExpand", so "ckbExpandVideoGeneral" leads to
            // "ckbExpandDownVideoGeneral".
            page->findChild<QCheckBox*>(QStringLiteral("ckbExpandDown") + collapse->objectName().mid(9))->click();
            QCOMPARE(contents->minimumHeight(), open);
        }
        // Now the sections are folded one after another without reopening, so the steps have to
        // add up.
        for (const char* name : kSectionBoxes) {
            if (auto* collapse = page->findChild<QCheckBox*>(QLatin1String(name)))
                collapse->click();
        }
        QCOMPARE(contents->minimumHeight(), folded);
        // The prefix picks out the expand boxes and passes over the collapse boxes and the form's
        // other check boxes.
        for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
            if (box->objectName().startsWith(QLatin1String("ckbExpandDown")))
                box->click();
        }
        // Returning to exactly the open height shows that folding and unfolding cancel out even
        // when all sections were closed together.
        QCOMPARE(contents->minimumHeight(), open);
    }

    // Each member's sliders and their ranges; the basic ones run 0 to 100.
    void slidersHaveTheirModelsRanges_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("ranges");  // "slider minimum maximum"
        // Six sliders that each model has with the same range; the rows append what differs.
        const QStringList basic = {"sliderBrightness 0 100", "sliderContrast 0 100", "sliderHue 0 100",
                                   "sliderSaturation 0 100", "sliderSharpness 0 100", "sliderExposure 0 100"};
        QTest::newRow("KM89") << "WidgetKM89DevInfo"
                              << basic + QStringList{"sliderGain 0 100", "sliderFieldView 0 35", "sliderBacklight 0 1",
                                                     "sliderWhiteBalance -50 50", "sliderVideoFocus 0 380"};
        QTest::newRow("KM87") << "WidgetKM87DevInfo"
                              << basic + QStringList{"sliderGain 0 100", "sliderBacklight 0 1", "sliderWhiteBalance -50 50"};
        QTest::newRow("KM65") << "WidgetKM65DevInfo"
                              << basic + QStringList{"sliderGain 0 100", "sliderBacklight 0 1", "sliderGamma 0 100",
                                                     "sliderWhiteBalance -50 50"};
        // The KM63 shares its section heights with the KM65 but not its backlight range, which
        // starts at 8 instead of 0.
        QTest::newRow("KM63") << "WidgetKM63DevInfo"
                              << basic + QStringList{"sliderGain 0 100", "sliderBacklight 8 200", "sliderGamma 0 100",
                                                     "sliderWhiteBalance -50 50"};
        QTest::newRow("KM60P") << "WidgetKM60PDevInfo"
                               << basic + QStringList{"sliderGain 0 100", "sliderBacklight 0 2", "sliderGamma 0 100",
                                                      "sliderWhiteBalance -50 50", "sliderVideoFocus 0 511"};
        // The KM63R and KM63L rows name no gain slider, unlike the other five.
        QTest::newRow("KM63R") << "WidgetKM63RDevInfo"
                               << basic + QStringList{"sliderBacklight 0 1", "sliderGamma 0 100",
                                                      "sliderWhiteBalance -50 50", "sliderVideoFocus 0 900"};
        QTest::newRow("KM63L") << "WidgetKM63LDevInfo"
                               << basic + QStringList{"sliderBacklight 0 1", "sliderGamma 0 100",
                                                      "sliderWhiteBalance -50 50", "sliderVideoFocus 0 900"};
    }

    void slidersHaveTheirModelsRanges()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, ranges);
        const auto page = build(pageClass);
        // Looks up the sliders named in the row; one that the page has beyond these is not
        // examined.
        for (const QString& range : ranges) {
            // Gives name, minimum and maximum. Splitting at spaces keeps the sign, so
            // "sliderWhiteBalance -50 50" yields "-50" and "50".
            const QStringList parts = range.split(u' ');
            const auto* slider = page->findChild<QSlider*>(parts[0]);
            QVERIFY2(slider, qPrintable(parts[0]));
            // The range is put back into text, so name and both ends are compared in one step.
            QCOMPARE(QStringList({parts[0], QString::number(slider->minimum()), QString::number(slider->maximum())}),
                     parts);
        }
    }

    // Each row gives a part's exact class and its minimum and maximum size. Equal minimum and
    // maximum fix the part's size in that direction.
    void partsHaveTheirClassAndSize_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // Takes the short model name for both the row's tag and the class: "KM89" with
        // "scrollArea" is tagged "KM89 scrollArea" and tests "WidgetKM89DevInfo".
        const auto row = [](const char* page, const char* name, const char* className, QSize minimum, QSize maximum) {
            QTest::addRow("%s %s", page, name) << QStringLiteral("Widget%1DevInfo").arg(QLatin1String(page))
                                               << QString::fromLatin1(name) << QString::fromLatin1(className) << minimum
                                               << maximum;
        };
        // Qt's default maximum, so it marks a direction in which the form sets no upper limit,
        // just as a minimum of 0 marks no lower one.
        const int any = QWIDGETSIZE_MAX;
        // Parts that have the same size on both forms.
        for (const char* page : {"KM89", "KM87"}) {
            row(page, "scrollArea", "QScrollArea", {0, 0}, {any, any});
            row(page, "widgetVideoGeneral", "QWidget", {566, 218}, {any, 218});
            row(page, "widgetBrightness", "QWidget", {541, 30}, {541, 30});
            row(page, "sliderBrightness", "QSlider", {250, 22}, {any, any});
            row(page, "lblBrightnessValue", "QLabel", {50, 24}, {50, 24});
            row(page, "label_15", "QLabel", {150, 24}, {150, 24});
            row(page, "label_29", "QLabel", {150, 24}, {200, 24});
            row(page, "ckbExpandDownVideoGeneral", "QCheckBox", {566, 24}, {any, any});
            row(page, "btnVideoGeneralRestore", "QPushButton", {20, 20}, {20, 20});
            row(page, "btnHelp", "QPushButton", {24, 24}, {24, 24});
            row(page, "btnRefresh", "QPushButton", {20, 20}, {20, 20});
            row(page, "widgetOccupy", "QWidget", {0, 30}, {any, 30});
            row(page, "cbExposureEffect", "QComboBox", {225, 26}, {any, any});
            row(page, "ckbWhiteBalance", "QCheckBox", {0, 0}, {300, 24});
            row(page, "sliderWhiteBalance", "QSlider", {150, 22}, {150, 22});
            row(page, "widgetCurrentlUsedInfo", "QWidget", {566, 42}, {any, 42});
        }
        row("KM89", "widgetVideoAdvance", "QWidget", {566, 374}, {any, 374});
        // The inner widget is 6 lower than the body around it, here 374 - 368; the same holds for
        // 278 and 272, 320 and 314, and 300 and 294 below. Changing one height means changing its
        // partner too.
        row("KM89", "widgetVideoAdv", "QWidget", {0, 368}, {any, 368});
        row("KM89", "widgetExposureEffect", "QWidget", {0, 64}, {any, 64});
        row("KM89", "widgetExposureEffectMothod", "QWidget", {0, 30}, {any, 30});
        row("KM89", "widgetFieldView", "QWidget", {541, 62}, {541, 62});
        row("KM89", "label_27", "QLabel", {150, 24}, {250, 24});
        row("KM89", "lblExposureEffectInfo", "QLabel", {0, 32}, {any, 32});
        row("KM89", "widgetAiFraming", "QWidget", {566, 154}, {any, 154});
        row("KM89", "widgetAiFramingEnable", "QWidget", {0, 66}, {any, any});
        row("KM89", "btnAiFramingDetect", "QPushButton", {0, 28}, {any, 28});
        row("KM89", "cbSensitivity", "QComboBox", {150, 26}, {150, any});
        row("KM89", "widgetAudioNoise", "QWidget", {0, 62}, {any, any});
        row("KM89", "widgetNoiseReduction", "QWidget", {566, 72}, {any, 72});
        row("KM89", "cbVideoFocus", "QComboBox", {200, 26}, {200, any});
        row("KM89", "sliderVideoFocus", "QSlider", {150, 22}, {150, 22});
        row("KM87", "widgetVideoAdvance", "QWidget", {566, 278}, {any, 278});
        row("KM87", "widgetVideoAdv", "QWidget", {0, 272}, {any, 272});
        // The KM89's widget of this name is 64 high, as it also carries an explanation under the
        // choice; here it is a single row of 30.
        row("KM87", "widgetExposureEffect", "QWidget", {0, 30}, {any, 30});
        row("KM87", "widgetVideoNoiseMethod", "QWidget", {0, 30}, {any, 30});
        row("KM87", "cbVideoNRLevel", "QComboBox", {225, 26}, {any, any});
        // On these two the general section is 216 high, 2 less than on the KM89 and KM87.
        for (const char* page : {"KM65", "KM63"}) {
            row(page, "widgetVideoGeneral", "QWidget", {566, 216}, {any, 216});
            row(page, "widgetVideoAdvance", "QWidget", {566, 320}, {any, 320});
            row(page, "widgetVideoAdv", "QWidget", {0, 314}, {any, 314});
            row(page, "label_31", "QLabel", {150, 24}, {200, 24});
            row(page, "widgetGamma", "QWidget", {541, 30}, {541, 30});
        }
        row("KM60P", "label_32", "QLabel", {150, 24}, {200, 24});
        row("KM60P", "widgetVideoAdvance", "QWidget", {566, 320}, {any, 320});
        row("KM63L", "widgetVideoAdvance", "QWidget", {566, 300}, {any, 300});
        row("KM63L", "widgetVideoAdv", "QWidget", {0, 294}, {any, 294});
    }

    void partsHaveTheirClassAndSize()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        const auto page = build(pageClass);
        const QWidget* widget = page->findChild<QWidget*>(name);
        // Returns from the test when the part is missing, so the lines below never use a null
        // pointer.
        QVERIFY2(widget, qPrintable(name));
        // The exact class is wanted: a subclass of QSlider would not pass for "QSlider".
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // These are the limits set on the widget, not its laid-out size, so the page need not be
        // shown.
        QCOMPARE(widget->minimumSize(), minimum);
        QCOMPARE(widget->maximumSize(), maximum);
    }

    // The KM87's noise-reduction body has a maximum below its minimum: the minimum wins.
    void theKM87NoiseReductionBodyStandsAtItsMinimum()
    {
        const auto page = build("WidgetKM87DevInfo");
        // The height comes from the layout, which has run only once the page is shown.
        page->show();
        const QWidget* body = page->findChild<QWidget*>("widgetNoiseReduction");
        // Polls, because the layout is done while events are processed and not inside show().
        QTRY_COMPARE_WITH_TIMEOUT(body->height(), 46, kLongWaitMs);
        QCOMPARE(body->minimumHeight(), 46);
    }

    // Each row names a part and tells which of the two forms must have it and which must not.
    void partsOnlyOneFormHas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onKM89");
        QTest::addColumn<bool>("onKM87");
        for (const char* name : {"widgetExposureEffectMothod", "lblExposureEffectInfo", "widgetFieldView",
                                 "widgetVideoFocus", "widgetAiFraming", "ckbAudioNoiseReduction", "lblAudioNRInfo"})
            QTest::newRow(name) << QString::fromLatin1(name) << true << false;
        for (const char* name : {"widgetVideoNoise", "cbVideoNRLevel"})
            QTest::newRow(name) << QString::fromLatin1(name) << false << true;
        // A part both forms have, so the lookup is also seen to succeed on each of them.
        QTest::newRow("widgetGain") << "widgetGain" << true << true;
    }

    void partsOnlyOneFormHas()
    {
        QFETCH(QString, name);
        QFETCH(bool, onKM89);
        QFETCH(bool, onKM87);
        // The page lives only until the end of this statement; the comparison with null is all
        // that is kept of it.
        QCOMPARE(build("WidgetKM89DevInfo")->findChild<QWidget*>(name) != nullptr, onKM89);
        QCOMPARE(build("WidgetKM87DevInfo")->findChild<QWidget*>(name) != nullptr, onKM87);
    }

    void comboEntriesFollowTheModel()
    {
        const auto km89 = build("WidgetKM89DevInfo");
        const auto km87 = build("WidgetKM87DevInfo");
        // The box has the same name on both forms but a different number of choices.
        QCOMPARE(km89->findChild<QComboBox*>("cbExposureEffect")->count(), 4);
        QCOMPARE(km87->findChild<QComboBox*>("cbExposureEffect")->count(), 2);
        // The first entry differs as well, so the same index does not mean the same setting on
        // both models.
        QCOMPARE(km89->findChild<QComboBox*>("cbAntiFlicker")->itemText(0), QStringLiteral("50 Hz"));
        QCOMPARE(km87->findChild<QComboBox*>("cbAntiFlicker")->itemText(0), QStringLiteral("Disable"));
        QCOMPARE(km87->findChild<QComboBox*>("cbVideoNRLevel")->count(), 4);
        // The two forms use the name label_42 for unrelated labels, so the name alone does not
        // tell what the label says.
        QCOMPARE(km87->findChild<QLabel*>("label_42")->text(), QStringLiteral("Video Noise Reduction"));
        QCOMPARE(km89->findChild<QLabel*>("label_42")->text(), QStringLiteral("Microphone"));
        QVERIFY(km87->findChild<QPushButton*>("btnHdcpInfo")->toolTip().startsWith(QLatin1String("Auto Exposure :")));
        QVERIFY(km89->findChild<QPushButton*>("btnHdcpInfo")->toolTip().contains(QLatin1String("High Dynamic Range :")));
        // The KM87's tool tip must not describe an exposure choice that its shorter list does not
        // offer.
        QVERIFY(!km87->findChild<QPushButton*>("btnHdcpInfo")->toolTip().contains(QLatin1String("Face Exposure")));
    }

    void theFieldOfViewPagesByHalfItsRangeAndBacklightHasTwoPositions()
    {
        const auto page = build("WidgetKM89DevInfo");
        // Half of 35 in whole numbers: 35 / 2 = 17.
        QCOMPARE(page->findChild<QSlider*>("sliderFieldView")->pageStep(), 17);
        QCOMPARE(page->findChild<QSlider*>("sliderFieldView")->maximum(), 35);
        // The remaining sliders move by a single unit per page step.
        for (QSlider* slider : page->findChildren<QSlider*>()) {
            if (slider->objectName() != QLatin1String("sliderFieldView"))
                QCOMPARE(slider->pageStep(), 1);
        }
        const QSlider* backlight = page->findChild<QSlider*>("sliderBacklight");
        QCOMPARE(backlight->minimum(), 0);
        QCOMPARE(backlight->maximum(), 1);
    }

    void noTextShowsARawKey_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("language");
        // One row for each pair of page class and language, tagged for example "WidgetKM89DevInfo
        // 0".
        for (const char* pageClass : kMembers) {
            for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
                QTest::addRow("%s %d", pageClass, language) << QString::fromLatin1(pageClass) << language;
        }
    }

    void noTextShowsARawKey()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, language);
        // The language must be installed before the page is built, because this half of the test
        // looks at the texts set during construction.
        m_catalogues.install(language);
        const auto built = build(pageClass);
        // Copied as plain strings now, so the language changes below cannot alter them.
        const QStringList atConstruction = shownTexts(*built);
        m_catalogues.install(LanguageCatalogues::English);
        // The second page starts out in English and is switched over afterwards, so its texts come
        // from retranslate and not from the constructor.
        const auto retranslated = build(pageClass);
        m_catalogues.install(language);
        // Called by name because the page is held as a plain QWidget; renaming the method would
        // not be noticed by the compiler.
        QMetaObject::invokeMethod(retranslated.get(), "retranslate");
        // English goes back before the checks, as a failing QVERIFY2 returns at once and would
        // leave the other language to the following tests.
        m_catalogues.install(LanguageCatalogues::English);
        for (const QStringList& texts : {atConstruction, shownTexts(*retranslated)}) {
            // A text without a catalogue entry comes back as its key, and the keys begin with
            // LAB_, so finding that prefix means a translation is missing.
            for (const QString& text : texts)
                QVERIFY2(!text.contains(QLatin1String("LAB_")), qPrintable(text));
        }
    }

    // A member's catalogue entries are only those whose text differs from the family's.
    void memberEntriesDifferFromTheFamilys_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::addRow("%d", language) << language;
    }

    void memberEntriesDifferFromTheFamilys()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        const QStringList keys = catalogueKeys();
        // With no keys the loops below would pass without having compared anything.
        QVERIFY(!keys.isEmpty());
        for (const QByteArray pageClass : kMembers) {
            // The family's own context would be compared with itself and be equal for each key.
            if (pageClass == WebcamInfoPageRow::kFamilyContext)
                continue;
            for (const QString& key : keys) {
                const QByteArray utf8 = key.toUtf8();
                // translate returns the key itself when the context has no entry for it, so a
                // result other than the key means the member has an entry of its own.
                const QString own = QCoreApplication::translate(pageClass.constData(), utf8.constData());
                // An entry of its own that repeats the family's text is refused; a key without one
                // is fine, as there is nothing to compare.
                if (own != key)
                    QVERIFY2(own != QCoreApplication::translate(WebcamInfoPageRow::kFamilyContext, utf8.constData()),
                             qPrintable(QString::fromLatin1(pageClass) + u' ' + key));
            }
        }
        m_catalogues.install(LanguageCatalogues::English);
    }

    // Every picture the style sheets name is in the program's resources.
    void everyPictureTheFormNamesExists_data() { addMemberRows(); }

    void everyPictureTheFormNamesExists()
    {
        QFETCH(QString, pageClass);
        const auto page = build(pageClass);
        // Captures the path inside an unquoted url(...). It starts with ":/", which QFile looks up
        // in the program's resources and not on disk.
        const QRegularExpression picture(QStringLiteral("url\\((:/images/[^)]+)\\)"));
        int pictures = 0;
        // The page is added by hand because findChildren returns only its descendants, and the
        // page can carry a sheet too.
        QList<const QWidget*> widgets{page.get()};
        for (const QWidget* widget : page->findChildren<QWidget*>())
            widgets << widget;
        for (const QWidget* widget : widgets) {
            for (const QRegularExpressionMatch& match : picture.globalMatch(widget->styleSheet())) {
                ++pictures;
                QVERIFY2(QFile::exists(match.captured(1)), qPrintable(match.captured(1)));
            }
        }
        // Makes sure the pattern matched at least once; otherwise a change in how the sheets write
        // their paths would let the test pass unseen.
        QVERIFY(pictures > 0);
    }

    // The form's one sheet styles each widget as its kind's sheet set on the widget itself
    // does, with the page's and the scroll area's sheets on those two: the whole form, every
    // section open, looks the same pixel for pixel both ways.
    void theFormsSheetLooksAsEachWidgetsOwnSheet_data() { addMemberRows(); }

    // Takes a picture of the form under its one sheet, restyles the same page widget by widget,
    // and takes a second picture. Using one page for both keeps contents and sizes the same, so a
    // difference can come only from the styling.
    void theFormsSheetLooksAsEachWidgetsOwnSheet()
    {
        QFETCH(QString, pageClass);
        const auto page = build(pageClass);
        page->show();
        // The scroll area lays out on its posted layout requests.
        QCoreApplication::processEvents();
        auto* contents = page->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
        // Grabbing the contents widget and not the scroll area takes in the whole form, including
        // what lies outside the visible part.
        const QImage gathered = contents->grab().toImage();
        // Setting a sheet replaces the one before it, so from here on the form's gathered sheet no
        // longer applies.
        page->setStyleSheet(WebcamStyles::page());
        page->findChild<QWidget*>(QStringLiteral("scrollArea"))->setStyleSheet(WebcamStyles::scrollArea());
        int marked = 0;
        for (QWidget* widget : contents->findChildren<QWidget*>()) {
            // Empty for widgets that have no sheet of their own kind; they are left as they are.
            const QString own = WebcamPageSheet::ownSheet(*widget);
            if (own.isEmpty())
                continue;
            widget->setStyleSheet(own);
            ++marked;
        }
        // Without this the second picture might be compared with no widget restyled at all.
        QVERIFY(marked > 0);
        // Lets layout requests posted by the new sheets run before the second picture is taken.
        QCoreApplication::processEvents();
        QCOMPARE(contents->grab().toImage(), gathered);
    }

private:
    // Shared by the data functions that need nothing but one row per page class.
    static void addMemberRows()
    {
        QTest::addColumn<QString>("pageClass");
        for (const char* pageClass : kMembers)
            QTest::newRow(pageClass) << QString::fromLatin1(pageClass);
    }

    // The keys stored under the family's context, from the English catalogue's source.
    static QStringList catalogueKeys()
    {
        // Reads the catalogue's source text, because an installed translator can look up a key but
        // cannot list the keys it has.
        QFile file(QStringLiteral(ORDWELL_CATALOGUE_DIR "/language_en_US.ts"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no English catalogue");
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("<name>%1</name>").arg(WebcamInfoPageRow::kFamilyContext));
        // Searched from the context's name onwards, so the slice ends with this context and takes
        // in no keys of the next one.
        const qsizetype end = text.indexOf(QStringLiteral("</context>"), start);
        QStringList keys;
        // Takes only sources that are keys from start to end; ordinary text used as a source is
        // skipped.
        const QRegularExpression source(QStringLiteral("<source>(LAB_\\w+)</source>"));
        for (const QRegularExpressionMatch& match : source.globalMatch(text.mid(start, end - start)))
            keys << match.captured(1);
        return keys;
    }

    // Built before the bench and destroyed after it, as members go in the order they are declared.
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // An empty device list: no camera is present, so the pages show what the form itself supplies.
    AppBench m_bench{{}, AppBench::Time::Virtual};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestWebcamInfoForm)
#include "test_webcam_info_form.moc"
