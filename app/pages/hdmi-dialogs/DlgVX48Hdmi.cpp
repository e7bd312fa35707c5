#include "pages/hdmi-dialogs/DlgVX48Hdmi.h"

DlgVX48Hdmi::DlgVX48Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX48), parent, path)
{
}
