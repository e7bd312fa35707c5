/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX19 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX19Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX19Hdmi::DlgVX19Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX19), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX19Hdmi)
