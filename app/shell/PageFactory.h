#pragma once

#include "pages/PageCreators.h"
#include "pages/common/DevicePage.h"

#include <QString>
#include <QStringList>

// Builds the program's pages by class name ("WidgetVX48G2DevInfo", "WidgetKM87Settings",
// "WidgetVX48G2Rgb", ...). Each family registers the creators of the pages it brings.
class PageFactory {
public:
    using Request = PageRequest;

    // Null, with a warning, for a name that no family registers.
    static DevicePage* create(const Request& request);
    // Every page class the factory builds, once per time it is registered.
    static QStringList pageClasses();
};
