// kytsdk-probe /dev/videoN: lists what the SDK reaches on a real video device, the extension
// units with the block size of each selector and the camera settings with their ranges.

#include "channels/camera/WinDeviceControl.h"
#include "core/TextUtilities.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "platform/linux/LinuxCameraControls.h"
#include "platform/linux/LinuxXuChannel.h"
#include "platform/linux/LinuxXuTransport.h"
#include "shared/DevicePath.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace KYTSDK;
using namespace KYTSDK::Device::Controller;
using namespace KYTSDK::Platform;

namespace {

constexpr int kUsageError = 1;
constexpr int kNotFound = 2;
// Settings are probed by number, 0 to 15, each cast to KytDeviceSetting.
constexpr int kSettingCount = 16;

// The first three groups of a GUID are stored little-endian, so their bytes print in reverse:
// stored 78 56 34 12 prints as 12345678. The last eight bytes print in stored order.
std::string guidText(const ExtensionUnitGuid& bytes)
{
    // The text needs 39 bytes: 32 digits, 4 hyphens, 2 braces and the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  bytes[3], bytes[2], bytes[1], bytes[0], bytes[5], bytes[4], bytes[7], bytes[6], bytes[8], bytes[9],
                  bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

void printExtensionUnits(const LinuxXuTransport& transport, const CaptureNode& node)
{
    const std::vector<UvcExtensionUnit> units = transport.extensionUnitsOf(node);
    std::printf("Extension units: %zu\n", units.size());
    for (const UvcExtensionUnit& unit : units) {
        std::printf("  unit %u %s, %u controls\n", unit.unitId, guidText(unit.guid).c_str(), unit.numControls);
        // Each unit gets a channel with its own V4l2Node, built from the same device node and
        // released at the end of the pass.
        LinuxXuChannel channel(std::make_unique<V4l2Node>(node.deviceNode.string()), {unit.unitId});
        for (const std::uint8_t selector : unit.selectors) {
            // A length of 0 stands for a failed query, so it is printed as no answer and not as an
            // empty block.
            const std::uint32_t length = channel.queryLength(unit.unitId, selector);
            if (length == 0)
                std::printf("    selector %u: no answer\n", selector);
            else
                std::printf("    selector %u: %u bytes\n", selector, length);
        }
    }
}

const char* modeText(WinDeviceControl& control, KytDeviceSetting setting)
{
    ControlFlag mode = CONTROL_FLAG_MANUAL;
    // A non-zero return is a failure; a setting whose mode cannot be read is reported as having no
    // automatic mode.
    if (control.getControlMode(setting, mode) != 0)
        return "manual only";
    return mode == CONTROL_FLAG_AUTO ? "automatic" : "manual";
}

void printCameraSettings(LinuxCameraControls& cameraControls, const std::string& devicePath)
{
    Device::KytVideoSourceDevice device;
    device.path.setString(devicePath.c_str());
    WinDeviceControl control(cameraControls);
    if (control.openDevice(device) != 0) {
        std::printf("Camera settings: the capture node does not open\n");
        return;
    }
    std::printf("Camera settings:\n");
    for (int index = 0; index < kSettingCount; ++index) {
        const auto setting = static_cast<KytDeviceSetting>(index);
        KytDeviceControlRange range;
        std::int32_t value = 0;
        // Both reads must succeed before anything is printed from range or value. One refused
        // setting does not end the listing.
        if (control.getRange(setting, range) != 0 || control.getValue(setting, value) != 0) {
            std::printf("  %-24s not offered\n", deviceSettingToString(setting));
            continue;
        }
        std::printf("  %-24s %d..%d step %d default %d, value %d, %s\n", deviceSettingToString(setting), range.min,
                    range.max, range.step, range.defaultValue, value, modeText(control, setting));
    }
    // Reached only after a successful open; the early return above has nothing to close.
    control.close();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s /dev/videoN\n", argv[0]);
        return kUsageError;
    }
    // The argument is split in two: "/dev/video0" gives the folder "/dev", where the locators look
    // for nodes, and the name "video0", which is looked up in sysfs.
    const std::filesystem::path nodePath = argv[1];
    const SysfsRoot sysfs;
    const CaptureNodeLocator locator(sysfs, nodePath.parent_path());
    const auto node = locator.named(nodePath.filename().string());
    const DevicePath paths(sysfs);
    const auto sysfsNode = paths.nodeNamed(DeviceKind::Video, nodePath.filename().string());
    const auto devicePath = sysfsNode ? paths.pathOf(*sysfsNode) : std::nullopt;
    // Two separate lookups must both succeed: the capture node is needed for the extension units,
    // the device path for the camera settings. The check also guards the dereferences below.
    if (!node || !devicePath) {
        std::fprintf(stderr, "%s: no USB or PCI video device in sysfs\n", argv[1]);
        return kNotFound;
    }
    std::printf("%s\n  %s\n", argv[1], devicePath->c_str());
    printExtensionUnits(LinuxXuTransport(sysfs, nodePath.parent_path()), *node);
    LinuxCameraControls cameraControls(sysfs, nodePath.parent_path());
    printCameraSettings(cameraControls, *devicePath);
    return 0;
}
