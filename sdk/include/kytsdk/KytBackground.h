#pragma once

#include "kytsdk/KytColor.h"
#include "kytsdk/KytWString.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// A background: kind 0 is the colour, kind 1 is named by the text; other kinds carry no payload.
class KYTSDK_EXPORT KytBackground {
public:
    static constexpr std::int32_t COLOR = 0;
    static constexpr std::int32_t TEXT = 1;

    KytBackground();
    KytBackground(const KytBackground& other);
    // Copies: the text is not moved out of the source.
    KytBackground(KytBackground&& other);
    ~KytBackground();
    KytBackground& operator=(const KytBackground& other);
    KytBackground& operator=(KytBackground&& other);

    // Compares the payload that the kind selects; other kinds are equal when the kinds are.
    bool operator==(const KytBackground& other) const;
    bool operator!=(const KytBackground& other) const;

    std::int32_t kind = COLOR;
    KytColor color;
    KytWString text;
};

}  // namespace KYTSDK
