/*
 * Decides whether a source can be used now in one of three ways: a question to the device, a
 * property read from a source element, or a trial pipeline. Video sources are matched to a model
 * record, whose availabilityCheck picks between askDevice() and checkWithGStreamer(); audio
 * sources need a check only when their name marks them as not to use. Device questions go through
 * a ProbeController, which closes its device when it leaves scope. Element checks and trials go
 * through m_checks.
 */
#include "discovery/DeviceAvailabilityProbe.h"

#include "controller/KYTDeviceControllerImpl.h"
#include "core/DeviceId.h"
#include "core/DeviceModelTable.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "discovery/DeviceIdText.h"
#include "kytsdk/KytDeviceStateInfo.h"
#include "shared/ProbeElements.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <cstdlib>
#include <vector>

namespace KYTSDK {

namespace {

using namespace Device;
using namespace std::chrono_literals;
namespace Probe = Platform::ProbeElements;

constexpr char kLogName[] = "isVideoDeviceAvailable";

// The trial pipeline's one timed wait.
constexpr auto kTrialTimeout = 3s;

// The device-state block's first field while the video path is free.
constexpr std::uint32_t kIdleStatusCode = 2;

constexpr char kMediaFoundationApi[] = "mediafoundation";
constexpr char kKm87CheckByRunPrefix[] = "0.0.8000.";
constexpr long kLastKm87BuildNeedingRunCheck = 28;

// Values not listed here, the record's default among them, go to checkWithGStreamer().
bool asksDevice(const DeviceModelRecord& model)
{
    switch (model.availabilityCheck) {
    case AvailabilityCheck::kPreviewState:
    case AvailabilityCheck::kStatusCode:
    case AvailabilityCheck::kStatusCodeThenElement:
        return true;
    default:
        return false;
    }
}

bool isMediaFoundationDevice(const KytDevice& device)
{
    std::string api;
    return parseThirdFieldFromId(device.id.getString(), api) == 0 && api == kMediaFoundationApi;
}

// The third non-empty piece of the path cut at every "&&": the interface path discovery
// appends to the sources named "Not To Use (".
std::string interfacePathOf(const std::string& path)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= path.size();) {
        // Without the min, the last piece would set end to npos and start would wrap to 1,
        // repeating the loop for good. With it, "a&&b&&c" gives a last end of 7 and start 9, which
        // ends the loop after three pieces.
        const auto end = std::min(path.find("&&", start), path.size());
        // Empty pieces are dropped, so "a&&&&c" has two pieces and gives an empty result.
        if (end > start)
            pieces.push_back(path.substr(start, end - start));
        start = end + 2;
    }
    return pieces.size() >= 3 ? pieces[2] : std::string();
}

// Opens a private controller for the call and closes it on every path.
class ProbeController {
public:
    explicit ProbeController(const KytDevice& device)
        : m_controller(device)
    {
    }
    // Runs also after a failed or skipped open(), so closeDevice() is called on a device that may
    // not be open.
    ~ProbeController() { m_controller.closeDevice(); }
    // A copy would close the device a second time.
    ProbeController(const ProbeController&) = delete;
    ProbeController& operator=(const ProbeController&) = delete;

    KytResult open()
    {
        const KytResult result = m_controller.openDevice();
        if (result != 0)
            KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kLogName, "Failed to open device");
        return result;
    }
    KYTDeviceControllerImpl* operator->() { return &m_controller; }

private:
    KYTDeviceControllerImpl m_controller;
};

}  // namespace

// The checks object is kept by reference and must outlive the probe.
DeviceAvailabilityProbe::DeviceAvailabilityProbe(Platform::SourceAvailability& checks)
    : m_checks(checks)
{
}

KytResult DeviceAvailabilityProbe::checkDeviceAvailability(const KytDevice& device, KytDeviceType type,
                                                           bool& available)
{
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE)
        return isVideoDeviceAvailable(device, available);
    if (isNotToUseDevice(device)) {
        available = readCheck(Probe::kAudioSource, Probe::kCheckAvailable, interfacePathOf(device.path.getString()));
        return 0;
    }
    // Other audio sources, and sinks if asked for, count as available without a check.
    available = true;
    return 0;
}

KytResult DeviceAvailabilityProbe::isVideoDeviceAvailable(const KytDevice& device, bool& available)
{
    // A device of no known model keeps the record's defaults: the element's check.
    DeviceModelRecord model;
    findDeviceModel(device, model);
    return asksDevice(model) ? askDevice(device, model, available) : checkWithGStreamer(device, model, available);
}

// Compares the number after the last dot: "0.0.8000.28" gives 28 and true, "0.0.8000.29" gives
// false. Another prefix, a missing number or one with a letter, such as "28b", gives false.
bool DeviceAvailabilityProbe::needsCheckByRun(const std::string& apVersion)
{
    if (apVersion.rfind(kKm87CheckByRunPrefix, 0) != 0)
        return false;
    const std::string build = apVersion.substr(apVersion.rfind('.') + 1);
    // The lambda takes unsigned char because isdigit() is undefined for negative character values.
    if (build.empty() || !std::all_of(build.begin(), build.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    return std::strtol(build.c_str(), nullptr, 10) <= kLastKm87BuildNeedingRunCheck;
}

KytResult DeviceAvailabilityProbe::askDevice(const KytDevice& device, const DeviceModelRecord& model,
                                            bool& available)
{
    ProbeController controller(device);
    if (const KytResult result = controller.open(); result != 0)
        return result;
    if (model.availabilityCheck == AvailabilityCheck::kPreviewState) {
        bool previewing = false;
        if (const KytResult result = controller->getPreviewState(previewing); result != 0) {
            KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kLogName, "Failed to get preview state");
            return result;
        }
        available = !previewing;
        return 0;
    }
    Controller::KytDeviceStateInfo state;
    if (const KytResult result = controller->getDeviceState(state); result != 0) {
        KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kLogName, "Failed to get device state");
        return result;
    }
    // Idle settles it as available for both status checks. When busy, kStatusCode answers not
    // available, while kStatusCodeThenElement lets the element decide, with the controller still
    // open during that read.
    const bool idle = state.statusCode == kIdleStatusCode;
    if (model.availabilityCheck == AvailabilityCheck::kStatusCode || idle)
        available = idle;
    else
        available = readCheck(Probe::kVideoSource, Probe::kCheckAvailable, device.path.getString());
    return 0;
}

KytResult DeviceAvailabilityProbe::checkWithGStreamer(const KytDevice& device, const DeviceModelRecord& model,
                                                      bool& available)
{
    const std::string path = device.path.getString();
    // Tested first, so a Media Foundation device gets its own trial whatever its model asks for
    // here.
    if (isMediaFoundationDevice(device)) {
        available = m_checks.tryPipeline(Probe::kMediaFoundationTrial, path, kTrialTimeout);
        return 0;
    }
    if (model.availabilityCheck == AvailabilityCheck::kKernelStreamingTrial) {
        available = m_checks.tryPipeline(Probe::kKernelStreamingTrial, path, kTrialTimeout);
        return 0;
    }
    const char* property = Probe::kCheckAvailable;
    KytResult result = 0;
    // KM87's controller stays open until its check has been read.
    std::optional<ProbeController> controller;
    if (model.availabilityCheck == AvailabilityCheck::kElementByVersion) {
        controller.emplace(device);
        if (const KytResult opened = controller->open(); opened != 0)
            return opened;
        KytString version;
        // A failed version read does not stop the check: the plain property is still read and
        // available written, then this failure is returned.
        result = (*controller)->getAPVersion(version);
        if (result != 0)
            KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kLogName, "Failed to get version");
        else if (needsCheckByRun(version.getString()))
            property = Probe::kCheckAvailableByRun;
    }
    available = readCheck(Probe::kVideoSource, property, path);
    return result;
}

// A check whose element cannot be made counts as not available.
bool DeviceAvailabilityProbe::readCheck(const char* factory, const char* property, const std::string& devicePath)
{
    // Any non-zero property value counts as available.
    return m_checks.readProperty(factory, property, devicePath).value_or(0) != 0;
}

}  // namespace KYTSDK
