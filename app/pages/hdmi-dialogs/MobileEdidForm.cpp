/*
 * Adds the phone and tablet controls to a finished HDMI dialog and shifts the form's existing
 * widgets to make room. Small builders create the widgets with their object names, text keys and
 * looks; two geometry helpers then grow or lower what is already there. The object names matter,
 * because MobileEdidMode finds the switch, the radios and the re-detect button by them, so the row
 * has to exist before that class is constructed.
 */
#include "pages/hdmi-dialogs/MobileEdidForm.h"

#include "pages/common/FormLookup.h"
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The mobile row and the note take this much room in the HDMI block; Apply and Close move
// down by less, into the gap under the pages.
constexpr int kGrowth = 72;
constexpr int kButtonsDrop = 36;
constexpr int kRowTop = 87;
// The row starts at 87 and is 24 high, so it ends at 111; the note follows 4 pixels lower.
constexpr int kNoteTop = 115;
constexpr int kLeft = 24;
constexpr int kWidth = 530;

constexpr auto kTextLook = "color:rgba(255,255,255,180);font-size:13px;background:transparent;";
constexpr auto kToolTipLook =
    "QToolTip{font-size:13px;color:rgba(153,153,153,1);background-color:rgb(38,38,38);border:1px solid #999999;"
    "padding:10px;}";
constexpr auto kRadioLook =
    "QRadioButton{color:rgba(255,255,255,180);font-size:13px;background:transparent;}"
    "QRadioButton::indicator:checked{image:url(:/images/component_radio_on.png);}"
    "QRadioButton::indicator:unchecked{image:url(:/images/component_radio_off.png);}"
    "QRadioButton::indicator:disabled{image:url(:/images/component_radio_disable.png);}"
    "QRadioButton:disabled{color:rgba(255,255,255,90);}";
constexpr auto kCheckLook =
    "QCheckBox{color:rgba(255,255,255,180);font-size:13px;background:transparent;}"
    "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}"
    "QCheckBox::indicator:unchecked{image:url(:/images/component_checkbox_unselect_n.png);}"
    "QCheckBox::indicator:unchecked:hover{image:url(:/images/component_checkbox_unselect_m.png);}";
constexpr auto kInfoLook = "QPushButton{border:none;border-image:url(:/images/ic_info_n.svg);}";
constexpr auto kRefreshLook =
    "QPushButton{border:none;border-image:url(:/images/component_btn_refresh_n.svg);}"
    "QPushButton:hover{border-image:url(:/images/component_btn_refresh_m.svg);}"
    "QPushButton:pressed{border-image:url(:/images/component_btn_refresh_c.svg);}"
    "QPushButton:disabled{border-image:url(:/images/component_btn_refresh_d.svg);}";

// The text set here is the key itself, not a translated text. The object name is what later
// lookups go by.
template <class Widget>
Widget* make(QWidget* parent, const char* name, const char* text, const char* look)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setText(QLatin1String(text));
    widget->setStyleSheet(QLatin1String(look));
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

QPushButton* pictureButton(QWidget* parent, const char* name, const char* toolTip, const char* look, int side)
{
    auto* button = make<QPushButton>(parent, name, "", look);
    // setStyleSheet() replaces the sheet that make() has set, so the look is given again together
    // with the tooltip's.
    button->setStyleSheet(QLatin1String(look) + QLatin1String(kToolTipLook));
    button->setToolTip(QLatin1String(toolTip));
    button->setFixedSize(side, side);
    return button;
}

template <class Widget>
Widget* child(QDialog* dialog, const char* name)
{
    return FormLookup::require<Widget>(*dialog, name);
}

void grow(QWidget* widget, int by)
{
    widget->resize(widget->width(), widget->height() + by);
}

void lower(QWidget* widget, int by)
{
    widget->move(widget->x(), widget->y() + by);
}

} // namespace

namespace MobileEdidForm {

// Call it once per dialog: a second call would add another row and move everything down again.
void addMobileRow(QDialog* dialog)
{
    auto* block = child<QWidget>(dialog, "widgetHDMI");
    auto* row = new QWidget(block);
    row->setObjectName(QStringLiteral("widgetMobileMode"));
    row->setGeometry(kLeft, kRowTop, kWidth, 24);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(make<QCheckBox>(row, "ckbMobileMode", "LAB_PHONE_TABLET_RES", kCheckLook));
    layout->addWidget(pictureButton(row, "tipMobileMode", "LAB_PHONE_TABLET_RES_INFO", kInfoLook, 24));
    layout->addSpacing(16);
    // Both radios have the row as parent, which makes them exclude each other without a button
    // group.
    layout->addWidget(make<QRadioButton>(row, "rbAuto", "LAB_AUTO_DETECT", kRadioLook));
    layout->addWidget(pictureButton(row, "btnReChecking", "LAB_RE_CHECKING", kRefreshLook, 20));
    layout->addSpacing(16);
    auto* manual = make<QRadioButton>(row, "rbManual", "LAB_MANUAL", kRadioLook);
    // Gives the pair a defined choice from the start; MobileEdidMode::initMobileMode() replaces it
    // with the stored one.
    manual->setChecked(true);
    layout->addWidget(manual);
    layout->addStretch();
    // The note is 87 + 72 - 115 = 44 high and ends at 159, exactly kGrowth below the row's top.
    auto* note = make<QLabel>(block, "lblMessage", "LAB_APPLE_INFO", kTextLook);
    // The note takes all the room the block grows by below the row: two lines in every language.
    note->setGeometry(kLeft, kNoteTop, kWidth, kRowTop + kGrowth - kNoteTop);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The block and the pages around it grow by the same 72, and the EDID part moves down by as
    // much, so nothing in the pages overlaps or is cut off at the bottom by the new row.
    grow(block, kGrowth);
    lower(child<QWidget>(dialog, "widgetEDID"), kGrowth);
    grow(child<QWidget>(dialog, "stackedWidget"), kGrowth);
    lower(child<QWidget>(dialog, "btnEDIDApply"), kButtonsDrop);
    lower(child<QWidget>(dialog, "btnClose"), kButtonsDrop);
}

} // namespace MobileEdidForm
