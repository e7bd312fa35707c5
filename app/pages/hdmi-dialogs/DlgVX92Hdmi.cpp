#include "pages/hdmi-dialogs/DlgVX92Hdmi.h"

DlgVX92Hdmi::DlgVX92Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX92), parent, path)
{
}
