// Renders every page of every model with that model's own device on whatever bench
// KYTSDK_SIM_BENCH names, into <folder>/<value>-<model>-<view>.png. Each device is picked in the
// device list as a user picks it, so the main window builds the model's tab bar and pages with
// the ids it gives them (none, one, or two for the VX92); then each view of the table below is
// taken, and then the states of the second table: the model's bench device is put in that
// state, the page reads it, and the window is taken. Which views a model has comes from the
// program's rows. After the pick and after every view the window must show that model alone (its
// tab bar, list page and pages); otherwise the run stops, naming what it shows. A model without
// a device on the bench is named on standard error and left out. Last, the dialogs of the
// online services are taken alone.
//
// Two runs of one build with the same settings folder (scripts/screenshots keeps one beside the
// output) give the same pictures byte for byte: a picture is taken once what it shows has
// happened (the settings page's update checks answered, a page's or dialog's first steps run,
// its workers' reads ended), never after a fixed time; the throughput meters run on a time
// paced by the streams' frames; text cursors do not blink; the download dialogs show a folder
// of the settings folder, and the report-log dialog only the logs the tool writes.

#include "tools/FramePacedStreams.h"
#include "tools/FramePacedTime.h"

#include "pages/capture-info/CaptureInfoControlsPage.h"
#include "pages/capture-info/CaptureInfoFixedPage.h"
#include "pages/capture-info/CaptureInfoPage.h"
#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/capture-info/WidgetVX92DevInfo.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormLookup.h"
#include "pages/lighting/LightingPage.h"
#include "pages/lighting/LightingPageRow.h"
#include "pages/performance-test/WidgetVX92PerformanceTest.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/SettingsPageRow.h"
#include "pages/webcam-info/WebcamInfoPage.h"
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/UiText.h"
#include "online/DlgDownloadMessageBox.h"
#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/DlgReportLog.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DlgUEImproveMessageBox.h"
#include "online/DownloadTarget.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"
#include "shell/ModelTaskbar.h"
#include "shell/PageFactory.h"
#include "shell/ProgramStart.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "services/CommonSettingManager.h"
#include "shell/DeviceCleanupWizardRow.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/DeviceListEntryRow.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "widgets/DlgMultiDeviceMessageBox.h"
#include "services/Region.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchDiscovery.h"
#include "sim/ModelCatalog.h"
#include "sim/ProcessBench.h"
#include "sim/protocols/StateValues.h"
#include "sim/SysfsTree.h"

#include <nlohmann/json.hpp>

#include <QAbstractButton>
#include <filesystem>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleHints>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <iterator>
#include <functional>
#include <optional>

namespace {

// Long enough for the list's pick delay and a page's first state read on a loaded machine.
constexpr int kPickTimeoutMs = 10000;
// Long enough for a settings page's reachability probes and its panel's answers on a loaded
// machine; the run stops when they take longer.
constexpr int kUpdateChecksTimeoutMs = 60000;
// The products the update panel asks the software service about: the application, Flowdesk and
// its OBS plug-in; each query is answered once.
constexpr int kPanelProducts = 3;
// Longer than any page or dialog waits before it starts on its device.
constexpr int kStartStepsTimeoutMs = 10000;
// A performance test run takes about 7.2 s.
constexpr int kRunTimeoutMs = 20000;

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

// Runs the event loop until condition holds, looking every 20 ms; false when it still does not
// after limitMs.
bool waitUntil(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > limitMs)
            return false;
        QEventLoop looking;
        QTimer::singleShot(20, &looking, &QEventLoop::quit);
        looking.exec();
    }
    return true;
}

WidgetDeviceList* deviceListOf(MainWindow& window)
{
    return FormLookup::require<WidgetDeviceList>(window, "WidgetDeviceList");
}

// The window's stack: the device list at 0, then the picked model's pages.
QStackedWidget* pagesOf(MainWindow& window)
{
    return FormLookup::require<QStackedWidget>(window, "stackedPages");
}

// The tab bar the window shows; a bar the window replaced may still wait for its deletion.
ModelTaskbar* shownTaskbar(MainWindow& window)
{
    for (ModelTaskbar* bar : window.findChildren<ModelTaskbar*>()) {
        if (bar->isVisible())
            return bar;
    }
    qFatal("the window shows no tab bar");
}

// Shows a page of the stack as the tab bar's click does, leaving the bar's look as it is.
void showPosition(MainWindow& window, int position)
{
    emit shownTaskbar(window)->taskbarClicked(position);
}

// The settings page the window built for a model.
SettingsPage* settingsPageOf(MainWindow& window, TORV_DEVICE_TYPE type)
{
    return qobject_cast<SettingsPage*>(pagesOf(window)->widget(findModelPageStack(type)->settingsPosition()));
}

template <class Page>
bool tickAs(QWidget& page)
{
    auto* polling = qobject_cast<Page*>(&page);
    if (polling)
        polling->onNotifyDeviceState();
    return polling != nullptr;
}

// One tick of the state timer, on the pages that poll their device's input state.
void tick(QWidget& page)
{
    static_cast<void>(tickAs<CaptureInfoPage>(page) || tickAs<CaptureInfoFixedPage>(page)
                      || tickAs<CaptureInfoControlsPage>(page) || tickAs<WidgetVX92DevInfo>(page));
}

// A polling page shows its first reading at its first tick, and a page that polls on a worker
// the worker's previous run: let the first runs end, then take one refresh as the state timer
// would.
void settle(QWidget& page)
{
    for (QThread* worker : page.findChildren<QThread*>())
        worker->wait();
    tick(page);
    QApplication::processEvents();
}

// The model a visible tab bar is for, told by its device-information tab and that tab's label;
// null for none.
const TorvModel* taskbarModel(const ModelTaskbar& bar)
{
    for (const TorvModel& model : torvModelTable()) {
        const QByteArray name = "btn" + QByteArray(model.key.data(), model.key.size()) + "DevInfo";
        auto* tab = FormLookup::find<QPushButton>(bar, name.constData());
        if (tab && tab->text() == QString(model.tabLabel))
            return &model;
    }
    return nullptr;
}

// What the window shows of another model than the one it should: its tab bar, its list page,
// its page set; empty when the window shows only the model's own. A device that leaves the bus
// while another is picked has the list rebuild parts of the window for its first device.
QString strayParts(MainWindow& window, const TorvModel& model)
{
    QStringList stray;
    for (ModelTaskbar* bar : window.findChildren<ModelTaskbar*>()) {
        const TorvModel* shown = bar->isVisible() ? taskbarModel(*bar) : &model;
        if (shown != &model)
            stray << QStringLiteral("the tab bar of %1").arg(shown ? QString(shown->key) : QStringLiteral("no model"));
    }
    const WidgetDeviceList* list = deviceListOf(window);
    if (list->currentType() != model.type)
        stray << QStringLiteral("the list page of model %1").arg(int(list->currentType()));
    const QStackedWidget* stack = pagesOf(window);
    const ModelPageStack& pages = *findModelPageStack(model.type);
    QWidget* settings = stack->widget(pages.settingsPosition());
    const bool modelsPages = stack->count() == model.tabCount() && settings
                             && pages.settingsPageClass() == QLatin1String(settings->metaObject()->className());
    if (!modelsPages)
        stray << QStringLiteral("%1 stacked pages").arg(stack->count() - 1);
    return stray.join(QStringLiteral(", "));
}

// Whether the window shows the model alone; names what else it shows on standard error.
bool showsModel(MainWindow& window, const TorvModel& model, const char* view)
{
    const QString stray = strayParts(window, model);
    if (!stray.isEmpty())
        std::fprintf(stderr, "the %s view of %s shows %s\n", view, qPrintable(model.key), qPrintable(stray));
    return stray.isEmpty();
}

// Counts the answers of the update panel of a settings page from the page's build on; the
// panel asks once the page's reachability probes have ended. A page without a panel waits for
// none.
class PanelAnswers {
public:
    void follow(SettingsPage* page, QObject* context)
    {
        auto* panel = page ? FormLookup::find<WidgetSoftwareUpgrade>(*page, "WidgetSoftwareUpgrade") : nullptr;
        m_expected = panel ? kPanelProducts : 0;
        m_count = 0;
        if (panel)
            QObject::connect(panel, &WidgetSoftwareUpgrade::requestLatestApp, context, [this] { ++m_count; });
    }
    bool complete() const { return m_count >= m_expected; }

private:
    int m_expected = 0;
    int m_count = 0;
};

// Clicks the device's entry in the list and waits until the list has shown it, the model's tab
// bar and pages beside it, and the settings page's update checks have ended: their answers
// mark the settings tab.
bool pick(MainWindow& window, const TorvModel& model, const QString& deviceId)
{
    WidgetDeviceList* list = deviceListOf(window);
    auto* strip = FormLookup::require<QListWidget>(*list, "listWidgetDeviceList");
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
    PanelAnswers answers;
    QEventLoop waiting;
    // The window builds the pages on this signal before this receiver runs.
    QObject::connect(list, &WidgetDeviceList::onTorvDeviceChanged, &waiting,
                     [&](TORV_DEVICE_TYPE type, const QString& picked) {
                         shown = picked == deviceId;
                         answers.follow(settingsPageOf(window, type), &waiting);
                         // The list shows the page right after it announces the device.
                         QTimer::singleShot(0, &waiting, &QEventLoop::quit);
                     });
    QTimer::singleShot(kPickTimeoutMs, &waiting, &QEventLoop::quit);
    list->onListViewSelected(strip->model()->index(row, 0));
    waiting.exec();
    if (!shown) {
        std::fprintf(stderr, "the device list does not show the %s device\n", qPrintable(model.key));
        return false;
    }
    if (!waitUntil([&answers] { return answers.complete(); }, kUpdateChecksTimeoutMs)) {
        std::fprintf(stderr, "the update checks of the %s settings page do not end\n", qPrintable(model.key));
        return false;
    }
    if (QWidget* page = list->currentPage())
        settle(*page);
    return showsModel(window, model, "picked");
}

// ---- the views: each gives nothing for a model that lacks it ----

std::optional<QPixmap> wholeWindow(MainWindow& window, const TorvModel&)
{
    return window.grab();
}

// A page's whole scrolling column, on the colour the window shows behind it.
std::optional<QPixmap> columnOf(MainWindow& window, QWidget* page)
{
    auto* area = page ? FormLookup::find<QScrollArea>(*page, "scrollArea") : nullptr;
    if (!area)
        return std::nullopt;
    const QImage shot = window.grab().toImage();
    QWidget* column = area->widget();
    QPixmap picture(column->size());
    picture.fill(shot.pixelColor(page->mapTo(&window, QPoint(2, 2))));
    column->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

std::optional<QPixmap> infoColumn(MainWindow& window, const TorvModel&)
{
    return columnOf(window, deviceListOf(window)->currentPage());
}

// A page of the main window's stack, in the position the model's page set gives it.
std::optional<QPixmap> stackedPage(MainWindow& window, int position)
{
    QStackedWidget* stack = pagesOf(window);
    if (position >= stack->count())
        return std::nullopt;
    showPosition(window, position);
    if (QWidget* page = stack->currentWidget())
        settle(*page);
    const QPixmap picture = window.grab();
    showPosition(window, 0);
    return picture;
}

// Runs the event loop until the waits that a page or dialog has started for its first steps
// (a start delay, a first read) have run, but not its timers' periods; the run stops when they
// have not after kStartStepsTimeoutMs.
void waitForStartSteps(const QObject& owner)
{
    const auto& time = dynamic_cast<const FramePacedTime&>(ProgramTime::current());
    if (!waitUntil([&] { return !time.oneOffWaitsPending(owner); }, kStartStepsTimeoutMs))
        qFatal("%s does not start", owner.metaObject()->className());
}

// The Realtek-chip form's reference member: the lighting variants below are pictured on its page
// alone.
bool isLightingReference(const TorvModel& model)
{
    const LightingPageRow* row = findModelRow(LightingPageRow::table(), model.type);
    return row && row->pageClass() == LightingPageRow::kRealtekChipContext;
}

// A lighting page touches its device only after its start delay: the picture is taken once it
// shows the device's lighting.
std::optional<QPixmap> extraPage(MainWindow& window, const TorvModel& model)
{
    QWidget* page = pagesOf(window)->widget(1);
    if (findModelPageStack(model.type)->extraPageClass().isEmpty() || !page)
        return std::nullopt;
    waitForStartSteps(*page);
    return stackedPage(window, 1);
}

LightingPage* lightingPageOf(MainWindow& window, const TorvModel& model)
{
    return isLightingReference(model) ? qobject_cast<LightingPage*>(pagesOf(window)->widget(1)) : nullptr;
}

// The VX48G2 lighting page on an effect that greys the colour rows.
std::optional<QPixmap> lightingGreyed(MainWindow& window, const TorvModel& model)
{
    LightingPage* page = lightingPageOf(window, model);
    if (!page)
        return std::nullopt;
    FormLookup::require<QAbstractButton>(*page, "btnRainbow")->click();
    return stackedPage(window, 1);
}

std::shared_ptr<Sim::BenchDevice> benchDeviceOf(const TorvModel& model);

// The VX48G2 lighting page while Windows Dynamic Lighting drives the lights; given back after.
std::optional<QPixmap> lightingDynamic(MainWindow& window, const TorvModel& model)
{
    LightingPage* page = lightingPageOf(window, model);
    const std::shared_ptr<Sim::BenchDevice> device = page ? benchDeviceOf(model) : nullptr;
    if (!device)
        return std::nullopt;
    const auto setDynamicLighting = [&](bool on) {
        device->updateState([on](nlohmann::json& state) { state["dynamicLighting"] = on; });
        page->onDynamicLightingDetect();
    };
    setDynamicLighting(true);
    const std::optional<QPixmap> picture = stackedPage(window, 1);
    setDynamicLighting(false);
    return picture;
}

std::optional<QPixmap> settingsPage(MainWindow& window, const TorvModel& model)
{
    return stackedPage(window, findModelPageStack(model.type)->settingsPosition());
}

// The capture settings page's whole column, every section of it.
std::optional<QPixmap> settingsColumn(MainWindow& window, const TorvModel& model)
{
    QStackedWidget* stack = pagesOf(window);
    const int position = findModelPageStack(model.type)->settingsPosition();
    const bool capture = model.pageFamily == TorvPageFamily::CaptureGroupA || model.pageFamily == TorvPageFamily::CaptureGroupB;
    if (!capture || position >= stack->count())
        return std::nullopt;
    showPosition(window, position);
    const std::optional<QPixmap> picture = columnOf(window, stack->currentWidget());
    showPosition(window, 0);
    return picture;
}

std::shared_ptr<Sim::BenchDevice> benchDeviceOf(const TorvModel& model)
{
    for (const std::shared_ptr<Sim::BenchDevice>& device : Sim::processBench()->devices()) {
        if (QLatin1String(device->model().name.c_str()) == model.key)
            return device;
    }
    return nullptr;
}

// The model's settings page built on its own for the listed device, in the place of the
// window's pages; prepare acts on it before its whole column is pictured.
std::optional<QPixmap> ownSettingsColumn(MainWindow& window, const TorvModel& model,
                                         const std::function<void(QWidget&)>& prepare = {})
{
    const QString id = UtilityToolSdkManager::instance()->getDeviceIdByPid(model.identity.controllerKey);
    std::unique_ptr<QWidget> page(PageFactory::create({findModelPageStack(model.type)->settingsPageClass(), &window, {id}}));
    if (!page)
        return std::nullopt;
    if (prepare)
        prepare(*page);
    page->setGeometry(pagesOf(window)->geometry());
    page->show();
    return columnOf(window, page.get());
}

bool hasInlineLinkSection(const TorvModel& model)
{
    const SettingsPageRow* row = findModelRow(SettingsPageRow::rows(), model.type);
    return row && row->pcieLink == SettingsPageRow::PcieLink::Inline;
}

// A settings page with the PCIe link section of its own (the VX19's) on a link of the given
// speed (as sysfs writes it) and width: its device section shows for slow links only. The page
// is built on its own for the listed device, whose link is its host controller's.
std::optional<QPixmap> settingsOnLink(MainWindow& window, const TorvModel& model, const char* speed, const char* width)
{
    const std::shared_ptr<Sim::BenchDevice> device = hasInlineLinkSection(model) ? benchDeviceOf(model) : nullptr;
    if (!device)
        return std::nullopt;
    const std::filesystem::path host =
        Sim::processBench()->discovery().sysfsRoot() / "devices/pci0000:00/0000:00:14.0";
    // The link is read through the version of the box's USB device.
    for (const std::filesystem::path& usbDevice : Sim::processBench()->discovery().deviceFolders(device->serial()))
        Sim::SysfsTree::write(usbDevice, "bcdDevice", "0100");
    for (const char* attribute : {"current_link_speed", "max_link_speed"})
        Sim::SysfsTree::write(host, attribute, speed);
    for (const char* attribute : {"current_link_width", "max_link_width"})
        Sim::SysfsTree::write(host, attribute, width);
    return ownSettingsColumn(window, model);
}

std::optional<QPixmap> slowLink(MainWindow& window, const TorvModel& model)
{
    return settingsOnLink(window, model, "2.5 GT/s PCIe", "1");
}

std::optional<QPixmap> fastLink(MainWindow& window, const TorvModel& model)
{
    return settingsOnLink(window, model, "8.0 GT/s PCIe", "4");
}

// The device's troubleshooting output, as the bench keeps it: a Realtek box's "cdc", a UVC
// box's debug bit (byte 23, bit 0, of its settings block, selector 11).
void setLogOutput(nlohmann::json& state, bool on)
{
    if (state.contains("cdc")) {
        state["cdc"] = on ? 1 : 0;
        return;
    }
    const nlohmann::json::json_pointer blocks("/extensionUnit/blocks");
    if (!state.contains(blocks) || !state[blocks].is_array())
        return;
    nlohmann::json& list = state[blocks];
    for (std::size_t index = 0; index < list.size(); ++index) {
        nlohmann::json& block = list[index];
        if (!block.is_object() || Sim::StateValues::integerAt(block, "selector", -1) != 11 || !block.contains("data"))
            continue;
        nlohmann::json& data = block["data"];
        if (data.is_array() && data.size() > 23)
            data[23] = on ? (data[23].get<int>() | 1) : (data[23].get<int>() & ~1);
    }
}

// The call that switches the device's troubleshooting output: a Realtek box's chip call, a UVC
// box's extension-unit write.
std::string switchCallOf(const Sim::BenchDevice& device)
{
    return device.state().contains("cdc") ? "chip.AT_USB_CDC_OnOff" : "xu.set";
}

// The recording box of the models whose recording is pictured: group A's on its reference member,
// and every box's; none for the others.
std::optional<TroubleshootingRecordingRow> picturedRecording(const TorvModel& model)
{
    const SettingsPageRow* row = findModelRow(SettingsPageRow::rows(), model.type);
    if (!row || !(isLightingReference(model) || row->form == SettingsPageRow::Form::Full))
        return std::nullopt;
    return row->recording;
}

// The Stop's calls that switch the device: a box that disconnects its debug output first sends
// two. Each is refused, for the last one that went through would take the device off the bus.
int stopSwitchCalls(const TroubleshootingRecordingRow& recording)
{
    return recording.switchOffDisconnects ? 2 : 1;
}

// The settings page built while its device's troubleshooting output is on, so its box records
// from the start; with offerReport, Stop is pressed and the box offers the report. The box
// refuses each of the Stop's switches, which would take it off the bus for a while, so the views
// after this one, and the next model's pick, find it; the output is switched off again after.
std::optional<QPixmap> recordingAtStart(MainWindow& window, const TorvModel& model, bool offerReport)
{
    const std::optional<TroubleshootingRecordingRow> recording = picturedRecording(model);
    const std::shared_ptr<Sim::BenchDevice> device = recording ? benchDeviceOf(model) : nullptr;
    if (!device)
        return std::nullopt;
    device->updateState([](nlohmann::json& state) { setLogOutput(state, true); });
    const int refusedCalls = stopSwitchCalls(*recording);
    const auto pressStop = [offerReport, &device, refusedCalls](QWidget& page) {
        if (!offerReport)
            return;
        Sim::processBench()->faults().failNext(device->serial(), switchCallOf(*device), refusedCalls,
                                               {Sim::FaultKind::TransferFails});
        FormLookup::require<QAbstractButton>(page, "btnStop")->click();
    };
    const std::optional<QPixmap> picture = ownSettingsColumn(window, model, pressStop);
    device->updateState([](nlohmann::json& state) { setLogOutput(state, false); });
    return picture;
}

std::optional<QPixmap> recordingOn(MainWindow& window, const TorvModel& model)
{
    return recordingAtStart(window, model, false);
}

std::optional<QPixmap> reportOffered(MainWindow& window, const TorvModel& model)
{
    return recordingAtStart(window, model, true);
}

// The VX92 page in one source mode, chosen as a user chooses it; the rows follow once the
// workers have read the mode back.
std::optional<QPixmap> vx92SourceMode(MainWindow& window, const char* radio)
{
    auto* page = qobject_cast<WidgetVX92DevInfo*>(deviceListOf(window)->currentPage());
    if (!page)
        return std::nullopt;
    FormLookup::require<QRadioButton>(*page, radio)->click();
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
    return waitUntil([units] { return UtilityToolSdkManager::instance()->getVX92Count() == units; }, kPickTimeoutMs);
}

// A unit with several outputs (the VX92) while a second one is plugged in on the bench: the window with the page's
// multi-device box over it. The second unit leaves again afterwards.
std::optional<QPixmap> vx92SecondUnit(MainWindow& window, const TorvModel& model)
{
    auto* page = qobject_cast<WidgetVX92DevInfo*>(deviceListOf(window)->currentPage());
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    const Sim::ModelInfo* benchModel = Sim::ModelCatalog::findByName(std::string(model.key.data(), model.key.size()));
    if (model.identity.outputKeys.isEmpty() || !page || !bench || !benchModel)
        return std::nullopt;
    Sim::DeviceDescription second;
    second.model = *benchModel;
    second.serial = "VX92SECOND";
    std::optional<QPixmap> picture;
    if (bench->plug(second).ok() && waitForVX92Units(2)) {
        page->onNotifyDeviceState();
        QApplication::processEvents();
        if (auto* box = FormLookup::find<DlgMultiDeviceMessageBox>(*page, "DlgMultiDeviceMessageBox")) {
            picture = window.grab();
            QPainter painter(&*picture);
            painter.drawPixmap(window.mapFromGlobal(box->mapToGlobal(QPoint())), box->grab());
        }
    }
    bench->unplug(second.serial);
    waitForVX92Units(1);
    page->onNotifyDeviceState();
    return picture;
}

// The model's HDMI compatibility dialog for the picked device, as it opens and after arrange
// shows another part of it; arrange changes nothing on the device.
std::optional<QPixmap> hdmiDialog(MainWindow& window, const TorvModel& model, void (*arrange)(QDialog& dialog))
{
    const QString deviceId = deviceListOf(window)->currentDeviceId();
    std::unique_ptr<QDialog> dialog(createHdmiDialog(model.type, nullptr, deviceId));
    if (!dialog)
        return std::nullopt;
    dialog->show();
    // A dialog may read its device a moment after it opens (the VX92's, after 500 ms).
    waitForStartSteps(*dialog);
    if (arrange)
        arrange(*dialog);
    QApplication::processEvents();
    return dialog->grab();
}

std::optional<QPixmap> hdmiMergePage(MainWindow& window, const TorvModel& model)
{
    return hdmiDialog(window, model, nullptr);
}

// The copy page as the copy mode shows it, without writing the mode; nothing for a member
// without modes.
std::optional<QPixmap> hdmiCopyPage(MainWindow& window, const TorvModel& model)
{
    const HdmiDialogRow* row = findModelRow(HdmiDialogRow::rows(), model.type);
    const bool hasCopyPage = row && (row->form == HdmiDialogRow::Form::Reference || row->form == HdmiDialogRow::Form::PcieCard);
    if (!hasCopyPage)
        return std::nullopt;
    return hdmiDialog(window, model, [](QDialog& dialog) {
        FormLookup::require<QRadioButton>(dialog, "rbCopy")->setChecked(true);
        FormLookup::require<QStackedWidget>(dialog, "stackedWidget")->setCurrentIndex(0);
    });
}

std::optional<QPixmap> hdmiCustomSize(MainWindow& window, const TorvModel& model)
{
    return hdmiDialog(window, model, [](QDialog& dialog) {
        if (auto* size = FormLookup::find<QComboBox>(dialog, "cbMonitorSize"))
            size->setCurrentIndex(size->count() - 1);
    });
}

// The performance test's page at stack position 1 once one run on the bench's scripted streams
// has ended (about 7 s), run on first use; null for a model without it.
WidgetVX92PerformanceTest* finishedPerformanceTest(MainWindow& window)
{
    auto* page = qobject_cast<WidgetVX92PerformanceTest*>(pagesOf(window)->widget(1));
    if (!page)
        return nullptr;
    auto* start = FormLookup::require<QPushButton>(*page, "btnStartTest");
    auto* result = FormLookup::require<QWidget>(*page, "widgetResult");
    if (result->isHidden()) {
        start->click();
        waitUntil([start] { return start->isEnabled(); }, kRunTimeoutMs);
    }
    return result->isHidden() ? nullptr : page;
}

// The finished run with the first channel whose verdict is the one asked for.
std::optional<QPixmap> performanceVerdict(MainWindow& window, bool passed)
{
    WidgetVX92PerformanceTest* page = finishedPerformanceTest(window);
    if (!page)
        return std::nullopt;
    auto* channels = FormLookup::require<QComboBox>(*page, "cbUsb");
    auto* speed = FormLookup::require<QLabel>(*page, "lblSpeedResult");
    // The pass colour of the number tells the verdict.
    for (int position = 0; position < channels->count(); ++position) {
        channels->setCurrentIndex(position);
        if (speed->styleSheet().contains(QLatin1String("92,196,89")) == passed)
            return stackedPage(window, 1);
    }
    return std::nullopt;
}

std::optional<QPixmap> performancePassed(MainWindow& window, const TorvModel&)
{
    return performanceVerdict(window, true);
}

std::optional<QPixmap> performanceFailed(MainWindow& window, const TorvModel&)
{
    return performanceVerdict(window, false);
}

// The boxes of a page's collapsible sections that show now: the collapse boxes (fold) or the
// expand boxes below the titles.
QList<QCheckBox*> shownSectionBoxes(QWidget& page, bool expandBoxes)
{
    QList<QCheckBox*> boxes;
    for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
        const bool expands = box->objectName().startsWith(QLatin1String("ckbExpandDown"));
        if (box->objectName().startsWith(QLatin1String("ckbExpand")) && expands == expandBoxes && box->isVisibleTo(&page))
            boxes << box;
    }
    return boxes;
}

// A webcam information page with every section folded, then unfolded again.
std::optional<QPixmap> foldedSections(MainWindow& window, const TorvModel&)
{
    auto* page = qobject_cast<WebcamInfoPage*>(deviceListOf(window)->currentPage());
    if (!page)
        return std::nullopt;
    for (QCheckBox* box : shownSectionBoxes(*page, false))
        box->click();
    settle(*page);
    const QPixmap picture = window.grab();
    for (QCheckBox* box : shownSectionBoxes(*page, true))
        box->click();
    settle(*page);
    return picture;
}

bool gatesMultiChannelByRegion(const TorvModel& model)
{
    const CaptureInfoPageRow* row = findModelRow(CaptureInfoPageRow::rows(), model.type);
    return row && row->multiChannel && row->multiChannelGate == CaptureInfoPageRow::MultiChannelGate::RegionalFirmware;
}

// An information page whose multi-channel needs a firmware of the region, as a user in region
// "cn" sees it: there the demo device's firmware is below what multi-channel needs. The page is
// built on its own for the device the list shows, at the size the list gives its page.
std::optional<QPixmap> multiChannelInChina(MainWindow& window, const TorvModel& model)
{
    const WidgetDeviceList* list = deviceListOf(window);
    const DeviceInfoPageRow* row = findDeviceInfoPageRow(model.type);
    if (!gatesMultiChannelByRegion(model) || !row || !list->currentPage())
        return std::nullopt;
    setRegionNameOverride(QStringLiteral("CN"));
    std::unique_ptr<DevicePage> page(PageFactory::create({row->pageClass(), nullptr, {list->currentDeviceId()}}));
    setRegionNameOverride(std::nullopt);
    if (!page)
        return std::nullopt;
    page->resize(list->currentPage()->size());
    settle(*page);
    const QPixmap picture = page->grab();
    page->releaseDevice();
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
    {"info-folded", &foldedSections},
    {"extra", &extraPage},
    {"settings", &settingsPage},
    {"settings-full", &settingsColumn},
    {"settings-link-shown", &slowLink},
    {"settings-link-hidden", &fastLink},
    {"settings-recording", &recordingOn},
    {"settings-report-offered", &reportOffered},
    {"mode-aa", &vx92ModeAA},
    {"mode-bb", &vx92ModeBB},
    {"mode-ab", &vx92ModeAB},
    {"second-unit", &vx92SecondUnit},
    {"extra-greyed", &lightingGreyed},
    {"extra-dynamic-lighting", &lightingDynamic},
    {"hdmi-merge", &hdmiMergePage},
    {"hdmi-copy", &hdmiCopyPage},
    {"hdmi-custom", &hdmiCustomSize},
    {"performance-passed", &performancePassed},
    {"performance-failed", &performanceFailed},
    {"info-cn", &multiChannelInChina},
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
    // The KM63R in each focus mode: manual, continuous autofocus, one-shot autofocus.
    {TORV_DEVICE_KM63R, "info-focus-manual", R"({"controls": {"focus": {"auto": false}}})"},
    {TORV_DEVICE_KM63R, "info-focus-auto", R"({"controls": {"focus": {"auto": true}}, "focusChipRegister": 32})"},
    {TORV_DEVICE_KM63R, "info-focus-fixed", R"({"controls": {"focus": {"auto": true}}, "focusChipRegister": 16})"},
};

// A webcam page reads its camera once, when it is built: the device is picked again, and the
// picture is its whole column.
bool renderStates(MainWindow& window, const TorvModel& model, const QString& deviceId, const QDir& folder)
{
    for (const StateView& view : kStateViews) {
        const std::shared_ptr<Sim::BenchDevice> device = view.type == model.type ? benchDeviceOf(model) : nullptr;
        QWidget* page = deviceListOf(window)->currentPage();
        if (!device || !page)
            continue;
        const nlohmann::json before = device->state();
        device->updateState([&](nlohmann::json& state) { state.merge_patch(nlohmann::json::parse(view.state)); });
        const bool readOnce = model.pageFamily == TorvPageFamily::Webcam;
        if (readOnce) {
            pick(window, model, deviceId);
        } else {
            // The worker shows its previous run: one run reads the new state, the next shows it.
            settle(*page);
            settle(*page);
        }
        const std::optional<QPixmap> picture = readOnce ? infoColumn(window, model) : window.grab();
        const bool saved =
            picture && showsModel(window, model, view.name) && save(*picture, folder, fileName(model, view.name));
        device->updateState([&](nlohmann::json& state) { state = before; });
        if (readOnce) {
            pick(window, model, deviceId);
        } else {
            settle(*page);
            settle(*page);
        }
        if (!saved) {
            std::fprintf(stderr, "the %s view of %s was not saved\n", view.name, qPrintable(model.key));
            return false;
        }
    }
    return true;
}

// Takes one view of the picked model's device and saves it, unless the model lacks it; the
// window must still show that model alone.
bool renderView(MainWindow& window, const TorvModel& model, const View& view, const QDir& folder, const QString& file)
{
    const std::optional<QPixmap> picture = view.take(window, model);
    return !picture || (showsModel(window, model, view.name) && save(*picture, folder, file));
}

bool renderModel(MainWindow& window, const TorvModel& model, const QString& deviceId, const QDir& folder)
{
    if (!pick(window, model, deviceId))
        return false;
    for (const View& view : kViews) {
        if (!renderView(window, model, view, folder, fileName(model, view.name)))
            return false;
    }
    return renderStates(window, model, deviceId, folder);
}

// The languages whose texts run longest or need faces of their own, as file-name suffixes.
const struct {
    int language;
    const char* suffix;
} kPageLanguages[] = {{4, "de"}, {8, "ko"}, {9, "th"}, {1, "tw"}};

// The ten languages by their stored index, as file-name suffixes.
const char* const kLanguageSuffixes[] = {"en", "tw", "ja", "cn", "de", "es", "ru", "fr", "ko", "th"};

// As the settings page's language combo switches it: the catalogue and the window's texts,
// through the picked model's settings page.
void switchLanguage(MainWindow& window, int language)
{
    SettingsPage* settings = settingsPageOf(window, deviceListOf(window)->currentType());
    if (!settings)
        qFatal("the window shows no settings page to switch the language on");
    settings->onSoftwareLanguageChanged(language);
}

// The language and the font it is shown in.
void setLanguage(MainWindow& window, int language)
{
    ProgramStart::applyFont(language);
    switchLanguage(window, language);
}

// Each model's information and settings page in those languages; picking another model's
// device builds the pages anew, in the language set.
bool renderLanguages(MainWindow& window, const DeviceRecognition::DeviceMap& devices, const QDir& folder)
{
    const View views[] = {{"info", &wholeWindow}, {"settings", &settingsPage}};
    for (const auto& [language, suffix] : kPageLanguages) {
        setLanguage(window, language);
        for (const TorvModel& model : torvModelTable()) {
            const QString deviceId = devices.key(model.type);
            if (deviceId.isEmpty())
                continue;
            if (!pick(window, model, deviceId))
                return false;
            for (const View& view : views) {
                const QByteArray name = QByteArray(view.name) + '-' + suffix;
                if (!renderView(window, model, view, folder, fileName(model, name.constData())))
                    return false;
            }
        }
    }
    setLanguage(window, 0);
    return true;
}

// The EDID message box in each of its looks, once for all models.
bool renderEdidMessageBoxes(const QDir& folder)
{
    const struct {
        const char* name;
        void (*set)(DlgEDIDMessageBox& box);
    } looks[] = {
        {"restore", [](DlgEDIDMessageBox& box) { box.setRestoreQuestion(); }},
        {"loaded", [](DlgEDIDMessageBox& box) { box.setLoadResult(true); }},
        {"load-failed", [](DlgEDIDMessageBox& box) { box.setLoadResult(false); }},
        {"failure", [](DlgEDIDMessageBox& box) {
             box.setFailure(uiText("DlgEDIDMessageBox", "LAB_LOAD"),
                            uiText("DlgEDIDMessageBox", "LAB_LOAD_FAIL_SHORT").arg(128).arg(256));
         }},
    };
    for (const auto& look : looks) {
        DlgEDIDMessageBox box;
        look.set(box);
        box.show();
        QApplication::processEvents();
        if (!save(box.grab(), folder, QStringLiteral("edid-box-%1.png").arg(QLatin1String(look.name))))
            return false;
    }
    return true;
}

// The VX48Pro's custom-EDID box in each of its full states, the check with its rows marked.
bool renderCustomEdidBoxes(const QDir& folder)
{
    const struct {
        const char* name;
        void (*set)(DlgCustomEDIDMessageBox& box);
    } states[] = {
        {"agree", [](DlgCustomEDIDMessageBox& box) { box.showAgreeQuestion(); }},
        {"switching", [](DlgCustomEDIDMessageBox& box) { box.showSwitching(); }},
        {"checking", [](DlgCustomEDIDMessageBox& box) {
             box.showChecking();
             box.setEDIDState1(QStringLiteral("O"));
             box.setEDIDState2(QStringLiteral("X"));
             box.setEDIDState3(uiText("DlgVX48ProHdmi", "LAB_CHECKING"));
             box.showScreenOnWarning();
             box.showStopButton();
         }},
        {"change-failed", [](DlgCustomEDIDMessageBox& box) { box.showChangeFailed(); }},
        {"restore-default", [](DlgCustomEDIDMessageBox& box) { box.showRestoreDefault(); }},
    };
    for (const auto& state : states) {
        DlgCustomEDIDMessageBox box;
        state.set(box);
        box.show();
        QApplication::processEvents();
        if (!save(box.grab(), folder, QStringLiteral("custom-edid-box-%1.png").arg(QLatin1String(state.name))))
            return false;
    }
    return true;
}

// ---- the stale-device clean-up wizards of the models whose list cells carry them ----

// A clean-up on the bench ends on the real clock here: wait for its marker, then take the poll
// that would come next at once.
void finishCleanup(DeviceCleanupWizard& wizard)
{
    waitUntil([] { return QFile::exists(DeviceCleanupWizard::markerPath()); }, kPickTimeoutMs);
    wizard.onNotifyCleanup();
}

// Starts a clean-up that goes as the plan says, with the model's own entry recorded.
void startCleanup(DeviceCleanupWizard& wizard, const TorvModel& model, Sim::StaleDeviceCleanupPlan::Outcome outcome)
{
    Sim::BenchStaleDevices& staleDevices = Sim::processBench()->host().staleDevices();
    const std::string entry = "USB\\VID_D7E3&" + model.identity.wizardProductId().toUpper().toStdString() + "\\OLDNAME";
    std::vector<std::string> entries = staleDevices.entries();
    if (std::find(entries.begin(), entries.end(), entry) == entries.end())
        entries.push_back(entry);
    staleDevices.describe({entries, {}, {outcome, std::chrono::milliseconds(0)}});
    FormLookup::require<QPushButton>(wizard, "btnUninstallCmd")->click();
}

// The wizard the window opens when the device list asks for it, as the list's cell asks.
template <class Wizard>
Wizard* openWizard(MainWindow& window, void (WidgetDeviceList::*request)(QString pid),
                   const DeviceCleanupWizardRow& row, const TorvModel& model)
{
    emit(deviceListOf(window)->*request)(model.identity.wizardProductId());
    auto* wizard = FormLookup::require<Wizard>(window, row.context);
    QApplication::processEvents();
    return wizard;
}

bool renderRenameWizard(MainWindow& window, const TorvModel& model, const QDir& folder)
{
    using Outcome = Sim::StaleDeviceCleanupPlan::Outcome;
    auto* wizard = openWizard<DlgDeviceRenameTutorial>(window, &WidgetDeviceList::notifyRenameDevice,
                                                       DeviceCleanupWizardRow::kRename, model);
    auto* next = FormLookup::require<QPushButton>(*wizard, "btnNext");
    bool saved = save(wizard->grab(), folder, fileName(model, "rename-remove"));
    next->click();
    saved = saved && save(wizard->grab(), folder, fileName(model, "rename-command"));
    next->click();
    saved = saved && save(wizard->grab(), folder, fileName(model, "rename-insert"));
    FormLookup::require<QPushButton>(*wizard, "btnPrevious")->click();
    startCleanup(*wizard, model, Outcome::NeverEnds);
    saved = saved && save(wizard->grab(), folder, fileName(model, "rename-waiting"));
    startCleanup(*wizard, model, Outcome::Refused);
    finishCleanup(*wizard);
    saved = saved && save(wizard->grab(), folder, fileName(model, "rename-failed"));
    startCleanup(*wizard, model, Outcome::Removes);
    finishCleanup(*wizard);
    saved = saved && save(wizard->grab(), folder, fileName(model, "rename-succeeded"));
    wizard->hide();
    return saved;
}

// The clean-up wizard in the languages that have a consent picture of their own: us, tw, jp, cn.
bool renderCleanupWizard(MainWindow& window, const TorvModel& model, const QDir& folder)
{
    const char* const consentViews[] = {"cleanup-consent-us", "cleanup-consent-tw", "cleanup-consent-jp",
                                        "cleanup-consent-cn"};
    bool saved = true;
    for (int language = 0; language < int(std::size(consentViews)) && saved; ++language) {
        switchLanguage(window, language);
        auto* wizard = openWizard<DlgDeviceDeleteTutorial>(window, &WidgetDeviceList::notifyDeleteDevice,
                                                           DeviceCleanupWizardRow::kDelete, model);
        saved = save(wizard->grab(), folder, fileName(model, consentViews[language]));
        wizard->hide();
    }
    switchLanguage(window, 0);
    return saved;
}

// As a user in the "cn" region meets them, the only one whose cells offer rename and clean-up.
bool renderCleanupWizards(MainWindow& window, const DeviceRecognition::DeviceMap& devices, const QDir& folder)
{
    setRegionNameOverride(QStringLiteral("cn"));
    for (const TorvModel& model : torvModelTable()) {
        if (!findDeviceListEntryRow(model.type)->cell || devices.key(model.type).isEmpty())
            continue;
        if (!renderRenameWizard(window, model, folder) || !renderCleanupWizard(window, model, folder))
            return false;
    }
    return true;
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

// The form as a page opens it, with a few words typed in.
QPixmap feedbackForm(int category, bool hasLog)
{
    DlgFeedback form(nullptr, QStringLiteral("VX48G2"), hasLog ? QStringLiteral("ttyACM0") : QString(),
                     QStringLiteral("1.0.8.0"), hasLog);
    FormLookup::require<QComboBox>(form, "cbSuggestCategory")->setCurrentIndex(category);
    FormLookup::require<QPlainTextEdit>(form, "edSuggestDescribe")
        ->setPlainText(QStringLiteral("The picture stops after a few minutes at 4K60."));
    FormLookup::require<QLineEdit>(form, "edReportName")->setText(QStringLiteral("Ann"));
    FormLookup::require<QLineEdit>(form, "edReportEmail")->setText(QStringLiteral("ann@example.com"));
    return shot(form);
}

// The report-log dialog over a few logs of one recording folder, removed afterwards. The
// recordings pictured before leave logs there named for the time they ran: they go first.
QPixmap reportLogDialog()
{
    QDir logs(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/VX48G2_ttyACM0"));
    logs.removeRecursively();
    logs.mkpath(QStringLiteral("."));
    for (const char* name : {"VX48G2_20261214_090909.log", "VX48G2_20261215_101010.log", "VX48G2_20261216_080000.log"}) {
        QFile file(logs.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write("[12/16 08:00:00]\nboot\n");
    }
    QPixmap picture;
    {
        DlgReportLog dialog(nullptr, QStringLiteral("VX48G2"), QStringLiteral("ttyACM0"));
        picture = shot(dialog);
    }
    logs.removeRecursively();
    return picture;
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
    waitUntil([&answers] { return answers == kPanelProducts; }, kPickTimeoutMs);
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
    {"feedback-report", [] { return feedbackForm(0, false); }},
    {"feedback-report-log", [] { return feedbackForm(0, true); }},
    {"feedback-suggestion", [] { return feedbackForm(1, false); }},
    {"feedback-suggestion-log", [] { return feedbackForm(1, true); }},
    {"report-log", &reportLogDialog},
    {"end-of-service", [] {
         DlgSoftwareServiceNotice notice;
         return shot(notice);
     }},
};

// The first-run notices in all ten languages, as dialog-<name>-<language>.png.
bool renderNoticesInEachLanguage(MainWindow& window, const QDir& folder)
{
    for (int language = 0; language < int(std::size(kLanguageSuffixes)); ++language) {
        setLanguage(window, language);
        const QString suffix = QLatin1String(kLanguageSuffixes[language]);
        DlgSoftwareServiceNotice notice;
        DlgUEImproveMessageBox consent;
        if (!save(shot(notice), folder, QStringLiteral("dialog-end-of-service-%1.png").arg(suffix))
            || !save(shot(consent), folder, QStringLiteral("dialog-consent-%1.png").arg(suffix)))
            return false;
    }
    setLanguage(window, 0);
    return true;
}

// The run's settings folder holds the downloads, so that the download dialogs show the same
// folder at every run with the same settings folder.
bool renderDialogs(const QDir& folder)
{
    const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/Downloads"));
    if (!downloads.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(downloads.path()));
        return false;
    }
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
    // A blinking text cursor would be on or off as the moment of the picture falls: it shows
    // steadily.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // The first-run notices are modal; they are taken alone with the other dialogs.
    CommonSettingManager::instance()->setFirstExecuteProgram(false);
    CommonSettingManager::instance()->setEndofServiceNotice(false);
    ProgramStart::applyFont(0);
    // The throughput meters measure the streams' own rates, the same at every run.
    FramePacedTime time(ProgramTime::current());
    std::optional<FramePacedStreams> streams;
    if (const std::shared_ptr<Sim::Bench> bench = Sim::processBench())
        streams.emplace(bench, time);
    // The main window loads the catalogues the boxes' texts come from.
    MainWindow window;
    window.show();
    QApplication::processEvents();
    if (!renderEdidMessageBoxes(folder))
        return 1;
    if (!renderCustomEdidBoxes(folder))
        return 1;
    const DeviceRecognition::DeviceMap devices = UtilityToolSdkManager::instance()->getDeviceMap();
    for (const TorvModel& model : torvModelTable()) {
        const QString deviceId = devices.key(model.type);
        if (deviceId.isEmpty())
            std::fprintf(stderr, "no %s device on the bench: its pages are left out\n", qPrintable(model.key));
        else if (!renderModel(window, model, deviceId, folder))
            return 1;
    }
    return renderLanguages(window, devices, folder) && renderCleanupWizards(window, devices, folder)
                   && renderDialogs(folder) && renderNoticesInEachLanguage(window, folder)
               ? 0
               : 1;
}
