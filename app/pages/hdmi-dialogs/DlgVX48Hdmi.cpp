/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX48 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX48Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX48Hdmi::DlgVX48Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX48), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX48Hdmi)
