#pragma once

#include "kytsdk/kytsdk_export.h"

namespace KYTSDK {

// A text of the platform's wide characters (wchar_t) owned by the SDK; copies are deep.
class KYTSDK_EXPORT KytWString {
public:
    KytWString();
    KytWString(const KytWString& other);
    ~KytWString();
    // Copies the other's text; assigning an object to itself changes nothing.
    KytWString& operator=(const KytWString& other);

    bool operator==(const KytWString& other) const;
    bool operator!=(const KytWString& other) const;

    // The zero-terminated text, never null; valid until this object changes or is destroyed.
    const wchar_t* getString() const;
    bool isEmpty() const;
    // Copies a zero-terminated text; null counts as the empty text.
    void setString(const wchar_t* text);

private:
    struct Private;
    Private* m_private;
};

}  // namespace KYTSDK
