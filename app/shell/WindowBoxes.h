#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class QDialog;
class QWidget;

// The boxes the main window opens for itself (the first-run notices, the no-device box, the
// clean-up wizards, its tips), as opposed to those of a page, which end with the page. Each
// of them ends at the window's shut-down, and none opens after it. A child of the window.
class WindowBoxes : public QObject {
    Q_OBJECT

public:
    explicit WindowBoxes(QObject* window);

    // The box's exec() result; empty when shut-down ended the box or came before it, or the
    // window went meanwhile: then the caller touches nothing more.
    std::optional<int> exec(QDialog* box);
    // A box that does not block (a wizard, a tip): shown, activated and raised.
    void show(QWidget* box);
    // A box modal to the window only.
    void open(QDialog* box);
    // Ends every box still open, as its own Escape would; later boxes do not open.
    void endAll();

private:
    bool admit(QWidget* box);

    QList<QPointer<QWidget>> m_boxes;
    bool m_ended = false;
};
