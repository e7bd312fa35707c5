/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX85 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX85Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX85Hdmi::DlgVX85Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX85), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX85Hdmi)
