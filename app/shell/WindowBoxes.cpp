/*
 * Keeps guarded pointers to the window's boxes in the order they were first admitted; exec, show
 * and open pass through admit, which refuses once endAll has run.
 */
#include "shell/WindowBoxes.h"

#include "widgets/ModalRun.h"

#include <QDialog>
#include <QWidget>

WindowBoxes::WindowBoxes(QObject* window)
    : QObject(window)
{
}

bool WindowBoxes::admit(QWidget* box)
{
    if (m_ended)
        return false;
    m_boxes.removeAll(nullptr);
    if (!m_boxes.contains(box))
        m_boxes.append(box);
    return true;
}

std::optional<int> WindowBoxes::exec(QDialog* box)
{
    if (!admit(box))
        return std::nullopt;
    // exec() runs a nested event loop in which this object may be deleted, so self is tested
    // before m_ended is read.
    const QPointer<WindowBoxes> self(this);
    const int result = box->exec();
    if (!self || m_ended)
        return std::nullopt;
    return result;
}

void WindowBoxes::show(QWidget* box)
{
    if (!admit(box))
        return;
    box->activateWindow();
    box->raise();
    box->show();
}

void WindowBoxes::open(QDialog* box)
{
    if (admit(box))
        box->open();
}

// The innermost box first: a box opened over another ends before it.
void WindowBoxes::endAll()
{
    // Set first, so that nothing can open while the boxes end.
    m_ended = true;
    const QList<QPointer<QWidget>> boxes = m_boxes;
    for (auto box = boxes.crbegin(); box != boxes.crend(); ++box) {
        QWidget* const widget = box->data();
        if (widget && !widget->isHidden())
            ModalRun::endBox(widget);
    }
}
