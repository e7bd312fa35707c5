/*
 * Records a form's texts once, at construction, as UTF-8 keys tied to their widgets, and later
 * writes back what a lookup gives for each key. The keys are never replaced, so apply can run
 * again and again with different lookups.
 */
#include "services/FormTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

FormTexts::FormTexts(QWidget* root)
{
    // Only the root's window title is recorded; findChildren then reaches nested widgets at every
    // depth.
    if (!root->windowTitle().isEmpty())
        m_entries.append({root, Kind::WindowTitle, 0, root->windowTitle().toUtf8()});
    take(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        take(child);
}

void FormTexts::take(QWidget* widget)
{
    if (!widget->toolTip().isEmpty())
        m_entries.append({widget, Kind::ToolTip, 0, widget->toolTip().toUtf8()});
    QString text;
    if (const auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    // Text of spaces alone is skipped, but a key that is kept keeps its outer spaces.
    if (!text.trimmed().isEmpty())
        m_entries.append({widget, Kind::Text, 0, text.toUtf8()});
    if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int index = 0; index < combo->count(); ++index)
            m_entries.append({widget, Kind::ComboEntry, index, combo->itemText(index).toUtf8()});
    }
}

void FormTexts::apply(const Lookup& lookup) const
{
    for (const Entry& entry : m_entries) {
        // The QPointer is null once its widget is deleted, and such an entry is passed over.
        if (entry.widget)
            set(entry, lookup(entry.key.constData()));
    }
}

void FormTexts::set(const Entry& entry, const QString& text)
{
    switch (entry.kind) {
    case Kind::WindowTitle:
        entry.widget->setWindowTitle(text);
        break;
    case Kind::ToolTip:
        entry.widget->setToolTip(text);
        break;
    case Kind::Text:
        if (auto* label = qobject_cast<QLabel*>(entry.widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(entry.widget))
            button->setText(text);
        break;
    case Kind::ComboEntry: {
        // The cast holds because take records this kind for combo boxes only.
        auto* combo = static_cast<QComboBox*>(entry.widget.data());
        combo->setItemText(entry.index, text);
        if (entry.index == 0)
            combo->setCurrentIndex(0);
        break;
    }
    }
}
