/*
 * Reads loosely typed JSON so that callers need not check it first: each reader looks the key up,
 * tests the stored type, and yields a fallback, zeros or null when either step fails. The
 * hexadecimal reader goes through the text reader, and the byte reader through the list reader.
 * Looking up a key in a value that is not an object finds nothing, so such a value takes the same
 * path as a missing key.
 */
#include "sim/protocols/StateValues.h"

#include <cstdlib>

namespace Sim {

long long StateValues::integerAt(const nlohmann::json& object, const char* key, long long fallback)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return fallback;
    return found->get<long long>();
}

bool StateValues::flagAt(const nlohmann::json& object, const char* key, bool fallback)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_boolean())
        return fallback;
    return found->get<bool>();
}

std::string StateValues::textAt(const nlohmann::json& object, const char* key, const std::string& fallback)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return fallback;
    return found->get<std::string>();
}

Bytes StateValues::bytesAt(const nlohmann::json& object, const char* key, std::size_t size)
{
    Bytes bytes(size, 0);
    const nlohmann::json::array_t* values = arrayAt(object, key);
    if (!values)
        return bytes;
    for (std::size_t index = 0; index < size && index < values->size(); ++index) {
        const nlohmann::json& value = (*values)[index];
        // A mistyped entry stays zero but keeps its place, so later bytes do not shift. The mask
        // keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
        if (value.is_number_integer())
            bytes[index] = static_cast<std::uint8_t>(value.get<long long>() & 0xFF);
    }
    return bytes;
}

unsigned long StateValues::hexAt(const nlohmann::json& object, const char* key, unsigned long fallback)
{
    const std::string text = textAt(object, key, std::string());
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    // Empty text needs its own test, since strtoul would stop at the terminator and return 0;
    // "12g" stops at the g and gives the fallback.
    return text.empty() || *end != '\0' ? fallback : value;
}

// The containers themselves: a walk over them keeps to the standard library's iterators.
const nlohmann::json::array_t* StateValues::arrayAt(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    // The pointer leads into the caller's object, so it must not outlive it.
    return found == object.end() ? nullptr : found->get_ptr<const nlohmann::json::array_t*>();
}

const nlohmann::json::object_t* StateValues::objectAt(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : found->get_ptr<const nlohmann::json::object_t*>();
}

}  // namespace Sim
