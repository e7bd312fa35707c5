/*
 * Follows the ownership of a mapped GStreamer buffer through KytImageFrame by watching the
 * buffer's reference count. The fixture owns one reference, so a count of 1 means that no frame
 * holds the buffer, and a successful VideoFrameMapper::map() raises it. The tests move, replace or
 * destroy frames and compare the count with an earlier reading. expectDefault() checks the other
 * half: a frame that gave up its mapping must also have its fields reset.
 */
#include "core/VideoFrameMapper.h"
#include "kytsdk/KytImageFrame.h"

#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <utility>

using KYTSDK::KytImageFrame;
using KYTSDK::VideoFrameMapper;

namespace {

// One small RGBA buffer that the test holds a reference to, so it can watch what the frames
// take and give back.
class KytImageFrameTest : public ::testing::Test {
protected:
    // GStreamer has to be initialised before the first buffer is made, and once for the suite is
    // enough.
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

    void SetUp() override
    {
        // 4 x 2 pixels of 4 bytes give a stride of 16 and a buffer of 32 bytes.
        gst_video_info_set_format(&info, GST_VIDEO_FORMAT_RGBA, 4, 2);
        buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
        ASSERT_NE(buffer, nullptr);
    }

    void TearDown() override { gst_buffer_unref(buffer); }

    // Tests rely only on 1 or on a comparison between two readings, since how many references one
    // mapping takes is the mapper's business.
    int references() const { return GST_MINI_OBJECT_REFCOUNT_VALUE(buffer); }

    // Returning by value hands the mapping to the caller, so the frame must survive a move. EXPECT
    // is used because the ASSERT macros do not compile in a function that returns a value.
    KytImageFrame mappedFrame()
    {
        KytImageFrame frame;
        EXPECT_TRUE(VideoFrameMapper::map(buffer, info, KYTSDK::KYT_IMAGE_FORMAT_RGBA, frame));
        return frame;
    }

    static void expectDefault(const KytImageFrame& frame)
    {
        EXPECT_FALSE(frame.isMapped());
        for (std::uint32_t plane = 0; plane < KytImageFrame::MAX_PLANES; ++plane) {
            EXPECT_EQ(frame.planeData[plane], 0u);
            EXPECT_EQ(frame.planeStride[plane], 0u);
        }
        EXPECT_EQ(frame.width, 0);
        EXPECT_EQ(frame.height, 0);
        EXPECT_EQ(frame.format, KYTSDK::KYT_IMAGE_FORMAT_UNKNOWN);
        // An empty frame still reports one plane, so the plane count cannot tell whether a frame
        // is mapped.
        EXPECT_EQ(frame.planeCount, 1);
    }

    GstVideoInfo info{};
    GstBuffer* buffer = nullptr;
};

}  // namespace

TEST_F(KytImageFrameTest, DefaultFrameHoldsNothing)
{
    const KytImageFrame frame;
    expectDefault(frame);
    EXPECT_EQ(KytImageFrame::MAX_PLANES, 4u);
}

TEST_F(KytImageFrameTest, MappedFrameKeepsTheBufferUntilDestroyed)
{
    {
        const KytImageFrame frame = mappedFrame();
        EXPECT_TRUE(frame.isMapped());
        EXPECT_EQ(frame.width, 4);
        EXPECT_EQ(frame.height, 2);
        EXPECT_EQ(frame.planeStride[0], 16u);
        EXPECT_NE(frame.planeData[0], 0u);
        EXPECT_GT(references(), 1);
    }
    EXPECT_EQ(references(), 1);
}

TEST_F(KytImageFrameTest, MoveConstructionHandsTheMappingOver)
{
    KytImageFrame source = mappedFrame();
    const int held = references();
    const std::uint64_t data = source.planeData[0];

    KytImageFrame target(std::move(source));

    expectDefault(source);
    EXPECT_TRUE(target.isMapped());
    EXPECT_EQ(target.planeData[0], data);
    EXPECT_EQ(references(), held);
}

TEST_F(KytImageFrameTest, MoveAssignmentReleasesTheOldFrameFirst)
{
    KytImageFrame target = mappedFrame();
    KytImageFrame source = mappedFrame();
    // Two separate mappings of the same buffer are alive here. After the move, the target's old
    // one must be gone and the source's kept, so the count drops but does not reach 1.
    const int heldByBoth = references();

    target = std::move(source);

    expectDefault(source);
    EXPECT_TRUE(target.isMapped());
    EXPECT_LT(references(), heldByBoth);
    target = KytImageFrame();
    EXPECT_EQ(references(), 1);
}

TEST_F(KytImageFrameTest, SelfMoveAssignmentKeepsTheFrame)
{
    KytImageFrame frame = mappedFrame();
    // Releasing the frame before taking over from itself would lower this count and leave the
    // frame unmapped.
    const int held = references();
    KytImageFrame& alias = frame;
    frame = std::move(alias);
    EXPECT_TRUE(frame.isMapped());
    EXPECT_EQ(references(), held);
}

TEST_F(KytImageFrameTest, MovedFromFrameDestroysWithoutReleasing)
{
    KytImageFrame target;
    {
        KytImageFrame source = mappedFrame();
        // The source is destroyed at the closing brace. If it still believed that it owned the
        // mapping, the count would fall back to 1 while the target remains in use.
        target = std::move(source);
    }
    EXPECT_TRUE(target.isMapped());
    EXPECT_GT(references(), 1);
}

TEST_F(KytImageFrameTest, UnmappableBufferLeavesTheFrameEmpty)
{
    GstVideoInfo tooLarge{};
    // 64 x 64 pixels of 4 bytes need 16384 bytes, far more than the 32 in the buffer, so mapping
    // must fail.
    gst_video_info_set_format(&tooLarge, GST_VIDEO_FORMAT_RGBA, 64, 64);
    // Starts out mapped, so the failing call also has to release what the frame held before.
    KytImageFrame frame = mappedFrame();
    EXPECT_FALSE(VideoFrameMapper::map(buffer, tooLarge, KYTSDK::KYT_IMAGE_FORMAT_RGBA, frame));
    expectDefault(frame);
    EXPECT_EQ(references(), 1);
}
