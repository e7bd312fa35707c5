#include "pages/capture-info/MultiChannelSection.h"

#include "pages/common/PageDevice.h"
#include "pages/common/StatePolling.h"
#include "platform/ProgramTime.h"
#include "pages/common/PageRoutines.h"
#include "services/DeviceStateWorker.h"
#include "services/Region.h"

#include "kytsdk/KytString.h"
#include "widgets/DlgDebugMessageBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>

namespace {

constexpr auto kFirstMultiChannelFirmware = "1.0.8.0";
// The regional gate: the firmware of region "cn" numbers its releases apart.
constexpr auto kFirstChinaFirmware = "1.161.2.0";
constexpr auto kFirstRegionalFirmware = "1.1.2.0";
// The device takes the command once the wait box is up, and needs 13 s to come back after it.
constexpr int kCommandDelayMs = 300;
constexpr int kSettleMs = 13000;

QString requirementIcon(bool met)
{
    return met ? QStringLiteral(":/images/component_link_success_icon.png")
               : QStringLiteral(":/images/component_input_error.svg");
}

} // namespace

MultiChannelSection::MultiChannelSection(CaptureInfoPageRow::MultiChannelGate gate, const Widgets& widgets,
                                         PageDevice& device, StatePolling& polling, const Hooks& hooks,
                                         FormTexts::Lookup text, QWidget* page)
    : m_gate(gate)
    , m_widgets(widgets)
    , m_device(device)
    , m_polling(polling)
    , m_hooks(hooks)
    , m_text(std::move(text))
    , m_page(page)
{
}

void MultiChannelSection::init()
{
    if (m_gate == CaptureInfoPageRow::MultiChannelGate::RegionalFirmware)
        readRegionalGate();
    else
        showState();
}

// A version of three parts or none counts far less than the thresholds; a setting the device
// does not give leaves the switch as the form shows it.
void MultiChannelSection::readRegionalGate()
{
    KYTSDK::KytString version;
    m_device.controller()->getAPVersion(version);
    const bool china = getCountryCode() == QLatin1String("cn");
    const auto threshold = QLatin1String(china ? kFirstChinaFirmware : kFirstRegionalFirmware);
    m_firmwareMet = DeviceStateWorker::versionToInt(QString::fromUtf8(version.getString()))
        >= DeviceStateWorker::versionToInt(threshold);
    m_regionalGateRead = true;
    showGate();
    if (m_firmwareMet) {
        bool dolby = m_widgets.multiAudio->isChecked();
        m_device.controller()->getDolbyDevice(dolby);
        const QSignalBlocker blocker(m_widgets.multiAudio);
        m_widgets.multiAudio->setChecked(dolby);
    }
}

void MultiChannelSection::showGate()
{
    if (!m_regionalGateRead)
        return;
    const bool china = getCountryCode() == QLatin1String("cn");
    m_widgets.firmwareInfo->setText(m_text(china ? "LAB_MULTI_AUDIO_INFO_4" : "LAB_MULTI_AUDIO_INFO_3"));
    m_widgets.switchRow->setEnabled(m_firmwareMet);
    m_widgets.firmwareInfo->setEnabled(m_firmwareMet);
    m_widgets.firmwareIcon->setPixmap(QPixmap(requirementIcon(m_firmwareMet)));
}

// Before the worker's first run the version is empty (firmware not met) and the HDMI version
// its initial 2.0 (met).
void MultiChannelSection::showState()
{
    const DeviceStateWorker* worker = m_polling.worker();
    if (!worker || m_gate != CaptureInfoPageRow::MultiChannelGate::FirmwareAndHdmi)
        return;
    const bool firmwareMet = DeviceStateWorker::versionToInt(worker->getAPVersion())
        >= DeviceStateWorker::versionToInt(QLatin1String(kFirstMultiChannelFirmware));
    const bool hdmiMet = worker->getHDMIVersion() != KYTSDK::Device::Controller::KYT_HDMI_VERSION_1_4;
    const bool offered = firmwareMet && hdmiMet;
    for (QWidget* part : {m_widgets.switchRow, static_cast<QWidget*>(m_widgets.firmwareInfo),
                          static_cast<QWidget*>(m_widgets.hdmiInfo)})
        part->setEnabled(offered);
    m_widgets.firmwareIcon->setPixmap(QPixmap(requirementIcon(firmwareMet)));
    m_widgets.hdmiIcon->setPixmap(QPixmap(requirementIcon(hdmiMet)));
    if (offered) {
        const QSignalBlocker blocker(m_widgets.multiAudio);
        m_widgets.multiAudio->setChecked(worker->getDolbyDevice());
    }
}

void MultiChannelSection::connectSwitch()
{
    QObject::connect(m_widgets.multiAudio, &QCheckBox::toggled, m_page,
                     [this](bool checked) { onMultiChannelToggled(checked); });
}

void MultiChannelSection::onMultiChannelToggled(bool checked)
{
    const QString application = PageRoutines::runningCaptureApplication();
    if (application.isEmpty())
        carryOut(checked);
    else
        refuse(checked, application);
}

void MultiChannelSection::refuse(bool checked, const QString& application)
{
    {
        const QSignalBlocker blocker(m_widgets.multiAudio);
        m_widgets.multiAudio->setChecked(!checked);
    }
    PageRoutines::remindToClose(m_page, application);
}

// Each switch has its own wait box and shots; a second toggle meanwhile overlaps the first,
// and each run restarts polling when it ends. The page is the shots' context: released with
// it, they never fire.
void MultiChannelSection::carryOut(bool checked)
{
    m_hooks.announceSwitch();
    QPointer<DlgDebugMessageBox> waitBox = new DlgDebugMessageBox(m_page);
    waitBox->activateWindow();
    waitBox->raise();
    waitBox->show();
    m_polling.stop();
    ProgramTime::current().startSingleShot(kCommandDelayMs, m_page, [this, checked] {
        if (PageDevice::Controller* controller = m_device.controller())
            controller->setDolbyDevice(checked);
    });
    ProgramTime::current().startSingleShot(kSettleMs, m_page, [this, checked, waitBox] {
        if (waitBox) {
            waitBox->close();
            waitBox->deleteLater();
        }
        m_hooks.reacquireController();
        if (DeviceStateWorker* worker = m_polling.worker())
            worker->setDolbyDevice(checked);
        m_polling.restart();
    });
}
