#pragma once

#include "platform/ProcessLauncher.h"

// Programs started with QProcess, from their absolute path with an argument list.
class LinuxProcessLauncher : public ProcessLauncher {
public:
    bool startDetached(const ProcessRequest& request) override;
    ProcessOutcome run(const ProcessRequest& request, int timeLimitMs) override;
};
