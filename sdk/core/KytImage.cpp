/*
 * Keeps an image's bytes, size and format in a private record that each KytImage owns alone, so
 * copies are deep.
 */
#include "kytsdk/KytImage.h"

#include <vector>

namespace KYTSDK {

struct KytImage::Private {
    KytResolution size;
    std::vector<std::uint8_t> bytes;
    KytImageFormat format = KYT_IMAGE_FORMAT_UNKNOWN;
};

KytImage::KytImage() : m_private(new Private) {}

KytImage::KytImage(const KytImage& other) : m_private(new Private(*other.m_private)) {}

KytImage::~KytImage()
{
    delete m_private;
}

KytImage& KytImage::operator=(const KytImage& other)
{
    if (this != &other) {
        *m_private = *other.m_private;
    }
    return *this;
}

void KytImage::setImage(KytImageFormat format, const KytResolution& size, const std::uint8_t* data,
                        std::uint64_t byteCount)
{
    // The new bytes are copied aside first, so a failed allocation leaves the old image whole and
    // `data` may point into it. Null data stores no bytes, but format and size are still taken.
    std::vector<std::uint8_t> bytes;
    if (data) {
        bytes.assign(data, data + byteCount);
    }
    m_private->bytes.swap(bytes);
    m_private->format = format;
    m_private->size = size;
}

const std::uint8_t* KytImage::getData(KytImageFormat& format, std::uint64_t& byteCount) const
{
    format = m_private->format;
    byteCount = m_private->bytes.size();
    // The image keeps ownership; the next setImage, an assignment or destruction ends the
    // pointer's life.
    return m_private->bytes.data();
}

KytResolution KytImage::getSize() const
{
    return m_private->size;
}

}  // namespace KYTSDK
