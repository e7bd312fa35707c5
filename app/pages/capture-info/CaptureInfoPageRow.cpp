#include "pages/capture-info/CaptureInfoPageRow.h"

#include <QtGlobal>

#include <cstring>
#include <iterator>

namespace {

constexpr auto Worker = CaptureInfoPageRow::StateSource::Worker;
constexpr auto GuiThread = CaptureInfoPageRow::StateSource::GuiThread;
constexpr bool Yes = true;
constexpr bool No = false;

// Page class, label code, pid key, name fragment, state source, HDMI query, audio mixer,
// multi-channel, VRR, old-firmware tip, card signal text.
const CaptureInfoPageRow kRows[] = {
    {"WidgetVX48G2DevInfo", "VX48G2", "vid_d7e3&pid_b10c", "", Worker, Yes, Yes, Yes, Yes, Yes, No},
    {"WidgetVX85DevInfo", "VX85", "vid_d7e3&pid_b102", "", Worker, No, Yes, No, Yes, Yes, No},
    {"WidgetVX17DevInfo", "VX17", "vid_d7e3&pid_b104", "", Worker, No, No, No, No, No, No},
    {"WidgetVX19DevInfo", "VX19", "vid_d7e3&pid_b105", "", Worker, No, No, No, Yes, No, No},
    {"WidgetVX16DUO1DevInfo", "VX16DUO1", "subsys_b11fe4b2", "Brightrun Twin - 1", GuiThread, No, No, No, No, No, Yes},
    {"WidgetVX16DUO2DevInfo", "VX16DUO2", "subsys_b11fe4b2", "Brightrun Twin - 2", GuiThread, No, No, No, No, No, Yes},
    {"WidgetVX18DevInfo", "VX18", "ven_e4b2&dev_b11e", "", GuiThread, No, No, No, No, No, Yes},
};

} // namespace

const CaptureInfoPageRow& CaptureInfoPageRow::of(const char* pageClass)
{
    for (const CaptureInfoPageRow& row : kRows) {
        if (std::strcmp(row.pageClass, pageClass) == 0)
            return row;
    }
    qFatal("No capture device-information page %s", pageClass);
}
