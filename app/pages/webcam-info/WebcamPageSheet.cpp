#include "pages/webcam-info/WebcamPageSheet.h"

#include "pages/webcam-info/WebcamStyles.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

const char* const kProperty = "webcamStyle";

struct Kind {
    WebcamStyle style;
    const char* name;
    const char* widgetClass;  // the class of the widgets of this kind
    QString (*sheet)();
    bool reachesInside = false;  // a sheet without selectors also styles what lies inside
};

// A section body's sheet reaches every widget inside it, as a sheet without selectors does.
// Its rules come after the page's, which they outrank as the body's sheet did, and before
// the other kinds', which outrank them at equal specificity as each widget's own sheet did.
const Kind kKinds[] = {
    {WebcamStyle::SectionBody, "sectionBody", "QWidget", WebcamStyles::sectionBody, true},
    {WebcamStyle::SectionIcon, "sectionIcon", "QLabel", WebcamStyles::sectionIcon},
    {WebcamStyle::SectionLine, "sectionLine", "QFrame", WebcamStyles::sectionLine},
    {WebcamStyle::SectionTitle, "sectionTitle", "QLabel", WebcamStyles::sectionTitle},
    {WebcamStyle::ExpandBar, "expandBar", "QCheckBox", WebcamStyles::expandBar},
    {WebcamStyle::CollapseButton, "collapseButton", "QCheckBox", WebcamStyles::collapseButton},
    {WebcamStyle::RowLabel, "rowLabel", "QLabel", WebcamStyles::rowLabel},
    {WebcamStyle::DimmableLabel, "dimmableLabel", "QLabel", WebcamStyles::dimmableLabel},
    {WebcamStyle::HelpButton, "helpButton", "QPushButton", WebcamStyles::helpButton},
    {WebcamStyle::RefreshButton, "refreshButton", "QPushButton", WebcamStyles::refreshButton},
    {WebcamStyle::RestoreButton, "restoreButton", "QPushButton", WebcamStyles::restoreButton},
    {WebcamStyle::InfoButton, "infoButton", "QPushButton", WebcamStyles::infoButton},
    {WebcamStyle::Slider, "slider", "QSlider", WebcamStyles::slider},
    {WebcamStyle::AdvancedSlider, "advancedSlider", "QSlider", WebcamStyles::advancedSlider},
    {WebcamStyle::WhiteBalanceSlider, "whiteBalanceSlider", "QSlider", WebcamStyles::whiteBalanceSlider},
    {WebcamStyle::Combo, "combo", "QComboBox", WebcamStyles::combo},
    {WebcamStyle::SwitchBox, "switchBox", "QCheckBox", WebcamStyles::switchBox},
    {WebcamStyle::DimmableSwitch, "dimmableSwitch", "QCheckBox", WebcamStyles::dimmableSwitch},
    {WebcamStyle::ActionButton, "actionButton", "QPushButton", WebcamStyles::actionButton},
};

const Kind& kindOf(WebcamStyle style)
{
    return *std::find_if(std::begin(kKinds), std::end(kKinds),
                         [style](const Kind& kind) { return kind.style == style; });
}

// One selector of a kind's sheet, as it reads in the form's sheet. All but the one that reaches
// inside a body end in a class, so that Qt tries them only on widgets of that class.
QString selectorFor(const QString& selector, const Kind& kind)
{
    const QLatin1String widgetClass(kind.widgetClass);
    const QString marked =
        widgetClass + QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(kProperty), QLatin1String(kind.name));
    if (selector.isEmpty())
        return kind.reachesInside ? marked + u',' + marked + QStringLiteral(" *") : marked;
    // Led by the kind's own class it means the widget itself; led by another (QToolTip) it
    // means something inside the widget or shown for it.
    const bool itself = selector.startsWith(widgetClass)
        && (selector.size() == widgetClass.size() || !selector[widgetClass.size()].isLetterOrNumber());
    return itself ? marked + selector.mid(widgetClass.size()) : marked + u' ' + selector;
}

QString selectorsFor(const QString& selectors, const Kind& kind)
{
    QStringList rewritten;
    for (const QString& selector : selectors.split(u','))
        rewritten << selectorFor(selector.trimmed(), kind);
    return rewritten.join(u',');
}

QString rulesOf(const Kind& kind)
{
    const QString sheet = kind.sheet();
    // A sheet without selectors is one rule for the widget and everything inside it.
    if (!sheet.contains(u'{'))
        return selectorsFor(QString(), kind) + u'{' + sheet + u'}';
    QString rules;
    qsizetype from = 0;
    for (qsizetype open = sheet.indexOf(u'{'); open >= 0; open = sheet.indexOf(u'{', from)) {
        const qsizetype close = sheet.indexOf(u'}', open);
        rules += selectorsFor(sheet.mid(from, open - from).trimmed(), kind) + sheet.mid(open, close + 1 - open);
        from = close + 1;
    }
    return rules;
}

} // namespace

void WebcamPageSheet::mark(QWidget* widget, WebcamStyle style)
{
    widget->setProperty(kProperty, QLatin1String(kindOf(style).name));
}

QString WebcamPageSheet::ownSheet(const QWidget& widget)
{
    const QString name = widget.property(kProperty).toString();
    for (const Kind& kind : kKinds) {
        if (name == QLatin1String(kind.name))
            return kind.sheet();
    }
    return QString();
}

const QString& WebcamPageSheet::sheet()
{
    static const QString built = build();
    return built;
}

QString WebcamPageSheet::build()
{
    QString sheet = WebcamStyles::page() + WebcamStyles::scrollArea();
    for (const Kind& kind : kKinds)
        sheet += rulesOf(kind);
    return sheet;
}
