/*
 * Forwards the bench's port events to portAppeared and portGone of the base watcher, from start
 * until stop.
 */
#include "platform/sim/SimSerialPortWatcher.h"

#include "sim/BenchDiscovery.h"

namespace KYTSDK::Platform {

SimSerialPortWatcher::SimSerialPortWatcher(Sim::BenchDiscovery& discovery)
    : SerialPortWatcher(discovery.sysfsRoot())
    , m_discovery(discovery)
{
}

SimSerialPortWatcher::~SimSerialPortWatcher()
{
    // The listener captures this, so it has to be removed before the object goes; a base
    // destructor could no longer reach this override.
    stopWatching();
}

bool SimSerialPortWatcher::startWatching()
{
    m_subscription = m_discovery.portListeners().add([this](bool arrived, const std::string& node) {
        if (arrived)
            portAppeared(node);
        else
            portGone(node);
    });
    return true;
}

void SimSerialPortWatcher::stopWatching()
{
    // 0 means not subscribed, which makes a repeated stop harmless.
    if (m_subscription != 0)
        m_discovery.portListeners().remove(m_subscription);
    m_subscription = 0;
}

}  // namespace KYTSDK::Platform
