#include "pages/hdmi-dialogs/DlgVX85Hdmi.h"

DlgVX85Hdmi::DlgVX85Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX85), parent, path)
{
}
