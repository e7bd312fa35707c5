/*
 * Turns length, get and set requests for a camera's extension units into UVCIOC_CTRL_QUERY ioctls
 * on a node the channel owns. The three public requests end in query(), which checks the arguments
 * and fills the driver's structure. The unit ids are fixed at construction, and requests are not
 * checked against them.
 */
#include "platform/linux/LinuxXuChannel.h"

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>

#include <limits>

namespace KYTSDK::Platform {

namespace {

// UVC_GET_LEN answers the block size as a 16-bit little-endian value.
constexpr std::size_t kLengthReplySize = 2;

// Callers pass ids as 32-bit numbers while the driver's structure holds single bytes: without this
// check unit 257 would be cut to 1 and the request would reach another unit.
bool fitsByte(std::uint32_t value)
{
    return value <= std::numeric_limits<std::uint8_t>::max();
}

}  // namespace

LinuxXuChannel::LinuxXuChannel(std::unique_ptr<V4l2Node> node, std::vector<std::uint32_t> unitIds)
    : m_node(std::move(node))
    , m_unitIds(std::move(unitIds))
{
}

std::vector<std::uint32_t> LinuxXuChannel::unitIds() const
{
    return m_unitIds;
}

std::uint32_t LinuxXuChannel::queryLength(std::uint32_t unitId, std::uint32_t selector)
{
    std::uint8_t reply[kLengthReplySize] = {};
    // A refused request reads as length 0, which query() in turn rejects as a block size.
    if (!query(unitId, selector, UVC_GET_LEN, reply, sizeof reply))
        return 0;
    // Low byte first: a reply of 0x2C, 0x01 gives 44 + 256 = 300.
    return static_cast<std::uint32_t>(reply[0] | (reply[1] << 8));
}

bool LinuxXuChannel::getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                                std::size_t length)
{
    return query(unitId, selector, UVC_GET_CUR, data, length);
}

bool LinuxXuChannel::setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                                std::size_t length)
{
    // The driver only reads the block for SET_CUR; its request structure is simply not const.
    return query(unitId, selector, UVC_SET_CUR, const_cast<std::uint8_t*>(data), length);
}

bool LinuxXuChannel::query(std::uint32_t unitId, std::uint32_t selector, std::uint8_t request,
                           std::uint8_t* data, std::size_t length)
{
    // The structure's size field has 16 bits, so 65535 bytes is the largest block.
    if (!fitsByte(unitId) || !fitsByte(selector) || length == 0
        || length > std::numeric_limits<std::uint16_t>::max() || data == nullptr)
        return false;
    uvc_xu_control_query control{};
    control.unit = static_cast<std::uint8_t>(unitId);
    control.selector = static_cast<std::uint8_t>(selector);
    control.query = request;
    control.size = static_cast<std::uint16_t>(length);
    control.data = data;
    return m_node->request(UVCIOC_CTRL_QUERY, &control);
}

}  // namespace KYTSDK::Platform
