#include "platform/PageTimer.h"

#include "platform/ProgramTime.h"

PageTimer::PageTimer(QObject* parent)
    : QObject(parent)
{
}

void PageTimer::start(int periodMs)
{
    stop();
    m_periodMs = periodMs;
    waitOnePeriod();
}

void PageTimer::stop()
{
    delete m_wait.data();
}

void PageTimer::waitOnePeriod()
{
    // The next period starts before the receivers run, as with a repeating QTimer.
    m_wait = ProgramTime::current().startSingleShot(m_periodMs, this, [this] {
        waitOnePeriod();
        emit timeout();
    });
}
