#pragma once

#include "PageReleaseCase.h"
#include "ShellTestSupport.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <functional>

class QWidget;

// The user's steps of the page release cases: what opens a box, and at which box the case's
// device leaves.
namespace PageReleaseSteps {

using Answer = PageReleaseCase::Answer;
using Open = PageReleaseCase::Open;
using World = PageReleaseCase::World;
using DialogStep = std::function<void(QDialog&, World&)>;

// Once a modal dialog of the class runs, act does what the user does in it; a dialog of another
// class fails the case and is closed.
void whenDialogRuns(const char* dialogClass, std::function<void(QDialog&)> act);

void click(QWidget& parent, const char* name);

// The next request to the path waits for its reply: then act runs, later requests are answered
// at once, and the waiting one gets the rest of its reply.
void whenRequestWaits(ScriptedHttpServer& service, const QByteArray& path, PageReleaseCase::Leave act);

Open clickOn(const char* button);

// The box of the class that shows the text: the device leaves while it is open, then the button
// is pressed.
template <class Box>
void leaveAt(const char* text, const char* button, World& world)
{
    whenModalOpens<Box>(QString::fromUtf8(text), QString::fromLatin1(button), [&world](Box&) { world.leave(); });
}

template <class Box>
Answer leaveAtBox(const char* text, const char* button = "btnOk")
{
    return [text, button](World& world) { leaveAt<Box>(text, button, world); };
}

// A dialog of the class that the user leaves with Escape once the device has left.
Answer leaveAtDialog(const char* dialogClass);

// Ends the dialog with Escape unless it ended by itself.
void closeIfOpen(QDialog& dialog);

// In the compatibility dialog of the class act opens the box of the class that shows the text,
// where the device leaves; the dialog is closed after act unless it ended by itself.
template <class Box>
Answer leaveAtBoxOfDialog(const char* dialogClass, const char* text, DialogStep act)
{
    return [dialogClass, text, act](World& world) {
        whenDialogRuns(dialogClass, [&world, text, act](QDialog& dialog) {
            leaveAt<Box>(text, "btnOk", world);
            act(dialog, world);
            closeIfOpen(dialog);
        });
    };
}

// The dialog's button, then the program's time on by thenMs.
DialogStep clickInDialog(const char* button, int thenMs = 0);

}  // namespace PageReleaseSteps
