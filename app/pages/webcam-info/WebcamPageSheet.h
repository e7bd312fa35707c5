#pragma once

#include <QString>

class QWidget;

// The kinds of widget of a webcam form that carry a look of their own (WebcamStyles).
enum class WebcamStyle {
    SectionBody,
    SectionIcon,
    SectionLine,
    SectionTitle,
    ExpandBar,
    CollapseButton,
    RowLabel,
    DimmableLabel,
    HelpButton,
    RefreshButton,
    RestoreButton,
    InfoButton,
    Slider,
    AdvancedSlider,
    WhiteBalanceSlider,
    Combo,
    SwitchBox,
    DimmableSwitch,
    ActionButton,
};

// One style sheet for a whole webcam form, set on its scroll area before the form's widgets
// are made. Each kind's sheet (WebcamStyles) is rewritten to select the widgets marked with
// that kind, so it styles what it would style set on each of them: the widget itself and,
// where it did, its children and tool tips. Qt then parses one sheet per page, not one per
// widget, and polishes each widget once, when the page is shown, where a sheet set on a
// widget of a styled page polishes that widget at once and again at the show.
class WebcamPageSheet {
public:
    static void mark(QWidget* widget, WebcamStyle style);

    // The sheet of a marked widget's kind, as the widget would carry it itself; empty for an
    // unmarked widget.
    static QString ownSheet(const QWidget& widget);

    // The page's and the scroll area's rules, then every kind's; built once.
    static const QString& sheet();

private:
    static QString build();
};
