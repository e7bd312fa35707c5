#include "shell/ModelPageStack.h"

#include "services/TorvModelTable.h"

namespace {

const QList<ModelPageStack>& pageStacks()
{
    static const QList<ModelPageStack> all = rowsOfEveryModel([](const TorvModel& model) {
        return ModelPageStack{model.type, model.extraPageCdcState};
    });
    return all;
}

} // namespace

QString ModelPageStack::extraPageClass() const
{
    return QString::fromLatin1(findTorvModel(type)->extraPageClass());
}

QString ModelPageStack::settingsPageClass() const
{
    return QString::fromLatin1(findTorvModel(type)->settingsPageClass());
}

int ModelPageStack::settingsPosition() const
{
    return findTorvModel(type)->tabCount() - 1;
}

const QList<ModelPageStack>& modelPageStacks()
{
    return pageStacks();
}

const ModelPageStack* findModelPageStack(int type)
{
    return findModelRow(pageStacks(), type);
}
