#pragma once

#include "pages/hdmi-dialogs/HdmiDialogRow.h"

#include <memory>

class QDialog;

// The generated form object of the form a member shows, kept for the dialog's life. The family
// reaches the widgets by their object names (EdidWidgets), so every form serves the same code.
class HdmiDialogForm {
public:
    virtual ~HdmiDialogForm() = default;

    // Builds the row's form on the dialog.
    static std::unique_ptr<HdmiDialogForm> build(HdmiDialogRow::Form form, QDialog* dialog);
    // Moves every control below the title strip into a vertical scroll area (scrollArea)
    // whose contents (scrollAreaWidgetContents) are at least height high.
    static void scrollBelowTitle(QDialog* dialog, int height);
};
