#include "channels/KYTDeviceControllerBase.h"

#include "channels/ResultCode.h"

namespace KYTSDK {

using namespace Device::Controller;

KYTDeviceControllerBase::KYTDeviceControllerBase(const DeviceModelRecord& model)
    : m_model(model)
{
}

KYTDeviceControllerBase::~KYTDeviceControllerBase() = default;

void KYTDeviceControllerBase::close()
{
}

const DeviceModelRecord& KYTDeviceControllerBase::model() const
{
    return m_model;
}

KytResult KYTDeviceControllerBase::openDevice(const Device::KytDevice&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getDeviceState(KytDeviceStateInfo&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLEDControlType(KytLEDControlType&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLEDControlType(const KytLEDControlType&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getDynamicLighting(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getSupportedLEDPattern(KytList<KytLEDPattern>&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLEDPattern(KytLEDPattern&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPattern(const KytLEDPattern&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLEDPatternCapability(const KytLEDPattern&, bool&, bool&, bool&, bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLEDPatternSpeedRange(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLEDPatternBrightnessRange(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternColor(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternSpeed(const int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternBrightness(const int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLEDPatternDirection(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLED(std::uint8_t&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLED(const std::uint8_t&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getVX85LED(std::uint8_t&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getMainVersion(KytString&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getSubVersion(KytString&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getThirdVersion(KytString&, std::int32_t, std::int32_t)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getFourthVersion(KytString&, std::int32_t, std::int32_t)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getAPVersion(KytString&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getDriverVersion(KytString&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHDCPMode(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDCPMode(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getSupportedHDMIVersion(KytList<KytHDMIVersion>&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHDMIVersion(KytHDMIVersion)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVersion(KytHDMIVersion&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>&, KytList<KytEDIDDetailedTiming>&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::restoreEDIDDetailedTimings()
{
    return ResultCode::NotSupported;
}

// The DisplayID list came by value: it is released on return like any argument.
KytResult KYTDeviceControllerBase::setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>&, int, int, KytList<KytEDIDDetailedTiming>)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>&, int&, int&, bool&, KytList<KytEDIDDetailedTiming>&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setEDIDDetailedTimingForce(KytEDIDDetailedTiming&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDDetailedTimingForce(KytEDIDDetailedTiming&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDSplitterMode(KytEDIDSplitterMode&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setEDIDSplitterMode(const KytEDIDSplitterMode&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getEDIDSize(std::uint64_t&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::importEDID(std::uint8_t*, std::uint64_t)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::exportEDID(std::uint8_t*, std::uint64_t)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVolumeRange(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLineInVolumeRange(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getMicVolumeRange(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHeadphoneVolumeRange(int&, int&, int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVolume(int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHDMIVolume(const int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLineInVolume(int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLineInVolume(const int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getMicVolume(int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setMicVolume(const int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHeadphoneVolume(int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHeadphoneVolume(const int&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDMIVolumeMute(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHDMIVolumeMute(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLineInVolumeMute(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLineInVolumeMute(const bool&, const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getMicVolumeMute(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setMicVolumeMute(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHeadphoneVolumeMute(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHeadphoneVolumeMute(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getLinkMode(KytLinkMode&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setLinkMode(const KytLinkMode&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::burnUsbDescription(const KytString&, const KytUSBDescription&, int)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setDebugState(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getDebugState(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDRToSDR(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setHDRToSDR(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getHDRMetadata(Graph::HDR::KytHDRMetadata&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::get4K144(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::set4K144(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getDolbyOutput(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setDolbyOutput(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getDolbyDevice(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setDolbyDevice(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getVRRFollowMode(bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setVRRFollowMode(const bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getForceSpeed(KytUSBForceSpeed&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setForceSpeed(const KytUSBForceSpeed&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getSuffixName(KytU16String&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setSuffixName(const KytU16String&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getVX92SourceMode(KytVX92SourceMode&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::getVX92SourceEngineMode(KytVX92SourceMode&, bool&)
{
    return ResultCode::NotSupported;
}

KytResult KYTDeviceControllerBase::setVX92SourceMode(const KytVX92SourceMode&)
{
    return ResultCode::NotSupported;
}

}  // namespace KYTSDK
