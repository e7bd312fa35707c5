#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaObject>

// The members of a family of Qt classes, each registered by its own file under the class
// name its meta-object gives, and built by that name. One registry per creator type.
// Registrations run before main: the list lives in a function so that it exists before the
// first of them, and an entry keeps the meta-object, whose name is read only when asked.
template <typename Creator>
class ClassRegistry {
public:
    // Called once per member, before main; the value only serves the static initialiser.
    static bool add(const QMetaObject& metaObject, Creator create)
    {
        entries().append({&metaObject, create});
        return true;
    }

    // Null for a class that no member registers.
    static const Creator* find(QByteArrayView className)
    {
        for (const Entry& entry : entries()) {
            if (className == entry.metaObject->className())
                return &entry.create;
        }
        return nullptr;
    }

    // Every registered class, once per time it is registered.
    static QList<QByteArray> classNames()
    {
        QList<QByteArray> names;
        for (const Entry& entry : entries())
            names << QByteArray(entry.metaObject->className());
        return names;
    }

private:
    struct Entry {
        const QMetaObject* metaObject;
        Creator create;
    };

    static QList<Entry>& entries()
    {
        static QList<Entry> registered;
        return registered;
    }
};

// Registers Class with Registry, built by create. Placed once in the member's own file; the
// flag is named after the class, so that units compiled in one batch keep one each.
#define ORDWELL_REGISTER_CLASS(Registry, Class, create) \
    [[maybe_unused]] inline const bool ordwellRegistered##Class = Registry::add(Class::staticMetaObject, create);
