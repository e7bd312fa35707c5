/*
 * Checks the static calculations behind the performance results: format factors, capacity from a
 * mean speed, the table marks, the number shown, the verdict and the sample mean. The chain under
 * test runs from mean to capacity to mark, with formatFactor turning bytes per pixel into the
 * factor that mark takes. Most slots are data-driven: QtTest runs the slot once per row that its
 * _data twin adds. The last slot instead reads the loading animation's resource, whose frame count
 * and delays set the length of a run.
 */
#include "pages/performance-test/PerformanceResult.h"

#include <QImageReader>
#include <QMovie>
#include <QtTest>

#include <limits>

namespace {

// Every cell of the table for a format at a capacity, row by row from 3840x2160, each row's
// columns from 30 to 240 fps.
QStringList tableOf(const QString& format, float factor, int capacity)
{
    QStringList rows;
    for (const QSize& resolution : PerformanceResult::resolutions()) {
        QString row;
        // Each mark adds one character, so "OO---" reads as offered and carried at 30 and 60 fps,
        // and not offered at the three higher rates.
        for (int fps : PerformanceResult::frameRates())
            row += PerformanceResult::mark(format, factor, capacity, resolution, fps);
        rows << row;
    }
    return rows;
}

} // namespace

class TestPerformanceResult : public QObject {
    Q_OBJECT

private slots:
    // Which modes each format offers, at a capacity that carries them all and at none.
    void eachFormatOffersItsModes_data()
    {
        QTest::addColumn<QString>("format");
        // QtTest checks each streamed value against its column's type, so the rows need 1.5f
        // rather than 1.5.
        QTest::addColumn<float>("bytesPerPixel");
        QTest::addColumn<QStringList>("offered");
        //                                   30 60 120 144 240
        QTest::newRow("NV12") << "NV12" << 1.5f
                              << QStringList{"O----", "OO---", "-O---", "OOO--", "OO---", "-----", "OO---"};
        QTest::newRow("YUY2") << "YUY2" << 2.0f
                              << QStringList{"-----", "O----", "-O---", "OO---", "OO---", "OO---", "OO---"};
        QTest::newRow("RGB24") << "RGB24" << 3.0f
                               << QStringList{"-----", "O----", "-----", "OO---", "OO---", "OO---", "OO---"};
        QTest::newRow("P010") << "P010" << 3.0f
                              << QStringList{"-----", "O----", "-----", "OO---", "OO---", "OO---", "OO---"};
        // The only format here with a 240 fps mode, and the only one offering 60 fps in the first
        // row.
        QTest::newRow("MJPEG") << "MJPEG" << 1.0f
                               << QStringList{"-O---", "--OO-", "-----", "----O", "-----", "-----", "-----"};
    }

    void eachFormatOffersItsModes()
    {
        QFETCH(QString, format);
        QFETCH(float, bytesPerPixel);
        QFETCH(QStringList, offered);
        const float factor = PerformanceResult::formatFactor(format, bytesPerPixel);
        QCOMPARE(tableOf(format, factor, std::numeric_limits<int>::max()), offered);
        // With no capacity each offered mode turns from O to X, while a dash stays a dash: whether
        // a mode is offered does not depend on the speed.
        QStringList short_ = offered;
        for (QString& row : short_)
            row.replace(u'O', u'X');
        QCOMPARE(tableOf(format, factor, PerformanceResult::capacity(0)), short_);
    }

    // A cell needs strictly more than its mode's byte rate, compared in single precision.
    void aCellNeedsStrictlyMoreThanItsMode_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<float>("bytesPerPixel");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("fps");
        QTest::addColumn<qint64>("mean");
        QTest::addColumn<QString>("mark");
        const QSize fullHd(1920, 1080);
        // The mode needs 1920 x 1080 x 1.5 x 60 = 186,624,000 bytes a second. The capacity is
        // 186,624,007, but floats of this size are 16 apart, so it rounds to exactly the mode's
        // rate and is not more than it.
        QTest::newRow("NV12 1080p60 at 169,658,189") << "NV12" << 1.5f << fullHd << 60 << qint64(169'658'189) << "X";
        // One byte more gives 186,624,009, which rounds up to 186,624,016 and so exceeds the rate.
        QTest::newRow("NV12 1080p60 at 169,658,190") << "NV12" << 1.5f << fullHd << 60 << qint64(169'658'190) << "O";
        // The mode would need only 124,416,000 bytes a second against a capacity of about
        // 1,100,000,000, so the dash cannot come from a lack of speed.
        QTest::newRow("NV12 2560x1080 at 30 is not offered") << "NV12" << 1.5f << QSize(2560, 1080) << 30
                                                             << qint64(1'000'000'000) << "-";
        QTest::newRow("NV12 offers no 720x480") << "NV12" << 1.5f << QSize(720, 480) << 30 << qint64(1'000'000'000)
                                                << "-";
    }

    void aCellNeedsStrictlyMoreThanItsMode()
    {
        QFETCH(QString, format);
        QFETCH(float, bytesPerPixel);
        QFETCH(QSize, resolution);
        QFETCH(int, fps);
        QFETCH(qint64, mean);
        QFETCH(QString, mark);
        const float factor = PerformanceResult::formatFactor(format, bytesPerPixel);
        QCOMPARE(PerformanceResult::mark(format, factor, PerformanceResult::capacity(mean), resolution, fps), mark);
    }

    // MJPEG's 3840x2160 at 60 needs more than 0.5 x 497,664,000 bytes a second, the capacity
    // itself given here.
    void mjpegNeedsMoreThanHalfTheRawRate()
    {
        const float factor = PerformanceResult::formatFactor("MJPEG", 1.0f);
        const QSize uhd(3840, 2160);
        QCOMPARE(PerformanceResult::mark("MJPEG", factor, 248'832'000, uhd, 60), "X");
        // 16 above the half rate is the next value a float can hold here; a smaller step could
        // round back to equality.
        QCOMPARE(PerformanceResult::mark("MJPEG", factor, 248'832'016, uhd, 60), "O");
    }

    void capacityAddsATenthAndSaturates_data()
    {
        QTest::addColumn<qint64>("mean");
        QTest::addColumn<int>("capacity");
        QTest::newRow("none") << qint64(0) << 0;
        // 169,658,189 x 1.1 = 186,624,007.9, and the fraction is dropped.
        QTest::newRow("truncated") << qint64(169'658'189) << 186'624'007;
        // With the tenth added this is 2,200,000,000, past the int maximum of 2,147,483,647, so it
        // is held there instead of wrapping negative.
        QTest::newRow("beyond 32 bits") << qint64(2'000'000'000) << std::numeric_limits<int>::max();
    }

    void capacityAddsATenthAndSaturates()
    {
        QFETCH(qint64, mean);
        QFETCH(int, capacity);
        QCOMPARE(PerformanceResult::capacity(mean), capacity);
    }

    // The number shown and the verdict: 2,651 Mbit/s passes, one byte a second less fails.
    void theNumberAndTheVerdict_data()
    {
        QTest::addColumn<qint64>("mean");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("at the limit") << qint64(331'375'000) << "2,651" << true;
        // 331,374,999 x 8 = 2,650,999,992 bits, cut to 2,650 and not rounded up to 2,651.
        QTest::newRow("one byte less") << qint64(331'374'999) << "2,650" << false;
        QTest::newRow("none") << qint64(0) << "0" << false;
        QTest::newRow("three digits") << qint64(124'875'000) << "999" << false;
        // 12,345,000,000 bits a second does not fit in 32 bits, so the conversion must not pass
        // through an int.
        QTest::newRow("five digits, one separator") << qint64(1'543'125'000) << "12,345" << true;
    }

    void theNumberAndTheVerdict()
    {
        QFETCH(qint64, mean);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(PerformanceResult::megabitsText(mean), text);
        QCOMPARE(PerformanceResult::passes(mean), passes);
    }

    void theMeanTruncatesAndIsZeroWithoutSamples_data()
    {
        QTest::addColumn<QList<qint64>>("samples");
        QTest::addColumn<qint64>("mean");
        // An empty list must give 0 rather than divide by a count of zero.
        QTest::newRow("none") << QList<qint64>() << qint64(0);
        QTest::newRow("truncated") << QList<qint64>{1, 2} << qint64(1);
        // The sum 1,000,000,001 over 3 is 333,333,333.67, cut to the whole byte.
        QTest::newRow("large") << QList<qint64>{400'000'000, 300'000'001, 300'000'000} << qint64(333'333'333);
    }

    void theMeanTruncatesAndIsZeroWithoutSamples()
    {
        QFETCH(QList<qint64>, samples);
        QFETCH(qint64, mean);
        QCOMPARE(PerformanceResult::meanSpeed(samples), mean);
    }

    // A run ends on frame 238 after sampling on every 8th: the animation must have exactly 239
    // frames of 30 ms, or a run would end early or never.
    void theLoadingAnimationHas239FramesOf30Ms()
    {
        // The path must match the resource's name exactly, spelling and space included, or the
        // movie is not valid.
        QMovie movie(QStringLiteral(":/images/perfomance test_loading.gif"));
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 239);
        QImageReader reader(QStringLiteral(":/images/perfomance test_loading.gif"));
        QCOMPARE(reader.size(), QSize(180, 180));
        for (int frame = 0; frame < 239; ++frame) {
            // Each read moves the reader on one frame, so the delay is asked for after it; a
            // failure reports the frame's number.
            QVERIFY2(!reader.read().isNull(), qPrintable(QString::number(frame)));
            QCOMPARE(reader.nextImageDelay(), 30);
        }
        // Nothing may be left after 239 reads, which confirms the count apart from QMovie.
        QVERIFY(!reader.canRead());
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPerformanceResult)
#include "test_performance_result.moc"
