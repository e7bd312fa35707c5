/*
 * Turns the numbers of a device-state record into lines of text, keeping nothing between calls.
 * The public video functions differ in how they word the rate, then pass it to one of two
 * builders, with or without the dynamic range. Both builders give "N/A" without a picture and drop
 * the depth when its code is unknown.
 */
#include "pages/common/SignalInfoText.h"

namespace {

constexpr auto kNotAvailable = "N/A";

// The empty text for a code outside 1 to 5 tells the builders to leave the depth out.
QString depthWord(std::uint32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("6");
    case 2: return QStringLiteral("8");
    case 3: return QStringLiteral("10");
    case 4: return QStringLiteral("12");
    case 5: return QStringLiteral("16");
    default: return QString();
    }
}

// Hundredths of a hertz with two decimals, a whole rate without them: 5994 is "59.94",
// 6000 is "60", 5990 stays "59.90".
QString rateText(std::uint32_t hundredths)
{
    // With two decimals ".00" can stand only at the end, so 12000 becomes "120.00" and then "120".
    return QString::number(hundredths / 100.0, 'f', 2).remove(QStringLiteral(".00"));
}

bool hasPicture(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    // One zero is enough: 1920 by 0 counts as no picture.
    return state.width != 0 && state.height != 0;
}

// "1920x1080p": the scan letter follows the height.
QString sizeText(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    const QString scan = state.progressive ? QStringLiteral("p") : QStringLiteral("i");
    return QStringLiteral("%1x%2%3").arg(state.width).arg(state.height).arg(scan);
}

}  // namespace

QString SignalInfoText::video(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    return videoWithRate(state, rateText(state.frameRate));
}

QString SignalInfoText::cardVideo(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    // The rate is not divided here: a card's 60 gives "60.0", where video would turn the same 60
    // into "0.60". The two kinds of record must not be mixed up.
    return videoWithRate(state, QString::number(state.frameRate, 'f', 1));
}

QString SignalInfoText::cardAudio(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    // Without a picture a valid sampling code is ignored.
    return hasPicture(state) ? audio(state) : QString::fromLatin1(kNotAvailable);
}

QString SignalInfoText::videoWithoutRange(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    return videoWithRateNoRange(state, rateText(state.frameRate));
}

QString SignalInfoText::videoWithoutRangeOneDecimal(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    // Dividing by 100.0 keeps the fraction: 5994 is 59.94 and rounds to "59.9", while a
    // whole-number division would give "59.0".
    return videoWithRateNoRange(state, QString::number(state.frameRate / 100.0, 'f', 1));
}

QString SignalInfoText::videoWithRateNoRange(const KYTSDK::Device::Controller::KytDeviceStateInfo& state,
                                             const QString& rate)
{
    if (!hasPicture(state))
        return QString::fromLatin1(kNotAvailable);
    const QString size = sizeText(state);
    const QString depth = depthWord(state.bitDepth);
    // 1920 by 1080 interlaced at 5000 with depth code 0 reads "1920x1080i / 50 Hz(FPS)" through
    // videoWithoutRange.
    if (depth.isEmpty())
        return QStringLiteral("%1 / %2 Hz(FPS)").arg(size, rate);
    return QStringLiteral("%1 / %2 Hz(FPS) / %3 bit").arg(size, rate, depth);
}

QString SignalInfoText::videoWithRate(const KYTSDK::Device::Controller::KytDeviceStateInfo& state, const QString& rate)
{
    if (!hasPicture(state))
        return QString::fromLatin1(kNotAvailable);
    // Only code 2 reads as HDR; any other value, 0 included, reads as SDR.
    const QString range = state.dynamicRange == 2 ? QStringLiteral("HDR") : QStringLiteral("SDR");
    const QString depth = depthWord(state.bitDepth);
    const QString size = sizeText(state);
    // The range still follows when the depth is dropped: "3840x2160p / 59.94 Hz(FPS) / HDR".
    if (depth.isEmpty())
        return QStringLiteral("%1 / %2 Hz(FPS) / %3").arg(size, rate, range);
    return QStringLiteral("%1 / %2 Hz(FPS) / %3 bit / %4").arg(size, rate, depth, range);
}

QString SignalInfoText::audio(const KYTSDK::Device::Controller::KytDeviceStateInfo& state)
{
    switch (state.audioSampleRate) {
    case 1: return QStringLiteral("32 kHz");
    case 2: return QStringLiteral("44.1 kHz");
    case 3: return QStringLiteral("48 kHz");
    default: return QString::fromLatin1(kNotAvailable);
    }
}
