#include "AppBench.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageSet.h"
#include "shell/PageWiring.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

// The window's calls on every model's pages, a case of its own beside the window's other
// tests: it builds the pages of all models.
namespace {

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

QString pageAt(const MainWindow& window, int position)
{
    const QWidget* page = stackedPages(window)->widget(position);
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

// Pages report a language change by a signal of one name, whatever their class.
void reportLanguageChange(QWidget* page)
{
    QVERIFY(QMetaObject::invokeMethod(page, "notifyTranslateUpdate"));
}

} // namespace

class TestMainWindowPages : public QObject {
    Q_OBJECT

private slots:
    // The first-run notices are modal: these cases are not about them.
    void initTestCase()
    {
        setRegionNameOverride(QStringLiteral("us"));
        keepNetworkOnLoopback();
        m_settings.writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
    }

    // Every page the window stacks for a model answers what the window calls and connects by
    // name: building the pages, a language change and the consent's update find every signal
    // and operation they name.
    void everyStackedPageAnswersTheWindowsCallsByName_data()
    {
        QTest::addColumn<int>("model");
        for (const TorvModel& model : torvModelTable())
            QTest::addRow("%s", qPrintable(QString(model.key))) << int(model.type);
    }

    void everyStackedPageAnswersTheWindowsCallsByName()
    {
        QFETCH(int, model);
        ManualProgramTime timers;
        MainWindow window;
        QTest::failOnWarning(QRegularExpression("has no operation|Cannot connect"));
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, TORV_DEVICE_TYPE(model)),
                                          Q_ARG(QString, AppBench::deviceMap().firstKey())));
        const ModelPageSet& pages = *findModelPageSet(model);
        QCOMPARE(pageAt(window, pages.settingsPosition()), pages.settingsPageClass());
        if (!pages.extraPageClass().isEmpty())
            QCOMPARE(pageAt(window, 1), pages.extraPageClass());
        QVERIFY(QMetaObject::invokeMethod(&window, "onTranslateUpdate"));
        PageWiring::call(stackedPages(window)->widget(pages.settingsPosition()), "updateUecImprovement");
    }

    // A language change reaches the VX92's performance page, which the window calls by name.
    void theVX92PerformancePageFollowsTheLanguage()
    {
        ManualProgramTime timers;
        MainWindow window;
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, TORV_DEVICE_VX92),
                                          Q_ARG(QString, AppBench::deviceMap().firstKey())));
        QWidget* settings = stackedPages(window)->widget(2);
        const auto* title = stackedPages(window)->widget(1)->findChild<QLabel*>(QStringLiteral("label_46"));
        QCOMPARE(title->text(), QStringLiteral("Performance Test"));
        CommonSettingManager::instance()->setSoftwareLanguage(4);
        reportLanguageChange(settings);
        QCOMPARE(title->text(), QStringLiteral("Leistungstest"));
        CommonSettingManager::instance()->setSoftwareLanguage(0);
        reportLanguageChange(settings);
        QCOMPARE(title->text(), QStringLiteral("Performance Test"));
    }

private:
    SettingsFolder m_settings;
    AppBench m_bench{{"VX48G2", "VX48G200A1"}, {"KM89", "KM8900A1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowPages)
#include "test_main_window_pages.moc"
