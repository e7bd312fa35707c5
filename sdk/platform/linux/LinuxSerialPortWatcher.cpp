/*
 * Turns udev's add and remove events for tty devices into portAppeared and portGone calls.
 * Starting opens a netlink monitor and attaches its descriptor to the GLib context; a readable
 * descriptor then leads to one event being read. Stopping also clears up after a start that failed
 * halfway.
 */
#include "platform/linux/LinuxSerialPortWatcher.h"

#include <glib-unix.h>

#include <string>

namespace KYTSDK::Platform {

LinuxSerialPortWatcher::LinuxSerialPortWatcher(std::filesystem::path sysfsRoot, GMainContext* context)
    : SerialPortWatcher(std::move(sysfsRoot))
    , m_context(context)
{
}

// Once the base destructor runs, virtual calls no longer reach this class.
LinuxSerialPortWatcher::~LinuxSerialPortWatcher()
{
    stopWatching();
}

bool LinuxSerialPortWatcher::startWatching()
{
    m_udev = udev_new();
    m_monitor = m_udev ? udev_monitor_new_from_netlink(m_udev, "udev") : nullptr;
    if (m_monitor == nullptr || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        stopWatching();
        return false;
    }
    m_source = g_unix_fd_source_new(udev_monitor_get_fd(m_monitor), G_IO_IN);
    g_source_set_callback(m_source, G_SOURCE_FUNC(onUdevReadable), this, nullptr);
    g_source_attach(m_source, m_context);
    return true;
}

void LinuxSerialPortWatcher::stopWatching()
{
    // The source goes first because it polls the monitor's descriptor. Cleared pointers make a
    // second stop do nothing.
    if (m_source != nullptr) {
        g_source_destroy(m_source);
        g_source_unref(m_source);
        m_source = nullptr;
    }
    if (m_monitor != nullptr)
        m_monitor = udev_monitor_unref(m_monitor);
    if (m_udev != nullptr)
        m_udev = udev_unref(m_udev);
}

gboolean LinuxSerialPortWatcher::onUdevReadable(gint, GIOCondition, gpointer self)
{
    static_cast<LinuxSerialPortWatcher*>(self)->readEvent();
    return G_SOURCE_CONTINUE;
}

void LinuxSerialPortWatcher::readEvent()
{
    // Takes one event; if more are queued, the descriptor stays readable and the source is
    // dispatched again.
    udev_device* const device = udev_monitor_receive_device(m_monitor);
    if (device == nullptr)
        return;
    const char* const action = udev_device_get_action(device);
    const char* const name = udev_device_get_sysname(device);
    if (action != nullptr && name != nullptr) {
        if (std::string(action) == "add")
            portAppeared(name);
        else if (std::string(action) == "remove")
            portGone(name);
    }
    // action and name belong to the device, so it is released last.
    udev_device_unref(device);
}

}  // namespace KYTSDK::Platform
