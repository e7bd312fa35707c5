/*
 * Checks how LinuxSourceAvailability answers whether a camera or a sound card can be used. The
 * fixture puts one USB device with both functions in a sysfs tree and keeps a device folder beside
 * it, where plain files take the place of nodes. Both tests run a table of cases, with a new
 * object under test for each, and read the property by device path: 1 means available, 0 not
 * available, and no value that it cannot be told. For the sound card, a scripted answer takes the
 * place of the sound server.
 */
#include "platform/linux/LinuxSourceAvailability.h"
#include "shared/DevicePath.h"
#include "shared/ProbeElements.h"

#include "LogCapture.h"
#include "sim/SysfsTree.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

using namespace KYTSDK::Platform;

namespace {

// The sound server's answer, as scripted.
class ScriptedRecording final : public SoundCardRecording {
public:
    explicit ScriptedRecording(std::optional<bool> answer)
        : m_answer(answer)
    {
    }
    // No value stands for a missing server. The expectation also checks that the card's name was
    // worked out correctly from the device path.
    std::optional<bool> isRecordedFrom(const std::string& cardName) override
    {
        EXPECT_EQ(cardName, "card1");
        return m_answer;
    }

private:
    std::optional<bool> m_answer;
};

// One camera (d7e3:b119) whose capture node is video0, with its microphone, sound card card1.
class LinuxSourceAvailabilityTest : public ::testing::Test {
protected:
    LinuxSourceAvailabilityTest()
        : m_sysfs(m_tree.sysRoot())
    {
        const auto usbDevice = m_tree.addUsbDevice("1-4", 0xd7e3, 0xb119, "K1");
        m_tree.addVideoNode(m_tree.addUsbInterface(usbDevice, 0), "video0", "KM89", 0);
        m_tree.addSoundCard(m_tree.addUsbInterface(usbDevice, 1), "card1");
        // The folder must exist beforehand, since ofstream creates the file but not its parent
        // folders.
        std::filesystem::create_directories(deviceRoot() / "snd");
    }

    // The card must be in the tree already, as neither lookup is checked before it is
    // dereferenced.
    std::string soundCardPath() const
    {
        const DevicePath paths(m_sysfs);
        return *paths.pathOf(*paths.nodeNamed(DeviceKind::Audio, "card1"));
    }

    // Lies under the tree's own base, so the cases never touch the machine's /dev.
    std::filesystem::path deviceRoot() const { return m_tree.base() / "dev"; }

    std::string cameraPath() const
    {
        const DevicePath paths(m_sysfs);
        return *paths.pathOf(*paths.nodeNamed(DeviceKind::Video, "video0"));
    }

    Sim::SysfsTree m_tree;
    SysfsRoot m_sysfs;
    Sim::VirtualClock m_clock;
};

}  // namespace

TEST_F(LinuxSourceAvailabilityTest, CameraThatCannotBeTestedIsNotAvailableAndTheLogSaysWhy)
{
    const struct {
        const char* name;
        bool plainFile;  // a plain file opens and refuses every ioctl; no file does not open
        const char* call;
        int error;
    } cases[] = {
        {"no node", false, "open", ENOENT},
        {"no V4L2 node", true, "VIDIOC_REQBUFS", ENOTTY},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears the file of the case before; removing one that is not there is no error.
        std::filesystem::remove(deviceRoot() / "video0");
        if (testCase.plainFile)
            std::ofstream(deviceRoot() / "video0").put('\0');
        LinuxSourceAvailability availability(m_tree.sysRoot(), m_clock, deviceRoot());
        LogCapture log;

        // An untestable camera reads as 0, whereas the sound card below gives no value when
        // neither server nor device can answer.
        EXPECT_EQ(availability.readProperty(ProbeElements::kVideoSource, ProbeElements::kCheckAvailable, cameraPath()),
                  std::optional<std::int32_t>(0));

        // For the first case this gives "open of", the node's path, then "failed: errno 2" and the
        // system's text for it.
        const std::string message = std::string(testCase.call) + " of " + (deviceRoot() / "video0").string() +
                                    " failed: errno " + std::to_string(testCase.error) + " (" +
                                    std::strerror(testCase.error) + ")";
        const auto warnings = log.records("WARNING");
        // Looks for the record among all warnings, so others may be logged beside it.
        EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                            LogCapture::Record{"WARNING", "LinuxSourceAvailability", "readProperty", message}),
                  warnings.end())
            << message;
    }
}

// The sound server keeps the card's capture device open itself: only it can tell whether
// another client records. Without a server the device is tried directly.
TEST_F(LinuxSourceAvailabilityTest, SoundCardIsBusyWhileAClientOfTheServerRecordsFromIt)
{
    // The server's answer has to win over the device: the first case has a file that would open
    // and still expects 0, the second has none and still expects 1. The device decides only in the
    // last two.
    const struct {
        const char* name;
        std::optional<bool> recorded;
        bool pcmNode;
        std::optional<std::int32_t> available;
    } cases[] = {
        {"a client records", true, true, 0},
        {"nobody records", false, false, 1},
        {"no server, the device opens", std::nullopt, true, 1},
        {"no server, no device", std::nullopt, false, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // ALSA's name for the capture side (c) of device 0 on card 1, which must match card1 in
        // the tree.
        std::filesystem::remove(deviceRoot() / "snd" / "pcmC1D0c");
        if (testCase.pcmNode)
            std::ofstream(deviceRoot() / "snd" / "pcmC1D0c").put('\0');
        // The object under test takes ownership of the scripted answer, so each case makes a new
        // one.
        LinuxSourceAvailability availability(m_tree.sysRoot(), m_clock, deviceRoot(),
                                             std::make_unique<ScriptedRecording>(testCase.recorded));
        EXPECT_EQ(availability.readProperty(ProbeElements::kAudioSource, ProbeElements::kCheckAvailable, soundCardPath()),
                  testCase.available);
    }
}
