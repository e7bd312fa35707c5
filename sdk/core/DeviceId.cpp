/*
 * Reads the fields packed into a device id: the id is base64-decoded, split at "-", and its
 * leading fields are turned into numbers or its third field is handed out as text. The number
 * parsers share one template and the text parsers share one helper, so the public functions only
 * unpack results. Failures travel as empty optionals and become kBadDeviceId at the end, before an
 * out argument has been touched.
 */
#include "core/DeviceId.h"

#include "core/Base64.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace KYTSDK {

namespace {

constexpr char kFieldDelimiter[] = "-";
constexpr std::uint64_t kLargestField = 0xFFFFFFFFULL;

bool isBlank(char character)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed,
    // whatever the locale.
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Reads a field as an unsigned 32-bit decimal number: optional blanks, an optional "+",
// then at least one digit; reading stops at the first other character. PCI subsystem
// ids use the whole 32 bits, so the limit is 4294967295, not the signed one.
std::optional<std::uint32_t> parseUnsignedField(const std::string& field)
{
    std::size_t position = 0;
    while (position < field.size() && isBlank(field[position])) {
        ++position;
    }
    if (position < field.size() && field[position] == '+') {
        ++position;
    }
    if (position == field.size() || !isDigit(field[position])) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; position < field.size() && isDigit(field[position]); ++position) {
        value = value * 10 + static_cast<std::uint64_t>(field[position] - '0');
        // Checked after each digit, so value stays below 2^36 and cannot overflow its 64 bits,
        // however long the field is. "4294967295" passes and "4294967296" fails.
        if (value > kLargestField) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// The decoded id text; nothing when the id is not valid base64 (its length is not a
// multiple of 4), which must not leave the library as an exception.
std::optional<std::string> decodeId(const std::string& id)
{
    try {
        return base64Decode(id);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Count is how many leading fields must be present and numeric; further fields are ignored.
// "55267-45345-x" with Count 2 gives 55267 and 45345, while with Count 3 the "x" makes the whole
// result empty.
template <std::size_t Count>
std::optional<std::array<std::uint32_t, Count>> parseLeadingNumbers(const std::string& id)
{
    const std::optional<std::string> text = decodeId(id);
    if (!text) {
        return std::nullopt;
    }
    const std::vector<std::string> fields = splitString(*text, kFieldDelimiter);
    if (fields.size() < Count) {
        return std::nullopt;
    }
    std::array<std::uint32_t, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        const std::optional<std::uint32_t> number = parseUnsignedField(fields[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

KytResult parseThirdField(const std::string& id, bool requirePrintable, std::string& field)
{
    const std::optional<std::string> text = decodeId(id);
    // The printable test covers the whole decoded text, not just the field returned. The check for
    // an empty optional has to come first, since *text is read right after it.
    if (!text || (requirePrintable && !isPrintableText(*text))) {
        return ResultCode::kBadDeviceId;
    }
    const std::vector<std::string> fields = splitString(*text, kFieldDelimiter);
    if (fields.size() < 3) {
        return ResultCode::kBadDeviceId;
    }
    field = fields[2];
    return ResultCode::kSuccess;
}

}  // namespace

bool isPrintableText(const std::string& text)
{
    // all_of is true for an empty range, hence the separate test. Bytes above 0x7F fail whether
    // char is signed or not: they are either negative or greater than "~".
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char character) { return character >= ' ' && character <= '~'; });
}

KytResult parseVIDAndPIDFromId(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId)
{
    const auto numbers = parseLeadingNumbers<2>(id);
    if (!numbers) {
        return ResultCode::kBadDeviceId;
    }
    vendorId = (*numbers)[0];
    productId = (*numbers)[1];
    return ResultCode::kSuccess;
}

KytResult parseVenAndDevAndSubsysFromId(const std::string& id, std::uint32_t& vendorId, std::uint32_t& deviceId,
                                        std::uint32_t& subsystemId)
{
    const auto numbers = parseLeadingNumbers<3>(id);
    if (!numbers) {
        return ResultCode::kBadDeviceId;
    }
    vendorId = (*numbers)[0];
    deviceId = (*numbers)[1];
    subsystemId = (*numbers)[2];
    return ResultCode::kSuccess;
}

KytResult parseCheckedThirdFieldFromId(const std::string& id, std::string& field)
{
    return parseThirdField(id, true, field);
}

KytResult parseThirdFieldFromId(const std::string& id, std::string& field)
{
    return parseThirdField(id, false, field);
}

}  // namespace KYTSDK
