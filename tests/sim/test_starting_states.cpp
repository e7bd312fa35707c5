#include "sim/ModelCatalog.h"
#include "sim/ModelDefaults.h"

#include "SetDifference.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The blocks below as a box fresh from the factory reports them, on extension unit 4. The bytes
// read by the layouts the system's controllers decode.
json block(int selector, json data)
{
    return {{"unit", 4}, {"selector", selector}, {"data", std::move(data)}};
}

// A camera's block, which also tells the length the device reports for it.
json sizedBlock(int selector, json data, int length)
{
    json sized = block(selector, std::move(data));
    sized["length"] = length;
    return sized;
}

// Selector 11, 32 bytes: 1 LED, 2-7 the clock (years since 1900 to seconds), 8 H.264 (high four
// bits) and MJPEG quality codes, 9 HDCP, 16 H.265 quality code, 17 AP control, 18 recording,
// 23 debug level code.
const json kModel1Settings = block(11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,  //
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
const json kNq24Settings = block(11, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,  //
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// LED on, 2024-01-01 00:00:00, H.264 good, HDCP on.
const json kVx62Settings = block(11, {0, 1, 124, 1, 1, 0, 0, 0, 0x10, 1, 0, 0, 0, 0, 0, 0,  //
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// As the VX62, with MJPEG good as well.
const json kVx27Settings = block(11, {0, 1, 124, 1, 1, 0, 0, 0, 0x11, 1, 0, 0, 0, 0, 0, 0,  //
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// No LED; 2024-01-01, H.264 good, HDCP on, H.265 good, AP control on, recording stopped, debug
// level 0.
const json kVx29Settings = block(11, {0, 0, 124, 1, 1, 0, 0, 0, 0x10, 1, 0, 0, 0, 0, 0, 0,  //
                                      0x10, 1, 2, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0});
const json kVx83Settings = block(11, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,  //
                                      0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0});
const json kVx48Settings = kNq24Settings;
const json kVx92Settings = kModel1Settings;

// Selector 13: HDMI 16, line-in 12, microphone 2, headphone 14.
const json kVolumes = block(13, {0, 16, 12, 2, 0, 14, 0, 0});
// Selector 16: full range.
const json kColourRange = block(16, {0, 0, 0, 0});
// Selector 17 of the VX29: H.264 (byte 8), headphone volume 80 not muted (byte 9).
const json kVx29Codec = block(17, {0, 0, 0, 0, 0, 0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0});
// Selector 19: the input's HDR InfoFrame, none.
const json kNoHdrMetadata = block(19, json(std::vector<int>(32, 0)));

// The base block of the EDID the VX29 presents: version 1.3, 60 x 34 cm, 1920 x 1080 at 60 Hz
// (148.5 MHz, totals 2200 x 1125) at byte 54, the monitor name "BENCH" at 72, one extension.
const std::vector<int> kVx29Edid = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x03, 0x00, 0x3C, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C,
    0x45, 0x00, 0xA0, 0x5A, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0xFC, 0x00, 0x42, 0x45, 0x4E,
    0x43, 0x48, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x92,
};

// Selector 19 of the VX29: 22 bytes of requests and flags, then the EDID's base block; the block
// keeps that EDID and the one a restore puts back.
json vx29EdidBlock()
{
    std::vector<int> data(22, 0);
    data.insert(data.end(), kVx29Edid.begin(), kVx29Edid.end());
    json edid = block(19, data);
    edid["edid"] = kVx29Edid;
    edid["defaultEdid"] = kVx29Edid;
    return edid;
}

// Selector 10, 16 bytes: timing 16 of the general table (1920 x 1080 at 60 Hz), status set, 8 bits
// a component, SDR, 48 kHz.
const json kInputState = block(10, {16, 0x40, 0, 0, 8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0});
// The same timing as index 14 of the VX29's table.
const json kVx29InputState = block(10, {14, 0x40, 0, 0, 8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0});
// Selector 12, 32 bytes from byte 14: main 1.2.0.5, sub 2.0.1.3, AP 1.6.0.0, third 3.1.0.2.
const json kCaptureVersion = block(12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2,  //
                                        0, 5, 2, 0, 1, 3, 1, 6, 0, 0, 3, 1, 0, 2, 0, 0});
// The VX29's, from byte 14: AP 1.2.a.0, main 2.0.1.b, sub 1.0.7, third 3.1.0.2.0.1.
const json kVx29Version = block(12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2,  //
                                     0x0a, 0, 2, 0, 1, 0x0b, 1, 0, 7, 3, 1, 0, 2, 0, 1, 0});

// Selector 18: streaming JPEG (format 1), resolution code 6 at frame-rate code 6.
const json kCameraVideoInfo = block(18, {1, 0x01, 0x66, 0});
// Selector 20 from byte 14: AP 1.4.291, main 2.1.16, sub 1.0.5, no TZ74 (bytes 26 to 29 zero).
const json kCameraVersion = block(20, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4,  //
                                       0x23, 0x01, 2, 1, 16, 0, 1, 0, 5, 0, 0, 0, 0, 0, 0, 0});
// The KM87's version is a text.
const json kKm87Version = block(20, {'K', 'M', '8', '7', '-', '1', '.', '0', '.', '1', '2', 0, 0, 0, 0, 0,  //
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// Selector 21: auto framing, 3D noise reduction and face auto focus on, sensitivity 2, active
// noise reduction on.
const json kFeatureSwitches = sizedBlock(21, {0x58, 0, 0, 2, 2, 0, 0, 0}, 8);
// Selector 24: framing detection running.
const json kFramingDetection = sizedBlock(24, {1, 0}, 2);
// Selector 14: the KM87's noise reduction low.
const json kKm87NoiseReduction = sizedBlock(14, {1, 0}, 2);
// Selector 30: the TZ74's readings 0x123 to 0x801 and its video, YUY2 1920 x 1080 at 30.
const json kTz74Status =
    sizedBlock(30, {0x23, 0x45, 0x21, 0x67, 0x89, 0x43, 0xAB, 0xCD, 0x65, 0xEF, 0x01, 0x87, 0x18, 0x66}, 14);

// Selector 26 answers by request, each answer echoing its request.
json parameterQuery()
{
    json query = sizedBlock(26, json::array(), 32);
    query["answers"] = {
        {"3/3", {3, 3, 0x40, 0x80}},
        {"3/4", {3, 4, 0, 0, 0, 0xC0, 0x6C, 0x00, 0xA0, 0x2A, 0x35, 0x00, 0x00, 0x00, 0x80, 0x38, 0x47}},
        {"3/5", {3, 5, 4}},
        {"4/1", {1, 0x78, 0x14}},
        {"4/2", {0, 0, 0}},
    };
    return query;
}

const std::vector<json> kVx27Blocks = {kVx27Settings, kVolumes, kColourRange, kInputState, kCaptureVersion};
const std::vector<json> kTz74Blocks = {kFeatureSwitches,  kFramingDetection, parameterQuery(),
                                       kTz74Status,       kCameraVideoInfo,  kCameraVersion};
const std::vector<json> kNq24Blocks = {kNq24Settings, kNoHdrMetadata, kInputState, kCaptureVersion};

// What each model starts with on the bench: its extension-unit blocks in order, the product ids
// of its HID interfaces and whether its EDID bridge answers. A model without a case fails below:
// a new model names the starting state of the model it is like in its catalogue row and gets a
// case here.
struct StartCase {
    const char* name;
    int modelId;
    std::vector<json> blocks;
    std::vector<std::string> hidProductIds;
    bool edidBridge;
};

const StartCase kCases[] = {
    {"VX27", 10, kVx27Blocks, {}, false},
    {"", 9, kVx27Blocks, {}, false},
    {"VX62", 7, {kVx62Settings, kColourRange, kInputState, kCaptureVersion}, {}, false},
    {"VX48", 16, {kVx48Settings, kColourRange, kNoHdrMetadata, kInputState, kCaptureVersion}, {"b103"}, true},
    {"VX83", 12, {kVx83Settings, kColourRange, kNoHdrMetadata, kInputState, kCaptureVersion}, {"b101"}, true},
    {"VX83V2", 13, {}, {}, false},
    {"KM63", 28, {}, {}, false},
    {"KM60P", 27, {}, {}, false},
    {"KM65", 31, {}, {}, false},
    {"KM63L", 29, {}, {}, false},
    {"KM63R", 30, {}, {}, false},
    {"KM87", 32, {kKm87NoiseReduction, kKm87Version}, {}, false},
    {"", 1, {kModel1Settings, kInputState, kCaptureVersion}, {}, false},
    {"", 2, {kInputState, kCaptureVersion}, {}, false},
    {"NQ24", 3, kNq24Blocks, {}, false},
    {"NQ24G2", 4, {}, {}, false},
    {"KM89", 33, {kFeatureSwitches, kFramingDetection, parameterQuery(), kCameraVideoInfo, kCameraVersion}, {}, false},
    {"VX46G2", 15, kNq24Blocks, {}, false},
    {"", 25, kTz74Blocks, {}, false},
    {"", 26, kTz74Blocks, {}, false},
    {"VX48G2", 17, {}, {"b12a"}, false},
    {"VX19", 23, {}, {"b12b"}, false},
    {"VX85", 14, {}, {"b129"}, false},
    {"VX48Pro", 18, {}, {}, false},
    {"VX62G2", 8, {}, {}, false},
    {"VX17", 21, {}, {}, false},
    {"VX29", 11, {kVx29Settings, kVx29Codec, vx29EdidBlock(), kVx29InputState, kVx29Version}, {}, false},
    {"VX18", 22, {}, {}, false},
    {"VX16D", 20, {}, {}, false},
    {"VX64PRO", 6, {}, {"b110"}, false},
    {"VX64", 5, {}, {}, false},
    {"VX92", 24, {kVx92Settings, kNoHdrMetadata, kInputState, kCaptureVersion}, {"b120"}, false},
    {"HZ40", 0, {}, {}, false},
    {"HZ45", 0, {}, {}, false},
    {"HZ40G2", 0, {}, {}, false},
};

std::string labelOf(const std::string& name, int modelId)
{
    return (name.empty() ? std::string("model") : name) + " " + std::to_string(modelId);
}

// A case's blocks are the named block constants above (block(selector, bytes)); a bare selector
// of the earlier case form fails naming the case's model, not as a json type error.
bool isBlock(const json& expected)
{
    return expected.is_object() && expected.contains("selector") && expected["selector"].is_number_integer();
}

std::vector<int> selectorsOf(const std::vector<json>& blocks)
{
    std::vector<int> selectors;
    for (const json& expected : blocks) {
        if (!isBlock(expected)) {
            ADD_FAILURE() << "the case lists " << expected.dump()
                          << " where a block constant belongs: block(selector, bytes), as kInputState";
            continue;
        }
        selectors.push_back(expected["selector"].get<int>());
    }
    return selectors;
}

// Byte for byte, each block under its selector (compared as text: gtest cannot print a json).
void expectSameBlocks(const json& blocks, const std::vector<json>& expected)
{
    for (std::size_t index = 0; index < expected.size() && index < blocks.size(); ++index) {
        if (!isBlock(expected[index]))
            continue;
        SCOPED_TRACE("selector " + expected[index]["selector"].dump());
        EXPECT_EQ(blocks[index].dump(), expected[index].dump());
    }
}

TEST(StartingStates, EveryModelOfTheCatalogueHasACase)
{
    std::set<std::string> catalogue;
    for (const Sim::ModelInfo& model : Sim::ModelCatalog::all())
        catalogue.insert(labelOf(model.name, model.modelId));
    std::set<std::string> cases;
    for (const StartCase& entry : kCases)
        cases.insert(labelOf(entry.name, entry.modelId));
    EXPECT_EQ(cases, catalogue) << "cases against the catalogue: "
                                << setDifference(cases, catalogue, [](const std::string& label) { return label; });
}

TEST(StartingStates, EachModelStartsWithItsBlocksInterfacesAndBridge)
{
    for (const StartCase& entry : kCases) {
        SCOPED_TRACE(labelOf(entry.name, entry.modelId));
        const Sim::ModelInfo* model = entry.modelId != 0 ? Sim::ModelCatalog::findById(entry.modelId)
                                                         : Sim::ModelCatalog::findByName(entry.name);
        ASSERT_NE(model, nullptr);
        json state = Sim::ModelDefaults::builtIn().stateFor(*model, json::object());
        std::vector<int> selectors;
        for (const json& block : state["extensionUnit"]["blocks"])
            selectors.push_back(block["selector"].get<int>());
        EXPECT_EQ(selectors, selectorsOf(entry.blocks));
        expectSameBlocks(state["extensionUnit"]["blocks"], entry.blocks);
        std::vector<std::string> hidProductIds;
        for (const json& hid : state["hidInterfaces"])
            hidProductIds.push_back(hid["productId"].get<std::string>());
        EXPECT_EQ(hidProductIds, entry.hidProductIds);
        EXPECT_EQ(state.contains("edidBridge"), entry.edidBridge);
    }
}

}  // namespace
