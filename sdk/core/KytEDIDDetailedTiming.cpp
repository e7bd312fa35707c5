/*
 * Compares detailed timings by resolution and frame rate together; inequality is the negation of
 * equality, so the two cannot disagree.
 */
#include "kytsdk/KytEDIDDetailedTiming.h"

namespace KYTSDK::Device::Controller {

bool KytEDIDDetailedTiming::operator==(const KytEDIDDetailedTiming& other) const
{
    return resolution == other.resolution && frameRate == other.frameRate;
}

bool KytEDIDDetailedTiming::operator!=(const KytEDIDDetailedTiming& other) const
{
    return !(*this == other);
}

}  // namespace KYTSDK::Device::Controller
