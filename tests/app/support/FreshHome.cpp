/*
 * Moves the process into an empty temporary home by changing its environment, and puts the old
 * values back on destruction. It can also walk that home and report entries whose mode is not the
 * private one.
 */
#include "FreshHome.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace {

const QList<QByteArray> kVariables = {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};

}  // namespace

FreshHome::FreshHome()
{
    for (const QByteArray& variable : kVariables) {
        // An empty optional marks a variable that was not set, so the destructor unsets it again
        // instead of leaving it set to nothing.
        m_saved.append({variable, qEnvironmentVariableIsSet(variable.constData())
                                      ? std::optional(qgetenv(variable.constData()))
                                      : std::nullopt});
        qunsetenv(variable.constData());
    }
    qputenv("HOME", QFile::encodeName(m_folder.path()));
}

FreshHome::~FreshHome()
{
    for (const auto& [variable, value] : m_saved) {
        if (value)
            qputenv(variable.constData(), *value);
        else
            qunsetenv(variable.constData());
    }
}

QStringList FreshHome::openToOthers(const QStringList& except) const
{
    QStringList open;
    QDirIterator entries(m_folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        struct stat status {};
        if (except.contains(entry) || ::lstat(QFile::encodeName(entry).constData(), &status) != 0)
            continue;
        // Keeps the set-id and sticky bits as well, so a folder with 02700 is reported as "2700".
        const int mode = int(status.st_mode & 07777);
        if (mode != (S_ISDIR(status.st_mode) ? 0700 : 0600))
            open.append(entry + ' ' + QString::number(mode, 8));
    }
    return open;
}
