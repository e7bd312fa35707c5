/*
 * Checks the controller's audio operations against a simulated device: volumes, mutes, ranges and
 * the noise reduction flag. A typical test plugs a model with a preset state through open(), calls
 * the controller, then compares the result code, the outputs, the recorded device calls and the
 * log. Three routes appear: block 13 is cached at open and written back by a worker, block 17 is
 * read again for every call, and chip models skip the extension unit. Time is virtual; the last
 * test moves it by hand to catch the worker in the middle of a write.
 */
#include "AudioLightingBench.h"

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using KYTSDK::KytResult;

// Model ids handed to open() and controllerFor(). The model decides which route an audio call
// takes, so exchanging one changes what a test exercises.
constexpr int kVX27 = 10;
constexpr int kModel9 = 9;
constexpr int kVX62 = 7;
constexpr int kVX29 = 11;
constexpr int kVX48G2 = 17;
constexpr int kKM89 = 33;

// Offsets 1, 2, 3 and 5 hold HDMI, line-in, microphone and headphone, hence the 11, 12, 3 and 200
// expected from the getters. The other offsets carry distinct fillers, so a write that disturbs a
// neighbouring byte is noticed.
const Sim::Bytes kVolumeBlock = {0xA0, 11, 12, 3, 0xB0, 200, 0xC0, 0xD0};

class ControllerAudioTest : public AudioLightingBench {
protected:
    // Under AutoAdvance no test has to move the clock itself; a derived fixture passes Manual when
    // it needs to hold time still.
    explicit ControllerAudioTest(Sim::VirtualClock::Mode mode = Sim::VirtualClock::Mode::AutoAdvance)
        : AudioLightingBench(mode)
    {
    }

    // Every audio operation of the controller, with placeholder arguments.
    static std::vector<NamedOperation> audioOperations()
    {
        // The lambdas capture nothing and name these variables directly, so they must be static:
        // the operations run after this function has returned. The entries share them, so a getter
        // that succeeded would change the argument of a later setter. The table therefore suits
        // calls that are expected to be refused.
        static int level = 0;
        static bool flag = false;
        return {
            {"getHDMIVolume", [](Controller& c) { return c.getHDMIVolume(level); }},
            {"setHDMIVolume", [](Controller& c) { return c.setHDMIVolume(level); }},
            {"getLineInVolume", [](Controller& c) { return c.getLineInVolume(level); }},
            {"setLineInVolume", [](Controller& c) { return c.setLineInVolume(level); }},
            {"getMicVolume", [](Controller& c) { return c.getMicVolume(level); }},
            {"setMicVolume", [](Controller& c) { return c.setMicVolume(level); }},
            {"getHeadphoneVolume", [](Controller& c) { return c.getHeadphoneVolume(level); }},
            {"getHDMIVolumeMute", [](Controller& c) { return c.getHDMIVolumeMute(flag); }},
            {"setHDMIVolumeMute", [](Controller& c) { return c.setHDMIVolumeMute(flag); }},
            {"getLineInVolumeMute", [](Controller& c) { return c.getLineInVolumeMute(flag); }},
            {"setLineInVolumeMute", [](Controller& c) { return c.setLineInVolumeMute(flag, flag); }},
            {"getMicVolumeMute", [](Controller& c) { return c.getMicVolumeMute(flag); }},
            {"setMicVolumeMute", [](Controller& c) { return c.setMicVolumeMute(flag); }},
            {"getHeadphoneVolumeMute", [](Controller& c) { return c.getHeadphoneVolumeMute(flag); }},
            {"getHDMIVolumeRange", [](Controller& c) { return c.getHDMIVolumeRange(level, level, level); }},
            {"getLineInVolumeRange", [](Controller& c) { return c.getLineInVolumeRange(level, level, level); }},
            {"getMicVolumeRange", [](Controller& c) { return c.getMicVolumeRange(level, level, level); }},
            {"getHeadphoneVolumeRange", [](Controller& c) { return c.getHeadphoneVolumeRange(level, level, level); }},
        };
    }

    // No test here expects a volume of -1, so a getter that reports success without writing its
    // output is caught by the comparison that follows.
    struct Volumes {
        int hdmi = -1;
        int lineIn = -1;
        int mic = -1;
        int headphone = -1;
    };

    // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions cannot be used in a
    // function that returns a value; one failing getter also leaves the other three checked.
    static Volumes volumesOf(Controller& controller)
    {
        Volumes volumes;
        EXPECT_EQ(controller.getHDMIVolume(volumes.hdmi), 0);
        EXPECT_EQ(controller.getLineInVolume(volumes.lineIn), 0);
        EXPECT_EQ(controller.getMicVolume(volumes.mic), 0);
        EXPECT_EQ(controller.getHeadphoneVolume(volumes.headphone), 0);
        return volumes;
    }
};

TEST_F(ControllerAudioTest, ClosedControllerAndUnsupportedModelAnswerTheFrameCodes)
{
    // The volume block is present, so the -12 comes from the controller not being open and not
    // from missing data.
    Controller& closed = controllerFor(kVX27, "C1", blocks({{13, kVolumeBlock}}));
    expectEach(closed, audioOperations(), -12, "WARNING", "Device is not opened");
    // VX62 has an extension unit but no audio path at all.
    Controller& vx62 = open(kVX62, "V1");
    expectEach(vx62, audioOperations(), -2, "DEBUG", "Not supported.");
    // An empty call list shows that the refusals were decided without asking the device.
    EXPECT_TRUE(callKinds().empty());
}

TEST_F(ControllerAudioTest, ClosingAgainEndsInTheClosedAnswer)
{
    Controller& controller = open(kVX27, "C1", blocks({{13, kVolumeBlock}}));
    controller.closeDevice();
    // The getter must leave this 5 alone: after closing, neither the value 11 cached at open nor a
    // default may reach the caller.
    int volume = 5;
    EXPECT_EQ(controller.getHDMIVolume(volume), -12);
    EXPECT_EQ(controller.setHDMIVolume(volume), -12);
    EXPECT_EQ(volume, 5);
}

TEST_F(ControllerAudioTest, VolumeGettersReadTheBlockCachedAtOpen)
{
    for (const int modelId : {kModel9, kVX27}) {
        SCOPED_TRACE(modelId);
        // A serial per model, M9 and M10, keeps the two simulated devices apart within the one
        // bench.
        const std::string serial = "M" + std::to_string(modelId);
        Controller& controller = open(modelId, serial, blocks({{13, kVolumeBlock}}));
        // The device changing its block afterwards is not seen: the cache stays authoritative.
        m_bench->device(serial)->updateState(
            [](nlohmann::json& state) { state["extensionUnit"]["blocks"][0]["data"] = Sim::Bytes(8, 0); });
        // The device block is all zeros by now, so a getter that went to the device would return 0
        // instead of the values seen at open.
        const Volumes volumes = volumesOf(controller);
        EXPECT_EQ(volumes.hdmi, 11);
        EXPECT_EQ(volumes.lineIn, 12);
        EXPECT_EQ(volumes.mic, 3);
        EXPECT_EQ(volumes.headphone, 200);
        EXPECT_TRUE(callKinds().empty());
    }
}

TEST_F(ControllerAudioTest, VolumeSettersStoreTheLowByteAndTheWorkerWritesTheWholeBlock)
{
    struct Case {
        int value;
        std::uint8_t stored;
    };
    // The stored byte is the value modulo 256: 300 - 256 = 44, and -1 becomes 255. Out of range
    // input is therefore accepted with result 0, not refused.
    const Case cases[] = {{75, 75}, {300, 44}, {-1, 255}, {0, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        const std::string serial = "S" + std::to_string(test.value);
        Controller& controller = open(kVX27, serial, blocks({{13, kVolumeBlock}}));
        ASSERT_EQ(controller.setHDMIVolume(test.value), 0);
        ASSERT_EQ(controller.setLineInVolume(test.value), 0);
        ASSERT_EQ(controller.setMicVolume(test.value), 0);
        // Read back at once, whether or not the worker has written yet.
        const Volumes volumes = volumesOf(controller);
        EXPECT_EQ(volumes.hdmi, test.stored);
        EXPECT_EQ(volumes.lineIn, test.stored);
        EXPECT_EQ(volumes.mic, test.stored);
        EXPECT_EQ(volumes.headphone, 200);
        // Closing lets the worker finish what is pending.
        controller.closeDevice();
        // How many writes three settings cause depends on when the worker runs. The test asks for
        // at least one and compares the last, which must carry all three new bytes and the
        // untouched fillers.
        const std::vector<Sim::Bytes> written = writesTo(13);
        ASSERT_FALSE(written.empty());
        const Sim::Bytes expected = {0xA0, test.stored, test.stored, test.stored, 0xB0, 200, 0xC0, 0xD0};
        EXPECT_EQ(written.back(), expected);
        EXPECT_EQ(blockOf(serial, 13), expected);
        // The narrowing of 300 and -1 is silent: it must not leave a warning.
        EXPECT_TRUE(logged("WARNING").empty());
    }
}

TEST_F(ControllerAudioTest, VolumeBlockTooShortIsRefusedWithNothingStored)
{
    // Bytes 0 to 2 only: HDMI and line-in fit, the microphone (3) and headphone (5) do not.
    Controller& shortBlock = open(kVX27, "S1", blocks({{13, {1, 2, 3}}}));
    // This 9 serves twice: as the output that the refused headphone read must not touch, and as
    // the value then stored for line-in.
    int volume = 9;
    EXPECT_EQ(shortBlock.setMicVolume(volume), -13);
    EXPECT_EQ(shortBlock.getHeadphoneVolume(volume), -13);
    EXPECT_EQ(volume, 9);
    ASSERT_EQ(shortBlock.setLineInVolume(volume), 0);
    shortBlock.closeDevice();
    // Exactly one write, still three bytes long. The refused microphone call neither extended the
    // block nor queued a write of its own.
    EXPECT_EQ(writesTo(13), (std::vector<Sim::Bytes>{{1, 2, 9}}));
}

TEST_F(ControllerAudioTest, ExtensionUnitRangesAreFixedAndAskNothing)
{
    struct Case {
        const char* name;
        // The three references receive minimum, maximum and step, in that order.
        std::function<KytResult(Controller&, int&, int&, int&)> call;
        int maximum;
    };
    const Case cases[] = {
        {"hdmi", [](Controller& c, int& a, int& b, int& s) { return c.getHDMIVolumeRange(a, b, s); }, 20},
        {"line-in", [](Controller& c, int& a, int& b, int& s) { return c.getLineInVolumeRange(a, b, s); }, 20},
        {"mic", [](Controller& c, int& a, int& b, int& s) { return c.getMicVolumeRange(a, b, s); }, 4},
        {"headphone", [](Controller& c, int& a, int& b, int& s) { return c.getHeadphoneVolumeRange(a, b, s); }, 20},
    };
    Controller& vx27 = open(kVX27, "R1", blocks({{13, kVolumeBlock}}));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // -7 occurs in no expected range, so each of the three outputs has to be written to pass.
        int range[3] = {-7, -7, -7};
        ASSERT_EQ(test.call(vx27, range[0], range[1], range[2]), 0);
        EXPECT_EQ(std::vector<int>(range, range + 3), (std::vector<int>{0, test.maximum, 1}));
    }
    // VX29 reaches its headphone level through selector 17 but shares the fixed range.
    Controller& vx29 = open(kVX29, "R2");
    int range[3] = {};
    ASSERT_EQ(vx29.getHeadphoneVolumeRange(range[0], range[1], range[2]), 0);
    EXPECT_EQ(std::vector<int>(range, range + 3), (std::vector<int>{0, 20, 1}));
    EXPECT_TRUE(callKinds().empty());
}

TEST_F(ControllerAudioTest, VX29HeadphoneByteSplitsIntoVolumeAndMute)
{
    struct Case {
        std::uint8_t byte;
        int volume;
        bool muted;
    };
    // The top bit is the mute flag and the low seven bits are the volume: 0x85 is 0x80 + 5, so
    // muted at 5. 0x7F is the largest volume, 127, without mute, and 0x80 is mute at volume 0.
    const Case cases[] = {{0x85, 5, true}, {0x05, 5, false}, {0x7F, 127, false}, {0x80, 0, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.byte));
        const std::string serial = "H" + std::to_string(test.byte);
        // The filler 0x33 would read as volume 51, not muted, so taking a byte other than offset 9
        // gives a wrong answer.
        Sim::Bytes block(12, 0x33);
        block[9] = test.byte;
        Controller& controller = open(kVX29, serial, blocks({{17, block}}));
        int volume = -1;
        // Starting from the opposite value forces the getter to write its output.
        bool muted = !test.muted;
        ASSERT_EQ(controller.getHeadphoneVolume(volume), 0);
        ASSERT_EQ(controller.getHeadphoneVolumeMute(muted), 0);
        EXPECT_EQ(volume, test.volume);
        EXPECT_EQ(muted, test.muted);
        // Unlike block 13, this block is not cached: both getters ask for the length and then the
        // data again.
        EXPECT_EQ(callKinds(), (std::vector<std::string>{"xu.length", "xu.get", "xu.length", "xu.get"}));
    }
}

TEST_F(ControllerAudioTest, VX29HeadphoneReadFailuresKeepTheOutputs)
{
    struct Case {
        const char* failingCall;
        std::size_t blockSize;
        KytResult result;
        const char* message;
    };
    // The headphone byte is at offset 9, so ten bytes are the least that works. The first two
    // cases have that size and fail in a device call; the last has nine bytes and fails without
    // one.
    const Case cases[] = {
        {"xu.length", 10, -13, "Failed to get extension size"},
        {"xu.get", 10, -13, "Failed to get headphone data"},
        {nullptr, 9, -13, "Extension block is too short. [Selector: 17, Size: 9, Needed: 10]"},
    };
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        const std::string serial = "F" + std::to_string(index++);
        Controller& controller = open(kVX29, serial, blocks({{17, Sim::Bytes(test.blockSize, 0x85)}}));
        // A successful read of 0x85 would give 5 and true, so 42 and false surviving proves that
        // the failure left both outputs alone.
        int volume = 42;
        bool muted = false;
        // The failure is armed separately before each getter, because both have to run into it.
        if (test.failingCall)
            failNext(serial, test.failingCall);
        EXPECT_EQ(controller.getHeadphoneVolume(volume), test.result);
        if (test.failingCall)
            failNext(serial, test.failingCall);
        EXPECT_EQ(controller.getHeadphoneVolumeMute(muted), test.result);
        EXPECT_EQ(volume, 42);
        EXPECT_FALSE(muted);
        // Each getter logs under its own name, and nothing else may warn, since the whole list is
        // compared.
        EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "getHeadphoneVolume", test.message),
                                                  record("WARNING", "getHeadphoneVolumeMute", test.message)}));
    }
}

TEST_F(ControllerAudioTest, VX29HeadphoneWriteFailuresAreTheSettersOwn)
{
    // The block is long enough and readable, which leaves the write as the step that fails in both
    // setters.
    Controller& controller = open(kVX29, "W1", blocks({{17, Sim::Bytes(10, 0x05)}}));
    failNext("W1", "xu.set");
    EXPECT_EQ(controller.setHeadphoneVolume(20), -13);
    failNext("W1", "xu.set");
    EXPECT_EQ(controller.setHeadphoneVolumeMute(true), -13);
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "setHeadphoneVolume", "Failed to set headphone data"),
                                              record("WARNING", "setHeadphoneVolumeMute", "Failed to set headphone data")}));
}

TEST_F(ControllerAudioTest, RealtekModelsAnswerThroughTheChip)
{
    // Chip models take their levels from named state entries instead of blocks. The negative
    // microphone level shows that the sign survives; squeezed into a byte, -18 would come back as
    // 238.
    Controller& box = open(kVX48G2, "G1", {{"hdmiVolume", 7}, {"micVolume", -18}});
    int volume = 0;
    ASSERT_EQ(box.getHDMIVolume(volume), 0);
    EXPECT_EQ(volume, 7);
    ASSERT_EQ(box.getMicVolume(volume), 0);
    EXPECT_EQ(volume, -18);
    // The chip path takes the value as it comes, with no byte coercion.
    ASSERT_EQ(box.setLineInVolume(300), 0);
    EXPECT_EQ(m_bench->device("G1")->state()["lineInVolume"], 300);
    ASSERT_EQ(box.setLineInVolumeMute(false, true), 0);
    // One line-in mute call affects two mixer states, so both are compared.
    EXPECT_EQ(m_bench->device("G1")->state()["usbOutMixer"], 0x5);
    EXPECT_EQ(m_bench->device("G1")->state()["headphoneMixer"], 0x7);
    // Starts as true so that the getter must actually write false.
    bool muted = true;
    ASSERT_EQ(box.getLineInVolumeMute(muted), 0);
    EXPECT_FALSE(muted);
    // rfind with position 0 can match only at the start, so it returns 0 exactly for kinds
    // beginning with "xu.". None may appear: this route bypasses the extension unit.
    for (const std::string& kind : callKinds())
        EXPECT_NE(kind.rfind("xu.", 0), 0u) << kind;

    // A failing chip call comes back unchanged, without a text of this layer.
    failNext("G1", "chip.AT_Audio_Set_HdmiDPRX_VolumeGain");
    // Drops the records of the earlier calls, so that the loop below judges the failing call
    // alone.
    forgetLog();
    EXPECT_EQ(box.setHDMIVolume(3), -13);
    // Other layers may warn under their own tags; the loop objects only to a warning carrying the
    // controller's tag.
    for (const LogCapture::Record& line : logged("WARNING"))
        EXPECT_NE(line.tag, "KYTDeviceControllerImpl") << line;
}

TEST_F(ControllerAudioTest, ActiveNoiseReductionIsBitOneOfByteFour)
{
    struct Case {
        std::uint8_t byte;
        bool enabled;
    };
    // 0xFD has every bit set except bit 1, so testing the byte for non-zero instead of masking it
    // would wrongly report enabled.
    for (const Case& test : {Case{0x02, true}, Case{0xFD, false}}) {
        SCOPED_TRACE(static_cast<int>(test.byte));
        const std::string serial = "N" + std::to_string(test.byte);
        // The 0xFF bytes in front would read as enabled, which exposes a wrong offset in the 0xFD
        // case.
        Controller& camera = open(kKM89, serial, blocks({{21, {0xFF, 0xFF, 0xFF, 0xFF, test.byte}}}));
        bool enabled = !test.enabled;
        ASSERT_EQ(camera.getActiveNoiseReductionMode(enabled), 0);
        EXPECT_EQ(enabled, test.enabled);
    }
}

TEST_F(ControllerAudioTest, ActiveNoiseReductionFailuresAreWarnings)
{
    // Shared by the three failing calls below and checked once at the end: none of them may
    // overwrite it.
    bool enabled = true;
    Controller& closed = controllerFor(kKM89, "C1");
    EXPECT_EQ(closed.getActiveNoiseReductionMode(enabled), -12);
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "getActiveNoiseReductionMode", "Device is not opened")}));

    // Unsupported is logged as a failed read as well.
    Controller& vx27 = open(kVX27, "U1", blocks({{13, kVolumeBlock}}));
    EXPECT_EQ(vx27.getActiveNoiseReductionMode(enabled), -2);
    EXPECT_EQ(logged("WARNING"),
              (std::vector{record("WARNING", "getActiveNoiseReductionMode", "Failed to get extension.")}));

    // Four bytes end at offset 3, one short of the flag byte at offset 4.
    Controller& camera = open(kKM89, "S1", blocks({{21, {0, 0, 0, 0}}}));
    EXPECT_EQ(camera.getActiveNoiseReductionMode(enabled), -13);
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "getActiveNoiseReductionMode",
                                                     "Extension block is too short. [Selector: 21, Size: 4, "
                                                     "Needed: 5]")}));
    EXPECT_TRUE(enabled);
}

// The worker holds the volume mutex for the whole device write; a getter arriving meanwhile
// waits for it instead of reading a block that is being sent.
class ControllerVolumeWorkerTest : public ControllerAudioTest {
protected:
    // With a manual clock a device write with latency stays unfinished until the test calls
    // advance(), which makes the overlap repeatable.
    ControllerVolumeWorkerTest() : ControllerAudioTest(Sim::VirtualClock::Mode::Manual) {}
};

TEST_F(ControllerVolumeWorkerTest, GetterWaitsForTheWriteInProgress)
{
    Controller& controller = open(kVX27, "W1", blocks({{13, kVolumeBlock}}));
    // Set after open(), because any latency during opening would wait for an advance that nobody
    // makes.
    m_bench->device("W1")->setLatency(10ms);
    const auto start = m_clock->now();

    // The setter returns although no virtual time has passed, so the write has to be running on
    // another thread.
    ASSERT_EQ(controller.setHDMIVolume(17), 0);
    // The worker is now inside its write, asleep on the device's latency.
    m_clock->waitForSleepers(1);
    // This tells only that the reader thread has started, not that it already waits for the mutex.
    // Either order satisfies the checks: an early getter is held until the write ends, and a late
    // one runs after the advance.
    std::promise<void> reading;
    auto reader = std::async(std::launch::async, [&] {
        reading.set_value();
        int volume = 0;
        const KytResult result = controller.getHDMIVolume(volume);
        return std::make_tuple(result, volume, m_clock->now());
    });
    reading.get_future().wait();
    m_clock->advance(10ms);
    // Collects the reader before the controller is closed, so the getter never overlaps
    // closeDevice().
    const auto [result, volume, answeredAt] = reader.get();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(volume, 17);
    // The time was taken right after the getter returned; an answer given during the write would
    // show a difference of 0.
    EXPECT_GE(answeredAt - start, 10ms);
    // Removes the latency before closing, since a pending write would otherwise sleep on a clock
    // that no longer moves.
    m_bench->device("W1")->setLatency(0ms);
    controller.closeDevice();
    EXPECT_EQ(writesTo(13).front(), (Sim::Bytes{0xA0, 17, 12, 3, 0xB0, 200, 0xC0, 0xD0}));
}

}  // namespace
