#pragma once

#include "platform/LogPorts.h"

#include <memory>

namespace Sim {
class Bench;
}

// The log ports of the bench's devices while their troubleshooting output is on: one side of
// a pseudo-terminal pair each, the bench writing the device's log into the other. Their USB
// devices and the devices' own are folders of the bench's sysfs tree.
class SimLogPorts : public LogPorts {
public:
    explicit SimLogPorts(std::shared_ptr<Sim::Bench> bench);

    QList<LogPortInfo> availablePorts() const override;
    QString usbDeviceOf(const QString& devicePath) const override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};
