// Renders every page of every model with that model's own device on whatever bench
// KYTSDK_SIM_BENCH names, into <folder>/<value>-<model>-<view>.png. Each device is picked in the
// device list as a user picks it, so the main window builds the model's tab bar and pages with
// the ids it gives them (none, one, or two for the VX92); then each view of the table below is
// taken, and then the states of the second table: the model's bench device is put in that
// state, the page reads it, and the window is taken. A model without a device on the bench is
// named on standard error and left out. Last, the dialogs of the online services are taken alone.

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DlgUEImproveMessageBox.h"
#include "online/DownloadTarget.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageSet.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DlgMultiDeviceMessageBox.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/ModelCatalog.h"
#include "sim/ProcessBench.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Long enough for the list's pick delay and a page's first state read on a loaded machine.
constexpr int kPickTimeoutMs = 10000;

QString fileName(const TorvModel& model, const char* view)
{
    return QStringLiteral("%1-%2-%3.png").arg(int(model.type), 2, 10, QLatin1Char('0')).arg(model.key,
                                                                                            QLatin1String(view));
}

bool save(const QPixmap& picture, const QDir& folder, const QString& file)
{
    if (picture.save(folder.filePath(file)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(file)));
    return false;
}

WidgetDeviceList* deviceListOf(MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

// A polling page shows its first reading at its first tick, and a page that polls on a worker
// the worker's previous run: let the first runs end, then take one refresh as the state timer
// would.
void settle(QWidget& page)
{
    for (QThread* worker : page.findChildren<QThread*>())
        worker->wait();
    if (page.metaObject()->indexOfMethod("onNotifyDeviceState()") >= 0)
        QMetaObject::invokeMethod(&page, "onNotifyDeviceState", Qt::DirectConnection);
    QApplication::processEvents();
}

// Clicks the device's entry in the list and waits until the list has shown it.
bool pick(MainWindow& window, const QString& deviceId)
{
    WidgetDeviceList* list = deviceListOf(window);
    auto* strip = list->findChild<QListWidget*>(QStringLiteral("listWidgetDeviceList"));
    int row = -1;
    for (int index = 0; index < strip->count(); ++index) {
        if (strip->item(index)->whatsThis() == deviceId)
            row = index;
    }
    if (row < 0)
        return false;
    // As a user would, bring the entry into view before clicking it.
    strip->scrollToItem(strip->item(row));
    bool shown = false;
    QEventLoop waiting;
    QObject::connect(list, &WidgetDeviceList::onTorvDeviceChanged, &waiting,
                     [&](TORV_DEVICE_TYPE, const QString& picked) {
                         shown = picked == deviceId;
                         // The list shows the page right after it announces the device.
                         QTimer::singleShot(0, &waiting, &QEventLoop::quit);
                     });
    QTimer::singleShot(kPickTimeoutMs, &waiting, &QEventLoop::quit);
    list->onListViewSelected(strip->model()->index(row, 0));
    waiting.exec();
    if (QWidget* page = list->currentPage())
        settle(*page);
    return shown;
}

// ---- the views: each gives nothing for a model that lacks it ----

std::optional<QPixmap> wholeWindow(MainWindow& window, const TorvModel&)
{
    return window.grab();
}

// The information page's whole scrolling column, on the colour the window shows behind it.
std::optional<QPixmap> infoColumn(MainWindow& window, const TorvModel&)
{
    QWidget* page = deviceListOf(window)->currentPage();
    auto* area = page ? page->findChild<QScrollArea*>() : nullptr;
    if (!area)
        return std::nullopt;
    const QImage shot = window.grab().toImage();
    QWidget* column = area->widget();
    QPixmap picture(column->size());
    picture.fill(shot.pixelColor(page->mapTo(&window, QPoint(2, 2))));
    column->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// A page of the main window's stack, in the position the model's page set gives it.
std::optional<QPixmap> stackedPage(MainWindow& window, int position)
{
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("stackedPages"));
    if (!stack || position >= stack->count())
        return std::nullopt;
    QMetaObject::invokeMethod(&window, "switchContent", Q_ARG(int, position));
    if (QWidget* page = stack->currentWidget())
        settle(*page);
    const QPixmap picture = window.grab();
    QMetaObject::invokeMethod(&window, "switchContent", Q_ARG(int, 0));
    return picture;
}

std::optional<QPixmap> extraPage(MainWindow& window, const TorvModel& model)
{
    if (findModelPageSet(model.type)->extraPageClass().isEmpty())
        return std::nullopt;
    return stackedPage(window, 1);
}

std::optional<QPixmap> settingsPage(MainWindow& window, const TorvModel& model)
{
    return stackedPage(window, findModelPageSet(model.type)->settingsPosition());
}

// The VX92 page in one source mode, chosen as a user chooses it; the rows follow once the
// workers have read the mode back.
std::optional<QPixmap> vx92SourceMode(MainWindow& window, const char* radio)
{
    QWidget* page = deviceListOf(window)->currentPage();
    auto* button = page ? page->findChild<QRadioButton*>(QLatin1String(radio)) : nullptr;
    if (!button)
        return std::nullopt;
    button->click();
    settle(*page);
    return window.grab();
}

std::optional<QPixmap> vx92ModeAA(MainWindow& window, const TorvModel&)
{
    return vx92SourceMode(window, "rbSourceAA");
}

std::optional<QPixmap> vx92ModeBB(MainWindow& window, const TorvModel&)
{
    return vx92SourceMode(window, "rbSourceBB");
}

std::optional<QPixmap> vx92ModeAB(MainWindow& window, const TorvModel&)
{
    return vx92SourceMode(window, "rbSourceAB");
}

// Waits, with the event loop running, until the registry counts this many VX92 units.
bool waitForVX92Units(int units)
{
    QEventLoop waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (UtilityToolSdkManager::instance()->getVX92Count() == units)
            waiting.quit();
    });
    poll.start(50);
    QTimer::singleShot(kPickTimeoutMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    return UtilityToolSdkManager::instance()->getVX92Count() == units;
}

// A unit with several outputs (the VX92) while a second one is plugged in on the bench: the window with the page's
// multi-device box over it. The second unit leaves again afterwards.
std::optional<QPixmap> vx92SecondUnit(MainWindow& window, const TorvModel& model)
{
    QWidget* page = deviceListOf(window)->currentPage();
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    const Sim::ModelInfo* benchModel = Sim::ModelCatalog::findByName(std::string(model.key.data(), model.key.size()));
    if (model.identity.outputKeys.isEmpty() || !page || !bench || !benchModel)
        return std::nullopt;
    Sim::DeviceDescription second;
    second.model = *benchModel;
    second.serial = "VX92SECOND";
    std::optional<QPixmap> picture;
    if (bench->plug(second).ok() && waitForVX92Units(2)) {
        QMetaObject::invokeMethod(page, "onNotifyDeviceState", Qt::DirectConnection);
        QApplication::processEvents();
        if (auto* box = page->findChild<DlgMultiDeviceMessageBox*>()) {
            picture = window.grab();
            QPainter painter(&*picture);
            painter.drawPixmap(window.mapFromGlobal(box->mapToGlobal(QPoint())), box->grab());
        }
    }
    bench->unplug(second.serial);
    waitForVX92Units(1);
    QMetaObject::invokeMethod(page, "onNotifyDeviceState", Qt::DirectConnection);
    return picture;
}

// Every view of a picked device, one picture each; a step that brings a dialog adds the row
// that opens it.
struct View {
    const char* name;
    std::optional<QPixmap> (*take)(MainWindow& window, const TorvModel& model);
};

const View kViews[] = {
    {"info", &wholeWindow},
    {"info-full", &infoColumn},
    {"extra", &extraPage},
    {"settings", &settingsPage},
    {"mode-aa", &vx92ModeAA},
    {"mode-bb", &vx92ModeBB},
    {"mode-ab", &vx92ModeAB},
    {"second-unit", &vx92SecondUnit},
};

// A model's information page with its bench device in another state (a JSON merge patch).
struct StateView {
    TORV_DEVICE_TYPE type;
    const char* name;
    const char* state;
};

const StateView kStateViews[] = {
    // The controller jack (pin 2) and the headset jack (pin 0) in use.
    {TORV_DEVICE_VX48G2, "info-controller", R"({"gpio": {"0": 1, "2": 1}})"},
    // A multi-channel (0x14) HDMI source and nothing in the jacks.
    {TORV_DEVICE_VX48G2, "info-multichannel", R"({"gpio": {"0": 0, "2": 0}, "audioFormat": 20})"},
};

std::shared_ptr<Sim::BenchDevice> benchDeviceOf(const TorvModel& model)
{
    for (const std::shared_ptr<Sim::BenchDevice>& device : Sim::processBench()->devices()) {
        if (QLatin1String(device->model().name.c_str()) == model.key)
            return device;
    }
    return nullptr;
}

bool renderStates(MainWindow& window, const TorvModel& model, const QDir& folder)
{
    for (const StateView& view : kStateViews) {
        const std::shared_ptr<Sim::BenchDevice> device = view.type == model.type ? benchDeviceOf(model) : nullptr;
        QWidget* page = deviceListOf(window)->currentPage();
        if (!device || !page)
            continue;
        const nlohmann::json before = device->state();
        device->updateState([&](nlohmann::json& state) { state.merge_patch(nlohmann::json::parse(view.state)); });
        // The worker shows its previous run: one run reads the new state, the next shows it.
        settle(*page);
        settle(*page);
        const bool saved = save(window.grab(), folder, fileName(model, view.name));
        device->updateState([&](nlohmann::json& state) { state = before; });
        settle(*page);
        settle(*page);
        if (!saved)
            return false;
    }
    return true;
}

bool renderModel(MainWindow& window, const TorvModel& model, const QString& deviceId, const QDir& folder)
{
    if (!pick(window, deviceId)) {
        std::fprintf(stderr, "the device list does not show the %s device\n", qPrintable(model.key));
        return false;
    }
    for (const View& view : kViews) {
        const std::optional<QPixmap> picture = view.take(window, model);
        if (picture && !save(*picture, folder, fileName(model, view.name)))
            return false;
    }
    return renderStates(window, model, folder);
}

// The dialogs of the online services, taken alone as <folder>/dialog-<name>.png.
struct DialogView {
    const char* name;
    std::function<QPixmap()> take;
};

template <class Dialog>
QPixmap shot(Dialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
    return dialog.grab();
}

// Nothing is fetched: the download goes to a closed local port, and the shot is taken before
// its start.
const QUrl kDownloadUrl(QStringLiteral("http://127.0.0.1:9/downloads/Ordwell-4.1.26.run"));

QPixmap networkBox(void (DlgNetworkMessageBox::*mode)())
{
    DlgNetworkMessageBox box;
    (box.*mode)();
    return shot(box);
}

QPixmap feedbackBox(int state)
{
    DlgFeedbackMessageBox box;
    box.setState(state);
    return shot(box);
}

QPixmap downloadDialog(const std::function<void(DlgDownloadMessageBox&)>& state)
{
    DlgDownloadMessageBox dialog(nullptr, kDownloadUrl, kDownloadUrl);
    state(dialog);
    return shot(dialog);
}

// The panel with the bench host's product list, once its three silent queries have answered.
QPixmap upgradePanel()
{
    WidgetSoftwareUpgrade panel;
    panel.setStyleSheet(QStringLiteral("background-color:rgb(29,29,29);"));
    int answers = 0;
    QObject::connect(&panel, &WidgetSoftwareUpgrade::requestLatestApp, [&answers] { ++answers; });
    panel.initialize();
    QElapsedTimer waited;
    waited.start();
    while (answers < 3 && waited.elapsed() < kPickTimeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return shot(panel);
}

const DialogView kDialogViews[] = {
    {"new-version", [] {
         DlgNewVersionMessageBox box;
         box.setContent(QStringLiteral("4.1.26"), QStringLiteral("<p>Faster device start.</p><p>Fixes the EDID import.</p>"));
         return shot(box);
     }},
    {"network-no-update", [] { return networkBox(&DlgNetworkMessageBox::setNoUpdateRequired); }},
    {"network-error", [] { return networkBox(&DlgNetworkMessageBox::setNetworkError); }},
    {"network-waiting", [] { return networkBox(&DlgNetworkMessageBox::setWaiting); }},
    {"download-downloading", [] {
         return downloadDialog([](DlgDownloadMessageBox& dialog) {
             dialog.downloadInfo(42, QString(), QStringLiteral("Remaining: 12 seconds"), QString(), QString());
         });
     }},
    {"download-failed", [] { return downloadDialog([](DlgDownloadMessageBox& dialog) { dialog.downloadFail(); }); }},
    {"download-complete", [] { return downloadDialog([](DlgDownloadMessageBox& dialog) { dialog.downloadFinish(); }); }},
    {"software-upgrade", &upgradePanel},
    {"consent", [] {
         DlgUEImproveMessageBox dialog;
         return shot(dialog);
     }},
    {"feedback-hint", [] { return feedbackBox(DlgFeedbackMessageBox::Hint); }},
    {"feedback-sending", [] { return feedbackBox(DlgFeedbackMessageBox::Sending); }},
    {"feedback-done", [] { return feedbackBox(DlgFeedbackMessageBox::Done); }},
    {"feedback-failed", [] { return feedbackBox(DlgFeedbackMessageBox::Failed); }},
    {"end-of-service", [] {
         DlgSoftwareServiceNotice notice;
         return shot(notice);
     }},
};

bool renderDialogs(const QDir& folder)
{
    QTemporaryDir downloads;
    DownloadTarget::setDownloadFolderOverride(downloads.path());
    for (const DialogView& view : kDialogViews) {
        if (!save(view.take(), folder, QStringLiteral("dialog-%1.png").arg(QLatin1String(view.name))))
            return false;
    }
    DownloadTarget::setDownloadFolderOverride(std::nullopt);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    MainWindow window;
    window.show();
    QApplication::processEvents();
    const DeviceRecognition::DeviceMap devices = UtilityToolSdkManager::instance()->getDeviceMap();
    for (const TorvModel& model : torvModelTable()) {
        const QString deviceId = devices.key(model.type);
        if (deviceId.isEmpty())
            std::fprintf(stderr, "no %s device on the bench: its pages are left out\n", qPrintable(model.key));
        else if (!renderModel(window, model, deviceId, folder))
            return 1;
    }
    return renderDialogs(folder) ? 0 : 1;
}
