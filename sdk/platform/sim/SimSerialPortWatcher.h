#pragma once

#include "platform/SerialPortWatcher.h"

namespace Sim {
class BenchDiscovery;
}

namespace KYTSDK::Platform {

// The bench's tty node events, on the thread that plugs.
class SimSerialPortWatcher final : public SerialPortWatcher {
public:
    explicit SimSerialPortWatcher(Sim::BenchDiscovery& discovery);
    ~SimSerialPortWatcher() override;

protected:
    bool startWatching() override;
    void stopWatching() override;

private:
    Sim::BenchDiscovery& m_discovery;
    int m_subscription = 0;
};

}  // namespace KYTSDK::Platform
