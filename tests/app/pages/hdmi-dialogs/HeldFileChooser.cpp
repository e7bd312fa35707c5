/*
 * Answers open and save requests alike through hold(), which blocks in a nested event loop before
 * it returns the preset path.
 */
#include "HeldFileChooser.h"

#include <QDialog>
#include <QTimer>

HeldFileChooser::HeldFileChooser(QString path, WhileOpen whileOpen)
    : m_path(std::move(path))
    , m_whileOpen(std::move(whileOpen))
{
    FileChooser::install(this);
}

HeldFileChooser::~HeldFileChooser()
{
    FileChooser::install(nullptr);
}

QString HeldFileChooser::openFileName(QWidget* parent, const QString&, const QString&, const QString&)
{
    return hold(parent);
}

QString HeldFileChooser::saveFileName(QWidget* parent, const QString&, const QString&, const QString&)
{
    return hold(parent);
}

QString HeldFileChooser::hold(QWidget* parent)
{
    ++m_asked;
    QDialog window(parent);
    // Queued before exec(), which blocks, so that it fires inside the loop; called directly, it
    // would run before the window opened.
    QTimer::singleShot(0, &window, [this, &window] {
        m_whileOpen(window);
        window.accept();
    });
    window.exec();
    return m_path;
}
