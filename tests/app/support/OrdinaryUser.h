#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/types.h>

#include "ReachableCopy.h"

class QProcess;

// A user's own folders (home, cache, configuration, data, runtime) and runs of the tests' lock
// helper as that user, where a file's owner and mode decide what the user may do: for root
// they decide nothing, so a test run as root runs the helper as nobody (65534), one run as a
// plain user runs it as that user. Where the build lies below a folder that nobody may not pass,
// nobody runs a copy (ReachableCopy).
class OrdinaryUser {
public:
    OrdinaryUser();
    // The same, with program in the lock helper's place.
    explicit OrdinaryUser(const QString& program);

    static bool testRunsAsRoot();
    // The tests' lock helper in the build tree.
    static QString lockHelper();
    static uid_t uid();

    bool isValid() const { return m_valid; }
    // Why the user cannot reach the helper: the folders that shut it out; empty where it can.
    QString unreachable() const { return m_unreachable; }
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
        QString failure;  // failureOf the run
    };
    // Runs the helper with arguments in the user's folders until it ends.
    Run run(const QStringList& arguments) const;
    // Starts the helper without waiting; the caller owns the process and waits on it.
    void start(QProcess& process, const QStringList& arguments) const;
    // The program a process ran and why it did not start or end with 0 (the system's reason, what
    // it wrote on standard error); empty where it did end with 0.
    static QString failureOf(QProcess& process);

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_helper;
    std::optional<ReachableCopy> m_copy;  // where the test runs as root
    QString m_unreachable;
    bool m_valid = false;
};

// In a test function: skips, naming the folders that shut the user out, where the user cannot
// reach the helper; fails where the user's folders or the helper's copy could not be made.
#define REQUIRE_ORDINARY_USER(user)                                                             \
    do {                                                                                        \
        if (!(user).unreachable().isEmpty())                                                    \
            QSKIP(qPrintable(QStringLiteral("uid %1 cannot reach the lock helper: %2")          \
                                 .arg(OrdinaryUser::uid())                                      \
                                 .arg((user).unreachable())));                                  \
        QVERIFY((user).isValid());                                                              \
    } while (false)
