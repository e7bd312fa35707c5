/*
 * Reaches a device's vendor extension unit by way of a GUID looked up in the model table. Opening
 * runs in a fixed order: parse the ids, pick the GUID, open a channel for it, then keep the
 * channel with its list of unit nodes. The size, read and write requests all go through tryNodes,
 * which walks that list until one node answers. Channel and node list are set together and cleared
 * together, so a closed control has no node to ask and its requests fail as transfers.
 */
#include "channels/WinXUControl.h"

#include "core/DeviceId.h"
#include "core/DeviceModelTable.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"
#include "kytsdk/KytDevice.h"

#include <algorithm>

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kWinXUControl;

// The unit's GUID as it travels: data1 to data3 little-endian, then data4 as it stands.
Platform::ExtensionUnitGuid wireBytesOf(const Guid& guid)
{
    Platform::ExtensionUnitGuid bytes{};
    // Low byte first, whatever the host's byte order: 0x12345678 is stored as 78 56 34 12.
    for (int index = 0; index < 4; ++index)
        bytes[index] = static_cast<std::uint8_t>(guid.data1 >> (8 * index));
    for (int index = 0; index < 2; ++index) {
        // The two 16-bit fields fill bytes 4 to 5 and 6 to 7, leaving bytes 8 onwards for data4.
        bytes[4 + index] = static_cast<std::uint8_t>(guid.data2 >> (8 * index));
        bytes[6 + index] = static_cast<std::uint8_t>(guid.data3 >> (8 * index));
    }
    std::copy(guid.data4.begin(), guid.data4.end(), bytes.begin() + 8);
    return bytes;
}

}  // namespace

WinXUControl::WinXUControl(std::shared_ptr<Platform::XuTransport> transport)
    : m_transport(std::move(transport))
{
}

KytResult WinXUControl::openDevice(const Device::KytDevice& device)
{
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    const KytResult parsed = parseVIDAndPIDFromId(device.id.getString(), vendorId, productId);
    if (parsed != ResultCode::kSuccess) {
        KYT_LOG(Log::WARNING, kTag, "Unknown device id [%s]", device.id.getString());
        return parsed;
    }
    // Must precede the transport's open call, which is handed the m_guid chosen here.
    if (!updateGUID(vendorId, productId)) {
        KYT_LOG(Log::WARNING, kTag, "Unknown GUID.");
        return ResultCode::kNotSupported;
    }
    auto channel = m_transport->open(device.path.getString(), m_guid);
    if (!channel) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get video capture filter.");
        return ResultCode::kOpenFailed;
    }
    // The channel is handed over here; if it lists no units it is destroyed inside the call and
    // the members keep their former state.
    if (!findExtensionNodes(std::move(channel))) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get video capture filter.");
        return ResultCode::kNotOpen;
    }
    return ResultCode::kSuccess;
}

void WinXUControl::close()
{
    m_nodes.clear();
    m_channel.reset();
}

KytResult WinXUControl::getXUSize(std::uint32_t selector, std::uint32_t& size)
{
    std::uint32_t reported = 0;
    const bool answered = tryNodes([&](std::uint32_t node) {
        // A length of zero counts as no answer, so the next node is tried.
        reported = m_channel->queryLength(node, selector);
        return reported != 0;
    });
    if (!answered) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get uvc extension size.");
        return ResultCode::kTransferFailed;
    }
    // Written only on success; after a failure the caller's variable is unchanged.
    size = reported;
    return ResultCode::kSuccess;
}

KytResult WinXUControl::getXU(std::uint32_t selector, std::uint8_t* buffer, std::int32_t length)
{
    // These checks come first because a negative length cast to size_t would turn into a huge
    // count.
    const bool answered = buffer != nullptr && length > 0 && tryNodes([&](std::uint32_t node) {
        return m_channel->getCurrent(node, selector, buffer, static_cast<std::size_t>(length));
    });
    if (!answered) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get uvc extension.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

KytResult WinXUControl::setXU(std::uint32_t selector, const std::uint8_t* buffer, std::int32_t length)
{
    // The walk ends at the first node that accepts the block, so later nodes are not written.
    const bool answered = buffer != nullptr && length > 0 && tryNodes([&](std::uint32_t node) {
        return m_channel->setCurrent(node, selector, buffer, static_cast<std::size_t>(length));
    });
    if (!answered) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set uvc extension.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// The bus is not compared: a device whose ids equal a USB row uses that row's unit whatever
// its transport.
bool WinXUControl::updateGUID(std::uint32_t vendorId, std::uint32_t productId)
{
    for (const DeviceModelRecord& row : deviceModelTable()) {
        if (row.usbVendorId != vendorId || row.usbProductId != productId)
            continue;
        // The first row with matching ids decides; a later row with the same ids is not consulted.
        if (!row.hasExtensionUnit)
            break;
        m_guid = wireBytesOf(row.extensionUnitGuid);
        return true;
    }
    KYT_LOG(Log::WARNING, kTag, "UVC Extension is not supported [VID: %d PID: %d].", static_cast<int>(vendorId),
            static_cast<int>(productId));
    return false;
}

bool WinXUControl::findExtensionNodes(std::unique_ptr<Platform::XuChannel> channel)
{
    std::vector<std::uint32_t> nodes = channel->unitIds();
    if (nodes.empty())
        return false;
    // Both members change only after the list has proved non-empty, so a stored channel has at
    // least one node.
    m_channel = std::move(channel);
    m_nodes = std::move(nodes);
    return true;
}

bool WinXUControl::tryNodes(const std::function<bool(std::uint32_t node)>& request) const
{
    for (const std::uint32_t node : m_nodes) {
        if (request(node))
            return true;
    }
    return false;
}

}  // namespace KYTSDK
