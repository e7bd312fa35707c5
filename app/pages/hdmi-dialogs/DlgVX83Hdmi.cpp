#include "pages/hdmi-dialogs/DlgVX83Hdmi.h"

DlgVX83Hdmi::DlgVX83Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX83), parent, path)
{
}
