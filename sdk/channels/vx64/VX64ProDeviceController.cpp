/*
 * Talks to the box through 9-byte HID feature reports to build its version text and to read or
 * switch HDCP. openDevice must succeed before the version and HDCP calls, which share the handle
 * in m_hidDevice and return kNotOpen without it. The register helpers fill a report and pass it to
 * transfer, while readMemory sends its own reports. getAPVersion saves the gate register, runs the
 * version sequence, puts the gate back and then runs the console tool for the second half of the
 * text.
 */
#include "channels/vx64/VX64ProDeviceController.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

#include <string>

namespace KYTSDK::Device::Controller {

namespace {

using namespace std::chrono_literals;

constexpr const char* kTag = LogTags::kVX64ProDeviceController;

constexpr std::uint8_t kReadRegister = 0xB5;
constexpr std::uint8_t kWriteRegister = 0xB6;
constexpr std::uint8_t kReadShortRegister = 0xC5;
constexpr std::uint8_t kWriteShortRegister = 0xC6;
constexpr std::uint8_t kMemoryRead = 0xF7;

// Byte 5 of the 16-bit register reports: 1 in the HDCP operations, 0 in the version sequence.
constexpr std::uint8_t kHdcpAccess = 1;
constexpr std::uint8_t kVersionAccess = 0;

constexpr std::uint16_t kRegVersionGate = 0xF051;
constexpr std::uint8_t kRegB0 = 0xB0;
constexpr std::uint8_t kRegA0 = 0xA0;
constexpr std::uint16_t kRegF01F = 0xF01F;
constexpr std::uint16_t kRegHdcp = 0x611C;
constexpr std::uint16_t kRegHdcpApply = 0x611D;
constexpr std::uint8_t kHdcpOn = 0xFF;
constexpr std::uint8_t kHdcpOff = 0x01;
constexpr std::uint8_t kHdcpApply = 0x96;

}  // namespace

VX64ProDeviceController::VX64ProDeviceController(const DeviceModelRecord& model,
                                                 std::shared_ptr<const Platform::PlatformBackends> services)
    : KYTDeviceControllerBase(model)
    , m_transport(services->hid())
    , m_services(services)
    , m_console(LogTags::kVX64ProDeviceController, services)
{
}

KytResult VX64ProDeviceController::openDevice(const KytDevice& device)
{
    // The old handle goes first, so a failed reopening leaves m_hidDevice null and later calls
    // return kNotOpen instead of using the previous device.
    close();
    const std::string path = device.path.getString();
    const auto vendorId = static_cast<std::uint16_t>(model().usbVendorId);
    m_hidDevice = m_transport->openForDevice(path, vendorId, static_cast<std::uint16_t>(model().usbProductId));
    if (!m_hidDevice)
        m_hidDevice = m_transport->openForDevice(path, vendorId, model().fallbackHidProductId);
    return m_hidDevice ? ResultCode::kSuccess : ResultCode::kOpenFailed;
}

void VX64ProDeviceController::close()
{
    m_hidDevice.reset();
}

// Request and reply share one buffer, so a read overwrites the request. m_hidDevice is
// dereferenced unchecked, which is why the public methods test it before they reach the helpers.
bool VX64ProDeviceController::transfer(Report& report, bool readBack)
{
    report[0] = 0;
    if (m_hidDevice->sendFeatureReport(report.data(), report.size()) < 0) {
        report[0] = 1;
        if (m_hidDevice->sendFeatureReport(report.data(), report.size()) < 0)
            return false;
    }
    return !readBack || m_hidDevice->getFeatureReport(report.data(), report.size()) >= 0;
}

bool VX64ProDeviceController::readRegister(std::uint16_t address, std::uint8_t flag, std::uint8_t& value)
{
    // The address goes high byte first: 0xF051 is sent as 0xF0, 0x51. Elements not listed are
    // zero.
    Report report{0, kReadRegister, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
                  0, flag};
    if (!transfer(report, true))
        return false;
    // Under report id 0 the value stands at byte 4, otherwise one place earlier.
    value = report[0] == 0 ? report[4] : report[3];
    return true;
}

bool VX64ProDeviceController::writeRegister(std::uint16_t address, std::uint8_t value, std::uint8_t flag)
{
    Report report{0, kWriteRegister, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
                  value, flag};
    return transfer(report, false);
}

bool VX64ProDeviceController::readShortRegister(std::uint8_t address, std::uint8_t& value)
{
    Report report{0, kReadShortRegister, address};
    if (!transfer(report, true))
        return false;
    // The address takes one byte less than in readRegister, so both positions move down by one.
    value = report[0] == 0 ? report[3] : report[2];
    return true;
}

bool VX64ProDeviceController::writeShortRegister(std::uint8_t address, std::uint8_t value)
{
    Report report{0, kWriteShortRegister, address, value};
    return transfer(report, false);
}

bool VX64ProDeviceController::readMemory(std::array<std::uint8_t, 16>& area)
{
    // The memory reports go with report id 0 only.
    const Report setUp{0, kMemoryRead, 0x01, 0x00, 0x00, 0x0C, 0x00, 0x04};
    if (m_hidDevice->sendFeatureReport(setUp.data(), setUp.size()) < 0)
        return false;
    Report chunk{0, kMemoryRead, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00};
    if (m_hidDevice->sendFeatureReport(chunk.data(), chunk.size()) < 0 ||
        m_hidDevice->getFeatureReport(chunk.data(), chunk.size()) < 0)
        return false;
    // Byte 0 is the report id, so eight bytes are copied; the upper half of area keeps the
    // caller's zeros, and readHidVersion uses only the first four.
    std::copy(chunk.begin() + 1, chunk.end(), area.begin());
    return true;
}

bool VX64ProDeviceController::runVersionSequence(std::array<std::uint8_t, 16>& area)
{
    std::uint8_t b0 = 0;
    std::uint8_t a0 = 0;
    std::uint8_t f01f = 0;
    // The && chain stops at the first failure, so b0, a0 and f01f are written back only after a
    // successful read. The other bits are kept: b0 0x37 becomes 0x33 (bit 2 cleared), a0 0x20
    // becomes 0x24 (bit 2 set), f01f 0xE3 becomes 0x73 (bit 7 cleared, bit 4 set).
    return writeRegister(kRegVersionGate, 0x00, kVersionAccess) && readShortRegister(kRegB0, b0) &&
           writeShortRegister(kRegB0, static_cast<std::uint8_t>(b0 & ~0x04)) && readShortRegister(kRegA0, a0) &&
           writeShortRegister(kRegA0, static_cast<std::uint8_t>(a0 | 0x04)) && writeShortRegister(0xC7, 0xD0) &&
           writeShortRegister(0xC8, 0xC0) && writeShortRegister(0xCA, 0x00) &&
           readRegister(kRegF01F, kVersionAccess, f01f) &&
           writeRegister(kRegF01F, static_cast<std::uint8_t>((f01f & 0x6F) | 0x10), kVersionAccess) &&
           readMemory(area);
}

std::optional<std::string> VX64ProDeviceController::readHidVersion()
{
    std::uint8_t gate = 0;
    if (!readRegister(kRegVersionGate, kVersionAccess, gate))
        return std::nullopt;
    // A failed step must not leave the gate closed, nor write values that were never read.
    std::array<std::uint8_t, 16> area{};
    // The result is stored, not returned at once, so that the gate write below also runs after a
    // failed sequence.
    const bool read = runVersionSequence(area);
    const bool restored = writeRegister(kRegVersionGate, gate, kVersionAccess);
    if (!read || !restored)
        return std::nullopt;
    // Reached only on success, so the pause falls before getAPVersion starts the console tool.
    m_services->clock().sleepFor(100ms);
    return std::to_string(area[0]) + "." + std::to_string(area[1]) + "." + std::to_string(area[2]) + "." +
           std::to_string(area[3]);
}

KytResult VX64ProDeviceController::getAPVersion(KytString& version)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    const std::optional<std::string> hidVersion = readHidVersion();
    if (!hidVersion) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read the version registers");
        return ResultCode::kTransferFailed;
    }
    KytString toolVersion;
    if (m_console.getGSVersion(toolVersion) != ResultCode::kSuccess)
        toolVersion.setString("0.0.0.0");
    // With area bytes 1, 2, 0, 7 and tool text 3.4.5 the result is 1.2.0.7.3.4.5; when the tool
    // fails it is 1.2.0.7.0.0.0.0, still with kSuccess.
    version.setString((*hidVersion + "." + toolVersion.getString()).c_str());
    return ResultCode::kSuccess;
}

KytResult VX64ProDeviceController::getHDCPMode(bool& enabled)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    std::uint8_t value = 0;
    if (!readRegister(kRegHdcp, kHdcpAccess, value))
        return ResultCode::kTransferFailed;
    // Only 0xFF counts as on; 0x01 and other values read as off. A failed transfer leaves enabled
    // unchanged.
    enabled = value == kHdcpOn;
    return ResultCode::kSuccess;
}

KytResult VX64ProDeviceController::setHDCPMode(const bool& enabled)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    // Two variables hold the results because joining the calls with && would skip the second write
    // after a failed first.
    const bool mode = writeRegister(kRegHdcp, enabled ? kHdcpOn : kHdcpOff, kHdcpAccess);
    const bool applied = writeRegister(kRegHdcpApply, kHdcpApply, kHdcpAccess);
    return mode && applied ? ResultCode::kSuccess : ResultCode::kTransferFailed;
}

}  // namespace KYTSDK::Device::Controller
