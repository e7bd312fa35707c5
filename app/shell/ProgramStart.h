#pragma once

#include "services/LockFileEntry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class QLockFile;

// The program's start: one instance per user, first-run settings, the application font,
// GStreamer pointed at the program's own plug-ins, then the main window and the event loop.
class ProgramStart {
public:
    // The single-instance lock in the user's cache folder, so another user's copy never
    // blocks this one and every start of the user's meets the same lock.
    static QString lockFilePath();
    // Where the lock is tried, in order: the user's cache folder, then the runtime folder
    // where the cache folder cannot hold it.
    static QStringList lockFilePaths();

    // "微軟正黑體" for Traditional Chinese (language 1), "Arial" for every other language.
    static QString fontFamilyOf(int softwareLanguage);

    // GStreamer's plug-ins beside the program; their registry there too when the program's
    // folder can be written, else in the user's cache folder, so that no start has to scan
    // every plug-in again.
    static void setGStreamerEnvironment(const QString& programFolder);
    // The application font of the language, the requested faces mapped to the installed ones.
    static void applyFont(int softwareLanguage);

    // Everything after the application object exists; returns the process exit code:
    // 1 when another instance holds the lock or it cannot be taken, else what the event loop
    // returns.
    static int run(QApplication& application);
    // The same with startBackends in place of building the program's backends. The backends
    // may start GStreamer, so this runs once the lock is held and GStreamer's environment is
    // set: a second instance starts nothing.
    static int run(QApplication& application, const std::function<void()>& startBackends);

private:
    // Taken when the start may go on: the lock is held, or no folder can hold one (lock stays
    // empty, and the log says so). Else Held by another instance, or Blocked by what lies at
    // the lock's name and cannot be removed.
    static LockFileEntry::Taking takeInstanceLock(std::unique_ptr<QLockFile>& lock);
    // The box that tells why the start ends.
    static void showRefusal(const LockFileEntry::Taking& refusal);
};
