#include "AnotherAccountsFlock.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

#include <grp.h>
#include <unistd.h>

namespace {

// Not nobody (65534), whom OrdinaryUser runs as under root.
constexpr uid_t kAnotherAccount = 1000;

}  // namespace

bool AnotherAccountsFlock::available()
{
    return ::geteuid() == 0;
}

bool AnotherAccountsFlock::openToEveryone(const QStringList& folders)
{
    return std::all_of(folders.cbegin(), folders.cend(), [](const QString& folder) {
        return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
    });
}

bool AnotherAccountsFlock::leaveFileAt(const QString& path)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && ::fchown(file.handle(), kAnotherAccount, kAnotherAccount) == 0;
}

// The system's flock(1) lies where every account reaches it; it holds the lock while its
// command runs, and the command runs until its input ends.
AnotherAccountsFlock::AnotherAccountsFlock(const QString& path)
{
    m_process.setProgram(QStringLiteral("flock"));
    m_process.setArguments({QStringLiteral("--nonblock"), path, QStringLiteral("-c"), QStringLiteral("echo held; exec cat")});
    m_process.setChildProcessModifier([] {
        // In the child, before flock starts: only async-signal-safe calls.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kAnotherAccount) != 0 || ::setuid(kAnotherAccount) != 0)
            ::_exit(126);
    });
    m_process.start();
    if (!m_process.waitForStarted(30000))
        return;
    const QDeadlineTimer deadline(30000);
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    m_held = m_process.readLine() == "held\n";
}

AnotherAccountsFlock::~AnotherAccountsFlock()
{
    m_process.closeWriteChannel();
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(30000))
        m_process.kill();
    m_process.waitForFinished(-1);
}
