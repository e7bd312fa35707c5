#include "ShellTestSupport.h"

#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "shell/ModelTaskbars.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

struct BarFixture {
    std::unique_ptr<ModelTaskbar> bar;
    QList<QPushButton*> tabs; // device information, extra, settings
};

BarFixture buildBar(const TorvModel& model)
{
    BarFixture fixture{std::unique_ptr<ModelTaskbar>(createModelTaskbar(model.type, nullptr)), {}};
    const QString key = QString(model.key);
    fixture.tabs << fixture.bar->findChild<QPushButton*>("btn" + key + "DevInfo");
    if (model.extraPage == TorvExtraPage::Lighting)
        fixture.tabs << fixture.bar->findChild<QPushButton*>("btn" + key + "Rgb");
    if (model.extraPage == TorvExtraPage::PerformanceTest)
        fixture.tabs << fixture.bar->findChild<QPushButton*>("btn" + key + "PerformanceTest");
    fixture.tabs << fixture.bar->findChild<QPushButton*>("btnSettings");
    return fixture;
}

int checkedCount(const QList<QPushButton*>& tabs)
{
    return int(std::count_if(tabs.begin(), tabs.end(), [](const QPushButton* tab) { return tab->isChecked(); }));
}

} // namespace

class TestModelTaskbars : public QObject {
    Q_OBJECT

private slots:
    void init() { m_catalogues.install(LanguageCatalogues::English); }

    void member_data()
    {
        QTest::addColumn<int>("type");
        for (const TorvModel& model : torvModelTable())
            QTest::newRow(qPrintable("Widget" + QString(model.key) + "Taskbar")) << int(model.type);
    }

    void member()
    {
        QFETCH(int, type);
        const TorvModel& model = *findTorvModel(type);
        BarFixture fixture = buildBar(model);
        ModelTaskbar& bar = *fixture.bar;
        const QList<QPushButton*>& tabs = fixture.tabs;
        const QString className = "Widget" + QString(model.key) + "Taskbar";

        QCOMPARE(bar.metaObject()->className(), className);
        QCOMPARE(bar.objectName(), className);
        QCOMPARE(bar.size(), QSize(174, 416));
        QCOMPARE(bar.styleSheet(), QStringLiteral("border:0px;"));
        QCOMPARE(bar.findChildren<QPushButton*>().size(), model.tabCount());
        for (int page = 0; page < tabs.size(); ++page) {
            QVERIFY2(tabs[page], qPrintable(QString("tab %1 missing").arg(page)));
            QCOMPARE(tabs[page]->geometry(), QRect(0, page * 107, 174, 95));
            QCOMPARE(tabs[page]->focusPolicy(), Qt::NoFocus);
            QVERIFY(tabs[page]->isCheckable());
            QCOMPARE(tabs[page]->isChecked(), page == 0);
            // A checked tab under the pointer keeps its checked picture: that rule comes last.
            QVERIFY(tabs[page]->styleSheet().indexOf(":checked") > tabs[page]->styleSheet().indexOf(":hover"));
        }
        for (const QString& image : styleSheetImages(&bar))
            QVERIFY2(QFile::exists(image), qPrintable(image));

        QCOMPARE(tabs.first()->text(), QString(model.tabLabel));
        QCOMPARE(tabs.last()->text(), QStringLiteral("Settings"));
        if (model.extraPage == TorvExtraPage::Lighting)
            QCOMPARE(tabs[1]->text(), QStringLiteral("Lighting Control"));
        if (model.extraPage == TorvExtraPage::PerformanceTest)
            QCOMPARE(tabs[1]->text(), QStringLiteral("Performance Test"));

        QSignalSpy clicks(&bar, &ModelTaskbar::taskbarClicked);
        bar.retranslate();
        bar.showUpgradeTip(false);
        QCOMPARE(clicks.size(), 0);

        // Clicks in an order that revisits the checked tab; the page number is the position.
        QList<int> order;
        for (int page = tabs.size() - 1; page >= 0; --page)
            order << page;
        order << 0 << int(tabs.size()) - 1;
        for (int page : order) {
            QTest::mouseClick(tabs[page], Qt::LeftButton);
            QCOMPARE(clicks.takeFirst().at(0).toInt(), page);
            QCOMPARE(checkedCount(tabs), 1);
            QVERIFY(tabs[page]->isChecked());
        }
        QCOMPARE(clicks.size(), 0);
    }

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
        const QString plain = settings->styleSheet();
        const QString deviceSheet = bar.findChild<QPushButton*>("btnVX19DevInfo")->styleSheet();
        bar.showUpgradeTip(true);
        QTest::mouseClick(settings, Qt::LeftButton);
        QVERIFY(settings->styleSheet().contains("mainpage_btn_setting_w_hint_select_n.svg"));
        QVERIFY(settings->isChecked());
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
        QTest::mouseClick(bar.findChild<QPushButton*>("btnVX48G2Rgb"), Qt::LeftButton);
        bar.showUpgradeTip(true);
        m_catalogues.install(4);
        bar.retranslate();
        QCOMPARE(bar.findChild<QPushButton*>("btnSettings")->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(bar.findChild<QPushButton*>("btnVX48G2Rgb")->text(), QStringLiteral("Lichtsteuerung"));
        QCOMPARE(bar.findChild<QPushButton*>("btnVX48G2DevInfo")->text(), QStringLiteral("VX48G2"));
        QVERIFY(bar.findChild<QPushButton*>("btnVX48G2Rgb")->isChecked());
        QVERIFY(bar.findChild<QPushButton*>("btnSettings")->styleSheet().contains("w_hint"));
    }

    // The catalogues hold the family's texts once; every member finds them in every language.
    void everyMemberFindsItsTextsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::newRow(qPrintable(LanguageCatalogues::resourcePaths().at(language))) << language;
    }

    void everyMemberFindsItsTextsInEveryLanguage()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        const auto translated = [](const char* key) {
            const QString text = uiText(ModelTaskbar::kFamilyContext, key);
            return text == QLatin1String(key) ? QString() : text;
        };
        const QString settings = translated("LAB_SETTINGS");
        const QString lighting = translated("LAB_TAB_RGB_CONTROL");
        const QString performance = translated("LAB_PERF_POP");
        QVERIFY(!settings.isEmpty() && !lighting.isEmpty() && !performance.isEmpty());
        for (const TorvModel& model : torvModelTable()) {
            const BarFixture fixture = buildBar(model);
            const QString member = fixture.bar->metaObject()->className();
            QCOMPARE(fixture.bar->windowTitle(), QStringLiteral("Form"));
            QVERIFY2(fixture.tabs.first()->text() == QString(model.tabLabel), qPrintable(member));
            QVERIFY2(fixture.tabs.last()->text() == settings, qPrintable(member));
            if (model.extraPage == TorvExtraPage::Lighting)
                QVERIFY2(fixture.tabs[1]->text() == lighting, qPrintable(member));
            if (model.extraPage == TorvExtraPage::PerformanceTest)
                QVERIFY2(fixture.tabs[1]->text() == performance, qPrintable(member));
        }
    }

    void membersDifferInTheirDeviceInformationLook()
    {
        const std::pair<TORV_DEVICE_TYPE, const char*> cases[] = {
            {TORV_DEVICE_VX92, "padding-top:68px;font-size:13px;"},
            {TORV_DEVICE_KM89, "ic_KM89_select_m .png"},
            {TORV_DEVICE_VX16DUO2, ":disabled{background-image:url(\":/images/mainpage_btn_vx16d_selected_d.png\")"},
            {TORV_DEVICE_VX27, "ic_nq24_select_n.png"},
            {TORV_DEVICE_HZ45, "padding-top:58px;font-size:12px;"}};
        for (const auto& [type, fragment] : cases) {
            std::unique_ptr<ModelTaskbar> bar(createModelTaskbar(type, nullptr));
            const QString key = QString(findTorvModel(type)->key);
            QVERIFY2(bar->findChild<QPushButton*>("btn" + key + "DevInfo")->styleSheet().contains(fragment),
                     qPrintable(key));
        }
        WidgetVX17Taskbar setA;
        QVERIFY(!setA.findChild<QPushButton*>("btnVX17DevInfo")->styleSheet().contains(":disabled"));
    }

    void unknownModelHasNoBar()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No tab bar for model type 31"));
        QCOMPARE(createModelTaskbar(TORV_DEVICE_COUNT, nullptr), nullptr);
    }

private:
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestModelTaskbars)
#include "test_model_taskbars.moc"
