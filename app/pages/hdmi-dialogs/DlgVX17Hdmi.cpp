#include "pages/hdmi-dialogs/DlgVX17Hdmi.h"

DlgVX17Hdmi::DlgVX17Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX17), parent, path)
{
}
