/*
 * Looks keys up with QCoreApplication::translate, which gives back the key itself when no entry
 * exists; the family overload takes that as the sign of a missing entry.
 */
#include "services/UiText.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

QString uiText(const QObject* owner, const char* key)
{
    return uiText(owner->metaObject()->className(), key);
}

QString uiText(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

QString uiText(const char* context, const char* familyContext, const char* key)
{
    const QString own = QCoreApplication::translate(context, key);
    // An own entry whose text equals its key counts as missing too.
    return own == QLatin1String(key) ? QCoreApplication::translate(familyContext, key) : own;
}
