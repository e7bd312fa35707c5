// Renders every page of every model with that model's own device on whatever bench
// KYTSDK_SIM_BENCH names, into <folder>/<value>-<model>-<view>.png. Each device is picked in the
// device list as a user picks it, so the main window builds the model's tab bar and pages with
// the ids it gives them (none, one, or two for the VX92); then each view of the table below is
// taken, and then the states of the second table: the model's bench device is put in that
// state, the page reads it, and the window is taken. A model without a device on the bench is
// named on standard error and left out.

#include "shell/MainWindow.h"
#include "shell/ModelPageSet.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/ProcessBench.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <cstdio>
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

// A page that polls on a worker shows the worker's previous run: let the first run end, then
// take one refresh as the state timer would.
void settle(QWidget& page)
{
    const auto workers = page.findChildren<QThread*>();
    for (QThread* worker : workers)
        worker->wait();
    if (!workers.isEmpty())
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
    return 0;
}
