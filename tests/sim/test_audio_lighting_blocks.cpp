/*
 * Checks the extension unit blocks that ModelDefaults puts into the state of a fresh device. One
 * test reads the built-in defaults by model id and compares selectors and data lengths, the other
 * fills a ModelDefaults by hand to show how family defaults and added blocks combine. Both pass an
 * empty object to stateFor, so the state holds nothing but defaults.
 */
#include "sim/ModelCatalog.h"
#include "sim/ModelDefaults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using nlohmann::json;

// Selector -> block length of the unit-4 blocks a fresh device of the model starts with.
std::map<int, std::size_t> defaultBlocksOf(int modelId)
{
    std::map<int, std::size_t> found;
    const json state = Sim::ModelDefaults::builtIn().stateFor(*Sim::ModelCatalog::findById(modelId), json::object());
    for (const json& block : state["extensionUnit"]["blocks"]) {
        // The map is keyed by selector alone, which is enough only while the blocks are all of one
        // unit; a second unit with the same selector would overwrite the first.
        EXPECT_EQ(block["unit"], 4);
        found[block["selector"].get<int>()] = block["data"].size();
    }
    return found;
}

// Other protocol sides add blocks of their own, so only the level and light blocks are checked.
void expectBlocks(int modelId, const std::map<int, std::size_t>& expected)
{
    SCOPED_TRACE(modelId);
    const std::map<int, std::size_t> found = defaultBlocksOf(modelId);
    for (const auto& [selector, length] : expected) {
        // A failed ASSERT leaves only this helper: at() is then not reached, and the test goes on
        // with the next model.
        ASSERT_EQ(found.count(selector), 1U) << "selector " << selector;
        EXPECT_EQ(found.at(selector), length) << "selector " << selector;
    }
}

TEST(AudioLightingBlocks, ModelsStartWithTheBlocksTheirFirmwareHas)
{
    // Each pair is a selector and its data length, so model 10 needs 32 bytes at selector 11 and 8
    // bytes at selector 13.
    expectBlocks(10, {{11, 32}, {13, 8}});
    expectBlocks(9, {{11, 32}, {13, 8}});
    expectBlocks(11, {{11, 32}, {17, 16}});
    expectBlocks(7, {{11, 32}});
    expectBlocks(33, {{21, 8}});
    // The model layer keeps what other protocol sides put there.
    const json vx83 = Sim::ModelDefaults::builtIn().stateFor(*Sim::ModelCatalog::findByName("VX83"), json::object());
    EXPECT_TRUE(vx83.contains("edidBridge"));
    EXPECT_FALSE(vx83["extensionUnit"]["units"].empty());
}

TEST(AudioLightingBlocks, AnExtensionBlockAlreadyThereIsKept)
{
    Sim::ModelDefaults defaults;
    const Sim::ModelInfo& vx27 = *Sim::ModelCatalog::findByName("VX27");
    defaults.setFamilyDefaults(Sim::Family::UvcCapture, {{"extensionUnit", {{"units", json::array({{{"id", 4}}})}}}});
    defaults.addModelExtensionBlock(vx27, {{"unit", 4}, {"selector", 11}, {"data", {1}}});
    defaults.addModelExtensionBlock(vx27, {{"unit", 4}, {"selector", 11}, {"data", {2}}});
    // Unit and selector together identify a block. The second one for unit 4 is dropped and the
    // data {1} stays, while unit 5 gets a block of its own.
    defaults.addModelExtensionBlock(vx27, {{"unit", 5}, {"selector", 11}, {"data", {3}}});

    const json state = defaults.stateFor(vx27, json::object());
    EXPECT_EQ(state["extensionUnit"]["units"], json::array({{{"id", 4}}}));
    EXPECT_EQ(state["extensionUnit"]["blocks"],
              json::array({{{"unit", 4}, {"selector", 11}, {"data", {1}}}, {{"unit", 5}, {"selector", 11}, {"data", {3}}}}));
}

}  // namespace
