#pragma once

#include <QLatin1String>
#include <QMetaObject>
#include <QObject>
#include <QString>

// The widgets a page or dialog reaches by their object names in the form it built. The names
// are the program's own: a test builds every member's form and resolves them, so a name that a
// form lacks is a fault of the program. Such a look-up stops the program with the form, the
// type and the name, the same in every build, rather than leaving a null for a later crash.
namespace FormLookup {

[[noreturn]] void missing(const QObject& form, const QMetaObject& type, const QString& name);

// The widget of that type and name under form, which the form must have.
template <class Widget>
Widget* require(const QObject& form, const QString& name)
{
    auto* widget = form.findChild<Widget*>(name);
    if (!widget)
        missing(form, Widget::staticMetaObject, name);
    return widget;
}

template <class Widget>
Widget* require(const QObject& form, const char* name)
{
    return require<Widget>(form, QString(QLatin1String(name)));
}

// The widget of that type and name under form, or null: for the widgets that only some of the
// forms have, or that the form's row deletes; the caller tests it.
template <class Widget>
Widget* find(const QObject& form, const char* name)
{
    return form.findChild<Widget*>(QLatin1String(name));
}

} // namespace FormLookup
