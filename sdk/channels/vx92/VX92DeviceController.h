#pragma once

#include "channels/KYTDeviceControllerBase.h"
#include "channels/vx92/VX92EdidImage.h"
#include "platform/HidTransport.h"
#include "platform/PlatformBackends.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace KYTSDK {

// The VX92's microcontroller, reached through its HID interface (d7e3:b120) with 65-byte
// feature reports: source mode, HDCP, HDMI version, EDID splitter mode, EDID and debug state.
class VX92DeviceController final : public KYTDeviceControllerBase {
public:
    VX92DeviceController(const DeviceModelRecord& model,
                         std::shared_ptr<const Platform::PlatformBackends> services = Platform::PlatformBackends::current());

    // Opens the microcontroller of the box the record's path belongs to.
    KytResult openDevice(const Device::KytDevice& device) override;
    void close() override;
    KytResult getThirdVersion(KytString& version, std::int32_t firstByte, std::int32_t byteCount) override;
    KytResult setHDCPMode(const bool& enabled) override;
    KytResult getHDCPMode(bool& enabled) override;
    KytResult setHDMIVersion(Device::Controller::KytHDMIVersion version) override;
    KytResult getHDMIVersion(Device::Controller::KytHDMIVersion& version) override;
    KytResult getSupportedEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings,
                                              KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings) override;
    KytResult restoreEDIDDetailedTimings() override;
    // Reads the device's image afresh and writes it back with the new descriptors and size:
    // -10 for more than four timings, -13 when a chunk cannot be read or written or is not
    // acknowledged, -41 for an image that cannot take the descriptors, -1 when the HDMI
    // version cannot be read.
    KytResult setEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                     int screenHeightCm,
                                     KytList<Device::Controller::KytEDIDDetailedTiming> displayIdTimings) override;
    KytResult getEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                     int& screenHeightCm, bool& vrrSupported,
                                     KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings) override;
    KytResult getEDIDSplitterMode(Device::Controller::KytEDIDSplitterMode& mode) override;
    KytResult setEDIDSplitterMode(const Device::Controller::KytEDIDSplitterMode& mode) override;
    KytResult setDebugState(const bool& enabled) override;
    KytResult getVX92SourceMode(Device::Controller::KytVX92SourceMode& mode) override;
    KytResult getVX92SourceEngineMode(Device::Controller::KytVX92SourceMode& mode, bool& engineMode) override;
    KytResult setVX92SourceMode(const Device::Controller::KytVX92SourceMode& mode) override;

private:
    static constexpr std::size_t kReportSize = 65;
    using Report = std::array<std::uint8_t, kReportSize>;

    static Report request(std::uint8_t command, std::uint8_t argument = 0);

    KytResult ensureOpen();
    KytResult sendHidCommand(const Report& report);
    KytResult getHidCommand(Report& report);
    KytResult getHidCommandOnly(Report& report);
    KytResult readHidCommand(Report& report);

    // Reply byte 2 of a read command; nothing is decoded from a failed transfer.
    KytResult readByte(std::uint8_t command, std::uint8_t& value);
    // False when a chunk could not be read; its part of the image is then zero.
    bool readEdidImage(VX92EdidImage& image);
    KytResult writeEdidImage(const VX92EdidImage& image, std::uint8_t bank);
    KytResult awaitAcknowledgement(std::uint8_t start, std::uint8_t length);

    const std::shared_ptr<const Platform::PlatformBackends> m_services;
    const std::shared_ptr<Platform::HidTransport> m_transport;
    std::unique_ptr<Platform::HidDevice> m_hidDevice;
    // The path of the record opened; the microcontroller of that box is the one reopened.
    std::string m_devicePath;
    // The box's microcontroller: the HID function beside its video, with its own product id.
    const std::uint16_t m_hidVendorId;
    const std::uint16_t m_hidProductId;
    std::int32_t m_sourceModeCache = 0;
    std::uint8_t m_sourceEngineCache = 0;
};

}  // namespace KYTSDK
