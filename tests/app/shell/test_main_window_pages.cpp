/*
 * Builds one model's pages at a time in a real window by invoking its device-change slot directly,
 * then plays the part of the settings page: it stores a language, emits that page's signal and
 * compares texts before and after. The page stack description of the model says where its settings
 * page sits and which classes to expect. The language and the consent live in a settings singleton
 * that outlives each window, so a case has to put the language back before it ends.
 */
#include "AppBench.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/common/DevicePage.h"
#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"
#include "shell/WidgetDeviceList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

// The window's calls on every model's pages, a case of its own beside the window's other
// tests: it builds the pages of all models.
namespace {

constexpr int kGerman = 4;

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

QString pageAt(const MainWindow& window, int position)
{
    // QStackedWidget gives null for a position out of range; the empty name then makes the
    // caller's comparison fail instead of crashing.
    const QWidget* page = stackedPages(window)->widget(position);
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

DevicePage* settingsPageOf(const MainWindow& window, int model)
{
    // Null when the page there is no DevicePage; callers use the result unchecked, so a wrong
    // position crashes the test.
    return qobject_cast<DevicePage*>(stackedPages(window)->widget(findModelPageStack(model)->settingsPosition()));
}

// The information page beside the device list, then the stacked pages.
QList<QWidget*> shownPages(const MainWindow& window)
{
    // Position 0 of the stack is skipped below, as the device list's page is taken here. For the
    // VX92 this gives three pages: information, performance test (1) and settings (2).
    QList<QWidget*> pages{window.findChild<WidgetDeviceList*>()->currentPage()};
    for (int position = 1; position < stackedPages(window)->count(); ++position)
        pages << stackedPages(window)->widget(position);
    return pages;
}

// What a page's labels and buttons say.
QStringList textsOf(const QWidget& page)
{
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// A settings page asks the window for the language it stored.
void chooseLanguage(DevicePage* settings, int language)
{
    // Stored before the signal, which carries no language: the window can only read it from the
    // settings.
    CommonSettingManager::instance()->setSoftwareLanguage(language);
    emit settings->notifyTranslateUpdate();
}

} // namespace

class TestMainWindowPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareWindowTests(m_settings); }

    // A language chosen on a model's settings page reaches, through the window, every page
    // the window shows; and the settings page shows the stored consent when the window asks.
    void everyShownPageFollowsTheLanguageAndTheConsent_data()
    {
        QTest::addColumn<int>("model");
        for (const TorvModel& model : torvModelTable())
            QTest::addRow("%s", qPrintable(QString(model.key))) << int(model.type);
    }

    void everyShownPageFollowsTheLanguageAndTheConsent()
    {
        QFETCH(int, model);
        ManualProgramTime timers;
        MainWindow window;
        // The slot is found by name at run time, so a renamed slot or a changed argument type
        // fails here, not at compile time. The id is the first listed device's whatever the model,
        // so no bench device of that model is needed.
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, TORV_DEVICE_TYPE(model)),
                                          Q_ARG(QString, AppBench::deviceMap().firstKey())));
        const ModelPageStack& pages = *findModelPageStack(model);
        QCOMPARE(pageAt(window, pages.settingsPosition()), pages.settingsPageClass());
        if (!pages.extraPageClass().isEmpty())
            QCOMPARE(pageAt(window, 1), pages.extraPageClass());
        DevicePage* settings = settingsPageOf(window, model);
        // These pointers are used again after the change, so the pages must be retranslated in
        // place, not rebuilt.
        const QList<QWidget*> shown = shownPages(window);
        QList<QStringList> english;
        for (const QWidget* page : shown)
            english << textsOf(*page);
        chooseLanguage(settings, kGerman);
        // One differing text is enough for a page to pass; texts equal in both languages do no
        // harm.
        for (qsizetype index = 0; index < shown.size(); ++index)
            QVERIFY2(textsOf(*shown[index]) != english[index], shown[index]->metaObject()->className());
        chooseLanguage(settings, 0);

        auto* consent = settings->findChild<QCheckBox*>(QStringLiteral("cbAgreeUecImprovement"));
        const bool stored = CommonSettingManager::instance()->getAgreeUecImprovement();
        // Set to the opposite first, so that the check below passes only if the update really
        // restored the stored value.
        consent->setChecked(!stored);
        settings->updateUecImprovement();
        QCOMPARE(consent->isChecked(), stored);
    }

    // A language change reaches the VX92's performance page.
    void theVX92PerformancePageFollowsTheLanguage()
    {
        ManualProgramTime timers;
        MainWindow window;
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, TORV_DEVICE_VX92),
                                          Q_ARG(QString, AppBench::deviceMap().firstKey())));
        DevicePage* settings = settingsPageOf(window, TORV_DEVICE_VX92);
        const auto* title = stackedPages(window)->widget(1)->findChild<QLabel*>(QStringLiteral("label_46"));
        QCOMPARE(title->text(), QStringLiteral("Performance Test"));
        chooseLanguage(settings, kGerman);
        QCOMPARE(title->text(), QStringLiteral("Leistungstest"));
        chooseLanguage(settings, 0);
        QCOMPARE(title->text(), QStringLiteral("Performance Test"));
    }

private:
    SettingsFolder m_settings;
    AppBench m_bench{{"VX48G2", "VX48G200A1"}, {"KM89", "KM8900A1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowPages)
#include "test_main_window_pages.moc"
