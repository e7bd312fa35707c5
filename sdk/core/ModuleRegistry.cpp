/*
 * Keeps one process-wide list of modules in the order they were added, duplicates included. A
 * mutex guards it, and readers receive a copy that later additions do not change.
 */
#include "core/ModuleRegistry.h"

#include <mutex>

namespace KYTSDK {
namespace {

std::mutex& registryMutex()
{
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

std::vector<KytModule>& registry()
{
    static std::vector<KytModule>* const modules = new std::vector<KytModule>;
    return *modules;
}

}  // namespace

void ModuleRegistry::add(KytModule module)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().push_back(module);
}

std::vector<KytModule> ModuleRegistry::modules()
{
    std::lock_guard<std::mutex> lock(registryMutex());
    return registry();
}

}  // namespace KYTSDK
