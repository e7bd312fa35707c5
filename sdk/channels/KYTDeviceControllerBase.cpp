/*
 * Supplies the default behaviour behind the controllers' virtual interface: a derived controller
 * overrides the operations its device has, and calls to the rest land here. The defaults reach no
 * hardware and keep no record of a call, so they give the same outcome in any order, before or
 * after openDevice(). The only state is the model record taken by the constructor; model() hands
 * it to derived classes, and none of the defaults read it. A feature operation added to the header
 * needs a body here too, because a virtual that is neither pure nor defined normally fails at link
 * time.
 */
#include "channels/KYTDeviceControllerBase.h"

#include "core/ResultCode.h"

namespace KYTSDK {

using namespace Device::Controller;

// The record is copied into the member, so the caller's argument may be a temporary or go away
// once construction ends. Construction alone opens no device.
KYTDeviceControllerBase::KYTDeviceControllerBase(const DeviceModelRecord& model)
    : m_model(model)
{
}

// Does not call close(). A derived controller that holds a device has to release it in its own
// destructor: by the time this one runs the derived part is gone, and a virtual call from here
// would reach only the empty base close().
KYTDeviceControllerBase::~KYTDeviceControllerBase() = default;

// Has no result, so a caller cannot learn from it whether a release succeeded. With this empty
// body, a call without an earlier openDevice(), or a second call in a row, changes nothing.
void KYTDeviceControllerBase::close()
{
}

// Hands out a reference to the member rather than a copy. It stays valid only while the controller
// lives, so code that may outlive the controller has to copy the record.
const DeviceModelRecord& KYTDeviceControllerBase::model() const
{
    return m_model;
}

// A controller that does not override this cannot be opened, whatever device is passed. Parameters
// are left unnamed here and below because the defaults do not use them, which also avoids
// unused-parameter warnings.
KytResult KYTDeviceControllerBase::openDevice(const Device::KytDevice&)
{
    return ResultCode::kNotSupported;
}

// The state object is not reset either. A caller that reuses one object for several devices still
// sees the previous device's values after this answer, so the result has to be tested before the
// object is read.
KytResult KYTDeviceControllerBase::getDeviceState(KytDeviceStateInfo&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLEDControlType(KytLEDControlType&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLEDControlType(const KytLEDControlType&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getDynamicLighting(bool&)
{
    return ResultCode::kNotSupported;
}

// The list is neither cleared nor appended to: one that held 3 patterns before the call still
// holds 3 after it. An empty list after this answer means the query went unanswered, not that the
// device has zero patterns.
KytResult KYTDeviceControllerBase::getSupportedLEDPattern(KytList<KytLEDPattern>&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLEDPattern(KytLEDPattern&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPattern(const KytLEDPattern&)
{
    return ResultCode::kNotSupported;
}

// None of the four flags is forced to false, so a caller that wants "no capability" as its
// fallback has to initialise them that way before the call.
KytResult KYTDeviceControllerBase::getLEDPatternCapability(const KytLEDPattern&, bool&, bool&, bool&, bool&)
{
    return ResultCode::kNotSupported;
}

// With 0, 0, 0 passed in, the three values are still 0, 0, 0 afterwards. Only the result code
// tells this apart from a range that was really reported.
KytResult KYTDeviceControllerBase::getLEDPatternSpeedRange(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLEDPatternBrightnessRange(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternColor(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternSpeed(const int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternBrightness(const int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternDirection(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLED(std::uint8_t&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLED(const std::uint8_t&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getVX85LED(std::uint8_t&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getMainVersion(KytString&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getSubVersion(KytString&)
{
    return ResultCode::kNotSupported;
}

// The two integers are not checked here, so a negative or zero count gets the same answer as a
// usable one. Checking them is left to an override that uses them.
KytResult KYTDeviceControllerBase::getThirdVersion(KytString&, std::int32_t, std::int32_t)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getFourthVersion(KytString&, std::int32_t, std::int32_t)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getAPVersion(KytString&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getDriverVersion(KytString&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHDCPMode(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHDCPMode(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getSupportedHDMIVersion(KytList<KytHDMIVersion>&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHDMIVersion(KytHDMIVersion)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVersion(KytHDMIVersion&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>&, KytList<KytEDIDDetailedTiming>&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::restoreEDIDDetailedTimings()
{
    return ResultCode::kNotSupported;
}

// The DisplayID list came by value: it is released on return like any argument.
KytResult KYTDeviceControllerBase::setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>&, int, int, KytList<KytEDIDDetailedTiming>)
{
    // The by-value list was already constructed for this call, so its cost is paid even though the
    // operation does nothing.
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>&, int&, int&, bool&, KytList<KytEDIDDetailedTiming>&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setEDIDDetailedTimingForce(KytEDIDDetailedTiming&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDDetailedTimingForce(KytEDIDDetailedTiming&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDSplitterMode(KytEDIDSplitterMode&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setEDIDSplitterMode(const KytEDIDSplitterMode&)
{
    return ResultCode::kNotSupported;
}

// A caller that sizes its export buffer from this value has to test the result first, since the
// variable still holds whatever it held before.
KytResult KYTDeviceControllerBase::getEDIDSize(std::uint64_t&)
{
    return ResultCode::kNotSupported;
}

// The pointer is not dereferenced, so a null image or a length of 0 gets the same answer as a
// filled one.
KytResult KYTDeviceControllerBase::importEDID(std::uint8_t*, std::uint64_t)
{
    return ResultCode::kNotSupported;
}

// The buffer is not even zero-filled; its earlier bytes remain and must not be taken for an
// exported image.
KytResult KYTDeviceControllerBase::exportEDID(std::uint8_t*, std::uint64_t)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVolumeRange(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLineInVolumeRange(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getMicVolumeRange(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHeadphoneVolumeRange(int&, int&, int&)
{
    return ResultCode::kNotSupported;
}

// If the caller's variable holds 50 before the call, it still holds 50 after it, which looks like
// a plausible volume unless the result is tested.
KytResult KYTDeviceControllerBase::getHDMIVolume(int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHDMIVolume(const int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLineInVolume(int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLineInVolume(const int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getMicVolume(int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setMicVolume(const int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHeadphoneVolume(int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHeadphoneVolume(const int&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVolumeMute(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHDMIVolumeMute(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLineInVolumeMute(bool&)
{
    return ResultCode::kNotSupported;
}

// Neither flag is stored, so a later getLineInVolumeMute() on the base does not reflect this call.
KytResult KYTDeviceControllerBase::setLineInVolumeMute(const bool&, const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getMicVolumeMute(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setMicVolumeMute(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHeadphoneVolumeMute(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHeadphoneVolumeMute(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getLinkMode(KytLinkMode&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setLinkMode(const KytLinkMode&)
{
    return ResultCode::kNotSupported;
}

// The file is not opened or looked for, so a wrong path gets the same answer as a right one.
KytResult KYTDeviceControllerBase::burnUsbDescription(const KytString&, const KytUSBDescription&, int)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setDebugState(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getDebugState(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getHDRToSDR(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setHDRToSDR(const bool&)
{
    return ResultCode::kNotSupported;
}

// The type keeps its Graph::HDR qualifier because the using directive above covers only
// Device::Controller.
KytResult KYTDeviceControllerBase::getHDRMetadata(Graph::HDR::KytHDRMetadata&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::get4K144(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::set4K144(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getDolbyOutput(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setDolbyOutput(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getDolbyDevice(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setDolbyDevice(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getVRRFollowMode(bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setVRRFollowMode(const bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getForceSpeed(KytUSBForceSpeed&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setForceSpeed(const KytUSBForceSpeed&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getSuffixName(KytU16String&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setSuffixName(const KytU16String&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getVX92SourceMode(KytVX92SourceMode&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::getVX92SourceEngineMode(KytVX92SourceMode&, bool&)
{
    return ResultCode::kNotSupported;
}

KytResult KYTDeviceControllerBase::setVX92SourceMode(const KytVX92SourceMode&)
{
    return ResultCode::kNotSupported;
}

}  // namespace KYTSDK
