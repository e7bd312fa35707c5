#include "pages/hdmi-dialogs/DlgVX29Hdmi.h"

DlgVX29Hdmi::DlgVX29Hdmi(QWidget* parent, QString path)
    : EdidModeDialog(HdmiDialogRow::of(TORV_DEVICE_VX29), parent, path)
{
}
