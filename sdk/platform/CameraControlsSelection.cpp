/*
 * Chooses the camera backend from the services current at the call: a new simulated one when they
 * carry a bench, else the one shared set of Linux controls.
 */
#include "platform/CameraControlsSelection.h"

#include "platform/PlatformServices.h"
#include "platform/linux/LinuxCameraControls.h"
#include "platform/sim/SimCameraControls.h"

namespace KYTSDK::Platform {

namespace {

std::shared_ptr<CameraControls> linuxCameraControls()
{
    // Never destroyed, so controllers closed at exit still reach it.
    static const SysfsRoot* const sysfs = new SysfsRoot;
    static LinuxCameraControls* const controls = new LinuxCameraControls(*sysfs);
    // The empty deleter keeps the last shared_ptr from destroying the static object, which later
    // calls hand out again.
    return std::shared_ptr<CameraControls>(controls, [](CameraControls*) {});
}

}  // namespace

std::shared_ptr<CameraControls> currentCameraControls()
{
    std::shared_ptr<const PlatformServices> services = PlatformServices::current();
    if (services->bench() != nullptr)
        return std::make_shared<SimCameraControls>(std::move(services));
    return linuxCameraControls();
}

}  // namespace KYTSDK::Platform
