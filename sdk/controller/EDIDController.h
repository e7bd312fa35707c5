#pragma once

#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytResult.h"
#include "platform/HidTransport.h"
#include "platform/PlatformBackends.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KYTSDK {

// The EDID memory of the capture boxes whose HDMI input EDID sits behind an I2C bridge on a
// vendor HID interface of the same USB device: register and memory accesses and two device
// queries tunnelled through 263-byte output reports and read back as input reports.
class EDIDController {
public:
    explicit EDIDController(std::shared_ptr<const Platform::PlatformBackends> services =
                                Platform::PlatformBackends::current());
    ~EDIDController();
    EDIDController(const EDIDController&) = delete;
    EDIDController& operator=(const EDIDController&) = delete;

    // serialNumber: the INSTANCE field of the device's path (its USB serial where it has one);
    // only the HID interface of that physical device is opened. 0 or -11.
    KytResult openDevice(std::uint16_t vendorId, std::uint16_t productId, const std::string& serialNumber,
                         bool registerRestore);
    KytResult exportEDID(std::uint8_t* buffer, std::uint64_t size);
    // -41 for an image whose header or block checksums are wrong; nothing is written then.
    KytResult importEDID(const std::uint8_t* image, std::uint64_t size);
    KytResult getEDIDSize(std::uint64_t& size);
    KytResult getEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                     int& screenHeightCm, bool& freeSync);
    // Position j of the list replaces the j-th slot that holds a timing, in the order
    // getEDIDDetailedTimings lists them.
    KytResult setEDIDDetailedTimings(const KytList<Device::Controller::KytEDIDDetailedTiming>& timings,
                                     int screenWidthCm, int screenHeightCm);
    KytResult getSupportedEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings);
    KytResult restoreEDIDDetailedTimings();

private:
    static constexpr std::size_t kPageSize = 256;
    static constexpr std::size_t kImageSize = 256;
    using Header = std::array<std::uint8_t, 6>;
    using Page = std::array<std::uint8_t, kPageSize>;
    using Image = std::array<std::uint8_t, kImageSize>;

    struct SupportedTiming {
        Device::Controller::KytEDIDDetailedTiming timing;
        std::array<std::uint8_t, 18> descriptor;
    };

    bool writePage256Bytes(const Header& header, const Page& page);
    // bytesUsed: how much of the answer page the caller reads; a shorter report is a failure.
    bool readPage256Bytes(Header header, Page& page, std::size_t bytesUsed);
    bool readI2CData(std::uint8_t address, std::uint8_t registerNumber, std::uint8_t& value, std::uint8_t bus);
    bool writeI2CData(std::uint8_t address, std::uint8_t registerNumber, std::uint8_t value, std::uint8_t bus);
    bool readITEEDID(std::uint8_t offset, std::uint8_t length, Page& page);
    void waitReady();
    bool verifyEdidWrite(const Image& image);
    bool getEdidBinary(Image& image);
    bool setEdidBinary(const Image& image);
    bool commitEdidWrite();
    KytResult getSupportedEDIDCount(std::uint8_t& count);
    KytResult getSupportEdidData(std::uint8_t index, Page& page);
    KytResult getSupportedDTDs();
    KytResult simpleRestore();
    KytResult registerRestoreSequence();

    bool readRegister(std::uint8_t registerNumber, std::uint8_t& value);
    bool writeRegister(std::uint8_t registerNumber, std::uint8_t value);
    const SupportedTiming* findSupported(const Device::Controller::KytEDIDDetailedTiming& timing) const;

    const std::shared_ptr<const Platform::PlatformBackends> m_services;
    const std::shared_ptr<Platform::HidTransport> m_transport;
    std::unique_ptr<Platform::HidDevice> m_hidDevice;
    bool m_registerRestore = false;
    std::vector<SupportedTiming> m_supportedTimings;
};

}  // namespace KYTSDK
