#include "TextViews.h"

#include "ModelSets.h"

#include "TextLegibility.h"

#include "ManualProgramTime.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormLookup.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"
#include "shell/ModelTaskbar.h"
#include "shell/PageFactory.h"
#include "shell/ProgramStart.h"
#include "shell/WidgetDeviceList.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace TextViews {

const char* const kLanguages[10] = {"en", "tw", "ja", "cn", "de", "es", "ru", "fr", "ko", "th"};

namespace {

// Long enough for every page's start delay and first reads.
constexpr int kStartMs = 5000;
constexpr int kStepMs = 100;
// Long enough for the list to show a picked device on a loaded machine.
constexpr int kPickTimeoutMs = 30000;

// The faults of one model in one language, each named once, in the first view that shows it.
class Findings {
public:
    Findings(const TorvModel& model, int language) : m_model(model), m_language(language) {}

    void look(QWidget& window, const char* view, const QWidget* within = nullptr)
    {
        QApplication::processEvents();
        for (const QString& fault : TextLegibility::faults(window, within)) {
            if (m_seen.contains(fault))
                continue;
            m_seen.insert(fault);
            m_faults << QStringLiteral("%1 %2 %3: %4").arg(QString(m_model.key), QLatin1String(view),
                                                            QLatin1String(kLanguages[m_language]), fault);
        }
    }
    QStringList faults() const { return m_faults; }

private:
    const TorvModel& m_model;
    int m_language;
    QSet<QString> m_seen;
    QStringList m_faults;
};

QStackedWidget* stackOf(MainWindow& window)
{
    return FormLookup::require<QStackedWidget>(window, "stackedPages");
}

ModelTaskbar* shownTaskbar(MainWindow& window)
{
    for (ModelTaskbar* bar : window.findChildren<ModelTaskbar*>()) {
        if (bar->isVisible())
            return bar;
    }
    return nullptr;
}

// As the tab bar's click shows a page.
void showPosition(MainWindow& window, int position)
{
    if (ModelTaskbar* bar = shownTaskbar(window))
        emit bar->taskbarClicked(position);
}

QWidget* infoPageOf(MainWindow& window)
{
    return FormLookup::require<WidgetDeviceList>(window, "WidgetDeviceList")->currentPage();
}

// The states a page shows beyond the one it opens in, each set as the user or the device
// sets it, and given back after. A widget that covers the page in its state is looked at alone.
struct PageState {
    const char* view;
    const char* widget;
    std::function<void(QWidget& widget)> enter;
    std::function<void(QWidget& widget)> leave;
    bool covers = false;
};

void click(QWidget& widget)
{
    static_cast<QRadioButton&>(widget).click();
}

const PageState kInfoStates[] = {
    {"mode-bb", "rbSourceBB", &click, [](QWidget& widget) {
         FormLookup::require<QRadioButton>(*widget.window(), "rbSourceAA")->click();
     }},
    {"mode-ab", "rbSourceAB", &click, [](QWidget& widget) {
         FormLookup::require<QRadioButton>(*widget.window(), "rbSourceAA")->click();
     }},
};

void show(QWidget& widget)
{
    widget.show();
}

void hide(QWidget& widget)
{
    widget.hide();
}

// A finished performance run that failed on a free channel shows the tips beside its result; a
// lighting page shows its notice while Windows Dynamic Lighting drives the lights.
const PageState kExtraStates[] = {
    {"extra-dynamic-lighting", "widgetDL", &show, &hide, true},
    {"performance-failed", "widgetDesc",
     [](QWidget& widget) {
         FormLookup::require<QWidget>(*widget.parentWidget(), "widgetResult")->show();
         widget.show();
     },
     [](QWidget& widget) {
         FormLookup::require<QWidget>(*widget.parentWidget(), "widgetResult")->hide();
         widget.hide();
     }},
};

template <std::size_t size>
void lookAtStates(MainWindow& window, QWidget* page, const PageState (&states)[size], Findings& findings)
{
    for (const PageState& state : states) {
        auto* widget = page ? FormLookup::find<QWidget>(*page, state.widget) : nullptr;
        if (!widget)
            continue;
        state.enter(*widget);
        findings.look(window, state.view, state.covers ? widget : nullptr);
        state.leave(*widget);
    }
}

bool gatesMultiChannelByRegion(const TorvModel& model)
{
    const CaptureInfoPageRow* row = findModelRow(CaptureInfoPageRow::rows(), model.type);
    return row && row->multiChannel && row->multiChannelGate == CaptureInfoPageRow::MultiChannelGate::RegionalFirmware;
}

// An information page whose multi-channel needs a firmware of the region, as a user in region
// "CN" sees it, where the bench device's firmware is below what multi-channel needs: built in the
// place of the list's page.
void lookAtRegionalPage(MainWindow& window, const TorvModel& model, ManualProgramTime& time, Findings& findings)
{
    QWidget* shown = infoPageOf(window);
    if (!gatesMultiChannelByRegion(model) || !shown)
        return;
    const QString deviceId = FormLookup::require<WidgetDeviceList>(window, "WidgetDeviceList")->currentDeviceId();
    setRegionNameOverride(QStringLiteral("CN"));
    std::unique_ptr<DevicePage> page(
        PageFactory::create({ModelSets::deviceInfoPageRowOf(model.type).pageClass(), shown->parentWidget(), {deviceId}}));
    setRegionNameOverride(std::nullopt);
    if (!page)
        return;
    page->setGeometry(shown->geometry());
    shown->hide();
    page->show();
    time.advance(kStartMs);
    findings.look(window, "info-cn");
    page->releaseDevice();
    page.reset();
    shown->show();
}

// The HDMI dialog as it opens, on its copy page and with a custom monitor size.
void lookAtHdmiDialog(const TorvModel& model, const QString& deviceId, ManualProgramTime& time, Findings& findings)
{
    std::unique_ptr<QDialog> dialog(createHdmiDialog(model.type, nullptr, deviceId));
    if (!dialog)
        return;
    dialog->show();
    time.advance(kStartMs);
    findings.look(*dialog, "hdmi-merge");
    auto* copy = FormLookup::find<QRadioButton>(*dialog, "rbCopy");
    auto* pages = FormLookup::find<QStackedWidget>(*dialog, "stackedWidget");
    if (copy && pages) {
        copy->setChecked(true);
        pages->setCurrentIndex(0);
        findings.look(*dialog, "hdmi-copy");
        pages->setCurrentIndex(1);
    }
    if (auto* size = FormLookup::find<QComboBox>(*dialog, "cbMonitorSize")) {
        size->setCurrentIndex(size->count() - 1);
        findings.look(*dialog, "hdmi-custom");
    }
}

void lookAtLanguage(MainWindow& window, const TorvModel& model, const QString& deviceId, ManualProgramTime& time,
                    Findings& findings)
{
    const ModelPageStack& pages = *findModelPageStack(model.type);
    showPosition(window, 0);
    findings.look(window, "info");
    lookAtStates(window, infoPageOf(window), kInfoStates, findings);
    lookAtRegionalPage(window, model, time, findings);
    if (!pages.extraPageClass().isEmpty()) {
        showPosition(window, 1);
        findings.look(window, "extra");
        lookAtStates(window, stackOf(window)->widget(1), kExtraStates, findings);
    }
    showPosition(window, pages.settingsPosition());
    findings.look(window, "settings");
    showPosition(window, 0);
    lookAtHdmiDialog(model, deviceId, time, findings);
}

// The settings page the window stacks for the model; null while it has not built it.
DevicePage* settingsPageOf(MainWindow& window, const TorvModel& model)
{
    const ModelPageStack& pages = *findModelPageStack(model.type);
    QWidget* page = stackOf(window)->widget(pages.settingsPosition());
    const bool built = page && pages.settingsPageClass() == QLatin1String(page->metaObject()->className());
    return built ? qobject_cast<DevicePage*>(page) : nullptr;
}

// Clicks the device's entry in the list, as a user picks it; the window builds the model's
// pages once the list shows the device.
bool pick(MainWindow& window, const TorvModel& model, const QString& deviceId, ManualProgramTime& time)
{
    auto* list = FormLookup::require<WidgetDeviceList>(window, "WidgetDeviceList");
    auto* strip = FormLookup::require<QListWidget>(*list, "listWidgetDeviceList");
    for (int row = 0; row < strip->count() && !deviceId.isEmpty(); ++row) {
        if (strip->item(row)->whatsThis() == deviceId)
            list->onListViewSelected(strip->model()->index(row, 0));
    }
    const auto shown = [&] {
        return list->currentDeviceId() == deviceId && list->currentPage() && settingsPageOf(window, model);
    };
    // The list follows the bench's threads, on a loaded machine later than on the program's time.
    return !deviceId.isEmpty() && QTest::qWaitFor([&] {
        time.advance(kStepMs);
        return shown();
    }, kPickTimeoutMs);
}

}  // namespace

void setLanguage(int language)
{
    ProgramStart::applyFont(language);
    CommonSettingManager::instance()->setSoftwareLanguage(language);
}

QStringList modelFaults(const TorvModel& model)
{
    ManualProgramTime time;
    MainWindow window;
    window.show();
    // The window starts the SDK and its bench.
    const QString deviceId = UtilityToolSdkManager::instance()->getDeviceMap().key(model.type);
    if (!pick(window, model, deviceId, time))
        return {QStringLiteral("the device list does not show the %1 device").arg(QString(model.key))};
    QStringList faults;
    for (int language = 0; language < int(std::size(kLanguages)); ++language) {
        setLanguage(language);
        DevicePage* settings = settingsPageOf(window, model);
        if (!settings)
            return faults << QStringLiteral("the window no longer shows the %1 pages").arg(QString(model.key));
        emit settings->notifyTranslateUpdate();
        time.advance(kStartMs);
        Findings findings(model, language);
        lookAtLanguage(window, model, deviceId, time, findings);
        faults << findings.faults();
    }
    setLanguage(0);
    if (DevicePage* settings = settingsPageOf(window, model))
        emit settings->notifyTranslateUpdate();
    return faults;
}

}  // namespace TextViews
