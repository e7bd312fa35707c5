#include "pages/hdmi-dialogs/DlgVX83V2Hdmi.h"

DlgVX83V2Hdmi::DlgVX83V2Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX83V2), parent, path)
{
}
