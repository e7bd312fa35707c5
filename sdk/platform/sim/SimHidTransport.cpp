/*
 * Offers the bench's HID interfaces through the SDK's HID transport. Enumeration walks the devices
 * and their interfaces and returns descriptions, whose path openPath later looks up again. Opening
 * makes a call that the bench may refuse; only on Ok does the caller get a SimHidDevice, which
 * turns each report operation into one bench call. Timeouts are spent on the bench's clock, so
 * callers see the delay as bench time.
 */
#include "platform/sim/SimHidTransport.h"

#include "sim/Bench.h"
#include "sim/protocols/HidInterface.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace KYTSDK::Platform {

namespace {

using Sim::CallStatus;
using Sim::HidInterface;

// The kernel gives a control transfer (feature and input reports) this long before it fails.
constexpr std::chrono::milliseconds kControlTimeout{5000};

// The fields of \\?\usb#vid_VVVV&pid_PPPP&mi_II#INSTANCE#{GUID}\global that name a device.
struct PathFields {
    unsigned vendorId = 0;
    unsigned productId = 0;
    std::string instance;
};

// Letter case counts, as in the path lookup of real devices.
std::optional<PathFields> fieldsOf(const std::string& path)
{
    // Each search starts after the previous "#", and a miss is handed on as npos, so one test of
    // guid covers a path with too few fields.
    const auto hardware = path.find('#');
    const auto instance = hardware == std::string::npos ? hardware : path.find('#', hardware + 1);
    const auto guid = instance == std::string::npos ? instance : path.find('#', instance + 1);
    if (guid == std::string::npos)
        return std::nullopt;
    PathFields fields;
    // Both ids must be read or the path is rejected. The format expects lower-case "vid_" and
    // "&pid_", and takes up to four hex digits for each id.
    if (std::sscanf(path.c_str() + hardware + 1, "vid_%4x&pid_%4x", &fields.vendorId, &fields.productId) != 2)
        return std::nullopt;
    // The instance is the text between the second and third "#": in "a#b#c#d" these are at 3 and
    // 5, so one character from 4 on is taken, "c".
    fields.instance = path.substr(instance + 1, guid - instance - 1);
    return fields;
}

// A device can list several USB product ids, and any one of them is enough.
bool presents(const Sim::BenchDevice& device, unsigned productId)
{
    const auto& productIds = device.usbProductIds();
    return std::find(productIds.begin(), productIds.end(), productId) != productIds.end();
}

// An interface on a USB device of its own carries no serial string.
HidDeviceInfo infoOf(const Sim::BenchDevice& device, const HidInterface& hidInterface)
{
    return {HidInterface::pathOf(device, hidInterface),
            device.model().vendorId,
            hidInterface.productId,
            hidInterface.ownUsbDevice ? std::string() : device.serial(),
            HidInterface::instanceOf(device, hidInterface),
            hidInterface.interfaceNumber,
            hidInterface.usagePage,
            hidInterface.usage};
}

// An opened interface. It shares ownership of the bench and the device, so both live as long as
// the handle. Results follow one pattern: a byte count on success and -1 on failure.
class SimHidDevice final : public HidDevice {
public:
    SimHidDevice(std::shared_ptr<Sim::Bench> bench, std::shared_ptr<Sim::BenchDevice> device)
        : m_bench(std::move(bench))
        , m_device(std::move(device))
    {
    }

    int sendFeatureReport(const std::uint8_t* data, std::size_t length) override
    {
        return send(HidInterface::kFeatureSend, data, length);
    }

    int getFeatureReport(std::uint8_t* data, std::size_t length) override
    {
        return fetch(HidInterface::kFeatureGet, data, length);
    }

    int getInputReport(std::uint8_t* data, std::size_t length) override
    {
        return fetch(HidInterface::kInputGet, data, length);
    }

    int write(const std::uint8_t* data, std::size_t length) override { return send(HidInterface::kWrite, data, length); }

    int read(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override
    {
        const Sim::CallResult result = call(HidInterface::kRead, {});
        // No report in time is not an error here: the full wait passes on the bench clock and the
        // result is 0. Other failures give -1 at once.
        if (result.status == CallStatus::Timeout) {
            m_bench->clock().sleepFor(timeout);
            return 0;
        }
        return result.status == CallStatus::Ok ? copyReply(result, data, length) : -1;
    }

private:
    Sim::CallResult call(const char* callKind, const Sim::Bytes& request)
    {
        return m_bench->call(*m_device, callKind, request);
    }

    int send(const char* callKind, const std::uint8_t* data, std::size_t length)
    {
        if (data == nullptr || length == 0)
            return -1;
        const Sim::CallResult result = call(callKind, Sim::Bytes(data, data + length));
        // Success reports the whole length as sent, whatever the reply holds.
        return result.status == CallStatus::Ok ? static_cast<int>(length) : failed(result);
    }

    int fetch(const char* callKind, std::uint8_t* data, std::size_t length)
    {
        if (data == nullptr || length == 0)
            return -1;
        // The first byte of the buffer is the report number and makes up the whole request, so the
        // caller must set it before the call. The reply then overwrites the buffer from that byte
        // on.
        const Sim::CallResult result = call(callKind, Sim::Bytes{data[0]});
        return result.status == CallStatus::Ok ? copyReply(result, data, length) : failed(result);
    }

    int failed(const Sim::CallResult& result)
    {
        // Only a timeout costs time; other failures return at once.
        if (result.status == CallStatus::Timeout)
            m_bench->clock().sleepFor(kControlTimeout);
        return -1;
    }

    static int copyReply(const Sim::CallResult& result, std::uint8_t* data, std::size_t length)
    {
        // A long reply is cut to the buffer, and a short one leaves the rest of it as it was: a
        // 64-byte reply into 16 bytes returns 16.
        const std::size_t count = std::min(length, result.reply.size());
        std::copy_n(result.reply.begin(), count, data);
        return static_cast<int>(count);
    }

    const std::shared_ptr<Sim::Bench> m_bench;
    const std::shared_ptr<Sim::BenchDevice> m_device;
};

}  // namespace

SimHidTransport::SimHidTransport(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::vector<HidDeviceInfo> SimHidTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId)
{
    std::vector<HidDeviceInfo> found;
    for (const auto& device : m_bench->devices()) {
        const std::uint16_t deviceVendor = device->model().vendorId;
        // kAnyId works as a wildcard for either id. The vendor is checked per device and the
        // product per interface, because an interface can have a product id of its own.
        if (vendorId != kAnyId && vendorId != deviceVendor)
            continue;
        for (const HidInterface& hidInterface : HidInterface::of(*device)) {
            if (productId != kAnyId && productId != hidInterface.productId)
                continue;
            found.push_back(infoOf(*device, hidInterface));
        }
    }
    return found;
}

std::unique_ptr<HidDevice> SimHidTransport::openPath(const std::string& path)
{
    for (const auto& device : m_bench->devices()) {
        for (const HidInterface& hidInterface : HidInterface::of(*device)) {
            // The path must match exactly, letter case included. The first match decides: if the
            // bench refuses to open it, null is returned and no other interface is tried.
            if (HidInterface::pathOf(*device, hidInterface) == path)
                return open(device, path);
        }
    }
    return nullptr;
}

std::unique_ptr<HidDevice> SimHidTransport::openForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                          std::uint16_t productId)
{
    const std::vector<HidDeviceInfo> found = enumerateForDevice(devicePath, vendorId, productId);
    // The first listed interface is used even when several match.
    return found.empty() ? nullptr : openPath(found.front().path);
}

// A bench device is one box: every HID interface it lists belongs to it, on the box's own USB
// device or on one of its own behind the box's hub.
std::vector<HidDeviceInfo> SimHidTransport::enumerateForDevice(const std::string& devicePath,
                                                               std::uint16_t vendorId, std::uint16_t productId)
{
    std::vector<HidDeviceInfo> found;
    const auto fields = fieldsOf(devicePath);
    // A path that can't be parsed gives an empty list, just like one that matches no device.
    if (!fields)
        return found;
    for (const auto& device : m_bench->devices()) {
        // Two pairs of ids are in play. Those in the path identify the box, while the vendorId and
        // productId arguments choose among its interfaces, so the product asked for may differ
        // from the one in the path.
        if (HidInterface::instanceOf(*device) != fields->instance || device->model().vendorId != fields->vendorId ||
            !presents(*device, fields->productId) || device->model().vendorId != vendorId)
            continue;
        for (const HidInterface& hidInterface : HidInterface::of(*device)) {
            if (hidInterface.productId == productId)
                found.push_back(infoOf(*device, hidInterface));
        }
    }
    return found;
}

std::unique_ptr<HidDevice> SimHidTransport::open(const std::shared_ptr<Sim::BenchDevice>& device,
                                                 const std::string& path)
{
    // The path's characters are the request, so the call carries which interface was opened.
    const Sim::CallResult result = m_bench->call(*device, HidInterface::kOpen, Sim::Bytes(path.begin(), path.end()));
    if (result.status != CallStatus::Ok)
        return nullptr;
    return std::make_unique<SimHidDevice>(m_bench, device);
}

}  // namespace KYTSDK::Platform
