/*
 * Answers questions about optional modules: the supported list comes from ModuleRegistry, while
 * loadModule refuses every request. Three known modules get a logged warning and kNotAvailable,
 * and other values get kBadArgument without a log line. The two effects queries are false.
 */
#include "kytsdk/KytModuleInfo.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ModuleRegistry.h"
#include "core/ResultCode.h"

namespace KYTSDK {
namespace {

// The line numbers each refusal has always carried in the log, kept so that logs of
// this build read like those of earlier ones.
constexpr std::int32_t kLogLineModule31 = 118;
constexpr std::int32_t kLogLineModule51 = 138;
constexpr std::int32_t kLogLineModule11 = 163;

// Calls logMessage directly because KYT_LOG would record this helper's name and line instead of
// loadModule and the fixed number.
void logUnloaded(std::int32_t line)
{
    if (logEnabled(Log::WARNING))
        logMessage(Log::WARNING, LogTags::kKytModuleInfo, "loadModule", line, "Unloaded module");
}

}  // namespace

KytModuleInfo& KytModuleInfo::operator=(const KytModuleInfo&) = default;
KytModuleInfo& KytModuleInfo::operator=(KytModuleInfo&&) noexcept = default;

KytList<KytModule> KytModuleInfo::getSupportedModules()
{
    KytList<KytModule> list;
    for (KytModule module : ModuleRegistry::modules())
        list.pushBack(module);
    return list;
}

// The wide-string argument is ignored, so it cannot change the result.
KytResult KytModuleInfo::loadModule(KytModule module, const wchar_t*)
{
    switch (module) {
    case KYT_MODULE_OPTIONAL_31:
        logUnloaded(kLogLineModule31);
        return ResultCode::kNotAvailable;
    case KYT_MODULE_OPTIONAL_51:
        logUnloaded(kLogLineModule51);
        return ResultCode::kNotAvailable;
    case KYT_MODULE_OPTIONAL_11:
        logUnloaded(kLogLineModule11);
        return ResultCode::kNotAvailable;
    default:
        return ResultCode::kBadArgument;
    }
}

// Nothing to undo, as loadModule never loads a module.
void KytModuleInfo::unloadModule(KytModule)
{
}

bool KytModuleInfo::isNVIDIAMaxineAudioEffectsSupported()
{
    return false;
}

bool KytModuleInfo::isNVIDIAMaxineVideoEffectsSupported(const wchar_t*)
{
    return false;
}

}  // namespace KYTSDK
