#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// A text of 16-bit code units (UTF-16) owned by the SDK; copies are deep.
class KYTSDK_EXPORT KytU16String {
public:
    KytU16String();
    KytU16String(const KytU16String& other);
    ~KytU16String();
    // Copies the other's text; assigning an object to itself changes nothing.
    KytU16String& operator=(const KytU16String& other);

    bool operator==(const KytU16String& other) const;
    bool operator!=(const KytU16String& other) const;

    // The zero-terminated text, never null; valid until this object changes or is destroyed.
    const char16_t* getString() const;
    bool isEmpty() const;
    // Copies a zero-terminated text; null counts as the empty text.
    void setString(const char16_t* text);
    // Number of 16-bit code units.
    std::uint32_t size() const;

private:
    struct Private;
    Private* m_private;
};

}  // namespace KYTSDK
