#include "pages/hdmi-dialogs/DlgVX16DUO2Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

// Hands HdmiDialog the row of TORV_DEVICE_VX16DUO2; channel 1 has its own row.
DlgVX16DUO2Hdmi::DlgVX16DUO2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX16DUO2), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX16DUO2Hdmi)
