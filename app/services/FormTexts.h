#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// The texts of a form, kept as the keys the form was built with, so that a page class shared
// by a family can look them up for whichever member shows the form.
class FormTexts {
public:
    // The text of a key for the member that shows the form.
    using Lookup = std::function<QString(const char* key)>;

    // Takes the keys of every text, tool tip and combo entry under root as the form set them.
    explicit FormTexts(QWidget* root);

    // Sets every text, tool tip and combo entry to what lookup gives for its key; each combo
    // box goes back to its first entry.
    void apply(const Lookup& lookup) const;

private:
    enum class Kind { Text, ToolTip, WindowTitle, ComboEntry };
    struct Entry {
        QPointer<QWidget> widget;
        Kind kind;
        int index;
        QByteArray key;
    };

    void take(QWidget* widget);
    static void set(const Entry& entry, const QString& text);

    QList<Entry> m_entries;
};
