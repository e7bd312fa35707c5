/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX17 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX17Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX17Hdmi::DlgVX17Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX17), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX17Hdmi)
