#include "pages/hdmi-dialogs/DlgVX48G2Hdmi.h"

DlgVX48G2Hdmi::DlgVX48G2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX48G2), parent, path)
{
}
