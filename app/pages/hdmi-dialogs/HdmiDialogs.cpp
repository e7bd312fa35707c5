#include "pages/hdmi-dialogs/HdmiDialogs.h"

#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "services/TorvModelTable.h"

HdmiCompatibilityDialog* createHdmiDialog(TORV_DEVICE_TYPE type, QWidget* parent, const QString& devicePath)
{
    const HdmiDialogRow* row = findModelRow(HdmiDialogRow::rows(), type);
    return row ? row->create(parent, devicePath) : nullptr;
}
