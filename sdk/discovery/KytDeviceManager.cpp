/*
 * Forms a logging and checking layer in front of the DeviceManager singleton. Calls that take a
 * device id log it, reject null with kBadArgument and only then reach the manager. The USB, PCI
 * and Thunderbolt queries also compare the device's transport type before they ask for details.
 * List calls append the manager's records to the caller's list, and the Simple overloads copy a
 * few fields out of a full local record. Callback registration is passed straight through.
 */
#include "kytsdk/KytDeviceManager.h"

#include "core/LogScope.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"
#include "discovery/DeviceLogText.h"
#include "discovery/DeviceManager.h"

namespace KYTSDK::Device::Manager {

namespace {

// The helpers below log under the name of the exported function they serve (function).
template <typename Record, typename ToText>
void appendLogged(const char* function, KytList<Record>& list, const std::vector<Record>& records, ToText toText)
{
    // The list is never cleared here, so new records follow whatever the caller already had in it.
    // Without records, only this heading is logged.
    KYT_LOG_AS(Log::DEBUG, LogTags::kKytDeviceManager, function, "Device List:");
    for (const auto& record : records) {
        KYT_LOG_AS(Log::DEBUG, LogTags::kKytDeviceManager, function, "%s", toText(record).c_str());
        list.pushBack(record);
    }
}

// Serves both sink and serial records, which are passed as a plain KytDevice, so the log line
// shows only what deviceToString prints for that type.
std::string deviceOnlyText(const KytDevice& device)
{
    return deviceToString(device);
}

// Runs before the null check of the exported functions, so it must cope with a null id itself:
// passing null to %s is undefined.
void logDeviceAndType(const char* function, const char* deviceId, KytDeviceType type)
{
    KYT_LOG_AS(Log::INFO, LogTags::kKytDeviceManager, function, "Device id: %s KytDeviceType: %s",
               deviceId ? deviceId : "NULL", deviceTypeToString(type));
}

// The full PCI query with a record of its own; both forms of getPCIDeviceInfo run it.
constexpr char kGetPCIDeviceInfo[] = "getPCIDeviceInfo";
// Fixed names are needed because __func__ inside the query helpers would give the helper's name
// and not that of the exported function.
constexpr char kGetUSBDeviceInfo[] = "getUSBDeviceInfo";

// Expects a non-null id, which both callers have checked. The manager's result code is returned
// unchanged, and any value other than 0 counts as failure.
KytResult queryPCIInfo(const char* deviceId, KytDeviceType type, KytPCIDeviceInfo& info)
{
    DeviceManager& manager = DeviceManager::instance();
    // The call is rejected only when both checks fail, so a device on either transport goes on to
    // the PCI query. The USB check is skipped when the PCI one already matches.
    if (!manager.checkKytTransportType(type, deviceId, KYT_TRANSPORT_TYPE_PCI) &&
        !manager.checkKytTransportType(type, deviceId, KYT_TRANSPORT_TYPE_USB)) {
        KYT_LOG_AS(Log::ERROR, LogTags::kKytDeviceManager, kGetPCIDeviceInfo, "Device transport type is not pci or usb");
        return ResultCode::kBadArgument;
    }
    const KytResult result = manager.getPCIInfo(deviceId, type, info);
    if (result != 0)
        KYT_LOG_AS(Log::ERROR, LogTags::kKytDeviceManager, kGetPCIDeviceInfo, "Failed to get pci device info.");
    return result;
}

// Shared by both getUSBDeviceInfo overloads. The flag simple has no effect on the transport check
// and is only handed on to getUSBInfo: false for the full record, true for the short one.
KytResult queryUSBInfo(const char* deviceId, KytDeviceType type, KytUSBDeviceInfo& info, bool simple)
{
    DeviceManager& manager = DeviceManager::instance();
    if (!manager.checkKytTransportType(type, deviceId, KYT_TRANSPORT_TYPE_USB)) {
        KYT_LOG_AS(Log::ERROR, LogTags::kKytDeviceManager, kGetUSBDeviceInfo, "Device transport type is not USB");
        return ResultCode::kBadArgument;
    }
    const KytResult result = manager.getUSBInfo(deviceId, type, info, simple);
    if (result != 0)
        KYT_LOG_AS(Log::ERROR, LogTags::kKytDeviceManager, kGetUSBDeviceInfo, "Failed to get USB device info.");
    return result;
}

}  // namespace

// Each frame checks its id before the manager is reached, so a rejected call never scans.
#define KYT_REQUIRE_DEVICE_ID(deviceId, text)                                       \
    do {                                                                           \
        if ((deviceId) == nullptr) {                                               \
            KYT_LOG(Log::ERROR, LogTags::kKytDeviceManager, text);                  \
            return ResultCode::kBadArgument;                                                   \
        }                                                                          \
    } while (false)

// Passing __func__ from this frame makes the helper's lines carry this method's name. The record
// type is deduced from the list and the vector together, so the two must agree.
void KytDeviceManager::getVideoSourceDeviceList(KytList<KytVideoSourceDevice>& list)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    appendLogged(__func__, list, DeviceManager::instance().getVideoSourceDeviceList(),
                 [](const KytVideoSourceDevice& record) { return videoDeviceToString(record); });
}

void KytDeviceManager::getAudioSourceDeviceList(KytList<KytAudioSourceDevice>& list)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    appendLogged(__func__, list, DeviceManager::instance().getAudioSourceDeviceList(),
                 [](const KytAudioSourceDevice& record) { return audioDeviceToString(record); });
}

// Sinks have no text function of their own here and share deviceOnlyText with the serial ports.
void KytDeviceManager::getAudioSinkDeviceList(KytList<KytAudioSinkDevice>& list)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    appendLogged(__func__, list, DeviceManager::instance().getAudioSinkDeviceList(), deviceOnlyText);
}

void KytDeviceManager::getSerialDeviceList(KytList<KytSerialDevice>& list)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    appendLogged(__func__, list, DeviceManager::instance().getSerialDeviceList(), deviceOnlyText);
}

KytResult KytDeviceManager::getVideoSourceDevice(const char* deviceId, KytVideoSourceDevice& device)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    // Logged ahead of the check, so a call rejected for a null id still leaves "NULL" in the log.
    KYT_LOG(Log::INFO, LogTags::kKytDeviceManager, "Device id: %s", deviceId ? deviceId : "NULL");
    // The macro returns from the enclosing function, so device is untouched on a null id. It can
    // be used only where the return type accepts a ResultCode value.
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id can not be null");
    return DeviceManager::instance().getVideoSourceDevice(deviceId, device);
}

KytResult KytDeviceManager::getAudioSourceDevice(const char* deviceId, KytAudioSourceDevice& device)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    KYT_LOG(Log::INFO, LogTags::kKytDeviceManager, "Device id: %s", deviceId ? deviceId : "NULL");
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id can not be null");
    return DeviceManager::instance().getAudioSourceDevice(deviceId, device);
}

KytResult KytDeviceManager::getAudioSinkDevice(const char* deviceId, KytAudioSinkDevice& device)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    KYT_LOG(Log::INFO, LogTags::kKytDeviceManager, "Device id: %s", deviceId ? deviceId : "NULL");
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id can not be null");
    return DeviceManager::instance().getAudioSinkDevice(deviceId, device);
}

// Follows the same order as the other single-device lookups: log the id, reject null, then let the
// manager fill the record and supply the result code.
KytResult KytDeviceManager::getSerialDevice(const char* deviceId, KytSerialDevice& device)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    KYT_LOG(Log::INFO, LogTags::kKytDeviceManager, "Device id: %s", deviceId ? deviceId : "NULL");
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id can not be null");
    return DeviceManager::instance().getSerialDevice(deviceId, device);
}

KytResult KytDeviceManager::isDeviceAvailable(const char* deviceId, KytDeviceType type, bool& available)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    logDeviceAndType(__func__, deviceId, type);
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id is NULL");
    // The manager takes the type before the id, the reverse of this method's own parameters.
    const KytResult result = DeviceManager::instance().isDeviceAvailable(type, deviceId, available);
    KYT_LOG(Log::DEBUG, LogTags::kKytDeviceManager, "Result %d available %s", result, available ? "TRUE" : "FALSE");
    return result;
}

KytResult KytDeviceManager::getUSBDeviceInfo(const char* deviceId, KytDeviceType type, KytUSBDeviceInfo& info)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    logDeviceAndType(__func__, deviceId, type);
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id is NULL");
    // The false asks for the full query, in contrast to the overload below.
    return queryUSBInfo(deviceId, type, info, false);
}

KytResult KytDeviceManager::getUSBDeviceInfo(const char* deviceId, KytDeviceType type, KytUSBDeviceInfoSimple& info)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    logDeviceAndType(__func__, deviceId, type);
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id is NULL");
    // The query fills a local record, so the caller's info stays as it was unless the result is 0.
    KytUSBDeviceInfo full;
    const KytResult result = queryUSBInfo(deviceId, type, full, true);
    if (result == 0) {
        // Only these three fields reach the caller. Anything else in the full record is dropped
        // when the method returns.
        info.vid = full.vid;
        info.pid = full.pid;
        info.uniqueId = full.uniqueId;
    }
    return result;
}

KytResult KytDeviceManager::getPCIDeviceInfo(const char* deviceId, KytDeviceType type, KytPCIDeviceInfo& info)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    logDeviceAndType(__func__, deviceId, type);
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id is NULL");
    return queryPCIInfo(deviceId, type, info);
}

// Differs from the short USB form in that no flag shortens the query: the full PCI lookup runs,
// and only the copying is reduced.
KytResult KytDeviceManager::getPCIDeviceInfo(const char* deviceId, KytDeviceType type, KytPCIDeviceInfoSimple& info)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    logDeviceAndType(__func__, deviceId, type);
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id is NULL");
    KytPCIDeviceInfo full;
    const KytResult result = queryPCIInfo(deviceId, type, full);
    // Copying only on success keeps a partly filled record from reaching the caller.
    if (result == 0) {
        info.vendor = full.vendor;
        info.device = full.device;
        info.subsystem = full.subsystem;
    }
    return result;
}

KytResult KytDeviceManager::getThunderboltDeviceInfo(const char* deviceId, KytDeviceType type,
                                                     KytThunderboltDeviceInfo& info)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    logDeviceAndType(__func__, deviceId, type);
    KYT_REQUIRE_DEVICE_ID(deviceId, "Device id is NULL");
    DeviceManager& manager = DeviceManager::instance();
    // Only this transport type is accepted, unlike the PCI query, which also lets USB through. A
    // mismatch returns before info is touched.
    if (!manager.checkKytTransportType(type, deviceId, KYT_TRANSPORT_TYPE_THUNDERBOLT)) {
        KYT_LOG(Log::ERROR, LogTags::kKytDeviceManager, "Device transport type is not thunderbolt");
        return ResultCode::kBadArgument;
    }
    // The ids are written straight into the caller's record, with no local copy in between. The
    // type is not passed on, as it served only the transport check.
    const KytResult result = manager.getThunderboltInfo(deviceId, info.vid, info.pid);
    if (result != 0)
        KYT_LOG(Log::ERROR, LogTags::kKytDeviceManager, "Failed to get thunderbolt device info.");
    return result;
}

// Returns the manager's id unchanged, which the caller needs for deregisterHotplugCallback. The
// callback is not checked here, and userData must stay valid for as long as the callback may use
// it.
std::int32_t KytDeviceManager::registerHotplugCallback(KytHotplugCallback callback, void* userData)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    return DeviceManager::instance().registerHotplugCallback(callback, userData);
}

void KytDeviceManager::deregisterHotplugCallback(std::int32_t id)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    KYT_LOG(Log::INFO, LogTags::kKytDeviceManager, "id: %d", id);
    DeviceManager::instance().deregisterHotplugCallback(id);
}

// Uses a different manager method from the hotplug registration, so an id must go back to the
// deregister call of its own pair.
std::int32_t KytDeviceManager::registerDefaultAudioDeviceCallback(KytDefaultAudioDeviceCallback callback,
                                                                  void* userData)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    return DeviceManager::instance().registerDefaultAudioDeviceCallback(callback, userData);
}

// The id is logged and handed on without a check here, and no result tells the caller whether it
// was known.
void KytDeviceManager::deregisterDefaultAudioDeviceCallback(std::int32_t id)
{
    KYT_LOG_SCOPE(LogTags::kKytDeviceManager);
    KYT_LOG(Log::INFO, LogTags::kKytDeviceManager, "id: %d", id);
    DeviceManager::instance().deregisterDefaultAudioDeviceCallback(id);
}

}  // namespace KYTSDK::Device::Manager
