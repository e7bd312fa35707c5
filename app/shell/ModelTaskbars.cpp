#include "shell/ModelTaskbars.h"

#include "shell/ShellLog.h"

#include <array>

namespace {

using TaskbarFactory = ModelTaskbar* (*)(QWidget*);

template <class Bar>
ModelTaskbar* make(QWidget* parent)
{
    return new Bar(parent);
}

// In the order of TORV_DEVICE_TYPE.
constexpr std::array<TaskbarFactory, TORV_DEVICE_COUNT> kFactories{
    make<WidgetVX48Taskbar>,
    make<WidgetVX18Taskbar>,
    make<WidgetVX16DUO1Taskbar>,
    make<WidgetVX16DUO2Taskbar>,
    make<WidgetVX48G2Taskbar>,
    make<WidgetVX19Taskbar>,
    make<WidgetVX17Taskbar>,
    make<WidgetVX83Taskbar>,
    make<WidgetVX83V2Taskbar>,
    make<WidgetVX85Taskbar>,
    make<WidgetVX64PROTaskbar>,
    make<WidgetVX64Taskbar>,
    make<WidgetVX29Taskbar>,
    make<WidgetVX48ProTaskbar>,
    make<WidgetVX62Taskbar>,
    make<WidgetVX62G2Taskbar>,
    make<WidgetVX46G2Taskbar>,
    make<WidgetVX92Taskbar>,
    make<WidgetNQ24Taskbar>,
    make<WidgetNQ24G2Taskbar>,
    make<WidgetKM87Taskbar>,
    make<WidgetKM89Taskbar>,
    make<WidgetKM65Taskbar>,
    make<WidgetKM63Taskbar>,
    make<WidgetKM60PTaskbar>,
    make<WidgetKM63RTaskbar>,
    make<WidgetKM63LTaskbar>,
    make<WidgetVX27Taskbar>,
    make<WidgetHZ40Taskbar>,
    make<WidgetHZ45Taskbar>,
    make<WidgetHZ40G2Taskbar>,
};

} // namespace

ModelTaskbar* createModelTaskbar(int type, QWidget* parent)
{
    if (type < 0 || type >= TORV_DEVICE_COUNT) {
        qCWarning(lcShell) << "No tab bar for model type" << type;
        return nullptr;
    }
    return kFactories[static_cast<size_t>(type)](parent);
}
