/*
 * Declares the chooser that puts Qt's open and save dialogs behind the FileChooser interface.
 */
#pragma once

#include "platform/FileChooser.h"

// Qt's file dialogs, modal over the parent.
class LinuxFileChooser : public FileChooser {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    // When suggestedPath ends in a file name, the dialog starts with that name filled in.
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;
};
