/*
 * Maps a device type to the constant description of how its compatibility dialog is built, gated
 * and followed up. The lookup hands out pointers into a table that lives as long as the program,
 * which lets a launcher keep a plain reference to its row.
 */
#include "pages/settings/CompatibilityLauncherRow.h"

#include "pages/settings/CompatibilityLauncher.h"

namespace {

using Row = CompatibilityLauncherRow;
using After = Row::AfterWrite;
using Launcher = CompatibilityLauncher;

constexpr PageDevice::KeyAfterOpen kWholePath = PageDevice::KeyAfterOpen::WholePath;
constexpr PageDevice::KeyAfterOpen kCut = PageDevice::KeyAfterOpen::CutAtInterfaceClass;

// Keeps the search key beside the row, so the launcher's own row type needs no device type.
struct GroupBRow {
    TORV_DEVICE_TYPE type;
    Row row;
};

// The VX46G2 and VX29 dialogs never report a write; the VX29's needs firmware above 1.0.0.10.
const GroupBRow kGroupB[] = {
    {TORV_DEVICE_VX48Pro, {&Launcher::relayingDialog, nullptr, After::ReacquireAndAnnounce, kWholePath, true}},
    {TORV_DEVICE_VX62G2, {&Launcher::relayingDialog, nullptr, After::ReacquireAndAnnounce, kWholePath, false}},
    {TORV_DEVICE_VX83V2, {&Launcher::relayingDialog, nullptr, After::ReacquireAndAnnounce, kCut, false}},
    {TORV_DEVICE_VX83, {&Launcher::relayingDialog, nullptr, After::ReacquireAndAnnounce, kCut, false}},
    {TORV_DEVICE_NQ24G2, {&Launcher::relayingDialog, nullptr, After::ReacquireAndAnnounce, kCut, false}},
    {TORV_DEVICE_VX48, {&Launcher::relayingDialog, nullptr, After::ReacquireAndAnnounce, kWholePath, false}},
    {TORV_DEVICE_VX46G2, {&Launcher::quietDialog, nullptr, After::Nothing, kWholePath, false}},
    {TORV_DEVICE_VX29, {&Launcher::quietDialog, "1.0.0.10", After::Nothing, kCut, false}},
};

} // namespace

// A type without an entry gives null, and GroupBSettingsPage then creates no launcher and leaves
// the button unconnected. Each type stands once in the table, so the first match is the only one.
const CompatibilityLauncherRow* CompatibilityLauncherRow::ofGroupB(TORV_DEVICE_TYPE type)
{
    for (const GroupBRow& member : kGroupB) {
        if (member.type == type)
            return &member.row;
    }
    return nullptr;
}
