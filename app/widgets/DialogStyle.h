#pragma once

#include <QString>

class QDialog;
class QPushButton;

// The look that the program's frameless dialogs share: the small dark push button and
// the window-close button of their own title bars.
namespace DialogStyle {

// fontSizePx 0 leaves the font size to the dialog.
QString smallDarkButton(const QString& textColour, int fontSizePx);
QString windowCloseButton();

// Qt's Dialog window type with the frameless hint (flags 0x803): the dialog draws its
// own title bar.
void makeFrameless(QDialog* dialog);

// A message box's OK and Cancel buttons in the small dark look, and its close button.
void styleMessageButtons(QPushButton* ok, QPushButton* cancel, QPushButton* close);

} // namespace DialogStyle
