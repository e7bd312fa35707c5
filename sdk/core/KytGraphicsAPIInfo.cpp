/*
 * Defines the defaulted copy and move assignment of KytGraphicsAPIInfo; the move is noexcept.
 */
#include "kytsdk/KytGraphicsAPIInfo.h"

namespace KYTSDK::Graph {

KytGraphicsAPIInfo& KytGraphicsAPIInfo::operator=(const KytGraphicsAPIInfo&) = default;
KytGraphicsAPIInfo& KytGraphicsAPIInfo::operator=(KytGraphicsAPIInfo&&) noexcept = default;

}  // namespace KYTSDK::Graph
