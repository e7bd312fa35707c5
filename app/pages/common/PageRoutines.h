#pragma once

#include <QString>

class QWidget;

// Small routines that the pages share.
class PageRoutines {
public:
    // Opens the maker's help page for a video device that another application holds.
    static void openOccupiedHelp();
    // The controller cache leaves the matched device's whole path in the key; a page keeps
    // the part before its interface class ("#{"), which still matches that device.
    static QString cutPidKey(const QString& key);
    // A link in a page text: the maker's colour, opening address in the browser.
    static QString linkText(const QString& address, const QString& text);
    // Queues a usage event with its one parameter, "Result".
    static void logResultEvent(const QString& event, const QString& result);
    // The first of the maker's capture applications that is running ("Capvault 4", then
    // "Flowdesk"); empty when neither is. While one runs it holds the device's audio and
    // video, so a switch that restarts the device has to wait.
    static QString runningCaptureApplication();
    // Modal reminders of the page, which ask the user to close the application and try again,
    // or to update the firmware first; false when the page was released meanwhile.
    static bool remindToClose(QWidget* page, const QString& application);
    static bool remindToUpdateFirmware(QWidget* page);
};
