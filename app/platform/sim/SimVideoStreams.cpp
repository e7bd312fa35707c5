/*
 * Serves scripted video streams in place of capture nodes. streamNamed() names all the bench's
 * video nodes together and opens the script of the first match. capabilitiesOf() describes the
 * announced types of that script, while openReader() moves it into a SimVideoReader, which chooses
 * among the native types and reads at the pace of a given clock.
 */
#include "platform/sim/SimVideoStreams.h"

#include "shared/CaptureNodeNames.h"

#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/ScriptedVideoStream.h"

#include <optional>

namespace {

using Script = Sim::ScriptedVideoStream;
// One unit is 100 ns.
constexpr qint64 kFrameTimeUnitsPerSecond = 10'000'000;

// The stream of the first video node whose name contains nameFragment.
std::optional<Script> streamNamed(const std::shared_ptr<Sim::Bench>& bench, const QString& nameFragment,
                                  Qt::CaseSensitivity sensitivity)
{
    const std::vector<Sim::BenchDiscovery::VideoNode> nodes = bench->discovery().videoNodes();
    std::vector<KYTSDK::Platform::CaptureNode> named;
    for (const Sim::BenchDiscovery::VideoNode& node : nodes)
        named.push_back({node.cardName, node.busInfo});
    // The names are matched to the nodes by index, so named must keep the order of nodes and leave
    // none out.
    const std::vector<std::string> names = KYTSDK::Platform::captureNodeNames(named);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (QString::fromStdString(names[index]).contains(nameFragment, sensitivity))
            return Script::open(bench, nodes[index].serial, nodes[index].productId);
    }
    return std::nullopt;
}

VideoType videoTypeOf(const Script::Type& type)
{
    // A size or rate that the script does not give stays unset, which sameType() treats as
    // different from any given value.
    VideoType videoType{QString::fromStdString(type.format), std::nullopt, std::nullopt};
    if (type.size)
        videoType.frameSize = QSize(type.size->first, type.size->second);
    if (type.rate)
        videoType.rate = VideoRate{type.rate->first, type.rate->second};
    return videoType;
}

bool sameType(const VideoType& a, const VideoType& b)
{
    // Two missing rates are the same and a single missing one is not. Fractions are compared as
    // written, so 30/1 and 60/2 differ.
    const auto sameRate = [](const std::optional<VideoRate>& x, const std::optional<VideoRate>& y) {
        return x.has_value() == y.has_value()
               && (!x || (x->numerator == y->numerator && x->denominator == y->denominator));
    };
    return a.pixelFormat == b.pixelFormat && a.frameSize == b.frameSize && sameRate(a.rate, b.rate);
}

// Owns its script, so each reader has its own chosen type and its own place in the stream.
class SimVideoReader : public VideoReader {
public:
    SimVideoReader(Script stream, KYTSDK::Platform::Clock& pacing)
        : m_stream(std::move(stream))
        , m_pacing(pacing)
    {
    }

    QList<VideoType> nativeTypes() const override
    {
        QList<VideoType> types;
        for (const Script::Type& type : m_stream.types()) {
            if (type.native)
                types.append(videoTypeOf(type));
        }
        return types;
    }

    // Compares after the same conversion as nativeTypes(), so a type taken from that list is found
    // again. The index passed on counts all the script's types, including those that are not
    // native. A type that matches none leaves the earlier choice in place.
    void setType(const VideoType& wanted) override
    {
        const std::vector<Script::Type>& types = m_stream.types();
        for (std::size_t index = 0; index < types.size(); ++index) {
            if (types[index].native && sameType(videoTypeOf(types[index]), wanted)) {
                m_stream.choose(index);
                return;
            }
        }
    }

    VideoSample read() override
    {
        const Script::Read read = m_stream.read(m_pacing, std::chrono::milliseconds(VideoStreams::kReadTimeoutMs));
        switch (read.outcome) {
        case Script::Read::Outcome::Frame: return {VideoSample::Outcome::Frame, read.bytes};
        case Script::Read::Outcome::Gap: return {VideoSample::Outcome::Gap, 0};
        // Leaves the switch for the return below, so the function also has a result for a value
        // outside the enum.
        case Script::Read::Outcome::Failed: break;
        }
        return {VideoSample::Outcome::Failed, 0};
    }

private:
    Script m_stream;
    // Held by reference, so the clock must outlive the reader.
    KYTSDK::Platform::Clock& m_pacing;
};

}  // namespace

// Without a pacing clock, the bench's own paces the reads. It is reached through m_bench because
// the parameter has been moved from by then, so m_bench must be initialised before m_pacing.
SimVideoStreams::SimVideoStreams(std::shared_ptr<Sim::Bench> bench, KYTSDK::Platform::Clock* pacing)
    : m_bench(std::move(bench))
    , m_pacing(pacing ? *pacing : m_bench->clock())
{
}

QList<VideoCapability> SimVideoStreams::capabilitiesOf(const QString& nameFragment) const
{
    QList<VideoCapability> capabilities;
    const std::optional<Script> stream = streamNamed(m_bench, nameFragment, Qt::CaseSensitive);
    if (!stream)
        return capabilities;
    for (const Script::Type& type : stream->types()) {
        // A capability needs both a size and a rate, and a rate with numerator 0 would make the
        // division below divide by zero.
        if (!type.announced || !type.size || !type.rate || type.rate->first == 0)
            continue;
        // The time of one frame is the inverse of the rate, multiplied before dividing to keep
        // precision: 30/1 gives 10,000,000 * 1 / 30 = 333,333 units, with the fraction cut off.
        const qint64 frameTime = kFrameTimeUnitsPerSecond * type.rate->second / type.rate->first;
        capabilities.append({QString::fromStdString(type.format), type.size->first, type.size->second, frameTime});
    }
    return capabilities;
}

std::unique_ptr<VideoReader> SimVideoStreams::openReader(const QString& nameFragment) const
{
    // Ignores case, unlike capabilitiesOf(), just as the Linux streams do.
    std::optional<Script> stream = streamNamed(m_bench, nameFragment, Qt::CaseInsensitive);
    if (!stream)
        return nullptr;
    return std::make_unique<SimVideoReader>(std::move(*stream), m_pacing);
}
