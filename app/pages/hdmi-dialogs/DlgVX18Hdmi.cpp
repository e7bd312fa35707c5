/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX18 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX18Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX18Hdmi::DlgVX18Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX18), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX18Hdmi)
