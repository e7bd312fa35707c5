/*
 * Opening a card gives null for every path.
 */
#include "platform/linux/LinuxCardPropertySource.h"

namespace KYTSDK::Platform {

std::unique_ptr<CardProperties> LinuxCardPropertySource::open(const std::string&)
{
    return nullptr;
}

}  // namespace KYTSDK::Platform
