/*
 * Drives feature reports through LinuxHidTransport down to the ioctl requests, with a scripted
 * driver standing in for the kernel's hidraw node. The fixture builds a sysfs tree, registers
 * answer() for hidraw0 and opens the device by the path of its video node. A transfer then reaches
 * answer(), which passes it to sendFeature or getFeature; both use up a queued fault before they
 * do anything else. Tests queue faults or shorten the reply before a transfer, then compare the
 * returned length with the bytes recorded or received. The mutex guards the fault queue and the
 * recorded reports.
 */
#include "platform/linux/LinuxHidTransport.h"
#include "shared/DevicePath.h"

#include "ScriptedKernel.h"
#include "sim/SysfsTree.h"

#include <gtest/gtest.h>

#include <linux/hidraw.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>
#include <mutex>

using namespace KYTSDK::Platform;

namespace {

constexpr std::uint16_t kVendor = 0xd7e3;
constexpr std::uint16_t kProduct = 0xb120;
// The size counts the report id in byte 0, so 63 bytes of data follow it.
constexpr std::size_t kReportSize = 64;
constexpr std::uint8_t kReportId = 0x05;
// A vendor-defined report descriptor's size; hidapi only asks whether there is one.
constexpr int kDescriptorSize = 34;

// A box whose microcontroller is a HID interface of the video device (interface 4, hidraw0),
// behind a scripted hidraw driver: feature reports go to the device as they are, and a get
// answers the device's report for that id, `replyLength` bytes of it.
class LinuxHidrawKernelTest : public ::testing::Test {
protected:
    LinuxHidrawKernelTest()
        : m_sysfs(m_tree.sysRoot())
    {
        const auto usbDevice = m_tree.addUsbDevice("1-3", kVendor, kProduct, "VX9200A7");
        m_tree.addVideoNode(m_tree.addUsbInterface(usbDevice, 0), "video0", "VX92", 0);
        m_tree.addHidrawNode(m_tree.addUsbInterface(usbDevice, 4), "hidraw0");
        // The bytes count up from 0xa0 (byte 1 is 0xa1, byte 63 is 0xdf), all different, so a
        // shifted or cut copy shows in the comparison.
        for (std::size_t index = 0; index < kReportSize; ++index)
            m_deviceReport[index] = static_cast<std::uint8_t>(0xa0 + index);
        m_deviceReport[0] = kReportId;
        m_kernel.addNode("hidraw0", [this](KernelCall& call) { return answer(call); });
    }

    // The transport ends with this call while the tests go on using the device, so the device must
    // not depend on the transport object that opened it.
    std::unique_ptr<HidDevice> openBoxInterface()
    {
        const DevicePath paths(m_sysfs);
        const std::string videoPath = *paths.pathOf(*paths.nodeNamed(DeviceKind::Video, "video0"));
        LinuxHidTransport transport(m_sysfs, "/dev");
        return transport.openForDevice(videoPath, kVendor, kProduct);
    }

    // Queues an errno for the next feature transfer, in either direction. Faults are used up in
    // the order they were queued, one for each transfer; 0 would read as no fault.
    void failNext(int error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_faults.push_back(error);
    }

    std::vector<std::vector<std::uint8_t>> sentReports() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }

    std::size_t featureRequests() const
    {
        std::size_t count = 0;
        // The request number also encodes the buffer length, so HIDIOCSFEATURE(64) differs from
        // HIDIOCSFEATURE(0); comparing the _IOC_NR part counts transfers of any length. Failed
        // attempts count too.
        for (const unsigned long request : m_kernel.requests("hidraw0"))
            count += _IOC_NR(request) == _IOC_NR(HIDIOCSFEATURE(0)) || _IOC_NR(request) == _IOC_NR(HIDIOCGFEATURE(0));
        return count;
    }

    // Upper limit on what a get hands back; a test lowers it to play a device with a short report.
    std::size_t m_replyLength = kReportSize;
    std::uint8_t m_deviceReport[kReportSize] = {};

private:
    KernelReply answer(KernelCall& call)
    {
        const unsigned long request = call.request();
        if (request == HIDIOCGRDESCSIZE) {
            call.argument<int>() = kDescriptorSize;
            return KernelReply::done();
        }
        // Command numbers have meaning only within their type, so requests of other types must be
        // turned away before _IOC_NR is compared.
        if (_IOC_TYPE(request) != 'H')
            return KernelReply::failed(ENOTTY);
        // The caller's buffer length travels inside the request itself: 64 for HIDIOCSFEATURE(64).
        const std::size_t length = _IOC_SIZE(request);
        if (_IOC_NR(request) == _IOC_NR(HIDIOCSFEATURE(0)))
            return sendFeature(call.argumentBytes(length), length);
        if (_IOC_NR(request) == _IOC_NR(HIDIOCGFEATURE(0)))
            return getFeature(call.argumentBytes(length), length);
        return KernelReply::failed(EINVAL);
    }

    KernelReply sendFeature(const std::uint8_t* report, std::size_t length)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The fault comes before the recording, so a refused or interrupted send leaves nothing in
        // m_sent.
        if (const int error = takeFault())
            return KernelReply::failed(error);
        m_sent.emplace_back(report, report + length);
        return KernelReply::done(static_cast<long>(length));
    }

    KernelReply getFeature(std::uint8_t* report, std::size_t length)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (const int error = takeFault())
            return KernelReply::failed(error);
        // The buffer goes both ways: on entry byte 0 names the report wanted, and the answer then
        // overwrites it. An id the device lacks gets EPIPE, the errno of a stalled USB transfer.
        if (report[0] != kReportId)
            return KernelReply::failed(EPIPE);
        // With a 64-byte buffer and a reply length of 9, nine bytes are copied and the rest of the
        // buffer stays as it was.
        const std::size_t answered = std::min(length, m_replyLength);
        std::memcpy(report, m_deviceReport, answered);
        return KernelReply::done(static_cast<long>(answered));
    }

    // The caller must hold m_mutex, as both callers do; locking it here again would deadlock.
    // Returns 0 when no fault is queued.
    int takeFault()
    {
        if (m_faults.empty())
            return 0;
        const int error = m_faults.front();
        m_faults.erase(m_faults.begin());
        return error;
    }

    // The tree must come before m_sysfs, which is built from its root.
    Sim::SysfsTree m_tree;
    SysfsRoot m_sysfs;
    ScriptedKernel m_kernel;
    mutable std::mutex m_mutex;
    std::vector<int> m_faults;
    std::vector<std::vector<std::uint8_t>> m_sent;
};

// Sets bytes at both ends of the report, so one that loses its tail would not compare equal.
std::vector<std::uint8_t> setUpReport()
{
    std::vector<std::uint8_t> report(kReportSize, 0);
    report[0] = kReportId;
    report[1] = 0x3c;
    report[63] = 0x7e;
    return report;
}

}  // namespace

TEST_F(LinuxHidrawKernelTest, FeatureReportsTravelAsTheyAre)
{
    const auto device = openBoxInterface();
    ASSERT_NE(device, nullptr);

    const auto sent = setUpReport();
    // The returned length includes the report id byte.
    EXPECT_EQ(device->sendFeatureReport(sent.data(), sent.size()), static_cast<int>(kReportSize));
    EXPECT_EQ(sentReports(), std::vector<std::vector<std::uint8_t>>{sent});

    std::uint8_t received[kReportSize] = {kReportId};
    EXPECT_EQ(device->getFeatureReport(received, sizeof received), static_cast<int>(kReportSize));
    EXPECT_EQ(std::memcmp(received, m_deviceReport, kReportSize), 0);
}

TEST_F(LinuxHidrawKernelTest, RefusedTransfersAnswerMinusOne)
{
    const auto device = openBoxInterface();
    ASSERT_NE(device, nullptr);
    const auto sent = setUpReport();
    std::uint8_t received[kReportSize] = {kReportId};

    failNext(EPIPE);
    EXPECT_EQ(device->sendFeatureReport(sent.data(), sent.size()), -1);
    failNext(EIO);
    EXPECT_EQ(device->getFeatureReport(received, sizeof received), -1);
    // A report id the device does not have: it stalls.
    received[0] = 0x09;
    EXPECT_EQ(device->getFeatureReport(received, sizeof received), -1);
    EXPECT_TRUE(sentReports().empty());
}

// The kernel answers with the bytes the device sent, which may be fewer than the buffer holds.
TEST_F(LinuxHidrawKernelTest, ShortReplyAnswersItsOwnLength)
{
    const auto device = openBoxInterface();
    ASSERT_NE(device, nullptr);
    m_replyLength = 9;
    std::uint8_t received[kReportSize] = {kReportId};

    EXPECT_EQ(device->getFeatureReport(received, sizeof received), 9);
    EXPECT_EQ(std::memcmp(received, m_deviceReport, 9), 0);
}

// A signal during the transfer is no answer of the device: the report is asked for again.
TEST_F(LinuxHidrawKernelTest, InterruptedTransferIsMadeAgain)
{
    const auto device = openBoxInterface();
    ASSERT_NE(device, nullptr);
    const auto sent = setUpReport();
    std::uint8_t received[kReportSize] = {kReportId};

    failNext(EINTR);
    EXPECT_EQ(device->sendFeatureReport(sent.data(), sent.size()), static_cast<int>(kReportSize));
    failNext(EINTR);
    EXPECT_EQ(device->getFeatureReport(received, sizeof received), static_cast<int>(kReportSize));
    // The interrupted send was turned away before it was recorded, so one report remains although
    // two were attempted.
    EXPECT_EQ(sentReports().size(), 1u);
    // Two attempts to send and two to get: the interrupted one and its repeat, each time.
    EXPECT_EQ(featureRequests(), 4u);
}
