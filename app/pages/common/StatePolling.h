#pragma once

#include "kytsdk/KytDeviceStateInfo.h"

#include <functional>
#include <optional>

class DeviceStateWorker;
class PageDevice;
class PageTimer;
class QWidget;

// A page's state timer and the way it reads the device's input state on each tick: through a
// DeviceStateWorker off the GUI thread (the page shows the worker's previous completed run),
// or by reading the controller on the GUI thread when the page gives it no worker. Timer and
// worker are Qt children of the page.
class StatePolling {
public:
    using StateInfo = KYTSDK::Device::Controller::KytDeviceStateInfo;

    static constexpr int kStatePeriodMs = 3500;

    StatePolling(QWidget* page, PageDevice& device, int periodMs = kStatePeriodMs);
    ~StatePolling();

    // Polls through this worker, a Qt child of the page, from now on.
    void pollThrough(DeviceStateWorker* worker);
    // The worker the page polls through; null without one or once released.
    DeviceStateWorker* worker() const { return m_worker; }
    // Hands the page's controller to the worker and starts a run; nothing without a worker.
    void startWorker();
    // Whether a tick without a controller opens the device again (the default) or does nothing.
    void setReopenOnIdleTick(bool reopen);
    // Whether a failed read on the GUI thread opens the device again (not by default).
    void setReopenOnFailedRead(bool reopen);
    // Creates the state timer and starts it; each tick calls onTick.
    void startTimer(const std::function<void()>& onTick);

    // Stops the state timer where the page has one; nothing restarts it by itself.
    void stop();
    // Starts the state timer again at its period where the page has one.
    void restart();
    bool isRunning() const;
    // Stops the timer for good and ends the worker at once (the run under way is waited for):
    // the next page may open the same device.
    void release();

    // The state to show on this tick. Without a controller there is nothing to show, and the
    // device is opened again where the page asks for it. A failed worker run makes the cache
    // probe and, where needed, reopen the device before the next one; a failed read on the GUI
    // thread reopens it only where the page asks for it. Nothing new is shown after a failed
    // read on the GUI thread; the worker's last reading stays shown.
    std::optional<StateInfo> take();

private:
    StateInfo takeWorkerState();
    std::optional<StateInfo> readOnGuiThread();

    QWidget* m_page;
    PageDevice& m_device;
    int m_periodMs;
    DeviceStateWorker* m_worker = nullptr;
    bool m_byWorker = false;  // stays set once the worker is released
    bool m_reopenOnIdleTick = true;
    bool m_reopenOnFailedRead = false;
    PageTimer* m_timer = nullptr;
    StateInfo m_lastState{};
};
