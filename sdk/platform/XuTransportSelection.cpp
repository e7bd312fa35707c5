/*
 * Picks the transport anew on each call: a fresh simulated one that shares the services when they
 * carry a bench, else a handle to one Linux transport that lives as long as the process.
 */
#include "platform/XuTransportSelection.h"

#include "platform/PlatformServices.h"
#include "platform/linux/LinuxXuTransport.h"
#include "platform/sim/SimXuTransport.h"

namespace KYTSDK::Platform {

namespace {

std::shared_ptr<XuTransport> linuxXuTransport()
{
    // Never destroyed, so controllers closed at exit still reach it.
    static const SysfsRoot* const sysfs = new SysfsRoot;
    static LinuxXuTransport* const transport = new LinuxXuTransport(*sysfs);
    // The empty deleter keeps the last handle from destroying the static transport.
    return std::shared_ptr<XuTransport>(transport, [](XuTransport*) {});
}

}  // namespace

std::shared_ptr<XuTransport> currentXuTransport()
{
    std::shared_ptr<const PlatformServices> services = PlatformServices::current();
    if (services->bench() != nullptr)
        return std::make_shared<SimXuTransport>(std::move(services));
    return linuxXuTransport();
}

}  // namespace KYTSDK::Platform
