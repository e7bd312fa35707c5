#pragma once

#include <QString>

class QWidget;

// The open and save file dialogs. Backend: LinuxFileChooser; tests answer with a script.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // The chosen file's path; empty when the person cancelled. filter as QFileDialog takes
    // it ("Logs (*.zip)").
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // suggestedPath: the folder and name the dialog starts with.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                 const QString& filter) = 0;

    static FileChooser& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(FileChooser* chooser);
};
