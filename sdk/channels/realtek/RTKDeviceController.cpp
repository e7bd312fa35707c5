/*
 * Opens and closes a Realtek capture device and provides the locked paths on which its chip and
 * HID commands run. openDevice prepares the named lock, the ids and the optional side channel, but
 * leaves the port to selectPort, which switches it when a chip command finds another device, or
 * none, recorded as current. chipCall chains lock, port selection and pacedCall; pacedCall and
 * serialCommand leave the first two to their caller, and hidCall needs only the lock and the HID
 * handle. The session's current device ties the controllers together, so it changes only under the
 * lock.
 */
#include "channels/realtek/RTKDeviceController.h"

#include "channels/realtek/RTKCommon.h"
#include "core/DeviceId.h"
#include "platform/WinNamedMutex.h"

#include <chrono>

namespace KYTSDK {

using namespace RTK;

namespace {

// The one lock every process shares for all chip and HID traffic.
constexpr const char* RTK_SDK_LOCK_NAME = "RTK_SDK_LOCK_NAME";

constexpr std::uint16_t kLightingUsagePage = 0xFF72;
constexpr std::uint16_t kLegacyLightingUsagePage = 0xFF01;

}  // namespace

RTKDeviceController::RTKDeviceController(const DeviceModelRecord& model)
    : KYTDeviceControllerBase(model)
    , m_session(RTKChipSession::current())
{
}

RTKDeviceController::~RTKDeviceController() = default;

RTKDeviceController::ChipLock RTKDeviceController::lockChip()
{
    // Before the first openDevice there is no mutex, and the empty lock returned then holds
    // nothing.
    return m_namedLock ? ChipLock(*m_namedLock) : ChipLock();
}

KytResult RTKDeviceController::openDevice(const Device::KytDevice& device)
{
    auto namedLock = std::make_unique<Platform::WinNamedMutex>(RTK_SDK_LOCK_NAME, m_session->lockFolder());
    // Without the lock file nothing keeps chip traffic apart; without a backend there is no chip.
    if (!namedLock->isOpen() || m_session->library() == nullptr)
        return ResultCode::kOpenFailed;
    // The lock must be stored before lockChip, which locks through this member.
    m_namedLock = std::move(namedLock);
    const ChipLock lock = lockChip();
    const KytResult parsed = parseVIDAndPIDFromId(device.id.getString(), m_vendorId, m_productId);
    if (parsed != ResultCode::kSuccess)
        return parsed;
    m_devicePath = device.path.getString();
    // The library is shared by the session's controllers, so only the first successful open
    // initializes it; after a failure the next open tries again.
    if (!m_session->isLibraryInitialized()) {
        if (m_session->library()->initialize() != 0)
            return ResultCode::kFailed;
        m_session->markLibraryInitialized();
    }
    openSideChannel();
    // Values kept from an earlier open may no longer match the chip, so the first read must miss.
    for (CachedValue* cache : {&m_hdmiVolumeCache, &m_lineInVolumeCache, &m_micVolumeCache, &m_headphoneVolumeCache,
                               &m_usbOutMixerCache, &m_i2sOutMixerCache, &m_headphoneMixerCache})
        cache->invalidate();
    // These are the same values the members start with, so a reopened controller begins like a new
    // one.
    m_ledPattern = -1;
    m_ledPatternIndex = 0;
    m_ledSpeed = 0;
    m_ledDirection = 0;
    m_ledBrightness = 8;
    // A gap of 0 does not wait; it only records the time from which the next gap is measured.
    paceCommand(0);
    m_opened = true;
    return ResultCode::kSuccess;
}

// The HID side channel is a USB function of its own, with its own product id.
void RTKDeviceController::openSideChannel()
{
    m_hidDevice.reset();
    if (model().ledPatternFlag == 0 || model().sideChannelProductId == 0)
        return;
    // The side channel is a USB device of its own, under its own INSTANCE: it is found as part
    // of this box, so that two boxes of one model never answer for each other.
    for (const Platform::HidDeviceInfo& info :
         m_session->hid().enumerateForDevice(m_devicePath, static_cast<std::uint16_t>(model().usbVendorId),
                                             model().sideChannelProductId)) {
        // The first interface with either usage page ends the search. Finding none is no error
        // here: openDevice still succeeds and hidCall reports the missing channel.
        if (info.usagePage == kLightingUsagePage || info.usagePage == kLegacyLightingUsagePage) {
            m_hidDevice = m_session->hid().openPath(info.path);
            return;
        }
    }
}

void RTKDeviceController::close()
{
    m_hidDevice.reset();
    if (!m_opened)
        return;
    const ChipLock lock = lockChip();
    // Another controller may have taken the port since; closing it then would cut off that device.
    if (m_session->currentChipDevice() == RTKChipDevice{m_vendorId, m_productId, m_devicePath}) {
        m_session->library()->closePort();
        m_session->setCurrentChipDevice({});
    }
    m_opened = false;
}

KytResult RTKDeviceController::selectPort()
{
    if (!m_opened)
        return ResultCode::kOpenFailed;
    const RTKChipDevice mine{m_vendorId, m_productId, m_devicePath};
    // The path is part of the comparison, so two boxes with equal vendor and product ids still
    // cause a switch.
    if (m_session->currentChipDevice() == mine)
        return ResultCode::kSuccess;
    Platform::ChipLibrary& chip = *m_session->library();
    chip.closePort();
    // The port is closed now, whichever device had it: a failed switch leaves none current.
    m_session->setCurrentChipDevice({});
    paceCommand(kReadGap);
    const int selected = chip.setDevice(m_devicePath.c_str(), 0, m_vendorId, m_productId);
    paceCommand(kReadGap);
    if (selected != 0)
        return ResultCode::kOpenFailed;
    const int opened = chip.openPort();
    paceCommand(kReadGap);
    if (opened != 0)
        return ResultCode::kOpenFailed;
    // Recorded only once the port is open, so after a failed switch the next command runs the
    // whole sequence again.
    m_session->setCurrentChipDevice(mine);
    return ResultCode::kSuccess;
}

void RTKDeviceController::paceCommand(std::int64_t gapMs)
{
    using std::chrono::milliseconds;
    Platform::Clock& clock = m_session->clock();
    const auto nowMs = [&clock] {
        return std::chrono::duration_cast<milliseconds>(clock.now().time_since_epoch()).count();
    };
    std::int64_t now = nowMs();
    const std::int64_t elapsed = now - m_lastCommandMs.load();
    // Only the rest of the gap is slept: with gapMs 100 and 30 ms elapsed, 70 ms. A clock that
    // went back gives a negative elapsed time, which counts as 0 and costs the full gap.
    if (elapsed < gapMs) {
        clock.sleepFor(milliseconds(std::min(gapMs - std::max<std::int64_t>(elapsed, 0), gapMs)));
        now = nowMs();
    }
    m_lastCommandMs = now;
}

void RTKDeviceController::forgetRebootedDevice()
{
    // With no current device recorded, the next selectPort cannot take its early return and opens
    // the port afresh.
    m_session->setCurrentChipDevice({});
    m_hidDevice.reset();
}

KytResult RTKDeviceController::chipCall(const char* function, const char* failureText, KytResult failure,
                                        std::int64_t gapMs, const ChipCall& call)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    // The lock is held until pacedCall returns, so its wait also holds back other users of the
    // chip.
    return pacedCall(function, failureText, failure, gapMs, call);
}

KytResult RTKDeviceController::pacedCall(const char* function, const char* failureText, KytResult failure,
                                         std::int64_t gapMs, const ChipCall& call)
{
    if (call(*m_session->library()) != 0) {
        warn(function, failureText);
        return failure;
    }
    paceCommand(gapMs);
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::serialCommand(const char* function, const char* failureText, std::int32_t command,
                                             const std::uint8_t* input, std::int32_t inputLength,
                                             std::uint8_t* reply, std::int64_t gapMs)
{
    constexpr std::int32_t kCommandMode = 2;
    Platform::ChipLibrary& chip = *m_session->library();
    // Zero from rtk_isOpen counts as open, and openPort runs only otherwise. The command itself
    // fails only on a negative result, unlike pacedCall, where any nonzero value is a failure.
    const bool portReady = chip.rtk_isOpen() == 0 || chip.openPort() == 0;
    if (!portReady || chip.rtk_sendATCommand(command, input, reply, inputLength, kCommandMode) < 0) {
        warn(function, failureText);
        return ResultCode::kTransferFailed;
    }
    paceCommand(gapMs);
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::hidCall(const char* function, const HidCall& call)
{
    // No selectPort here: the side channel has its own handle and works whichever device has the
    // chip port.
    const ChipLock lock = lockChip();
    if (!m_hidDevice) {
        warn(function, "HID device is not opened.");
        return ResultCode::kNoSideChannel;
    }
    return call(*m_hidDevice);
}

}  // namespace KYTSDK
