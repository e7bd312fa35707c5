#pragma once

#include <QStringList>

class QWidget;

// The dialogs a settings page shows for the software web service's answers, one body for
// every settings family: the offer of a newer release (confirmation, then the download and
// its installer), the notice that the release is current, and the network-error box.
class UpdateOffer {
public:
    enum class Item { Firmware, Application };
    enum class Outcome {
        Declined,          // the user said no, or the download did not start the installer
        InstallerStarted,  // the main window is to close the program, even when the page was
                           // released after the installer started
        PageGone           // the page was released while a dialog ran: touch nothing of it
    };

    // Counts the check, asks with the new version and its notes (info: version, download
    // address, mirror, notes) and runs the download, marked as the application's installer
    // for Item::Application. replaces: the version the query asked with (the device's
    // firmware, or this program's), which the signed release must be newer than.
    static Outcome offer(QWidget* page, Item item, const QStringList& info, const QString& replaces);
    enum class Reach {
        Online,
        Offline,  // the network-error box is shown
        PageGone  // the page was released while the probes waited in place: touch nothing of it
    };

    // The reachability test before a check the user or the page starts.
    static Reach reachService(QWidget* page);
    // Modeless, a child of the page.
    static void showNoUpdateRequired(QWidget* page);
    static void showNetworkError(QWidget* page);
};
