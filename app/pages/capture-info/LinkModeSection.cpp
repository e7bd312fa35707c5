#include "pages/capture-info/LinkModeSection.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "pages/common/StatePolling.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/DeviceStateWorker.h"
#include "widgets/DlgDebugMessageBox.h"

#include "kytsdk/KytString.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using KYTSDK::Device::Controller::KytLinkMode;

constexpr auto kFirstLinkModeFirmware = "1.1.3.0";
// A value no mode has: a failed read changes no radio.
constexpr auto kNoMode = static_cast<KytLinkMode>(-1);
// The box takes the command once the wait box is up, is back after 10 s and settled after 13 s.
constexpr int kCommandDelayMs = 300;
constexpr int kReopenMs = 10000;
constexpr int kSettleMs = 13000;

} // namespace

LinkModeSection::LinkModeSection(const Widgets& widgets, PageDevice& device, StatePolling& polling,
                                 std::function<void()> announceSwitch, QWidget* page)
    : m_widgets(widgets)
    , m_device(device)
    , m_polling(polling)
    , m_announceSwitch(std::move(announceSwitch))
    , m_page(page)
{
}

void LinkModeSection::init()
{
    KYTSDK::KytString version;
    m_device.controller()->getAPVersion(version);
    if (DeviceStateWorker::versionToInt(QString::fromUtf8(version.getString()))
        < DeviceStateWorker::versionToInt(QLatin1String(kFirstLinkModeFirmware))) {
        m_widgets.firmwareNote->show();
        m_widgets.setting->setEnabled(false);
        return;
    }
    KytLinkMode mode = kNoMode;
    m_device.controller()->getLinkMode(mode);
    if (mode == KytLinkMode::KYT_LINK_MODE_SCALER)
        m_widgets.scaling->setChecked(true);
    else if (mode == KytLinkMode::KYT_LINK_MODE_RELINK)
        m_widgets.relink->setChecked(true);
    checkModeInForce();
    QObject::connect(m_widgets.scaling, &QRadioButton::clicked, m_page, [this] { switchTo(KytLinkMode::KYT_LINK_MODE_SCALER); });
    QObject::connect(m_widgets.relink, &QRadioButton::clicked, m_page, [this] { switchTo(KytLinkMode::KYT_LINK_MODE_RELINK); });
    m_widgets.firmwareNote->hide();
    PageRoutines::logResultEvent(AnalyticsKeys::RelinkScalerMode,
                                 mode == KytLinkMode::KYT_LINK_MODE_SCALER ? QStringLiteral("Scaler")
                                                                           : QStringLiteral("Relink"));
}

void LinkModeSection::checkModeInForce()
{
    m_modeInForce = m_widgets.scaling->isChecked() ? KytLinkMode::KYT_LINK_MODE_SCALER
        : m_widgets.relink->isChecked()            ? KytLinkMode::KYT_LINK_MODE_RELINK
                                                   : -1;
}

// A refused click puts back the radio checked before it, also when the click was on that one.
// Each switch that goes ahead has its own box and shots, a second one runs beside the first;
// the page is the shots' context, so none fires once it is gone.
void LinkModeSection::switchTo(int mode)
{
    const QString application = PageRoutines::runningCaptureApplication();
    if (!application.isEmpty()) {
        if (!PageRoutines::remindToClose(m_page, application))
            return;
        QRadioButton* inForce = m_modeInForce == KytLinkMode::KYT_LINK_MODE_SCALER ? m_widgets.scaling
            : m_modeInForce == KytLinkMode::KYT_LINK_MODE_RELINK                 ? m_widgets.relink
                                                                                 : nullptr;
        if (inForce) {
            const QSignalBlocker relinkBlocker(m_widgets.relink);
            const QSignalBlocker scalingBlocker(m_widgets.scaling);
            inForce->setChecked(true);
        }
        return;
    }
    m_modeInForce = mode;
    m_announceSwitch();
    QPointer<DlgDebugMessageBox> waitBox = new DlgDebugMessageBox(m_page);
    waitBox->raise();
    waitBox->activateWindow();
    waitBox->show();
    m_polling.stop();
    ProgramTime& time = ProgramTime::current();
    time.startSingleShot(kCommandDelayMs, m_page, [this, mode] {
        if (PageDevice::Controller* controller = m_device.controller())
            controller->setLinkMode(static_cast<KytLinkMode>(mode));
    });
    time.startSingleShot(kReopenMs, m_page, [this] {
        m_device.reopen();
        m_polling.restart();
    });
    time.startSingleShot(kSettleMs, m_page, [waitBox] {
        if (waitBox) {
            waitBox->close();
            waitBox->deleteLater();
        }
    });
}
