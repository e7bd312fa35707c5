#include "shell/PngPicturePlugin.h"

#include <QImageReader>

namespace {

constexpr char kPng[] = "png";

// True while a handler of this plug-in decodes: the reader it asks then finds no plug-in for
// "png" and takes Qt's built-in decoder, without looking at any other plug-in.
thread_local bool decoding = false;

class PngPictureHandler final : public QImageIOHandler {
public:
    // As Qt's own handler answers: the device until the first read, then how that read went.
    bool canRead() const override
    {
        if (m_failed || (!m_read && !canReadPng(device())))
            return false;
        setFormat(kPng);
        return true;
    }

    bool read(QImage* image) override
    {
        decoding = true;
        QImageReader reader(device(), kPng);
        reader.setAutoDetectImageFormat(false);
        *image = reader.read();
        decoding = false;
        m_read = true;
        m_failed = image->isNull();
        return !m_failed;
    }

    static bool canReadPng(QIODevice* device)
    {
        static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
        return device != nullptr && device->peek(signature.size()) == signature;
    }

private:
    bool m_read = false;
    bool m_failed = false;
};

}  // namespace

QImageIOPlugin::Capabilities PngPicturePlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (decoding || format != kPng)
        return {};
    if (device == nullptr || !device->isOpen() || PngPictureHandler::canReadPng(device))
        return CanRead;
    return {};
}

QImageIOHandler* PngPicturePlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* const handler = new PngPictureHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray(kPng) : format);
    return handler;
}

// Compiled here, with the static form of the plug-in metadata.
#include "moc_PngPicturePlugin.cpp"
