#include "FormTextCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// A check box whose words are pushed past its right edge by blanks on purpose, so that only its
// box shows: what it would show is not meant to be read.
const QString kPushedAside(10, u' ');

// A button shows "&&" as "&" and a single "&" not at all.
QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

bool isRich(const QLabel& label, const QString& text)
{
    return label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
}

QString sizes(QSize need, QSize room)
{
    return QStringLiteral("needs %1 x %2, has %3 x %4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
}

// One line as the text engine lays it out: as high as the tallest face that draws the text.
qreal lineHeight(const QFont& font, const QString& text)
{
    QTextLayout layout(text.section(u'\n', 0, 0), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qMax(line.height(), qreal(QFontMetrics(font).height()));
}

// Whether lines of text needing height fit a room of that height. The glyphs of a line sit
// inside its line box with room above and below them (much of it in CJK faces, whose line box
// is about 1.45 em): a room that cuts no more than that margin from the box cuts no glyph.
// A vertically centred text loses as much above as below, so it may lose both margins.
bool heightFits(const QFont& font, const QString& text, int need, int room, Qt::Alignment alignment)
{
    const qreal box = lineHeight(font, text);
    const qreal glyphMargin = qMax(0.0, (box - QFontInfo(font).pixelSize()) / 2);
    return need - glyphMargin * (alignment & Qt::AlignVCenter ? 2 : 1) <= room;
}

QString labelProblem(const QLabel& label, const QString& text)
{
    if (label.wordWrap()) {
        // As the label lays its text out at its width: wrapped lines, rich text through its document.
        const int height = label.heightForWidth(label.width());
        return heightFits(label.font(), text, height, label.height(), label.alignment()) ? QString() : sizes({label.width(), height}, label.size());
    }
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    QSize need;
    if (isRich(label, text)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        need = QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
    } else {
        const qsizetype lines = text.count(u'\n') + 1;
        need = QSize(QFontMetrics(label.font()).size(Qt::TextExpandTabs, text).width(),
                     int(std::ceil(lines * lineHeight(label.font(), text))));
    }
    const bool fits = need.width() <= room.width() && heightFits(label.font(), text, need.height(), room.height(), label.alignment());
    return fits ? QString() : sizes(need, room.size());
}

QString buttonProblem(const QAbstractButton& button, const QString& shown)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = shown;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    // A button draws each of its lines centred: the widest one counts.
    int need = QFontMetrics(button.font()).size(0, shown).width();
    if (!button.icon().isNull() && contents == QStyle::SE_PushButtonContents)
        need += button.iconSize().width() + 4;
    return need > room.width() ? sizes({need, 0}, room.size()) : QString();
}

QString comboProblem(const QComboBox& combo, const QString& entry)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const int need = QFontMetrics(combo.font()).horizontalAdvance(entry);
    return need > room.width() ? sizes({need, 0}, room.size()) : QString();
}

// The texts a widget shows, as it shows them.
QStringList shownTexts(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->pixmap().isNull() || label->text().trimmed().isEmpty())
            return {};
        return {label->text()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QString shown = withoutMnemonics(button->text());
        return shown.trimmed().isEmpty() ? QStringList() : QStringList{shown};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QStringList entries;
        for (int index = 0; index < combo->count(); ++index) {
            if (!combo->itemText(index).trimmed().isEmpty())
                entries << combo->itemText(index);
        }
        return entries;
    }
    return {};
}

// The characters a reader sees: tags and entities of rich text are not drawn.
QString drawnCharacters(const QWidget& widget, const QString& text)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label || !isRich(*label, text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

}  // namespace

bool FormTextCheck::rendered(const QFont& font, char32_t character)
{
    const auto key = qMakePair(font.key(), character);
    const auto known = m_rendered.constFind(key);
    if (known != m_rendered.cend())
        return *known;
    // The face that draws the character is the widget's own or the fallback the text engine
    // picks for its script; that face must hold it.
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool inFont = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QFont face(run.rawFont().familyName());
        face.setStyleName(run.rawFont().styleName());
        face.setPixelSize(qMax(1, int(run.rawFont().pixelSize())));
        const QList<quint32> glyphs = run.glyphIndexes();
        inFont = !glyphs.isEmpty() && !glyphs.contains(0u) && QFontMetrics(face).inFontUcs4(character);
    }
    m_rendered.insert(key, inFont);
    return inFont;
}

QString FormTextCheck::glyphProblem(const QFont& font, const QString& text)
{
    QStringList missing;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control
            || QChar::category(character) == QChar::Other_Format)
            continue;
        if (!rendered(font, character))
            missing << QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    }
    missing.removeDuplicates();
    return missing.isEmpty() ? QString() : QStringLiteral("no glyph for ") + missing.join(u' ');
}

QString FormTextCheck::fitProblem(const QWidget& widget, const QString& text) const
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return labelProblem(*label, text);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return buttonProblem(*button, text);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return comboProblem(*combo, text);
    return {};
}

QStringList FormTextCheck::misses(QWidget& form)
{
    QStringList found;
    QList<QWidget*> widgets{&form};
    widgets += form.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // A widget of no area (a folded section's row) shows nothing.
        if ((!widget->isVisibleTo(&form) && widget != &form) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        for (const QString& text : shownTexts(*widget)) {
            if (text.startsWith(kPushedAside)) {
                m_notJudged << widget->objectName();
                continue;
            }
            ++m_checked;
            QStringList problems;
            const QString glyphs = glyphProblem(widget->font(), drawnCharacters(*widget, text));
            if (!glyphs.isEmpty())
                problems << glyphs;
            const QString fit = fitProblem(*widget, text);
            if (!fit.isEmpty())
                problems << fit;
            if (!problems.isEmpty())
                found << QStringLiteral("%1 \"%2\": %3")
                             .arg(widget->objectName(), QString(text).replace(u'\n', QLatin1String("\\n")),
                                  problems.join(QLatin1String("; ")));
        }
    }
    return found;
}
