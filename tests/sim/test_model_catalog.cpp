/*
 * Checks the model table behind the simulator: that no two entries share a name or id, that the
 * set of ids is complete, and that sample entries carry the expected USB or PCI identity.
 */
#include "sim/ModelCatalog.h"

#include "SetDifference.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ModelCatalog, NamesAndIdsAreUnique)
{
    std::set<std::string> names;
    std::set<int> ids;
    for (const Sim::ModelInfo& model : Sim::ModelCatalog::all()) {
        SCOPED_TRACE(model.name + " / " + std::to_string(model.modelId));
        EXPECT_FALSE(model.name.empty() && model.modelId == 0) << "a model nobody can name";
        // An empty name or an id of 0 means the entry has none, so these may repeat and are left
        // out of the sets. For the others, insert reports false on a duplicate.
        if (!model.name.empty()) {
            EXPECT_TRUE(names.insert(model.name).second);
        }
        if (model.modelId != 0) {
            EXPECT_TRUE(ids.insert(model.modelId).second);
        }
    }
    // Every SDK model id from 1 to 33 but the unassigned 19.
    std::set<int> expected;
    for (int id = 1; id <= 33; ++id) {
        if (id != 19)
            expected.insert(id);
    }
    EXPECT_EQ(ids, expected) << setDifference(expected, ids, [](int id) { return std::to_string(id); });
}

TEST(ModelCatalog, PresentsEachModelLikeTheHardware)
{
    const Sim::ModelInfo* vx92 = Sim::ModelCatalog::findByName("VX92");
    ASSERT_NE(vx92, nullptr);
    EXPECT_EQ(vx92->vendorId, 0xd7e3);
    // One VX92 unit shows four video outputs at once.
    EXPECT_EQ(vx92->usbProductIdSets, (std::vector<std::vector<std::uint16_t>>{{0xb11a, 0xb11b, 0xb11c, 0xb11d}}));

    const Sim::ModelInfo* twin = Sim::ModelCatalog::findById(20);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->bus, Sim::Bus::Pci);
    EXPECT_EQ(twin->vendorId, 0xe4b2);
    EXPECT_EQ(twin->pciDeviceId, 0xb11e);
    // The upper half is the subsystem's own number, 0xb11f, and the lower half repeats the vendor
    // id 0xe4b2.
    EXPECT_EQ(twin->pciSubsystemId, 0xb11fe4b2u);

    const Sim::ModelInfo* microphone = Sim::ModelCatalog::findByName("HZ40G2");
    ASSERT_NE(microphone, nullptr);
    EXPECT_EQ(microphone->family, Sim::Family::Microphone);
    EXPECT_EQ(microphone->modelId, 0);

    // Lookup by name is case-sensitive, and 0 finds nothing although the microphone's id is 0.
    EXPECT_EQ(Sim::ModelCatalog::findByName("vx92"), nullptr);
    EXPECT_EQ(Sim::ModelCatalog::findById(0), nullptr);
}

}  // namespace
