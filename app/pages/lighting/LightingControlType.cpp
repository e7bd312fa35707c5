/*
 * Shows and writes who drives the lights, and polls whether Windows Dynamic Lighting is on. A
 * check that finds a change updates the notice and reads the type back from the device, while a
 * click on a radio goes the other way, through choose() to the device. Both paths run the page's
 * load callback when the type is Auto. prepareCheck() has to come before startChecking(), which
 * uses the timer without testing it.
 */
#include "pages/lighting/LightingControlType.h"

#include "pages/common/PageRoutines.h"
#include "pages/lighting/LightingDevice.h"
#include "platform/PageTimer.h"
#include "platform/ProcessLauncher.h"
#include "services/AnalyticsKeys.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

using KYTSDK::Device::Controller::KytLEDControlType;

// The LED control types, as the device counts them.
constexpr int kThirdParty = 0;
constexpr int kAuto = 1;
constexpr int kOff = 2;

} // namespace

LightingControlType::LightingControlType(const Widgets& widgets, LightingDevice& device,
                                         std::function<void()> loadLighting)
    : m_widgets(widgets)
    , m_device(device)
    , m_loadLighting(std::move(loadLighting))
{
}

void LightingControlType::prepareCheck(QWidget* page)
{
    m_timer = new PageTimer(page);
    // The page is the context object, so the connection ends with the page; the lambda itself
    // holds only a bare pointer to this object.
    QObject::connect(m_timer, &PageTimer::timeout, page, [this] { onDynamicLightingDetect(); });
}

void LightingControlType::connectControls(QWidget* page)
{
    QObject::connect(m_widgets.openSettings, &QAbstractButton::clicked, page, &openDynamicLightingSettings);
    QObject::connect(m_widgets.thirdParty, &QAbstractButton::clicked, page, [this] { choose(kThirdParty); });
    QObject::connect(m_widgets.automatic, &QAbstractButton::clicked, page, [this] { choose(kAuto); });
    QObject::connect(m_widgets.off, &QAbstractButton::clicked, page, [this] { choose(kOff); });
}

void LightingControlType::startChecking()
{
    onDynamicLightingDetect();
    m_timer->start(kCheckPeriodMs);
}

void LightingControlType::stop()
{
    // The timer is null until prepareCheck() has run, and a page can be released before that.
    if (m_timer)
        m_timer->stop();
}

void LightingControlType::onDynamicLightingDetect()
{
    // Without a controller the check only asks for one; the state is compared at the next check,
    // 5000 ms later.
    if (!m_device.controller()) {
        m_device.open();
        return;
    }
    bool dynamicLighting = false;
    if (m_device.controller()->getDynamicLighting(dynamicLighting) != 0)
        m_device.open();
    // Only the first check and a switch of Windows Dynamic Lighting go further.
    if (dynamicLighting == m_lastDynamicLighting && m_checkedOnce)
        return;
    // m_lastDynamicLighting starts as true, so without this flag a first check that reads true
    // would count as no change, and neither the notice nor the type would be set.
    m_checkedOnce = true;
    m_lastDynamicLighting = dynamicLighting;
    m_widgets.notice->setVisible(dynamicLighting);
    // The open() after a failed read may have left no controller.
    if (m_device.controller())
        showType();
}

// Checking a radio from code does not run its click handler.
void LightingControlType::showType()
{
    KytLEDControlType type{};
    if (m_device.controller()->getLEDControlType(type) != 0)
        return;
    switch (static_cast<int>(type)) {
    case kAuto:
        m_widgets.automatic->setChecked(true);
        m_widgets.effectArea->show();
        m_loadLighting();
        break;
    case kOff:
        m_widgets.off->setChecked(true);
        m_widgets.effectArea->hide();
        break;
    case kThirdParty:
        m_widgets.thirdParty->setChecked(true);
        m_widgets.effectArea->hide();
        break;
    default:
        break;
    }
}

// The user's choice; the result of the write is not looked at.
void LightingControlType::choose(int type)
{
    m_widgets.effectArea->setVisible(type == kAuto);
    if (LightingDevice::Controller* controller = m_device.controller())
        controller->setLEDControlType(static_cast<KytLEDControlType>(type));
    if (type == kAuto)
        m_loadLighting();
    // Indexed by the type, so the order must follow kThirdParty, kAuto, kOff: type 2 logs "Off".
    static const char* const kNames[] = {"ThirdParty", "Auto", "Off"};
    PageRoutines::logResultEvent(AnalyticsKeys::RgbModel, QLatin1String(kNames[type]));
}

// Windows opens its Dynamic Lighting settings for "START ms-settings:personalization-lighting";
// the result is not looked at.
void LightingControlType::openDynamicLightingSettings()
{
    ProcessRequest request;
    request.program = QStringLiteral("powershell");
    request.arguments = {QStringLiteral("START %1").arg(QStringLiteral("ms-settings:personalization-lighting"))};
    ProcessLauncher::current().startDetached(request);
}
