#include "pages/hdmi-dialogs/DlgVX16DUO1Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

// Hands HdmiDialog the row of TORV_DEVICE_VX16DUO1; channel 2 has its own row.
DlgVX16DUO1Hdmi::DlgVX16DUO1Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX16DUO1), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX16DUO1Hdmi)
