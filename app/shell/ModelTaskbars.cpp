#include "shell/ModelTaskbars.h"

#include "services/TorvModelTable.h"
#include "shell/ShellLog.h"

ModelTaskbar* createModelTaskbar(int type, QWidget* parent)
{
    // A value may lack its model row (findTorvModel warns of that) or the row its member.
    const TorvModel* model = findTorvModel(type);
    const auto* create = model ? TaskbarRegistry::find(model->taskbarClass()) : nullptr;
    if (!create) {
        qCWarning(lcShell) << "No tab bar for model type" << type;
        return nullptr;
    }
    return (*create)(parent);
}
