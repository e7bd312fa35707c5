#pragma once

#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"

#include "platform/ProcessLauncher.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// Program starts the code under test asks for, answered as started.
class RecordingLauncher : public ProcessLauncher {
public:
    RecordingLauncher() { ProcessLauncher::install(this); }
    ~RecordingLauncher() override { ProcessLauncher::install(nullptr); }

    bool startDetached(const ProcessRequest& request) override
    {
        started << request;
        return true;
    }
    ProcessOutcome run(const ProcessRequest& request, int) override
    {
        started << request;
        return {};
    }

    QList<ProcessRequest> started;
};

// A throw-away minisign key made by Debian's minisign, the signer the verifier must agree with.
class SigningKey {
public:
    SigningKey();
    // The base64 line of the public key, as the build takes it.
    QByteArray publicLine() const { return m_publicLine; }
    // The .minisig text for the file; legacy: a signature over the whole file.
    QByteArray sign(const QString& filePath, bool legacy = false) const;

private:
    QTemporaryDir m_folder;
    QByteArray m_publicLine;
};

// The names of the usage events queued now, oldest first.
QStringList queuedEventNames();
// Makes the process's usage queue take events: it does only once sending is configured, which
// it reads when it is made. Nothing is sent before the first-run consent has been answered.
void enableUsageEvents();
