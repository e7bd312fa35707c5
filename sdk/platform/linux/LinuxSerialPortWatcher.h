#pragma once

#include "platform/SerialPortWatcher.h"

#include <glib.h>
#include <libudev.h>

namespace KYTSDK::Platform {

// tty add and remove events from udev, read on the SDK's main context. Stop it on that
// context's thread (or while no thread iterates it): the event source and the monitor it reads
// are released at once, and must not be in a dispatch then.
class LinuxSerialPortWatcher final : public SerialPortWatcher {
public:
    // context: the GLib main context whose thread reads the events.
    LinuxSerialPortWatcher(std::filesystem::path sysfsRoot, GMainContext* context);
    ~LinuxSerialPortWatcher() override;

protected:
    bool startWatching() override;
    void stopWatching() override;

private:
    static gboolean onUdevReadable(gint fd, GIOCondition condition, gpointer self);
    void readEvent();

    GMainContext* const m_context;
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    GSource* m_source = nullptr;
};

}  // namespace KYTSDK::Platform
