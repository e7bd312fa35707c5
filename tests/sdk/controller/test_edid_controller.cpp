/*
 * Drives EDIDController against a simulated HID bridge and checks return codes, the stored image,
 * the reports sent and the warnings logged. The fixture plugs in a device whose JSON state holds
 * an EDID image, a default image and the supported timings, opens the controller on it and clears
 * the call log, so a test sees its own traffic. Tests adjust the bridge with setBridge, run an
 * operation and read the log back through helpers that pick out register and block writes. The
 * parameterized part fails one chosen transfer per case and follows the error up to the public
 * call.
 */
#include "controller/EDIDController.h"

#include "HidBenchFixture.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace KYTSDK::Device::Controller;
using ChannelTest::Bytes;
using KYTSDK::EDIDController;
using KYTSDK::KytList;
using Sim::HidInterface;

constexpr std::uint16_t kVendor = 0xd7e3;
constexpr std::uint16_t kProduct = 0xb101;
// The tests open this device as h_1, so the lookup has to accept a serial that differs in case and
// separator.
constexpr char kSerial[] = "H-1";

// An 18-byte detailed timing descriptor, the form in which both the EDID slots and the supported
// list hold a timing. Tests compare these bytes directly with the stored image.
const Bytes k1080p60{0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0xA0, 0x5A, 0x00, 0x00, 0x00, 0x1E};
const Bytes k720p60{0x01, 0x1D, 0x00, 0x72, 0x51, 0xD0, 0x1E, 0x20, 0x6E, 0x28, 0x55, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x1E};
// 3840 x 2160 at 30 Hz (CTA-861 VIC 95).
const Bytes k2160p30{0x04, 0x74, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x50, 0x1D, 0x74, 0x00, 0x00, 0x1E};
// Occupies a timing slot with text. The first two bytes, the pixel clock of a real timing, are
// zero, which is how EDID marks a slot that holds no timing.
const Bytes kName{0x00, 0x00, 0x00, 0xFC, 0x00, 'H', 'A', 'L', 'V', 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};

// EDID requires the 128 bytes of a block to add up to 0 modulo 256, with the last byte making up
// the difference. If the first 127 add up to 1000, the remainder is 232 and the byte becomes 24.
// The outer modulo turns 256 into 0 when the remainder is already 0. Call it after the last edit
// of a 256-byte image.
void fixChecksums(Bytes& image)
{
    for (std::size_t block = 0; block < 2; ++block) {
        const unsigned sum = std::accumulate(image.begin() + static_cast<long>(block * 128),
                                             image.begin() + static_cast<long>(block * 128 + 127), 0U);
        image[block * 128 + 127] = static_cast<std::uint8_t>((256U - sum % 256U) % 256U);
    }
}

// A display name at byte 72 and two timings in the extension block: three timing slots.
Bytes image()
{
    Bytes bytes(256, 0);
    const Bytes header{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header.begin(), header.end(), bytes.begin());
    // Screen width and height in centimetres, which the timing getter returns alongside the list.
    bytes[21] = 60;
    bytes[22] = 34;
    bytes[126] = 1;
    // The base block has four 18-byte slots from byte 54 on. The zeros left at 90 and 108 count as
    // no timing.
    std::copy(k1080p60.begin(), k1080p60.end(), bytes.begin() + 54);
    std::copy(kName.begin(), kName.end(), bytes.begin() + 72);
    bytes[128] = 0x02;
    bytes[129] = 0x03;
    // Offset of the first timing within the extension block: 128 + 4 = 132, with the next slot 18
    // bytes on at 150.
    bytes[130] = 0x04;
    std::copy(k720p60.begin(), k720p60.end(), bytes.begin() + 132);
    std::copy(k1080p60.begin(), k1080p60.end(), bytes.begin() + 150);
    fixChecksums(bytes);
    return bytes;
}

KytEDIDDetailedTiming timing(std::int32_t width, std::int32_t height, std::uint32_t rate)
{
    return KytEDIDDetailedTiming({width, height}, {rate, 1});
}

// Copies into a vector so that whole lists can be compared and printed by gtest.
std::vector<KytEDIDDetailedTiming> entries(const KytList<KytEDIDDetailedTiming>& list)
{
    std::vector<KytEDIDDetailedTiming> result;
    for (std::uint64_t index = 0; index < list.size(); ++index)
        result.push_back(list.at(index));
    return result;
}

KytList<KytEDIDDetailedTiming> listOf(const std::vector<KytEDIDDetailedTiming>& timings)
{
    KytList<KytEDIDDetailedTiming> list;
    for (const auto& entry : timings)
        list.pushBack(entry);
    return list;
}

// The range from start to start + length must lie within bytes, as the iterators are not checked.
Bytes slice(const Bytes& bytes, std::size_t start, std::size_t length)
{
    return Bytes(bytes.begin() + static_cast<long>(start), bytes.begin() + static_cast<long>(start + length));
}

class EDIDControllerTest : public ChannelTest::HidBenchFixture {
protected:
    // The false passed to openDevice selects the simple restore; a later test opens a second
    // controller with true for the longer one. The log is cleared last, so that report indexes and
    // counts start with the test's own operation.
    void SetUp() override
    {
        plug("VX83", kSerial, {{"edidBridge", {{"edid", image()}, {"defaultEdid", image()}, {"supported", {k1080p60, k720p60, k2160p30}}}}});
        ASSERT_EQ(m_controller.openDevice(kVendor, kProduct, "h_1", false), 0);
        m_bench->callLog().clear();
    }

    // Applies a JSON merge patch: nested objects are merged by key, arrays are replaced whole.
    // Setting one register keeps the others, while a new supported list drops the old one.
    void setBridge(const nlohmann::json& patch)
    {
        m_bench->device(kSerial)->updateState([&](nlohmann::json& state) { state["edidBridge"].merge_patch(patch); });
    }

    Bytes deviceEdid() const { return state(kSerial)["edidBridge"]["edid"].get<Bytes>(); }

    // Header bytes 1 to 6 of every output report, in order.
    std::vector<Bytes> headers() const
    {
        std::vector<Bytes> found;
        // Takes seven bytes because byte 0 stays in front, so expected headers begin with 0x00.
        for (const Bytes& report : sent(HidInterface::kWrite))
            found.push_back(slice(report, 0, 7));
        return found;
    }

    // (register, value) of every register write.
    std::vector<std::pair<int, int>> registerWrites() const
    {
        std::vector<std::pair<int, int>> found;
        for (const Bytes& report : sent(HidInterface::kWrite)) {
            // 0x2A marks a register write; a register read has 0x2B in the same place and is
            // passed over. The value is the first byte after the seven header bytes.
            if (report[1] == 0xAA && report[2] == 0x09 && report[3] == 0x2A)
                found.emplace_back(report[4], report[7]);
        }
        return found;
    }

    // Writing 1 to register 0x17 is the ready poll, repeated up to 1000 times per wait. Without it
    // the sequence does not depend on how soon the bridge is ready.
    std::vector<std::pair<int, int>> writesOtherThanPolls() const
    {
        std::vector<std::pair<int, int>> found;
        for (const auto& write : registerWrites()) {
            if (write != std::make_pair(0x17, 0x01))
                found.push_back(write);
        }
        return found;
    }

    // Counts 0xA0 transfers, which write image data, while 0xA1 reads it. An image takes two, one
    // per 128-byte half, so half the count is the number of write attempts.
    std::size_t blockWrites() const
    {
        std::size_t count = 0;
        for (const Bytes& header : headers())
            count += header[1] == 0xAA && header[2] == 0x06 && header[3] == 0xA0 ? 1 : 0;
        return count;
    }

    EDIDController m_controller{m_services};
};

// Both devices share vendor and product id, so the serial alone tells them apart. The last log
// record proves which one got the traffic.
TEST_F(EDIDControllerTest, OpensOnlyTheInterfaceOfItsOwnDevice)
{
    plug("VX83", "H-2");
    EDIDController other{m_services};
    ASSERT_EQ(other.openDevice(kVendor, kProduct, "h_2", false), 0);
    std::uint64_t size = 0;
    EXPECT_EQ(other.getEDIDSize(size), 0);
    EXPECT_EQ(size, 256u);
    Bytes buffer(256, 0);
    EXPECT_EQ(other.exportEDID(buffer.data(), buffer.size()), 0);
    EXPECT_EQ(m_bench->callLog().records().back().serial, "H-2");

    LogCapture log;
    EDIDController missing{m_services};
    EXPECT_EQ(missing.openDevice(kVendor, kProduct, "h_3", false), -11);
    EXPECT_EQ(log.records("WARNING"), (std::vector<LogCapture::Record>{
                                          {"WARNING", "EDIDController", "openDevice", "Failed to open hid device"}}));
}

// Export reads register 0x0E, writes it back with the memory opened and fetches two halves of 0x80
// bytes at offsets 0x00 and 0x80. A read costs two output reports and one input report, so the
// total is 2 + 1 + 4 = 7 output and 3 input reports.
TEST_F(EDIDControllerTest, ExportReadsTheImageThroughTheBridgeReportByReport)
{
    // This start value shows which bits survive: 0xF3 AND 0x7C = 0x70 keeps bits 4 to 6 and drops
    // 0, 1 and 7 before bit 0 is set.
    setBridge({{"registers", {{"0e", 0xF3}}}});
    Bytes buffer(256, 0);
    EXPECT_EQ(m_controller.exportEDID(buffer.data(), buffer.size()), 0);
    EXPECT_EQ(buffer, image());
    EXPECT_EQ(headers(), (std::vector<Bytes>{
                             {0x00, 0xAA, 0x09, 0x2B, 0x0E, 0x00, 0x01}, {0x00, 0xA6, 0x09, 0x2B, 0x0E, 0x00, 0x01},
                             {0x00, 0xAA, 0x09, 0x2A, 0x0E, 0x00, 0x01}, {0x00, 0xAA, 0x06, 0xA1, 0x00, 0x00, 0x80},
                             {0x00, 0xA6, 0x06, 0xA1, 0x00, 0x00, 0x80}, {0x00, 0xAA, 0x06, 0xA1, 0x80, 0x00, 0x80},
                             {0x00, 0xA6, 0x06, 0xA1, 0x80, 0x00, 0x80}}));
    // (0xF3 AND 0x7C) OR 0x01 opens the memory for reading.
    EXPECT_EQ(sent(HidInterface::kWrite)[2][7], 0x71);
    for (const Bytes& report : sent(HidInterface::kWrite))
        EXPECT_EQ(report.size(), 263u);
    EXPECT_EQ(sent(HidInterface::kInputGet), (std::vector<Bytes>(3, Bytes{0x00})));
}

// The size has to match exactly: 512 is refused although the image would fit. The null pointer
// comes with the right size, so its own check is what answers.
TEST_F(EDIDControllerTest, BuffersOfTheWrongShapeAreRefusedBeforeAnyTraffic)
{
    LogCapture log;
    Bytes large(512, 0);
    EXPECT_EQ(m_controller.exportEDID(large.data(), large.size()), -10);
    EXPECT_EQ(m_controller.importEDID(large.data(), large.size()), -10);
    EXPECT_EQ(m_controller.exportEDID(nullptr, 256), -10);
    EXPECT_TRUE(m_bench->callLog().records().empty());
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{
                  {"WARNING", "EDIDController", "exportEDID", "Buffer size is not enough"},
                  {"WARNING", "EDIDController", "importEDID", "Buffer size is not enough"},
                  {"WARNING", "EDIDController", "exportEDID", "Buffer is nullptr"}}));
}

// A transfer that returns too few bytes counts as failed. The 0xAB fill shows that the caller's
// buffer is left alone in that case.
TEST_F(EDIDControllerTest, ShortInputReportIsAFailedRead)
{
    m_bench->faults().failAlways(kSerial, HidInterface::kInputGet, {Sim::FaultKind::ShortReply, 7});
    Bytes buffer(256, 0xAB);
    EXPECT_EQ(m_controller.exportEDID(buffer.data(), buffer.size()), -13);
    EXPECT_EQ(buffer, Bytes(256, 0xAB));
}

TEST_F(EDIDControllerTest, ImportWritesVerifiesAndCommits)
{
    Bytes edid = image();
    // Makes the new image differ from the stored one; otherwise an import that wrote nothing would
    // pass the comparison.
    edid[21] = 99;
    fixChecksums(edid);
    EXPECT_EQ(m_controller.importEDID(edid.data(), edid.size()), 0);
    EXPECT_EQ(deviceEdid(), edid);
    const auto writes = writesOtherThanPolls();
    // Memory opened for writing, the six-byte check, then the commit.
    const std::vector<std::pair<int, int>> expected{
        {0x0E, 0x81}, {0x17, 0x00}, {0x0E, 0x01}, {0x11, 0},    {0x11, 1},    {0x11, 127},  {0x11, 128},
        {0x11, 129},  {0x11, 255},  {0x17, 0x00}, {0x1F, 0x08}, {0x17, 0x00}, {0x1F, 0x20}, {0x17, 0x00},
        {0x15, 0x04}, {0x17, 0x00}};
    // The check selects the first, second and last byte of each half through register 0x11, after
    // 0x0E has gone from 0x81 for writing to 0x01 for reading. The commit has to follow the check,
    // or a damaged image would be committed.
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(blockWrites(), 2u);
}

TEST_F(EDIDControllerTest, ImportRefusesImagesThatAreNoEdid)
{
    Bytes badChecksum = image();
    // Flips one bit in the extension block without updating its checksum, while the header stays
    // valid.
    badChecksum[200] ^= 0x01;
    Bytes badHeader = image();
    badHeader[0] = 0x01;
    // Byte 0 went up by 1, so the checksum goes down by 1 and the block still adds up to 0. That
    // leaves the header as the one reason to refuse.
    badHeader[127] = static_cast<std::uint8_t>(badHeader[127] - 1);
    for (const Bytes* bytes : {&badChecksum, &badHeader}) {
        EXPECT_EQ(m_controller.importEDID(bytes->data(), bytes->size()), -41);
    }
    EXPECT_TRUE(m_bench->callLog().records().empty());
}

// With four spoilt attempts the fifth succeeds, which makes 5 * 2 = 10 block writes. With five
// spoilt, the attempts run out after the same 10 writes and the import answers -13.
TEST_F(EDIDControllerTest, WriteCheckRetriesUpToFiveAttempts)
{
    setBridge({{"corruptWrites", 4}});
    const Bytes edid = image();
    EXPECT_EQ(m_controller.importEDID(edid.data(), edid.size()), 0);
    EXPECT_EQ(blockWrites(), 10u);
    EXPECT_EQ(deviceEdid(), edid);

    // Restarts the count, or the second import would show 20 block writes.
    m_bench->callLog().clear();
    setBridge({{"corruptWrites", 5}});
    LogCapture log;
    EXPECT_EQ(m_controller.importEDID(edid.data(), edid.size()), -13);
    EXPECT_EQ(blockWrites(), 10u);
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{{"WARNING", "EDIDController", "setEdidBinary", "Failed to write EDID"},
                                               {"WARNING", "EDIDController", "importEDID", "Failed to set EDID binary"}}));
}

// A ready wait that runs out does not stop the import; the failure surfaces later, when the
// written bytes are compared.
TEST_F(EDIDControllerTest, BridgeThatNeverGetsReadyIsCaughtByTheWriteCheck)
{
    setBridge({{"neverReady", true}});
    const auto before = m_clock->now();
    Bytes edid = image();
    edid[21] = 1;
    fixChecksums(edid);
    EXPECT_EQ(m_controller.importEDID(edid.data(), edid.size()), -13);
    std::size_t polls = 0;
    for (const auto& write : registerWrites())
        polls += write == std::make_pair(0x17, 0x01) ? 1 : 0;
    // Two ready waits before the attempts and one in each of the five checks, 1000 polls each.
    EXPECT_EQ(polls, 7000u);
    // 7000 polls at 26 ms are 182 seconds, measured on the fixture's clock.
    EXPECT_GE(m_clock->now() - before, 7000 * 26ms);
    EXPECT_EQ(deviceEdid(), image());
}

// Register 0x1F is first written after the image has passed its check, so this failure comes from
// the commit alone.
TEST_F(EDIDControllerTest, FailedCommitWriteFailsTheImport)
{
    setBridge({{"refusedRegisters", {"1f"}}});
    const Bytes edid = image();
    EXPECT_EQ(m_controller.importEDID(edid.data(), edid.size()), -13);
}

TEST_F(EDIDControllerTest, DetailedTimingsListOnlySlotsThatHoldTimings)
{
    // The placeholder entry shows that this getter replaces the caller's list instead of adding to
    // it.
    KytList<KytEDIDDetailedTiming> timings = listOf({timing(1, 1, 1)});
    int width = 0;
    int height = 0;
    bool freeSync = true;
    EXPECT_EQ(m_controller.getEDIDDetailedTimings(timings, width, height, freeSync), 0);
    EXPECT_EQ(entries(timings),
              (std::vector<KytEDIDDetailedTiming>{timing(1920, 1080, 60), timing(1280, 720, 60), timing(1920, 1080, 60)}));
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 34);
    EXPECT_FALSE(freeSync);
}

// The list needs one entry per timing slot, in the getter's order of bytes 54, 132 and 150. What
// gets written equals the descriptors of the supported list.
TEST_F(EDIDControllerTest, SetWritesEachPositionIntoTheSlotTheGetterListedItFrom)
{
    const KytList<KytEDIDDetailedTiming> timings =
        listOf({timing(3840, 2160, 30), timing(1920, 1080, 60), timing(1280, 720, 60)});
    // Width 300 does not fit in a byte and ends up as 300 - 256 = 44. Height -1 keeps the stored
    // 34.
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(timings, 300, -1), 0);
    const Bytes written = deviceEdid();
    EXPECT_EQ(slice(written, 54, 18), k2160p30);
    EXPECT_EQ(slice(written, 72, 18), kName) << "the display name stays";
    EXPECT_EQ(slice(written, 132, 18), k1080p60);
    EXPECT_EQ(slice(written, 150, 18), k720p60);
    EXPECT_EQ(written[21], 44);
    EXPECT_EQ(written[22], 34);
    // Timings changed in both blocks, so both checksums must have been recomputed.
    EXPECT_EQ(std::accumulate(written.begin(), written.begin() + 128, 0U) % 256U, 0U);
    EXPECT_EQ(std::accumulate(written.begin() + 128, written.end(), 0U) % 256U, 0U);
}

TEST_F(EDIDControllerTest, SetRefusesListsThatDoNotFit)
{
    LogCapture log;
    // Both timings are supported, but the image has three timing slots, so the count is what
    // fails.
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(listOf({timing(1920, 1080, 60), timing(1280, 720, 60)}), 60, 34), -10);
    // One entry is a wrong count too, yet the warning names the timing: entries are looked up
    // before the count is compared.
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(listOf({timing(1920, 1080, 30)}), 60, 34), -10);
    EXPECT_EQ(blockWrites(), 0u);
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{
                  {"WARNING", "EDIDController", "setEDIDDetailedTimings", "EDID count is wrong"},
                  {"WARNING", "EDIDController", "setEDIDDetailedTimings", "Unspported detailed timing"}}));
}

// Unlike getEDIDDetailedTimings, this getter appends, so the entry already in the list stays in
// front. The zeroed descriptor is skipped with a warning that gives its index from 0, and the call
// still answers 0.
TEST_F(EDIDControllerTest, SupportedTimingsSkipEntriesThatCannotBeParsed)
{
    setBridge({{"supported", {k1080p60, Bytes(18, 0), k720p60}}});
    KytList<KytEDIDDetailedTiming> timings = listOf({timing(1, 1, 1)});
    LogCapture log;
    EXPECT_EQ(m_controller.getSupportedEDIDDetailedTimings(timings), 0);
    EXPECT_EQ(entries(timings),
              (std::vector<KytEDIDDetailedTiming>{timing(1, 1, 1), timing(1920, 1080, 60), timing(1280, 720, 60)}));
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{
                  {"WARNING", "EDIDController", "getSupportedDTDs", "Failed to parse EDID data. [Index: 1]"}}));
    // A query sends a request and a read-back report, so report 0 asks for the count and report 2
    // for the first entry.
    EXPECT_EQ(slice(sent(HidInterface::kWrite)[0], 0, 7), (Bytes{0x00, 0xC0, 0x20, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(slice(sent(HidInterface::kWrite)[2], 0, 7), (Bytes{0x00, 0xC0, 0x21, 0x00, 0x00, 0x00, 0x00}));
}

// Bit 5 goes up and down again while the others are kept: 0x41 OR 0x20 = 0x61, then 0x41. The
// stored image is blanked first so that the returning default can be seen.
TEST_F(EDIDControllerTest, SimpleRestoreSwitchesBitFiveTwice)
{
    setBridge({{"registers", {{"20", 0x41}}}, {"edid", Bytes(256, 0)}});
    EXPECT_EQ(m_controller.restoreEDIDDetailedTimings(), 0);
    EXPECT_EQ(registerWrites(), (std::vector<std::pair<int, int>>{{0x20, 0x61}, {0x20, 0x41}}));
    EXPECT_EQ(deviceEdid(), image()) << "the bridge reloads its default";
}

// Bits 2 and 5 form the mask 0x24, so 0xFF drops to 0xDB and then returns to 0xFF. Passing true to
// openDevice selects this way of restoring.
TEST_F(EDIDControllerTest, RegisterRestoreClearsAndSetsBitsTwoAndFive)
{
    EDIDController controller{m_services};
    ASSERT_EQ(controller.openDevice(kVendor, kProduct, "h_1", true), 0);
    setBridge({{"registers", {{"20", 0xFF}}}});
    // Taken after opening, so the 1200 ms cover the restore alone.
    const auto before = m_clock->now();
    EXPECT_EQ(controller.restoreEDIDDetailedTimings(), 0);
    EXPECT_GE(m_clock->now() - before, 1200ms);
    EXPECT_EQ(writesOtherThanPolls(), (std::vector<std::pair<int, int>>{
                                          {0x20, 0xDB}, {0x17, 0x00}, {0x20, 0xFF}, {0x17, 0x00}, {0x1F, 0x20}, {0x17, 0x00}}));

    setBridge({{"refusedRegisters", {"20"}}});
    EXPECT_EQ(controller.restoreEDIDDetailedTimings(), -13);
}

}  // namespace

namespace {

using KYTSDK::KytResult;

// One failed HID transfer inside an operation: the call that fails, what the operation answers
// and the warnings that trace the failure up from the transfer.
struct TransferFaultCase {
    // Ends up in the test name, so it has to be unique and made of letters, digits or underscores,
    // as gtest requires.
    const char* name;
    // Receives the controller as an argument because the table is built before any fixture exists.
    std::function<KytResult(EDIDController&)> operation;
    const char* callKind;
    int callNumber;  // among the operation's calls of that kind, from 1
    KytResult expected;
    // In logging order, from the failed transfer outwards; a missing or extra message fails the
    // case.
    std::vector<std::string> warnings;
};

// gtest finds this overload by argument-dependent lookup and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const TransferFaultCase& row, std::ostream* out)
{
    *out << row.name;
}

// This wrapper and the three after it give the operations one signature, so a single table can
// hold them. Returned data is dropped, as the cases look at the code and the warnings.
KytResult exportImage(EDIDController& controller)
{
    Bytes buffer(256, 0);
    return controller.exportEDID(buffer.data(), buffer.size());
}

KytResult importImage(EDIDController& controller)
{
    const Bytes edid = image();
    return controller.importEDID(edid.data(), edid.size());
}

KytResult listSupported(EDIDController& controller)
{
    KytList<KytEDIDDetailedTiming> timings;
    return controller.getSupportedEDIDDetailedTimings(timings);
}

KytResult restore(EDIDController& controller)
{
    return controller.restoreEDIDDetailedTimings();
}

const std::vector<TransferFaultCase>& transferFaultCases()
{
    // Output and input calls are numbered separately. Export uses outputs 1 and 2 to read register
    // 0x0E, 3 to write it and 4 to 7 for the two halves, with inputs 1 to 3 as the answers.
    // Restore first asks for the timing count with outputs 1 and 2, reads its register with 3 and
    // 4 and writes it with 5.
    const char* write = HidInterface::kWrite;
    const char* read = HidInterface::kInputGet;
    // Each register read is a request report, a read-back report and an input report.
    static const std::vector<TransferFaultCase> cases = {
        {"ExportAccessRequest", exportImage, write, 1, -13,
         {"Write page failed", "Failed to write page", "Failed to read I2C data", "Failed to get EDID binary"}},
        {"ExportAccessAnswer", exportImage, read, 1, -13,
         {"Read page failed", "Failed to read page", "Failed to read I2C data", "Failed to get EDID binary"}},
        {"ExportOpeningTheMemory", exportImage, write, 3, -13,
         {"Write page failed", "Failed to write I2C data", "Failed to get EDID binary"}},
        {"ExportFirstHalfRequest", exportImage, write, 4, -13,
         {"Write page failed", "Failed to write page", "Failed to read EDID data", "Failed to get EDID binary"}},
        {"ExportFirstHalfAnswer", exportImage, read, 2, -13,
         {"Read page failed", "Failed to read page", "Failed to read EDID data", "Failed to get EDID binary"}},
        {"ExportSecondHalfAnswer", exportImage, read, 3, -13,
         {"Read page failed", "Failed to read page", "Failed to read EDID data", "Failed to get EDID binary"}},
        {"ImportAccessRequest", importImage, write, 1, -13,
         {"Write page failed", "Failed to write page", "Failed to read I2C data", "Failed to set EDID binary"}},
        {"ImportAccessAnswer", importImage, read, 1, -13,
         {"Read page failed", "Failed to read page", "Failed to read I2C data", "Failed to set EDID binary"}},
        {"SupportedCountRequest", listSupported, write, 1, -13,
         {"Write page failed", "Failed to write page", "Failed to get EDID count"}},
        {"SupportedCountAnswer", listSupported, read, 1, -13,
         {"Read page failed", "Failed to read page", "Failed to get EDID count"}},
        // A lost entry is skipped; the list still comes back.
        {"SupportedEntryRequest", listSupported, write, 3, 0,
         {"Write page failed", "Failed to write page", "Failed to get EDID data. [Index: 0]"}},
        {"SupportedEntryAnswer", listSupported, read, 2, 0,
         {"Read page failed", "Failed to read page", "Failed to get EDID data. [Index: 0]"}},
        {"RestoreCountRequest", restore, write, 1, -13,
         {"Write page failed", "Failed to write page", "Failed to get EDID count"}},
        {"RestoreCountAnswer", restore, read, 1, -13,
         {"Read page failed", "Failed to read page", "Failed to get EDID count"}},
        {"RestoreRegisterRequest", restore, write, 3, -13,
         {"Write page failed", "Failed to write page", "Failed to read I2C data"}},
        {"RestoreRegisterAnswer", restore, read, 2, -13,
         {"Read page failed", "Failed to read page", "Failed to read I2C data"}},
        {"RestoreRegisterWrite", restore, write, 5, -13, {"Write page failed", "Failed to write I2C data"}},
    };
    return cases;
}

// Adds the parameter to the existing fixture, so SetUp still opens the device before the fault is
// set.
class EDIDControllerTransferFaults : public EDIDControllerTest,
                                     public ::testing::WithParamInterface<TransferFaultCase> {};

TEST_P(EDIDControllerTransferFaults, AnswerAndWarningsNameTheFailedStep)
{
    const TransferFaultCase& row = GetParam();
    LogCapture log;
    // Set after SetUp, so opening the device succeeds and the fault hits the operation under test.
    m_bench->faults().failCall(kSerial, row.callKind, row.callNumber, {Sim::FaultKind::TransferFails});
    EXPECT_EQ(row.operation(m_controller), row.expected);
    std::vector<std::string> messages;
    for (const LogCapture::Record& record : log.records("WARNING"))
        messages.push_back(record.message);
    EXPECT_EQ(messages, row.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, EDIDControllerTransferFaults, ::testing::ValuesIn(transferFaultCases()),
    [](const ::testing::TestParamInfo<TransferFaultCase>& test) { return std::string(test.param.name); });

}  // namespace
