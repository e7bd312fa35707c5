#include "AppBench.h"
#include "HdmiDialogFixture.h"
#include "ManualProgramTime.h"
#include "ScriptedFileChooser.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgNewVersionMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageSet.h"
#include "shell/WidgetDeviceList.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchHost.h"

#include <QFile>
#include <QJsonArray>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Stands in for the shown device once it has left, so that the window shows another.
constexpr const char* kStandInModel = "VX85";
constexpr const char* kStandInSerial = "RLSTAND1";

// A newer release of this application than the one running, as the product library lists it.
QJsonObject newerRelease()
{
    return {{"version", "9.9.9"},
            {"download_global", "https://global.example/dl/Ordwell-9.9.9.run"},
            {"download_ftp", "https://mirror.example/dl/Ordwell-9.9.9.run"},
            {"description", "<p>notes</p>"},
            {"country", "tw,us,others"},
            {"release_date", "2026-11-02"},
            {"visible", true}};
}

QJsonObject hostWithNewerRelease()
{
    return {{"products", QJsonObject{{"Ordwell", QJsonObject{{"installedVersion", ""},
                                                            {"releases", QJsonArray{newerRelease()}}}}}}};
}

// What a case needs besides the window: a box may ask for a file, or a check for the network.
struct CaseWorld {
    ScriptedFileChooser& files;
    QString edidFile;
};

using Leave = std::function<void()>;

// Once a modal dialog of the class runs, act does what the user does in it; a dialog of another
// class fails the case and is closed.
void whenDialogRuns(const char* dialogClass, std::function<void(QDialog&)> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, dialogClass, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog->inherits(dialogClass))
            return act(*dialog);
        QTest::qFail(qPrintable(QStringLiteral("a %1 ran, not a %2").arg(dialog->metaObject()->className(), dialogClass)),
                     __FILE__, __LINE__);
        dialog->reject();
    });
    poll->start(0);
}

void click(QWidget& parent, const char* name)
{
    auto* button = parent.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

// A modal box or dialog that a page runs, or that a dialog of the page runs, during which the
// page's device leaves the bench.
struct Site {
    const char* name;
    const char* model;
    const char* serial;
    bool onInformationPage;  // else the settings page
    bool online;  // the pages reach the software web service
    QStringList runningApps;
    // Arms the answers of the boxes the case opens; leave runs while the box is open.
    std::function<void(const Leave& leave, CaseWorld& world)> answer;
    // What the user does on the page to open the first box.
    std::function<void(QWidget& page)> open;
};

const Site& siteNamed(const QString& name)
{
    static const std::vector<Site> sites{
        {"reminder before recording", "VX48G2", "RL48G2A", false, false, {},
         [](const Leave& leave, CaseWorld&) {
             whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close all apps, then start recording"),
                                              QStringLiteral("btnOk"), [leave](DlgTipMessageBox&) { leave(); });
         },
         [](QWidget& page) { click(page, "btnStart"); }},
        {"settings page, capture application running", "VX48G2", "RL48G2B", false, false, {"Capvault 4"},
         [](const Leave& leave, CaseWorld&) {
             whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close Capvault 4 and try again."),
                                              QStringLiteral("btnOk"), [leave](DlgTipMessageBox&) { leave(); });
         },
         [](QWidget& page) { click(page, "btnVideoSetting"); }},
        // The dialog ends with 1 as it does once a write is over.
        {"compatibility dialog after a write", "VX48G2", "RL48G2C", false, false, {},
         [](const Leave& leave, CaseWorld&) {
             whenDialogRuns("DlgVX48G2Hdmi", [leave](QDialog& dialog) {
                 leave();
                 dialog.done(1);
             });
         },
         [](QWidget& page) { click(page, "btnVideoSetting"); }},
        // The VX48Pro page takes its controller again after every run of its dialog.
        {"compatibility dialog closed", "VX48Pro", "RL48PRA", false, false, {},
         [](const Leave& leave, CaseWorld&) {
             whenDialogRuns("DlgVX48ProHdmi", [leave](QDialog& dialog) {
                 leave();
                 QTest::keyClick(&dialog, Qt::Key_Escape);
             });
         },
         [](QWidget& page) { click(page, "btnVideoSetting"); }},
        {"restore question of the compatibility dialog", "VX48G2", "RL48G2D", false, false, {},
         [](const Leave& leave, CaseWorld&) {
             whenDialogRuns("DlgVX48G2Hdmi", [leave](QDialog& dialog) {
                 whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Do you want to restore the device's default settings?"),
                                                   QStringLiteral("btnOk"), [leave](DlgEDIDMessageBox&) { leave(); });
                 click(dialog, "btnEDIDDefault");
                 if (dialog.isVisible())
                     QTest::keyClick(&dialog, Qt::Key_Escape);
             });
         },
         [](QWidget& page) { click(page, "btnVideoSetting"); }},
        // A loaded file ends the dialog with 1 once its box is answered.
        {"EDID file loaded in the compatibility dialog", "VX48", "RL48A1", false, false, {},
         [](const Leave& leave, CaseWorld& world) {
             world.files.answer(world.edidFile);
             whenDialogRuns("DlgVX48Hdmi", [leave](QDialog& dialog) {
                 whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Resolution loaded successfully."),
                                                   QStringLiteral("btnOk"), [leave](DlgEDIDMessageBox&) { leave(); });
                 click(dialog, "btnEDIDImport");
             });
         },
         [](QWidget& page) { click(page, "btnVideoSetting"); }},
    };
    for (const Site& site : sites) {
        if (name == QLatin1String(site.name))
            return site;
    }
    qFatal("no site %s", qPrintable(name));
}

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

// Every signal the page can send to the window.
std::vector<std::unique_ptr<QSignalSpy>> spyOnSignals(QWidget& page)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = page.metaObject();
    for (int index = QWidget::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&page, method));
    }
    return spies;
}

QStringList signalsSent(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    QStringList sent;
    for (const auto& spy : spies) {
        if (!spy->isEmpty())
            sent << QString::fromLatin1(spy->signal());
    }
    return sent;
}

} // namespace

// The device a page shows leaves the bench while a modal box of the page, or of a dialog the
// page opened, is open: the window releases the page inside that box's loop. The page leaves
// the screen at once, outlives the box's loop, and is deleted once control is back in the
// window's loop; the code after the box sends nothing more for it.
class TestPagesReleasedInModalLoops : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setRegionNameOverride(QStringLiteral("us"));
        keepNetworkOnLoopback();
        m_settings.writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QFile edid(m_data.filePath(QStringLiteral("edid.bin")));
        QVERIFY(edid.open(QIODevice::WriteOnly));
        edid.write(HdmiDialogFixture::bytesOf(HdmiDialogFixture::validImage()));
    }

    // The window stopped the SDK when it closed: the lists follow the bench again while it runs.
    void cleanup()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        m_bench.bench().host().setRunningApps({});
        keepNetworkOnLoopback();
        for (const char* serial : {m_caseSerial, kStandInSerial}) {
            if (serial && m_bench.bench().device(serial))
                m_bench.unplug(serial);
        }
        QTRY_VERIFY(AppBench::deviceMap().isEmpty());
    }

    void thePageOutlivesTheBoxAndSendsNothingAfterIt_data()
    {
        QTest::addColumn<QString>("site");
        for (const char* site :
             {"reminder before recording", "settings page, capture application running",
              "compatibility dialog after a write",
              "compatibility dialog closed", "restore question of the compatibility dialog",
              "EDID file loaded in the compatibility dialog"})
            QTest::newRow(site) << QString::fromLatin1(site);
    }

    void thePageOutlivesTheBoxAndSendsNothingAfterIt()
    {
        QFETCH(QString, site);
        const Site& shown = siteNamed(site);
        std::unique_ptr<ScriptedHttpServer> service;
        if (shown.online) {
            service = std::make_unique<ScriptedHttpServer>();
            service->answer("/", ScriptedHttpServer::reply(200, "ok"));
            NetworkEndpoints endpoints = NetworkEndpoints::closedLoopback();
            endpoints.publicSite = QString::fromLatin1(service->base());
            NetworkEndpoints::setCurrent(endpoints);
        }
        m_bench.bench().host().setRunningApps(toStrings(shown.runningApps));
        m_caseSerial = shown.serial;
        m_bench.plug(shown.model, shown.serial);
        QTRY_COMPARE(AppBench::deviceMap().size(), 1);
        const QString id = AppBench::deviceMap().keys().value(0);

        ManualProgramTime timers;
        MainWindow window;
        timers.advance(MainWindow::MaskDelayMs);
        WidgetDeviceList& list = *deviceList(window);
        QCOMPARE(list.currentDeviceId(), id);
        arrive(timers, list);

        const TORV_DEVICE_TYPE model = AppBench::deviceMap().value(id);
        QWidget* page = shown.onInformationPage
                            ? list.currentPage()
                            : stackedPages(window)->widget(findModelPageSet(model)->settingsPosition());
        QVERIFY(page);
        const QPointer<QWidget> released(page);
        const auto spies = spyOnSignals(*page);
        ScriptedFileChooser files;
        CaseWorld world{files, m_data.filePath(QStringLiteral("edid.bin"))};
        bool left = false;
        bool heldThroughTheLoop = false;
        shown.answer(
            [&] {
                leave(timers, list, shown.serial);
                // The box's own loop delivers the deletes posted inside it.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const QWidget* const held = released.data();
                heldThroughTheLoop = held && held->isHidden() && !held->parentWidget();
                for (const auto& spy : spies)
                    spy->clear();
                left = true;
            },
            world);
        shown.open(*page);
        QTRY_VERIFY(left);
        QVERIFY(heldThroughTheLoop);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(signalsSent(spies), QStringList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(released.isNull());
        QCOMPARE(list.currentDeviceId(), AppBench::deviceMap().firstKey());
    }

private:
    static std::vector<std::string> toStrings(const QStringList& texts)
    {
        std::vector<std::string> strings;
        for (const QString& text : texts)
            strings.push_back(text.toStdString());
        return strings;
    }

    // The stand-in arrives while the window shows the case's device, which stays shown.
    void arrive(ManualProgramTime& timers, const WidgetDeviceList& list)
    {
        m_bench.plug(kStandInModel, kStandInSerial);
        QTRY_VERIFY(timers.pending(&list) > 0);
        timers.advance(WidgetDeviceList::DebounceMs);
        QCOMPARE(AppBench::deviceMap().size(), 2);
    }

    // A write the dialog announced keeps the list deaf to the bus for a while: the device
    // leaves once that window is over.
    void leave(ManualProgramTime& timers, const WidgetDeviceList& list, const char* serial)
    {
        timers.advance(WidgetDeviceList::ReenumerationBusyMs);
        m_bench.unplug(serial);
        QTRY_VERIFY(timers.pending(&list) > 0);
        timers.advance(WidgetDeviceList::DebounceMs);
    }

    SettingsFolder m_settings;
    QTemporaryDir m_data;
    const char* m_caseSerial = nullptr;
    AppBench m_bench{{}, AppBench::Time::Real, hostWithNewerRelease()};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInModalLoops)
#include "test_pages_released_in_modal_loops.moc"
