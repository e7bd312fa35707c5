/*
 * Declares the controller that turns the SDK's audio, video, lighting, version and EDID requests
 * into Realtek chip and HID traffic. The private helpers form layers: chipCall locks, selects the
 * port and runs one library call, while pacedCall and serialCommand are the inner steps for
 * sequences that already hold the lock and port. hidCall is the separate way to the side channel.
 * The port state lives in the session shared with other controllers, whereas the caches, lighting
 * values and command time belong to this object. openDevice has to succeed before chip commands
 * are accepted.
 */
#pragma once

#include "channels/KYTDeviceControllerBase.h"
#include "channels/realtek/CachedValue.h"
#include "channels/realtek/RTKChipSession.h"
#include "platform/HidTransport.h"
#include "platform/NamedMutex.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KYTSDK {

// The controller of the capture models built on the Realtek chip (the Realtek flag of the
// model table). Every chip command goes through the chip libraries with the system-wide chip
// lock held, on the port of this controller's device (switched to it first when another
// device had it), and is followed by a pacing gap the chip needs: 100 ms after reads, 200 ms
// after writes. Models 14, 17 and 23 also have a HID side channel for lighting and a version.
class RTKDeviceController final : public KYTDeviceControllerBase {
public:
    explicit RTKDeviceController(const DeviceModelRecord& model);
    ~RTKDeviceController() override;

    // Gives kOpenFailed when the lock file or the chip library is missing, the parser's own code
    // for an id it cannot read, and kFailed when the library does not initialize. Success does not
    // prove that the chip port opens, since that is first tried by selectPort; nor does it promise
    // a side channel.
    KytResult openDevice(const Device::KytDevice& device) override;
    // Can be called again or without an open: it then drops the HID handle, if there is one, and
    // returns before touching the chip.
    void close() override;

    // Audio.
    KytResult getHDMIVolumeRange(int& min, int& max, int& step) override;
    KytResult getLineInVolumeRange(int& min, int& max, int& step) override;
    KytResult getMicVolumeRange(int& min, int& max, int& step) override;
    KytResult getHeadphoneVolumeRange(int& min, int& max, int& step) override;
    KytResult getHDMIVolume(int& volume) override;
    KytResult setHDMIVolume(const int& volume) override;
    KytResult getLineInVolume(int& volume) override;
    KytResult setLineInVolume(const int& volume) override;
    KytResult getMicVolume(int& volume) override;
    KytResult setMicVolume(const int& volume) override;
    KytResult getHeadphoneVolume(int& volume) override;
    KytResult setHeadphoneVolume(const int& volume) override;
    KytResult getHDMIVolumeMute(bool& mute) override;
    KytResult setHDMIVolumeMute(const bool& mute) override;
    KytResult getLineInVolumeMute(bool& mute) override;
    KytResult setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio) override;
    KytResult getMicVolumeMute(bool& mute) override;
    KytResult setMicVolumeMute(const bool& mute) override;
    KytResult getHeadphoneVolumeMute(bool& mute) override;
    KytResult setHeadphoneVolumeMute(const bool& mute) override;
    KytResult getDolbyOutput(bool& enabled) override;
    KytResult setDolbyOutput(const bool& enabled) override;

    // Input state, HDMI version, Dolby device, HDCP, HDR and VRR.
    KytResult getDeviceState(Device::Controller::KytDeviceStateInfo& state) override;
    KytResult getHDCPMode(bool& enabled) override;
    KytResult setHDCPMode(const bool& enabled) override;
    KytResult getSupportedHDMIVersion(KytList<Device::Controller::KytHDMIVersion>& versions) override;
    KytResult getHDMIVersion(Device::Controller::KytHDMIVersion& version) override;
    KytResult setHDMIVersion(Device::Controller::KytHDMIVersion version) override;
    KytResult getDolbyDevice(bool& enabled) override;
    KytResult setDolbyDevice(const bool& enabled) override;
    KytResult getHDRToSDR(bool& enabled) override;
    KytResult setHDRToSDR(const bool& enabled) override;
    KytResult getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata) override;
    KytResult getVRRFollowMode(bool& enabled) override;
    KytResult setVRRFollowMode(const bool& enabled) override;

    // Lighting.
    KytResult getSupportedLEDPattern(KytList<Device::Controller::KytLEDPattern>& patterns) override;
    KytResult getLEDPattern(Device::Controller::KytLEDPattern& pattern) override;
    KytResult setLEDPattern(const Device::Controller::KytLEDPattern& pattern) override;
    KytResult getLEDPatternCapability(const Device::Controller::KytLEDPattern& pattern, bool& color, bool& speed,
                                      bool& brightness, bool& direction) override;
    KytResult getLEDPatternSpeedRange(int& min, int& max, int& step) override;
    KytResult getLEDPatternBrightnessRange(int& min, int& max, int& step) override;
    KytResult setLEDPatternSpeed(const int& speed) override;
    KytResult setLEDPatternBrightness(const int& brightness) override;
    KytResult setLEDPatternDirection(const bool& direction) override;
    // The three parts are non-const references, so a caller needs variables rather than literals
    // and should not count on them staying unchanged.
    KytResult setLEDPatternColor(int& red, int& green, int& blue) override;
    KytResult getDynamicLighting(bool& enabled) override;
    KytResult getLEDControlType(Device::Controller::KytLEDControlType& type) override;
    KytResult setLEDControlType(const Device::Controller::KytLEDControlType& type) override;
    KytResult getLED(std::uint8_t& led) override;
    KytResult setLED(const std::uint8_t& led) override;
    KytResult getVX85LED(std::uint8_t& led) override;

    // Versions, USB settings and maintenance.
    KytResult getMainVersion(KytString& version) override;
    KytResult getSubVersion(KytString& version) override;
    KytResult getThirdVersion(KytString& version, std::int32_t firstByte, std::int32_t byteCount) override;
    KytResult getAPVersion(KytString& version) override;
    KytResult getDebugState(bool& enabled) override;
    KytResult setDebugState(const bool& enabled) override;
    KytResult get4K144(bool& enabled) override;
    KytResult set4K144(const bool& enabled) override;
    KytResult getForceSpeed(Device::Controller::KytUSBForceSpeed& speed) override;
    KytResult setForceSpeed(const Device::Controller::KytUSBForceSpeed& speed) override;
    KytResult burnUsbDescription(const KytString& file, const Device::Controller::KytUSBDescription& kind,
                                 int index) override;
    KytResult getLinkMode(Device::Controller::KytLinkMode& mode) override;
    KytResult setLinkMode(const Device::Controller::KytLinkMode& mode) override;
    KytResult getSuffixName(KytU16String& name) override;
    KytResult setSuffixName(const KytU16String& name) override;

    // EDID.
    KytResult getEDIDSize(std::uint64_t& size) override;
    KytResult exportEDID(std::uint8_t* buffer, std::uint64_t length) override;
    // The image is not const, unlike the buffers of writeEDIDTable and checkEDIDBuffer, so the
    // caller must pass writable memory.
    KytResult importEDID(std::uint8_t* image, std::uint64_t length) override;
    KytResult getEDIDSplitterMode(Device::Controller::KytEDIDSplitterMode& mode) override;
    KytResult setEDIDSplitterMode(const Device::Controller::KytEDIDSplitterMode& mode) override;
    KytResult getSupportedEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings,
                                              KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings) override;
    KytResult getEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                     int& screenHeightCm, bool& vrrSupported,
                                     KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings) override;
    KytResult getEDIDDetailedTimingForce(Device::Controller::KytEDIDDetailedTiming& timing) override;
    KytResult setEDIDDetailedTimingForce(Device::Controller::KytEDIDDetailedTiming& timing) override;
    // timings is a non-const reference, so the caller's list may come back altered.
    KytResult setEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                     int screenHeightCm,
                                     KytList<Device::Controller::KytEDIDDetailedTiming> displayIdTimings) override;
    KytResult restoreEDIDDetailedTimings() override;

private:
    using ChipCall = std::function<int(Platform::ChipLibrary& chip)>;
    using HidCall = std::function<KytResult(Platform::HidDevice& hid)>;
    using ChipLock = std::unique_lock<Platform::NamedMutex>;
    // Mixer and MuteStep are only named here. Declarations may use them while incomplete, even as
    // a return type, but code that calls usbOutMixer or reads a member needs the full definition
    // first.
    struct Mixer;
    struct MuteStep;

    // Waits for the mutex and returns the lock that owns it. Keep the result in a named variable
    // for the whole sequence: a discarded one unlocks at the end of its own statement.
    ChipLock lockChip();
    void openSideChannel();
    // Call with the chip lock held, because it reads and rewrites the current device that other
    // controllers share. kOpenFailed stands both for a controller that is not open and for a
    // switch that failed.
    KytResult selectPort();
    // Waits until gapMs have passed since the time last recorded, then records the present time.
    // It may sleep, and callers do this with the chip lock held.
    void paceCommand(std::int64_t gapMs);
    // The chip restarts and comes back as a new device: its port and HID handle are gone.
    void forgetRebootedDevice();

    // Lock, selectPort, one library call, its pace after success.
    KytResult chipCall(const char* function, const char* failureText, KytResult failure, std::int64_t gapMs,
                       const ChipCall& call);
    // One library call with the lock held and the port selected; logs failureText on failure.
    KytResult pacedCall(const char* function, const char* failureText, KytResult failure, std::int64_t gapMs,
                        const ChipCall& call);
    // A serial AT command, with the lock held and the port selected: -13 and failureText when it fails.
    KytResult serialCommand(const char* function, const char* failureText, std::int32_t command,
                            const std::uint8_t* input, std::int32_t inputLength, std::uint8_t* reply,
                            std::int64_t gapMs);
    // Lock; -45 without the side channel; else the reports of call.
    KytResult hidCall(const char* function, const HidCall& call);
    // hid is the handle that hidCall passes to its callback after checking it under the lock. No
    // length goes with the report, so caller and callee must agree on its size.
    KytResult sendFeature(const char* function, Platform::HidDevice& hid, const std::uint8_t* report);
    // As no length is passed for reply either, the caller must know how many bytes to provide.
    KytResult readPage(const char* function, Platform::HidDevice& hid, std::uint8_t page, std::uint8_t* reply);

    // read fills a 16-bit value through its pointer and returns a status. Passing the cache and
    // the read function as parameters lets one routine serve several volumes.
    KytResult cachedVolume(const char* function, CachedValue& cache, int& volume,
                           const std::function<int(Platform::ChipLibrary&, std::int16_t*)>& read);
    // write receives nothing but the chip library, so the caller's function must carry the volume
    // itself, equal to the one passed beside it.
    KytResult setVolume(const char* function, CachedValue& cache, int volume, const ChipCall& write);
    KytResult readMixer(const char* function, const Mixer& mixer, std::int16_t& mask);
    KytResult writeMixer(const char* function, const Mixer& mixer, std::int16_t mask, KytResult failure);
    // sourceBit is unsigned but the mixer masks are signed 16-bit values. The top bit still tests
    // correctly: 0x8000 in a mask is -32768, which widens to 0xFFFF8000, and an AND with 0x8000
    // leaves 0x8000.
    KytResult getMaskMute(const char* function, const Mixer& mixer, std::uint16_t sourceBit, bool& muted);
    KytResult setMaskMute(const char* function, const MuteStep& first, const MuteStep& second);
    Mixer usbOutMixer();
    Mixer i2sOutMixer();
    Mixer headphoneMixer();

    KytResult readStateGpio(const char* function, std::int32_t pin, std::uint8_t& value);
    KytResult readDefaultTable(const char* function, std::uint8_t& index);
    KytResult readMcuRegister(const char* function, const char* failureText, KytResult failure,
                              std::uint8_t reg, std::uint8_t& value);
    // Register and value are one byte each, 0 to 255. A wider argument is cut without an error:
    // 256 would arrive as 0.
    KytResult writeMcuRegister(const char* function, const char* failureText, KytResult failure,
                               std::uint8_t reg, std::uint8_t value);
    bool usesSerialLed() const;
    KytResult sendLightingState();
    KytResult sendColour(int red, int green, int blue);
    // Neither this nor writeCustomerBlock takes a length, so the compiler cannot check a caller's
    // array against the size they use.
    KytResult readCustomerBlock(const char* function, std::uint8_t* block);
    KytResult writeCustomerBlock(const char* function, const std::uint8_t* block);

    // The length has 16 bits, while exportEDID and importEDID take 64. It must be checked before
    // it is narrowed: 65792 would turn into 256 and look like a valid table size.
    KytResult readEDIDTable(std::uint8_t* buffer, std::uint16_t length);
    KytResult writeEDIDTable(const std::uint8_t* buffer, std::uint16_t length);
    // The table of the current HDMI version, 256 or 384 bytes; -13 when it cannot be read.
    KytResult readEDIDImage(const char* function, std::vector<std::uint8_t>& image);
    // The vector carries its own size, so a 256-byte and a 384-byte table need no separate length
    // argument.
    KytResult writeEDIDImage(const char* function, const std::vector<std::uint8_t>& image);
    KytResult checkEDIDBuffer(const char* function, const std::uint8_t* buffer, std::uint64_t length,
                              std::uint64_t& size);

    // Fixed at construction, so this controller stays with its session even after current() hands
    // out another. As the first member declared here it is destroyed last, after the HID handle
    // that came from its transport.
    const std::shared_ptr<RTKChipSession> m_session;
    // Null until openDevice has an open lock file. close leaves it in place, so a late chip call
    // still locks properly and is then refused by selectPort.
    std::unique_ptr<Platform::NamedMutex> m_namedLock;
    std::uint32_t m_vendorId = 0;
    std::uint32_t m_productId = 0;
    // Together with the two ids this identifies the device in the session's port state; it is also
    // the starting point for finding this box's own side channel.
    std::string m_devicePath;
    // Null when the model has no side channel, when none was found, and after close or a restart
    // of the chip.
    std::unique_ptr<Platform::HidDevice> m_hidDevice;
    // The caches start empty and are emptied by openDevice. Since the valid flag is apart from the
    // value, a cached volume of 0 is a hit and not a missing entry.
    CachedValue m_hdmiVolumeCache;
    CachedValue m_lineInVolumeCache;
    CachedValue m_micVolumeCache;
    CachedValue m_headphoneVolumeCache;
    CachedValue m_usbOutMixerCache;
    CachedValue m_i2sOutMixerCache;
    CachedValue m_headphoneMixerCache;
    // Each lighting value is atomic by itself, not as a group: a reader without the chip lock may
    // see a new pattern beside the old speed.
    std::atomic<std::int32_t> m_ledPattern{-1};
    std::atomic<std::uint32_t> m_ledPatternIndex{0};
    std::atomic<std::int32_t> m_ledSpeed{0};
    std::atomic<std::uint8_t> m_ledDirection{0};
    std::atomic<std::int32_t> m_ledBrightness{8};
    // Milliseconds on the session clock, as left by the latest paceCommand. It is kept per
    // controller, unlike the port state.
    std::atomic<std::int64_t> m_lastCommandMs{0};
    // Set as the last step of openDevice. selectPort goes by this flag, while hidCall goes by the
    // HID handle alone.
    bool m_opened = false;
};

}  // namespace KYTSDK
