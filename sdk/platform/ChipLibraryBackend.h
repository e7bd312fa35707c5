#pragma once

#include "platform/ChipLibrary.h"
#include "platform/PlatformServices.h"

#include <memory>

namespace KYTSDK::Platform {

// The chip libraries for the given services: the bench's when there is one. There is no
// Linux backend, so without a bench the answer is null and no Realtek device can be opened.
std::unique_ptr<ChipLibrary> makeChipLibrary(const PlatformServices& services);

}  // namespace KYTSDK::Platform
