#pragma once

#include "kytsdk/KytList.h"
#include "kytsdk/KytModule.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK {

// Which optional modules the SDK has. None can be loaded: only the base module is built in.
class KYTSDK_EXPORT KytModuleInfo {
public:
    KytModuleInfo& operator=(const KytModuleInfo&);
    KytModuleInfo& operator=(KytModuleInfo&&) noexcept;

    // A copy of the modules recorded by KytCore::init, in order (empty before it).
    static KytList<KytModule> getSupportedModules();
    // -3 for the known optional modules (11, 31, 51), -10 for any other value. path is not used.
    static KytResult loadModule(KytModule module, const wchar_t* path);
    static void unloadModule(KytModule module);
    static bool isNVIDIAMaxineAudioEffectsSupported();
    static bool isNVIDIAMaxineVideoEffectsSupported(const wchar_t* path);
};

}  // namespace KYTSDK
