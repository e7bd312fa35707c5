/*
 * Declares an extension-unit channel that owns one V4L2 node and keeps the unit ids it was given,
 * its length, get and set requests sharing one private query.
 */
#pragma once

#include "platform/XuTransport.h"
#include "platform/linux/V4l2Node.h"

#include <memory>

namespace KYTSDK::Platform {

// Extension-unit requests through the uvcvideo driver (UVCIOC_CTRL_QUERY on the capture node).
class LinuxXuChannel final : public XuChannel {
public:
    LinuxXuChannel(std::unique_ptr<V4l2Node> node, std::vector<std::uint32_t> unitIds);

    std::vector<std::uint32_t> unitIds() const override;
    // Length in bytes of the control's block, 0 when the query fails.
    std::uint32_t queryLength(std::uint32_t unitId, std::uint32_t selector) override;
    bool getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                    std::size_t length) override;
    bool setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                    std::size_t length) override;

private:
    // Returns false without reaching the driver when an id exceeds 255, data is null or length is
    // outside 1 to 65535.
    bool query(std::uint32_t unitId, std::uint32_t selector, std::uint8_t request, std::uint8_t* data,
               std::size_t length);

    const std::unique_ptr<V4l2Node> m_node;
    const std::vector<std::uint32_t> m_unitIds;
};

}  // namespace KYTSDK::Platform
