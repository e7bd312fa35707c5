/*
 * Checks when a camera counts as in use and which program is named as its holder. Most tests build
 * a device tree and a process tree through the fixture, ask about one camera and read two output
 * buffers: one for an ordinary process, one for packaged applications. A camera is expected to be
 * occupied only when its node is busy and another process has that same node open. The helper that
 * asks also initializes the checker, so loops uninitialize it between rows. Two tests use a real
 * process and the real /proc instead.
 */
#include "CheckerFixture.h"
#include "ProcessScan.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Fixture::HostBuffer;
using namespace std::string_literals;

// A cgroup line as a Flatpak scope has it. The reported id is what stands between "app-flatpak-"
// and the last "-4711.scope", here "org.gnome.Cheese".
constexpr const char* FlatpakCheese = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                      "app-flatpak-org.gnome.Cheese-4711.scope";
// In a snap scope the name comes from the part between the first two dots, so this line is
// reported as "obs-studio".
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
        // Both nodes start busy, so a negative answer in a test that leaves this set alone comes
        // from the search for holders.
        probe->busyNodes = {"video0", "video2"};
    }

    // Initializes the checker on every call and leaves it initialized. The buffers are not cleared
    // here, so a test that asks twice still sees the earlier text unless the second answer
    // overwrites it.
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

// The kernel cuts /proc/<pid>/comm to 15 bytes; the name comes whole from the program's file,
// else from the first word of the command line, and from comm only when neither can be read.
TEST_F(OccupancyTest, HolderIsNamedByItsProgramsFileWhole)
{
    const struct {
        const char* label;
        const char* executable;  // where /proc/<pid>/exe leads; none when null
        std::optional<std::string> commandLine;  // /proc/<pid>/cmdline; none when nullopt
        const char* expected;
    } cases[] = {
        {"its program's file, not its title", "/usr/bin/gnome-control-center", "settings: main window\0--overview\0"s,
         "gnome-control-center"},
        {"its program's file, replaced while it runs", "/usr/bin/gnome-control-center (deleted)",
         "/usr/bin/gnome-control-center\0"s, "gnome-control-center"},
        {"no file: its first argument's file name", nullptr,
         "/usr/libexec/gnome-control-center-search-provider\0--gapplication-service\0"s,
         "gnome-control-center-search-provider"},
        {"no file: a title set with spaces", nullptr, "/opt/google/chrome/chrome --type=renderer\0"s, "chrome"},
        {"no file: an argument without a folder", nullptr, "obs\0--startvirtualcam\0"s, "obs"},
        {"no file: the first argument, not a later file's", nullptr,
         "/usr/bin/obs\0--profile\0/home/user/.config/obs-studio/basic/profiles/Live\0"s, "obs"},
        {"no file, no arguments (a process that is ending)", nullptr, ""s, "gnome-control-c"},
        {"neither can be read", nullptr, std::nullopt, "gnome-control-c"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        // The name given here is already cut as the kernel would cut it: "gnome-control-c" has
        // exactly 15 characters. Getting it back shows that comm was the source.
        addProcess(100, "gnome-control-c", {devRoot / "video0"});
        if (row.executable != nullptr) {
            // The link's target need not exist on the test machine, since creating a symbolic link
            // does not look at it.
            std::filesystem::create_symlink(row.executable, procRoot / "100/exe");
        }
        // An empty string still creates the file and nullopt creates none, which keeps "no
        // arguments" and "cannot be read" two different cases.
        if (row.commandLine) {
            std::ofstream(procRoot / "100/cmdline", std::ios::binary) << *row.commandLine;
        }
        EXPECT_TRUE(occupied(0));
        EXPECT_EQ(occupyingProcess.text(), row.expected);
        // Without this the next row's create_symlink would throw because 100/exe already exists,
        // and a command line could leak into a row that wants none.
        std::filesystem::remove_all(procRoot / "100");
        unInitializeVideoDeviceChecker();
    }
}

// A process of this machine whose program's name is longer than comm holds: a copy of sleep
// named "gnome-control-center", started with the camera's node open.
TEST_F(OccupancyTest, RealHolderIsNamedWhole)
{
    // The name has 20 characters, five more than comm holds, so a reader that used comm would
    // report "gnome-control-c".
    const auto program = tree.base() / "gnome-control-center";
    std::filesystem::copy_file("/bin/sleep", program);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // The descriptor's link names the node by its real path.
    devRoot = std::filesystem::canonical(devRoot);
    // The roots are changed before installEnvironment is called, so that the checker looks at the
    // real process list while the camera nodes stay in the temporary tree.
    procRoot = "/proc";
    installEnvironment();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file is opened in the child as descriptor 3, not in this process, so the child is the
    // one holder of the node.
    posix_spawn_file_actions_addopen(&actions, 3, (devRoot / "video0").c_str(), O_RDONLY, 0);
    std::string programPath = program.string();
    std::string forever = "infinity";
    // posix_spawn takes non-const argument pointers and a null at the end, which is why the texts
    // live in strings that outlast the call.
    char* arguments[] = {programPath.data(), forever.data(), nullptr};
    pid_t holder = 0;
    // posix_spawn returns once the program runs, its descriptors in place.
    const int spawned = posix_spawn(&holder, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
    // The answer is kept and judged only after the child is killed and reaped, because "sleep
    // infinity" would never end by itself.
    const bool occupiedNow = occupied(0);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(occupiedNow);
    EXPECT_EQ(occupyingProcess.text(), "gnome-control-center");
}

TEST_F(OccupancyTest, FreeCameraLeavesBuffersUntouched)
{
    // Each row meets one of the two conditions for an occupied camera and misses the other, so
    // neither is enough alone.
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
    // Three packaged holders and one ordinary one share the node. The two Cheese processes have
    // different names but the same scope, so they collapse into one id, and only "zoom" reaches
    // the process buffer.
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
    // Both "video2.log" and "video20" begin with the camera's node name, and the third path does
    // not exist. A match by name prefix would wrongly report camera 1 as held.
    const auto log = tree.base() / "video2.log";
    std::ofstream{log};
    addProcess(100, "recorder", {addDevNode("video20"), log, tree.base() / "missing"});
    EXPECT_FALSE(occupied(1));

    // The same node reached through another name still matches.
    std::filesystem::create_directories(devRoot / "v4l/by-id");
    std::filesystem::create_symlink(devRoot / "video2", devRoot / "v4l/by-id/usb-Torvane_KM89-video-index0");
    addProcess(101, "browser", {devRoot / "v4l/by-id/usb-Torvane_KM89-video-index0"});
    // Asked directly because the earlier occupied(1) has already initialized the checker.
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
    // Process 150 gets a directory but no descriptor listing. The scan must go on to 160, which
    // comes after it.
    std::filesystem::create_directories(procRoot / "150");
    addProcess(160, "cheese", {devRoot / "video0"});
    // Turns tracing on, which is off by default, and must come before the checker is initialized
    // in occupied().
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
    // One packaged and one ordinary holder, so both buffers would have something to receive and a
    // null one is really put to the test.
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
    // Each id has 5 + 100 = 105 characters, so three of them with two separators make 317. The
    // expected 259 characters end 47 characters into the third id.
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
    // The fixture's plain file has to go first, since create_symlink fails on a name that exists.
    // The node then leads to a real character device, and /dev/zero serves as a different device
    // of the same kind.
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
    // A hard link shares the inode with the node, so comparing device and inode alone would count
    // this process as a holder.
    std::filesystem::create_hard_link(devRoot / "video0", outside);
    addProcess(100, "indexer", {outside});
    EXPECT_FALSE(occupied(0));
    EXPECT_TRUE(occupyingProcess.untouched());
}

TEST_F(OccupancyTest, CapturingHolderIsNamedBeforeOneThatOnlyHoldsTheNode)
{
    // All three processes hold the node, but only 200 maps it. It is named although 100 has the
    // lower pid.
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
    // The descriptor must stay open until the scan has returned, or this process would no longer
    // be a holder.
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    std::string ownName;
    // getline drops the newline that ends comm, which would otherwise spoil the comparison.
    std::getline(std::ifstream("/proc/self/comm"), ownName);
    const auto apps = Vistrel::ProcessScan("/proc", "/dev", 0).appsHolding("/dev/null");
    ::close(descriptor);
    // Other processes may have /dev/null open too, so the test looks for its own entry and does
    // not compare the whole list.
    EXPECT_NE(std::find(apps.begin(), apps.end(), Vistrel::ActiveApp{ownName, false}), apps.end());
}

}  // namespace
