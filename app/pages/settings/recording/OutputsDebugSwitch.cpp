/*
 * Works through the outputs one at a time by callbacks instead of a loop: each is read back first,
 * and on a mismatch a timed step sends the command and checks again, until the output is done or
 * its time is up. m_index is the shared position in the list.
 */
#include "pages/settings/recording/OutputsDebugSwitch.h"

#include "pages/settings/recording/TroubleshootingLog.h"
#include "platform/ProgramTime.h"

OutputsDebugSwitch::OutputsDebugSwitch(QObject* parent)
    : QObject(parent)
{
}

void OutputsDebugSwitch::start(QList<Controller*> outputs, bool wanted, std::function<void()> done)
{
    // A pending step of the dropped sequence would otherwise run against the new list; the dropped
    // done is not called.
    delete m_step;
    m_outputs = std::move(outputs);
    m_index = 0;
    m_wanted = wanted;
    m_done = std::move(done);
    m_running = true;
    beginOutput();
}

// A failed read leaves the opposite of the wanted state, so such an output is switched.
bool OutputsDebugSwitch::reportsWanted(Controller* output) const
{
    bool state = !m_wanted;
    output->getDebugState(state);
    return state == m_wanted;
}

void OutputsDebugSwitch::beginOutput()
{
    if (m_index >= m_outputs.size()) {
        m_running = false;
        if (auto done = std::move(m_done))
            done();
        return;
    }
    m_started = ProgramTime::current().now();
    if (reportsWanted(m_outputs[m_index]))
        nextOutput();
    else
        retryOrGiveUp();
}

void OutputsDebugSwitch::retryOrGiveUp()
{
    if (ProgramTime::current().now() - m_started > std::chrono::milliseconds(kLimitMs)) {
        qCDebug(lcTroubleshooting) << "Failed to set debug state: Timeout";
        nextOutput();
        return;
    }
    m_step = ProgramTime::current().startSingleShot(kStepMs, this, [this] { command(); });
}

void OutputsDebugSwitch::command()
{
    Controller* output = m_outputs[m_index];
    // A return of 0 moves on without a read back; another result still passes if the output
    // reports the wanted state.
    if (output->setDebugState(m_wanted) == 0 || reportsWanted(output))
        nextOutput();
    else
        retryOrGiveUp();
}

void OutputsDebugSwitch::nextOutput()
{
    ++m_index;
    beginOutput();
}
