#pragma once

#include "kytsdk/KytKYTDeviceController.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

// Switches the debug state of several outputs one after the other, each read back first and
// asked again every 150 ms until it reports the wanted state, given up after kLimitMs. Runs on
// the program's single shots, so the window goes on painting and reading ports meanwhile.
class OutputsDebugSwitch : public QObject {
    Q_OBJECT

public:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    static constexpr int kStepMs = 150;
    static constexpr int kLimitMs = 3000;

    explicit OutputsDebugSwitch(QObject* parent);

    // Starts a new sequence (one that is still running is dropped); done runs once the last
    // output is handled, also for an empty list.
    void start(QList<Controller*> outputs, bool wanted, std::function<void()> done);
    bool isRunning() const { return m_running; }

private:
    void beginOutput();
    void retryOrGiveUp();
    void command();
    void nextOutput();
    bool reportsWanted(Controller* output) const;

    QList<Controller*> m_outputs;
    qsizetype m_index = 0;
    bool m_wanted = false;
    bool m_running = false;
    std::function<void()> m_done;
    std::chrono::steady_clock::time_point m_started;
    QPointer<QObject> m_step;
};
