#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

class QProcess;

// A user's own folders (home, cache, configuration, data, runtime) and runs of the tests' lock
// helper as that user, where a file's owner and mode decide what the user may do: for root
// they decide nothing, so a test run as root runs the helper as nobody (65534), one run as a
// plain user runs it as that user.
class OrdinaryUser {
public:
    OrdinaryUser();

    static bool testRunsAsRoot();
    static uid_t uid();

    bool isValid() const { return m_valid; }
    // A path inside the user's folders: "cache", "config", "data", "runtime", "home".
    QString filePath(const QString& relative) const;
    // Makes the folder inside the user's folders, the user's own.
    bool makeFolder(const QString& relative) const;
    // Gives path (not what a link names) to the user.
    bool give(const QString& path) const;
    // Leaves at path what a run killed two hours ago left (a process that is gone, this host),
    // with mode, the user's own or else the test's (root's, where the test runs as root).
    bool leaveStaleLock(const QString& path, int mode, bool usersOwn) const;

    // What a run of the helper printed, one line an entry, and how it ended (-1: it did not
    // end by itself).
    struct Run {
        int exitCode = -1;
        QStringList lines;
    };
    // Runs the helper with arguments in the user's folders until it ends.
    Run run(const QStringList& arguments) const;
    // Starts the helper without waiting; the caller owns the process and waits on it.
    void start(QProcess& process, const QStringList& arguments) const;

private:
    QTemporaryDir m_root;
    bool m_valid = false;
};
