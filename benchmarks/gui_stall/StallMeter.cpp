/*
 * Each timer beat measures the time since the previous one and keeps the largest excess with when
 * it ended.
 */
#include "StallMeter.h"

StallMeter::StallMeter(int periodMs)
    : m_periodMs(periodMs)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(periodMs);
    connect(&m_timer, &QTimer::timeout, this, &StallMeter::beat);
}

void StallMeter::start()
{
    m_sinceLastBeat.start();
    m_sinceStart.start();
    m_timer.start();
}

void StallMeter::stop()
{
    m_timer.stop();
}

void StallMeter::beat()
{
    const double gapMs = double(m_sinceLastBeat.nsecsElapsed()) / 1e6;
    m_sinceLastBeat.start();
    ++m_beats;
    // With a 5 ms period, a 12 ms gap counts as 7 ms.
    if (gapMs - m_periodMs > m_maxStallMs) {
        m_maxStallMs = gapMs - m_periodMs;
        m_maxStallAtMs = m_sinceStart.elapsed();
    }
}
