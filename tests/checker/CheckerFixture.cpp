#include "CheckerFixture.h"

#include "platform/DevicePath.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Fixture {

namespace fs = std::filesystem;

namespace {

constexpr char Marker = '~';

}  // namespace

std::optional<bool> FixtureNodeProbe::isCaptureNode(const fs::path&) const
{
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
    unInitializeVideoDeviceChecker();
    Vistrel::setCheckerEnvironment(Vistrel::CheckerEnvironment::system());
}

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
    int descriptor = 3;
    for (const auto& file : openFiles) {
        fs::create_symlink(file, folder / "fd" / std::to_string(descriptor++));
    }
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
