/*
 * Defines copying and comparison for KytBackground; equality looks at the kind first and then only
 * at the field which that kind uses.
 */
#include "kytsdk/KytBackground.h"

namespace KYTSDK {

KytBackground::KytBackground() = default;

KytBackground::KytBackground(const KytBackground& other) = default;

// The named parameter is an lvalue, so this delegates to the copy constructor and the source keeps
// its value.
KytBackground::KytBackground(KytBackground&& other) : KytBackground(other) {}

KytBackground::~KytBackground() = default;

KytBackground& KytBackground::operator=(const KytBackground& other) = default;

KytBackground& KytBackground::operator=(KytBackground&& other)
{
    // Picks the copy assignment for the same reason; with std::move it would call itself without
    // end.
    return *this = other;
}

bool KytBackground::operator==(const KytBackground& other) const
{
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
    case COLOR:
        return color == other.color;
    case TEXT:
        return text == other.text;
    // Other kinds are equal by kind alone, even when their colour or text differs.
    default:
        return true;
    }
}

bool KytBackground::operator!=(const KytBackground& other) const
{
    return !(*this == other);
}

}  // namespace KYTSDK
