#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QApplication;
class QLockFile;

// The program's start: one instance per user, first-run settings, the application font,
// GStreamer pointed at the program's own plug-ins, then the main window and the event loop.
class ProgramStart {
public:
    // The single-instance lock in the user's runtime folder, so another user's copy never
    // blocks this one; the temporary folder when the session has no runtime folder.
    static QString lockFilePath();
    // Where the lock is tried, in order: the runtime folder, then the temporary folder.
    static QStringList lockFilePaths();

    // "微軟正黑體" for Traditional Chinese (language 1), "Arial" for every other language.
    static QString fontFamilyOf(int softwareLanguage);

    static void setGStreamerEnvironment(const QString& programFolder);
    // The application font of the language, the requested faces mapped to the installed ones.
    static void applyFont(int softwareLanguage);

    // Everything after the application object exists; returns the process exit code:
    // 1 when another instance holds the lock or no folder can hold it, else what the event
    // loop returns.
    static int run(QApplication& application);

private:
    // Null when another instance holds the lock, or when it can be made in no folder.
    static std::unique_ptr<QLockFile> takeInstanceLock();
    static void showAlreadyRunningWarning();
};
