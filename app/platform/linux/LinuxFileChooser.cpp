/*
 * Forwards each request to QFileDialog's static functions, which return only once the user has
 * closed the dialog, with a null string when it was cancelled.
 */
#include "platform/linux/LinuxFileChooser.h"

#include <QFileDialog>

QString LinuxFileChooser::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString LinuxFileChooser::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                       const QString& filter)
{
    // Qt asks here before an existing file is chosen for overwriting.
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}
