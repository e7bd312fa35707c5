/*
 * Gives code that drives a device one polymorphic type to call, whichever features the device has.
 * Feature calls report success or failure through the returned KytResult, and values travel back
 * through non-const reference or pointer arguments. No operation is pure virtual, so a derived
 * controller compiles with just the overrides it needs. An override has to repeat the parameter
 * types exactly: a differing one hides the base operation instead, and calls through a base
 * reference keep getting the default answer. Marking overrides with the override keyword turns
 * such a slip into a compile error.
 */
#pragma once

#include "core/DeviceModelRecord.h"
#include "kytsdk/KytDevice.h"
#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytEDIDSplitterMode.h"
#include "kytsdk/KytHDMIVersion.h"
#include "kytsdk/KytHDRMetadata.h"
#include "kytsdk/KytLEDControlType.h"
#include "kytsdk/KytLEDPattern.h"
#include "kytsdk/KytLinkMode.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytU16String.h"
#include "kytsdk/KytUSBDescription.h"
#include "kytsdk/KytUSBForceSpeed.h"
#include "kytsdk/KytVX92SourceMode.h"

#include <cstdint>

namespace KYTSDK {

// The interface of the chip and card controllers: one operation per device feature, with the
// arguments of the exported feature method of the same name. Every operation a controller does
// not override answers -2 (not supported) and leaves its arguments as they were. Keeps the
// device's row of the supported-model table for the derived controllers.
class KYTDeviceControllerBase {
public:
    // Being explicit, it keeps a model record from silently converting into a controller. There is
    // no default constructor, so derived constructors have to pass a record on.
    explicit KYTDeviceControllerBase(const DeviceModelRecord& model);
    // Virtual so that deleting a derived controller through a base pointer runs the derived
    // destructor as well.
    virtual ~KYTDeviceControllerBase();

    // Without copies, two controllers cannot come to stand for the same opened device by accident.
    // Declaring these also suppresses the implicit move operations, so controllers are handed
    // around by pointer or reference.
    KYTDeviceControllerBase(const KYTDeviceControllerBase&) = delete;
    KYTDeviceControllerBase& operator=(const KYTDeviceControllerBase&) = delete;

    // The reference is only guaranteed for the duration of the call; an override that needs the
    // device later has to keep its own copy.
    virtual KytResult openDevice(const Device::KytDevice& device);
    // Releases the device; the base has nothing to release.
    virtual void close();
    virtual KytResult getDeviceState(Device::Controller::KytDeviceStateInfo& state);
    virtual KytResult getLEDControlType(Device::Controller::KytLEDControlType& type);
    virtual KytResult setLEDControlType(const Device::Controller::KytLEDControlType& type);
    virtual KytResult getDynamicLighting(bool& enabled);
    virtual KytResult getSupportedLEDPattern(KytList<Device::Controller::KytLEDPattern>& patterns);
    virtual KytResult getLEDPattern(Device::Controller::KytLEDPattern& pattern);
    virtual KytResult setLEDPattern(const Device::Controller::KytLEDPattern& pattern);
    // The pattern is the input and the four flags are outputs. All four share one type, so swapped
    // arguments compile without a warning.
    virtual KytResult getLEDPatternCapability(const Device::Controller::KytLEDPattern& pattern, bool& color, bool& speed, bool& brightness, bool& direction);
    // The order min, max, step is the same in the brightness and volume range queries below. Keep
    // it in overrides, because the compiler cannot tell three int references apart.
    virtual KytResult getLEDPatternSpeedRange(int& min, int& max, int& step);
    virtual KytResult getLEDPatternBrightnessRange(int& min, int& max, int& step);
    // The components are non-const references although this is a setter, so callers have to pass
    // variables rather than literals such as 255, and an override is able to change them.
    virtual KytResult setLEDPatternColor(int& red, int& green, int& blue);
    // A const reference accepts literals and temporaries. An override written with a plain int
    // parameter would not replace this one.
    virtual KytResult setLEDPatternSpeed(const int& speed);
    virtual KytResult setLEDPatternBrightness(const int& brightness);
    virtual KytResult setLEDPatternDirection(const bool& direction);
    virtual KytResult getLED(std::uint8_t& led);
    virtual KytResult setLED(const std::uint8_t& led);
    virtual KytResult getVX85LED(std::uint8_t& led);
    virtual KytResult getMainVersion(KytString& version);
    virtual KytResult getSubVersion(KytString& version);
    // The text comes back through the first argument; the two integers are inputs passed by value.
    virtual KytResult getThirdVersion(KytString& version, std::int32_t firstByte, std::int32_t byteCount);
    virtual KytResult getFourthVersion(KytString& version, std::int32_t firstByte, std::int32_t byteCount);
    virtual KytResult getAPVersion(KytString& version);
    virtual KytResult getDriverVersion(KytString& version);
    virtual KytResult setHDCPMode(const bool& enabled);
    virtual KytResult getHDCPMode(bool& enabled);
    virtual KytResult getSupportedHDMIVersion(KytList<Device::Controller::KytHDMIVersion>& versions);
    // Takes the version by value, unlike most setters here, so an override declared with a const
    // reference would not match.
    virtual KytResult setHDMIVersion(Device::Controller::KytHDMIVersion version);
    virtual KytResult getHDMIVersion(Device::Controller::KytHDMIVersion& version);
    virtual KytResult getSupportedEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings);
    virtual KytResult restoreEDIDDetailedTimings();
    // The two lists behave differently: changes an override makes to the first are seen by the
    // caller, while changes to the last stay in the local object's own handling of its contents.
    virtual KytResult setEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int screenWidthCm, int screenHeightCm, KytList<Device::Controller::KytEDIDDetailedTiming> displayIdTimings);
    virtual KytResult getEDIDDetailedTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings, int& screenWidthCm, int& screenHeightCm, bool& vrrSupported, KytList<Device::Controller::KytEDIDDetailedTiming>& displayIdTimings);
    // The timing is passed as modifiable although this is a setter, so callers need a non-const
    // object and cannot assume an override leaves it alone.
    virtual KytResult setEDIDDetailedTimingForce(Device::Controller::KytEDIDDetailedTiming& timing);
    virtual KytResult getEDIDDetailedTimingForce(Device::Controller::KytEDIDDetailedTiming& timing);
    virtual KytResult getEDIDSplitterMode(Device::Controller::KytEDIDSplitterMode& mode);
    virtual KytResult setEDIDSplitterMode(const Device::Controller::KytEDIDSplitterMode& mode);
    virtual KytResult getEDIDSize(std::uint64_t& size);
    // The length is the only bound that comes with the raw pointer, so an override has to rely on
    // it and cannot detect a value that exceeds the real allocation.
    virtual KytResult importEDID(std::uint8_t* image, std::uint64_t length);
    virtual KytResult exportEDID(std::uint8_t* buffer, std::uint64_t length);
    virtual KytResult getHDMIVolumeRange(int& min, int& max, int& step);
    virtual KytResult getLineInVolumeRange(int& min, int& max, int& step);
    virtual KytResult getMicVolumeRange(int& min, int& max, int& step);
    virtual KytResult getHeadphoneVolumeRange(int& min, int& max, int& step);
    virtual KytResult getHDMIVolume(int& volume);
    virtual KytResult setHDMIVolume(const int& volume);
    virtual KytResult getLineInVolume(int& volume);
    virtual KytResult setLineInVolume(const int& volume);
    virtual KytResult getMicVolume(int& volume);
    virtual KytResult setMicVolume(const int& volume);
    virtual KytResult getHeadphoneVolume(int& volume);
    virtual KytResult setHeadphoneVolume(const int& volume);
    virtual KytResult getHDMIVolumeMute(bool& mute);
    virtual KytResult setHDMIVolumeMute(const bool& mute);
    virtual KytResult getLineInVolumeMute(bool& mute);
    // The only mute setter with a second flag. An override taking just the mute flag would be a
    // separate function and hide this one.
    virtual KytResult setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio);
    virtual KytResult getMicVolumeMute(bool& mute);
    virtual KytResult setMicVolumeMute(const bool& mute);
    virtual KytResult getHeadphoneVolumeMute(bool& mute);
    virtual KytResult setHeadphoneVolumeMute(const bool& mute);
    virtual KytResult getLinkMode(Device::Controller::KytLinkMode& mode);
    virtual KytResult setLinkMode(const Device::Controller::KytLinkMode& mode);
    virtual KytResult burnUsbDescription(const KytString& file, const Device::Controller::KytUSBDescription& kind, int index);
    virtual KytResult setDebugState(const bool& enabled);
    virtual KytResult getDebugState(bool& enabled);
    virtual KytResult getHDRToSDR(bool& enabled);
    virtual KytResult setHDRToSDR(const bool& enabled);
    virtual KytResult getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata);
    virtual KytResult get4K144(bool& enabled);
    virtual KytResult set4K144(const bool& enabled);
    virtual KytResult getDolbyOutput(bool& enabled);
    virtual KytResult setDolbyOutput(const bool& enabled);
    virtual KytResult getDolbyDevice(bool& enabled);
    virtual KytResult setDolbyDevice(const bool& enabled);
    virtual KytResult getVRRFollowMode(bool& enabled);
    virtual KytResult setVRRFollowMode(const bool& enabled);
    virtual KytResult getForceSpeed(Device::Controller::KytUSBForceSpeed& speed);
    virtual KytResult setForceSpeed(const Device::Controller::KytUSBForceSpeed& speed);
    virtual KytResult getSuffixName(KytU16String& name);
    virtual KytResult setSuffixName(const KytU16String& name);
    virtual KytResult getVX92SourceMode(Device::Controller::KytVX92SourceMode& mode);
    // Differs from getVX92SourceMode() by a second output, so an override of one does not cover
    // the other.
    virtual KytResult getVX92SourceEngineMode(Device::Controller::KytVX92SourceMode& mode, bool& engineMode);
    virtual KytResult setVX92SourceMode(const Device::Controller::KytVX92SourceMode& mode);

protected:
    // Protected, so derived controllers can consult the record while outside callers cannot reach
    // it through this class.
    const DeviceModelRecord& model() const;

private:
    // Held by value and const: the record cannot be replaced after construction, so overrides can
    // rely on it staying the same for the controller's whole life.
    const DeviceModelRecord m_model;
};

}  // namespace KYTSDK
