#pragma once

#include "channels/KYTDeviceControllerBase.h"
#include "channels/vx64/ConsoleVersionReader.h"
#include "platform/HidTransport.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace KYTSDK::Device::Controller {

// VX64PRO: device registers read and written through 9-byte HID feature reports; its version
// joins four bytes of device memory with the console tool's firmware version.
class VX64ProDeviceController final : public KYTDeviceControllerBase {
public:
    VX64ProDeviceController(const DeviceModelRecord& model, std::shared_ptr<const Platform::PlatformBackends> services =
                                                                Platform::PlatformBackends::current());

    // Opens the HID interface of the box the record's path belongs to: product id b110, else
    // the 0001 that some firmware presents. 0 or -11.
    KytResult openDevice(const KytDevice& device) override;
    void close() override;
    // -12 without device; -13 when a register transfer failed, the text then untouched.
    KytResult getAPVersion(KytString& version) override;
    // Both writes are always sent; -13 when either failed.
    KytResult setHDCPMode(const bool& enabled) override;
    KytResult getHDCPMode(bool& enabled) override;

private:
    static constexpr std::size_t kReportSize = 9;
    using Report = std::array<std::uint8_t, kReportSize>;

    // Sends with report id 0, once more with id 1 when that fails; with readBack, reads the
    // reply with the id that went through. False only when the transfer failed.
    bool transfer(Report& report, bool readBack);
    bool readRegister(std::uint16_t address, std::uint8_t flag, std::uint8_t& value);
    bool writeRegister(std::uint16_t address, std::uint8_t value, std::uint8_t flag);
    bool readShortRegister(std::uint8_t address, std::uint8_t& value);
    bool writeShortRegister(std::uint8_t address, std::uint8_t value);
    bool readMemory(std::array<std::uint8_t, 16>& area);
    // nullopt when a transfer failed; register 0xF051 is put back whenever it was read.
    std::optional<std::string> readHidVersion();
    bool runVersionSequence(std::array<std::uint8_t, 16>& area);

    const std::shared_ptr<Platform::HidTransport> m_transport;
    const std::shared_ptr<const Platform::PlatformBackends> m_services;
    std::unique_ptr<Platform::HidDevice> m_hidDevice;
    ConsoleVersionReader m_console;
};

}  // namespace KYTSDK::Device::Controller
