#pragma once

#include "kytsdk/kytsdk_export.h"

namespace KYTSDK {

// An 8-bit text owned by the SDK. The object holds only a pointer, so its layout stays
// the same on both sides of the library boundary; copies are deep.
class KYTSDK_EXPORT KytString {
public:
    KytString();
    KytString(const KytString& other);
    ~KytString();
    // Copies the other's text; assigning an object to itself changes nothing.
    KytString& operator=(const KytString& other);

    bool operator==(const KytString& other) const;
    bool operator!=(const KytString& other) const;

    // The zero-terminated text, never null; valid until this object changes or is destroyed.
    const char* getString() const;
    bool isEmpty() const;
    // Copies a zero-terminated text; null counts as the empty text.
    void setString(const char* text);

private:
    struct Private;
    Private* m_private;
};

}  // namespace KYTSDK
