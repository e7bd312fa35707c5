// Every page and HDMI dialog class of every model, built as the program builds it: each widget
// the code reaches by name in its form must be there, or the look-up stops the run and names the
// form, the type and the name. A widget renamed in a .ui fails here, not in a user's run.

#include "SettingsFolder.h"
#include "SetDifference.h"

#include "pages/common/DevicePage.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"
#include "services/TorvModelTable.h"
#include "shell/PageFactory.h"

#include <QtTest>

#include <set>
#include <string>

#include <memory>

class TestFormNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CommonSettingManager::instance()->setFirstExecuteProgram(false);
        // Some settings pages probe the web services when built; the probes stay on this machine.
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
    }

    // The factory's classes cover the information, lighting, performance and settings pages of
    // every model; a page is asked again for its names on a language change.
    void everyPageFindsItsWidgets_data()
    {
        QTest::addColumn<QString>("pageClass");
        QStringList classes = PageFactory::pageClasses();
        classes.removeDuplicates();
        for (const QString& pageClass : classes)
            QTest::newRow(qPrintable(pageClass)) << pageClass;
    }

    void everyPageFindsItsWidgets()
    {
        QFETCH(QString, pageClass);
        const std::unique_ptr<DevicePage> page(PageFactory::create({pageClass, nullptr, {}}));
        QVERIFY(page);
        page->retranslate();
    }

    void everyHdmiDialogFindsItsWidgets_data()
    {
        QTest::addColumn<int>("type");
        for (const TorvModel& model : torvModelTable()) {
            if (const std::unique_ptr<HdmiCompatibilityDialog> probe{createHdmiDialog(model.type, nullptr, {})})
                QTest::newRow(probe->metaObject()->className()) << int(model.type);
        }
    }

    void everyHdmiDialogFindsItsWidgets()
    {
        QFETCH(int, type);
        const std::unique_ptr<HdmiCompatibilityDialog> dialog(createHdmiDialog(TORV_DEVICE_TYPE(type), nullptr, {}));
        QVERIFY(dialog);
        dialog->show();
    }

    // One member of each form, and the dialog members: none is left out of the rows above, and
    // every model either builds its dialog or is one of those without (a new model is in neither).
    void everyFamilyIsBuilt()
    {
        QStringList classes = PageFactory::pageClasses();
        for (const char* pageClass : {"WidgetVX48G2DevInfo", "WidgetVX17DevInfo", "WidgetVX29DevInfo", "WidgetKM87DevInfo",
                                      "WidgetHZ40DevInfo", "WidgetVX48G2Rgb", "WidgetVX16DUO1Rgb",
                                      "WidgetVX92PerformanceTest", "WidgetVX48G2Settings", "WidgetVX48ProSettings",
                                      "WidgetVX46G2Settings", "WidgetVX62Settings", "WidgetVX64PROSettings",
                                      "WidgetKM87Settings"})
            QVERIFY2(classes.contains(QLatin1String(pageClass)), pageClass);
        const std::set<std::string> expected = {
            "DlgVX48Hdmi",   "DlgVX18Hdmi",   "DlgVX16DUO1Hdmi", "DlgVX16DUO2Hdmi", "DlgVX48G2Hdmi", "DlgVX19Hdmi",
            "DlgVX17Hdmi",   "DlgVX83Hdmi",   "DlgVX83V2Hdmi",   "DlgVX85Hdmi",     "DlgVX29Hdmi",   "DlgVX48ProHdmi",
            "DlgVX62G2Hdmi", "DlgVX46G2Hdmi", "DlgVX92Hdmi",     "DlgNQ24G2Hdmi"};
        const std::set<std::string> expectedWithout = {"VX64PRO", "VX64",  "VX62",  "NQ24",  "VX27",
                                                       "KM87",    "KM89",  "KM65",  "KM63",  "KM60P",
                                                       "KM63R",   "KM63L", "HZ40",  "HZ45",  "HZ40G2"};
        std::set<std::string> built;
        std::set<std::string> without;
        for (const TorvModel& model : torvModelTable()) {
            if (std::unique_ptr<HdmiCompatibilityDialog>(createHdmiDialog(model.type, nullptr, {})))
                built.insert(model.hdmiDialogClass().toStdString());
            else
                without.insert(model.key.toString().toStdString());
        }
        const auto asWritten = [](const std::string& name) { return name; };
        const std::string where = " (a model's dialog class stands in expected, a model without one in expectedWithout)";
        QVERIFY2(built == expected, (setDifference(expected, built, asWritten) + where).c_str());
        QVERIFY2(without == expectedWithout, (setDifference(expectedWithout, without, asWritten) + where).c_str());
    }

private:
    SettingsFolder m_settings;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFormNames)
#include "test_form_names.moc"
