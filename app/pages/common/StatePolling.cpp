/*
 * Supplies a page with device states, timed by a page timer and read either by a worker or
 * directly on the GUI thread. take chooses the way, reopens the device where that is due and
 * remembers the last record. A worker has to be given through pollThrough before startWorker and
 * the first take. release ends both timer and worker, and the destructor calls it too.
 */
#include "pages/common/StatePolling.h"

#include "pages/common/PageDevice.h"
#include "platform/PageTimer.h"
#include "services/DeviceStateWorker.h"

#include <QWidget>

StatePolling::StatePolling(QWidget* page, PageDevice& device, int periodMs)
    : m_page(page)
    , m_device(device)
    , m_periodMs(periodMs)
{
}

StatePolling::~StatePolling()
{
    release();
}

void StatePolling::pollThrough(DeviceStateWorker* worker)
{
    // The worker belongs to this object from here on, as release deletes it. m_byWorker stays set
    // after that, so take then repeats the last record and does not read on the GUI thread.
    m_worker = worker;
    m_byWorker = true;
}

void StatePolling::startWorker()
{
    if (!m_worker)
        return;
    m_worker->setController(m_device.controller());
    m_worker->start(QThread::InheritPriority);
}

void StatePolling::setReopenOnIdleTick(bool reopen)
{
    m_reopenOnIdleTick = reopen;
}

void StatePolling::setReopenOnFailedRead(bool reopen)
{
    m_reopenOnFailedRead = reopen;
}

void StatePolling::startTimer(const std::function<void()>& onTick)
{
    m_timer = new PageTimer(m_page);
    QObject::connect(m_timer, &PageTimer::timeout, m_page, onTick);
    m_timer->start(m_periodMs);
}

void StatePolling::stop()
{
    if (m_timer)
        m_timer->stop();
}

void StatePolling::restart()
{
    if (m_timer)
        m_timer->start(m_periodMs);
}

bool StatePolling::isRunning() const
{
    return m_timer && m_timer->isActive();
}

void StatePolling::release()
{
    if (m_timer) {
        m_timer->stop();
        // Deleted later, so that release can also be called from a tick, while the timer is still
        // emitting.
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    delete m_worker;  // interrupts, quits and waits for the run under way
    m_worker = nullptr;
}

std::optional<StatePolling::StateInfo> StatePolling::take()
{
    if (!m_device.controller()) {
        // Even when the reopen succeeds this tick has no state; reading begins with the next one.
        if (m_reopenOnIdleTick)
            m_device.reopen();
        return std::nullopt;
    }
    if (m_byWorker)
        return takeWorkerState();
    return readOnGuiThread();
}

// The worker's record is that of its previous completed run; the run started here shows one
// tick later. The record is taken before the start: a run that ends at once must not show yet.
StatePolling::StateInfo StatePolling::takeWorkerState()
{
    if (!m_worker)
        return m_lastState;
    m_lastState = m_worker->getDeviceState();
    if (!m_worker->isValid())
        m_device.reopen();
    // The reopen may have brought another controller or none, so the worker gets the current one
    // and starts only if there is one.
    m_worker->setController(m_device.controller());
    if (m_device.controller())
        m_worker->start(QThread::InheritPriority);
    return m_lastState;
}

std::optional<StatePolling::StateInfo> StatePolling::readOnGuiThread()
{
    StateInfo reading{};
    // Zero means success. Reading into a local record keeps a failed read from disturbing
    // m_lastState.
    if (m_device.controller()->getDeviceState(reading) == 0) {
        m_lastState = reading;
        return m_lastState;
    }
    if (m_reopenOnFailedRead)
        m_device.reopen();
    return std::nullopt;
}
