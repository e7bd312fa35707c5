#include "shell/ModelTaskbars.h"

#include "services/TorvModelTable.h"
#include "shell/ShellLog.h"

ModelTaskbar* createModelTaskbar(int type, QWidget* parent)
{
    // A value inside the enumeration may still lack its model row or its member.
    const TorvModel* model = type >= 0 && type < TORV_DEVICE_COUNT ? findTorvModel(type) : nullptr;
    const auto* create = model ? TaskbarRegistry::find(model->taskbarClass()) : nullptr;
    if (!create) {
        qCWarning(lcShell) << "No tab bar for model type" << type;
        return nullptr;
    }
    return (*create)(parent);
}
