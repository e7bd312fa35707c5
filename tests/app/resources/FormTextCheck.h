#pragma once

#include <QFont>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

// Looks at every shown text of a built form as it is laid out: each character must be in the
// font that renders it, and the text must fit its widget (one line within the width unless it
// wraps, a wrapped one within the height its width gives it). A miss is one line naming the
// object, the text and the sizes.
class FormTextCheck {
public:
    // The texts of the form's shown labels, buttons, check boxes, radio buttons, combo entries
    // and group titles; counts what it looked at.
    QStringList misses(QWidget& form);
    int checkedTexts() const { return m_checked; }
    // Objects whose text is not meant to show whole and so was not judged.
    const QStringList& notJudged() const { return m_notJudged; }

private:
    // Why the text does not show whole in its widget; empty when it does.
    QString fitProblem(const QWidget& widget, const QString& text) const;
    QString glyphProblem(const QFont& font, const QString& text);
    bool rendered(const QFont& font, char32_t character);

    QHash<QPair<QString, char32_t>, bool> m_rendered;
    QStringList m_notJudged;
    int m_checked = 0;
};
