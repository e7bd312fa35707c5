#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One program to start: an absolute path, its arguments one by one and the folder it starts
// in (empty: the program's own). Never run through a shell, so no argument is ever read as
// a command.
struct ProcessRequest {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// How a waited-for program ended.
struct ProcessOutcome {
    enum class End { Finished, TimedOut, FailedToStart };

    End end = End::FailedToStart;
    int exitCode = -1;  // Finished only
    QByteArray standardOutput;  // what it wrote up to its end, or until it was given up on
};

// Starting the installers and tools the program runs. Backends: LinuxProcessLauncher,
// SimProcessLauncher.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program and returns without waiting for it; false when it could not start
    // (a relative program path never starts).
    virtual bool startDetached(const ProcessRequest& request) = 0;
    // Starts the program and waits up to timeLimitMs for its end; a program still running
    // then is killed.
    virtual ProcessOutcome run(const ProcessRequest& request, int timeLimitMs) = 0;

    static ProcessLauncher& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(ProcessLauncher* launcher);
};
