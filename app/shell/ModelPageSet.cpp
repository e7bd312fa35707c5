/*
 * Gives a model's stacked-page data, namely its page class names and the position of its settings
 * page, from rows collected once out of the model table.
 */
#include "shell/ModelPageSet.h"

#include "services/TorvModelTable.h"

namespace {

const QList<ModelPageSet>& pageSets()
{
    static const QList<ModelPageSet> all = [] {
        QList<ModelPageSet> built;
        for (const TorvModel& model : torvModelTable())
            built.append({model.type, model.extraPageCdcState});
        return built;
    }();
    return all;
}

} // namespace

QString ModelPageSet::extraPageClass() const
{
    return QString::fromLatin1(findTorvModel(type)->extraPageClass());
}

QString ModelPageSet::settingsPageClass() const
{
    return QString::fromLatin1(findTorvModel(type)->settingsPageClass());
}

int ModelPageSet::settingsPosition() const
{
    // Positions count from 0: three tabs put the settings page at 2, two tabs at 1.
    return findTorvModel(type)->tabCount() - 1;
}

const QList<ModelPageSet>& modelPageSets()
{
    return pageSets();
}

const ModelPageSet* findModelPageSet(int type)
{
    return findModelRow(pageSets(), type);
}
