#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"

#include <functional>

class QWidget;

// The EDID image of a device to and from a file the user chooses, for the EDID dialogs of
// both capture groups. The file holds the device's whole image, no header.
namespace EdidFiles {

enum class ImportOutcome {
    Cancelled,    // no file chosen
    CannotOpen,   // not a regular file, or it could not be read; nothing is shown
    SizeUnknown,  // the device did not tell its EDID size; nothing is shown
    TooShort,     // the file holds less than an EDID: refused with its message, nothing sent
    Loaded,       // the device took the image; the success box was shown
    Refused       // the device refused the image; the failure box was shown
};
enum class ExportOutcome { Cancelled, Saved, Failed };

// Asks for a file and loads its first EDID-size bytes into the device. parent: the dialog
// the file chooser and the boxes belong to.
ImportOutcome importEDIDFile(QWidget* parent, EdidDialogHelpers::Controller* controller);
// Loads the first EDID-size bytes of the file at path into the device. Shows nothing but the
// short-file message, and runs beforeMessage (when given) just before that.
ImportOutcome loadImageFile(QWidget* parent, EdidDialogHelpers::Controller* controller, const QString& path,
                            const std::function<void()>& beforeMessage = {});
// The load's result box, run modally over parent: "loaded" or the load's failure.
void showLoadResult(QWidget* parent, bool loaded);
// Whether the dialog ends with 1 after this import: once something was sent, the opener
// reopens the device.
bool endsDialog(ImportOutcome outcome);

// Asks for a file and writes the device's image into it. The file is replaced only once the
// image has been read and written whole, so a failed read or write leaves what was there; a
// failure shows a box.
ExportOutcome exportEDIDFile(QWidget* parent, EdidDialogHelpers::Controller* controller);

} // namespace EdidFiles
