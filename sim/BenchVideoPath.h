#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {

class Bench;
class BenchDevice;

// The Windows-shaped interface paths under which a virtual device presents its video, built by
// the builders discovery uses (shared/DevicePath.h), INSTANCE being the device's serial on USB
// and its PCI address on a card, as the bench's sysfs facts show them:
//   \\?\usb#vid_VVVV&pid_PPPP&mi_00#SERIAL#{VIDEO-CLASS-GUID}\global   (one per product id)
//   \\?\pci#ven_VVVV&dev_DDDD&subsys_SSSSSSSS&rev_00#0000:BB:00.0#{VIDEO-CLASS-GUID}\global
class BenchVideoPath {
public:
    // Empty for a device without video (a microphone).
    static std::vector<std::string> of(const BenchDevice& device);
    // The plugged device one of whose paths equals path, letter case included; null when none.
    static std::shared_ptr<BenchDevice> find(const Bench& bench, std::string_view path);
    // The USB product id whose path equals path; 0 on a card or for a path of another device.
    static std::uint16_t productIdOf(const BenchDevice& device, std::string_view path);
};

}  // namespace Sim
