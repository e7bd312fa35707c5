#pragma once

#include "platform/CameraControls.h"

#include <memory>

namespace KYTSDK::Platform {

// The camera controls of the current platform services: the bench's when they carry one, else
// the V4L2 controls of this machine's capture nodes.
std::shared_ptr<CameraControls> currentCameraControls();

}  // namespace KYTSDK::Platform
