/*
 * Loads libpulse at run time and fills a table of function pointers, one for each call named in
 * KYT_PULSE_FUNCTIONS. instance() hands the table out only when the library opened and every name
 * resolved.
 */
#include "platform/linux/PulseLibrary.h"

#include "core/LogSite.h"

#include <dlfcn.h>

namespace KYTSDK::Platform {

namespace {

constexpr char kLibraryName[] = "libpulse.so.0";
constexpr char kTag[] = "PulseLibrary";

}  // namespace

// Opened once and never closed: the calls stay valid for the whole run.
const PulseLibrary* PulseLibrary::instance()
{
    // The static's initializer runs once, even with several threads calling, and its result is
    // kept: after a failure later calls return null without trying again.
    static const PulseLibrary* const library = []() -> const PulseLibrary* {
        void* const handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        static PulseLibrary calls;
        if (handle == nullptr || !calls.resolve(handle)) {
            KYT_LOG(Log::WARNING, kTag, "Cannot use %s: %s", kLibraryName, dlerror());
            return nullptr;
        }
        return &calls;
    }();
    return library;
}

bool PulseLibrary::resolve(void* library)
{
// Each name serves as both member and symbol, so a call added to the list is resolved here too.
// The first missing symbol ends the work, leaving the later pointers null.
#define KYT_PULSE_RESOLVE(name)                                                                                      \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));                                                  \
    if (name == nullptr)                                                                                             \
        return false;
    KYT_PULSE_FUNCTIONS(KYT_PULSE_RESOLVE)
#undef KYT_PULSE_RESOLVE
    return true;
}

}  // namespace KYTSDK::Platform
