#pragma once

#include "platform/ChipLibrary.h"
#include "platform/HidTransport.h"
#include "platform/PlatformBackends.h"
#include "shared/Clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace KYTSDK {

// The device on which the chip library's port is open.
struct RTKChipDevice {
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    std::string path;

    bool operator==(const RTKChipDevice& other) const;
};

// What every Realtek controller of the process shares: the chip library (one per process,
// with one current device), the HID transport, the clock, and the library's port state.
// The port state is read and written only with the chip lock held.
class RTKChipSession {
public:
    // The session over the SDK's backends; a fresh one once they were chosen anew.
    static std::shared_ptr<RTKChipSession> current();

    explicit RTKChipSession(std::shared_ptr<const Platform::PlatformBackends> services);

    // Null when no backend answers the chip libraries: no Realtek device can be opened.
    Platform::ChipLibrary* library() const;
    Platform::HidTransport& hid() const;
    Platform::Clock& clock() const;

    // Where the chip lock's file lives; every process that shares the chip must agree on it.
    const std::filesystem::path& lockFolder() const;
    void setLockFolder(const std::filesystem::path& folder);

    // Empty (all zero) when the port is open on no device.
    const RTKChipDevice& currentChipDevice() const;
    void setCurrentChipDevice(const RTKChipDevice& device);
    // False until initialize succeeded once; never reset.
    bool isLibraryInitialized() const;
    void markLibraryInitialized();

private:
    const std::shared_ptr<const Platform::PlatformBackends> m_services;
    const std::shared_ptr<Platform::HidTransport> m_hid;
    std::filesystem::path m_lockFolder;
    RTKChipDevice m_currentChipDevice;
    bool m_libraryInitialized = false;
};

}  // namespace KYTSDK
