#pragma once

#include "kytsdk/KytWString.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::Source {

// A window that can serve as a capture source.
class KYTSDK_EXPORT KytWindowInfo {
public:
    KytWindowInfo();
    KytWindowInfo(const KytWindowInfo& other);
    // Copies: the texts are not moved out of the source.
    KytWindowInfo(KytWindowInfo&& other);
    ~KytWindowInfo();
    KytWindowInfo& operator=(const KytWindowInfo& other);
    KytWindowInfo& operator=(KytWindowInfo&& other);

    std::uint64_t handle = 0;
    KytWString title;
    KytWString className;
    std::uint64_t processId = 0;
};

}  // namespace KYTSDK::Source
