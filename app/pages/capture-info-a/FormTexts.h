#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

// The texts of a form, kept as the keys the form was built with, so that a page class shared
// by a family can look them up in the context of whichever member shows the form.
class FormTexts {
public:
    // Takes the keys of every text, tool tip and combo entry under root as the form set them.
    explicit FormTexts(QWidget* root);

    // Sets every text, tool tip and combo entry from the installed catalogue; each combo box
    // goes back to its first entry.
    void apply(const char* context) const;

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
