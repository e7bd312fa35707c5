#pragma once

#include <QObject>
#include <QPointer>

// A page's periodic timer: the next period is a single shot of the current ProgramTime,
// started as the previous one ends, so tests run it in virtual time.
class PageTimer : public QObject {
    Q_OBJECT

public:
    explicit PageTimer(QObject* parent);

    // Restarts the period from now.
    void start(int periodMs);
    void stop();
    bool isActive() const { return !m_wait.isNull(); }
    int interval() const { return m_periodMs; }

signals:
    void timeout();

private:
    void waitOnePeriod();

    int m_periodMs = 0;
    QPointer<QObject> m_wait;
};
