/*
 * Compares colours channel by channel; alpha counts too, so the same colour at another opacity
 * differs.
 */
#include "kytsdk/KytColor.h"

namespace KYTSDK {

bool KytColor::operator==(const KytColor& other) const
{
    return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
}

bool KytColor::operator!=(const KytColor& other) const
{
    return !(*this == other);
}

}  // namespace KYTSDK
