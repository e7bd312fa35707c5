/*
 * Picks the capture card property backend anew on each call: a simulated one holding the current
 * services when they carry a bench, else a Linux one.
 */
#include "platform/CardProperties.h"

#include "platform/PlatformServices.h"
#include "platform/SimCardPropertySource.h"
#include "platform/linux/LinuxCardPropertySource.h"

namespace KYTSDK::Platform {

std::shared_ptr<CardPropertySource> cardPropertySource()
{
    std::shared_ptr<const PlatformServices> services = PlatformServices::current();
    if (services->bench() != nullptr)
        return std::make_shared<SimCardPropertySource>(std::move(services));
    return std::make_shared<LinuxCardPropertySource>();
}

}  // namespace KYTSDK::Platform
