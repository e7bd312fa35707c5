#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A heartbeat on the thread it lives on: a precise timer that fires every period and notes the
// longest time beyond the period between two beats, i.e. how long the event loop was kept
// from running.
class StallMeter : public QObject {
public:
    explicit StallMeter(int periodMs);

    void start();
    void stop();

    double maxStallMs() const { return m_maxStallMs; }
    // When the longest stall ended, in ms after start.
    qint64 maxStallAtMs() const { return m_maxStallAtMs; }
    int beats() const { return m_beats; }

private:
    void beat();

    QTimer m_timer;
    QElapsedTimer m_sinceLastBeat;
    QElapsedTimer m_sinceStart;
    int m_periodMs;
    int m_beats = 0;
    double m_maxStallMs = 0;
    qint64 m_maxStallAtMs = 0;
};
