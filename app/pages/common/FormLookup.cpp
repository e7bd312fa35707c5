/*
 * Ends the program through qFatal when a widget look-up by name has failed; the message falls back
 * to the form's class name when the form has no object name.
 */
#include "pages/common/FormLookup.h"

#include <QtGlobal>

void FormLookup::missing(const QObject& form, const QMetaObject& type, const QString& name)
{
    const QString owner = form.objectName().isEmpty() ? QLatin1String(form.metaObject()->className())
                                                      : form.objectName();
    qFatal("No %s \"%s\" in the form of %s", type.className(), qPrintable(name), qPrintable(owner));
}
