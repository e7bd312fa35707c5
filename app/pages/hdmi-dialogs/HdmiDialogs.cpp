/*
 * Builds a model's dialog by looking up its class name in the registry; an unknown model or an
 * unregistered class gives null.
 */
#include "pages/hdmi-dialogs/HdmiDialogs.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"
#include "services/TorvModelTable.h"

HdmiCompatibilityDialog* createHdmiDialog(TORV_DEVICE_TYPE type, QWidget* parent, const QString& devicePath)
{
    const TorvModel* model = findTorvModel(type);
    const HdmiDialogCreator* create = model ? HdmiDialogRegistry::find(model->hdmiDialogClass()) : nullptr;
    return create ? (*create)(parent, devicePath) : nullptr;
}
