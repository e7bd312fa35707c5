#include "pages/settings/CompatibilityLauncherRow.h"

#include "pages/hdmi-dialogs/DlgNQ24G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX29Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX46G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX48Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX48ProHdmi.h"
#include "pages/hdmi-dialogs/DlgVX62G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX83Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX83V2Hdmi.h"
#include "pages/settings/CompatibilityLauncher.h"

namespace {

using Row = CompatibilityLauncherRow;
using After = Row::AfterWrite;
using Launcher = CompatibilityLauncher;

constexpr PageDevice::KeyAfterOpen kWholePath = PageDevice::KeyAfterOpen::WholePath;
constexpr PageDevice::KeyAfterOpen kCut = PageDevice::KeyAfterOpen::CutAtInterfaceClass;

struct GroupBRow {
    TORV_DEVICE_TYPE type;
    Row row;
};

// The VX46G2 and VX29 dialogs never report a write; the VX29's needs firmware above 1.0.0.10.
const GroupBRow kGroupB[] = {
    {TORV_DEVICE_VX48Pro, {&Launcher::relayingDialog<DlgVX48ProHdmi>, nullptr, After::ReacquireAndAnnounce, kWholePath, true}},
    {TORV_DEVICE_VX62G2, {&Launcher::relayingDialog<DlgVX62G2Hdmi>, nullptr, After::ReacquireAndAnnounce, kWholePath, false}},
    {TORV_DEVICE_VX83V2, {&Launcher::relayingDialog<DlgVX83V2Hdmi>, nullptr, After::ReacquireAndAnnounce, kCut, false}},
    {TORV_DEVICE_VX83, {&Launcher::relayingDialog<DlgVX83Hdmi>, nullptr, After::ReacquireAndAnnounce, kCut, false}},
    {TORV_DEVICE_NQ24G2, {&Launcher::relayingDialog<DlgNQ24G2Hdmi>, nullptr, After::ReacquireAndAnnounce, kCut, false}},
    {TORV_DEVICE_VX48, {&Launcher::relayingDialog<DlgVX48Hdmi>, nullptr, After::ReacquireAndAnnounce, kWholePath, false}},
    {TORV_DEVICE_VX46G2, {&Launcher::quietDialog<DlgVX46G2Hdmi>, nullptr, After::Nothing, kWholePath, false}},
    {TORV_DEVICE_VX29, {&Launcher::quietDialog<DlgVX29Hdmi>, "1.0.0.10", After::Nothing, kCut, false}},
};

} // namespace

const CompatibilityLauncherRow* CompatibilityLauncherRow::ofGroupB(TORV_DEVICE_TYPE type)
{
    for (const GroupBRow& member : kGroupB) {
        if (member.type == type)
            return &member.row;
    }
    return nullptr;
}
