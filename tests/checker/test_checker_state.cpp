/*
 * Follows the checker through its states: absent, initialized but not yet counted, counted, and
 * ended again. Index-based calls answer only from the snapshot of the last getDeviceCount, so the
 * tests probe them before a count, outside its range and after the checker has ended.
 */
#include "CheckerFixture.h"

namespace {

using Fixture::HostBuffer;

class CheckerStateTest : public Fixture::CheckerTest {
protected:
    void SetUp() override
    {
        addCamera("1-2", MakerVendor, 0xb10c, "A100", "video0", "video1", "VX48G2");
        addCamera("1-3", MakerVendor, 0xb11a, "B200", "video2", "video3", "KM89");
        // Process 100 holds video0 and the probe calls that node busy, so a false from
        // isDeviceOccupied at index 0 can't be put down to an idle camera.
        addProcess(100, "cheese", {devRoot / "video0"});
        probe->busyNodes = {"video0"};
    }

    // Every index-based call answers false and writes nothing.
    void expectIndexRejected(int index)
    {
        SCOPED_TRACE(index);
        HostBuffer first;
        HostBuffer second;
        EXPECT_FALSE(getDeviceNameByIndex(index, first.bytes, second.bytes));
        EXPECT_FALSE(isDeviceOccupied(index, first.bytes, second.bytes));
        // Both calls above were given the same two buffers, so one look at the end covers them
        // both.
        EXPECT_TRUE(first.untouched());
        EXPECT_TRUE(second.untouched());
    }
};

TEST_F(CheckerStateTest, WithoutCheckerEverythingIsEmpty)
{
    EXPECT_EQ(getDeviceCount(), 0);
    expectIndexRejected(0);
    // Ending a checker that does not exist also succeeds, so teardown may repeat the call.
    EXPECT_TRUE(unInitializeVideoDeviceChecker());

    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    EXPECT_TRUE(unInitializeVideoDeviceChecker());
    EXPECT_EQ(getDeviceCount(), 0);
    expectIndexRejected(0);
    EXPECT_TRUE(unInitializeVideoDeviceChecker());
}

TEST_F(CheckerStateTest, SnapshotIsEmptyUntilTheFirstCount)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    expectIndexRejected(0);
}

TEST_F(CheckerStateTest, SecondInitializationKeepsTheChecker)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    // A new environment would only serve a new checker.
    Vistrel::setCheckerEnvironment({tree.base() / "none", devRoot, procRoot, SelfPid, probe, false});
    EXPECT_TRUE(initializeVideoDeviceChecker());
    HostBuffer name;
    HostBuffer path;
    // No count in between: the snapshot taken before the second initialization must still answer.
    EXPECT_TRUE(getDeviceNameByIndex(1, name.bytes, path.bytes));
    EXPECT_EQ(name.text(), "KM89");
    EXPECT_EQ(getDeviceCount(), 2);
}

TEST_F(CheckerStateTest, IndexesOutsideTheSnapshotAreRejected)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    const int count = getDeviceCount();
    ASSERT_EQ(count, 2);
    // With two cameras the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside.
    expectIndexRejected(-1);
    expectIndexRejected(count);
}

TEST_F(CheckerStateTest, NullNameBufferGivesFalse)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    HostBuffer buffer;
    EXPECT_FALSE(getDeviceNameByIndex(0, nullptr, buffer.bytes));
    EXPECT_FALSE(getDeviceNameByIndex(0, buffer.bytes, nullptr));
    // The buffer served once as path and once as name, so neither call may write to the good one
    // before rejecting the null one.
    EXPECT_TRUE(buffer.untouched());
}

}  // namespace
