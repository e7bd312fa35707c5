#pragma once

#include "sim/Bytes.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace Sim {

// Typed reads of a device's free-form state, with the fallback a missing or mistyped key gets.
class StateValues {
public:
    static long long integerAt(const nlohmann::json& object, const char* key, long long fallback);
    static bool flagAt(const nlohmann::json& object, const char* key, bool fallback);
    static std::string textAt(const nlohmann::json& object, const char* key, const std::string& fallback);
    // A list of byte values; the result has exactly size bytes, zero-filled or cut.
    static Bytes bytesAt(const nlohmann::json& object, const char* key, std::size_t size);
    // A hexadecimal text ("b120") as a number; fallback when missing or not hexadecimal.
    static unsigned long hexAt(const nlohmann::json& object, const char* key, unsigned long fallback);
    // The list or the object under a key; null when the key holds none.
    static const nlohmann::json::array_t* arrayAt(const nlohmann::json& object, const char* key);
    static const nlohmann::json::object_t* objectAt(const nlohmann::json& object, const char* key);
};

}  // namespace Sim
