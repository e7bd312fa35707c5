// What a test runs as a user who is not root, where a lock's owner and mode decide what that
// user may do. Each run prints what it saw, one line a fact:
//   start           the program's start: "box:<text>" (line ends as "\n") for a box, which it
//                   closes, then "exit:<code>"
//   write <n>       stores n as the interface language: "failed:<reason>" when the write
//                   fails, then "language:<what the store reads back>"
//   hold <lock>     takes the lock ("held:1", or "held:0") and keeps it until its input ends
//   abandon         the program's start, ended as a kill would end it once the lock is held:
//                   "abandoned", the lock left behind
//   take <lock> <t> takes the lock as the program does, with t in /proc/locks' place:
//                   "taken:<outcome>", and for a blocked one "blocked:<path>: <what lies there>"
#include "services/CommonSettingManager.h"
#include "services/LockFileEntry.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int start(QApplication& application)
{
    QTimer::singleShot(0, &application, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            say("box:" + box->text().replace('\n', "\\n"));
            box->accept();
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
    });
    const int exitCode = ProgramStart::run(application, [] {});
    say("exit:" + QString::number(exitCode));
    return 0;
}

int abandon(QApplication& application)
{
    return ProgramStart::run(application, [] {
        say("abandoned");
        std::_Exit(0);
    });
}

int write(int language)
{
    CommonSettingManager* store = CommonSettingManager::instance();
    QObject::connect(store, &CommonSettingManager::saveFailed, [](const QString&, const QString& reason) {
        say("failed:" + reason);
    });
    store->setSoftwareLanguage(language);
    // The failure is announced from the event loop.
    QCoreApplication::sendPostedEvents(store, QEvent::MetaCall);
    say("language:" + QString::number(store->getSoftwareLanguage()));
    return 0;
}

int hold(const QString& path)
{
    QLockFile lock(path);
    say(lock.tryLock(0) ? "held:1" : "held:0");
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

int take(const QString& path, const QString& locksTable)
{
    QLockFile lock(path);
    KernelFileLocks::Tables tables;
    tables.locks = locksTable;
    const LockFileEntry::Taking taking = LockFileEntry::take(lock, 0, LockFileEntry::NamelessLock::JudgedByAge, tables);
    say("taken:" + QString::number(taking.outcome));
    if (taking.outcome == LockFileEntry::Taking::Blocked)
        say("blocked:" + taking.path + ": " + taking.obstacleText());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == "start")
        return start(application);
    if (mode == "abandon")
        return abandon(application);
    if (mode == "write")
        return write(arguments.value(2).toInt());
    if (mode == "hold")
        return hold(arguments.value(2));
    if (mode == "take")
        return take(arguments.value(2), arguments.value(3));
    return 2;
}
