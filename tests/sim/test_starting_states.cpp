#include "sim/ModelCatalog.h"
#include "sim/ModelDefaults.h"

#include "SetDifference.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// What each model starts with on the bench: the selectors of its extension-unit blocks in order,
// the product ids of its HID interfaces and whether its EDID bridge answers. A model without a
// case fails below: a new model names the starting state of the model it is like in its
// catalogue row and gets a case here.
struct StartCase {
    const char* name;
    int modelId;
    std::vector<int> selectors;
    std::vector<std::string> hidProductIds;
    bool edidBridge;
};

const StartCase kCases[] = {
    {"VX27", 10, {11, 13, 16, 10, 12}, {}, false},
    {"", 9, {11, 13, 16, 10, 12}, {}, false},
    {"VX62", 7, {11, 16, 10, 12}, {}, false},
    {"VX48", 16, {11, 16, 19, 10, 12}, {"b103"}, true},
    {"VX83", 12, {11, 16, 19, 10, 12}, {"b101"}, true},
    {"VX83V2", 13, {}, {}, false},
    {"KM63", 28, {}, {}, false},
    {"KM60P", 27, {}, {}, false},
    {"KM65", 31, {}, {}, false},
    {"KM63L", 29, {}, {}, false},
    {"KM63R", 30, {}, {}, false},
    {"KM87", 32, {14, 20}, {}, false},
    {"", 1, {11, 10, 12}, {}, false},
    {"", 2, {10, 12}, {}, false},
    {"NQ24", 3, {11, 19, 10, 12}, {}, false},
    {"NQ24G2", 4, {}, {}, false},
    {"KM89", 33, {21, 24, 26, 18, 20}, {}, false},
    {"VX46G2", 15, {11, 19, 10, 12}, {}, false},
    {"", 25, {21, 24, 26, 30, 18, 20}, {}, false},
    {"", 26, {21, 24, 26, 30, 18, 20}, {}, false},
    {"VX48G2", 17, {}, {"b12a"}, false},
    {"VX19", 23, {}, {"b12b"}, false},
    {"VX85", 14, {}, {"b129"}, false},
    {"VX48Pro", 18, {}, {}, false},
    {"VX62G2", 8, {}, {}, false},
    {"VX17", 21, {}, {}, false},
    {"VX29", 11, {11, 17, 19, 10, 12}, {}, false},
    {"VX18", 22, {}, {}, false},
    {"VX16D", 20, {}, {}, false},
    {"VX64PRO", 6, {}, {"b110"}, false},
    {"VX64", 5, {}, {}, false},
    {"VX92", 24, {11, 19, 10, 12}, {"b120"}, false},
    {"HZ40", 0, {}, {}, false},
    {"HZ45", 0, {}, {}, false},
    {"HZ40G2", 0, {}, {}, false},
};

std::string labelOf(const std::string& name, int modelId)
{
    return (name.empty() ? std::string("model") : name) + " " + std::to_string(modelId);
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
        EXPECT_EQ(selectors, entry.selectors);
        std::vector<std::string> hidProductIds;
        for (const json& hid : state["hidInterfaces"])
            hidProductIds.push_back(hid["productId"].get<std::string>());
        EXPECT_EQ(hidProductIds, entry.hidProductIds);
        EXPECT_EQ(state.contains("edidBridge"), entry.edidBridge);
    }
}

}  // namespace
