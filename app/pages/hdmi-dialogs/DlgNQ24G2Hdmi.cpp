#include "pages/hdmi-dialogs/DlgNQ24G2Hdmi.h"

DlgNQ24G2Hdmi::DlgNQ24G2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_NQ24G2), parent, path)
{
}
