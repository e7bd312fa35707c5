/*
 * Wraps the bench of the given services in a simulated chip library, or gives null without one.
 */
#include "platform/ChipLibraryBackend.h"

#include "platform/SimChipLibrary.h"

namespace KYTSDK::Platform {

std::unique_ptr<ChipLibrary> makeChipLibrary(const PlatformServices& services)
{
    if (services.bench() == nullptr)
        return nullptr;
    return std::make_unique<SimChipLibrary>(*services.bench());
}

}  // namespace KYTSDK::Platform
