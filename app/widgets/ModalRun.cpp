#include "widgets/ModalRun.h"

#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace {

struct Hold {
    int loops = 0;
    bool released = false;
    bool ended = false;  // a dialog that has ended: its loops' answers are dropped
};

// Keyed by address only while a loop holds the widget: the loop that added a key removes it.
std::unordered_map<const QWidget*, Hold>& holds()
{
    static std::unordered_map<const QWidget*, Hold> table;
    return table;
}

// Behind the window's repaint, which the page's hide has asked for at low priority: the page
// that replaces it is painted first, and its tree is freed afterwards.
void postDelete(QWidget* page)
{
    QCoreApplication::postEvent(page, new QDeferredDeleteEvent, Qt::LowEventPriority);
}

class LoopHold;

// The loops that run now, the innermost last.
QList<LoopHold*>& running()
{
    static QList<LoopHold*> loops;
    return loops;
}

// The owner and its ancestors as they are when the loop starts; a page released meanwhile
// has left its parent by the time the loop ends.
class LoopHold {
public:
    LoopHold(QWidget* owner, QDialog* box)
        : m_box(box)
    {
        for (QWidget* widget = owner; widget; widget = widget->parentWidget()) {
            m_chain.append(Link{widget, widget});
            ++holds()[widget].loops;
        }
        running().append(this);
    }

    ~LoopHold() { running().removeOne(this); }
    LoopHold(const LoopHold&) = delete;
    LoopHold& operator=(const LoopHold&) = delete;

    const QDialog* box() const { return m_box; }
    bool begun() const { return m_begun; }
    void markBegun() { m_begun = true; }

    // True when none of the held widgets was released, ended or deleted meanwhile.
    bool end()
    {
        bool kept = true;
        for (const Link& link : m_chain) {
            Hold& hold = holds()[link.key];
            const bool released = hold.released;
            kept = kept && !released && !hold.ended && link.widget;
            if (--hold.loops > 0)
                continue;
            holds().erase(link.key);
            if (released && link.widget)
                postDelete(link.widget);
        }
        return kept;
    }

private:
    struct Link {
        const QWidget* key;
        QPointer<QWidget> widget;
    };
    QList<Link> m_chain;
    QPointer<QDialog> m_box;
    bool m_begun = false;
};

bool outcomeBegun(const QWidget* box)
{
    for (const LoopHold* loop : running()) {
        if (loop->box() == box && loop->begun())
            return true;
    }
    return false;
}

// Every window below the page, modal or not unless modalOnly, innermost first: a box opened
// by a dialog of the page ends before that dialog. Each ends as its own Escape or close would
// end it.
void endBoxesOf(QWidget* page, bool modalOnly = false)
{
    const QList<QWidget*> below = page->findChildren<QWidget*>();
    QList<QPointer<QWidget>> boxes;
    for (QWidget* widget : below) {
        if (widget->isWindow())
            boxes.prepend(widget);
    }
    for (const QPointer<QWidget>& box : boxes) {
        QWidget* const widget = box.data();
        if (widget && widget->isVisible() && (!modalOnly || widget->isModal()) && !outcomeBegun(widget))
            ModalRun::endBox(widget);
    }
}

} // namespace

std::optional<int> ModalRun::exec(QDialog* dialog)
{
    LoopHold hold(dialog->parentWidget(), dialog);
    const int result = dialog->exec();
    if (!hold.end() && !hold.begun())
        return std::nullopt;
    return result;
}

std::optional<int> ModalRun::execOnce(QDialog* box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    return exec(box);
}

bool ModalRun::run(QWidget* owner, const std::function<void()>& loop)
{
    LoopHold hold(owner, nullptr);
    loop();
    return hold.end();
}

void ModalRun::markOutcomeBegun(const QDialog* dialog)
{
    for (LoopHold* loop : running()) {
        if (loop->box() == dialog)
            loop->markBegun();
    }
}

void ModalRun::endBox(QWidget* box)
{
    if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->reject();
    else
        box->close();
}

void ModalRun::endWithDialog(QWidget* dialog)
{
    const auto hold = holds().find(dialog);
    if (hold != holds().end())
        hold->second.ended = true;
    endBoxesOf(dialog, true);
}

void ModalRun::deleteWhenFree(QWidget* page)
{
    endBoxesOf(page);
    const auto hold = holds().find(page);
    if (hold == holds().end())
        postDelete(page);
    else
        hold->second.released = true;
}
