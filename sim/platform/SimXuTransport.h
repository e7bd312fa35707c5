#pragma once

#include "platform/XuTransport.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Sim {

class SimXuDevice;

// Answers extension-unit requests from the virtual devices plugged in under their device paths.
class SimXuTransport final : public KYTSDK::Platform::XuTransport {
public:
    // Returns the device, so a test can fill and inspect it.
    std::shared_ptr<SimXuDevice> plug(const std::string& devicePath);
    void plug(const std::string& devicePath, std::shared_ptr<SimXuDevice> device);
    // An unplugged device refuses every request of a channel still open on it.
    void unplug(const std::string& devicePath);
    // Number of successful opens, for tests that expect no device access.
    int opens() const;

    std::unique_ptr<KYTSDK::Platform::XuChannel> open(const std::string& devicePath,
                                                      const KYTSDK::Platform::ExtensionUnitGuid& unitGuid) override;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<SimXuDevice>> m_devices;
    int m_opens = 0;
};

}  // namespace Sim
