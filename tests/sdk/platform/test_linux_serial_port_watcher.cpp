#include "LongWait.h"

#include "core/MainLoop.h"
#include "platform/linux/LinuxSerialPortWatcher.h"

#include <gtest/gtest.h>
#include <umockdev.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

using namespace KYTSDK;
using Platform::SerialPortWatcher;

namespace {

constexpr char kPortPath[] = "\\\\?\\usb#vid_d7e3&pid_b10f&mi_02#vx6400h1#{86e0d1e0-8089-11d0-9ce4-08003e301f73}\\global";

// Runs under umockdev-wrapper: udev, its monitor and the uevents are the testbed's. The VX64's
// serial interface (d7e3:b10f, interface 2) is there from the start; its tty nodes come and go.
class LinuxSerialPortWatcherTest : public ::testing::Test {
protected:
    using Change = std::pair<SerialPortWatcher::Change, std::string>;

    static void SetUpTestSuite() { MainLoop::start(); }
    static void TearDownTestSuite() { MainLoop::stop(); }

    LinuxSerialPortWatcherTest()
        : m_testbed(umockdev_testbed_new())
    {
        gchar* const sysDir = umockdev_testbed_get_sys_dir(m_testbed);
        m_sysDir = sysDir;
        g_free(sysDir);
        gchar* const usbDevice = umockdev_testbed_add_device(m_testbed, "usb", "1-3", nullptr, "idVendor", "d7e3",
                                                             "idProduct", "b10f", "serial", "VX6400H1", nullptr,
                                                             "DEVTYPE", "usb_device", nullptr);
        gchar* const usbInterface = umockdev_testbed_add_device(m_testbed, "usb", "1-3:1.2", usbDevice,
                                                                "bInterfaceNumber", "02", nullptr, "DEVTYPE",
                                                                "usb_interface", nullptr);
        m_interface = usbInterface;
        g_free(usbInterface);
        g_free(usbDevice);
    }
    ~LinuxSerialPortWatcherTest() override { g_object_unref(m_testbed); }

    // A ttyACM node of the interface; announced to udev's listeners when announce is set.
    std::string addPort(const std::string& name, bool announce)
    {
        gchar* const port = umockdev_testbed_add_device(m_testbed, "tty", name.c_str(), m_interface.c_str(), nullptr,
                                                        "DEVNAME", ("/dev/" + name).c_str(), nullptr);
        const std::string syspath = port;
        g_free(port);
        // The kernel's link from the node to the interface it serves.
        const auto nodeFolder = onDisk(syspath);
        if (!std::filesystem::exists(nodeFolder / "device"))
            std::filesystem::create_directory_symlink(onDisk(m_interface), nodeFolder / "device");
        if (announce)
            umockdev_testbed_uevent(m_testbed, syspath.c_str(), "add");
        return syspath;
    }

    void removePort(const std::string& syspath)
    {
        umockdev_testbed_uevent(m_testbed, syspath.c_str(), "remove");
        umockdev_testbed_remove_device(m_testbed, syspath.c_str());
    }

    SerialPortWatcher::Listener listener()
    {
        return [this](SerialPortWatcher::Change change, const std::string& path) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_changes.emplace_back(change, path);
            m_changed.notify_all();
        };
    }

    // Waits (10 s at most, a guard against a hang) until count changes have come, of the kind
    // when one is given.
    std::vector<Change> changes(std::size_t count, std::optional<SerialPortWatcher::Change> kind = {})
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(kLongWaitMs), [&] {
            const auto counted = std::count_if(m_changes.begin(), m_changes.end(),
                                               [&](const Change& change) { return !kind || change.first == *kind; });
            return static_cast<std::size_t>(counted) >= count;
        });
        return m_changes;
    }

    std::filesystem::path onDisk(const std::string& syspath) const
    {
        return m_sysDir / std::filesystem::path(syspath).lexically_relative("/sys");
    }

    UMockdevTestbed* m_testbed;
    std::filesystem::path m_sysDir;
    std::string m_interface;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Change> m_changes;
};

}  // namespace

TEST_F(LinuxSerialPortWatcherTest, PortsThatComeAndGoAreReportedWithTheirPaths)
{
    const std::string early = addPort("ttyACM1", false);
    Platform::LinuxSerialPortWatcher watcher(m_sysDir, MainLoop::context());
    ASSERT_TRUE(watcher.start(listener()));

    const std::string port = addPort("ttyACM0", true);
    ASSERT_FALSE(changes(1).empty());
    removePort(port);
    // A port present before the start is known by its path when it goes.
    removePort(early);
    // An arrival handed over twice must not end the wait before the second removal.
    const auto seen = changes(2, SerialPortWatcher::Change::Removed);
    ASSERT_TRUE(runOnMainContext(MainLoop::context(), [&] { watcher.stop(); }, std::chrono::seconds(10)));

    // udev may hand one uevent to a monitor more than once; each removal is reported once.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), Change(SerialPortWatcher::Change::Arrived, kPortPath));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Change(SerialPortWatcher::Change::Removed, kPortPath)), 2);
}
