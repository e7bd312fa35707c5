#include "shell/ModelTaskbars.h"

#include "services/TorvModelTable.h"
#include "shell/ShellLog.h"

ModelTaskbar* createModelTaskbar(int type, QWidget* parent)
{
    const auto* create = type >= 0 && type < TORV_DEVICE_COUNT
                             ? TaskbarRegistry::find(findTorvModel(type)->taskbarClass())
                             : nullptr;
    if (!create) {
        qCWarning(lcShell) << "No tab bar for model type" << type;
        return nullptr;
    }
    return (*create)(parent);
}
