/*
 * Converts between GStreamer caps text and the program's VideoType and VideoCapability values.
 * typesOf() parses the text and reads each structure with formatOf() and typeOf(),
 * capabilitiesOf() filters that result, and capsOf() goes the other way. GStreamer must be
 * initialised before text is parsed.
 */
#include "platform/GstVideoCaps.h"

#include <gst/gst.h>

namespace {

constexpr char kRawVideo[] = "video/x-raw";
constexpr char kJpeg[] = "image/jpeg";
constexpr char kJpegFormat[] = "MJPG";
// Frame times are counted in units of 100 ns.
constexpr qint64 kFrameTimeUnitsPerSecond = 10'000'000;

QString formatOf(const GstStructure* structure)
{
    if (gst_structure_has_name(structure, kJpeg))
        return QString::fromLatin1(kJpegFormat);
    if (!gst_structure_has_name(structure, kRawVideo))
        return {};
    // Null when the field is missing or is not a single string; the empty result makes typesOf()
    // skip the structure.
    const gchar* format = gst_structure_get_string(structure, "format");
    return format ? QString::fromUtf8(format) : QString();
}

VideoType typeOf(const GstStructure* structure, const QString& format)
{
    VideoType type{format, std::nullopt, std::nullopt};
    int width = 0;
    int height = 0;
    if (gst_structure_get_int(structure, "width", &width) && gst_structure_get_int(structure, "height", &height))
        type.frameSize = QSize(width, height);
    int numerator = 0;
    int denominator = 0;
    // A numerator of 0 is kept as a rate here, so capabilitiesOf() has to exclude it before
    // dividing.
    if (gst_structure_get_fraction(structure, "framerate", &numerator, &denominator) && numerator >= 0
        && denominator > 0)
        type.rate = VideoRate{quint32(numerator), quint32(denominator)};
    return type;
}

}  // namespace

namespace GstVideoCaps {

QList<VideoType> typesOf(const QString& capsText)
{
    QList<VideoType> types;
    GstCaps* const caps = gst_caps_from_string(capsText.toUtf8().constData());
    if (caps == nullptr)
        return types;
    // Normalising expands every list (formats, sizes, rates) into structures of their own.
    GstCaps* const normal = gst_caps_normalize(caps);
    for (guint index = 0; index < gst_caps_get_size(normal); ++index) {
        const GstStructure* structure = gst_caps_get_structure(normal, index);
        const QString format = formatOf(structure);
        if (!format.isEmpty())
            types.append(typeOf(structure, format));
    }
    // gst_caps_normalize took over the reference to caps, so normal is the only one to release.
    gst_caps_unref(normal);
    return types;
}

QList<VideoCapability> capabilitiesOf(const QString& capsText)
{
    QList<VideoCapability> capabilities;
    for (const VideoType& type : typesOf(capsText)) {
        const bool uncompressed = type.pixelFormat == u"NV12" || type.pixelFormat == u"YUY2";
        if (!uncompressed || !type.frameSize || !type.rate || type.rate->numerator == 0)
            continue;
        // 30/1 gives 10,000,000 x 1 / 30 = 333333, and 30000/1001 gives 333666. Multiplying before
        // dividing keeps the precision, and qint64 has room for the product.
        const qint64 frameTime = kFrameTimeUnitsPerSecond * type.rate->denominator / type.rate->numerator;
        capabilities.append({type.pixelFormat, type.frameSize->width(), type.frameSize->height(), frameTime});
    }
    return capabilities;
}

QString capsOf(const VideoType& type)
{
    // JPEG gets no format field; NV12 at 1280x720 and 30/1 gives
    // "video/x-raw,format=NV12,width=1280,height=720,framerate=30/1".
    QString caps = type.pixelFormat == QLatin1String(kJpegFormat)
                       ? QString::fromLatin1(kJpeg)
                       : QStringLiteral("%1,format=%2").arg(QLatin1String(kRawVideo), type.pixelFormat);
    if (type.frameSize)
        caps += QStringLiteral(",width=%1,height=%2").arg(type.frameSize->width()).arg(type.frameSize->height());
    if (type.rate)
        caps += QStringLiteral(",framerate=%1/%2").arg(type.rate->numerator).arg(type.rate->denominator);
    return caps;
}

}  // namespace GstVideoCaps
