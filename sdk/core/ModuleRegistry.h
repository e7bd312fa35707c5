#pragma once

#include "kytsdk/KytModule.h"

#include <vector>

namespace KYTSDK {

// The modules KytCore::init records; read by KytModuleInfo.
class ModuleRegistry {
public:
    static void add(KytModule module);
    static std::vector<KytModule> modules();
};

}  // namespace KYTSDK
