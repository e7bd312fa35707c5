/*
 * Lays out a throwaway machine as plain files: sysfs, dev and proc roots under one temporary tree,
 * which the constructor installs as the checker's environment. Tests then add cameras, processes
 * and mappings as the folders, links and text lines a Linux system would show. The probe opens
 * nothing; it records which nodes were asked about and reads busy ones from a set the test fills.
 * A test initializes the checker itself, and teardown always ends it.
 */
#include "CheckerFixture.h"

#include "shared/DevicePath.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fstream>

namespace Fixture {

namespace fs = std::filesystem;

namespace {

// Not zero, so text() of an untouched buffer is full length and can't pass for an empty string.
constexpr char Marker = '~';

}  // namespace

std::optional<bool> FixtureNodeProbe::isCaptureNode(const fs::path& node) const
{
    // Kept by file name alone, so tests can ask for "video0" without the temporary dev root.
    askedNodes.insert(node.filename().string());
    return std::nullopt;
}

bool FixtureNodeProbe::canStart(const fs::path& node) const
{
    return busyNodes.count(node.filename().string()) == 0;
}

HostBuffer::HostBuffer()
{
    std::memset(bytes, Marker, sizeof bytes);
}

bool HostBuffer::untouched() const
{
    return std::all_of(std::begin(bytes), std::end(bytes), [](char byte) { return byte == Marker; });
}

std::string HostBuffer::text() const
{
    // The bound keeps the read inside the buffer when a call left no terminator.
    return std::string(bytes, strnlen(bytes, sizeof bytes));
}

CheckerTest::CheckerTest()
    : devRoot(tree.base() / "dev")
    , procRoot(tree.base() / "proc")
{
    fs::create_directories(devRoot);
    fs::create_directories(procRoot);
    fs::create_directories(tree.sysRoot() / "class/video4linux");
    installEnvironment();
}

CheckerTest::~CheckerTest()
{
    // The checker goes first: one that outlived the test would still hold the fixture's roots,
    // because a new environment only reaches a new checker.
    unInitializeVideoDeviceChecker();
    Vistrel::setCheckerEnvironment(Vistrel::CheckerEnvironment::system());
}

// Returns the device's sysfs folder; removing it unplugs the camera but leaves its files under
// devRoot.
fs::path CheckerTest::addCamera(const std::string& port, unsigned vendor, unsigned product, const std::string& serial,
                                const std::string& captureNode, const std::string& metadataNode,
                                const std::string& label)
{
    const auto device = tree.addUsbDevice(port, vendor, product, serial);
    const auto interface = tree.addUsbInterface(device, 0);
    tree.addVideoNode(interface, captureNode, label, 0);
    tree.addVideoNode(interface, metadataNode, label, 1);
    addDevNode(captureNode);
    addDevNode(metadataNode);
    return device;
}

fs::path CheckerTest::addDevNode(const std::string& name)
{
    const auto node = devRoot / name;
    std::ofstream{node};
    return node;
}

void CheckerTest::addProcess(pid_t pid, const std::string& name, const std::vector<fs::path>& openFiles,
                             const std::string& cgroup)
{
    const auto folder = procRoot / std::to_string(pid);
    fs::create_directories(folder / "fd");
    Sim::SysfsTree::write(folder, "comm", name);
    Sim::SysfsTree::write(folder, "cgroup", cgroup);
    // Numbering starts after the standard streams 0 to 2, so two open files become fd/3 and fd/4.
    int descriptor = 3;
    for (const auto& file : openFiles) {
        fs::create_symlink(file, folder / "fd" / std::to_string(descriptor++));
    }
}

void CheckerTest::addMapping(pid_t pid, const fs::path& node)
{
    struct stat status {};
    // Needs the node's file to exist. A failed ASSERT here leaves only this helper, not the
    // calling test.
    ASSERT_EQ(::stat(node.c_str(), &status), 0) << node;
    char line[256];
    std::snprintf(line, sizeof line, "7f1c2a000000-7f1c2a400000 rw-s 00000000 %02x:%02x %llu %s\n", major(status.st_dev),
                  minor(status.st_dev), static_cast<unsigned long long>(status.st_ino), node.c_str());
    // Appending lets one process map several nodes; its folder must already exist from addProcess.
    // The extra line is an ordinary program mapping that a reader has to pass over.
    std::ofstream(procRoot / std::to_string(pid) / "maps", std::ios::app)
        << "55d0c0a00000-55d0c0a21000 r-xp 00000000 08:01 131 /usr/bin/app\n"
        << line;
}

std::string CheckerTest::pathOf(const std::string& videoNode) const
{
    const KYTSDK::Platform::SysfsRoot sysfs(tree.sysRoot());
    const KYTSDK::Platform::DevicePath devicePath(sysfs);
    const auto node = devicePath.nodeNamed(KYTSDK::Platform::DeviceKind::Video, videoNode);
    return node ? devicePath.pathOf(*node).value_or("") : "";
}

void CheckerTest::installEnvironment(bool traceEnabled)
{
    Vistrel::setCheckerEnvironment({tree.sysRoot(), devRoot, procRoot, SelfPid, probe, traceEnabled});
}

}  // namespace Fixture
