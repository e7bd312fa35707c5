#include "sim/protocols/CaptureBoxBlocks.h"

#include "sim/Bytes.h"
#include "sim/ModelCatalog.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <initializer_list>
#include <utility>

namespace Sim {

namespace {

constexpr std::uint32_t kSettingsSelector = 11;
constexpr std::size_t kSettingsLength = 32;
constexpr std::uint32_t kCodecSelector = 17;
constexpr std::size_t kCodecLength = 16;

// The factory clock: 2024-01-01 00:00:00.
constexpr std::pair<std::size_t, std::uint8_t> kYear{2, 124};
constexpr std::pair<std::size_t, std::uint8_t> kMonth{3, 1};
constexpr std::pair<std::size_t, std::uint8_t> kDay{4, 1};
constexpr std::pair<std::size_t, std::uint8_t> kLedOn{1, 1};
constexpr std::pair<std::size_t, std::uint8_t> kHdcpOn{9, 1};
// H.264 and MJPEG both at good quality; an H.264-only box leaves the MJPEG code 0.
constexpr std::pair<std::size_t, std::uint8_t> kH264AndMjpegGood{8, 0x11};
constexpr std::pair<std::size_t, std::uint8_t> kH264Good{8, 0x10};
constexpr std::pair<std::size_t, std::uint8_t> kH265Good{16, 0x10};
constexpr std::pair<std::size_t, std::uint8_t> kAPControlOn{17, 1};
constexpr std::pair<std::size_t, std::uint8_t> kRecordingStopped{18, 2};
constexpr std::pair<std::size_t, std::uint8_t> kDebugLevel0{23, 0x10};
constexpr std::pair<std::size_t, std::uint8_t> kHeadphoneVolume80{9, 80};

Bytes blockOf(std::size_t length, std::initializer_list<std::pair<std::size_t, std::uint8_t>> fields)
{
    Bytes block(length, 0);
    for (const auto& [index, value] : fields)
        block[index] = value;
    return block;
}

void addBlock(ModelDefaults& defaults, int modelId, std::uint32_t selector, const Bytes& data)
{
    if (const ModelInfo* model = ModelCatalog::findById(modelId))
        defaults.addModelExtensionBlock(*model, UvcExtensionUnitProtocol::blockOnDefaultUnit(static_cast<std::uint8_t>(selector), data));
}

void addSettings(ModelDefaults& defaults, int modelId,
                 std::initializer_list<std::pair<std::size_t, std::uint8_t>> fields)
{
    addBlock(defaults, modelId, kSettingsSelector, blockOf(kSettingsLength, fields));
}

}  // namespace

void CaptureBoxBlocks::addDefaults(ModelDefaults& defaults)
{
    addSettings(defaults, 1, {kHdcpOn});
    addSettings(defaults, 3, {kLedOn, kHdcpOn});  // NQ24
    addSettings(defaults, 7, {kLedOn, kYear, kMonth, kDay, kH264Good, kHdcpOn});  // VX62
    for (const int modelId : {9, 10})  // VX27 and its sibling
        addSettings(defaults, modelId, {kLedOn, kYear, kMonth, kDay, kH264AndMjpegGood, kHdcpOn});
    addSettings(defaults, 11, {kYear, kMonth, kDay, kH264Good, kHdcpOn, kH265Good, kAPControlOn,  // VX29
                               kRecordingStopped, kDebugLevel0});
    addSettings(defaults, 12, {kLedOn, kHdcpOn, kDebugLevel0});  // VX83
    addSettings(defaults, 15, {kLedOn, kHdcpOn});  // VX46G2
    addSettings(defaults, 16, {kLedOn, kHdcpOn});  // VX48
    addSettings(defaults, 24, {kHdcpOn});  // VX92
    addBlock(defaults, 11, kCodecSelector, blockOf(kCodecLength, {kHeadphoneVolume80}));
}

}  // namespace Sim
