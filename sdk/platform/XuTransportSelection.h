#pragma once

#include "platform/XuTransport.h"

#include <memory>

namespace KYTSDK::Platform {

// The extension-unit transport of the current platform services: the bench's when they carry
// one, else the uvcvideo transport over this machine's /sys and /dev.
std::shared_ptr<XuTransport> currentXuTransport();

}  // namespace KYTSDK::Platform
