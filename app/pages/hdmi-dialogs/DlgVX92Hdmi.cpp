/*
 * Sets up the shared HdmiDialog with the TORV_DEVICE_VX92 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX92Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX92Hdmi::DlgVX92Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX92), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX92Hdmi)
