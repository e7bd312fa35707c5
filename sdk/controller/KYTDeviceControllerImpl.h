#pragma once

#include "channels/KYTDeviceControllerBase.h"
#include "channels/XUControl.h"
#include "controller/EDIDController.h"
#include "controller/ExtensionBlock.h"
#include "controller/FeatureBit.h"
#include "controller/ParameterQuery.h"
#include "core/DeviceModelRecord.h"
#include "kytsdk/KytAFSensitivity.h"
#include "kytsdk/KytAFStatus.h"
#include "kytsdk/KytColorCheckerAWBStatus.h"
#include "kytsdk/KytColorRange.h"
#include "kytsdk/KytDebugLevel.h"
#include "kytsdk/KytDevice.h"
#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytEDIDSplitterMode.h"
#include "kytsdk/KytEncodeQuality.h"
#include "kytsdk/KytFrameRate.h"
#include "kytsdk/KytHDMIVersion.h"
#include "kytsdk/KytHDRMetadata.h"
#include "kytsdk/KytKM87NR.h"
#include "kytsdk/KytLED.h"
#include "kytsdk/KytLEDControlType.h"
#include "kytsdk/KytLEDPattern.h"
#include "kytsdk/KytLinkMode.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytLog.h"
#include "kytsdk/KytMediaCodec.h"
#include "kytsdk/KytRTCDateTime.h"
#include "kytsdk/KytRect.h"
#include "kytsdk/KytResolution.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/KytSettingRange.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytTZ74Status.h"
#include "kytsdk/KytU16String.h"
#include "kytsdk/KytUSBDescription.h"
#include "kytsdk/KytUSBForceSpeed.h"
#include "kytsdk/KytVX85LED.h"
#include "kytsdk/KytVX92FreezeScreenMode.h"
#include "kytsdk/KytVX92SourceMode.h"
#include "kytsdk/KytVideoFormat.h"
#include "kytsdk/KytWBStatus.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace KYTSDK {

// The six version texts a controller caches.
enum class VersionKind { Main, Sub, Third, Fourth, AP, Driver };

// The object behind every exported device-feature controller: it finds the device's row in
// the supported-model table, creates the channels that row names and carries each feature over
// the channel that serves it.
//
// The program calls one controller from its GUI thread and from worker threads, so every public
// operation runs under one recursive controller lock. The volume worker never takes that lock:
// it writes the cached volume block under the volume mutex alone. Lock order: controller lock,
// then volume mutex.
class KYTDeviceControllerImpl {
public:
    explicit KYTDeviceControllerImpl(const Device::KytDevice& device);
    // Builds a minimal record from a device interface path ("usb#...vid_XXXX&pid_XXXX..." or
    // "pci#ven_XXXX&dev_XXXX..."); a null or unknown path leaves the record empty.
    explicit KYTDeviceControllerImpl(const char* path);
    ~KYTDeviceControllerImpl();

    KYTDeviceControllerImpl(const KYTDeviceControllerImpl&) = delete;
    KYTDeviceControllerImpl& operator=(const KYTDeviceControllerImpl&) = delete;

    KytResult openDevice();
    void closeDevice();

    const Device::KytDevice& device() const { return m_device; }

    // Versions.
    KytResult getMainVersion(KytString& version);
    KytResult getSubVersion(KytString& version);
    KytResult getThirdVersion(KytString& version);
    KytResult getFourthVersion(KytString& version);
    KytResult getAPVersion(KytString& version);
    KytResult getDriverVersion(KytString& version);

    // Input state and video information.
    KytResult getDeviceState(Device::Controller::KytDeviceStateInfo& state);
    KytResult getPreviewState(bool& previewing);
    KytResult getVideoInfo(KytVideoFormat& format, KytResolution& resolution, KytFrameRate& frameRate);

    // Debug, clock and maintenance.
    KytResult getDebugState(bool& enabled);
    KytResult setDebugState(const bool& enabled);
    KytResult getDebugLevel(Device::Controller::KytDebugLevel& level);
    KytResult setDebugLevel(const Device::Controller::KytDebugLevel& level);
    KytResult getDebugConnect(bool& connected);
    KytResult setDebugConnect(const bool& connected);
    KytResult factoryReset();
    KytResult burnUsbDescription(const KytString& file, const Device::Controller::KytUSBDescription& kind, int index);
    KytResult getRTCDateTime(Device::Controller::KytRTCDateTime& dateTime);
    KytResult setRTCDateTime(const Device::Controller::KytRTCDateTime& dateTime);
    KytResult getSuffixName(KytU16String& name);
    KytResult setSuffixName(const KytU16String& name);

    // Capture-box settings: recording, encoders, USB link, AP control.
    KytResult startRecording(const bool& start);
    KytResult getRecordCodec(KytMediaCodec& codec);
    KytResult setRecordCodec(const KytMediaCodec& codec);
    KytResult getH264EncodingQuality(Device::Controller::KytEncodeQuality& quality);
    KytResult setH264EncodingQuality(const Device::Controller::KytEncodeQuality& quality);
    KytResult getH265EncodingQuality(Device::Controller::KytEncodeQuality& quality);
    KytResult setH265EncodingQuality(const Device::Controller::KytEncodeQuality& quality);
    KytResult getMJPEGEncodingQuality(Device::Controller::KytEncodeQuality& quality);
    KytResult setMJPEGEncodingQuality(const Device::Controller::KytEncodeQuality& quality);
    KytResult getLinkMode(Device::Controller::KytLinkMode& mode);
    KytResult setLinkMode(const Device::Controller::KytLinkMode& mode);
    KytResult getForceSpeed(Device::Controller::KytUSBForceSpeed& speed);
    KytResult setForceSpeed(const Device::Controller::KytUSBForceSpeed& speed);
    KytResult getAPControl(bool& enabled);
    KytResult setAPControl(const bool& enabled);

    // HDMI input, HDCP and HDR.
    KytResult getHDCPMode(bool& enabled);
    KytResult setHDCPMode(const bool& enabled);
    KytResult getHDMIVersion(Device::Controller::KytHDMIVersion& version);
    KytResult setHDMIVersion(Device::Controller::KytHDMIVersion version);
    KytResult getSupportedHDMIVersion(KytList<Device::Controller::KytHDMIVersion>& versions);
    KytResult get4K144(bool& enabled);
    KytResult set4K144(const bool& enabled);
    KytResult getVRRFollowMode(bool& enabled);
    KytResult setVRRFollowMode(const bool& enabled);
    KytResult getDolbyOutput(bool& enabled);
    KytResult setDolbyOutput(const bool& enabled);
    KytResult getDolbyDevice(bool& enabled);
    KytResult setDolbyDevice(const bool& enabled);
    KytResult getHDRToSDR(bool& enabled);
    KytResult setHDRToSDR(const bool& enabled);
    KytResult getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata);
    KytResult getHDRMode(bool& enabled);
    KytResult setHDRMode(const bool& enabled);
    KytResult getColorRange(Device::Controller::KytColorRange& range);
    KytResult setColorRange(const Device::Controller::KytColorRange& range);

    // EDID.
    KytResult getSupportedEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings,
                                              KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings);
    KytResult getEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                     int& screenHeightCm, bool& vrrSupported,
                                     KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings);
    KytResult setEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                     int screenHeightCm,
                                     KytList<Device::Controller::KytEDIDDetailedTiming> displayIdTimings);
    KytResult restoreEDIDDetailedTimings();
    KytResult getEDIDDetailedTimingForce(Device::Controller::KytEDIDDetailedTiming& timing);
    KytResult setEDIDDetailedTimingForce(Device::Controller::KytEDIDDetailedTiming& timing);
    KytResult getEDIDSize(std::uint64_t& size);
    KytResult getEDIDSplitterMode(Device::Controller::KytEDIDSplitterMode& mode);
    KytResult setEDIDSplitterMode(const Device::Controller::KytEDIDSplitterMode& mode);
    KytResult importEDID(std::uint8_t* image, std::uint64_t length);
    KytResult exportEDID(std::uint8_t* buffer, std::uint64_t length);

    // VX92.
    KytResult getVX92SourceMode(Device::Controller::KytVX92SourceMode& mode);
    KytResult getVX92SourceEngineMode(Device::Controller::KytVX92SourceMode& mode, bool& engineMode);
    KytResult setVX92SourceMode(const Device::Controller::KytVX92SourceMode& mode);
    KytResult getVX92FreezeScreenMode(Device::Controller::KytVX92FreezeScreenMode& mode);
    KytResult setVX92FreezeScreenMode(const Device::Controller::KytVX92FreezeScreenMode& mode);

    // Audio levels.
    KytResult getHDMIVolumeRange(int& min, int& max, int& step);
    KytResult getLineInVolumeRange(int& min, int& max, int& step);
    KytResult getMicVolumeRange(int& min, int& max, int& step);
    KytResult getHeadphoneVolumeRange(int& min, int& max, int& step);
    KytResult getHDMIVolume(int& volume);
    KytResult setHDMIVolume(const int& volume);
    KytResult getLineInVolume(int& volume);
    KytResult setLineInVolume(const int& volume);
    KytResult getMicVolume(int& volume);
    KytResult setMicVolume(const int& volume);
    KytResult getHeadphoneVolume(int& volume);
    KytResult setHeadphoneVolume(const int& volume);
    KytResult getHDMIVolumeMute(bool& mute);
    KytResult setHDMIVolumeMute(const bool& mute);
    KytResult getLineInVolumeMute(bool& mute);
    KytResult setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio);
    KytResult getMicVolumeMute(bool& mute);
    KytResult setMicVolumeMute(const bool& mute);
    KytResult getHeadphoneVolumeMute(bool& mute);
    KytResult setHeadphoneVolumeMute(const bool& mute);

    // Lighting.
    KytResult getLEDControlType(Device::Controller::KytLEDControlType& type);
    KytResult setLEDControlType(const Device::Controller::KytLEDControlType& type);
    KytResult getDynamicLighting(bool& enabled);
    KytResult getSupportedLEDPattern(KytList<Device::Controller::KytLEDPattern>& patterns);
    KytResult getLEDPattern(Device::Controller::KytLEDPattern& pattern);
    KytResult setLEDPattern(const Device::Controller::KytLEDPattern& pattern);
    KytResult getLEDPatternCapability(const Device::Controller::KytLEDPattern& pattern, bool& color, bool& speed,
                                      bool& brightness, bool& direction);
    KytResult getLEDPatternSpeedRange(int& min, int& max, int& step);
    KytResult getLEDPatternBrightnessRange(int& min, int& max, int& step);
    KytResult setLEDPatternColor(int& red, int& green, int& blue);
    KytResult setLEDPatternSpeed(const int& speed);
    KytResult setLEDPatternBrightness(const int& brightness);
    KytResult setLEDPatternDirection(const bool& direction);
    KytResult getLED(Device::Controller::KytLED& led);
    KytResult setLED(const Device::Controller::KytLED& led);
    KytResult getVX85LED(Device::Controller::KytVX85LED& led);

    // Camera and microphone features.
    KytResult getAutoFramingMode(bool& enabled);
    KytResult setAutoFramingMode(const bool& enabled);
    KytResult getAutoFramingOSDMode(bool& enabled);
    KytResult setAutoFramingOSDMode(const bool& enabled);
    KytResult getAutoFramingSensitivity(Device::Controller::KytAFSensitivity& sensitivity);
    KytResult setAutoFramingSensitivity(const Device::Controller::KytAFSensitivity& sensitivity);
    KytResult getAutoFramingStatus(Device::Controller::KytAFStatus& status);
    KytResult setAutoFramingStatus(const Device::Controller::KytAFStatus& status);
    KytResult getAutoFramingPosition(KytRect& position);
    KytResult setAutoFramingPosition(const KytRect& position);
    KytResult getAutoFramingLastPausedPosition(KytRect& position);
    KytResult getAINRLevel(int& level);
    KytResult setAINRLevel(const int& level);
    KytResult getAINRLevelRange(KytSettingRange<int>& range);
    KytResult get3DNRMode(bool& enabled);
    KytResult set3DNRMode(const bool& enabled);
    KytResult getFaceAutoFocusMode(bool& enabled);
    KytResult setFaceAutoFocusMode(const bool& enabled);
    KytResult getActiveNoiseReductionMode(bool& enabled);
    KytResult setActiveNoiseReductionMode(const bool& enabled);
    KytResult getBeamformingMode(bool& enabled);
    KytResult setBeamformingMode(const bool& enabled);
    KytResult getHorizontalMirrorMode(bool& enabled);
    KytResult setHorizontalMirrorMode(const bool& enabled);
    KytResult getVerticalMirrorMode(bool& enabled);
    KytResult setVerticalMirrorMode(const bool& enabled);
    KytResult getKM87NoiseReductionMode(Device::Controller::KytKM87NR& mode);
    KytResult setKM87NoiseReductionMode(const Device::Controller::KytKM87NR& mode);
    KytResult getAWBParameters(int& first, int& second);
    KytResult setAWBParameters(const int& first, const int& second);
    KytResult getWBStatus(Device::Controller::KytWBStatus& status, int& value);
    KytResult startColorCheckerAWB();
    KytResult getColorCheckerAWBStatus(Device::Controller::KytColorCheckerAWBStatus& status, int& value);
    KytResult getTZ74Status(Device::Controller::KytTZ74Status& status);

private:
    using Flag = std::uint8_t DeviceModelRecord::*;
    using ChannelCall = std::function<KytResult(KYTDeviceControllerBase&)>;
    using ExtensionCall = std::function<KytResult()>;
    using ControllerLock = std::unique_lock<std::recursive_mutex>;
    // Whether the model row has a feature that no single flag tells (a version byte range).
    using Gate = std::function<bool(const DeviceModelRecord&)>;
    using VersionCall = std::function<KytResult(KYTDeviceControllerBase&, KytString&)>;
    // A setter's change to the block it read: no value writes the block back; a result ends the
    // setter with it and nothing written (the field already held the value, or it was refused).
    using BlockEdit = std::function<std::optional<KytResult>(ExtensionBlock&)>;

    // How an operation reports a failed block read: the level of "Failed to get extension.", and
    // whether a clear flag (-2) is reported with it or passes silently.
    struct ReadFailureLog {
        Log::KytLogLevel level;
        bool reportsNotSupported;
    };
    static constexpr ReadFailureLog kQuietWhenUnsupported{Log::WARNING, false};
    static constexpr ReadFailureLog kReportsUnsupported{Log::WARNING, true};
    static constexpr ReadFailureLog kReportsUnsupportedAtDebug{Log::DEBUG, true};
    using BlockDecode = std::function<void(const ExtensionBlock&)>;

    ControllerLock lockController() const;
    bool isOpen() const { return m_model != nullptr; }
    const DeviceModelRecord& model() const { return *m_model; }

    // The routing frame of every feature operation: not open -12 ("Device is not opened"); the
    // flag clear -2 ("Not supported.", DEBUG); then the chip controller's operation; else the
    // extension-unit decode; else -12 ("Device is not opened."). Logs carry the operation's name.
    // Either call may be empty where the operation has no such route. Takes the controller lock.
    KytResult route(const char* function, Flag flag, const ChannelCall& chip, const ExtensionCall& extension);
    // The same frame for an operation whose support is not one flag (a model id, say).
    KytResult routeWhere(const char* function, const Gate& supported, const ChannelCall& chip,
                         const ExtensionCall& extension);
    // The same frame with the VX92 controller in the chip controller's place: model 24 asks its
    // VX92 controller; every other model takes the chip controller, then the extension unit.
    KytResult routeVX92(const char* function, Flag flag, const ChannelCall& vx92, const ExtensionCall& extension);

    // Reads the selector's whole block: -2 silently when the flag is clear; -12, or the transport's
    // code, after the texts of the step that failed.
    KytResult getExtension(std::uint8_t flag, std::uint32_t selector, ExtensionBlock& block);
    // The extension-unit route of a getter or setter: not open -12 ("Device is not opened");
    // getExtension with the operation's flag, then the block must reach byte lastByte. A failure
    // is logged as "Failed to get extension." under the operation's name as failureLog says; a
    // short block is -13 after the short-block text, with nothing written.
    KytResult readBlock(const char* function, Flag flag, std::uint32_t selector, std::size_t lastByte,
                        ExtensionBlock& block, ReadFailureLog failureLog = kQuietWhenUnsupported);
    // readBlock for a getter that decodes one byte: the byte at `index` of the selector's block.
    KytResult readBlockByte(const char* function, Flag flag, std::uint32_t selector, std::size_t index,
                            std::uint8_t& value, ReadFailureLog failureLog = kQuietWhenUnsupported);
    // Reads a block straight from the transport, without a gating flag, logging "Failed to get
    // extension size" or the operation's own read-failure text; a block that does not reach byte
    // lastByte is -13 after the short-block text.
    KytResult readBlockDirect(const char* function, std::uint32_t selector, std::size_t lastByte,
                              const char* readFailureText, ExtensionBlock& block);
    // The size query and read shared by getExtension and readBlockDirect.
    KytResult transferBlock(const char* function, std::uint32_t selector, const char* readFailureText,
                            ExtensionBlock& block);
    // readBlock with the gate given as a value, for operations gated by something other than one
    // flag of the model record (a model-id test, or no gate at all).
    KytResult readGatedBlock(const char* function, std::uint8_t gate, std::uint32_t selector, std::size_t lastByte,
                             ExtensionBlock& block, ReadFailureLog failureLog = kQuietWhenUnsupported);
    static void logShortBlock(const char* function, std::uint32_t selector, std::size_t size, std::size_t needed);
    // readBlock, then decode over the block when it was read whole; the result is readBlock's.
    KytResult readDecoded(const char* function, Flag flag, std::uint32_t selector, std::size_t lastByte,
                          const BlockDecode& decode);
    // -13 after the short-block text when the block does not reach byte lastByte.
    static KytResult requireReach(const char* function, const ExtensionBlock& block, std::size_t lastByte);
    // Writes a whole block back with the size it was read with; a failure is logged with the
    // setter's own text and its code returned.
    KytResult writeBlock(const char* function, const ExtensionBlock& block, const char* failureText);
    // A setter's read-modify-write of one block under the controller lock: readBlock (setters
    // gated by the read report a clear flag like any failed read), the edit, then writeBlock with
    // the setter's text.
    KytResult rewriteBlock(const char* function, Flag flag, std::uint32_t selector, std::size_t lastByte,
                           ReadFailureLog failureLog, const BlockEdit& edit, const char* failureText);
    // The on-device encoders' quality fields of the settings block: four bits of byte `index`.
    KytResult readEncodingQuality(const char* function, Flag flag, std::size_t index, ExtensionBlock::Nibble which,
                                  Device::Controller::KytEncodeQuality& quality);
    KytResult writeEncodingQuality(const char* function, Flag flag, std::size_t index, ExtensionBlock::Nibble which,
                                   Device::Controller::KytEncodeQuality quality, const char* failureText);
    // A channel call's result, logged with the operation's failure text when it is not 0.
    static KytResult logIfFailed(const char* function, KytResult result, const char* failureText);
    KytResult rewriteHeadphoneByte(const char* function, const std::function<std::uint8_t(std::uint8_t)>& change);

    // Camera and microphone features. These operations also log a refused gate as "Failed to get
    // extension.", and report a closed controller as -12 before any gate.
    std::uint8_t gateOf(Flag flag) const { return isOpen() ? model().*flag : 0; }
    KytResult readCameraBlock(const char* function, std::uint8_t gate, std::uint32_t selector, std::size_t lastByte,
                              ExtensionBlock& block);
    KytResult getFeatureBit(const char* function, const FeatureBit& feature, bool& value);
    // Read-modify-write of one bit; the block is written back even when the bit already held the value.
    KytResult setFeatureBit(const char* function, const FeatureBit& feature, bool value, const char* failureText);
    KytResult readKM87Block(const char* function, ExtensionBlock& block);
    // The camera-parameter selector: open check and the explicit gate ("Not supported." at WARNING).
    KytResult checkParameterGate(const char* function, Flag flag);
    // A fresh request block of the selector's size carrying command and item; nothing is written
    // when the device reports a block that cannot reach lastByte.
    KytResult writeParameterRequest(const char* function, std::uint8_t command, std::uint8_t item,
                                    std::size_t lastByte, const char* failureText);
    // Gate, request, then the reply read. The caller holds the controller lock so that no other
    // request lands between the two transfers.
    KytResult queryParameters(const char* function, const ParameterQuery& query, ExtensionBlock& reply);
    // Query, then the item's reply edited in place under the setter's command and written back.
    KytResult setParameters(const char* function, const ParameterQuery& query, std::uint8_t command,
                            const std::function<void(ExtensionBlock&)>& edit, const char* failureText);

    // The cached selector-13 volume block, under the volume mutex. A byte outside the block is
    // -13 after the short-block text; no block (the model has no volume worker) is -2.
    KytResult readVolumeBlockByte(const char* function, std::size_t index, std::uint8_t& value);
    KytResult setVolumeBlockByte(std::size_t index, std::uint8_t value);

    // Audio and lighting helpers.
    KytResult readVolume(const char* function, std::size_t index, int& volume);
    KytResult storeVolume(const char* function, std::size_t index, int volume);
    KytResult readHeadphoneByte(const char* function, std::uint8_t& byte);
    KytResult readSettingsLEDByte(const char* function, Flag flag, std::uint8_t& byte);

    // A version text: from its cache once filled, else from the chip controller's call, else
    // from one read of the extension unit's version block (getVersion), which fills every cache
    // of the model's layout that the block holds; the read must reach the asked version's bytes.
    KytResult answerVersion(const char* function, const Gate& gate, VersionKind kind, const VersionCall& chipCall,
                            const char* chipFailureText, KytString& version);
    KytResult getVersion(VersionKind kind);
    std::string& versionCache(VersionKind kind);

    KytResult openByTransport();
    // Model 11 (VX29) keeps its EDID, timing commands and splitter mode in selector 19.
    KytResult readVX29Timings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                              int& screenHeightCm, bool& vrrSupported);
    KytResult restoreVX29Timings();
    KytResult writeVX29Timings(const KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int screenWidthCm,
                               int screenHeightCm);
    KytResult readExtensionSplitterMode(Device::Controller::KytEDIDSplitterMode& mode);
    KytResult writeExtensionSplitterMode(const Device::Controller::KytEDIDSplitterMode& mode);

    KytResult openPciDevice();
    KytResult openUsbDevice();
    KytResult openChannel(KYTDeviceControllerBase& channel);
    KytResult openHidEdidController();
    KytResult startVolumeWorker();
    bool isHIDEDIDRestoreEnabled();
    void runVolumeWorker(std::int32_t blockSize);
    void stopVolumeWorker();

    // Tests see which channels an open created and reach the volume block as its setters do.
    friend class ControllerProbe;

    Device::KytDevice m_device;
    std::unique_ptr<XUControl> m_extensionUnit;
    std::unique_ptr<KYTDeviceControllerBase> m_chip;
    std::unique_ptr<KYTDeviceControllerBase> m_vx92;
    std::unique_ptr<EDIDController> m_hidEdid;
    std::unique_ptr<DeviceModelRecord> m_model;

    std::vector<std::uint8_t> m_volumeBlock;
    bool m_volumeWritePending = false;
    bool m_stopVolumeWorker = true;
    std::condition_variable m_volumeWake;
    std::mutex m_volumeMutex;
    std::thread m_volumeWorker;

    // Filled once from the device and kept until the controller is destroyed; guarded by the
    // controller lock.
    std::string m_mainVersion;
    std::string m_subVersion;
    std::string m_thirdVersion;
    std::string m_fourthVersion;
    std::string m_apVersion;
    std::string m_driverVersion;

    mutable std::recursive_mutex m_controllerLock;
};

}  // namespace KYTSDK
