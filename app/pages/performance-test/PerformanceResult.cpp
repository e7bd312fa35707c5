/*
 * Turns measured byte rates into the figures and marks of the result page. meanSpeed condenses the
 * samples; the mean then feeds megabitsText for the number, passes for the verdict and capacity
 * for the table, where mark compares it with the bytes a second each mode needs. The verdict uses
 * the plain mean and the table the mean with a margin, so the two need not agree near a limit.
 */
#include "pages/performance-test/PerformanceResult.h"

#include <QHash>

#include <limits>

namespace {

constexpr qint64 kBitsPerByte = 8;
constexpr qint64 kBitsPerMegabit = 1'000'000;
// 2,651 Mbit/s in bits per second.
constexpr qint64 kPassBitsPerSecond = 2'651'000'000;
constexpr double kCapacityMargin = 1.1;
constexpr qsizetype kDigitsBeforeSeparator = 3;

const QString kMjpeg = QStringLiteral("MJPEG");

struct Offer {
    QSize resolution;
    QList<int> frameRates;
};

// The modes each format offers; every other cell of the format is "-".
const QHash<QString, QList<Offer>>& offers()
{
    static const QList<Offer> uncompressedWide = {{{2560, 1440}, {30}}, {{1920, 1080}, {30, 60}},
                                                  {{1280, 720}, {30, 60}}, {{720, 480}, {30, 60}},
                                                  {{640, 480}, {30, 60}}};
    static const QHash<QString, QList<Offer>> table = {
        {QStringLiteral("NV12"),
         {{{3840, 2160}, {30}}, {{2560, 1440}, {30, 60}}, {{2560, 1080}, {60}}, {{1920, 1080}, {30, 60, 120}},
          {{1280, 720}, {30, 60}}, {{640, 480}, {30, 60}}}},
        {QStringLiteral("YUY2"),
         {{{2560, 1440}, {30}}, {{2560, 1080}, {60}}, {{1920, 1080}, {30, 60}}, {{1280, 720}, {30, 60}},
          {{720, 480}, {30, 60}}, {{640, 480}, {30, 60}}}},
        {QStringLiteral("RGB24"), uncompressedWide},
        {QStringLiteral("P010"), uncompressedWide},
        {kMjpeg, {{{3840, 2160}, {60}}, {{2560, 1440}, {120, 144}}, {{1920, 1080}, {240}}}},
    };
    return table;
}

}  // namespace

namespace PerformanceResult {

qint64 meanSpeed(const QList<qint64>& samples)
{
    // An empty list would divide by zero below.
    if (samples.isEmpty())
        return 0;
    double sum = 0;
    for (qint64 sample : samples)
        sum += double(sample);
    return qint64(sum / double(samples.size()));
}

qint64 megabits(qint64 bytesPerSecond)
{
    // Multiplied before dividing, so that only the final fraction is lost: 331,374,999 bytes a
    // second are 2,650,999,992 bits and give 2650.
    return bytesPerSecond * kBitsPerByte / kBitsPerMegabit;
}

QString megabitsText(qint64 bytesPerSecond)
{
    QString text = QString::number(megabits(bytesPerSecond));
    // Four digits put the comma at 4 - 3 = 1, so 2651 becomes "2,651"; 999 stays as it is.
    if (text.size() > kDigitsBeforeSeparator)
        text.insert(text.size() - kDigitsBeforeSeparator, u',');
    return text;
}

bool passes(qint64 meanBytesPerSecond)
{
    // Compared in bits, not in truncated megabits: 331,375,000 bytes a second is the lowest mean
    // that passes.
    return meanBytesPerSecond * kBitsPerByte >= kPassBitsPerSecond;
}

int capacity(qint64 meanBytesPerSecond)
{
    const double withMargin = double(meanBytesPerSecond) * kCapacityMargin;
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Clamped before the conversion, because a double beyond the int range has no defined int
    // value. A mean of 2,000,000,000 would give 2.2 billion and is held at 2,147,483,647.
    return withMargin >= kLargest ? std::numeric_limits<int>::max() : int(withMargin);
}

float formatFactor(const QString& format, float bytesPerPixel)
{
    return format == kMjpeg ? float(double(bytesPerPixel) * 0.5) : bytesPerPixel;
}

const QList<QSize>& resolutions()
{
    static const QList<QSize> rows = {{3840, 2160}, {2560, 1440}, {2560, 1080}, {1920, 1080},
                                      {1280, 720},  {720, 480},   {640, 480}};
    return rows;
}

const QList<int>& frameRates()
{
    static const QList<int> columns = {30, 60, 120, 144, 240};
    return columns;
}

QString cellName(int fps, const QSize& resolution)
{
    // The page finds its labels by this name, such as lbl60fps1920x1080, so a new row or column
    // needs labels to match in the form.
    return QStringLiteral("lbl%1fps%2x%3").arg(fps).arg(resolution.width()).arg(resolution.height());
}

bool isOffered(const QString& format, const QSize& resolution, int fps)
{
    // A format missing from the table yields an empty list and so offers nothing.
    for (const Offer& offer : offers().value(format)) {
        if (offer.resolution == resolution)
            return offer.frameRates.contains(fps);
    }
    return false;
}

QString mark(const QString& format, float factor, int capacity, const QSize& resolution, int fps)
{
    if (!isOffered(format, resolution, fps))
        return QStringLiteral("-");
    const float pixelRate = float(resolution.width()) * float(resolution.height()) * float(fps);
    // NV12 at 3840x2160 and 30 fps needs 1.5 × 248,832,000 = 373,248,000 bytes a second. A mean of
    // 331,375,000 has a capacity of about 364.5 million, so it passes the test and still gets "X"
    // here.
    return float(capacity) > factor * pixelRate ? QStringLiteral("O") : QStringLiteral("X");
}

}  // namespace PerformanceResult
