#pragma once

#include <QString>

class QApplication;

// The program's start: one instance per user, first-run settings, the application font,
// GStreamer pointed at the program's own plug-ins, then the main window and the event loop.
class ProgramStart {
public:
    // The single-instance lock in the user's runtime folder, so another user's copy never
    // blocks this one; the temporary folder when the session has no runtime folder.
    static QString lockFilePath();

    // "微軟正黑體" for Traditional Chinese (language 1), "Arial" for every other language.
    static QString fontFamilyOf(int softwareLanguage);

    static void setGStreamerEnvironment(const QString& programFolder);

    // Everything after the application object exists; returns the process exit code:
    // 1 when another instance holds the lock, else what the event loop returns.
    static int run(QApplication& application);

private:
    static void showAlreadyRunningWarning();
    static void applyFont(int softwareLanguage);
};
