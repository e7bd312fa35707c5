#pragma once

#include "shared/Guid.h"

#include <cstdint>

namespace KYTSDK {

// The channel openDevice builds for a model's command traffic besides its extension unit.
enum class ChipChannel : std::uint8_t {
    kNone,
    kRealtek,      // the Realtek chip library (RTKDeviceController)
    kVX64ProHid,   // HID register reports (VX64ProDeviceController)
    kVX64Console,  // the console tool on the model's serial port (VX64DeviceController)
    kPcieCard,     // kernel-streaming property sets (VX18or16DDeviceController)
};

// Where a model keeps what its extension unit reports.
enum class ExtensionUnitLayout : std::uint8_t {
    kCommon,
    kVX29,  // its own state block, timing list, EDID, splitter, headphone and LED bytes and version block
};

// Which block and decoding the version reads use.
enum class VersionBlock : std::uint8_t {
    kCapture,     // the capture-model version block
    kCamera,      // the camera block: major.minor.build numbers
    kCameraText,  // the camera block as one text
};

// Whether openDevice also opens the HID EDID controller, and when it restores the EDID the newer way.
enum class HidEdidChannel : std::uint8_t {
    kNone,
    kRestoring,             // always the newer restore sequence
    kRestoringFromVersion,  // the newer restore sequence from a firmware version on
};

// How the availability probe tells whether another application holds the video.
enum class AvailabilityCheck : std::uint8_t {
    kElement,                 // the GStreamer element's availability property
    kKernelStreamingTrial,    // a trial pipeline on the kernel-streaming source
    kPreviewState,            // the device's preview state
    kStatusCode,              // the device state's status code alone
    kStatusCodeThenElement,   // the status code, and the element when that is not idle
    kElementByVersion,        // the element, its property chosen by the firmware version
};

// Which image controls the camera-property controller offers.
enum class CameraSettings : std::uint8_t {
    kAll,
    kWithoutImageControls,  // no white balance, exposure, focus or low-light compensation
    kNone,
};

// One row of the supported-model table: which SDK model a USB product id or PCI id
// triple is, how it is reached and what it can do. Every flag is 0 (absent) or 1
// (present); an operation whose flag is 0 answers "not supported". A default record
// has every field 0.
struct DeviceModelRecord {
    std::uint32_t modelId = 0;         // 1 to 33; 19 is not assigned
    std::uint32_t busType = 0;         // KytTransportType numbering: 1 USB, 4 PCI
    std::uint32_t usbVendorId = 0;     // 0 on PCI rows
    std::uint32_t usbProductId = 0;    // 0 on PCI rows
    std::uint32_t pciVendorId = 0;     // 0 on USB rows
    std::uint32_t pciDeviceId = 0;     // 0 on USB rows
    std::uint32_t pciSubsystemId = 0;  // subsystem device id << 16 | subsystem vendor id; 0 on USB rows
    std::uint8_t hasExtensionUnit = 0;          // driven through its UVC extension unit
    Guid extensionUnitGuid;            // property set of that unit; read only with hasExtensionUnit

    std::uint8_t deviceStateFlag = 0;           // the input state through the device (getDeviceState)
    std::uint8_t colourSpaceFlag = 0;           // the device state reports the colour space
    std::uint8_t bitDepthFlag = 0;              // the device state reports the bits per component
    std::uint8_t hdrStateFlag = 0;              // the device state reports SDR or HDR
    std::uint8_t signalCodeAFlag = 0;           // the device state reports the two-valued input code (state byte 6)
    std::uint8_t audioRateFlag = 0;             // the device state reports the audio sampling rate
    std::uint8_t statusCodeFlag = 0;            // the device state reports the two-valued status code (state byte 1, bit 6)
    std::uint8_t statusBitsFlag = 0;            // the device state reports the status bits
    std::uint8_t rtcFlag = 0;                   // the device clock (getRTCDateTime, setRTCDateTime)
    std::uint8_t ledControlTypeFlag = 0;        // who drives the lighting (getLEDControlType, setLEDControlType)
    std::uint8_t dynamicLightingFlag = 0;       // getDynamicLighting
    std::uint8_t ledPatternFlag = 0;            // lighting patterns with their colour, speed, brightness and direction
    std::uint8_t ledFlag = 0;                   // the simple LED state (getLED, setLED)
    std::uint8_t h264QualityFlag = 0;           // on-device H.264 encoding quality
    std::uint8_t h265QualityFlag = 0;           // on-device H.265 encoding quality
    std::uint8_t mjpegQualityFlag = 0;          // on-device MJPEG encoding quality
    std::uint8_t hdcpFlag = 0;                  // the HDCP mode switch
    std::uint8_t hdrToSdrFlag = 0;              // HDR-to-SDR conversion, and getHDRMetadata
    std::uint8_t recordingCodecFlag = 0;        // the on-device recording codec
    std::uint8_t recordingFlag = 0;             // startRecording (on-device recording)
    std::uint8_t apControlFlag = 0;             // the AP control switch
    std::uint8_t mainVersionFlag = 0;           // the main version number
    std::uint8_t subVersionFlag = 0;            // the sub version number
    std::uint8_t thirdVersionFlag = 0;          // the third version number from the version block

    // First byte and byte count of the third and fourth version numbers inside the
    // extension-unit version block.
    std::int32_t thirdVersionOffset = 0;
    std::int32_t thirdVersionLength = 0;
    std::int32_t fourthVersionOffset = 0;
    std::int32_t fourthVersionLength = 0;

    std::uint8_t apVersionFlag = 0;             // the AP version number
    std::uint8_t driverVersionFlag = 0;         // the driver version number
    std::uint8_t volumeWorkerFlag = 0;          // openDevice caches the selector-13 volume block and starts the volume worker
    std::uint8_t hdmiVolumeFlag = 0;            // HDMI input volume and its range
    std::uint8_t lineInVolumeFlag = 0;          // line-in volume and its range; the Realtek device state also reads the line-in jack
    std::uint8_t microphoneVolumeFlag = 0;      // microphone volume and its range; the Realtek device state also reads the microphone and headphone jacks
    std::uint8_t headphoneVolumeFlag = 0;       // headphone volume and its range; the same jack reading as the microphone-volume flag
    std::uint8_t hdmiMuteFlag = 0;              // HDMI input mute
    std::uint8_t lineInMuteFlag = 0;            // line-in mute
    std::uint8_t microphoneMuteFlag = 0;        // microphone mute
    std::uint8_t headphoneMuteFlag = 0;         // headphone mute
    std::uint8_t colourRangeFlag = 0;           // the video colour range (selector 16)
    std::uint8_t tz74Flag = 0;                  // the TZ74 accessory status; auto-framing sensitivity levels 3 and above; its own version-block layout
    std::uint8_t previewFlag = 0;               // the preview state
    std::uint8_t videoInfoFlag = 0;             // the input video information
    std::uint8_t autoFramingFlag = 0;           // auto-framing mode, on-screen display, sensitivity and status
    std::uint8_t hdrFlag = 0;                   // the camera HDR mode
    std::uint8_t threeDNRFlag = 0;              // 3D noise reduction
    std::uint8_t faceAutoFocusFlag = 0;         // face auto-focus mode
    std::uint8_t activeNoiseReductionFlag = 0;  // active noise reduction
    std::uint8_t horizontalMirrorFlag = 0;      // horizontal mirror
    std::uint8_t verticalMirrorFlag = 0;        // vertical mirror
    std::uint8_t linkModeFlag = 0;              // the USB link mode
    std::uint8_t hidEdidFlag = 0;               // the device state reports the four-valued input code (state byte 8); on the models whose product id is b101 or b103 it also lets the HID EDID controller use its newer restore sequence
    std::uint8_t awbFlag = 0;                   // white-balance parameters
    std::uint8_t aiNrFlag = 0;                  // AI noise-reduction level and its range
    std::uint8_t framingPositionFlag = 0;       // auto-framing position and last paused position
    std::uint8_t factoryResetFlag = 0;          // factoryReset
    std::uint8_t beamformingFlag = 0;           // the microphone beamforming mode, read and written
    std::uint8_t colourCheckerFlag = 0;         // colour-checker white-balance calibration, and the query that precedes the white-balance status reads
    std::uint8_t realtekFlag = 0;               // openDevice drives the model through RTKDeviceController
    std::uint8_t edidTimingsFlag = 0;           // the EDID detailed-timing operations
    std::uint8_t edidSplitterFlag = 0;          // the EDID splitter mode
    std::uint8_t edidExportFlag = 0;            // getEDIDSize and exportEDID
    std::uint8_t edidImportFlag = 0;            // importEDID
    std::uint8_t debugStateFlag = 0;            // the device debug (record-error) state
    std::uint8_t debugLevelFlag = 0;            // the device debug level
    std::uint8_t debugConnectFlag = 0;          // the device debug connection
    std::uint8_t fourK144Flag = 0;              // the 4K 144 Hz switch
    std::uint8_t dolbyOutputFlag = 0;           // the multi-channel (Dolby) output switch
    std::uint8_t dolbyDeviceFlag = 0;           // the multi-channel (Dolby) device switch
    std::uint8_t usbDescriptionFlag = 0;        // burnUsbDescription
    std::uint8_t audioFormatFlag = 0;           // the Realtek device state reads the HDMI audio format
    std::uint8_t hdmiVersionFlag = 0;           // the HDMI version and the list of supported versions
    std::uint8_t hdmi21Flag = 0;                // the Realtek controller also offers the two HDMI 2.1 versions
    std::uint8_t vrrFollowFlag = 0;             // the VRR follow mode
    std::uint8_t forceSpeedFlag = 0;            // the forced USB speed
    std::uint8_t suffixNameFlag = 0;            // the device name suffix
    std::uint8_t vx92SourceModeFlag = 0;        // VX92 source mode and source-engine mode
    std::uint8_t vx92FreezeFlag = 0;            // VX92 freeze-screen mode

    // How the SDK reaches and treats the model, beside what the flags above say.
    ChipChannel chipChannel = ChipChannel::kNone;
    std::uint8_t vx92ChannelFlag = 0;           // the VX92 HID controller serves beside the extension unit
    ExtensionUnitLayout extensionUnitLayout = ExtensionUnitLayout::kCommon;
    VersionBlock versionBlock = VersionBlock::kCapture;
    HidEdidChannel hidEdidChannel = HidEdidChannel::kNone;
    AvailabilityCheck availabilityCheck = AvailabilityCheck::kElement;
    CameraSettings cameraSettings = CameraSettings::kAll;
    std::uint16_t sideChannelProductId = 0;     // the HID function of the same box (lighting, VX92 commands); 0: none
    std::uint16_t fallbackHidProductId = 0;     // the HID product id some firmware presents instead of its own
    std::uint32_t containerProductId = 0;       // the product id its container id is formed with; 0: its own
    std::uint8_t settlingArrivalFlag = 0;       // its arrival is announced only once video and audio open
    std::uint8_t serialLedFlag = 0;             // the simple LED answers the chip's serial commands
    std::uint8_t hdmi20Without100HzFlag = 0;    // no 100 Hz timings in the HDMI 2.0 list
    std::uint8_t cardExtrasFlag = 0;            // the PCIe card's extra preset timings and its 0x0C lighting pattern
    std::uint8_t km87NoiseReductionFlag = 0;    // the KM87 noise-reduction mode selector
    std::uint8_t vx85LedFlag = 0;               // the VX85 LED operations
};

}  // namespace KYTSDK
