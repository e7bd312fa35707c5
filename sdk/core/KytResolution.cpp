/*
 * Two resolutions are equal only when width and height both match, so 1920x1080 differs from
 * 1080x1920.
 */
#include "kytsdk/KytResolution.h"

namespace KYTSDK {

bool KytResolution::operator==(const KytResolution& other) const
{
    return width == other.width && height == other.height;
}

bool KytResolution::operator!=(const KytResolution& other) const
{
    return !(*this == other);
}

}  // namespace KYTSDK
