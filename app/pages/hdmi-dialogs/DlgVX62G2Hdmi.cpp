#include "pages/hdmi-dialogs/DlgVX62G2Hdmi.h"

DlgVX62G2Hdmi::DlgVX62G2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX62G2), parent, path)
{
}
