/*
 * Checks how the controller reads, edits and replaces the EDID table that the box keeps in flash.
 * A test opens a VX48G2 on a chosen table, optionally with an image of its own, calls the
 * controller, and compares the answer with the bytes the box then stores. Edits have to leave
 * valid checksums behind, and refused ones have to leave the table unwritten, which is checked in
 * the call log. Splitter modes and the lists of supported timings are covered as well. Loops that
 * reuse serial G1 have to close and unplug the box before the next round.
 */
#include "RealtekBench.h"

#include "../LogCapture.h"
#include "../../core/EdidImageBuilder.h"
#include "core/EDIDBytes.h"

namespace {

using KYTSDK::Device::Controller::KytEDIDDetailedTiming;
using TimingList = KYTSDK::KytList<KytEDIDDetailedTiming>;

// The rate is a whole number of hertz over 1, which is why textsOf can print the numerator alone.
KytEDIDDetailedTiming timing(int width, int height, unsigned rate)
{
    return KytEDIDDetailedTiming(KYTSDK::KytResolution(width, height), KYTSDK::KytFrameRate(rate, 1));
}

// Turns a list into strings such as 1920x1080@60, so that a mismatch prints readable timings.
std::vector<std::string> textsOf(const TimingList& list)
{
    std::vector<std::string> texts;
    for (std::uint64_t i = 0; i < list.size(); ++i) {
        const KytEDIDDetailedTiming entry = list.at(i);
        texts.push_back(std::to_string(entry.resolution.width) + "x" + std::to_string(entry.resolution.height) + "@"
                        + std::to_string(entry.frameRate.numerator));
    }
    return texts;
}

// 1920x1080 at 60 Hz in the base block, plus CTA descriptors of 2560x1440 at 60 Hz.
Bytes imageWithDescriptors(int ctaDescriptors)
{
    // 24150 is the pixel clock in units of 10 kHz: 241.5 MHz over (2560 + 160) x (1440 + 41)
    // pixels is about 59.95 Hz.
    EdidImageBuilder builder;
    for (int i = 0; i < ctaDescriptors; ++i)
        builder.ctaDescriptor(EdidImageBuilder::detailedTiming(24150, 2560, 160, 1440, 41));
    Bytes image = builder.build();
    // Runs last, over the finished bytes, since a later change would make the block sums wrong
    // again.
    KYTSDK::fixEDIDChecksums(image.data(), image.size());
    return image;
}

class RTKEDIDTest : public RealtekBench {
protected:
    // VX48G2 on table 6 (HDMI 2.0, 256 bytes) or table 0 (HDMI 2.1 at 144 Hz, 384 bytes).
    std::unique_ptr<Controller> openWithTable(int table, const Bytes& image = {})
    {
        // Tables are keyed by their number as text, so table 6 is stored under "6". Without an
        // image the bench keeps the table it has for the model.
        nlohmann::json state = {{"edidDefaultTable", table}};
        if (!image.empty())
            state["edidTables"] = {{std::to_string(table), image}};
        return openBox("VX48G2", "G1", state);
    }

    Bytes storedTable(int table) const
    {
        return state("G1")["edidTables"][std::to_string(table)].get<Bytes>();
    }

    bool tableWritten() const
    {
        // Covers the calls since openBox cleared the log, so a write made earlier does not count.
        const auto kinds = callKinds();
        return std::find(kinds.begin(), kinds.end(), "chip.AT_EDID_Flash_Set_table") != kinds.end();
    }
};

TEST_F(RTKEDIDTest, ExportTakesTheWholeTableOfTheCurrentVersion)
{
    for (const auto& [table, size] : {std::pair{6, 256u}, std::pair{0, 384u}}) {
        SCOPED_TRACE(table);
        auto controller = openWithTable(table);
        std::uint64_t reported = 0;
        ASSERT_EQ(controller->getEDIDSize(reported), 0);
        EXPECT_EQ(reported, size);
        Bytes exported(size);
        ASSERT_EQ(controller->exportEDID(exported.data(), exported.size()), 0);
        EXPECT_EQ(exported, storedTable(table));
        controller->close();
        ASSERT_TRUE(m_bench->unplug("G1").ok());
    }
}

TEST_F(RTKEDIDTest, ExportRefusesBuffersOfTheWrongLength)
{
    LogCapture log;
    auto controller = openWithTable(6);
    // 512 bytes are more than the 256 of table 6 and are still refused, so a larger buffer is no
    // substitute for asking getEDIDSize first.
    Bytes buffer(512);
    EXPECT_EQ(controller->exportEDID(buffer.data(), buffer.size()), -10);
    EXPECT_EQ(controller->exportEDID(nullptr, 256), -10);
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{{"WARNING", "RTKDeviceController", "exportEDID", "Buffer size is not enough"},
                                               {"WARNING", "RTKDeviceController", "exportEDID", "Buffer is nullptr"}}));
}

TEST_F(RTKEDIDTest, ImportWritesOnlyWellFormedImages)
{
    struct Case {
        const char* name;
        std::size_t byte;  // changed to break the image; 0 for none
        std::uint8_t value;
        KYTSDK::KytResult result;
    };
    for (const Case& entry : {Case{"header", 1, 0x00, -41}, Case{"base checksum", 127, 0x00, -41},
                              Case{"CTA checksum", 200, 0x55, -41}, Case{"good", 0, 0, 0}}) {
        SCOPED_TRACE(entry.name);
        auto controller = openWithTable(6);
        Bytes image = imageWithDescriptors(2);
        // Adding 1 + value changes the byte by less than 256, so the block no longer sums to zero.
        // Byte 1 of the header wraps from 0xFF to 0x00, byte 127 is the checksum of the base
        // block, and byte 200 lies in the CTA block and grows by 0x56.
        if (entry.byte != 0)
            image[entry.byte] = static_cast<std::uint8_t>(image[entry.byte] + 1 + entry.value);
        // Kept so that a refused import can be shown to leave the stored bytes as they were, not
        // merely to return an error.
        const Bytes before = storedTable(6);
        EXPECT_EQ(controller->importEDID(image.data(), image.size()), entry.result);
        EXPECT_EQ(storedTable(6), entry.result == 0 ? image : before);
        EXPECT_EQ(tableWritten(), entry.result == 0);
        controller->close();
        ASSERT_TRUE(m_bench->unplug("G1").ok());
    }
}

TEST_F(RTKEDIDTest, TimingsOfTheImageAreListed)
{
    auto controller = openWithTable(0);
    TimingList timings;
    TimingList displayId;
    // A leftover entry that must be gone afterwards: the getter replaces the contents of the list.
    // The vrr flag starts as true for the same reason.
    timings.pushBack(timing(1, 1, 1));
    int width = 0;
    int height = 0;
    bool vrr = true;
    ASSERT_EQ(controller->getEDIDDetailedTimings(timings, width, height, vrr, displayId), 0);
    EXPECT_EQ(textsOf(timings), (std::vector<std::string>{"3840x2160@60", "2560x1440@60", "1920x1080@240", "2560x1440@120"}));
    EXPECT_EQ(textsOf(displayId), (std::vector<std::string>{"2560x1440@144"}));
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 34);
    EXPECT_FALSE(vrr);
}

TEST_F(RTKEDIDTest, TimingEditsReplaceDescriptorsAndKeepTheImageValid)
{
    auto controller = openWithTable(6);
    TimingList timings;
    for (const auto& entry : {timing(1920, 1080, 60), timing(1920, 1080, 120), timing(2560, 1440, 144), timing(3840, 2160, 60)})
        timings.pushBack(entry);
    // A size of -1 keeps the stored value and any other is written: the width stays 60 while the
    // height becomes 50. EDID keeps these in centimetres at bytes 21 and 22.
    ASSERT_EQ(controller->setEDIDDetailedTimings(timings, -1, 50, TimingList()), 0);
    const Bytes stored = storedTable(6);
    EXPECT_EQ(KYTSDK::verifyEDIDChecksums(stored.data(), stored.size()), 0);
    EXPECT_EQ(stored[21], 60);
    EXPECT_EQ(stored[22], 50);
    TimingList read;
    TimingList displayId;
    int width = 0;
    int height = 0;
    bool vrr = false;
    ASSERT_EQ(controller->getEDIDDetailedTimings(read, width, height, vrr, displayId), 0);
    // The timings come back in the order given, although they are spread over the base block and
    // the CTA block.
    EXPECT_EQ(textsOf(read), textsOf(timings));
}

TEST_F(RTKEDIDTest, TimingEditsThatDoNotFitAreRefusedWithoutWriting)
{
    LogCapture log;
    auto controller = openWithTable(0);
    TimingList two;
    two.pushBack(timing(2560, 1440, 144));
    two.pushBack(timing(1920, 1080, 144));
    TimingList three;
    for (const auto& entry : {timing(1920, 1080, 60), timing(1920, 1080, 120), timing(2560, 1440, 144)})
        three.pushBack(entry);
    TimingList unknown;
    unknown.pushBack(timing(1234, 567, 60));
    // Two DisplayID timings are refused before the table is even read, hence the empty log. This
    // refusal also writes no warning, so the three refused calls leave two warnings.
    EXPECT_EQ(controller->setEDIDDetailedTimings(three, -1, -1, two), -10);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(controller->setEDIDDetailedTimings(unknown, -1, -1, TimingList()), -10);
    // These three timings are all supported, so it is their number that is refused for this table.
    EXPECT_EQ(controller->setEDIDDetailedTimings(three, -1, -1, TimingList()), -10);
    EXPECT_FALSE(tableWritten());
    const auto warnings = log.records("WARNING");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].message, "Unspported detailed timing");
    EXPECT_EQ(warnings[1].message, "EDID count is wrong");
}

TEST_F(RTKEDIDTest, RestoreAt144HzMarksItsDisplayIdTiming)
{
    auto controller = openWithTable(0);
    TimingList none;
    // Empty lists are a valid edit and clear the DisplayID timing, which gives the restore below
    // something to bring back.
    ASSERT_EQ(controller->setEDIDDetailedTimings(none, -1, -1, TimingList()), 0);
    TimingList read;
    TimingList displayId;
    int width = 0;
    int height = 0;
    bool vrr = false;
    ASSERT_EQ(controller->getEDIDDetailedTimings(read, width, height, vrr, displayId), 0);
    EXPECT_EQ(displayId.size(), 0u);

    ASSERT_EQ(controller->restoreEDIDDetailedTimings(), 0);
    ASSERT_EQ(controller->getEDIDDetailedTimings(read, width, height, vrr, displayId), 0);
    EXPECT_EQ(textsOf(displayId), (std::vector<std::string>{"2560x1440@144"}));
    const Bytes stored = storedTable(0);
    EXPECT_EQ(KYTSDK::verifyEDIDChecksums(stored.data(), stored.size()), 0);
}

TEST_F(RTKEDIDTest, ADisplayIdTimingWithNowhereToGoIsAnError)
{
    EdidImageBuilder builder;
    for (int i = 0; i < 3; ++i)
        builder.ctaDescriptor(EdidImageBuilder::detailedTiming(24150, 2560, 160, 1440, 41));
    Bytes image = builder.build();
    // Fills the image up to the 384 bytes of table 0 with a zeroed third block. It holds no
    // DisplayID section, so the timing asked for below has no place and the edit answers -41.
    image.resize(384, 0);
    KYTSDK::fixEDIDChecksums(image.data(), image.size());
    auto controller = openWithTable(0, image);
    TimingList timings;
    TimingList displayId;
    displayId.pushBack(timing(2560, 1440, 144));
    EXPECT_EQ(controller->setEDIDDetailedTimings(timings, -1, -1, displayId), -41);
    EXPECT_FALSE(tableWritten());
}

TEST_F(RTKEDIDTest, ForcedTimingNeedsExactlyTwoDescriptors)
{
    LogCapture log;
    // One descriptor in the base block and two in the CTA block make three, one too many. The
    // image opened further down has one of each.
    auto three = openWithTable(6, imageWithDescriptors(2));
    KytEDIDDetailedTiming forced;
    EXPECT_EQ(three->getEDIDDetailedTimingForce(forced), -41);
    EXPECT_EQ(log.records("WARNING").back().message, "EDID is wrong");
    three->close();
    ASSERT_TRUE(m_bench->unplug("G1").ok());

    auto two = openWithTable(6, imageWithDescriptors(1));
    KytEDIDDetailedTiming wanted = timing(2560, 1440, 120);
    ASSERT_EQ(two->setEDIDDetailedTimingForce(wanted), 0);
    ASSERT_EQ(two->getEDIDDetailedTimingForce(forced), 0);
    EXPECT_TRUE(forced == wanted);
    const Bytes stored = storedTable(6);
    // A descriptor is 18 bytes. The first of the base block starts at 54 and the first of the CTA
    // block at 128 + 4 = 132, and forcing a timing writes the same bytes to both.
    EXPECT_TRUE(std::equal(stored.begin() + 54, stored.begin() + 72, stored.begin() + 128 + 4));
    KytEDIDDetailedTiming unsupported = timing(640, 480, 60);
    EXPECT_EQ(two->setEDIDDetailedTimingForce(unsupported), -10);
}

TEST_F(RTKEDIDTest, SplitterModesMapToTheChipsCodes)
{
    auto controller = openWithTable(6);
    // Pairs of the mode in the interface and the code the chip stores: 2 becomes 0, 1 stays 1 and
    // 0 becomes 4.
    for (const auto& [mode, code] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{0, 4}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(controller->setEDIDSplitterMode(static_cast<KYTSDK::Device::Controller::KytEDIDSplitterMode>(mode)), 0);
        EXPECT_EQ(state("G1")["edidMode"], code);
        KYTSDK::Device::Controller::KytEDIDSplitterMode read{};
        ASSERT_EQ(controller->getEDIDSplitterMode(read), 0);
        EXPECT_EQ(read, mode);
    }
    EXPECT_EQ(controller->setEDIDSplitterMode(static_cast<KYTSDK::Device::Controller::KytEDIDSplitterMode>(3)), -10);
    // No mode maps to code 3, so the getter succeeds but answers -1, which callers have to expect
    // beside the three modes.
    setState("G1", "edidMode", 3);
    KYTSDK::Device::Controller::KytEDIDSplitterMode read{};
    ASSERT_EQ(controller->getEDIDSplitterMode(read), 0);
    EXPECT_EQ(read, -1);
}

TEST_F(RTKEDIDTest, SupportedTimingsFollowTheVersionAndModel)
{
    TimingList timings;
    TimingList displayId;
    auto model4 = openBox("NQ24G2", "N1", {{"edidDefaultTable", 2}});
    ASSERT_EQ(model4->getSupportedEDIDDetailedTimings(timings, displayId), 0);
    EXPECT_EQ(timings.size(), 9u);
    auto model17 = openWithTable(0);
    ASSERT_EQ(model17->getSupportedEDIDDetailedTimings(timings, displayId), 0);
    // The list still holds the nine entries of the first box when it is passed in again, so nine
    // and not eighteen shows that it was replaced.
    EXPECT_EQ(timings.size(), 9u);
    EXPECT_EQ(textsOf(displayId).at(5), "3840x2160@144");
}

}  // namespace
