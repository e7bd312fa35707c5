/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX83 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX83Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX83Hdmi::DlgVX83Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX83), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX83Hdmi)
