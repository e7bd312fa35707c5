#include "kytsdk/KytCore.h"

#include "core/DeviceModelTable.h"
#include "core/LogTags.h"
#include "core/Logger.h"
#include "core/MainLoop.h"
#include "core/ModuleRegistry.h"
#include "core/ResultCode.h"
#include "kytsdk/KytModuleInfo.h"
#include "platform/PlatformBackends.h"

#include <gst/gst.h>
#include <hidapi.h>

#include <mutex>
#include <string>

namespace KYTSDK {
namespace {

constexpr char kVersion[] = "1.35.5.1";

bool g_initialised = false;

std::string versionBanner(Log::KytLogLevel level, Log::KytLogType type)
{
    return std::string(LogTags::kKytCore) + ": v" + kVersion + " Log Level: " + logLevelToString(level, false) +
           " Log Type: " + logTypeToString(type);
}

// HID access is set up once per process; later inits reuse it.
void initialiseHidOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { hid_init(); });
}

}  // namespace

KytCore& KytCore::operator=(const KytCore&) = default;
KytCore& KytCore::operator=(KytCore&&) noexcept = default;

const char* KytCore::getVersion()
{
    return kVersion;
}

KytResult KytCore::init(Log::KytLogLevel level, Log::KytLogType type, const char* logPath)
{
    if (g_initialised)
        return 0;
    Logger& logger = Logger::instance();
    logger.useTimeSource(Platform::Clock::system());
    logger.start(level, type, logPath != nullptr ? logPath : "");
    logger.printLine(versionBanner(level, type));
    // gst_init would end the process on failure; the application shows its own start failure.
    if (!gst_init_check(nullptr, nullptr, nullptr)) {
        logger.stop(true);
        return ResultCode::kFailed;
    }
    initialiseHidOnce();
    // Every seam's backend is chosen here, once: the process bench's or the Linux ones.
    Platform::PlatformBackends::restart();
    MainLoop::start();
    ModuleRegistry::add(KYT_MODULE_BASE);
    buildDeviceModelTable();
    g_initialised = true;
    return 0;
}

void KytCore::uninit()
{
    KytModuleInfo::unloadModule(KYT_MODULE_BASE);
    // GStreamer stays initialised: after gst_deinit it cannot start again in this process,
    // and a later init must work.
    MainLoop::stop();
    Logger::instance().stop(true);
    g_initialised = false;
}

}  // namespace KYTSDK
