/*
 * Measures whether the texts of a window can be read, in two independent ways. faults() walks the
 * window's descendants, takes from shownText() the text and a setter for it, scrolls the widget
 * into view and clips it to what its parents leave visible. fitFaults() then compares the room the
 * text needs with the room the style gives it, and textContrast() grabs the window with and
 * without the text and compares the pixels. The walk touches the live widgets: a text is given
 * back after its grab, a scroll position stays where it was moved.
 */
#include "TextLegibility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Undoes the sRGB gamma of one channel as WCAG's relative luminance does: 0 gives 0, 128 about
// 0.216 and 255 gives 1.
double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    // The weights add up to 1, so white has luminance 1 and black 0; alpha plays no part.
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The object names from below the window down to the widget.
QString pathOf(const QWidget& widget, const QWidget& window)
{
    QStringList names;
    for (const QWidget* part = &widget; part && part != &window; part = part->parentWidget()) {
        // A widget without a name leaves no gap in the path, so an unnamed label is reported under
        // its named parents alone.
        if (!part->objectName().isEmpty())
            names.prepend(part->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// The text a widget shows, and how to take it away for a moment and give it back.
struct ShownText {
    QString text;
    std::function<void(const QString&)> set;
};

// Empty for a label that shows a pixmap, an editable combo box, a combo box with no current item
// and widgets of other classes. The setter holds a bare pointer, so it must not outlive the
// widget.
std::optional<ShownText> shownText(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->pixmap().isNull())
            return ShownText{label->text(), [label](const QString& text) { label->setText(text); }};
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return ShownText{button->text(), [button](const QString& text) { button->setText(text); }};
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        const int index = combo->currentIndex();
        if (index >= 0 && !combo->isEditable()) {
            return ShownText{combo->currentText(), [combo, index](const QString& text) {
                                 // Emptying the current item makes the combo box announce a
                                 // changed text. With its signals blocked, the page's slots do not
                                 // take the measurement for a user's choice; the model's own
                                 // signals still pass, so the combo box repaints.
                                 const QSignalBlocker quiet(combo);
                                 combo->setItemText(index, text);
                             }};
        }
    }
    return std::nullopt;
}

// The part of the widget that its parents leave in view, in the window's coordinates.
QRect visibleRect(const QWidget& widget, const QWidget& window)
{
    // Each parent cuts the rectangle further: a label 100 px wide at x 250 in a viewport 300 px
    // wide keeps 50 px. Scrolled out entirely, it ends up empty.
    QRect shown(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
    return shown & window.rect();
}

void bringIntoView(QWidget& widget, const QWidget& window)
{
    // Goes from the innermost scroll area outwards, so that in nested areas the outer one scrolls
    // to where the inner one has put the widget.
    for (QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(&widget, 0, 0);
    }
}

QImage grabbed(QWidget& window, const QRect& rect)
{
    // RGB32 stores a pixel as one opaque QRgb, which lets textContrast() read the scan lines as
    // QRgb arrays.
    return window.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// The strongest contrast between a pixel with the text and the same pixel without it; 1 when
// the text changes no pixel.
double textContrast(QWidget& window, const QRect& rect, const ShownText& shown)
{
    // Both grabs take the same rectangle, so a pixel position means the same spot in both images.
    // The text must be back before returning, as later widgets and views are measured on the same
    // window.
    const QImage with = grabbed(window, rect);
    shown.set(QString());
    const QImage without = grabbed(window, rect);
    shown.set(shown.text);
    double strongest = 1.0;
    for (int y = 0; y < with.height(); ++y) {
        const auto* ink = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* behind = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            // Equal pixels are background and say nothing about the text. The maximum counts
            // because smoothed glyph edges blend into the background and would make a clear text
            // look faint.
            if (ink[x] != behind[x])
                strongest = std::max(strongest, TextLegibility::contrast(ink[x], behind[x]));
        }
    }
    return strongest;
}

QString withoutMnemonic(QString text)
{
    // A single & marks a shortcut and is not drawn, while && draws one &. The \x01 keeps the place
    // of the drawn one during the removal: "&Save && quit" becomes "Save & quit".
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(
        QLatin1Char('\x01'), QLatin1Char('&'));
}

// Blanks and empty lines before a text push it out of sight on purpose: its widget shows its
// indicator alone.
bool pushedOutOfSight(const QWidget& widget, const QString& text)
{
    // The leading whitespace is what the text loses when it is stripped at the front. For "\n\n
    // On" that is two line breaks and two blanks; with a line spacing of 16 the text starts 32 px
    // down, out of sight in a widget 30 px high. Only the blanks after the last break move it
    // sideways.
    const QString blanks = text.left(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
    const QFontMetrics metrics = widget.fontMetrics();
    const QString lastLine = blanks.section(QLatin1Char('\n'), -1);
    return metrics.horizontalAdvance(lastLine) >= widget.width()
           || blanks.count(QLatin1Char('\n')) * metrics.lineSpacing() >= widget.height();
}

// How many whole rows of pixels of a single line's ink fall outside the widget, as the style
// places the line in the label's contents.
int inkOverflow(const QLabel& label)
{
    const QFontMetricsF metrics(label.font());
    // This rectangle is relative to the baseline: its top is negative for ink above the line.
    const QRectF ink = metrics.tightBoundingRect(label.text());
    const int margin = label.margin();
    const QRectF area = QRectF(label.contentsRect()).adjusted(margin, margin, -margin, -margin);
    qreal lineTop = area.top() + (area.height() - metrics.height()) / 2;
    if (label.alignment() & Qt::AlignTop)
        lineTop = area.top();
    else if (label.alignment() & Qt::AlignBottom)
        lineTop = area.bottom() - metrics.height();
    // With a label 14 px high without margins, a font height of 20 and an ascent of 16, the
    // centred line starts at -3 and the baseline is at 13. Ink from -12 to 4 then spans 1 to 17, 3
    // px beyond the bottom.
    const qreal baseline = lineTop + metrics.ascent();
    const qreal over = std::max<qreal>(0, -(baseline + ink.top())) + std::max<qreal>(0, baseline + ink.bottom() - label.height());
    // Cutting the fraction off forgives less than a whole pixel, top and bottom taken together.
    return int(over);
}

void labelFit(const QLabel& label, QStringList& found)
{
    // A wrapped text adapts to the width it gets, so only the height at that width can fall short.
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            found << QStringLiteral("wrapped text needs %1 px of height, has %2").arg(needed).arg(label.height());
        return;
    }
    const int width = label.sizeHint().width();
    if (width > label.width())
        found << QStringLiteral("text needs %1 px of width, has %2").arg(width).arg(label.width());
    // Rich text is laid out by its markup, so font metrics of the raw string would not tell where
    // its ink lies; its height is not checked here.
    if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text())) {
        if (const int over = inkOverflow(label); over > 0)
            found << QStringLiteral("text reaches %1 px beyond its height of %2").arg(over).arg(label.height());
    }
}

// Rebuilds the style option from public getters, because the widgets' own initStyleOption is
// protected.
QStyleOptionButton buttonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return option;
}

QStyle::SubElement contentsOf(const QAbstractButton& button)
{
    if (qobject_cast<const QCheckBox*>(&button))
        return QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button))
        return QStyle::SE_RadioButtonContents;
    return QStyle::SE_PushButtonContents;
}

int iconWidth(const QIcon& icon, const QSize& size)
{
    // A null icon takes no room even though the button still reports an icon size; a 16 px icon
    // takes 20.
    return icon.isNull() ? 0 : size.width() + 4;
}

void widthFit(const QFontMetrics& metrics, const QString& text, int extra, int available, QStringList& found)
{
    // For a text of several lines this is the width of the widest one.
    const int needed = metrics.size(0, withoutMnemonic(text)).width() + extra;
    if (needed > available)
        found << QStringLiteral("text needs %1 px of width, has %2").arg(needed).arg(available);
}

void buttonFit(const QAbstractButton& button, QStringList& found)
{
    // Other buttons, such as tool buttons, have no matching element in contentsOf(), so their fit
    // is not judged; their contrast still is.
    if (!qobject_cast<const QPushButton*>(&button) && !qobject_cast<const QCheckBox*>(&button)
        && !qobject_cast<const QRadioButton*>(&button))
        return;
    const QStyleOptionButton option = buttonOption(button);
    const QRect contents = button.style()->subElementRect(contentsOf(button), &option, &button) & button.rect();
    widthFit(button.fontMetrics(), button.text(), iconWidth(option.icon, option.iconSize), contents.width(), found);
}

void comboFit(const QComboBox& combo, QStringList& found)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    option.subControls = QStyle::SC_All;
    // The edit field is what the style leaves for the text beside the frame and the arrow, also
    // when the combo box is not editable.
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    widthFit(combo.fontMetrics(), option.currentText, iconWidth(option.currentIcon, option.iconSize), field.width(),
             found);
}

QStringList fitFaults(const QWidget& widget)
{
    QStringList found;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        labelFit(*label, found);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        buttonFit(*button, found);
    else if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        comboFit(*combo, found);
    return found;
}

}  // namespace

namespace TextLegibility {

double contrast(unsigned int rgb1, unsigned int rgb2)
{
    const double first = luminance(rgb1);
    const double second = luminance(rgb2);
    // The lighter colour is always on top, so the order of the arguments does not matter. Grey 128
    // on white gives 1.05 / 0.266, about 3.95.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QStringList faults(QWidget& window, const QWidget* within)
{
    QStringList found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const std::optional<ShownText> shown = widget->isVisible() ? shownText(*widget) : std::nullopt;
        // A box the window opens is a window of its own, looked at on its own.
        if (!shown || widget->window() != &window || (within && !within->isAncestorOf(widget)) || shown->text.trimmed().isEmpty() || widget->width() <= 0
            || widget->height() <= 0 || pushedOutOfSight(*widget, shown->text))
            continue;
        // Must come before visibleRect(), which would otherwise find a widget further down a
        // scroll area clipped or empty and skip it.
        bringIntoView(*widget, window);
        const QRect rect = visibleRect(*widget, window);
        if (rect.isEmpty())
            continue;
        QStringList faults = fitFaults(*widget);
        // Disabled texts are meant to look faint, so only their fit counts.
        if (widget->isEnabled()) {
            const double measured = textContrast(window, rect, *shown);
            if (measured < kMinimumContrast)
                faults << QStringLiteral("contrast %1:1").arg(measured, 0, 'f', 2);
        }
        const QString name = QStringLiteral("%1 (%2 \"%3\")")
                                 .arg(pathOf(*widget, window), QLatin1String(widget->metaObject()->className()),
                                      shown->text.left(40));
        for (const QString& fault : faults)
            found << name + QStringLiteral(": ") + fault;
    }
    return found;
}

}  // namespace TextLegibility
