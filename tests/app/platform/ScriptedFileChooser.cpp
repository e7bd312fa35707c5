/*
 * Answers file dialogs from a queue filled beforehand. Both dialog kinds go through take(), which
 * records the request and then removes the first answer.
 */
#include "ScriptedFileChooser.h"

#include <QTest>

ScriptedFileChooser::ScriptedFileChooser()
{
    FileChooser::install(this);
}

ScriptedFileChooser::~ScriptedFileChooser()
{
    FileChooser::install(nullptr);
}

QString ScriptedFileChooser::openFileName(QWidget*, const QString& caption, const QString& folder,
                                          const QString& filter)
{
    return take({Request::Kind::Open, caption, folder, filter});
}

QString ScriptedFileChooser::saveFileName(QWidget*, const QString& caption, const QString& suggestedPath,
                                          const QString& filter)
{
    return take({Request::Kind::Save, caption, suggestedPath, filter});
}

QString ScriptedFileChooser::take(Request request)
{
    m_requests.append(std::move(request));
    // Tests the queue, not the path: a queued empty string is a valid answer, which cancels the
    // dialog without failing the test.
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("no answer for the file dialog \"%1\"").arg(request.caption)), __FILE__,
                     __LINE__);
        return {};
    }
    return m_answers.takeFirst();
}
