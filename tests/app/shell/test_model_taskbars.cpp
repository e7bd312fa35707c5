/*
 * Holds the tab bars of the models to a hand-written table of class name, label, extra tab and
 * pictures. The table-driven tests pass a row to buildBar, which creates the bar and finds its
 * buttons by object name, and then to lackingPart, which must report nothing before a button is
 * used. lookOf takes a button's style sheet apart and compareLook compares the parts with the row.
 * The texts depend on the installed language, which the tests share, so init sets English before
 * each test and a test that needs another language installs it itself.
 */
#include "ModelSets.h"
#include "ShellTestSupport.h"

#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "shell/ModelTaskbars.h"

#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A tab's pictures by state; an empty disabled picture: the sheet has no disabled rule.
struct TabPictures {
    QString normal;
    QString hover;
    QString disabled;
    QString checked;
    // Padding comes before font size in the brace lists: the VX92's "68, 13" is 68 px of padding
    // and a 13 px font.
    int paddingTopPx;
    int fontSizePx;
};

// The tab between device information and settings. A bar has one at most, so it has two or three
// tabs and the extra one is at position 1.
enum class ExtraTab { None, Lighting, PerformanceTest };

// One member of the family as its table gives it.
struct Member {
    // The value of TORV_DEVICE_TYPE as a number, passed to createModelTaskbar.
    int type;
    const char* code;  // the model part of the class and object names
    ExtraTab extra;
    // The device information tab's text to the character, with any leading line break or blanks.
    // It is the same in every language.
    QString label;
    // The look of the first tab only; the settings tab and the extra tabs look the same on every
    // bar and have their constants below.
    TabPictures deviceInfo;
};

// Drawn pictures named after the code, no disabled picture.
TabPictures drawn(const QString& code)
{
    // The empty third name makes compareLook demand a sheet without a disabled rule. For "vx17"
    // the normal picture is "mainpage_btn_vx17_unselected_n.svg".
    return {"mainpage_btn_" + code + "_unselected_n.svg", "mainpage_btn_" + code + "_selected_m.png", {},
            "mainpage_btn_" + code + "_selected_n.png", 60, 13};
}

// Four pictures named after the code.
TabPictures fourNamed(const QString& code)
{
    // For "vx48" this gives "mainpage_btn_vx48_selected_c.png" as the normal picture and
    // "mainpage_btn_vx48_selected_n.png" as the checked one.
    const QString base = "mainpage_btn_" + code + "_selected_";
    return {base + "c.png", base + "m.png", base + "d.png", base + "n.png", 50, 12};
}

// Pictures named one by one; the disabled one is the normal one.
TabPictures named(const QString& normal, const QString& hover, const QString& checked, int paddingTopPx = 50)
{
    // Repeating the normal name still demands a disabled rule in the sheet, unlike the empty name
    // in drawn().
    return {normal, hover, normal, checked, paddingTopPx, 12};
}

// The table is built on first use and then kept, so references to its rows stay valid through a
// test. Data rows carry a position in this list, and the model's type is read from the row found
// there.
const QList<Member>& members()
{
    // Code, label and pictures can each differ: type 25 has the code KM63R in its class and object
    // names, the label "KM63D (R)" and pictures named after KM63D. A new model needs its own row
    // here, or membersAreEveryModel fails.
    static const QList<Member> table{
        {0, "VX48", ExtraTab::None, "VX48", fourNamed("vx48")},
        {1, "VX18", ExtraTab::Lighting, "VX18", fourNamed("vx18")},
        {2, "VX16DUO1", ExtraTab::Lighting, "VX16D-1", fourNamed("vx16d")},
        {3, "VX16DUO2", ExtraTab::Lighting, "VX16D-2", fourNamed("vx16d")},
        {4, "VX48G2", ExtraTab::Lighting, "VX48G2", drawn("vx48g2")},
        {5, "VX19", ExtraTab::Lighting, "VX19", drawn("vx19")},
        {6, "VX17", ExtraTab::None, "VX17", drawn("vx17")},
        {7, "VX83", ExtraTab::None, "VX83", named("ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_selecte_n.png")},
        {8, "VX83V2", ExtraTab::None, "VX83",
         named("ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_selecte_n.png")},
        {9, "VX85", ExtraTab::None, "VX85", named("ic_vx85_unselecte_n.png", "ic_vx85_selecte_m.png", "ic_vx85_selecte_n.png")},
        {10, "VX64PRO", ExtraTab::None, "VX64PRO",
         named("ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_select_n.png")},
        {11, "VX64", ExtraTab::None, "VX64", named("ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_select_n.png")},
        {12, "VX29", ExtraTab::None, "VX29", named("ic_vx29_unselect_n.png", "ic_vx29_select_m.png", "ic_vx29_select_n.png")},
        {13, "VX48Pro", ExtraTab::None, "\nVX48Pro",
         named("ic_vx48pro_unselect_n.png", "ic_vx48pro_select_m.png", "ic_vx48pro_select_n.png")},
        {14, "VX62", ExtraTab::None, "VX62", named("ic_vx62_select_n.png", "ic_vx62_select_m.png", "ic_vx62_select_m.png")},
        {15, "VX62G2", ExtraTab::None, "\nVX62G2",
         named("ic_VX62G2_unselect_m.png", "ic_VX62G2_select_m.png", "ic_VX62G2_select_m.png")},
        {16, "VX46G2", ExtraTab::None, "VX46G2",
         named("ic_vx46g2_select_n.png", "ic_vx46g2_select_m.png", "ic_vx46g2_select_m.png")},
        {17, "VX92", ExtraTab::PerformanceTest, "VX92",
         {"ic_vx92_unselect_m.png", "ic_vx92_select_m.png", {}, "ic_vx92_select_m.png", 68, 13}},
        {18, "NQ24", ExtraTab::None, "NQ24", named("ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_m.png")},
        {19, "NQ24G2", ExtraTab::None, "NQ24G2", named("ic_nq24g2_unselect_n.png", "ic_nq24g2.png", "ic_nq24g2.png")},
        {20, "KM87", ExtraTab::None, "KM87", named("ic_KM87_unselect_m.png", "ic_KM87_select_m.png", "ic_KM87_select_m.png")},
        {21, "KM89", ExtraTab::None, "KM89",
         named("ic_KM89_unselect_m.png", "ic_KM89_select_m .png", "ic_KM89_select_m .png")},
        {22, "KM65", ExtraTab::None, "KM65", named("ic_KM65_unselect_m.png", "ic_KM65_select_m.png", "ic_KM65_select_m.png")},
        {23, "KM63", ExtraTab::None, "KM63", named("ic_KM63_unselect_m.png", "ic_KM63_select_m.png", "ic_KM63_select_m.png")},
        {24, "KM60P", ExtraTab::None, "KM60P",
         named("ic_KM60P_unselect_m.png", "ic_KM60P_select_m.png", "ic_KM60P_select_m.png")},
        {25, "KM63R", ExtraTab::None, "KM63D (R)",
         named("ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_select_m.png")},
        {26, "KM63L", ExtraTab::None, "KM63D (L)",
         named("ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_select_m.png")},
        {27, "VX27", ExtraTab::None, "VX27", named("ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_m.png")},
        {28, "HZ40", ExtraTab::None, QString(24, ' ') + "HZ40",
         named("ic_HZ40_unselect_m.png", "ic_HZ40_select_m.png", "ic_HZ40_select_m.png", 58)},
        {29, "HZ45", ExtraTab::None, QString(24, ' ') + "HZ45",
         named("ic_HZ45_unselect_m.png", "ic_HZ45_select_m.png", "ic_HZ45_select_m.png", 58)},
        {30, "HZ40G2", ExtraTab::None, QString(33, ' ') + "HZ40G2",
         named("ic_HZ40G2_unselect_m.png", "ic_HZ40G2_select_m.png", "ic_HZ40G2_select_m.png", 58)},
    };
    return table;
}

// Expected on every bar while no upgrade tip is shown.
const TabPictures kSettingsPictures{"mainpage_btn_settings_unselect_n.svg", "mainpage_btn_settings_selected_m.png", {},
                                    "mainpage_btn_settings_selected_n.png", 60, 13};
// The doubled underscore and the blank in "selecte d" are part of the file names.
const TabPictures kLightingPictures{"mainpage_btn_rgb_contral_unselect_n.svg", "mainpage_btn_RGB__contral_selecte d_m.png",
                                    {}, "mainpage_btn_RGB__contral_selecte d_n.png", 60, 13};
const TabPictures kPerformancePictures{"mainpage_btn_performance_test_unselect_n.svg",
                                       "mainpage_btn_performance_test_selected_n.png", {},
                                       "mainpage_btn_performance_test_selected_n.png", 60, 13};

// Owns the bar; the buttons are the bar's children, so the pointers in tabs are good only as long
// as the fixture lives.
struct BarFixture {
    std::unique_ptr<ModelTaskbar> bar;
    // A button's position here is also the page number its click reports. A null entry marks a tab
    // that was not found.
    QList<QPushButton*> tabs; // device information, extra, settings
};

// A bar whose member is not registered has no tabs; lackingPart names what it lacks.
BarFixture buildBar(const Member& member)
{
    // The bar gets no parent, which leaves the unique_ptr as its only owner.
    BarFixture fixture{std::unique_ptr<ModelTaskbar>(createModelTaskbar(member.type, nullptr)), {}};
    if (!fixture.bar)
        return fixture;
    const QString code = QString::fromLatin1(member.code);
    // findChild gives null for an unknown name, and the null is kept so that its position tells
    // which tab is lacking. For the VX19 the names are btnVX19DevInfo, btnVX19Rgb and btnSettings.
    fixture.tabs << fixture.bar->findChild<QPushButton*>("btn" + code + "DevInfo");
    if (member.extra == ExtraTab::Lighting)
        fixture.tabs << fixture.bar->findChild<QPushButton*>("btn" + code + "Rgb");
    if (member.extra == ExtraTab::PerformanceTest)
        fixture.tabs << fixture.bar->findChild<QPushButton*>("btn" + code + "PerformanceTest");
    // Added last whatever the extra tab, so that tabs.last() is the settings tab on bars of two
    // and of three.
    fixture.tabs << fixture.bar->findChild<QPushButton*>("btnSettings");
    return fixture;
}

// Empty when the member's bar stands with all its tabs; else the member or tab it lacks, by name.
QString lackingPart(const BarFixture& fixture, const Member& member)
{
    const QString className = QStringLiteral("Widget%1Taskbar").arg(member.code);
    // The bar has to be asked for first: without one the tab list is empty, holds no null and
    // would pass for complete.
    if (!fixture.bar)
        return QStringLiteral("%1 lacks %2").arg(member.code, className);
    // A VX19 bar without its lighting button gives "WidgetVX19Taskbar lacks tab 1".
    if (fixture.tabs.contains(nullptr))
        return QStringLiteral("%1 lacks tab %2").arg(className).arg(fixture.tabs.indexOf(nullptr));
    return {};
}

// Shows whether the tabs exclude each other: after a click the count must be 1, so the tab left
// behind has been unchecked.
int checkedCount(const QList<QPushButton*>& tabs)
{
    return int(std::count_if(tabs.begin(), tabs.end(), [](const QPushButton* tab) { return tab->isChecked(); }));
}

// The picture of each rule of a tab's sheet, by state ("" the normal rule), and the normal
// rule's text placing.
struct SheetLook {
    // Keyed by the state as the sheet writes it, colon included, such as ":hover".
    QMap<QString, QString> pictures;
    // Stays 0, like the font size, when the sheet has no normal rule or that rule does not set it.
    int paddingTopPx = 0;
    int fontSizePx = 0;
};

// Splits the sheet into its QPushButton rules and reads each body by itself. A rule
// QPushButton:hover{background-image:url(":/images/a.png");} becomes the entry ":hover" with
// "a.png".
SheetLook lookOf(const QString& sheet)
{
    // A body ends at the first closing brace. The state is a single lower-case word and no blank
    // may stand before the brace, so a rule for ":checked:hover" or one written "QPushButton {" is
    // not picked up.
    static const QRegularExpression rule(QStringLiteral("QPushButton(:[a-z]+)?\\{([^}]*)\\}"));
    // The quotes are optional, and the name runs to the closing quote or bracket, so a blank
    // inside it, as in "ic_KM89_select_m .png", is kept.
    static const QRegularExpression picture(QStringLiteral("background-image:url\\(\"?:/images/([^\")]*)\"?\\)"));
    static const QRegularExpression padding(QStringLiteral("padding-top:(\\d+)px"));
    static const QRegularExpression font(QStringLiteral("font-size:(\\d+)px"));
    SheetLook look;
    auto rules = rule.globalMatch(sheet);
    while (rules.hasNext()) {
        const QRegularExpressionMatch match = rules.next();
        const QString body = match.captured(2);
        // A rule without a picture is entered with an empty name, so compareLook still sees that
        // the rule is there. Of two rules for one state the later one stays.
        look.pictures.insert(match.captured(1), picture.match(body).captured(1));
        if (match.captured(1).isEmpty()) {
            look.paddingTopPx = padding.match(body).captured(1).toInt();
            look.fontSizePx = font.match(body).captured(1).toInt();
        }
    }
    return look;
}

// Compares the maps whole, so a rule too many fails just as a lacking one does. A failed QCOMPARE
// leaves only this function: the test counts as failed, but the caller goes on.
void compareLook(const QPushButton* tab, const TabPictures& expected)
{
    const SheetLook look = lookOf(tab->styleSheet());
    QMap<QString, QString> pictures{{"", expected.normal}, {":hover", expected.hover}, {":checked", expected.checked}};
    // lookOf has no entry for a rule the sheet lacks, so an empty name must not be inserted; the
    // maps would differ by that key.
    if (!expected.disabled.isEmpty())
        pictures.insert(":disabled", expected.disabled);
    QCOMPARE(look.pictures, pictures);
    QCOMPARE(look.paddingTopPx, expected.paddingTopPx);
    QCOMPARE(look.fontSizePx, expected.fontSizePx);
}

} // namespace

// Each test makes its own bars, so clicks and upgrade tips do not carry over; the installed
// language is what does.
class TestModelTaskbars : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each of its data rows, so the German or
    // other texts of an earlier test do not reach the comparisons with "Settings".
    void init() { m_catalogues.install(LanguageCatalogues::English); }

    // Every model has its member row: one the rows lack fails by its key.
    void membersAreEveryModel()
    {
        ModelSets::Keys listed;
        // The numbers are turned into the models' keys first, so the result does not hang on the
        // order of the rows.
        for (const Member& member : members())
            listed.insert(ModelSets::keyOf(TORV_DEVICE_TYPE(member.type)));
        const QByteArray gap = ModelSets::gap(ModelSets::all(), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void member_data()
    {
        // Only the position travels as test data; the row itself is read from members() in the
        // test.
        QTest::addColumn<int>("row");
        for (int row = 0; row < members().size(); ++row)
            QTest::newRow(qPrintable(QStringLiteral("Widget%1Taskbar").arg(members()[row].code))) << row;
    }

    // Checks the bar as it was built first and clicks last, since the clicks move the selection
    // that the first loop expects on the device information tab.
    void member()
    {
        QFETCH(int, row);
        const Member& member = members()[row];
        BarFixture fixture = buildBar(member);
        const QString lacking = lackingPart(fixture, member);
        // Must stand before the bar is dereferenced and its tabs are used, either of which could
        // be null.
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking));
        ModelTaskbar& bar = *fixture.bar;
        const QList<QPushButton*>& tabs = fixture.tabs;
        const QString className = QStringLiteral("Widget%1Taskbar").arg(member.code);

        // The class name comes from the meta-object, so a bar class without its own Q_OBJECT would
        // answer with its base's name and fail.
        QCOMPARE(bar.metaObject()->className(), className);
        QCOMPARE(bar.objectName(), className);
        QCOMPARE(bar.size(), QSize(174, 416));
        QCOMPARE(bar.styleSheet(), QStringLiteral("border:0px;"));
        // Counts all buttons below the bar, which also finds one that none of the names looked up
        // in buildBar would reveal.
        QCOMPARE(bar.findChildren<QPushButton*>().size(), member.extra == ExtraTab::None ? 2 : 3);
        for (int page = 0; page < tabs.size(); ++page) {
            // The tabs are 95 px high at steps of 107 px, which leaves 12 px between them: they
            // start at 0, 107 and 214, and a third one ends at 309, within the bar's 416.
            QCOMPARE(tabs[page]->geometry(), QRect(0, page * 107, 174, 95));
            QCOMPARE(tabs[page]->focusPolicy(), Qt::NoFocus);
            QVERIFY(tabs[page]->isCheckable());
            QCOMPARE(tabs[page]->isChecked(), page == 0);
            // A checked tab under the pointer keeps its checked picture: that rule comes last.
            QVERIFY(tabs[page]->styleSheet().indexOf(":checked") > tabs[page]->styleSheet().indexOf(":hover"));
        }
        compareLook(tabs.first(), member.deviceInfo);
        compareLook(tabs.last(), kSettingsPictures);
        QVERIFY(tabs.last()->styleSheet().contains("background-repeat:no-repeat"));
        // Position 1 is the extra tab only when the row has one; on a bar of two tabs it is the
        // settings tab.
        if (member.extra == ExtraTab::Lighting)
            compareLook(tabs[1], kLightingPictures);
        if (member.extra == ExtraTab::PerformanceTest)
            compareLook(tabs[1], kPerformancePictures);
        // The comparisons above prove only how the names are spelled; this proves that the files
        // named in the bar's sheets can be found.
        for (const QString& image : styleSheetImages(&bar))
            QVERIFY2(QFile::exists(image), qPrintable(image));

        QCOMPARE(tabs.first()->text(), member.label);
        QCOMPARE(tabs.last()->text(), QStringLiteral("Settings"));
        if (member.extra == ExtraTab::Lighting)
            QCOMPARE(tabs[1]->text(), QStringLiteral("Lighting Control"));
        if (member.extra == ExtraTab::PerformanceTest)
            QCOMPARE(tabs[1]->text(), QStringLiteral("Performance Test"));

        // Neither a new language nor the upgrade tip may look like a click to whoever listens to
        // the bar.
        QSignalSpy clicks(&bar, &ModelTaskbar::taskbarClicked);
        bar.retranslate();
        bar.showUpgradeTip(false);
        QCOMPARE(clicks.size(), 0);

        // Clicks in an order that revisits the checked tab; the page number is the position.
        QList<int> order;
        // With three tabs the clicks go 2, 1, 0, 0, 2; with two they go 1, 0, 0, 1.
        for (int page = tabs.size() - 1; page >= 0; --page)
            order << page;
        // The second click on tab 0 meets a tab that is already checked: it must still report its
        // page and stay checked.
        order << 0 << int(tabs.size()) - 1;
        for (int page : order) {
            QTest::mouseClick(tabs[page], Qt::LeftButton);
            // takeFirst removes the signal, so the empty spy after the loop proves that each click
            // gave exactly one.
            QCOMPARE(clicks.takeFirst().at(0).toInt(), page);
            QCOMPARE(checkedCount(tabs), 1);
            QVERIFY(tabs[page]->isChecked());
        }
        QCOMPARE(clicks.size(), 0);
    }

    // The settings page comes after the others, so it is 1 on a bar without an extra tab and 2
    // with either kind, lighting as on the VX19 or performance test as on the VX92.
    void settingsTabPageNumberFollowsTheTabCount()
    {
        const std::pair<TORV_DEVICE_TYPE, int> cases[] = {
            {TORV_DEVICE_VX64PRO, 1}, {TORV_DEVICE_VX19, 2}, {TORV_DEVICE_VX16DUO1, 2},
            {TORV_DEVICE_VX16DUO2, 2}, {TORV_DEVICE_VX92, 2}, {TORV_DEVICE_HZ40G2, 1}};
        for (const auto& [type, page] : cases) {
            std::unique_ptr<ModelTaskbar> bar(createModelTaskbar(type, nullptr));
            QSignalSpy clicks(bar.get(), &ModelTaskbar::taskbarClicked);
            QTest::mouseClick(bar->findChild<QPushButton*>("btnSettings"), Qt::LeftButton);
            QCOMPARE(clicks.takeFirst().at(0).toInt(), page);
        }
    }

    void upgradeTipChangesOnlyTheSettingsLook()
    {
        WidgetVX19Taskbar bar;
        auto* settings = bar.findChild<QPushButton*>("btnSettings");
        // Kept to show that turning the tip off brings back the very same sheet, even though the
        // tab has been selected in between.
        const QString plain = settings->styleSheet();
        const QString deviceSheet = bar.findChild<QPushButton*>("btnVX19DevInfo")->styleSheet();
        bar.showUpgradeTip(true);
        // The tab is selected while the tip shows, so the hint picture has to hold for a checked
        // tab as well.
        QTest::mouseClick(settings, Qt::LeftButton);
        QVERIFY(settings->styleSheet().contains("mainpage_btn_setting_w_hint_select_n.svg"));
        QVERIFY(settings->isChecked());
        // Setting the texts again must not drop the hint.
        bar.retranslate();
        QVERIFY(settings->styleSheet().contains("w_hint"));
        bar.showUpgradeTip(false);
        QCOMPARE(settings->styleSheet(), plain);
        QVERIFY(settings->styleSheet().contains("mainpage_btn_settings_selected_n.png"));
        QVERIFY(settings->isChecked());
        QCOMPARE(bar.findChild<QPushButton*>("btnVX19DevInfo")->styleSheet(), deviceSheet);
    }

    void retranslateToGermanKeepsLabelSelectionAndHint()
    {
        WidgetVX48G2Taskbar bar;
        // Selects a tab other than the one a new bar starts with; otherwise a selection reset by
        // retranslate would go unnoticed.
        QTest::mouseClick(bar.findChild<QPushButton*>("btnVX48G2Rgb"), Qt::LeftButton);
        bar.showUpgradeTip(true);
        // Language 4 is the German one, as the texts expected below show. It has to be installed
        // before retranslate, since the bar built in English is to pick up the new texts there.
        m_catalogues.install(4);
        bar.retranslate();
        QCOMPARE(bar.findChild<QPushButton*>("btnSettings")->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(bar.findChild<QPushButton*>("btnVX48G2Rgb")->text(), QStringLiteral("Lichtsteuerung"));
        // The model's name is no catalogue text and stays as it was.
        QCOMPARE(bar.findChild<QPushButton*>("btnVX48G2DevInfo")->text(), QStringLiteral("VX48G2"));
        QVERIFY(bar.findChild<QPushButton*>("btnVX48G2Rgb")->isChecked());
        QVERIFY(bar.findChild<QPushButton*>("btnSettings")->styleSheet().contains("w_hint"));
    }

    // The catalogues hold the family's texts once; every member finds them in every language.
    void everyMemberFindsItsTextsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        // A language's number is also the position of its catalogue's path, which names the data
        // row.
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::newRow(qPrintable(LanguageCatalogues::resourcePaths().at(language))) << language;
    }

    void everyMemberFindsItsTextsInEveryLanguage()
    {
        QFETCH(int, language);
        // Replaces the English set by init before any bar is built, so the bars must come up in
        // this language without a call to retranslate.
        m_catalogues.install(language);
        const auto translated = [](const char* key) {
            const QString text = uiText(ModelTaskbar::kFamilyContext, key);
            // A text equal to its key counts as not translated and is turned into an empty string.
            return text == QLatin1String(key) ? QString() : text;
        };
        const QString settings = translated("LAB_SETTINGS");
        const QString lighting = translated("LAB_TAB_RGB_CONTROL");
        const QString performance = translated("LAB_PERF_POP");
        // Without this check a text lacking in the catalogue could pass: the bar and the expected
        // value would both show the bare key.
        QVERIFY(!settings.isEmpty() && !lighting.isEmpty() && !performance.isEmpty());
        for (const Member& member : members()) {
            const BarFixture fixture = buildBar(member);
            const QString lacking = lackingPart(fixture, member);
            QVERIFY2(lacking.isEmpty(), qPrintable(lacking));
            const QString name = fixture.bar->metaObject()->className();
            // The window title is the same in every language.
            QCOMPARE(fixture.bar->windowTitle(), QStringLiteral("Form"));
            // All members run within one data row, so the class name in the message is what tells
            // them apart.
            QVERIFY2(fixture.tabs.first()->text() == member.label, qPrintable(name));
            QVERIFY2(fixture.tabs.last()->text() == settings, qPrintable(name));
            if (member.extra == ExtraTab::Lighting)
                QVERIFY2(fixture.tabs[1]->text() == lighting, qPrintable(name));
            if (member.extra == ExtraTab::PerformanceTest)
                QVERIFY2(fixture.tabs[1]->text() == performance, qPrintable(name));
        }
    }

    void membersDifferInTheirDeviceInformationLook()
    {
        // Each fragment is something that sets the model apart, and it must appear in the device
        // information tab's sheet exactly as written, down to the order of padding and font size.
        const std::pair<TORV_DEVICE_TYPE, const char*> cases[] = {
            {TORV_DEVICE_VX92, "padding-top:68px;font-size:13px;"},
            {TORV_DEVICE_KM89, "ic_KM89_select_m .png"},
            {TORV_DEVICE_VX16DUO2, ":disabled{background-image:url(\":/images/mainpage_btn_vx16d_selected_d.png\")"},
            {TORV_DEVICE_VX27, "ic_nq24_select_n.png"},
            {TORV_DEVICE_HZ45, "padding-top:58px;font-size:12px;"}};
        for (const auto& [type, fragment] : cases) {
            std::unique_ptr<ModelTaskbar> bar(createModelTaskbar(type, nullptr));
            // The button's name is built from the model table's key here, not from members(), so
            // for these models the key must equal the code in the object names.
            const QString key = QString(ModelSets::modelOf(type).key);
            QVERIFY2(bar->findChild<QPushButton*>("btn" + key + "DevInfo")->styleSheet().contains(fragment),
                     qPrintable(key));
        }
        WidgetVX17Taskbar setA;
        // The counterpart of the VX16DUO2 above, whose sheet must have a disabled rule.
        QVERIFY(!setA.findChild<QPushButton*>("btnVX17DevInfo")->styleSheet().contains(":disabled"));
    }

    // A value without its model row: no bar, and the warning names the value and the table.
    void unknownModelHasNoBar()
    {
        // Both warnings have to be announced before the call, and a test fails when an announced
        // message does not come. The texts must match to the letter, so rewording either warning
        // in the program means changing it here.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(ModelSets::countName()
                                                      + " has no model row: each value up to TORV_DEVICE_COUNT has its "
                                                        "row in kModelRows, app/services/TorvModelTable.cpp"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No tab bar for model type %1").arg(int(TORV_DEVICE_COUNT))));
        QCOMPARE(createModelTaskbar(TORV_DEVICE_COUNT, nullptr), nullptr);
    }

private:
    // Lives as long as the test object, so a language installed by one test stays in force until
    // the next install.
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
// The bars are widgets and receive mouse clicks, so this test needs an application with a GUI,
// unlike the guiless tests.
ORDWELL_QTEST_MAIN(TestModelTaskbars)
#include "test_model_taskbars.moc"
