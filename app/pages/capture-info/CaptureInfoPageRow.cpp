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
constexpr bool Yes = true;
constexpr bool No = false;

template <class Thread>
MixerTaskThread* makeThread(QObject* parent)
{
    return new Thread(parent);
}

// Model, page class, state source, form, wheel filter, occupancy at construction, reopen on
// an idle tick, HDMI query, audio mixer, multi-channel, VRR, old-firmware tip, card signal text;
// with a mixer: its thread, volume value text, remove-duplicate blanks, multi-channel notice,
// multi-channel section deleted, column height.
const QList<CaptureInfoPageRow> kRows = {
    {TORV_DEVICE_VX48G2, "WidgetVX48G2DevInfo", Worker, Reference, Yes, Yes, Yes, Yes, Yes, Yes, Yes, Yes, No,
     &makeThread<VX48G2TaskThread>, "VX48G2 (%1)", 98, QRect(277, 162, 251, 34), No, 1072},
    {TORV_DEVICE_VX85, "WidgetVX85DevInfo", Worker, Reference, Yes, Yes, Yes, No, Yes, No, Yes, Yes, No,
     &makeThread<VX85TaskThread>, "VX85 (%1)", 131, QRect(277, 164, 251, 30), Yes, 934},
    {TORV_DEVICE_VX17, "WidgetVX17DevInfo", WorkerAtOnce, Fixed, No, Yes, Yes, No, No, No, No, No, No},
    {TORV_DEVICE_VX19, "WidgetVX19DevInfo", WorkerAtOnce, ThreeSections, No, Yes, Yes, No, No, No, Yes, No, No},
    {TORV_DEVICE_VX16DUO1, "WidgetVX16DUO1DevInfo", GuiThread, Fixed, No, No, No, No, No, No, No, No, Yes},
    {TORV_DEVICE_VX16DUO2, "WidgetVX16DUO2DevInfo", GuiThread, Fixed, No, No, No, No, No, No, No, No, Yes},
    {TORV_DEVICE_VX18, "WidgetVX18DevInfo", GuiThread, Fixed, No, No, No, No, No, No, No, No, Yes},
};

} // namespace

const TorvModel& CaptureInfoPageRow::model() const
{
    return *findTorvModel(type);
}

const QList<CaptureInfoPageRow>& CaptureInfoPageRow::rows()
{
    return kRows;
}

const CaptureInfoPageRow& CaptureInfoPageRow::of(TORV_DEVICE_TYPE type)
{
    if (const CaptureInfoPageRow* row = findModelRow(kRows, type))
        return *row;
    qFatal("No capture device-information page for model %d", int(type));
}
