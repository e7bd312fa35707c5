/*
 * Lists and opens HID interfaces through hidapi and wraps an opened handle in an object that
 * closes it. Enumeration and opening by path first make sure the library is started, then hold the
 * transport's mutex around the hidapi call. The calls that take a device path ask the sysfs
 * locator for that device's hidraw node names, then go on through the plain open or enumeration.
 * Transfers on an opened handle take no lock here.
 */
#include "platform/linux/LinuxHidTransport.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace KYTSDK::Platform {

namespace {

// A function-local static is built on first use, so a call made during another static's
// construction still finds it.
std::mutex& libraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Read and written only with libraryMutex() held.
bool& libraryReady()
{
    static bool ready = false;
    return ready;
}

// Serial strings of these devices are printable ASCII; keep the low byte of each character.
std::string narrow(const wchar_t* text)
{
    std::string narrowed;
    // A null text gives an empty string. L'A' (0x41) stays 'A'; a character such as 0x0141 would
    // lose its high part and become 'A' too.
    for (; text != nullptr && *text != L'\0'; ++text)
        narrowed.push_back(static_cast<char>(static_cast<unsigned long>(*text) & 0xFFUL));
    return narrowed;
}

// hidapi hands back a transfer that a signal interrupted as failed, with errno EINTR; the device
// never answered, so the transfer is made again. A timed read is not: it would wait again.
template <typename Transfer>
int retryingInterrupted(Transfer transfer)
{
    int result = 0;
    do {
        // A failure that leaves errno untouched would otherwise be judged by an old EINTR and
        // repeated without end.
        errno = 0;
        result = transfer();
    } while (result < 0 && errno == EINTR);
    return result;
}

class LinuxHidDevice final : public HidDevice {
public:
    explicit LinuxHidDevice(hid_device* handle)
        : m_handle(handle)
    {
    }

    ~LinuxHidDevice() override { hid_close(m_handle); }

    // The destructor closes the handle, so a copy would close it twice.
    LinuxHidDevice(const LinuxHidDevice&) = delete;
    LinuxHidDevice& operator=(const LinuxHidDevice&) = delete;

    int sendFeatureReport(const std::uint8_t* data, std::size_t length) override
    {
        return retryingInterrupted([&] { return hid_send_feature_report(m_handle, data, length); });
    }

    int getFeatureReport(std::uint8_t* data, std::size_t length) override
    {
        return retryingInterrupted([&] { return hid_get_feature_report(m_handle, data, length); });
    }

    int getInputReport(std::uint8_t* data, std::size_t length) override
    {
        return retryingInterrupted([&] { return hid_get_input_report(m_handle, data, length); });
    }

    int write(const std::uint8_t* data, std::size_t length) override
    {
        return retryingInterrupted([&] { return hid_write(m_handle, data, length); });
    }

    int read(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override
    {
        // hidapi takes an int: a plain cast could turn 3000000000 ms into a negative wait, so it
        // is cut to 2147483647. A timeout of -1 passes through and makes hidapi wait without
        // limit.
        const auto milliseconds = timeout.count() > INT_MAX ? INT_MAX : static_cast<int>(timeout.count());
        return hid_read_timeout(m_handle, data, length, milliseconds);
    }

private:
    hid_device* const m_handle;
};

}  // namespace

LinuxHidTransport& LinuxHidTransport::instance()
{
    static LinuxHidTransport* const transport = new LinuxHidTransport(SysfsRoot(), "/dev");
    return *transport;
}

bool LinuxHidTransport::initializeLibrary()
{
    std::lock_guard<std::mutex> lock(libraryMutex());
    // A failed hid_init leaves the flag false, so the next call tries again. The lock spans test
    // and start-up, so two first callers cannot both run it.
    if (!libraryReady())
        libraryReady() = hid_init() == 0;
    return libraryReady();
}

// The locator is built from the member, since the parameter has been moved from by then. This
// needs m_sysfs declared before m_locator.
LinuxHidTransport::LinuxHidTransport(SysfsRoot sysfs, std::filesystem::path deviceFolder)
    : m_sysfs(std::move(sysfs))
    , m_deviceFolder(std::move(deviceFolder))
    , m_locator(m_sysfs)
{
}

std::vector<HidDeviceInfo> LinuxHidTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId)
{
    std::vector<HidDeviceInfo> found;
    if (!initializeLibrary())
        return found;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An id of 0 matches any vendor or product. No match and a failure both give a null list,
    // which the loop and the free below accept.
    hid_device_info* const list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* entry = list; entry != nullptr; entry = entry->next) {
        const std::string path = entry->path == nullptr ? std::string() : entry->path;
        found.push_back({path, entry->vendor_id, entry->product_id, narrow(entry->serial_number),
                         instanceOfPath(path), entry->interface_number, entry->usage_page, entry->usage});
    }
    // The entries own their strings, so this comes after they have been copied into found.
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HidDevice> LinuxHidTransport::openPath(const std::string& path)
{
    if (!initializeLibrary())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    hid_device* const handle = hid_open_path(path.c_str());
    if (handle == nullptr)
        return nullptr;
    return std::make_unique<LinuxHidDevice>(handle);
}

std::unique_ptr<HidDevice> LinuxHidTransport::openForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                            std::uint16_t productId)
{
    // The locator gives a bare node name: "hidraw3" under "/dev" is opened as "/dev/hidraw3".
    const auto node = m_locator.nodeForDevice(devicePath, vendorId, productId);
    if (!node)
        return nullptr;
    return openPath((m_deviceFolder / *node).string());
}

std::vector<HidDeviceInfo> LinuxHidTransport::enumerateForDevice(const std::string& devicePath,
                                                                 std::uint16_t vendorId, std::uint16_t productId)
{
    const std::vector<std::string> nodes = m_locator.nodesForDevice(devicePath, vendorId, productId);
    // enumerate takes m_mutex, which is not recursive, so this method must not hold it.
    std::vector<HidDeviceInfo> found = enumerate(vendorId, productId);
    // The hidraw backend names every interface by its node, "/dev/hidrawN".
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&nodes](const HidDeviceInfo& info) {
                                   // "/dev/hidraw3" is compared as "hidraw3". If the locator knows
                                   // no node, every entry is dropped.
                                   const std::string node = std::filesystem::path(info.path).filename().string();
                                   return std::find(nodes.begin(), nodes.end(), node) == nodes.end();
                               }),
                found.end());
    return found;
}

// enumerate calls this with m_mutex held, so it must not lock it again. A node without a known
// instance gives an empty string.
std::string LinuxHidTransport::instanceOfPath(const std::string& hidapiPath) const
{
    // The hidraw backend names every interface by its node, "/dev/hidrawN".
    const auto instance = m_locator.instanceOf(std::filesystem::path(hidapiPath).filename().string());
    return instance.value_or(std::string());
}

}  // namespace KYTSDK::Platform
