#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Builds the program's pages by class name ("WidgetVX48G2DevInfo", "WidgetKM87Settings",
// "WidgetVX48G2Rgb", ...). Each name has one creator in the factory's table; pages not
// built yet are served by WidgetPlaceholderPage, and each step that brings a page replaces
// its creator in the table.
class PageFactory {
public:
    struct Request {
        QString pageClass;
        QWidget* parent = nullptr;
        // The device ids the page's constructor takes, in order (none, one, or two for the
        // VX92 device-information page).
        QStringList deviceIds;
    };
    using Creator = QWidget* (*)(const Request& request);

    // Null, with a warning, for a name the table does not hold.
    static QWidget* create(const Request& request);
    // The creator of every page this build has not got yet.
    static QWidget* placeholder(const Request& request);
};
