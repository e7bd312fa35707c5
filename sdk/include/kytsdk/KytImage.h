#pragma once

#include "kytsdk/KytImageFormat.h"
#include "kytsdk/KytResolution.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// Pixel bytes with their size and format, owned by the SDK; copies are deep.
class KYTSDK_EXPORT KytImage {
public:
    KytImage();
    KytImage(const KytImage& other);
    ~KytImage();
    KytImage& operator=(const KytImage& other);

    // Stores format and size and copies byteCount bytes from data (null stores no bytes).
    void setImage(KytImageFormat format, const KytResolution& size, const std::uint8_t* data,
                  std::uint64_t byteCount);
    // Reports format and byte count; the bytes stay valid until the image changes or is destroyed.
    // With no bytes the pointer must not be read.
    const std::uint8_t* getData(KytImageFormat& format, std::uint64_t& byteCount) const;
    KytResolution getSize() const;

private:
    struct Private;
    Private* m_private;
};

}  // namespace KYTSDK
