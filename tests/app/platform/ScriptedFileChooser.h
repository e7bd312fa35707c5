#pragma once

#include "platform/FileChooser.h"

#include <QList>
#include <QStringList>

// File dialogs answered from a script: each dialog takes the next answer, in order, and
// what the program asked is kept. A dialog with no answer left fails the test and is
// cancelled. Installs itself for its lifetime.
class ScriptedFileChooser : public FileChooser {
public:
    struct Request {
        enum class Kind { Open, Save };
        Kind kind;
        QString caption;
        QString start;  // the folder or suggested path
        QString filter;
    };

    ScriptedFileChooser();
    ~ScriptedFileChooser() override;

    // The path the next dialog gives; empty: the person cancels it.
    void answer(const QString& path) { m_answers.append(path); }
    const QList<Request>& requests() const { return m_requests; }

    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;

private:
    QString take(Request request);

    QStringList m_answers;
    QList<Request> m_requests;
};
