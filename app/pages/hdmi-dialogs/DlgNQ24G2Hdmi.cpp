#include "pages/hdmi-dialogs/DlgNQ24G2Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"

// Hands HdmiDialog the row of TORV_DEVICE_NQ24G2; the behaviour comes from that base class.
DlgNQ24G2Hdmi::DlgNQ24G2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_NQ24G2), parent, path)
{
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgNQ24G2Hdmi)
