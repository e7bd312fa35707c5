#pragma once

#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Graph {

// Static-only; nothing to query in this build.
class KYTSDK_EXPORT KytGraphicsAPIInfo {
public:
    KytGraphicsAPIInfo& operator=(const KytGraphicsAPIInfo&);
    KytGraphicsAPIInfo& operator=(KytGraphicsAPIInfo&&) noexcept;
};

}  // namespace KYTSDK::Graph
