/*
 * Looks up interface texts by key in Qt's installed translators.
 */
#include "shell/UiText.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

QString uiText(const QObject* owner, const char* key)
{
    // The owner's runtime Q_OBJECT class gives the context.
    return uiText(owner->metaObject()->className(), key);
}

QString uiText(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}
