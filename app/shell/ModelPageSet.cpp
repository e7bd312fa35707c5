#include "shell/ModelPageSet.h"

#include "services/TorvModelTable.h"

#include <QList>

namespace {

constexpr bool Yes = true;
constexpr bool No = false;

// Keyed by model: record signals of the settings page, record signal of
// the extra page.
const QList<ModelPageSet> kPageSets = {
    {TORV_DEVICE_VX48, Yes, No},
    {TORV_DEVICE_VX18, Yes, No},
    {TORV_DEVICE_VX16DUO1, Yes, No},
    {TORV_DEVICE_VX16DUO2, Yes, No},
    {TORV_DEVICE_VX48G2, Yes, Yes},
    {TORV_DEVICE_VX19, Yes, No},
    {TORV_DEVICE_VX17, Yes, No},
    {TORV_DEVICE_VX83, Yes, No},
    {TORV_DEVICE_VX83V2, Yes, No},
    {TORV_DEVICE_VX85, Yes, No},
    {TORV_DEVICE_VX64PRO, No, No},
    {TORV_DEVICE_VX64, No, No},
    {TORV_DEVICE_VX29, Yes, No},
    {TORV_DEVICE_VX48Pro, Yes, No},
    {TORV_DEVICE_VX62, No, No},
    {TORV_DEVICE_VX62G2, Yes, No},
    {TORV_DEVICE_VX46G2, No, No},
    {TORV_DEVICE_VX92, No, No},
    {TORV_DEVICE_NQ24, No, No},
    {TORV_DEVICE_NQ24G2, Yes, No},
    {TORV_DEVICE_KM87, No, No},
    {TORV_DEVICE_KM89, No, No},
    {TORV_DEVICE_KM65, No, No},
    {TORV_DEVICE_KM63, No, No},
    {TORV_DEVICE_KM60P, No, No},
    {TORV_DEVICE_KM63R, No, No},
    {TORV_DEVICE_KM63L, No, No},
    {TORV_DEVICE_VX27, No, No},
    {TORV_DEVICE_HZ40, No, No},
    {TORV_DEVICE_HZ45, No, No},
    {TORV_DEVICE_HZ40G2, No, No},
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
    return QStringLiteral("Widget%1Settings").arg(findTorvModel(type)->key);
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
