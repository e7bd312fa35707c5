#pragma once

#include "CheckerEnvironment.h"
#include "sim/SysfsTree.h"
#include "Vistrel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Fixture {

// Answers the node questions for fixture nodes, which are plain files: capture or not is
// left to sysfs, and a node is busy when the test says so.
class FixtureNodeProbe final : public Vistrel::VideoNodeProbe {
public:
    std::optional<bool> isCaptureNode(const std::filesystem::path& node) const override;
    bool canStart(const std::filesystem::path& node) const override;

    std::set<std::string> busyNodes;
    // Every node the checker opened to ask whether it captures.
    mutable std::set<std::string> askedNodes;
};

// A host text buffer pre-filled with a marker, to see whether a call wrote to it.
struct HostBuffer {
    HostBuffer();
    bool untouched() const;
    std::string text() const;

    char bytes[VISTREL_TEXT_BUFFER_SIZE];
};

// Fixture sysfs, dev and proc roots installed as the checker's environment; the checker is
// destroyed and the system environment restored after each test.
class CheckerTest : public ::testing::Test {
protected:
    static constexpr pid_t SelfPid = 4242;
    static constexpr unsigned MakerVendor = 0xd7e3;

    CheckerTest();
    ~CheckerTest() override;

    // A USB camera with a capture node (sysfs index 0) and its metadata node (index 1).
    std::filesystem::path addCamera(const std::string& port, unsigned vendor, unsigned product,
                                    const std::string& serial, const std::string& captureNode,
                                    const std::string& metadataNode, const std::string& label);
    // The node's file under the fixture dev root: a plain file whose inode identifies it.
    std::filesystem::path addDevNode(const std::string& name);
    // A process with its comm name, descriptors leading to `openFiles`, and a cgroup line.
    void addProcess(pid_t pid, const std::string& name, const std::vector<std::filesystem::path>& openFiles,
                    const std::string& cgroup = "0::/user.slice/user-1000.slice/session-2.scope");
    // The process maps the node's buffers, as one capturing from it does.
    void addMapping(pid_t pid, const std::filesystem::path& node);
    std::string pathOf(const std::string& videoNode) const;
    void installEnvironment(bool traceEnabled = false);

    Sim::SysfsTree tree;
    std::filesystem::path devRoot;
    std::filesystem::path procRoot;
    std::shared_ptr<FixtureNodeProbe> probe = std::make_shared<FixtureNodeProbe>();
};

}  // namespace Fixture
