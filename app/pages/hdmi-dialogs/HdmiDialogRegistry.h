#pragma once

#include "pages/hdmi-dialogs/HdmiCompatibilityDialog.h"
#include "services/ClassRegistry.h"

#include <QString>

class QWidget;

// Builds a member's dialog; devicePath: the settings page's device id.
using HdmiDialogCreator = HdmiCompatibilityDialog* (*)(QWidget* parent, const QString& devicePath);

// Every member of the HDMI compatibility family by class name ("DlgVX48G2Hdmi").
using HdmiDialogRegistry = ClassRegistry<HdmiDialogCreator>;

template <class Dialog>
HdmiCompatibilityDialog* createHdmiDialogOf(QWidget* parent, const QString& devicePath)
{
    return new Dialog(parent, devicePath);
}

// In each member's own file: registers the dialog under its class name.
#define ORDWELL_REGISTER_HDMI_DIALOG(Dialog) \
    ORDWELL_REGISTER_CLASS(HdmiDialogRegistry, Dialog, &createHdmiDialogOf<Dialog>)
