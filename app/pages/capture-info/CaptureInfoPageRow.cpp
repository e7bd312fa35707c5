#include "pages/capture-info/CaptureInfoPageRow.h"

#include "pages/capture-info/VX48G2TaskThread.h"
#include "pages/capture-info/VX85TaskThread.h"
#include "services/TorvModelTable.h"

namespace {

using Row = CaptureInfoPageRow;

constexpr auto Worker = Row::StateSource::Worker;
constexpr auto WorkerAtOnce = Row::StateSource::WorkerStartedWithoutDevice;
constexpr auto GuiThread = Row::StateSource::GuiThread;
constexpr auto NoPolling = Row::StateSource::None;
constexpr auto Reference = Row::Form::Reference;
constexpr auto ThreeSections = Row::Form::ThreeSections;
constexpr auto Fixed = Row::Form::Fixed;
constexpr auto Controls = Row::Form::Controls;

template <class Thread>
MixerTaskThread* makeThread(QObject* parent)
{
    return new Thread(parent);
}

// The PCIe cards read their state on each tick, ask nobody who holds them and show the rate in
// whole hertz.
Row pcieCard(TORV_DEVICE_TYPE type)
{
    return {.type = type,
            .stateSource = GuiThread,
            .form = Fixed,
            .occupancyAtConstruction = false,
            .signalText = Row::SignalText::Card};
}

// Group B keeps what its form shows where the device gives no value.
Row groupB(Row row)
{
    row.keepFormOnFailedRead = true;
    return row;
}

// The recording section of the boxes that record H.264 only: no codec row above the note.
constexpr Row::RecordingPlace kVX62Recording{.gapAbove = 30, .height = 100, .noteTop = 60};
constexpr Row::RecordingPlace kVX27Recording{.gapAbove = 20, .height = 150, .noteTop = 60, .learnMoreTop = 110};

const QList<Row> kRows = {
    {.type = TORV_DEVICE_VX48G2,
     .stateSource = Worker,
     .form = Reference,
     .wheelFilter = true,
     .reopenOnIdleTick = true,
     .queryHDMI = true,
     .audioMixer = true,
     .multiChannel = true,
     .vrr = true,
     .oldFirmwareTip = true,
     .makeMixerThread = &makeThread<VX48G2TaskThread>,
     .volumeValueText = "VX48G2 (%1)",
     .removeDuplicateBlanks = 98,
     .multiChannelNotice = QRect(277, 162, 251, 34),
     .usbSectionKeptHidden = true,
     .contentHeight = 1072},
    {.type = TORV_DEVICE_VX85,
     .stateSource = Worker,
     .form = Reference,
     .wheelFilter = true,
     .reopenOnIdleTick = true,
     .audioMixer = true,
     .vrr = true,
     .oldFirmwareTip = true,
     .makeMixerThread = &makeThread<VX85TaskThread>,
     .volumeValueText = "VX85 (%1)",
     .removeDuplicateBlanks = 131,
     .multiChannelNotice = QRect(277, 164, 251, 30),
     .removesMultiChannelSection = true,
     .usbSectionKeptHidden = true,
     .contentHeight = 934,
     .formHeight = 1160},
    {.type = TORV_DEVICE_VX17, .stateSource = WorkerAtOnce, .form = Fixed, .reopenOnIdleTick = true},
    {.type = TORV_DEVICE_VX19,
     .stateSource = WorkerAtOnce,
     .form = ThreeSections,
     .reopenOnIdleTick = true,
     .vrr = true},
    pcieCard(TORV_DEVICE_VX16DUO1),
    pcieCard(TORV_DEVICE_VX16DUO2),
    pcieCard(TORV_DEVICE_VX18),
    groupB({.type = TORV_DEVICE_VX83, .stateSource = GuiThread, .form = Fixed}),
    // Asks for its controller again on every tick that finds none or cannot read.
    groupB({.type = TORV_DEVICE_NQ24,
            .stateSource = GuiThread,
            .form = Fixed,
            .reopenOnIdleTick = true,
            .reopenOnFailedRead = true,
            .followsCdcState = false}),
    groupB({.type = TORV_DEVICE_VX46G2,
            .stateSource = WorkerAtOnce,
            .form = Fixed,
            .wheelFilter = true,
            .reopenOnIdleTick = true,
            .videoLabel = "lblVX46G2VideoFormat",
            .audioLabel = "lblVX46G2AudioFormat",
            .followsCdcState = false}),
    groupB({.type = TORV_DEVICE_VX83V2,
            .stateSource = WorkerAtOnce,
            .form = ThreeSections,
            .wheelFilter = true,
            .reopenOnIdleTick = true,
            .vrr = true,
            .videoLabel = "lblVX83V2VideoFormat",
            .audioLabel = "labelVX83V2AudioFormat"}),
    // The HDCP section folds by more than its height.
    groupB({.type = TORV_DEVICE_NQ24G2,
            .stateSource = WorkerAtOnce,
            .form = Controls,
            .wheelFilter = true,
            .reopenOnIdleTick = true,
            .contentHeight = 548,
            .videoLabel = "lblNQ24G2VideoFormat",
            .audioLabel = "labelNQ24G2AudioFormat",
            .linkMode = true,
            .hdcpSectionHeight = 176}),
    // HDCP only: the device is opened afresh half a second after the page is built.
    groupB({.type = TORV_DEVICE_VX64PRO,
            .stateSource = NoPolling,
            .form = Fixed,
            .occupancyAtConstruction = false,
            .inputSection = false,
            .freshControllerDelayMs = 500,
            .followsCdcState = false}),
    groupB({.type = TORV_DEVICE_VX62,
            .stateSource = GuiThread,
            .form = Controls,
            .wheelFilter = true,
            .signalText = Row::SignalText::WithoutRange,
            .contentHeight = 470,
            .recording = Row::Recording::H264Quality,
            .recordingTitle = "LAB_VIDEO_SETTINGS",
            .recordingPlace = &kVX62Recording,
            .followsCdcState = false}),
    groupB({.type = TORV_DEVICE_VX27,
            .stateSource = GuiThread,
            .form = Controls,
            .wheelFilter = true,
            .signalText = Row::SignalText::WithoutRangeOneDecimal,
            .contentHeight = 500,
            .recording = Row::Recording::H264Quality,
            .recordingTitle = "LAB_SCREEN_SETTINGS",
            .learnMoreLink = true,
            .recordingPlace = &kVX27Recording,
            .followsCdcState = false}),
    groupB({.type = TORV_DEVICE_VX29,
            .stateSource = GuiThread,
            .form = Controls,
            .wheelFilter = true,
            .signalText = Row::SignalText::WithoutRange,
            .contentHeight = 680,
            .headphone = true,
            .recording = Row::Recording::CodecAndQuality,
            .recordingTitle = "LAB_SCREEN_SETTINGS",
            .learnMoreLink = true}),
    // Multi-channel, HDCP and VRR on the reference form; the switch is offered by the firmware
    // the user's region needs.
    groupB({.type = TORV_DEVICE_VX48Pro,
            .stateSource = WorkerAtOnce,
            .form = Reference,
            .wheelFilter = true,
            .reopenOnIdleTick = true,
            .multiChannel = true,
            .vrr = true,
            .contentHeight = 614,
            .formHeight = 710,
            .videoLabel = "lblVX48ProVideoFormat",
            .audioLabel = "labelVX48ProAudioFormat",
            .multiChannelGate = Row::MultiChannelGate::RegionalFirmware}),
    // Asks for its controller again on every tick that finds none or cannot read: each EDID
    // write restarts the device, and nothing else would bring the page's texts back.
    groupB({.type = TORV_DEVICE_VX48,
            .stateSource = GuiThread,
            .form = Fixed,
            .reopenOnIdleTick = true,
            .reopenOnFailedRead = true,
            .followsCdcState = false}),
    groupB({.type = TORV_DEVICE_VX62G2,
            .stateSource = WorkerAtOnce,
            .form = Fixed,
            .wheelFilter = true,
            .reopenOnIdleTick = true,
            .videoLabel = "lblVX62G2VideoFormat",
            .audioLabel = "labelVX62G2AudioFormat"}),
};

} // namespace

const TorvModel& CaptureInfoPageRow::model() const
{
    return torvModelOf(type);
}

// No class for a value without its model row: the factory builds nothing.
QByteArray CaptureInfoPageRow::pageClass() const
{
    return fromTorvModel(type, &TorvModel::deviceInfoPageClass);
}

QString CaptureInfoPageRow::lookupKey() const
{
    return model().identity.pageLookupKey();
}

PageDevice CaptureInfoPageRow::pageDevice(const QString& deviceId) const
{
    return PageDevice(lookupKey(), deviceId, model().identity.nameFragment);
}

const QList<CaptureInfoPageRow>& CaptureInfoPageRow::rows()
{
    return kRows;
}

const CaptureInfoPageRow& CaptureInfoPageRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(kRows, type, "capture device-information page");
}
