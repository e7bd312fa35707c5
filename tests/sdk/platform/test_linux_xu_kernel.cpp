/*
 * Drives the extension unit channel against a small model of uvcvideo that keeps one block of
 * bytes per selector. A channel call arrives in answer() as a UVCIOC_CTRL_QUERY; it is recorded,
 * checked for unit and selector, failed if a fault is waiting, and otherwise served from the
 * block. Tests fill the block, queue a fault right before the call it is meant for, and then
 * compare the channel's result with the recorded queries. The fault queue and the records are
 * shared between test and kernel side under one mutex.
 */
#include "platform/linux/LinuxXuTransport.h"

#include "CaptureBoxTree.h"
#include "ScriptedKernel.h"

#include <gtest/gtest.h>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>

using namespace KYTSDK::Platform;

namespace {

constexpr std::uint8_t kUnit = 6;
constexpr std::uint8_t kSelector = 11;

// A query as it arrived, copied before the reply is written. For UVC_SET_CUR the data is the block
// being sent; for a read it is whatever the caller's buffer held beforehand.
struct ControlQuery {
    std::uint8_t unit;
    std::uint8_t selector;
    std::uint8_t query;
    std::vector<std::uint8_t> data;

    bool operator==(const ControlQuery& other) const
    {
        return unit == other.unit && selector == other.selector && query == other.query && data == other.data;
    }
};

// The box's extension unit behind uvcvideo: each selector holds a block; GET_LEN answers its
// size as the device does, 16 bits little-endian. `fault` is what the kernel makes of the
// next query, if anything.
class LinuxXuKernelTest : public ::testing::Test, public CaptureBoxTree {
protected:
    LinuxXuKernelTest()
    {
        // Registered in the constructor body, when the members that answer() uses have been
        // constructed.
        m_kernel.addNode("video0", [this](KernelCall& call) { return answer(call); });
    }

    std::unique_ptr<XuChannel> openChannel()
    {
        LinuxXuTransport transport(m_sysfs, "/dev");
        return transport.open(pathOf("video0"), captureBoxGuid());
    }

    // Queues one failure. The byte count says how much of the block still lands in the caller's
    // buffer before the error is returned; by default nothing does.
    void failNext(int error, std::size_t bytesSent = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_faults.push_back({error, bytesSent});
    }

    std::vector<ControlQuery> queries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_queries;
    }

    // The size 0x120 does not fit in one byte, so a length read with its second byte dropped or
    // swapped gives a wrong number.
    std::map<std::uint8_t, std::vector<std::uint8_t>> m_blocks{{kSelector, std::vector<std::uint8_t>(0x120, 0)}};

private:
    struct Fault {
        int error;
        std::size_t bytesSent;
    };

    KernelReply answer(KernelCall& call)
    {
        // ENOTTY is what Linux returns for an ioctl a node does not know.
        if (call.request() != UVCIOC_CTRL_QUERY)
            return KernelReply::failed(ENOTTY);
        auto& query = call.argument<uvc_xu_control_query>();
        // The struct carries a pointer to the caller's buffer, so the buffer is reached through
        // that field's offset and the size stated in the query.
        std::uint8_t* const data = call.pointee(offsetof(uvc_xu_control_query, data), query.size);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded ahead of the checks below, so refused and interrupted queries count as well.
        m_queries.push_back({query.unit, query.selector, query.query, {data, data + query.size}});
        const auto block = m_blocks.find(query.selector);
        // This check comes before the fault queue: a query for an unknown unit or selector leaves
        // a waiting fault in place for the next one that gets through.
        if (query.unit != kUnit || block == m_blocks.end())
            return KernelReply::failed(ENOENT);
        if (!m_faults.empty()) {
            const Fault fault = m_faults.front();
            m_faults.erase(m_faults.begin());
            // The copy is limited to the caller's buffer. A fault of 40 bytes puts 40 into a
            // buffer of 0x120, but at most 2 into the one used for a length.
            std::memcpy(data, block->second.data(), std::min<std::size_t>(fault.bytesSent, query.size));
            return KernelReply::failed(fault.error);
        }
        return reply(query.query, block->second, data, query.size);
    }

    // Runs with the mutex already held by answer(), because the block is a reference into the
    // shared map.
    static KernelReply reply(std::uint8_t request, std::vector<std::uint8_t>& block, std::uint8_t* data,
                             std::size_t size)
    {
        switch (request) {
        case UVC_GET_LEN:
            if (size != 2)
                return KernelReply::failed(EINVAL);
            // For a block of 0x120 bytes this gives 0x20 and then 0x01.
            data[0] = static_cast<std::uint8_t>(block.size());
            data[1] = static_cast<std::uint8_t>(block.size() >> 8);
            return KernelReply::done();
        case UVC_GET_CUR:
        case UVC_SET_CUR:
            // uvcvideo refuses a size other than the control's.
            if (size != block.size())
                return KernelReply::failed(EINVAL);
            // The size has been checked by now, so a write replaces the contents and never changes
            // the length that UVC_GET_LEN reports.
            if (request == UVC_GET_CUR)
                std::memcpy(data, block.data(), size);
            else
                block.assign(data, data + size);
            return KernelReply::done();
        default:
            return KernelReply::failed(EINVAL);
        }
    }

    ScriptedKernel m_kernel;
    // Mutable so that queries(), which is const, can lock it.
    mutable std::mutex m_mutex;
    std::vector<Fault> m_faults;
    std::vector<ControlQuery> m_queries;
};

// Gives neighbouring bytes different values, so a shifted or cut block does not compare equal.
// Values wrap at 256: index 1 gives 8, and index 37 gives 260, stored as 4.
std::vector<std::uint8_t> countingBlock(std::size_t size)
{
    std::vector<std::uint8_t> block(size);
    for (std::size_t index = 0; index < size; ++index)
        block[index] = static_cast<std::uint8_t>(index * 7 + 1);
    return block;
}

}  // namespace

TEST_F(LinuxXuKernelTest, LengthReadAndWriteReachTheUnitWithTheBoxsBytes)
{
    m_blocks[kSelector] = countingBlock(0x120);
    const auto channel = openChannel();
    ASSERT_NE(channel, nullptr);

    EXPECT_EQ(channel->queryLength(kUnit, kSelector), 0x120u);
    std::vector<std::uint8_t> read(0x120);
    ASSERT_TRUE(channel->getCurrent(kUnit, kSelector, read.data(), read.size()));
    EXPECT_EQ(read, countingBlock(0x120));
    const std::vector<std::uint8_t> written(0x120, 0x5a);
    ASSERT_TRUE(channel->setCurrent(kUnit, kSelector, written.data(), written.size()));

    const auto seen = queries();
    // Three calls make three queries: opening the channel sends none, and reading or writing the
    // block does not ask for the length first.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].query, UVC_GET_LEN);
    EXPECT_EQ(seen[0].data.size(), 2u);
    EXPECT_EQ(seen[1].query, UVC_GET_CUR);
    // Compares the bytes as well, so the block must have reached the kernel unchanged.
    EXPECT_EQ(seen[2], (ControlQuery{kUnit, kSelector, UVC_SET_CUR, written}));
    EXPECT_EQ(m_blocks[kSelector], written);
}

TEST_F(LinuxXuKernelTest, RefusedQueriesReadAsFailures)
{
    const auto channel = openChannel();
    ASSERT_NE(channel, nullptr);
    std::vector<std::uint8_t> block(0x120);

    // A selector the unit does not have, and a block of the wrong size.
    EXPECT_EQ(channel->queryLength(kUnit, 12), 0u);
    // The size of 16 differs from the block's 0x120, and the model answers EINVAL.
    EXPECT_FALSE(channel->getCurrent(kUnit, kSelector, block.data(), 16));
    // The device stalls the request.
    failNext(EPIPE);
    EXPECT_EQ(channel->queryLength(kUnit, kSelector), 0u);
    failNext(EIO);
    EXPECT_FALSE(channel->setCurrent(kUnit, kSelector, block.data(), block.size()));
    // One query per call: a refusal is not repeated, and the wrong selector and size are left for
    // the kernel to judge.
    EXPECT_EQ(queries().size(), 4u);
}

// uvcvideo answers a transfer that brought fewer bytes than the control's size with EPIPE,
// whatever landed in the buffer: the part is never taken for the block.
TEST_F(LinuxXuKernelTest, ShortReplyIsNoBlock)
{
    m_blocks[kSelector] = countingBlock(0x120);
    const auto channel = openChannel();
    ASSERT_NE(channel, nullptr);
    std::vector<std::uint8_t> read(0x120);

    // The byte that lands is the block's first, which is 1. A length taken from that buffer would
    // not be 0, so the error has to win over the data.
    failNext(EPIPE, 1);
    EXPECT_EQ(channel->queryLength(kUnit, kSelector), 0u);
    // Here 40 of 0x120 bytes arrive before the failure.
    failNext(EPIPE, 40);
    EXPECT_FALSE(channel->getCurrent(kUnit, kSelector, read.data(), read.size()));
}

TEST_F(LinuxXuKernelTest, InterruptedQueryIsAskedAgain)
{
    m_blocks[kSelector] = countingBlock(0x120);
    const auto channel = openChannel();
    ASSERT_NE(channel, nullptr);
    std::vector<std::uint8_t> read(0x120);

    failNext(EINTR);
    EXPECT_EQ(channel->queryLength(kUnit, kSelector), 0x120u);
    failNext(EINTR);
    ASSERT_TRUE(channel->getCurrent(kUnit, kSelector, read.data(), read.size()));
    EXPECT_EQ(read, countingBlock(0x120));
    // Each of the two calls needed a second attempt, which makes four.
    EXPECT_EQ(queries().size(), 4u);
}
