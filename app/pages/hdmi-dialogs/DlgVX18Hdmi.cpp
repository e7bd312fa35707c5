#include "pages/hdmi-dialogs/DlgVX18Hdmi.h"

DlgVX18Hdmi::DlgVX18Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX18), parent, path)
{
}
