/*
 * Exercises the EDID operations of the card controller against a simulated card, in both
 * directions: whole images, lists of timings, and the splitter mode. An image travels as two pages
 * of 128 bytes, each in its own property call, so a failure can strike between pages, and several
 * tests place one exactly there. Most tests follow one path: open a card with a chosen image, call
 * the controller, then compare the result code, the requests sent, the card's stored image and the
 * warnings. In the results, -10 answers a bad argument, -13 a failed transfer and -41 an invalid
 * image.
 */
#include "CardFixture.h"

#include "../../core/EdidDecode.h"
#include "../../core/EdidImageBuilder.h"
#include "core/EDIDBytes.h"

#include <functional>

using namespace CardTest;
using KYTSDK::Device::Controller::KytEDIDDetailedTiming;
using KYTSDK::Device::Controller::KytEDIDSplitterMode;

namespace {

// 1920 x 1080 at 60, 1280 x 720 at 60 and 3840 x 2160 at 30 Hz, as 18-byte descriptors.
const Buffer k1080p60 = EdidImageBuilder::hex("023a801871382d40582c450020c23100001e");
const Buffer k720p60 = EdidImageBuilder::hex("011d007251d01e206e28550020c23100001e");
const Buffer k2160p30 = EdidImageBuilder::hex("04740030f2705a80b0588a0020c23100001e");
// Not part of threeTimingImage(). It stands first in a card's list of supported timings, so a
// descriptor picked by position instead of by size and rate would show up.
const Buffer k480p60 = EdidImageBuilder::hex("d60980a020e02d101060a20020c23100001e");

// Checksums are set last because every change to a block invalidates its sum: the 128 bytes of an
// EDID block must add up to 0 modulo 256.
Buffer validImage(EdidImageBuilder builder)
{
    Buffer image = builder.build();
    KYTSDK::fixEDIDChecksums(image.data(), image.size());
    return image;
}

// Two base-block timings and one CTA timing; 60 x 34 cm.
Buffer threeTimingImage()
{
    return validImage(EdidImageBuilder().baseDescriptor(0, k1080p60).baseDescriptor(1, k720p60).ctaDescriptor(k2160p30));
}

// The rate is a fraction over 1, so expected values are whole rates such as 60/1.
KytEDIDDetailedTiming timing(int width, int height, unsigned rate)
{
    return KytEDIDDetailedTiming(KYTSDK::KytResolution(width, height), KYTSDK::KytFrameRate(rate, 1));
}

// Copies the SDK's list into a vector, which GoogleTest can compare as a whole.
std::vector<KytEDIDDetailedTiming> listed(const KYTSDK::KytList<KytEDIDDetailedTiming>& list)
{
    std::vector<KytEDIDDetailedTiming> items;
    for (std::uint64_t index = 0; index < list.size(); ++index)
        items.push_back(list.at(index));
    return items;
}

// Builds the state override that makes the card start with this image, stored as hex text under
// edid.image.
nlohmann::json withImage(const Buffer& image)
{
    return {{"edid", {{"image", hex(image)}}}};
}

class CardEdidTest : public CardFixture {
protected:
    // Number of hot-plug pulses the card has counted since it was plugged.
    int hotplugs() const { return state()["hotplugs"].get<int>(); }
    Buffer cardImage() const { return EdidImageBuilder::hex(state()["edid"]["image"].get<std::string>().c_str()); }
};

}  // namespace

TEST_F(CardEdidTest, ExportReadsPageZeroThenPageOneAndWritesExactly256Bytes)
{
    const Buffer image = threeTimingImage();
    open("VX18", withImage(image));
    // Larger than an EDID image and filled with a marker, so a write past byte 255 would change
    // the last 128 bytes.
    Buffer buffer(384, 0xAA);

    ASSERT_EQ(m_controller->exportEDID(buffer.data(), buffer.size()), 0);

    EXPECT_EQ(Buffer(buffer.begin(), buffer.begin() + 256), image);
    EXPECT_EQ(Buffer(buffer.begin() + 256, buffer.end()), Buffer(128, 0xAA));
    const auto reads = gets();
    ASSERT_EQ(reads.size(), 2u);
    // Each page is asked for with command 3 and the page number. The value carries the 24-byte
    // prefix and the instance is the same payload without it: 160 and 136 bytes.
    for (std::uint8_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(reads[page].set, kEdidSet);
        EXPECT_EQ(reads[page].id, 0u);
        EXPECT_EQ(reads[page].value, prefixed(160, {3, page}));
        EXPECT_EQ(reads[page].instance, payloadOf(prefixed(160, {3, page})));
    }
    EXPECT_TRUE(warnings().empty());
}

TEST_F(CardEdidTest, EdidBufferChecksComeBeforeAnyCardAccess)
{
    open("VX18");
    // One byte short of the two pages.
    Buffer small(255, 0);
    Buffer image = threeTimingImage();
    struct Case {
        const char* name;
        KYTSDK::KytResult result;
        LogCapture::Record warning;
    };
    // The four controller calls run while this array is initialised. Braced initialisers are
    // evaluated from first to last, so the warnings are logged in the order of the cases and can
    // be matched by index below.
    const Case cases[] = {
        {"export null", m_controller->exportEDID(nullptr, 256), warning("getEDID", "Buffer pointer is null.")},
        {"export 255", m_controller->exportEDID(small.data(), small.size()), warning("getEDID", "Buffer size is too smalls.")},
        {"import null", m_controller->importEDID(nullptr, 256), warning("setEDID", "Buffer pointer is null.")},
        {"import 255", m_controller->importEDID(image.data(), 255), warning("setEDID", "Buffer size is too smalls.")},
    };
    const auto logged = warnings();
    ASSERT_EQ(logged.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        EXPECT_EQ(cases[index].result, -10);
        EXPECT_EQ(logged[index], cases[index].warning);
    }
    // open() cleared the log, so an entry here would mean that a check came after a transfer.
    EXPECT_TRUE(m_bench->callLog().records().empty());
}

TEST_F(CardEdidTest, FailedSecondPageLeavesTheCallersBufferUntouched)
{
    open("VX18", withImage(threeTimingImage()));
    // Page zero is read successfully and only page one fails. The controller therefore has to hold
    // back page zero until both have arrived.
    failCall("ks.property.get", 2);
    Buffer buffer(256, 0x5C);

    EXPECT_EQ(m_controller->exportEDID(buffer.data(), buffer.size()), -13);

    // The marker is intact in the first half too, so the caller never sees half an image.
    EXPECT_EQ(buffer, Buffer(256, 0x5C));
    EXPECT_EQ(warnings(), (std::vector{warning("getEDID", "Failed to get edid data.")}));
}

TEST_F(CardEdidTest, ImportWritesBothPagesWithoutHotplug)
{
    open("VX16D");
    const Buffer image = threeTimingImage();

    // importEDID takes a pointer to non-const bytes, hence the cast.
    ASSERT_EQ(m_controller->importEDID(const_cast<std::uint8_t*>(image.data()), image.size()), 0);

    EXPECT_EQ(cardImage(), image);
    const auto writes = sets();
    ASSERT_EQ(writes.size(), 2u);
    for (std::uint8_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        Buffer head = {3, page};
        // A request is 24 prefix bytes, 2 command bytes and 128 image bytes, 154 in all;
        // prefixed() leaves the last 6 of the 160 at zero.
        head.insert(head.end(), image.begin() + page * 128, image.begin() + page * 128 + 128);
        EXPECT_EQ(writes[page].value, prefixed(160, head));
        EXPECT_EQ(writes[page].instance, payloadOf(prefixed(160, head)));
    }
    // Importing does not pulse hot-plug, unlike setEDIDDetailedTimings and setEDIDSplitterMode.
    EXPECT_EQ(hotplugs(), 0);
}

TEST_F(CardEdidTest, ImportChecksEveryBlockBeforeWriting)
{
    struct Case {
        const char* name;
        std::size_t length;
        std::size_t corruptedByte;  // 0: none
        KYTSDK::KytResult result;
        std::size_t writes;
    };
    // Byte 200 lies in the second block (128 to 255) and byte 300 in the third (256 to 383). The
    // third block is checked although it is not sent: the valid 384-byte image still causes only
    // two writes.
    const Case cases[] = {
        {"second block wrong", 256, 200, -41, 0},
        {"384 bytes, third block wrong", 384, 300, -41, 0},
        {"384 bytes, all right", 384, 0, 0, 2},
    };
    open("VX18");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_bench->callLog().clear();
        Buffer image = threeTimingImage();
        // Growing to 384 bytes adds a block of zeros, whose sum of 0 is valid.
        image.resize(test.length, 0);
        KYTSDK::fixEDIDChecksums(image.data(), image.size());
        // The bit is flipped after the checksums are fixed, so the sum of that one block is off by
        // one.
        if (test.corruptedByte != 0)
            image[test.corruptedByte] ^= 0x01;

        EXPECT_EQ(m_controller->importEDID(image.data(), image.size()), test.result);
        EXPECT_EQ(sets().size(), test.writes);
    }
    // Two warnings for the two corrupted images; the valid one adds none.
    EXPECT_EQ(warnings(), (std::vector{warning("setEDID", "EDID invalid."), warning("setEDID", "EDID invalid.")}));
}

// Block checksums alone pass a file of zeros; the header keeps it, and any other image that is
// no EDID, from the card.
TEST_F(CardEdidTest, ImportRefusesAnImageWithoutTheEdidHeader)
{
    Buffer wrongHeader = threeTimingImage();
    // Byte 3 belongs to the fixed eight-byte EDID header, where it is FF. The checksums are fixed
    // again afterwards, so the header is all that is wrong with this image.
    wrongHeader[3] = 0x00;
    KYTSDK::fixEDIDChecksums(wrongHeader.data(), wrongHeader.size());
    const Buffer zeros(256, 0);
    open("VX18");
    // Each image is copied into the loop variable because importEDID wants a mutable buffer.
    for (Buffer image : {zeros, wrongHeader}) {
        m_bench->callLog().clear();
        EXPECT_EQ(m_controller->importEDID(image.data(), image.size()), -41);
        EXPECT_TRUE(sets().empty());
    }
    // The warning names importEDID, not setEDID as for a bad checksum: the header check sits in
    // the public method, outside the shared write path.
    EXPECT_EQ(warnings(), (std::vector{warning("importEDID", "EDID invalid."), warning("importEDID", "EDID invalid.")}));
    // The timing editor's writes (setEDIDDetailedTimings) are not held to it: see
    // SetDetailedTimingsPutsTheCardsDescriptorsAndPulsesHotplug.
}

TEST_F(CardEdidTest, RestoreSendsCommandFourAndNoHotplug)
{
    const Buffer factory = threeTimingImage();
    // The card starts with an image other than its default, so that the restore makes a visible
    // difference.
    open("VX18", {{"edid", {{"image", hex(validImage(EdidImageBuilder()))}, {"default", hex(factory)}}}});

    ASSERT_EQ(m_controller->restoreEDIDDetailedTimings(), 0);

    const auto writes = sets();
    ASSERT_EQ(writes.size(), 1u);
    // Restoring is a single command without image data; the card itself puts its default image
    // back.
    EXPECT_EQ(writes[0].value, prefixed(160, {4, 0}));
    EXPECT_EQ(cardImage(), factory);
    EXPECT_EQ(hotplugs(), 0);

    // Counted from here, so the successful restore above does not use up the fault.
    failCall("ks.property.set", 1);
    EXPECT_EQ(m_controller->restoreEDIDDetailedTimings(), -13);
    EXPECT_EQ(warnings().back(), warning("restoreEDIDDetailedTimings", "Failed to restore edid detailed timings."));
}

TEST_F(CardEdidTest, DetailedTimingsOfTheCardsEdid)
{
    const Buffer freeSync = EdidImageBuilder::hex("681a00000101307800");
    // Has the timings of threeTimingImage() plus one data block in the CTA extension; the test
    // expects vrr to be reported for it.
    Buffer image = validImage(EdidImageBuilder()
                                  .baseDescriptor(0, k1080p60)
                                  .baseDescriptor(1, k720p60)
                                  .ctaDataBlock(freeSync)
                                  .ctaDescriptor(k2160p30));
    open("VX18", withImage(image));
    KYTSDK::KytList<KytEDIDDetailedTiming> timings;
    // This entry must be gone afterwards: reading the card's timings replaces the list, whereas
    // getSupportedEDIDDetailedTimings appends to it.
    timings.pushBack(timing(1, 1, 1));
    KYTSDK::KytList<KytEDIDDetailedTiming> displayId;
    // Start values that differ from the expected answers, so an output that is never written fails
    // the test.
    int width = -5;
    int height = -5;
    bool vrr = false;

    ASSERT_EQ(m_controller->getEDIDDetailedTimings(timings, width, height, vrr, displayId), 0);

    // Base-block timings come first, then the one from the CTA extension.
    EXPECT_EQ(listed(timings), (std::vector{timing(1920, 1080, 60), timing(1280, 720, 60), timing(3840, 2160, 30)}));
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 34);
    EXPECT_TRUE(vrr);
    EXPECT_EQ(displayId.size(), 0u);
}

TEST_F(CardEdidTest, SupportedTimingsSkipFailedIndexesAndAddTheVX18Extra)
{
    const nlohmann::json three = {{"supportedTimings", {hex(k1080p60), hex(k720p60), hex(k2160p30)}}};
    const nlohmann::json none = {{"supportedTimings", nlohmann::json::array()}};
    // Already in the list before the call and expected to stay at its front.
    const KytEDIDDetailedTiming before = timing(640, 480, 60);
    struct Case {
        const char* model;
        nlohmann::json state;
        std::vector<KytEDIDDetailedTiming> expected;
    };
    // With three timings the read of index 1 fails, so 1280 x 720 is missing while index 2 still
    // arrives. The VX18 adds 1920 x 1080 at 120 even when the card lists nothing; the VX16D does
    // not.
    const Case cases[] = {
        {"VX18", three, {before, timing(1920, 1080, 60), timing(3840, 2160, 30), timing(1920, 1080, 120)}},
        {"VX16D", three, {before, timing(1920, 1080, 60), timing(3840, 2160, 30)}},
        {"VX18", none, {before, timing(1920, 1080, 120)}},
        {"VX16D", none, {before}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " " + test.state.dump());
        // Frees the serial for the next card. On the first pass nothing is plugged yet, so the
        // result is not checked.
        m_bench->unplug(kSerial);
        open(test.model, test.state);
        // The count is the first read, so the timing at index 1 is the third.
        failCall("ks.property.get", 3);
        KYTSDK::KytList<KytEDIDDetailedTiming> timings;
        timings.pushBack(before);
        KYTSDK::KytList<KytEDIDDetailedTiming> displayId;

        ASSERT_EQ(m_controller->getSupportedEDIDDetailedTimings(timings, displayId), 0);

        EXPECT_EQ(listed(timings), test.expected);
        const auto reads = gets();
        ASSERT_FALSE(reads.empty());
        EXPECT_EQ(reads[0].set, kEdidSet);
        EXPECT_EQ(reads[0].id, 4u);
        EXPECT_EQ(reads[0].value, prefixed(32, {}));
        // Four reads are the count and three timings, which happens only for the cases with a full
        // list. reads[3] then asks for index 2, which shows that the loop went on after the failed
        // index 1.
        if (reads.size() == 4) {
            EXPECT_EQ(reads[3].id, 3u);
            EXPECT_EQ(reads[3].value, prefixed(48, {2}));
        }
        // With an empty list the third read never happens, so its fault is still armed and would
        // hit the next case.
        m_bench->faults().clear();
    }
}

TEST_F(CardEdidTest, SetDetailedTimingsPutsTheCardsDescriptorsAndPulsesHotplug)
{
    open("VX18", {{"edid", {{"image", hex(threeTimingImage())}}},
                  {"supportedTimings", {hex(k480p60), hex(k1080p60), hex(k720p60), hex(k2160p30)}}});
    // Three entries, because the card's image has three timings and the count has to match.
    KYTSDK::KytList<KytEDIDDetailedTiming> wanted;
    wanted.pushBack(timing(3840, 2160, 30));
    wanted.pushBack(timing(1920, 1080, 60));
    wanted.pushBack(timing(1920, 1080, 120));  // the VX18 extra

    ASSERT_EQ(m_controller->setEDIDDetailedTimings(wanted, 70, 40, {}), 0);

    const Buffer image = cardImage();
    // Bytes 54 to 71 and 72 to 89 are the first two descriptor slots of the base block. They hold
    // the card's own descriptors byte for byte, in the order of the wanted list.
    EXPECT_EQ(Buffer(image.begin() + 54, image.begin() + 72), k2160p30);
    EXPECT_EQ(Buffer(image.begin() + 72, image.begin() + 90), k1080p60);
    // Bytes 21 and 22 of an EDID hold the screen's width and height in centimetres.
    EXPECT_EQ(image[21], 70);
    EXPECT_EQ(image[22], 40);
    // The third timing is checked through a decoder, since the card's list has no descriptor for
    // 1920 x 1080 at 120 to compare bytes with.
    const EdidDecode decoded = EdidDecode::check(image);
    EXPECT_TRUE(decoded.checksumsValid()) << decoded.output();
    ASSERT_EQ(decoded.timings().size(), 3u) << decoded.output();
    EXPECT_EQ(decoded.timings()[0].width, 3840u);
    EXPECT_EQ(decoded.timings()[2].height, 1080u);
    EXPECT_NEAR(decoded.timings()[2].refreshHz, 120.0, 0.01);
    EXPECT_EQ(hotplugs(), 1);
    const auto writes = sets();
    // Two page writes and then the hot-plug pulse, which has id 2, no instance, and a value that
    // is just the 24-byte prefix.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2].set, kEdidSet);
    EXPECT_EQ(writes[2].id, 2u);
    EXPECT_TRUE(writes[2].instance.empty());
    EXPECT_EQ(writes[2].value, Buffer(24, 0));
}

TEST_F(CardEdidTest, SetDetailedTimingsKeepsSizesAtMinusOneAndRefusesAWrongCount)
{
    const Buffer original = threeTimingImage();
    open("VX16D", withImage(original));
    KYTSDK::KytList<KytEDIDDetailedTiming> three;
    for (int index = 0; index < 3; ++index)
        three.pushBack(timing(1280, 720, 60));

    // A size of -1 leaves the stored byte alone; the timings are still replaced.
    ASSERT_EQ(m_controller->setEDIDDetailedTimings(three, -1, -1, {}), 0);
    const Buffer image = cardImage();
    EXPECT_EQ(image[21], original[21]);
    EXPECT_EQ(image[22], original[22]);
    EXPECT_EQ(Buffer(image.begin() + 54, image.begin() + 72), k720p60);
    EXPECT_TRUE(EdidDecode::check(image).checksumsValid());

    m_bench->callLog().clear();
    KYTSDK::KytList<KytEDIDDetailedTiming> two;
    two.pushBack(timing(1280, 720, 60));
    two.pushBack(timing(1280, 720, 60));
    // Two timings against three in the image: the call is refused as a whole, so the sizes 50 and
    // 30 are not written either.
    EXPECT_EQ(m_controller->setEDIDDetailedTimings(two, 50, 30, {}), -10);
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(warnings(), (std::vector{warning("setEDIDDetailedTimings", "EDID count is wrong")}));
}

TEST_F(CardEdidTest, FailedHotplugAfterTheWriteIsReported)
{
    open("VX18", withImage(threeTimingImage()));
    // Sets 1 and 2 write the two pages; set 3 is the hot-plug pulse.
    failCall("ks.property.set", 3);
    KYTSDK::KytList<KytEDIDDetailedTiming> same;
    same.pushBack(timing(1920, 1080, 60));
    same.pushBack(timing(1280, 720, 60));
    same.pushBack(timing(3840, 2160, 30));

    EXPECT_EQ(m_controller->setEDIDDetailedTimings(same, 10, 10, {}), -13);

    // The new image stays on the card although the call reports failure, so -13 does not mean that
    // nothing changed.
    EXPECT_EQ(cardImage()[21], 10);
    EXPECT_EQ(warnings(), (std::vector{warning("setHotplug", "Failed to hotplug.")}));
}

TEST_F(CardEdidTest, SplitterCodesBothWays)
{
    // Code 7 has no mode of its own and reads back as INVALID without the call failing.
    const std::pair<std::uint32_t, KytEDIDSplitterMode> reads[] = {
        {0, KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_MERGE},
        {1, KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_COPY},
        {5, KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INTERNAL},
        {7, KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID},
    };
    open("VX18");
    for (const auto& [code, mode] : reads) {
        SCOPED_TRACE(code);
        // A plain copy, because not every compiler lets a lambda capture a structured binding.
        const std::uint32_t cardCode = code;
        m_bench->device(kSerial)->updateState([&](nlohmann::json& card) { card["edid"]["splitterCode"] = cardCode; });
        // 99 matches none of the expected modes, so a mode left unwritten would be noticed.
        KytEDIDSplitterMode read = KytEDIDSplitterMode(99);
        ASSERT_EQ(m_controller->getEDIDSplitterMode(read), 0);
        EXPECT_EQ(read, mode);
    }
    m_bench->callLog().clear();
    for (const auto& [code, mode] : reads) {
        // INVALID is only an answer for reading and has no code to send.
        if (mode == KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID)
            continue;
        SCOPED_TRACE(code);
        ASSERT_EQ(m_controller->setEDIDSplitterMode(mode), 0);
        EXPECT_EQ(state()["edid"]["splitterCode"], code);
        const auto writes = sets();
        // The log is cleared once before the loop and keeps growing, so each round looks at its
        // last two writes: the mode, then the pulse.
        ASSERT_GE(writes.size(), 2u);
        EXPECT_EQ(writes[writes.size() - 2].set, kSplitterSet);
        // The code goes into the first payload byte. For code 5 the 32 bytes are 24 zeros, 05 and
        // 7 zeros.
        EXPECT_EQ(writes[writes.size() - 2].value, prefixed(32, {static_cast<std::uint8_t>(code)}));
        EXPECT_EQ(writes.back().id, 2u);  // the hot-plug pulse
    }
    // One pulse for each of the three modes written; reading the mode causes none.
    EXPECT_EQ(hotplugs(), 3);
}

TEST_F(CardEdidTest, UnknownSplitterModesAreRefusedWithoutSending)
{
    open("VX18");
    for (const int mode : {-1, 3}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(m_controller->setEDIDSplitterMode(KytEDIDSplitterMode(mode)), -10);
    }
    EXPECT_TRUE(m_bench->callLog().records().empty());
    EXPECT_EQ(warnings(), (std::vector{warning("setEDIDSplitterMode", "Unknown splitter mode."),
                                       warning("setEDIDSplitterMode", "Unknown splitter mode.")}));
    std::uint64_t size = 0;
    EXPECT_EQ(m_controller->getEDIDSize(size), 0);
    // Two pages of 128 bytes, the same length that exportEDID requires of its buffer.
    EXPECT_EQ(size, 256u);
}

// Each card transfer of the EDID operations that can fail, with the operation's answer and
// the warning of the step that failed.
TEST_F(CardEdidTest, FailedTransfersAnswerWithTheFailedStep)
{
    using Operation = std::function<KYTSDK::KytResult(KYTSDK::VX18or16DDeviceController&)>;
    // The operation receives the controller as an argument because every round of the loop builds
    // a new one.
    struct Case {
        const char* name;
        Operation operation;
        const char* callKind;
        int callNumber;
        KYTSDK::KytResult expected;
        std::vector<LogCapture::Record> warnings;
    };
    const Buffer image = threeTimingImage();
    // In the last case page zero is written and page one fails, so callNumber is 2; the others
    // fail on their first transfer.
    const Case cases[] = {
        {"splitter mode read", [](auto& c) { KytEDIDSplitterMode mode{}; return c.getEDIDSplitterMode(mode); },
         "ks.property.get", 1, -13, {warning("getEDIDSplitterMode", "Failed to get edid splitter mode.")}},
        {"splitter mode write",
         [](auto& c) { return c.setEDIDSplitterMode(KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_COPY); },
         "ks.property.set", 1, -13, {warning("setEDIDSplitterMode", "Failed to set edid splitter mode.")}},
        {"supported count",
         [](auto& c) { KYTSDK::KytList<KytEDIDDetailedTiming> timings, displayId; return c.getSupportedEDIDDetailedTimings(timings, displayId); },
         "ks.property.get", 1, -13, {warning("getSupportedDTDs", "Failed to get supported edid detailed timings.")}},
        {"second page write",
         [&](auto& c) { return c.importEDID(const_cast<std::uint8_t*>(image.data()), image.size()); },
         "ks.property.set", 2, -13, {warning("setEDID", "Failed to set edid data.")}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        open("VX18", withImage(image));
        // The log capture lives for the whole test and collects the warnings of all rounds, so
        // only those logged after this point belong to the case.
        const std::size_t before = warnings().size();
        failCall(test.callKind, test.callNumber);
        EXPECT_EQ(test.operation(*m_controller), test.expected);
        const std::vector<LogCapture::Record> all = warnings();
        EXPECT_EQ(std::vector<LogCapture::Record>(all.begin() + static_cast<long>(before), all.end()), test.warnings);
        // Faults and card are removed so that the next round can plug the same serial again and
        // starts with no fault armed.
        m_bench->faults().clear();
        ASSERT_TRUE(m_bench->unplug(kSerial).ok());
    }
}
