/*
 * Checks how SysfsRoot reads a sysfs-like tree: text and hex attributes, class listings and links.
 * Tests write attributes into a scratch folder or let the tree builder add devices. Missing or
 * unusable input has to come back as an empty optional or an empty list.
 */
#include "shared/SysfsRoot.h"

#include "sim/SysfsTree.h"

#include <gtest/gtest.h>

namespace {

using KYTSDK::Platform::SysfsRoot;

class SysfsRootTest : public ::testing::Test {
protected:
    Sim::SysfsTree tree;
    SysfsRoot sysfs{tree.sysRoot()};
    // Uses tree in its initialiser, so it must stay declared after it.
    std::filesystem::path folder = tree.sysRoot() / "devices/attributes";

    void SetUp() override { std::filesystem::create_directories(folder); }
};

TEST_F(SysfsRootTest, TextAttributesAreTrimmed)
{
    Sim::SysfsTree::write(folder, "product", "  Torvane VX48G2 \t");
    EXPECT_EQ(sysfs.readText(folder, "product"), "Torvane VX48G2");
    EXPECT_EQ(sysfs.readText(folder, "missing"), std::nullopt);
}

TEST_F(SysfsRootTest, LinkedFolderIsNoAttribute)
{
    const auto video = tree.addVideoNode(tree.addUsbInterface(tree.addUsbDevice("1-2", 0xd7e3, 0xb10c), 0), "video0",
                                         "Camera", 0);
    // The entry exists, but it links to a folder and so has no text to read.
    EXPECT_EQ(sysfs.readText(video, "device"), std::nullopt);
}

TEST_F(SysfsRootTest, HexAttributesTakeBothSysfsSpellings)
{
    // The whole text must be hex digits after an optional 0x: "12g" fails although it starts with
    // a number. "00" gives 0, which is not the same as the empty result of an empty file.
    const struct {
        const char* text;
        std::optional<unsigned long> value;
    } cases[] = {
        {"d7e3", 0xd7e3}, {"0x1af4", 0x1af4}, {"00", 0}, {"", std::nullopt},
        {"12g", std::nullopt}, {"-1", std::nullopt}, {"zz", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        Sim::SysfsTree::write(folder, "value", row.text);
        EXPECT_EQ(sysfs.readHex(folder, "value"), row.value);
    }
}

TEST_F(SysfsRootTest, ClassListIsInNaturalOrderAndLinksResolve)
{
    const auto interface = tree.addUsbInterface(tree.addUsbDevice("1-2", 0xd7e3, 0xb10c), 0);
    for (const char* name : {"video10", "video2", "video0"}) {
        tree.addVideoNode(interface, name, "Camera", 0);
    }
    // Plain text order would put video10 before video2.
    EXPECT_EQ(sysfs.listClass("video4linux"), (std::vector<std::string>{"video0", "video2", "video10"}));
    EXPECT_EQ(sysfs.resolveLink(sysfs.folder("class/video4linux/video2/device")), interface);
    EXPECT_EQ(sysfs.resolveLink(sysfs.folder("class/video4linux/video3")), std::nullopt);
    EXPECT_TRUE(sysfs.listClass("missing").empty());
}

}  // namespace
