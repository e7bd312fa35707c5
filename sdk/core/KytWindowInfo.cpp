/*
 * Defines the special members of KytWindowInfo; both move operations forward to the copying ones,
 * so a moved-from object keeps its contents.
 */
#include "kytsdk/KytWindowInfo.h"

namespace KYTSDK::Source {

KytWindowInfo::KytWindowInfo() = default;

KytWindowInfo::KytWindowInfo(const KytWindowInfo& other) = default;

KytWindowInfo::KytWindowInfo(KytWindowInfo&& other) : KytWindowInfo(other) {}

KytWindowInfo::~KytWindowInfo() = default;

KytWindowInfo& KytWindowInfo::operator=(const KytWindowInfo& other) = default;

KytWindowInfo& KytWindowInfo::operator=(KytWindowInfo&& other)
{
    return *this = other;
}

}  // namespace KYTSDK::Source
