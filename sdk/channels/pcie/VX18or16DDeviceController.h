#pragma once

#include "channels/KYTDeviceControllerBase.h"
#include "channels/pcie/SupportedDTD.h"
#include "platform/CardProperties.h"
#include "platform/PlatformBackends.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KYTSDK {

class CardPropertyRequest;

// The PCIe capture cards VX18 (model 22) and VX16D (model 20), reached only through the
// vendor property sets of their kernel-streaming driver: EDID, splitter mode, input state,
// versions, HDCP, HDR and lighting. The versions and the lighting colour and speed are read
// once at open and kept, because the card's colour property always sets all four values.
class VX18or16DDeviceController final : public KYTDeviceControllerBase {
public:
    // source: where the card's property sets are found; the platform's backend by default.
    explicit VX18or16DDeviceController(const DeviceModelRecord& model,
                                       std::shared_ptr<Platform::CardPropertySource> source
                                       = Platform::PlatformBackends::current()->cardProperties());
    // Does not release the property sets: the owner closes the controller first.
    ~VX18or16DDeviceController() override;

    KytResult openDevice(const Device::KytDevice& device) override;
    void close() override;
    KytResult getDeviceState(Device::Controller::KytDeviceStateInfo& state) override;
    KytResult getSupportedLEDPattern(KytList<Device::Controller::KytLEDPattern>& patterns) override;
    KytResult getLEDPattern(Device::Controller::KytLEDPattern& pattern) override;
    KytResult setLEDPattern(const Device::Controller::KytLEDPattern& pattern) override;
    KytResult getLEDPatternCapability(const Device::Controller::KytLEDPattern& pattern, bool& color, bool& speed,
                                      bool& brightness, bool& direction) override;
    KytResult getLEDPatternSpeedRange(int& min, int& max, int& step) override;
    KytResult getLEDPatternBrightnessRange(int& min, int& max, int& step) override;
    KytResult setLEDPatternColor(int& red, int& green, int& blue) override;
    KytResult setLEDPatternSpeed(const int& speed) override;
    KytResult setLEDPatternBrightness(const int& brightness) override;
    KytResult setLEDPatternDirection(const bool& direction) override;
    KytResult getAPVersion(KytString& version) override;
    KytResult getDriverVersion(KytString& version) override;
    KytResult setHDCPMode(const bool& enabled) override;
    KytResult getHDCPMode(bool& enabled) override;
    KytResult getSupportedEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings,
                                              KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings) override;
    KytResult restoreEDIDDetailedTimings() override;
    KytResult setEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                     int screenHeightCm,
                                     KytList<Device::Controller::KytEDIDDetailedTiming> displayIdTimings) override;
    KytResult getEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                     int& screenHeightCm, bool& vrrSupported,
                                     KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings) override;
    KytResult getEDIDSplitterMode(Device::Controller::KytEDIDSplitterMode& mode) override;
    KytResult setEDIDSplitterMode(const Device::Controller::KytEDIDSplitterMode& mode) override;
    KytResult getEDIDSize(std::uint64_t& size) override;
    KytResult importEDID(std::uint8_t* image, std::uint64_t length) override;
    KytResult exportEDID(std::uint8_t* buffer, std::uint64_t length) override;
    KytResult getHDRToSDR(bool& enabled) override;
    KytResult setHDRToSDR(const bool& enabled) override;
    KytResult getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata) override;

private:
    using EdidImage = std::vector<std::uint8_t>;

    // Property transport.
    bool supports(const Guid& set, std::uint32_t id, std::uint32_t supportBit);
    bool getProperty(const Guid& set, std::uint32_t id, CardPropertyRequest& request);
    bool setProperty(const Guid& set, std::uint32_t id, CardPropertyRequest& request);
    bool readSupported(const Guid& set, std::uint32_t id, CardPropertyRequest& request);

    // EDID.
    KytResult getEDID(std::uint8_t* buffer, std::uint64_t size);
    KytResult setEDID(const std::uint8_t* buffer, std::uint64_t size);
    KytResult checkEDIDBuffer(const std::uint8_t* buffer, std::uint64_t size, const char* function);
    KytResult getSupportedDTDs(std::vector<SupportedDTD>& timings);
    bool readSupportedDTD(std::uint32_t index, SupportedDTD& timing);
    KytResult setHotplug();
    void replaceDescriptors(EdidImage& image, KytList<Device::Controller::KytEDIDDetailedTiming>& timings,
                            const std::vector<SupportedDTD>& supported);

    // Device state.
    void readInputTiming(Device::Controller::KytDeviceStateInfo& state);
    void readBitDepth(Device::Controller::KytDeviceStateInfo& state);
    void readColourSpace(Device::Controller::KytDeviceStateInfo& state);
    void readDynamicRange(Device::Controller::KytDeviceStateInfo& state);
    void readAudio(Device::Controller::KytDeviceStateInfo& state);
    bool readInfoFrame(std::uint8_t type, CardPropertyRequest& request);

    // Versions.
    KytResult getVersion();

    // Lighting.
    KytResult getLEDColorSpeed(int& red, int& green, int& blue, int& speed);
    KytResult setLEDColorSpeed(int red, int green, int blue, int speed);
    // Writes the colour and speed, then applies the current pattern again so that the card shows them.
    KytResult showLEDColorSpeed(int red, int green, int blue, int speed);

    std::shared_ptr<Platform::CardPropertySource> m_source;
    // Stands for the capture filter and its property set: on this platform one object is both.
    std::unique_ptr<Platform::CardProperties> m_propertySet;
    std::string m_apVersionText;
    std::string m_driverVersionText;
    int m_ledRed = 0;
    int m_ledGreen = 0;
    int m_ledBlue = 0;
    int m_ledSpeed = 0;  // the card's own scale, 0..9
};

}  // namespace KYTSDK
