/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX48G2 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX48G2Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX48G2Hdmi::DlgVX48G2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX48G2), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX48G2Hdmi)
