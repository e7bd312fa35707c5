/*
 * Forwards the VX92 source-mode calls to the VX92 channel controller and reads the freeze-screen
 * mode from a settings block. The source-mode methods share one model flag and differ only in the
 * call they hand to routeVX92(). The freeze getter works the other way round: it gives route() no
 * chip call, only a block read.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "core/ResultCode.h"

namespace KYTSDK {

using Device::Controller::KytVX92FreezeScreenMode;
using Device::Controller::KytVX92SourceMode;

namespace {

constexpr std::uint32_t kSettingsSelector = 11;
constexpr std::size_t kFreezeByte = 27;
constexpr std::uint8_t kFreezeMask = 0x0F;

}  // namespace

KytResult KYTDeviceControllerImpl::getVX92SourceMode(KytVX92SourceMode& mode)
{
    return routeVX92(
        __func__, &DeviceModelRecord::vx92SourceModeFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getVX92SourceMode(mode); }, nullptr);
}

// The VX92 controller answers 0 even when the device sends no report: the values are then the
// last ones it knew.
KytResult KYTDeviceControllerImpl::getVX92SourceEngineMode(KytVX92SourceMode& mode, bool& engineMode)
{
    return routeVX92(
        __func__, &DeviceModelRecord::vx92SourceModeFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getVX92SourceEngineMode(mode, engineMode); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setVX92SourceMode(const KytVX92SourceMode& mode)
{
    return routeVX92(
        __func__, &DeviceModelRecord::vx92SourceModeFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.setVX92SourceMode(mode); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getVX92FreezeScreenMode(KytVX92FreezeScreenMode& mode)
{
    const char* const function = __func__;
    return route(function, &DeviceModelRecord::vx92FreezeFlag, nullptr, [&] {
        // A model that has the freeze flag but no VX92 channel answers success without a read, and
        // mode keeps the caller's value.
        if (!model().vx92ChannelFlag)
            return ResultCode::kSuccess;
        return readDecoded(function, &DeviceModelRecord::vx92FreezeFlag, kSettingsSelector, kFreezeByte,
                           [&](const ExtensionBlock& block) {
                               // Only the low four bits count: 0x21 masks to 1 and gives
                               // KYT_VX92_LAST_FRAME_NO, while 0 or 2 gives
                               // KYT_VX92_LAST_FRAME_YES.
                               mode = (block[kFreezeByte] & kFreezeMask) == 1 ? Device::Controller::KYT_VX92_LAST_FRAME_NO
                                                                              : Device::Controller::KYT_VX92_LAST_FRAME_YES;
                           });
    });
}

}  // namespace KYTSDK
