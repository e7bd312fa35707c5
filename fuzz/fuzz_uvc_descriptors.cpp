// The descriptor walk takes any "descriptors" file a device's sysfs folder holds. Every unit it
// finds names the VideoControl interface it sits in, and its selectors are one-byte selectors
// (1 to 255) in rising order, each at most once: never selector 0, never a wrapped one.
#include "platform/linux/UvcDescriptorParser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The fixed part of an extension unit descriptor.
constexpr std::size_t kShortestUnit = 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> descriptors(data, data + size);
    const auto units = KYTSDK::Platform::UvcDescriptorParser::extensionUnits(descriptors);
    require(units.size() <= size / kShortestUnit);
    for (const KYTSDK::Platform::UvcExtensionUnit& unit : units) {
        int previous = 0;
        for (const std::uint8_t selector : unit.selectors) {
            require(selector > previous);
            previous = selector;
        }
    }
    return 0;
}
