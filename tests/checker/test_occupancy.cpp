#include "CheckerFixture.h"
#include "ProcessScan.h"

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace {

using Fixture::HostBuffer;

constexpr const char* FlatpakCheese = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                      "app-flatpak-org.gnome.Cheese-4711.scope";
constexpr const char* SnapObs = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                "snap.obs-studio.obs-studio-2f3c0a.scope";

// Camera 0 is video0, camera 1 is video2; video0 is busy unless a test frees it.
class OccupancyTest : public Fixture::CheckerTest {
protected:
    HostBuffer occupyingProcess;
    HostBuffer packagedApps;

    void SetUp() override
    {
        addCamera("1-2", MakerVendor, 0xb10c, "A100", "video0", "video1", "VX48G2");
        addCamera("1-3", MakerVendor, 0xb11a, "B200", "video2", "video3", "KM89");
        probe->busyNodes = {"video0", "video2"};
    }

    bool occupied(int index)
    {
        EXPECT_TRUE(initializeVideoDeviceChecker());
        EXPECT_EQ(getDeviceCount(), 2);
        return isDeviceOccupied(index, occupyingProcess.bytes, packagedApps.bytes);
    }
};

TEST_F(OccupancyTest, BusyNodeHeldByProcessNamesIt)
{
    addProcess(100, "cheese", {devRoot / "video0"});
    EXPECT_TRUE(occupied(0));
    EXPECT_EQ(occupyingProcess.text(), "cheese");
    EXPECT_EQ(packagedApps.text(), "");
}

TEST_F(OccupancyTest, FreeCameraLeavesBuffersUntouched)
{
    const struct {
        const char* label;
        bool held;
        bool busy;
    } cases[] = {
        {"nobody holds it", false, true},
        {"held, but its queue is free", true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        if (row.held) {
            addProcess(100, "v4l2-ctl", {devRoot / "video0"});
        }
        probe->busyNodes = row.busy ? std::set<std::string>{"video0"} : std::set<std::string>{};
        EXPECT_FALSE(occupied(0));
        EXPECT_TRUE(occupyingProcess.untouched());
        EXPECT_TRUE(packagedApps.untouched());
        std::filesystem::remove_all(procRoot / "100");
        unInitializeVideoDeviceChecker();
    }
}

TEST_F(OccupancyTest, PackagedAppsAreJoinedAndProcessNamedApart)
{
    addProcess(200, "cheese", {devRoot / "video0"}, FlatpakCheese);
    // A child that inherited the descriptor names its application once more: once is enough.
    addProcess(201, "cheese-helper", {devRoot / "video0"}, FlatpakCheese);
    addProcess(300, "obs", {devRoot / "video0"}, SnapObs);
    addProcess(400, "zoom", {devRoot / "video0"});
    EXPECT_TRUE(occupied(0));
    EXPECT_EQ(occupyingProcess.text(), "zoom");
    EXPECT_EQ(packagedApps.text(), "org.gnome.Cheese#obs-studio");
}

TEST_F(OccupancyTest, OnlyPackagedHoldersLeaveProcessEmpty)
{
    addProcess(200, "cheese", {devRoot / "video0"}, FlatpakCheese);
    EXPECT_TRUE(occupied(0));
    EXPECT_EQ(occupyingProcess.text(), "");
    EXPECT_EQ(packagedApps.text(), "org.gnome.Cheese");
}

TEST_F(OccupancyTest, HolderIsMatchedByTheNodeItselfNotItsName)
{
    const auto log = tree.base() / "video2.log";
    std::ofstream{log};
    addProcess(100, "recorder", {addDevNode("video20"), log, tree.base() / "missing"});
    EXPECT_FALSE(occupied(1));

    // The same node reached through another name still matches.
    std::filesystem::create_directories(devRoot / "v4l/by-id");
    std::filesystem::create_symlink(devRoot / "video2", devRoot / "v4l/by-id/usb-Torvane_KM89-video-index0");
    addProcess(101, "browser", {devRoot / "v4l/by-id/usb-Torvane_KM89-video-index0"});
    EXPECT_TRUE(isDeviceOccupied(1, occupyingProcess.bytes, packagedApps.bytes));
    EXPECT_EQ(occupyingProcess.text(), "browser");
}

TEST_F(OccupancyTest, CallersOwnProcessIsSkipped)
{
    addProcess(SelfPid, "ordwell", {devRoot / "video0"});
    EXPECT_FALSE(occupied(0));
    EXPECT_TRUE(occupyingProcess.untouched());
}

TEST_F(OccupancyTest, UnreadableProcessIsSkippedAndTraced)
{
    std::filesystem::create_directories(procRoot / "150");
    addProcess(160, "cheese", {devRoot / "video0"});
    installEnvironment(true);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(occupied(0));
    const auto trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(occupyingProcess.text(), "cheese");
    EXPECT_NE(trace.find("[CVistrel][appsHolding] process skipped, descriptors unreadable, pid=150"),
              std::string::npos)
        << trace;
}

TEST_F(OccupancyTest, TraceIsOffByDefault)
{
    addProcess(160, "cheese", {devRoot / "video0"});
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(occupied(0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(OccupancyTest, NullBuffersAreNotWritten)
{
    addProcess(200, "cheese", {devRoot / "video0"}, FlatpakCheese);
    addProcess(400, "zoom", {devRoot / "video0"});
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    EXPECT_TRUE(isDeviceOccupied(0, nullptr, packagedApps.bytes));
    EXPECT_EQ(packagedApps.text(), "org.gnome.Cheese");
    EXPECT_TRUE(isDeviceOccupied(0, occupyingProcess.bytes, nullptr));
    EXPECT_EQ(occupyingProcess.text(), "zoom");
    EXPECT_TRUE(isDeviceOccupied(0, nullptr, nullptr));
}

TEST_F(OccupancyTest, LongPackagedListIsCut)
{
    const std::string id(100, 'p');
    for (int app = 0; app < 3; ++app) {
        addProcess(200 + app, "app",
                   {devRoot / "video0"},
                   "0::/app.slice/app-flatpak-org." + std::to_string(app) + id + "-1.scope");
    }
    EXPECT_TRUE(occupied(0));
    const auto joined = "org.0" + id + "#org.1" + id + "#org.2" + id;
    EXPECT_EQ(packagedApps.text(), joined.substr(0, 259));
}

TEST_F(OccupancyTest, RealCharacterDeviceNodeMatches)
{
    std::filesystem::remove(devRoot / "video0");
    std::filesystem::create_symlink("/dev/null", devRoot / "video0");
    std::filesystem::create_directories(devRoot / "char");
    std::filesystem::create_symlink("/dev/zero", devRoot / "char/zero");
    std::filesystem::create_symlink("/dev/null", devRoot / "char/null");
    addProcess(100, "other", {devRoot / "char/zero"});
    addProcess(101, "holder", {devRoot / "char/null"});
    EXPECT_TRUE(occupied(0));
    EXPECT_EQ(occupyingProcess.text(), "holder");
}

TEST_F(OccupancyTest, OnlyDescriptorsBelowTheDevRootAreExamined)
{
    // The same file as the camera node, reached outside the dev root: a scan that stats every
    // open file would count it, and could hang on a dead network mount doing so.
    const auto outside = tree.base() / "elsewhere";
    std::filesystem::create_hard_link(devRoot / "video0", outside);
    addProcess(100, "indexer", {outside});
    EXPECT_FALSE(occupied(0));
    EXPECT_TRUE(occupyingProcess.untouched());
}

TEST_F(OccupancyTest, CapturingHolderIsNamedBeforeOneThatOnlyHoldsTheNode)
{
    addProcess(100, "v4l2-ctl", {devRoot / "video0"});
    addProcess(200, "cheese", {devRoot / "video0"});
    addMapping(200, devRoot / "video0");
    // A mapping of another file with the node's name is not a capture.
    addProcess(300, "viewer", {devRoot / "video0"});
    addMapping(300, devRoot / "video1");
    EXPECT_TRUE(occupied(0));
    EXPECT_EQ(occupyingProcess.text(), "cheese");
}

TEST(ProcessScanTest, FindsThisProcessInTheRealProc)
{
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    std::string ownName;
    std::getline(std::ifstream("/proc/self/comm"), ownName);
    const auto apps = Vistrel::ProcessScan("/proc", "/dev", 0).appsHolding("/dev/null");
    ::close(descriptor);
    EXPECT_NE(std::find(apps.begin(), apps.end(), Vistrel::ActiveApp{ownName, false}), apps.end());
}

}  // namespace
