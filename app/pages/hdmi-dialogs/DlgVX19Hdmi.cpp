#include "pages/hdmi-dialogs/DlgVX19Hdmi.h"

DlgVX19Hdmi::DlgVX19Hdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX19), parent, path)
{
}
