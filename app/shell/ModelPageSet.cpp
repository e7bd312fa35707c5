#include "shell/ModelPageSet.h"

#include "services/TorvModelTable.h"

#include <QList>

namespace {

constexpr bool Yes = true;
constexpr bool No = false;

// Keyed by model: whether the extra page's notifyCdcState reaches the window.
const QList<ModelPageSet> kPageSets = {
    {TORV_DEVICE_VX48, No},
    {TORV_DEVICE_VX18, No},
    {TORV_DEVICE_VX16DUO1, No},
    {TORV_DEVICE_VX16DUO2, No},
    {TORV_DEVICE_VX48G2, Yes},
    {TORV_DEVICE_VX19, No},
    {TORV_DEVICE_VX17, No},
    {TORV_DEVICE_VX83, No},
    {TORV_DEVICE_VX83V2, No},
    {TORV_DEVICE_VX85, No},
    {TORV_DEVICE_VX64PRO, No},
    {TORV_DEVICE_VX64, No},
    {TORV_DEVICE_VX29, No},
    {TORV_DEVICE_VX48Pro, No},
    {TORV_DEVICE_VX62, No},
    {TORV_DEVICE_VX62G2, No},
    {TORV_DEVICE_VX46G2, No},
    {TORV_DEVICE_VX92, No},
    {TORV_DEVICE_NQ24, No},
    {TORV_DEVICE_NQ24G2, No},
    {TORV_DEVICE_KM87, No},
    {TORV_DEVICE_KM89, No},
    {TORV_DEVICE_KM65, No},
    {TORV_DEVICE_KM63, No},
    {TORV_DEVICE_KM60P, No},
    {TORV_DEVICE_KM63R, No},
    {TORV_DEVICE_KM63L, No},
    {TORV_DEVICE_VX27, No},
    {TORV_DEVICE_HZ40, No},
    {TORV_DEVICE_HZ45, No},
    {TORV_DEVICE_HZ40G2, No},
};

} // namespace

QString ModelPageSet::extraPageClass() const
{
    const TorvModel& model = *findTorvModel(type);
    switch (model.extraPage) {
    case TorvExtraPage::Lighting:
        return QStringLiteral("Widget%1Rgb").arg(model.key);
    case TorvExtraPage::PerformanceTest:
        return QStringLiteral("Widget%1PerformanceTest").arg(model.key);
    case TorvExtraPage::None:
        break;
    }
    return {};
}

QString ModelPageSet::settingsPageClass() const
{
    return QString::fromLatin1(findTorvModel(type)->settingsPageClass());
}

int ModelPageSet::settingsPosition() const
{
    return findTorvModel(type)->tabCount() - 1;
}

const QList<ModelPageSet>& modelPageSets()
{
    return kPageSets;
}

const ModelPageSet* findModelPageSet(int type)
{
    return findModelRow(kPageSets, type);
}
