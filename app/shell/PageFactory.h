#pragma once

#include "pages/PageRegistry.h"
#include "pages/common/DevicePage.h"

#include <QString>
#include <QStringList>

// Builds the program's pages by class name ("WidgetVX48G2DevInfo", "WidgetKM87Settings",
// "WidgetVX48G2Rgb", ...): each member registers itself in its own file (PageRegistry.h).
class PageFactory {
public:
    using Request = PageRequest;

    // Null, with a warning, for a name that no member registers.
    static DevicePage* create(const Request& request);
    // Every page class the factory builds, once per time it is registered.
    static QStringList pageClasses();
    // The device ids a registered class's constructor takes; None for a name not registered.
    static PageArguments argumentsOf(const QString& pageClass);
};
