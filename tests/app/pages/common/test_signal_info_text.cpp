/*
 * Checks the texts that SignalInfoText makes from a device state, table by table: the full video
 * and audio texts, the card texts, and the video texts without a dynamic range. The rows build
 * their states with stateOf, and each test function fetches one state and compares the texts made
 * from it. The rate's unit depends on the table: hundredths of a hertz in texts and
 * textsWithoutRange, whole hertz in cardTexts. A width or height of 0 turns the video text into
 * "N/A" in all three.
 */
#include "pages/common/SignalInfoText.h"

#include <QtTest>

using KYTSDK::Device::Controller::KytDeviceStateInfo;

// The test table carries the state as a QVariant, which needs the type known to Qt's meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KytDeviceStateInfo)

namespace {

// The numbers go into the state as given, so a row picks the raw codes itself. Only progressive is
// translated, to 1 or 0, which the texts show as "p" or "i" after the height.
KytDeviceStateInfo stateOf(std::uint32_t width, std::uint32_t height, bool progressive, std::uint32_t frameRate,
                           std::uint32_t dynamicRange, std::uint32_t bitDepth, std::uint32_t audioRate)
{
    KytDeviceStateInfo state;
    state.width = width;
    state.height = height;
    state.progressive = progressive ? 1 : 0;
    state.frameRate = frameRate;
    state.dynamicRange = dynamicRange;
    state.bitDepth = bitDepth;
    state.audioSampleRate = audioRate;
    return state;
}

}  // namespace

class TestSignalInfoText : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<KytDeviceStateInfo>("state");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        // Traced through: rate 5994 reads 59.94, range code 2 reads HDR, depth code 3 reads 10 bit
        // and audio code 3 reads 48 kHz.
        QTest::newRow("4K HDR") << stateOf(3840, 2160, true, 5994, 2, 3, 3)
                                << "3840x2160p / 59.94 Hz(FPS) / 10 bit / HDR" << "48 kHz";
        // Depth code 0 drops the bit part together with its separator, so no empty place is left
        // between the rate and the range. A rate of 6000 loses its ".00" and reads 60.
        QTest::newRow("interlaced, no depth") << stateOf(1920, 1080, false, 6000, 1, 0, 2)
                                              << "1920x1080i / 60 Hz(FPS) / SDR" << "44.1 kHz";
        QTest::newRow("1440p144") << stateOf(2560, 1440, true, 14400, 1, 2, 1)
                                  << "2560x1440p / 144 Hz(FPS) / 8 bit / SDR" << "32 kHz";
        QTest::newRow("no signal") << stateOf(0, 0, true, 6000, 2, 3, 0) << "N/A" << "N/A";
        // The audio text here depends on its own code and not on the picture: the video is "N/A",
        // yet code 3 still reads 48 kHz. The card texts differ on this.
        QTest::newRow("height 0 keeps audio") << stateOf(1920, 0, true, 6000, 1, 2, 3) << "N/A" << "48 kHz";
        QTest::newRow("width 0") << stateOf(0, 1080, true, 6000, 1, 2, 9) << "N/A" << "N/A";
        // Depth codes 1 to 5 read 6, 8, 10, 12 and 16 bit in this table; 6 lies past them and is
        // left out like 0. Range code 0 reads SDR.
        QTest::newRow("depth 6 is unknown") << stateOf(1280, 720, true, 5000, 0, 6, 0)
                                            << "1280x720p / 50 Hz(FPS) / SDR" << "N/A";
        // Only a full ".00" is cut, never a single trailing zero: 5990 stays 59.90, while 6000
        // becomes 60.
        QTest::newRow("59.90 keeps its zero") << stateOf(1920, 1080, true, 5990, 1, 5, 3)
                                              << "1920x1080p / 59.90 Hz(FPS) / 16 bit / SDR" << "48 kHz";
        QTest::newRow("29.97") << stateOf(1920, 1080, true, 2997, 1, 4, 3)
                               << "1920x1080p / 29.97 Hz(FPS) / 12 bit / SDR" << "48 kHz";
        // Range code 3 reads SDR, so a code above 2 must not count as HDR.
        QTest::newRow("60.50 keeps its zero") << stateOf(1920, 1080, true, 6050, 3, 2, 3)
                                              << "1920x1080p / 60.50 Hz(FPS) / 8 bit / SDR" << "48 kHz";
        // Audio codes 1 to 3 read 32, 44.1 and 48 kHz; 4 is past them and gives "N/A" although
        // there is a picture.
        QTest::newRow("audio code 4") << stateOf(1280, 720, true, 2500, 0, 2, 4)
                                      << "1280x720p / 25 Hz(FPS) / 8 bit / SDR" << "N/A";
        // A rate of 0 is still a signal: the text shows 0 Hz, and only a missing width or height
        // makes it "N/A".
        QTest::newRow("rate 0") << stateOf(640, 480, true, 0, 1, 1, 3) << "640x480p / 0 Hz(FPS) / 6 bit / SDR"
                                << "48 kHz";
    }

    void texts()
    {
        QFETCH(KytDeviceStateInfo, state);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QCOMPARE(SignalInfoText::video(state), video);
        QCOMPARE(SignalInfoText::audio(state), audio);
    }

    // The cards count whole frames per second, and without a picture their audio is "N/A".
    void cardTexts_data()
    {
        QTest::addColumn<KytDeviceStateInfo>("state");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        // The same field now holds whole hertz: 60 reads 60.0, with one decimal kept even when it
        // is zero.
        QTest::newRow("1080p60 SDR") << stateOf(1920, 1080, true, 60, 1, 2, 3) << "1920x1080p / 60.0 Hz(FPS) / 8 bit / SDR"
                                     << "48 kHz";
        QTest::newRow("interlaced 30 HDR") << stateOf(1920, 1080, false, 30, 2, 3, 3)
                                           << "1920x1080i / 30.0 Hz(FPS) / 10 bit / HDR" << "48 kHz";
        QTest::newRow("depth 0 drops the bits") << stateOf(1920, 1080, true, 60, 1, 0, 3)
                                                << "1920x1080p / 60.0 Hz(FPS) / SDR" << "48 kHz";
        QTest::newRow("depth 6 drops the bits") << stateOf(1920, 1080, true, 60, 1, 6, 3)
                                                << "1920x1080p / 60.0 Hz(FPS) / SDR" << "48 kHz";
        QTest::newRow("width 0") << stateOf(0, 1080, true, 60, 1, 2, 3) << "N/A" << "N/A";
        // Audio code 2 would read 44.1 kHz, but the missing height silences it. This is where
        // cardAudio parts from audio, which looks past the picture.
        QTest::newRow("height 0") << stateOf(1920, 0, true, 60, 1, 2, 2) << "N/A" << "N/A";
        QTest::newRow("picture without audio") << stateOf(1920, 1080, true, 60, 1, 2, 0)
                                               << "1920x1080p / 60.0 Hz(FPS) / 8 bit / SDR" << "N/A";
        QTest::newRow("4K30 HDR, 44.1 kHz") << stateOf(3840, 2160, true, 30, 2, 0, 2)
                                            << "3840x2160p / 30.0 Hz(FPS) / HDR" << "44.1 kHz";
    }

    void cardTexts()
    {
        QFETCH(KytDeviceStateInfo, state);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QCOMPARE(SignalInfoText::cardVideo(state), video);
        QCOMPARE(SignalInfoText::cardAudio(state), audio);
    }

    // The boxes without a dynamic range: two decimals without ".00", or one decimal as it comes.
    void textsWithoutRange_data()
    {
        QTest::addColumn<KytDeviceStateInfo>("state");
        QTest::addColumn<QString>("twoDecimals");
        QTest::addColumn<QString>("oneDecimal");
        // The state carries range code 2, yet neither text mentions HDR.
        QTest::newRow("1080p60 8 bit") << stateOf(1920, 1080, true, 6000, 2, 2, 3) << "1920x1080p / 60 Hz(FPS) / 8 bit"
                                       << "1920x1080p / 60.0 Hz(FPS) / 8 bit";
        // The same 5994 reads 59.94 with two decimals and 59.9 with one.
        QTest::newRow("no depth") << stateOf(1920, 1080, true, 5994, 1, 0, 3) << "1920x1080p / 59.94 Hz(FPS)"
                                  << "1920x1080p / 59.9 Hz(FPS)";
        QTest::newRow("depth 6 is unknown") << stateOf(1920, 1080, true, 6000, 1, 6, 3) << "1920x1080p / 60 Hz(FPS)"
                                            << "1920x1080p / 60.0 Hz(FPS)";
        QTest::newRow("interlaced") << stateOf(1920, 1080, false, 6000, 1, 2, 3) << "1920x1080i / 60 Hz(FPS) / 8 bit"
                                    << "1920x1080i / 60.0 Hz(FPS) / 8 bit";
        // Both forms keep the half: 3050 reads 30.50 with two decimals, its zero included, and
        // 30.5 with one.
        QTest::newRow("30.50 keeps its zero") << stateOf(1280, 720, true, 3050, 1, 3, 3)
                                              << "1280x720p / 30.50 Hz(FPS) / 10 bit" << "1280x720p / 30.5 Hz(FPS) / 10 bit";
        QTest::newRow("59.90") << stateOf(1920, 1080, true, 5990, 1, 2, 3) << "1920x1080p / 59.90 Hz(FPS) / 8 bit"
                               << "1920x1080p / 59.9 Hz(FPS) / 8 bit";
        // Cutting ".00" must not eat zeros of the whole part: 10000 reads 100, not 1.
        QTest::newRow("100 Hz") << stateOf(1920, 1080, true, 10000, 1, 2, 3) << "1920x1080p / 100 Hz(FPS) / 8 bit"
                                << "1920x1080p / 100.0 Hz(FPS) / 8 bit";
        QTest::newRow("width 0") << stateOf(0, 1080, true, 6000, 1, 2, 3) << "N/A" << "N/A";
        QTest::newRow("height 0") << stateOf(1920, 0, true, 6000, 1, 2, 3) << "N/A" << "N/A";
    }

    void textsWithoutRange()
    {
        QFETCH(KytDeviceStateInfo, state);
        QFETCH(QString, twoDecimals);
        QFETCH(QString, oneDecimal);
        QCOMPARE(SignalInfoText::videoWithoutRange(state), twoDecimals);
        QCOMPARE(SignalInfoText::videoWithoutRangeOneDecimal(state), oneDecimal);
    }
};


#include "QtTestRegistry.h"
ORDWELL_QTEST_APPLESS_MAIN(TestSignalInfoText)
#include "test_signal_info_text.moc"
