/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX83V2 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX83V2Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX83V2Hdmi::DlgVX83V2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX83V2), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX83V2Hdmi)
