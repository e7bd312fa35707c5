// The id parsers take any text, as given and as the base64 of the input (so that the
// field splitting and number reading see arbitrary decoded texts). They never throw and
// touch their out arguments only on success.
#include "core/Base64.h"
#include "core/DeviceId.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr std::uint32_t kUntouched = 0xA5A5A5A5;
const std::string kUntouchedText = "untouched";

void parseAll(const std::string& id)
{
    std::uint32_t first = kUntouched;
    std::uint32_t second = kUntouched;
    std::uint32_t third = kUntouched;
    if (KYTSDK::parseVIDAndPIDFromId(id, first, second) != 0 && (first != kUntouched || second != kUntouched)) {
        std::abort();
    }
    first = second = kUntouched;
    if (KYTSDK::parseVenAndDevAndSubsysFromId(id, first, second, third) != 0
        && (first != kUntouched || second != kUntouched || third != kUntouched)) {
        std::abort();
    }
    std::string checkedField = kUntouchedText;
    const KYTSDK::KytResult checked = KYTSDK::parseCheckedThirdFieldFromId(id, checkedField);
    std::string field = kUntouchedText;
    const KYTSDK::KytResult unchecked = KYTSDK::parseThirdFieldFromId(id, field);
    if ((checked != 0 && checkedField != kUntouchedText) || (unchecked != 0 && field != kUntouchedText)) {
        std::abort();
    }
    // The printable test only narrows what the plain parser accepts.
    if (checked == 0 && (unchecked != 0 || field != checkedField)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    parseAll(input);
    parseAll(KYTSDK::base64Encode(input));
    return 0;
}
