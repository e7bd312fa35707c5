#include "pages/capture-info/CaptureInfoPageRow.h"

#include "pages/capture-info/VX48G2TaskThread.h"
#include "pages/capture-info/VX85TaskThread.h"
#include "services/TorvModelTable.h"

#include <QtGlobal>

namespace {

constexpr auto Worker = CaptureInfoPageRow::StateSource::Worker;
constexpr auto WorkerAtOnce = CaptureInfoPageRow::StateSource::WorkerStartedWithoutDevice;
constexpr auto GuiThread = CaptureInfoPageRow::StateSource::GuiThread;
constexpr auto Reference = CaptureInfoPageRow::Form::Reference;
constexpr auto ThreeSections = CaptureInfoPageRow::Form::ThreeSections;
constexpr auto Fixed = CaptureInfoPageRow::Form::Fixed;
constexpr auto Controls = CaptureInfoPageRow::Form::Controls;
constexpr auto NoPolling = CaptureInfoPageRow::StateSource::None;
constexpr auto WithRange = CaptureInfoPageRow::SignalText::WithRange;
constexpr auto Card = CaptureInfoPageRow::SignalText::Card;
constexpr auto WithoutRange = CaptureInfoPageRow::SignalText::WithoutRange;
constexpr auto OneDecimal = CaptureInfoPageRow::SignalText::WithoutRangeOneDecimal;
constexpr bool Yes = true;
constexpr bool No = false;

template <class Thread>
MixerTaskThread* makeThread(QObject* parent)
{
    return new Thread(parent);
}

// A group B member: it asks who holds the device at construction and shows no mixer,
// multi-channel or firmware tip.
CaptureInfoPageRow groupB(TORV_DEVICE_TYPE type, const char* pageClass, CaptureInfoPageRow::StateSource stateSource,
                          CaptureInfoPageRow::Form form, bool wheelFilter, bool reopenOnIdleTick,
                          CaptureInfoPageRow::SignalText signalText = WithRange)
{
    CaptureInfoPageRow row{type, pageClass, stateSource, form, wheelFilter, Yes, reopenOnIdleTick,
                           No,   No,        No,          No,   No,          signalText};
    row.keepFormOnFailedRead = true;
    return row;
}

CaptureInfoPageRow vx83()
{
    return groupB(TORV_DEVICE_VX83, "WidgetVX83DevInfo", GuiThread, Fixed, No, No);
}

// Asks for its controller again on every tick that finds none or cannot read.
CaptureInfoPageRow nq24()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_NQ24, "WidgetNQ24DevInfo", GuiThread, Fixed, No, Yes);
    row.reopenOnFailedRead = true;
    row.followsCdcState = false;
    return row;
}

CaptureInfoPageRow vx46g2()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX46G2, "WidgetVX46G2DevInfo", WorkerAtOnce, Fixed, Yes, Yes);
    row.videoLabel = "lblVX46G2VideoFormat";
    row.audioLabel = "lblVX46G2AudioFormat";
    row.followsCdcState = false;
    return row;
}

CaptureInfoPageRow vx83v2()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX83V2, "WidgetVX83V2DevInfo", WorkerAtOnce, ThreeSections, Yes, Yes);
    row.vrr = true;
    row.videoLabel = "lblVX83V2VideoFormat";
    row.audioLabel = "labelVX83V2AudioFormat";
    return row;
}

// The HDCP section folds by more than its height.
CaptureInfoPageRow nq24g2()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_NQ24G2, "WidgetNQ24G2DevInfo", WorkerAtOnce, Controls, Yes, Yes);
    row.videoLabel = "lblNQ24G2VideoFormat";
    row.audioLabel = "labelNQ24G2AudioFormat";
    row.linkMode = true;
    row.hdcpSectionHeight = 176;
    row.contentHeight = 548;
    return row;
}

// HDCP only: the device is opened afresh half a second after the page is built.
CaptureInfoPageRow vx64pro()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX64PRO, "WidgetVX64PRODevInfo", NoPolling, Fixed, No, No);
    row.occupancyAtConstruction = false;
    row.inputSection = false;
    row.freshControllerDelayMs = 500;
    row.followsCdcState = false;
    return row;
}

// One key serves both product ids (b115, b107) of the VX62.
CaptureInfoPageRow vx62()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX62, "WidgetVX62DevInfo", GuiThread, Controls, Yes, No, WithoutRange);
    row.controllerKey = "vid_d7e3&pid_b1";
    row.recording = CaptureInfoPageRow::Recording::H264Quality;
    row.recordingTitle = "LAB_VIDEO_SETTINGS";
    row.contentHeight = 470;
    row.followsCdcState = false;
    return row;
}

CaptureInfoPageRow vx27()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX27, "WidgetVX27DevInfo", GuiThread, Controls, Yes, No, OneDecimal);
    row.recording = CaptureInfoPageRow::Recording::H264Quality;
    row.recordingTitle = "LAB_SCREEN_SETTINGS";
    row.learnMoreLink = true;
    row.contentHeight = 500;
    row.followsCdcState = false;
    return row;
}

// Multi-channel, HDCP and VRR on the reference form; the switch is offered by the firmware the
// user's region needs.
CaptureInfoPageRow vx48pro()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX48Pro, "WidgetVX48ProDevInfo", WorkerAtOnce, Reference, Yes, Yes);
    row.multiChannel = true;
    row.multiChannelGate = CaptureInfoPageRow::MultiChannelGate::RegionalFirmware;
    row.vrr = true;
    row.videoLabel = "lblVX48ProVideoFormat";
    row.audioLabel = "labelVX48ProAudioFormat";
    row.contentHeight = 614;
    row.formHeight = 710;
    return row;
}

// Asks for its controller again on every tick that finds none or cannot read: each EDID
// write restarts the device, and nothing else would bring the page's texts back.
CaptureInfoPageRow vx48()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX48, "WidgetVX48DevInfo", GuiThread, Fixed, No, Yes);
    row.reopenOnFailedRead = true;
    row.followsCdcState = false;
    return row;
}

CaptureInfoPageRow vx62g2()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX62G2, "WidgetVX62G2DevInfo", WorkerAtOnce, Fixed, Yes, Yes);
    row.videoLabel = "lblVX62G2VideoFormat";
    row.audioLabel = "labelVX62G2AudioFormat";
    return row;
}

CaptureInfoPageRow vx29()
{
    CaptureInfoPageRow row = groupB(TORV_DEVICE_VX29, "WidgetVX29DevInfo", GuiThread, Controls, Yes, No, WithoutRange);
    row.headphone = true;
    row.recording = CaptureInfoPageRow::Recording::CodecAndQuality;
    row.recordingTitle = "LAB_SCREEN_SETTINGS";
    row.learnMoreLink = true;
    row.contentHeight = 680;
    return row;
}

// Model, page class, state source, form, wheel filter, occupancy at construction, reopen on
// an idle tick, HDMI query, audio mixer, multi-channel, VRR, old-firmware tip, signal text;
// with a mixer: its thread, volume value text, remove-duplicate blanks, multi-channel notice,
// multi-channel section deleted, column height, the form's column height.
const QList<CaptureInfoPageRow> kRows = {
    {TORV_DEVICE_VX48G2, "WidgetVX48G2DevInfo", Worker, Reference, Yes, Yes, Yes, Yes, Yes, Yes, Yes, Yes, WithRange,
     &makeThread<VX48G2TaskThread>, "VX48G2 (%1)", 98, QRect(277, 162, 251, 34), No, 1072},
    {TORV_DEVICE_VX85, "WidgetVX85DevInfo", Worker, Reference, Yes, Yes, Yes, No, Yes, No, Yes, Yes, WithRange,
     &makeThread<VX85TaskThread>, "VX85 (%1)", 131, QRect(277, 164, 251, 30), Yes, 934, 1160},
    {TORV_DEVICE_VX17, "WidgetVX17DevInfo", WorkerAtOnce, Fixed, No, Yes, Yes, No, No, No, No, No, WithRange},
    {TORV_DEVICE_VX19, "WidgetVX19DevInfo", WorkerAtOnce, ThreeSections, No, Yes, Yes, No, No, No, Yes, No, WithRange},
    {TORV_DEVICE_VX16DUO1, "WidgetVX16DUO1DevInfo", GuiThread, Fixed, No, No, No, No, No, No, No, No, Card},
    {TORV_DEVICE_VX16DUO2, "WidgetVX16DUO2DevInfo", GuiThread, Fixed, No, No, No, No, No, No, No, No, Card},
    {TORV_DEVICE_VX18, "WidgetVX18DevInfo", GuiThread, Fixed, No, No, No, No, No, No, No, No, Card},
    vx83(),
    nq24(),
    vx46g2(),
    vx83v2(),
    nq24g2(),
    vx64pro(),
    vx62(),
    vx27(),
    vx29(),
    vx48pro(),
    vx48(),
    vx62g2(),
};

} // namespace

const TorvModel& CaptureInfoPageRow::model() const
{
    return *findTorvModel(type);
}

QString CaptureInfoPageRow::lookupKey() const
{
    return controllerKey ? QString::fromLatin1(controllerKey) : model().identity.controllerKey;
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
