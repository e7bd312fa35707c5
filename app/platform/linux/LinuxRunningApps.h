#pragma once

#include "platform/RunningApps.h"

// The processes under /proc: a process has the name of its "comm" (which the kernel cuts to
// 15 bytes) and the base name of the first word of its command line, so a long name is
// found through the command line.
class LinuxRunningApps : public RunningApps {
public:
    explicit LinuxRunningApps(QString procRoot = QStringLiteral("/proc"));

    bool isRunning(const QString& name) const override;

private:
    bool processHasName(const QString& processFolder, const QString& name) const;

    QString m_procRoot;
};
