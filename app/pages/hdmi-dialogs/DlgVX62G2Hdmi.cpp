/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX62G2 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX62G2Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX62G2Hdmi::DlgVX62G2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX62G2), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX62G2Hdmi)
