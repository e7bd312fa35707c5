#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

// How the performance test judges a measured bandwidth: the number it shows, the pass rule and
// the table of recording modes the bandwidth carries in a pixel format.
namespace PerformanceResult {

// The mean of the samples (bytes per second), summed and divided in double precision and
// truncated; 0 without samples.
qint64 meanSpeed(const QList<qint64>& samples);
// Megabits per second, truncated.
qint64 megabits(qint64 bytesPerSecond);
// The megabits with one "," before the last three digits when there are more than three
// (2,845 and 12,345); a 32-bit speed stays under 17,180, so one separator is enough.
QString megabitsText(qint64 bytesPerSecond);
// At least 2,651 Mbit/s.
bool passes(qint64 meanBytesPerSecond);

// The bandwidth the table offers modes against: the mean with a tenth added, truncated to a
// signed 32-bit value (the largest one for a mean that would not fit).
int capacity(qint64 meanBytesPerSecond);
// The factor of the format box's entry: its bytes a pixel, of which MJPEG needs half.
float formatFactor(const QString& format, float bytesPerPixel);

// The table's rows and columns, top to bottom and left to right.
const QList<QSize>& resolutions();
const QList<int>& frameRates();
// The cell of a mode: "lbl<fps>fps<width>x<height>".
QString cellName(int fps, const QSize& resolution);
// Whether the format offers the mode at all.
bool isOffered(const QString& format, const QSize& resolution, int fps);
// "O" when the format offers the mode and the capacity is strictly above what it needs, "X"
// when it offers it and the capacity falls short, "-" when it does not offer it.
QString mark(const QString& format, float factor, int capacity, const QSize& resolution, int fps);

}  // namespace PerformanceResult
