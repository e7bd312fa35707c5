/*
 * Sets up HdmiDialog with the TORV_DEVICE_VX48Pro row and passes detection ticks on to its mobile
 * mode.
 */
#include "pages/hdmi-dialogs/DlgVX48ProHdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"
#include "pages/hdmi-dialogs/MobileEdidMode.h"

DlgVX48ProHdmi::DlgVX48ProHdmi(QWidget* parent, QString path)
    : HdmiDialog(HdmiDialogRow::of(TORV_DEVICE_VX48Pro), parent, path)
{
}

void DlgVX48ProHdmi::onLockedDetailedTiming()
{
    // mobileMode() must give an object whenever a tick arrives.
    mobileMode()->onLockedDetailedTiming();
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX48ProHdmi)
