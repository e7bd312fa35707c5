/*
 * Gives programs one handle for reading and changing the settings of a capture card, capture box,
 * webcam or microphone. A controller is built from a device record or an interface path, opened,
 * used through getter and setter calls, then closed or destroyed. Every call is a member of one
 * exported class whose sole data member is a pointer to an implementation object, so device state
 * stays on the library's side. Results come back as a KytResult while values travel through
 * reference parameters, so a caller checks the result before using an output. Several features
 * need calls in sequence, such as asking for a range or capability before setting a value.
 */
#pragma once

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
#include "kytsdk/KytVX49LED.h"
#include "kytsdk/KytVX85LED.h"
#include "kytsdk/KytVX92FreezeScreenMode.h"
#include "kytsdk/KytVX92SourceMode.h"
#include "kytsdk/KytVideoFormat.h"
#include "kytsdk/KytWBStatus.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {
// Declared in KYTSDK rather than in the nested namespace, where lookup from the class still finds
// it. Users see only an incomplete type, so its members can change without callers being
// recompiled.
class KYTDeviceControllerImpl;
}

namespace KYTSDK::Device::Controller {

// Every device feature of a capture card, capture box, webcam or microphone. Each method logs
// "Enter" and "Leave" at DEBUG and its failure text at ERROR, and returns the device's result
// unchanged: 0 success, -2 the model lacks the feature, -12 not open (or the model lacks the
// channel), other codes as the device reports them. No exception leaves a method: an
// unexpected failure inside is logged and answered with -1. Outputs are written by the device
// side only; a failed version getter leaves the caller's text empty.
class KYTSDK_EXPORT KytKYTDeviceController {
public:
    // Copies the record; nothing is opened.
    explicit KytKYTDeviceController(const KytDevice& device);
    // A device interface path ("usb#...vid_XXXX&pid_XXXX...", "pci#ven_XXXX&dev_XXXX...").
    explicit KytKYTDeviceController(const char* path);
    // Closes the device first.
    ~KytKYTDeviceController();
    // A copied controller would hold the same m_core pointer, and both destructors would then act
    // on one device. Declaring these also suppresses the implicit moves, so hand a controller
    // around by reference or pointer.
    KytKYTDeviceController(const KytKYTDeviceController&) = delete;
    KytKYTDeviceController& operator=(const KytKYTDeviceController&) = delete;

    // -23 when already open, which also closes it; -2 for a model or transport the SDK lacks.
    KytResult open();
    // Returns nothing, so a caller cannot learn from it whether closing went well.
    void close();

    // Versions.
    KytResult getMainVersion(KytString& version);
    KytResult getSubVersion(KytString& version);
    KytResult getThirdVersion(KytString& version);
    KytResult getFourthVersion(KytString& version);
    KytResult getAPVersion(KytString& version);
    KytResult getDriverVersion(KytString& version);

    // Input state and video information.
    KytResult getDeviceState(KytDeviceStateInfo& state);
    // On failure the bool may still hold whatever the caller put there, so initialise it and test
    // the result first.
    KytResult getPreviewState(bool& previewing);
    // The rate is a fraction here, unlike KytDeviceStateInfo::frameRate: 59.94 Hz is 60000/1001
    // here and 5994 there. A default KytFrameRate is 0/0, so check the denominator before
    // dividing.
    KytResult getVideoInfo(KytVideoFormat& format, KytResolution& resolution, KytFrameRate& frameRate);

    // Debug, clock and maintenance.
    KytResult getDebugState(bool& enabled);
    KytResult setDebugState(const bool& enabled);
    KytResult getDebugLevel(KytDebugLevel& level);
    KytResult setDebugLevel(const KytDebugLevel& level);
    KytResult getDebugConnect(bool& connected);
    KytResult setDebugConnect(const bool& connected);
    KytResult factoryReset();
    KytResult burnUsbDescription(const KytString& file, const KytUSBDescription& kind, int index);
    KytResult getRTCDateTime(KytRTCDateTime& dateTime);
    KytResult setRTCDateTime(const KytRTCDateTime& dateTime);
    KytResult getSuffixName(KytU16String& name);
    KytResult setSuffixName(const KytU16String& name);

    // Capture-box settings: recording, encoders, USB link, AP control.
    KytResult startRecording(const bool& start);
    KytResult getRecordCodec(KytMediaCodec& codec);
    KytResult setRecordCodec(const KytMediaCodec& codec);
    // The named levels run from 1 to 3, so a zero-initialised KytEncodeQuality is not a level. The
    // same holds for the H.265 and MJPEG pairs.
    KytResult getH264EncodingQuality(KytEncodeQuality& quality);
    KytResult setH264EncodingQuality(const KytEncodeQuality& quality);
    KytResult getH265EncodingQuality(KytEncodeQuality& quality);
    KytResult setH265EncodingQuality(const KytEncodeQuality& quality);
    KytResult getMJPEGEncodingQuality(KytEncodeQuality& quality);
    KytResult setMJPEGEncodingQuality(const KytEncodeQuality& quality);
    // Zero is a real mode (relink), so a zero-initialised variable after a failed call looks like
    // a valid answer; only the result tells them apart.
    KytResult getLinkMode(KytLinkMode& mode);
    KytResult setLinkMode(const KytLinkMode& mode);
    KytResult getForceSpeed(KytUSBForceSpeed& speed);
    KytResult setForceSpeed(const KytUSBForceSpeed& speed);
    KytResult getAPControl(bool& enabled);
    KytResult setAPControl(const bool& enabled);

    // HDMI input, HDCP and HDR.
    KytResult getHDCPMode(bool& enabled);
    KytResult setHDCPMode(const bool& enabled);
    KytResult getHDMIVersion(KytHDMIVersion& version);
    // Takes the enum by value, while most setters here take a const reference. Switching between
    // the two forms changes the exported symbol and breaks programs already linked against it.
    KytResult setHDMIVersion(KytHDMIVersion version);
    // Works because KytList is instantiated for KytHDMIVersion. A getter returning a list of a new
    // element type needs that instantiation added to the library and to KytList.h.
    KytResult getSupportedHDMIVersion(KytList<KytHDMIVersion>& versions);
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
    // The luminance fields use different scales: 1000 cd/m2 is 10000000 in maxMasteringLuminance
    // but 1000 in maxContentLightLevel. A white point x of 0.3127 is stored as 15635.
    KytResult getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata);
    KytResult getHDRMode(bool& enabled);
    KytResult setHDRMode(const bool& enabled);
    KytResult getColorRange(KytColorRange& range);
    KytResult setColorRange(const KytColorRange& range);

    // EDID.
    KytResult getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings,
                                              KytList<KytEDIDDetailedTiming>& displayIdTimings);
    // Reports vrrSupported, which setEDIDDetailedTimings has no parameter for, so reading the
    // timings and writing them back does not carry that flag.
    KytResult getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                     int& screenHeightCm, bool& vrrSupported,
                                     KytList<KytEDIDDetailedTiming>& displayIdTimings);
    // The first list is a non-const reference, so it must be a named object and the signature
    // allows the call to change it. The second is passed by value, a deep copy, so the caller's
    // own list stays as it was.
    KytResult setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                     int screenHeightCm,
                                     KytList<KytEDIDDetailedTiming> displayIdTimings);
    KytResult restoreEDIDDetailedTimings();
    // When looking for this timing in a list, remember that == compares fields: 60/1 and
    // 60000/1000 differ although both are 60 Hz. KytFrameRate::compare accepts them as the same
    // rate.
    KytResult getEDIDDetailedTimingForce(KytEDIDDetailedTiming& timing);
    KytResult setEDIDDetailedTimingForce(KytEDIDDetailedTiming& timing);
    // Ask for this before allocating a buffer for exportEDID, which takes its length by value and
    // so cannot report a size back.
    KytResult getEDIDSize(std::uint64_t& size);
    // The mode can be KYT_EDID_SPLITTER_MODE_INVALID (-1), so check the value itself before
    // passing it on to the setter.
    KytResult getEDIDSplitterMode(KytEDIDSplitterMode& mode);
    KytResult setEDIDSplitterMode(const KytEDIDSplitterMode& mode);
    // The pointer carries no size, so length must not exceed the bytes behind it. EDID data comes
    // in 128-byte blocks: a base block with one extension is 256 bytes.
    KytResult importEDID(std::uint8_t* image, std::uint64_t length);
    KytResult exportEDID(std::uint8_t* buffer, std::uint64_t length);

    // VX92.
    KytResult getVX92SourceMode(KytVX92SourceMode& mode);
    // The engine flag can only be read; setVX92SourceMode takes the mode alone.
    KytResult getVX92SourceEngineMode(KytVX92SourceMode& mode, bool& engineMode);
    KytResult setVX92SourceMode(const KytVX92SourceMode& mode);
    KytResult getVX92FreezeScreenMode(KytVX92FreezeScreenMode& mode);
    KytResult setVX92FreezeScreenMode(const KytVX92FreezeScreenMode& mode);

    // Audio levels.
    KytResult getHDMIVolumeRange(int& min, int& max, int& step);
    // Min, max and step describe the values to offer for the matching setter: 0, 100 and 5 would
    // give 0, 5, 10 and so on up to 100, which is 21 values. Check for a zero step before dividing
    // by it.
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
    // The second flag has to be given on every call and getLineInVolumeMute does not return it, so
    // a caller that needs it later must remember it.
    KytResult setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio);
    KytResult getMicVolumeMute(bool& mute);
    KytResult setMicVolumeMute(const bool& mute);
    KytResult getHeadphoneVolumeMute(bool& mute);
    KytResult setHeadphoneVolumeMute(const bool& mute);

    // Lighting.
    KytResult getLEDControlType(KytLEDControlType& type);
    KytResult setLEDControlType(const KytLEDControlType& type);
    // Read-only in this class; there is no matching setter.
    KytResult getDynamicLighting(bool& enabled);
    KytResult getSupportedLEDPattern(KytList<KytLEDPattern>& patterns);
    // Off is 11, not 0, so a zero-initialised pattern does not mean off. Some device codes have no
    // enumerator, so a switch over the pattern needs a default branch.
    KytResult getLEDPattern(KytLEDPattern& pattern);
    KytResult setLEDPattern(const KytLEDPattern& pattern);
    // The four flags correspond to the color, speed, brightness and direction setters below, so
    // query the chosen pattern before offering those controls.
    KytResult getLEDPatternCapability(const KytLEDPattern& pattern, bool& color, bool& speed,
                                      bool& brightness, bool& direction);
    KytResult getLEDPatternSpeedRange(int& min, int& max, int& step);
    KytResult getLEDPatternBrightnessRange(int& min, int& max, int& step);
    // The non-const references reject literals: a call with 255, 0, 0 does not compile, and three
    // int variables are needed.
    KytResult setLEDPatternColor(int& red, int& green, int& blue);
    KytResult setLEDPatternSpeed(const int& speed);
    KytResult setLEDPatternBrightness(const int& brightness);
    KytResult setLEDPatternDirection(const bool& direction);
    // A reading of -1 stands for a device value outside 0 to 23, so code that saves and later
    // restores the LED must check for it.
    KytResult getLED(KytLED& led);
    KytResult setLED(const KytLED& led);
    KytResult getVX85LED(KytVX85LED& led);

    // Camera and microphone features.
    KytResult getAutoFramingMode(bool& enabled);
    KytResult setAutoFramingMode(const bool& enabled);
    KytResult getAutoFramingOSDMode(bool& enabled);
    KytResult setAutoFramingOSDMode(const bool& enabled);
    KytResult getAutoFramingSensitivity(KytAFSensitivity& sensitivity);
    KytResult setAutoFramingSensitivity(const KytAFSensitivity& sensitivity);
    KytResult getAutoFramingStatus(KytAFStatus& status);
    KytResult setAutoFramingStatus(const KytAFStatus& status);
    KytResult getAutoFramingPosition(KytRect& position);
    KytResult setAutoFramingPosition(const KytRect& position);
    // Has no setter, unlike getAutoFramingPosition.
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
    KytResult getKM87NoiseReductionMode(KytKM87NR& mode);
    // KytKM87NR has no enumerators, so callers cast an integer from 0 to 3. The type itself does
    // not stop a 4.
    KytResult setKM87NoiseReductionMode(const KytKM87NR& mode);
    KytResult getAWBParameters(int& first, int& second);
    KytResult setAWBParameters(const int& first, const int& second);
    KytResult getWBStatus(KytWBStatus& status, int& value);
    // Has no outputs; the status and its accompanying value are read separately through
    // getColorCheckerAWBStatus.
    KytResult startColorCheckerAWB();
    KytResult getColorCheckerAWBStatus(KytColorCheckerAWBStatus& status, int& value);
    KytResult getTZ74Status(KytTZ74Status& status);

    // Retired with model VX49: each answers -3 and touches none of its arguments.
    KytResult getVX49DriverVersion(KytString& version);
    // The -3 differs from the -2 of an unsupported feature, so a caller testing only for -2 misses
    // these. Removing one of the declarations would break programs that still link to it.
    KytResult getVX49FirmwareVersion(KytString& version);
    KytResult getVX49LED(KytVX49LED& led, int& red, int& green, int& blue, int& speed);
    KytResult getVX49LEDCapability(const KytVX49LED& led, bool& color, bool& speed);
    KytResult getVX49LEDSpeedRange(int& min, int& max, int& step);
    KytResult getVX49StartUpLED(KytVX49LED& led, int& red, int& green, int& blue, int& speed);
    KytResult setVX49LED(const KytVX49LED& led);
    // Chosen over the overload above by argument count. The numbers must be int variables here,
    // whereas setVX49StartUpLED takes them by value and accepts literals.
    KytResult setVX49LED(const KytVX49LED& led, int& red, int& green, int& blue, int& speed);
    KytResult setVX49StartUpLED(const KytVX49LED& led, int red, int green, int blue, int speed);

private:
    // Has no default initialiser, so each constructor must set it. Adding a data member beside it
    // would change the object's size for programs compiled against the old layout; new state
    // belongs in the implementation class.
    KYTDeviceControllerImpl* m_core;
};

}  // namespace KYTSDK::Device::Controller
