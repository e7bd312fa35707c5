#pragma once

#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"

#include "platform/ProcessLauncher.h"
#include "platform/sim/SimProcessLauncher.h"
#include "sim/VirtualClock.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class DlgDownloadMessageBox;

namespace Sim {
class Bench;
}

// Program starts the code under test asks for, answered as started. onStart, when set, runs
// as each start is asked for, before it is answered.
class RecordingLauncher : public ProcessLauncher {
public:
    RecordingLauncher() { ProcessLauncher::install(this); }
    ~RecordingLauncher() override { ProcessLauncher::install(nullptr); }

    bool startDetached(const ProcessRequest& request) override
    {
        if (onStart)
            onStart(request);
        started << request;
        return true;
    }
    ProcessOutcome run(const ProcessRequest& request, int) override
    {
        started << request;
        return {};
    }

    QList<ProcessRequest> started;
    std::function<void(const ProcessRequest&)> onStart;
};

// Program starts answered by a bench's host, as the program's own bench backend answers them;
// the bench's call log keeps every start asked for, whether or not it could start.
class BenchLauncher {
public:
    BenchLauncher();
    ~BenchLauncher();

    int startsAsked() const;

private:
    Sim::VirtualClock m_clock;
    std::shared_ptr<Sim::Bench> m_bench;
    SimProcessLauncher m_launcher;
};

// A throw-away minisign key made by Debian's minisign, the signer the verifier must agree with.
class SigningKey {
public:
    SigningKey();
    // The base64 line of the public key, as the build takes it.
    QByteArray publicLine() const { return m_publicLine; }
    // The .minisig text for the file as the key holder signs a release: the trusted comment
    // names the file and the release's version ("file:<name><tab>version:<version>"); legacy:
    // a signature over the whole file.
    QByteArray sign(const QString& filePath, const QByteArray& version, bool legacy = false) const;
    // The same with minisign's own comments ("timestamp:...<tab>file:<name><tab>hashed").
    QByteArray signWithMinisignsComments(const QString& filePath) const;
    // The same with the comments given in place of minisign's own.
    QByteArray signWithComments(const QString& filePath, const QByteArray& trustedComment,
                                const QByteArray& untrustedComment) const;

private:
    QByteArray signWith(const QString& filePath, const QStringList& options) const;

    QTemporaryDir m_folder;
    QByteArray m_publicLine;
};

// For a download dialog whose Install was pressed, inside its loop: once the installer has
// started, the time after the start passes, which ends the dialog with 1; once the install is
// refused, the close button ends it and refused is set.
void endDownloadOnceDecided(DlgDownloadMessageBox& dialog, const RecordingLauncher& launcher, ManualProgramTime& time,
                            bool& refused);

// The names of the usage events queued now, oldest first.
QStringList queuedEventNames();
// Makes the process's usage queue take events: it does only once sending is configured, which
// it reads when it is made. Nothing is sent before the first-run consent has been answered.
void enableUsageEvents();
