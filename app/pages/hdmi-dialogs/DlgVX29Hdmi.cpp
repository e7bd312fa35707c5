/*
 * Sets up EdidModeDialog, not HdmiDialog directly, with the TORV_DEVICE_VX29 row and registers it.
 */
#include "pages/hdmi-dialogs/DlgVX29Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

DlgVX29Hdmi::DlgVX29Hdmi(QWidget* parent, QString path)
    : EdidModeDialog(HdmiDialogRow::of(TORV_DEVICE_VX29), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX29Hdmi)
