/*
 * Returns the style sheet text for each kind of widget on a webcam form, built from literals and a
 * few helpers that fill in pictures, colours or extra rules. WebcamPageSheet joins page() and
 * scrollArea() unchanged and rewrites the other sheets so that they select marked widgets. Its
 * parser cuts at braces and splits selectors at commas, so a sheet is either bare declarations
 * without braces or a flat run of rules. Nested blocks, or braces inside a value, would break that
 * rewriting.
 */
#include "pages/webcam-info/WebcamStyles.h"

namespace WebcamStyles {

namespace {

// Used by the two expand indicators. Its selector doesn't begin with the widget's class, so the
// combined sheet turns it into a descendant selector under the marked QCheckBox.
const char* const kBoxTooltip = "QToolTip{background-color:#232222;color:rgb(161,161,161);font-size:13px;"
                                "border:1px solid #000000;}";
// Used by helpButton alone. restoreButton and infoButton spell out similar rules with 10px of
// padding, so a change here doesn't reach them.
const char* const kGreyTooltip = "QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, 153, 153, 1);"
                                 "font-size:13px;border:1px solid #999999;}";

// The four pictures of a button: normal, hover, pressed, disabled.
QString pictureButton(const char* selector, const char* normal, const char* hover, const char* pressed,
                      const char* disabled)
{
    // The multi-argument arg() fills every %1 in one pass: with QPushButton and ic_reset_h.svg the
    // second rule becomes QPushButton:hover with that picture. The order of the rules matters,
    // because hover, pressed and disabled have equal specificity and the last match wins; a
    // pressed button is normally hovered too, so pressed has to follow hover.
    return QStringLiteral("%1{border-image:none;background-image:url(:/images/%2);background-repeat:no-repeat;"
                          "background-position:center;background-color:none;border:none;}"
                          "%1:hover{background-image:url(:/images/%3);}"
                          "%1:pressed{background-image:url(:/images/%4);}"
                          "%1:disabled{background-image:url(:/images/%5);}")
        .arg(QLatin1String(selector), QLatin1String(normal), QLatin1String(hover), QLatin1String(pressed),
             QLatin1String(disabled));
}

// The sliders share size, padding and handle; they differ in their groove and its fill.
QString sliderWith(const QString& grooveAndFill)
{
    // The handle is 22px high on a groove of 3px, so the margins of -10px above and below let it
    // stand out of the groove: 3 + 10 + 10 = 23px of room. The groove rules are appended last, so
    // they could also override a rule given here.
    return QStringLiteral(
               "QSlider{min-height:22px;max-height:22px;padding:0 -4 0 -6px;background:transparent;}"
               "QSlider::handle:horizontal{width:22px;height:22px;margin:-10px 0px -10px 0px;"
               "image:url(:/images/component_btn_progress_hor_n.svg);}"
               "QSlider::handle:horizontal:hover{image:url(:/images/component_btn_progress_hor_m.svg);}"
               "QSlider::handle:horizontal:hover:pressed{image:url(:/images/component_btn_progress_hor_c.svg);}"
               "QSlider::handle:horizontal:disabled{image:url(:/images/component_btn_progress_hor_d.svg);}")
        + grooveAndFill;
}

// On a horizontal slider sub-page is the part left of the handle and add-page the part right of
// it. The parameters come in the order right, left, matching %1 and %2.
QString redSliderFill(const char* disabledRight, const char* disabledLeft)
{
    // The percent sign in an alpha such as 20% is followed by a bracket, not a digit, so arg()
    // doesn't take it for a place marker. The same holds for the colours passed in.
    return sliderWith(QStringLiteral("QSlider::groove:horizontal{height:3px;border-radius:1.5px;}"
                                     "QSlider::sub-page:horizontal{background:rgb(248,0,43);height:5px;}"
                                     "QSlider::add-page:horizontal{background:rgba(248,0,43,20%);height:5px;}"
                                     "QSlider::add-page:horizontal:disabled{background:%1;border-radius:2px;}"
                                     "QSlider::sub-page:horizontal:disabled{background:%2;border-radius:2px;}")
                          .arg(QLatin1String(disabledRight), QLatin1String(disabledLeft)));
}

// The argument goes in between two rules, so it has to be a complete rule with its own selector
// and braces, not a lone declaration.
QString switchWith(const char* disabledText)
{
    return QStringLiteral("QCheckBox{background:#00000000;color:#a1a1a1;}%1"
                          "QCheckBox::indicator{width:40px;height:24px;}"
                          "QCheckBox::indicator:unchecked{image:url(:/images/switch_off_n.svg);}"
                          "QCheckBox::indicator:checked{image:url(:/images/switch_off_p.svg);}")
        .arg(QLatin1String(disabledText));
}

// The padding lands just before the closing brace of the QCheckBox rule, so it has to be a whole
// declaration with its semicolon. Checked and unchecked share one picture, so the indicator looks
// the same in both states.
QString expandIndicator(const char* padding, const char* picture)
{
    return QStringLiteral("QCheckBox{color:rgba(255,255,255,180);border:none;background:#00000000;%1}"
                          "QCheckBox::indicator:checked{image:url(:/images/%2);}"
                          "QCheckBox::indicator:unchecked{image:url(:/images/%2);}%3")
        .arg(QLatin1String(padding), QLatin1String(picture), QLatin1String(kBoxTooltip));
}

} // namespace

QString page()
{
    // These selectors carry no mark, so in the form's sheet they reach every scroll bar and menu
    // below the widget that holds it.
    return QStringLiteral(
        "QScrollBar:vertical{width:8px;border-radius:4px;background:rgba(0, 0, 0,10%);margin:0px;}"
        "QScrollBar::handle:vertical{background:rgba(131, 131, 131, 1);min-height:25px;border-radius:4px;}"
        "QScrollBar::add-line:vertical{background:transparent;height:10px;subcontrol-position:bottom;"
        "subcontrol-origin:margin;}"
        "QScrollBar::sub-line:vertical{background:transparent;height:10px;subcontrol-position:top;"
        "subcontrol-origin:margin;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"
        "QMenu{background-color:rgb(27,29,29);color:rgb(161,161,161);}"
        "QMenu::item:enabled{color:#FFFFFF;}QMenu::item:disabled{color:rgb(161,161,161);}"
        "QMenu::item:enabled:selected{color:#ffaa00;background-color:rgb(41,41,41);}");
}

QString scrollArea()
{
    return QStringLiteral("QScrollArea{margin:0px;padding:0px;border:0px;}");
}

QString sectionIcon()
{
    // Bare declarations: the combined sheet wraps them in one rule,
    // QLabel[webcamStyle="sectionIcon"]{...}. Adding a selector to one part would mean giving the
    // whole text selectors.
    return QStringLiteral("background-image:url(:/images/component_icon_topic.png);");
}

QString sectionLine()
{
    return QStringLiteral("background-color:rgb(220,34,38);");
}

QString sectionTitle()
{
    return QStringLiteral("color:rgb(255,255,255);font-size:14px;");
}

QString expandBar()
{
    // The left padding pushes the indicator towards the right end of the bar; 542px is tied to the
    // bar's width in the form.
    return expandIndicator("padding-left:542px;", "component_btn_dropdown_c.png");
}

QString collapseButton()
{
    return expandIndicator("", "component_btn_dropdown_back_c.png");
}

QString sectionBody()
{
    // The colour is written alpha first, so the leading 00 makes it fully transparent. As this
    // text has no selector and its kind reaches inside, it also applies to all widgets within the
    // body, until a later rule for a widget's own kind overrides it.
    return QStringLiteral("background:#00000000;");
}

QString rowLabel()
{
    return QStringLiteral("QLabel{color:rgba(255,255,255,180);font-size:13px;}");
}

QString dimmableLabel()
{
    // Extends rowLabel, so a change there changes both kinds. When disabled, the same white drops
    // from alpha 180 to 80.
    return rowLabel() + QStringLiteral("QLabel:disabled{color:rgba(255,255,255,80);}");
}

QString helpButton()
{
    // Pressed comes after hover here as well, since both match while the mouse holds the button
    // down.
    return QStringLiteral("QPushButton{background-image:url(:/images/ic_help_n.svg);color:rgb(255,255,255);border:none;}"
                          "QPushButton:hover{background-image:url(:/images/ic_help_h.svg);}"
                          "QPushButton:pressed{background-image:url(:/images/ic_help_p.svg);}"
                          "QPushButton:disabled{background-image:url(:/images/ic_help_d.svg);}")
        + QLatin1String(kGreyTooltip);
}

QString refreshButton()
{
    return pictureButton("QPushButton", "component_btn_refresh_n.svg", "component_btn_refresh_m.svg",
                         "component_btn_refresh_c.svg", "component_btn_refresh_d.svg")
        + QStringLiteral("QToolTip{color:#FFFFFF;background-color:#1E1E1E;border:1px solid #000000;}");
}

QString restoreButton()
{
    return pictureButton("QPushButton", "ic_reset_n.svg", "ic_reset_h.svg", "ic_reset_p.svg", "ic_reset_d.svg")
        + QStringLiteral("QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, 153, 153, 1);font-size:13px;"
                         "border:1px solid #999999;padding:10px;}");
}

QString infoButton()
{
    // There is one picture for all states, so the button doesn't change under the mouse or when
    // disabled.
    return QStringLiteral("QPushButton{background-image:url(:/images/ic_info_n.svg);color:rgb(255,255,255);"
                          "border:none;}"
                          "QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, 153, 153, 1);font-size:13px;"
                          "border:1px solid #999999;padding:10px;}");
}

QString slider()
{
    // The first colour is for the right part and the second for the left, so the disabled slider
    // still shows its value: 10% against 30% opacity.
    return redSliderFill("rgba(255,153,0,10%)", "rgba(255,153,0,30%)");
}

QString advancedSlider()
{
    return redSliderFill("rgba(248,0,43,10%)", "rgba(248,0,43,30%)");
}

QString whiteBalanceSlider()
{
    // The gradient is drawn on the groove, from blue through white at the middle to orange, and
    // both page parts are left without a background so that it shows on either side of the handle.
    // The replace() then removes the background declaration that sliderWith puts in its QSlider
    // rule. It matches the exact text, so rewording that declaration there would leave it in place
    // here.
    return sliderWith(QStringLiteral(
               "QSlider::groove:horizontal{border:none;height:3px;border-radius:1.5px;"
               "background:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 170, 255, 255),"
               " stop:0.5 rgba(255, 255, 255, 255), stop:1 rgba(255, 170, 0, 255));}"
               "QSlider::sub-page:horizontal{height:5px;background:none;}"
               "QSlider::add-page:horizontal{height:5px;background:none;}"))
        .replace(QStringLiteral("background:transparent;"), QString());
}

QString combo()
{
    // The popup list is a descendant of the combo box, so its selectors start with QComboBox. The
    // combined sheet puts the mark on that first word and keeps the rest:
    // QComboBox[webcamStyle="combo"] QAbstractItemView.
    return QStringLiteral(
        "QComboBox{background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:13px;border:1px solid #777777;"
        "padding-left:9px;border-radius:3px;}"
        "QComboBox:disabled{color:#5E5E5E;}"
        "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);padding:0px;}"
        "QComboBox::drop-down{width:22px;height:22px;subcontrol-origin:padding;subcontrol-position:top right;"
        "border-left:1px solid #1F1F1F;border-top-right-radius:3px;border-bottom-right-radius:3px;}"
        "QComboBox QAbstractItemView{font-size:13px;background-color:rgb(30,30,30);border:none;outline:none;}"
        "QComboBox QAbstractItemView::item{height:22px;color:#a1a1a1;padding-left:6px;border:none;outline:none;}"
        "QComboBox QAbstractItemView::item:disabled{color:#5E5E5E;}"
        "QComboBox QAbstractItemView::item:selected{color:#ffffff;background-color:rgb(41,41,41);}");
}

QString switchBox()
{
    return switchWith("");
}

QString dimmableSwitch()
{
    // Same switch as switchBox, but its text fades when disabled; the indicator pictures depend on
    // the checked state alone.
    return switchWith("QCheckBox:disabled{color:rgba(255,255,255,80);}");
}

QString actionButton()
{
    // The disabled rule stands last so that it wins over hover, which has the same specificity.
    return QStringLiteral("QPushButton{background-color:rgb(0,0,0);color:rgba(255,255,255,180);font-size:13px;"
                          "border:none;padding-left:13px;padding-right:13px;border-radius:4px;}"
                          "QPushButton:hover{background-color:rgb(80,80,80);}"
                          "QPushButton:pressed{background-color:rgb(40,40,40);}"
                          "QPushButton:disabled{color:rgba(255,255,255,80);background-color:rgb(100,100,100);}");
}

} // namespace WebcamStyles
