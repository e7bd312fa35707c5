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

// No class and no position for a value without its model row (findTorvModel warns of it): the
// window builds no page for it.
QString ModelPageStack::extraPageClass() const
{
    return QString::fromLatin1(fromTorvModel(type, &TorvModel::extraPageClass));
}

QString ModelPageStack::settingsPageClass() const
{
    return QString::fromLatin1(fromTorvModel(type, &TorvModel::settingsPageClass));
}

int ModelPageStack::settingsPosition() const
{
    return fromTorvModel(type, &TorvModel::tabCount) - 1;
}

const QList<ModelPageStack>& modelPageStacks()
{
    return pageStacks();
}

const ModelPageStack* findModelPageStack(int type)
{
    return findModelRow(pageStacks(), type);
}
