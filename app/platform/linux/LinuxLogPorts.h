#pragma once

#include "platform/LogPorts.h"

// The machine's serial ports as Qt lists them.
class LinuxLogPorts : public LogPorts {
public:
    QList<LogPortInfo> availablePorts() const override;
};
