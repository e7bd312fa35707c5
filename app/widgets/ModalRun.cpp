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

// The owner and its ancestors as they are when the loop starts; a page released meanwhile
// has left its parent by the time the loop ends.
class LoopHold {
public:
    explicit LoopHold(QWidget* owner)
    {
        for (QWidget* widget = owner; widget; widget = widget->parentWidget()) {
            m_chain.append(Link{widget, widget});
            ++holds()[widget].loops;
        }
    }

    // True when none of the held widgets was released or deleted meanwhile.
    bool end()
    {
        bool kept = true;
        for (const Link& link : m_chain) {
            Hold& hold = holds()[link.key];
            const bool released = hold.released;
            kept = kept && !released && link.widget;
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
};

} // namespace

std::optional<int> ModalRun::exec(QDialog* dialog)
{
    LoopHold hold(dialog->parentWidget());
    const int result = dialog->exec();
    if (!hold.end())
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
    LoopHold hold(owner);
    loop();
    return hold.end();
}

void ModalRun::deleteWhenFree(QWidget* page)
{
    const auto hold = holds().find(page);
    if (hold == holds().end())
        postDelete(page);
    else
        hold->second.released = true;
}
