#pragma once

#include <functional>
#include <optional>

class QDialog;
class QWidget;

// Every modal dialog and local event loop that a page runs, or that a dialog of a page runs,
// runs here. A nested loop delivers the deletes posted inside it, so a page released while
// one of its loops runs would be freed under the code that waits for the loop. While a loop
// runs it holds the widget it was started from and every widget above it: a page released
// meanwhile leaves the screen and its device at once and is deleted once the last loop that
// holds it has returned. The page's release ends every box below it, modal or not (as its own
// Escape would), so none acts for a device that has gone; the caller learns that its page was
// released and then touches nothing of it.
class ModalRun {
public:
    // The dialog's exec() result; empty when the page was released meanwhile, unless the
    // dialog had begun its outcome (markOutcomeBegun): then its result, so that the caller
    // finishes what was begun. The dialog is held by its parent's page.
    static std::optional<int> exec(QDialog* dialog);
    // exec() of a box that is not needed once answered: it is deleted when its loop ends.
    static std::optional<int> execOnce(QDialog* box);
    // Runs loop, a call that waits in an event loop of its own, holding owner; false when its
    // page was released meanwhile.
    static bool run(QWidget* owner, const std::function<void()>& loop);

    // A running dialog has started what cannot be taken back and whose end is the caller's
    // (an installer that needs the program closed): its page's release no longer ends it.
    static void markOutcomeBegun(const QDialog* dialog);
    // Ends a box as its own Escape (a dialog) or close (any other window) would.
    static void endBox(QWidget* box);
    // A dialog that has ended takes its modal boxes along (a question, a file chooser, a result
    // box): each ends as its own Escape would, and each loop that holds the dialog returns as
    // for a released page, so that an answer given after the end reaches nothing. A notice
    // shown beside the dialog closes on its own; the dialog itself is not deleted.
    static void endWithDialog(QWidget* dialog);

    // The page release's end of its boxes and its delete: after the window's repaint, and not
    // before the last loop that holds the page has returned.
    static void deleteWhenFree(QWidget* page);
};
