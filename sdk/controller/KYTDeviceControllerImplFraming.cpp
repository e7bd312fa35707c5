/*
 * Controls the camera features behind selectors 21, 24 and 26: auto framing with its overlay,
 * status, sensitivity and position, AI noise reduction, white balance and the colour checker.
 * Simple switches go through getFeatureBit and setFeatureBit. Selector 26 is shared by several
 * parameter groups, so a read first writes a request naming the group and then reads the reply
 * from the same selector. Callers therefore hold the controller lock over both steps, and
 * setParameters keeps it until the edited reply is written back.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

constexpr std::uint32_t kFeatureSelector = 21;
constexpr std::uint32_t kFramingStatusSelector = 24;
constexpr std::uint32_t kParameterSelector = 26;

// The switch and its overlay share selector 21 and differ in the last number, 6 against 2; the
// running status has selector 24. One model flag stands for the three of them.
constexpr FeatureBit kAutoFraming{&DeviceModelRecord::autoFramingFlag, kFeatureSelector, 0, 6};
constexpr FeatureBit kAutoFramingOSD{&DeviceModelRecord::autoFramingFlag, kFeatureSelector, 0, 2};
constexpr FeatureBit kAutoFramingStatus{&DeviceModelRecord::autoFramingFlag, kFramingStatusSelector, 0, 0};

// Lies in the selector 21 block that also holds the two switches, which is why the sensitivity
// setter has to send the rest of the block back as read.
constexpr std::size_t kSensitivityByte = 3;
// Levels above this one need the TZ74 accessory.
constexpr std::int32_t kHighestBasicSensitivity = 2;
constexpr std::int32_t kHighestSensitivity = 5;
// The device reports every level above 4 as the highest.
constexpr std::uint8_t kHighestReportedSensitivity = 4;

// Request command 3 selects a group for the next read; command 4 also asks for a status.
constexpr ParameterQuery kAINRQuery{&DeviceModelRecord::aiNrFlag, 3, 5, true, 2, "Failed to set AINR query flag"};
constexpr ParameterQuery kAWBQuery{&DeviceModelRecord::awbFlag, 3, 3, true, 3, "Failed to set AWB query flag"};
// Both position queries ask for the same group and differ in how far they read. A rectangle takes
// six bytes, so one that starts at 5 ends at 10, and one that starts at 11 ends at 16.
constexpr ParameterQuery kLastPausedPositionQuery{&DeviceModelRecord::framingPositionFlag, 3, 4, true, 10,
                                                  "Failed to set Auto framing query flag"};
constexpr ParameterQuery kFramingPositionQuery{&DeviceModelRecord::framingPositionFlag, 3, 4, true, 16,
                                               "Failed to set Auto framing query flag"};
constexpr ParameterQuery kWBStatusQuery{&DeviceModelRecord::colourCheckerFlag, 4, 1, false, 2, "Failed to set xu"};
constexpr ParameterQuery kColorCheckerQuery{&DeviceModelRecord::colourCheckerFlag, 4, 2, false, 2,
                                            "Failed to set xu"};

// Commands that store a group's values; the reply's item byte goes back as read.
constexpr std::uint8_t kSetAWBCommand = 4;
constexpr std::uint8_t kSetFramingPositionCommand = 5;
constexpr std::uint8_t kSetAINRCommand = 6;
// The same number as kSetFramingPositionCommand; the item byte tells them apart, as this one goes
// out with item 0 and the other with the item of the position reply.
constexpr std::uint8_t kStartColorCheckerCommand = 5;
constexpr std::uint8_t kStartColorCheckerItem = 0;

constexpr std::size_t kLastPausedPositionByte = 5;
constexpr std::size_t kFramingPositionByte = 11;

// A pair of 12-bit values fills three bytes, so width and height start at index + 3 and the
// rectangle covers index to index + 5. A coordinate can be 4095 at most.
KytRect rectAt(const ExtensionBlock& block, std::size_t index)
{
    KytRect rect;
    block.twelveBitPair(index, rect.x, rect.y);
    block.twelveBitPair(index + 3, rect.width, rect.height);
    return rect;
}

// Keeps the low eight bits with no range check: 300 becomes 44 and -1 becomes 255.
std::uint8_t lowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Low byte first: 0x34 in byte 1 and 0x12 in byte 2 give 0x1234, or 4660. Byte 0 is the state and
// doesn't enter the value.
std::int32_t statusValueOf(const ExtensionBlock& reply)
{
    return reply[1] | reply[2] << 8;
}

}  // namespace

KytResult KYTDeviceControllerImpl::getAutoFramingMode(bool& enabled)
{
    return getFeatureBit(__func__, kAutoFraming, enabled);
}

KytResult KYTDeviceControllerImpl::setAutoFramingMode(const bool& enabled)
{
    return setFeatureBit(__func__, kAutoFraming, enabled, "Failed to set auto framing mode.");
}

KytResult KYTDeviceControllerImpl::getAutoFramingOSDMode(bool& enabled)
{
    return getFeatureBit(__func__, kAutoFramingOSD, enabled);
}

KytResult KYTDeviceControllerImpl::setAutoFramingOSDMode(const bool& enabled)
{
    return setFeatureBit(__func__, kAutoFramingOSD, enabled, "Failed to set auto framing osd mode.");
}

KytResult KYTDeviceControllerImpl::getAutoFramingStatus(Device::Controller::KytAFStatus& status)
{
    bool running = false;
    const KytResult result = getFeatureBit(__func__, kAutoFramingStatus, running);
    // The caller's status is assigned on success only, so a failed read can't pass for a paused
    // state.
    if (result == ResultCode::kSuccess)
        status = running ? Device::Controller::KYT_AF_STATUS_RUNNING : Device::Controller::KYT_AF_STATUS_PAUSED;
    return result;
}

KytResult KYTDeviceControllerImpl::setAutoFramingStatus(const Device::Controller::KytAFStatus& status)
{
    // A status other than paused sets the bit, so an unexpected value counts as running.
    return setFeatureBit(__func__, kAutoFramingStatus, status != Device::Controller::KYT_AF_STATUS_PAUSED,
                         "Failed to set auto framing mode status.");
}

KytResult KYTDeviceControllerImpl::getAutoFramingSensitivity(Device::Controller::KytAFSensitivity& sensitivity)
{
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readCameraBlock(__func__, gateOf(kAutoFraming.flag), kFeatureSelector,
                                             kSensitivityByte, block);
    if (result != ResultCode::kSuccess)
        return result;
    const std::uint8_t level = block[kSensitivityByte];
    // Levels 0 to 4 pass through and the rest become 5: a byte of 3 gives 3, a byte of 9 gives 5.
    sensitivity = static_cast<Device::Controller::KytAFSensitivity>(
        level <= kHighestReportedSensitivity ? level : kHighestSensitivity);
    return ResultCode::kSuccess;
}

// A level outside 0 to 5 leaves the device's level as it is; the block still goes back.
KytResult KYTDeviceControllerImpl::setAutoFramingSensitivity(const Device::Controller::KytAFSensitivity& sensitivity)
{
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readCameraBlock(__func__, gateOf(kAutoFraming.flag), kFeatureSelector,
                                             kSensitivityByte, block);
    if (result != ResultCode::kSuccess)
        return result;
    const std::int32_t level = sensitivity;
    // Depends on the model: without tz74Flag a level of 3 is refused here, after the read but
    // before a write. With the flag, 6 gets past this check and is dropped by the next one.
    if (!model().tz74Flag && level > kHighestBasicSensitivity) {
        KYT_LOG(Log::WARNING, kTag, "Sensitivity is not supported");
        return ResultCode::kBadArgument;
    }
    // Negative levels reach this point on every model, because the check above looks at the upper
    // end alone.
    if (level >= 0 && level <= kHighestSensitivity)
        block[kSensitivityByte] = static_cast<std::uint8_t>(level);
    return writeBlock(__func__, block, "Failed to set auto framing sensitivity.");
}

// Tests the connection before the model flag, so a closed device gives kNotOpen even where the
// feature is missing too. It makes no transfer and takes no lock.
KytResult KYTDeviceControllerImpl::checkParameterGate(const char* function, Flag flag)
{
    if (!isOpen()) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    if (!(model().*flag)) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Not supported.");
        return ResultCode::kNotSupported;
    }
    return ResultCode::kSuccess;
}

KytResult KYTDeviceControllerImpl::writeParameterRequest(const char* function, std::uint8_t command,
                                                         std::uint8_t item, std::size_t lastByte,
                                                         const char* failureText)
{
    // The pointer is dereferenced right below, so a missing extension unit has to end the call
    // here.
    if (!m_extensionUnit) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened.");
        return ResultCode::kNotOpen;
    }
    std::uint32_t size = 0;
    const KytResult result = m_extensionUnit->getXUSize(kParameterSelector, size);
    if (result != ResultCode::kSuccess)
        return result;
    // The vector starts out zeroed, so apart from command and item the device receives zeros.
    ExtensionBlock request(kParameterSelector, std::vector<std::uint8_t>(size));
    // The request fills bytes 0 and 1, but the size is measured against the last byte the reply
    // will need, as both use the same selector. For the framing position that is 16, so 17 bytes
    // are required, and a shorter block fails before anything is written.
    if (!request.reaches(lastByte)) {
        logShortBlock(function, kParameterSelector, request.size(), lastByte + 1);
        return ResultCode::kTransferFailed;
    }
    request[0] = command;
    request[1] = item;
    return writeBlock(function, request, failureText);
}

// Takes no lock itself; the caller must hold it. Another request between the write and the read
// would select a different group, and the reply would then be taken for the wrong one.
KytResult KYTDeviceControllerImpl::queryParameters(const char* function, const ParameterQuery& query,
                                                   ExtensionBlock& reply)
{
    KytResult result = checkParameterGate(function, query.flag);
    if (result == ResultCode::kSuccess)
        result = writeParameterRequest(function, query.command, query.item, query.lastByte, query.requestFailureText);
    if (result != ResultCode::kSuccess)
        return result;
    // For gated queries this is the model's flag value, which checkParameterGate has just found to
    // be non-zero. The two status queries pass 1 instead.
    const std::uint8_t replyGate = query.replyGated ? model().*query.flag : 1;
    return readGatedBlock(function, replyGate, kParameterSelector, query.lastByte, reply);
}

// Uses the reply as the template for the write: byte 0 is replaced by the store command, edit
// changes the group's values, and the rest goes back as read. An edit should leave bytes 0 and 1
// alone, since they hold the command and the item.
KytResult KYTDeviceControllerImpl::setParameters(const char* function, const ParameterQuery& query,
                                                 std::uint8_t command,
                                                 const std::function<void(ExtensionBlock&)>& edit,
                                                 const char* failureText)
{
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = queryParameters(function, query, block);
    if (result != ResultCode::kSuccess)
        return result;
    block[0] = command;
    edit(block);
    return writeBlock(function, block, failureText);
}

KytResult KYTDeviceControllerImpl::getAINRLevel(int& level)
{
    const ControllerLock lock = lockController();
    ExtensionBlock reply;
    const KytResult result = queryParameters(__func__, kAINRQuery, reply);
    if (result == ResultCode::kSuccess)
        level = reply[2];
    return result;
}

KytResult KYTDeviceControllerImpl::setAINRLevel(const int& level)
{
    // Reads the group before writing it, so setting a level costs a request, a reply and a write.
    // The level isn't compared with getAINRLevelRange; its low byte is sent.
    return setParameters(
        __func__, kAINRQuery, kSetAINRCommand, [&](ExtensionBlock& block) { block[2] = lowByte(level); },
        "Failed to set AI NR level.");
}

// The device does not report the range; these are the levels its noise reduction offers.
KytResult KYTDeviceControllerImpl::getAINRLevelRange(KytSettingRange<int>& range)
{
    const ControllerLock lock = lockController();
    // The gate still applies, so a closed device or a model without the feature gets an error and
    // the caller's range stays unchanged.
    const KytResult result = checkParameterGate(__func__, kAINRQuery.flag);
    if (result == ResultCode::kSuccess)
        range = KytSettingRange<int>{0, 8, 5, 1};
    return result;
}

KytResult KYTDeviceControllerImpl::getAWBParameters(int& first, int& second)
{
    const ControllerLock lock = lockController();
    ExtensionBlock reply;
    const KytResult result = queryParameters(__func__, kAWBQuery, reply);
    if (result == ResultCode::kSuccess) {
        // The order is crossed: first is in byte 3 and second in byte 2. setAWBParameters uses the
        // same order, and the two must stay in step.
        first = reply[3];
        second = reply[2];
    }
    return result;
}

KytResult KYTDeviceControllerImpl::setAWBParameters(const int& first, const int& second)
{
    return setParameters(
        __func__, kAWBQuery, kSetAWBCommand,
        [&](ExtensionBlock& block) {
            block[3] = lowByte(first);
            block[2] = lowByte(second);
        },
        "Failed to set AWB parameters.");
}

KytResult KYTDeviceControllerImpl::getAutoFramingPosition(KytRect& position)
{
    const ControllerLock lock = lockController();
    ExtensionBlock reply;
    const KytResult result = queryParameters(__func__, kFramingPositionQuery, reply);
    if (result == ResultCode::kSuccess)
        position = rectAt(reply, kFramingPositionByte);
    return result;
}

KytResult KYTDeviceControllerImpl::getAutoFramingLastPausedPosition(KytRect& position)
{
    const ControllerLock lock = lockController();
    ExtensionBlock reply;
    const KytResult result = queryParameters(__func__, kLastPausedPositionQuery, reply);
    if (result == ResultCode::kSuccess)
        position = rectAt(reply, kLastPausedPositionByte);
    return result;
}

// The last paused position in the same reply goes back as the device reported it.
KytResult KYTDeviceControllerImpl::setAutoFramingPosition(const KytRect& position)
{
    return setParameters(
        __func__, kFramingPositionQuery, kSetFramingPositionCommand,
        [&](ExtensionBlock& block) {
            // The rectangle occupies bytes 11 to 16, laid out as rectAt reads it, which matches
            // the last byte 16 in kFramingPositionQuery.
            block.setTwelveBitPair(kFramingPositionByte, position.x, position.y);
            block.setTwelveBitPair(kFramingPositionByte + 3, position.width, position.height);
        },
        "Failed to set auto framing parameters.");
}

KytResult KYTDeviceControllerImpl::getWBStatus(Device::Controller::KytWBStatus& status, int& value)
{
    const ControllerLock lock = lockController();
    ExtensionBlock reply;
    const KytResult result = queryParameters(__func__, kWBStatusQuery, reply);
    if (result == ResultCode::kSuccess) {
        // A state other than 0 counts as done, and the value is handed over even while the state
        // is busy, so the caller has to look at status first.
        status = reply[0] != 0 ? Device::Controller::KYT_WB_STATUS_DONE : Device::Controller::KYT_WB_STATUS_BUSY;
        value = statusValueOf(reply);
    }
    return result;
}

// Only a finished calibration carries a value.
KytResult KYTDeviceControllerImpl::getColorCheckerAWBStatus(Device::Controller::KytColorCheckerAWBStatus& status,
                                                            int& value)
{
    const ControllerLock lock = lockController();
    ExtensionBlock reply;
    const KytResult result = queryParameters(__func__, kColorCheckerQuery, reply);
    if (result == ResultCode::kSuccess) {
        // Stricter than getWBStatus: exactly 1 means done, so a state of 2 is reported as busy
        // with a value of 0.
        const bool done = reply[0] == 1;
        status = done ? Device::Controller::KYT_COLOR_CHECKER_AWB_DONE : Device::Controller::KYT_COLOR_CHECKER_AWB_BUSY;
        value = done ? statusValueOf(reply) : 0;
    }
    return result;
}

KytResult KYTDeviceControllerImpl::startColorCheckerAWB()
{
    const ControllerLock lock = lockController();
    const KytResult result = checkParameterGate(__func__, kColorCheckerQuery.flag);
    if (result != ResultCode::kSuccess)
        return result;
    // Sends a start request and reads nothing back, so success doesn't mean the calibration has
    // finished; getColorCheckerAWBStatus reports that. The last byte is 1 because command and item
    // are the only bytes needed.
    return writeParameterRequest(__func__, kStartColorCheckerCommand, kStartColorCheckerItem, 1, "Failed to set xu");
}

}  // namespace KYTSDK
