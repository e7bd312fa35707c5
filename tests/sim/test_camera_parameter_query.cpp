/*
 * Checks a webcam's camera-parameter block, where a write decides what the next read returns.
 * Writes and reads go through one 20-byte block, and the first two bytes written select an answer,
 * store into one or start a calibration. The last test looks instead at the blocks that webcams
 * have by default.
 */
#include "sim/Bench.h"
#include "sim/ModelCatalog.h"
#include "sim/ModelDefaults.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Sim::Bytes;
using Sim::CallStatus;
using nlohmann::json;

namespace {

constexpr std::uint8_t kSelector = 26;
constexpr std::uint8_t kLength = 20;

// A model-25 webcam whose camera-parameter block holds two groups and a white-balance status.
class CameraParameterQueryTest : public ::testing::Test {
protected:
    CameraParameterQueryTest()
    {
        Sim::DeviceDescription spec;
        spec.model = *Sim::ModelCatalog::findById(25);
        spec.serial = "C1";
        json block = {{"unit", 4}, {"selector", kSelector}, {"data", Bytes(kLength, 0)}};
        // Each key is the first two bytes of the request that selects the answer, so writing {3,
        // 5} makes {3, 5, 2} the next reply.
        block["answers"] = {{"3/4", {3, 4, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                            {"3/5", {3, 5, 2}},
                            {"4/1", {1, 0x34, 0x12}},
                            {"4/2", {0, 0, 0}}};
        spec.state = {{"extensionUnit", {{"blocks", json::array({block})}}}};
        EXPECT_TRUE(m_bench.plug(spec).ok());
    }

    // Sends 28 bytes: eight that name the selector, unit and length, then the data filled up with
    // zeros to 20. The data is taken by value, so the caller's bytes keep their size.
    CallStatus write(Bytes data)
    {
        Bytes request = {0x21, 0x01, 0x00, kSelector, 0x00, 4, kLength, 0x00};
        data.resize(kLength, 0);
        request.insert(request.end(), data.begin(), data.end());
        return m_bench.call(*m_bench.device("C1"), "xu.set", request).status;
    }

    Bytes read()
    {
        return m_bench.call(*m_bench.device("C1"), "xu.get", {0xA1, 0x81, 0x00, kSelector, 0x00, 4, kLength, 0x00})
            .reply;
    }

    // Replies have the block's full length, so a short expected answer needs the same zeros at its
    // end.
    static Bytes padded(Bytes bytes)
    {
        bytes.resize(kLength, 0);
        return bytes;
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

}  // namespace

TEST_F(CameraParameterQueryTest, ARequestSelectsTheGroupTheNextReadReturns)
{
    ASSERT_EQ(write({3, 5}), CallStatus::Ok);
    EXPECT_EQ(read(), padded({3, 5, 2}));
    ASSERT_EQ(write({4, 1}), CallStatus::Ok);
    EXPECT_EQ(read(), padded({1, 0x34, 0x12}));
}

// Writing {6, 5, 7} puts 7 into byte 2 of answer 3/5, which held 2 before.
TEST_F(CameraParameterQueryTest, StoreCommandsChangeOnlyTheirGroupsBytes)
{
    // Byte 3 is no part of the AI NR level and is not kept.
    ASSERT_EQ(write({6, 5, 7, 0xEE}), CallStatus::Ok);
    // Bytes 11 to 16 replace the stored 7 to 12 with 21 to 26. The 0xEE bytes mark places that
    // must not be copied, so byte 2 stays 0 and bytes 5 to 10 stay 1 to 6.
    Bytes framing = {5, 4, 0xEE, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 21, 22, 23, 24, 25, 26};
    ASSERT_EQ(write(framing), CallStatus::Ok);
    EXPECT_EQ(read(), padded({3, 4, 0, 0, 0, 1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25, 26}))
        << "the stored group stays selected";

    ASSERT_EQ(write({3, 5}), CallStatus::Ok);
    EXPECT_EQ(read(), padded({3, 5, 7}));
}

TEST_F(CameraParameterQueryTest, CalibrationFinishesWithTheWhiteBalanceValue)
{
    // Answer 4/2 starts as all zeros; after the calibration it reads 1, 0x34, 0x12, the same as
    // answer 4/1.
    ASSERT_EQ(write({5, 0}), CallStatus::Ok);
    ASSERT_EQ(write({4, 2}), CallStatus::Ok);
    EXPECT_EQ(read(), padded({1, 0x34, 0x12}));
}

TEST_F(CameraParameterQueryTest, AWriteNamingNoGroupStaysAsWritten)
{
    // There is no answer 3/9, so the block returns the written bytes themselves.
    ASSERT_EQ(write({3, 9, 1, 2}), CallStatus::Ok);
    EXPECT_EQ(read(), padded({3, 9, 1, 2}));
}

TEST(CameraFeatureBlocksTest, WebcamsStartWithTheBlocksTheirFeaturesRead)
{
    const std::pair<int, std::set<int>> models[] = {
        {25, {21, 24, 26, 30}}, {26, {21, 24, 26, 30}}, {33, {21, 24, 26}}, {32, {14}}};
    for (const auto& [modelId, selectors] : models) {
        SCOPED_TRACE(modelId);
        const json state = Sim::ModelDefaults::builtIn().stateFor(*Sim::ModelCatalog::findById(modelId), json::object());
        // std::includes needs both ranges sorted, which std::set provides.
        std::set<int> found;
        for (const json& block : state["extensionUnit"]["blocks"])
            found.insert(block["selector"].get<int>());
        // Other protocol sides add blocks of their own beside these.
        EXPECT_TRUE(std::includes(found.begin(), found.end(), selectors.begin(), selectors.end()));
        EXPECT_FALSE(state["extensionUnit"]["units"].empty());
    }
}

