/*
 * Builds the webcam page's widget tree in code from one WebcamInfoPageRow: a scroll area, then for
 * each section a title row, an expand bar, a body and a spacer, stacked in one column. Static
 * tables supply the object names and text keys, while the row decides which sections, controls and
 * variants appear. Named widgets and layouts pass into m_items as they are made, and the typed
 * getters look them up there by name. Value labels are also kept under their slider's name. The
 * frame must be built before the sections, which need its contents widget, column and style sheet.
 */
#include "pages/webcam-info/WebcamForm.h"

#include "pages/common/FormLookup.h"
#include "pages/webcam-info/WebcamInfoPageRow.h"
#include "pages/webcam-info/WebcamPageSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Qt's largest widget size, which amounts to no limit.
constexpr int kMaximumSize = QWIDGETSIZE_MAX;
// Rows start 24 px into a section body, so they end at 24 + 541 = 565, just inside the section
// width of 566.
constexpr int kRowWidth = 541;
constexpr int kRowHeight = 30;
constexpr int kSectionWidth = 566;
constexpr int kBarHeight = 24;
// Equal to the minimum width of a name label, so a notice starts below the control and not below
// the name. It ends at 150 + 388 = 538, inside the row.
constexpr int kNoticeLeft = 150;
constexpr int kNoticeWidth = 388;
constexpr int kNoticeHeight = 32;

// The parts of a section that carry its name.
struct SectionLook {
    // Key for lookOf; the strings that follow are object names, except titleKey, which is a text
    // key.
    WebcamSectionId id;
    const char* title;
    const char* icon;
    const char* line;
    const char* titleLabel;
    // The text starts at x 24, so a width of 501 ends at 525, short of the restore button at 544.
    int titleWidth;
    const char* titleKey;
    const char* restoreButton = nullptr;  // null: none
    const char* expandBox;
    const char* body;
    const char* collapseBox;
};

// One entry for each section a page may list. The names are what callers pass to the getters, so
// their spelling must stay as it is, odd or not, unless the callers change too.
const SectionLook kSectionLooks[] = {
    {.id = WebcamSectionId::CurrentInfo,
     .title = "widgetCurrentlUsedInfoTitle",
     .icon = "label_7",
     .line = "lineCurrentUsedInfo",
     .titleLabel = "label_8",
     .titleWidth = 471,
     .titleKey = "LAB_CURRENT_INFO",
     .expandBox = "ckbExpandDownCurrentlUsedInfo",
     .body = "widgetCurrentlUsedInfo",
     .collapseBox = "ckbExpandCurrentlUsedInfo"},
    {.id = WebcamSectionId::VideoGeneral,
     .title = "widgetVideoGeneralTitle",
     .icon = "label_16",
     .line = "lineVideoGeneral",
     .titleLabel = "label_18",
     .titleWidth = 501,
     .titleKey = "LAB_TAB_VIDEO_ADJUST_BASIC",
     .restoreButton = "btnVideoGeneralRestore",
     .expandBox = "ckbExpandDownVideoGeneral",
     .body = "widgetVideoGeneral",
     .collapseBox = "ckbExpandVideoGeneral"},
    {.id = WebcamSectionId::VideoAdvance,
     .title = "widgetVideoAdvanceTitle",
     .icon = "label_22",
     .line = "lineVideoAdvance",
     .titleLabel = "label_23",
     .titleWidth = 501,
     .titleKey = "LAB_TAB_VIDEO_ADJUST_ADVANCED",
     .restoreButton = "btnVideoAdvanceRestore",
     .expandBox = "ckbExpandDownVideoAdvance",
     .body = "widgetVideoAdvance",
     .collapseBox = "ckbExpandVideoAdvance"},
    {.id = WebcamSectionId::VideoFocus,
     .title = "widgetVideoFocusTitle",
     .icon = "label_13",
     .line = "lineVideoFocus",
     .titleLabel = "label_31",
     .titleWidth = 471,
     .titleKey = "LAB_TAB_FOCUS",
     .restoreButton = "btnVideoFocusRestore",
     .expandBox = "ckbExpandDownVideoFocus",
     .body = "widgetVideoFocus",
     .collapseBox = "ckbExpandVideoFocus"},
    {.id = WebcamSectionId::AiFraming,
     .title = "widgetAiFramingTitle",
     .icon = "label_34",
     .line = "lineAiFraming",
     .titleLabel = "label_35",
     .titleWidth = 471,
     .titleKey = "LAB_AI_FRAMING",
     .expandBox = "ckbExpandDownAiFraming",
     .body = "widgetAiFraming",
     .collapseBox = "ckbExpandAiFraming"},
    {.id = WebcamSectionId::NoiseReduction,
     .title = "widgetNoiseReductionTitle",
     .icon = "label_41",
     .line = "lineNoiseReduction",
     .titleLabel = "label_42",
     .titleWidth = 471,
     .titleKey = "LAB_MIC",
     .restoreButton = "btnNoiseReductionRestore",
     .expandBox = "ckbExpandDownNoiseReduction",
     .body = "widgetNoiseReduction",
     .collapseBox = "ckbExpandNoiseReduction"},
};

// Dereferences the search result directly, so a new section id needs its entry in the table before
// any page uses it.
const SectionLook& lookOf(WebcamSectionId id)
{
    return *std::find_if(std::begin(kSectionLooks), std::end(kSectionLooks),
                         [id](const SectionLook& look) { return look.id == id; });
}

// The parts of a slider row that carry its name, by the slider's name.
struct SliderRowLook {
    // Must match WebcamControl::widget exactly; sliderLookOf finds the entry by it.
    const char* slider;
    const char* row;
    const char* layout;
    const char* nameLabel;
    // The label is at least 150 px wide, so 150 fixes its width, while 200 or 250 lets a long name
    // push the slider to the right.
    int nameMaximumWidth;
    const char* nameKey;
    const char* valueLabel;
    // Shown until a real value is put in. It is decoded as UTF-8, which the degree sign of the
    // field of view needs.
    const char* valueText;
    bool dimmable = false;  // dimmed labels and the advanced slider style while the row is disabled
};

// Holds the sliders that sliderRow builds. The white balance and focus sliders are absent because
// whiteBalanceRow and buildFocus lay them out themselves.
const SliderRowLook kSliderRows[] = {
    {.slider = "sliderBrightness",
     .row = "widgetBrightness",
     .layout = "horizontalLayout",
     .nameLabel = "label_15",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_ADJUST_BRIGHTNESS",
     .valueLabel = "lblBrightnessValue",
     .valueText = "50"},
    {.slider = "sliderContrast",
     .row = "widgetContrast",
     .layout = "horizontalLayout_2",
     .nameLabel = "label_17",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_ADJUST_CONTRAST",
     .valueLabel = "lblContrastValue",
     .valueText = "50"},
    {.slider = "sliderHue",
     .row = "widgetHue",
     .layout = "horizontalLayout_3",
     .nameLabel = "label_19",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_ADJUST_HUE",
     .valueLabel = "lblHueValue",
     .valueText = "50"},
    {.slider = "sliderSaturation",
     .row = "widgetSaturation",
     .layout = "horizontalLayout_5",
     .nameLabel = "label_20",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_ADJUST_SATURATION",
     .valueLabel = "lblSaturationValue",
     .valueText = "50"},
    {.slider = "sliderSharpness",
     .row = "widgetSharpness",
     .layout = "horizontalLayout_6",
     .nameLabel = "label_21",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_ADJUST_SHARPNESS",
     .valueLabel = "lblSharpnessValue",
     .valueText = "50"},
    {.slider = "sliderExposure",
     .row = "widgetExposure",
     .layout = "horizontalLayout_8",
     .nameLabel = "label_25",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_EXPOSURE",
     .valueLabel = "lblExposureValue",
     .valueText = "50",
     .dimmable = true},
    {.slider = "sliderGain",
     .row = "widgetGain",
     .layout = "horizontalLayout_9",
     .nameLabel = "label_26",
     .nameMaximumWidth = 150,
     .nameKey = "LAB_ADJUST_GAIN",
     .valueLabel = "lblGainValue",
     .valueText = "50",
     .dimmable = true},
    {.slider = "sliderFieldView",
     .row = "widgetFieldViewMothod",
     .layout = "horizontalLayout_10",
     .nameLabel = "label_27",
     .nameMaximumWidth = 250,
     .nameKey = "LAB_FIELD_OF_VIEW",
     .valueLabel = "lblFieldViewValue",
     .valueText = "100\u00b0",
     .dimmable = true},
    {.slider = "sliderBacklight",
     .row = "widgetBacklight",
     .layout = "horizontalLayout_12",
     .nameLabel = "label_29",
     .nameMaximumWidth = 200,
     .nameKey = "LAB_ADJUST_BACKLIGHT_BALANCE",
     .valueLabel = "lblBacklightValue",
     .valueText = "0"},
    {.slider = "sliderGamma",
     .row = "widgetGamma",
     .layout = "horizontalLayout_14",
     .nameLabel = "label_32",
     .nameMaximumWidth = 200,
     .nameKey = "LAB_ADJUST_GAMMA",
     .valueLabel = "lblGammaValue",
     .valueText = "0"},
};

// Compares the characters, not the pointers. A slider without an entry is a mistake in the page's
// data, and qFatal ends the program while the page is being built.
const SliderRowLook& sliderLookOf(const char* slider)
{
    const auto look = std::find_if(std::begin(kSliderRows), std::end(kSliderRows),
                                   [slider](const SliderRowLook& candidate) { return qstrcmp(candidate.slider, slider) == 0; });
    if (look == std::end(kSliderRows))
        qFatal("No slider row %s on the webcam form", slider);
    return *look;
}

// Equal minimum and maximum keep a layout from stretching or squeezing the widget.
void fixSize(QWidget* widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    widget->setMaximumSize(width, height);
}

// Fixes the height alone and leaves the width to the layout or to setGeometry.
void fixHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

// Row layouts have no spacing of their own, so distances come from these items. A Fixed gap keeps
// its width; an Expanding one at the end of a row takes up the spare width and holds the rest to
// the left.
void addGap(QBoxLayout* layout, int width, int height, QSizePolicy::Policy horizontal)
{
    layout->addItem(new QSpacerItem(width, height, horizontal, QSizePolicy::Minimum));
}

// Serves buildAdvanced twice: to skip this slider as a row of its own and to find it for the white
// balance row.
bool isWhiteBalanceSlider(const WebcamControl& control)
{
    return qstrcmp(control.widget, "sliderWhiteBalance") == 0;
}

// The page gives the field of view's row the first place on a page step: about half its range.
constexpr int kFieldOfViewPageStep = 17;

} // namespace

WebcamForm::WebcamForm(QWidget* page, const WebcamInfoPageRow& row)
    : m_page(page)
    , m_row(row)
{
    // Sets m_contents and m_column, which buildSection uses for each section.
    buildFrame(page);
    for (int index = 0; index < row.sections.size(); ++index)
        buildSection(row.sections[index], index == row.sections.size() - 1);
}

// A name that isn't there and a name of another type are reported alike: asking for ckbAiFraming
// as a combo box fails the cast although the object exists. A derived type passes.
QObject* WebcamForm::itemObject(const QString& name, const QMetaObject& type) const
{
    QObject* found = m_items.value(name);
    if (!found || !type.cast(found))
        FormLookup::missing(*m_page, type, name);
    return found;
}

// Accepts any kind of widget, such as a slider or a label. The name of a layout fails, since a
// layout isn't a QWidget.
QWidget* WebcamForm::widget(const QString& name) const
{
    return item<QWidget>(name);
}

QSlider* WebcamForm::slider(const QString& name) const
{
    return item<QSlider>(name);
}

QComboBox* WebcamForm::combo(const QString& name) const
{
    return item<QComboBox>(name);
}

QCheckBox* WebcamForm::checkBox(const QString& name) const
{
    return item<QCheckBox>(name);
}

QLabel* WebcamForm::label(const QString& name) const
{
    return item<QLabel>(name);
}

QPushButton* WebcamForm::button(const QString& name) const
{
    return item<QPushButton>(name);
}

// Gives null for a slider that has no value label, as with the focus slider, so callers must be
// ready for that.
QLabel* WebcamForm::valueLabelOf(const char* slider) const
{
    return m_valueLabels.value(QLatin1String(slider));
}

// Creates the object, names it and enters it in m_items, which is what makes it reachable through
// the getters. The parent owns it. If a name is used twice on one page, the later object replaces
// the earlier one in the lookup.
template <class Item>
Item* WebcamForm::make(const char* name, QWidget* parent)
{
    auto* made = new Item(parent);
    made->setObjectName(QLatin1String(name));
    m_items.insert(made->objectName(), made);
    return made;
}

QHBoxLayout* WebcamForm::rowLayout(const char* name, QWidget* row)
{
    // Passing the row to the constructor installs the layout on it, so a row can take only one
    // such call.
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QLatin1String(name));
    // Qt's default margins and spacing would eat into the 30 px rows and shift the controls, so
    // both are set to zero.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_items.insert(layout->objectName(), layout);
    return layout;
}

void WebcamForm::buildFrame(QWidget* page)
{
    // A name the page already has is kept; otherwise it gets the one from the row's data.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(m_row.pageClass()));
    page->resize(614, 432);
    page->setWindowTitle(QStringLiteral("Form"));
    auto* scrollArea = make<QScrollArea>("scrollArea", page);
    scrollArea->setGeometry(12, 12, 585, 408);
    // Set before any widget of the form exists: each one takes it as it is made, unpolished.
    scrollArea->setStyleSheet(WebcamPageSheet::sheet());
    // Lets the scroll area resize the contents with its viewport, while the column's layout sets
    // the least size and so decides when scrolling starts.
    scrollArea->setWidgetResizable(true);
    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    m_contents = make<QWidget>("scrollAreaWidgetContents", nullptr);
    m_contents->setGeometry(0, 0, 577, m_row.minimumPageHeight);
    // Child widgets inherit this direction, so rows stay left to right in a right-to-left language
    // and keep matching the fixed x positions used here.
    m_contents->setLayoutDirection(Qt::LeftToRight);
    auto* column = new QVBoxLayout(m_contents);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_items.insert(column->objectName(), column);
    m_column = column;
    // Comes after the layout is installed, as Qt asks of a scroll area's widget. The sections are
    // added later and take the style sheet through this parent.
    scrollArea->setWidget(m_contents);
}

// Adds four items to the column in a fixed order: title row, expand bar, body, spacer. The last
// section's spacer differs, so the caller has to say which one is last.
void WebcamForm::buildSection(const WebcamSection& section, bool last)
{
    const SectionLook& look = lookOf(section.id);
    m_column->addWidget(titleRow(section));
    auto* expandBox = make<QCheckBox>(look.expandBox, m_contents);
    expandBox->setMinimumSize(kSectionWidth, kBarHeight);
    expandBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    expandBox->setLayoutDirection(Qt::LeftToRight);
    WebcamPageSheet::mark(expandBox, WebcamStyle::ExpandBar);
    m_column->addWidget(expandBox);

    auto* body = make<QWidget>(look.body, m_contents);
    body->setMinimumSize(kSectionWidth, section.bodyHeight);
    // A maximum of 0 means none was given, and the body then stays at bodyHeight. With a larger
    // maximum the body can be made taller later.
    body->setMaximumSize(kMaximumSize, section.bodyMaximumHeight ? section.bodyMaximumHeight : section.bodyHeight);
    body->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    WebcamPageSheet::mark(body, WebcamStyle::SectionBody);
    // The body has no layout: each builder places its children with setGeometry, so their
    // positions must agree with bodyHeight in the page's data.
    switch (section.id) {
    case WebcamSectionId::CurrentInfo: buildOccupancy(body); break;
    case WebcamSectionId::VideoGeneral: buildGeneral(body); break;
    case WebcamSectionId::VideoAdvance: buildAdvanced(body); break;
    case WebcamSectionId::VideoFocus: buildFocus(body); break;
    case WebcamSectionId::AiFraming: buildAiFraming(body); break;
    case WebcamSectionId::NoiseReduction:
        // One section serves two kinds of noise reduction. A page gets one or the other, which is
        // why both builders can share object names.
        if (m_row.noiseReduction == WebcamInfoPageRow::NoiseReduction::Audio)
            buildAudioNoiseReduction(body);
        else
            buildVideoNoiseReduction(body);
        break;
    }
    // The collapse box lies above any row that reaches under its corner.
    auto* collapseBox = make<QCheckBox>(look.collapseBox, body);
    // Sits in the top right corner, ending at 542 + 24 = 566, the width of the section. Rows reach
    // to 565, so one starting above y 24 runs under it.
    collapseBox->setGeometry(542, 0, 24, 24);
    collapseBox->setChecked(true);
    WebcamPageSheet::mark(collapseBox, WebcamStyle::CollapseButton);
    collapseBox->raise();
    // Needs the reminder row that buildAiFraming has just made. That row starts at y 124 and the
    // box ends at y 24, so raising it doesn't cover the box.
    if (section.id == WebcamSectionId::AiFraming)
        widget(QStringLiteral("widgetAiReminder"))->raise();
    m_column->addWidget(body);
    // The Expanding spacer of the last section takes the spare height, which keeps the sections
    // together at the top instead of spreading them.
    m_column->addItem(new QSpacerItem(20, section.spacerHeight, QSizePolicy::Minimum,
                                      last ? QSizePolicy::Expanding : QSizePolicy::Fixed));
}

// Returns the bar for the caller to put in the column; its parts are placed by fixed coordinates.
QWidget* WebcamForm::titleRow(const WebcamSection& section)
{
    const SectionLook& look = lookOf(section.id);
    auto* title = make<QWidget>(look.title, m_contents);
    title->setMinimumSize(kSectionWidth, kBarHeight);
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* icon = make<QLabel>(look.icon, title);
    icon->setGeometry(0, 0, 24, 24);
    WebcamPageSheet::mark(icon, WebcamStyle::SectionIcon);
    auto* line = make<QFrame>(look.line, title);
    // The bar is 24 px high, so the line takes its lowest pixel row.
    line->setGeometry(0, 23, kSectionWidth, 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    WebcamPageSheet::mark(line, WebcamStyle::SectionLine);
    auto* text = make<QLabel>(look.titleLabel, title);
    text->setGeometry(24, 0, look.titleWidth, kBarHeight);
    WebcamPageSheet::mark(text, WebcamStyle::SectionTitle);
    // The table's title for this section is the microphone's, so a page with the video level has
    // to replace it.
    const bool videoNoise = section.id == WebcamSectionId::NoiseReduction
        && m_row.noiseReduction == WebcamInfoPageRow::NoiseReduction::VideoLevel;
    text->setText(QLatin1String(videoNoise ? "LAB_VIDEO_NR" : look.titleKey));
    // Sections without a restore button have null here and skip it. A lookup of such a button's
    // name is then reported as missing.
    if (look.restoreButton) {
        auto* restore = make<QPushButton>(look.restoreButton, title);
        restore->setGeometry(544, 0, 20, 20);
        fixSize(restore, 20, 20);
        WebcamPageSheet::mark(restore, WebcamStyle::RestoreButton);
        restore->setToolTip(QStringLiteral("LAB_RESTORE_DEFAULT"));
    }
    return title;
}

void WebcamForm::buildOccupancy(QWidget* body)
{
    auto* caption = make<QLabel>("label_14", body);
    // The caption is aligned right and ends at x 188, which leaves 24 px before the value at 212;
    // that in turn runs to 212 + 354 = 566, the section's edge.
    caption->setGeometry(0, 12, 188, kRowHeight);
    caption->setMinimumHeight(kRowHeight);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WebcamPageSheet::mark(caption, WebcamStyle::RowLabel);
    caption->setText(QStringLiteral("LAB_VIDEO_OCCUPIED_AP_IFO"));
    auto* occupy = make<QWidget>("widgetOccupy", body);
    occupy->setGeometry(212, 12, 354, kRowHeight);
    fixHeight(occupy, kRowHeight);
    occupy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHBoxLayout* layout = rowLayout("horizontalLayout_4", occupy);
    auto* occupied = make<QLabel>("lblOccupied", occupy);
    WebcamPageSheet::mark(occupied, WebcamStyle::RowLabel);
    // Another process chooses its own name: it is shown as it is, never as markup.
    occupied->setTextFormat(Qt::PlainText);
    occupied->setText(QStringLiteral("LAB_NO_VIDEO_OCCUPIED"));
    layout->addWidget(occupied);
    addGap(layout, 18, 24, QSizePolicy::Fixed);
    auto* help = make<QPushButton>("btnHelp", occupy);
    fixSize(help, 24, 24);
    help->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    help->setFocusPolicy(Qt::NoFocus);
    WebcamPageSheet::mark(help, WebcamStyle::HelpButton);
    help->setToolTip(QStringLiteral("LAB_VIDEO_OCCUPIED_TOOL_TIP"));
    layout->addWidget(help);
    addGap(layout, 18, 24, QSizePolicy::Fixed);
    auto* refresh = make<QPushButton>("btnRefresh", occupy);
    fixSize(refresh, 20, 20);
    WebcamPageSheet::mark(refresh, WebcamStyle::RefreshButton);
    layout->addWidget(refresh);
    addGap(layout, 40, 20, QSizePolicy::Expanding);
}

// The general rows aren't in a layout: each takes its y position from basicRowTops at the same
// index. The list needs one entry per control, since value() gives 0 past its end and the row
// would land at the top.
void WebcamForm::buildGeneral(QWidget* body)
{
    for (int index = 0; index < m_row.general.size(); ++index) {
        QWidget* row = sliderRow(m_row.general[index], body);
        row->setGeometry(24, m_row.basicRowTops.value(index), kRowWidth, kRowHeight);
    }
}

void WebcamForm::buildAdvanced(QWidget* body)
{
    auto* column = make<QWidget>("widgetVideoAdv", body);
    // The column has a fixed height from the page's data, so adding a row to a page means raising
    // advancedColumnHeight and the section's bodyHeight to match.
    column->setGeometry(24, 6, kRowWidth, m_row.advancedColumnHeight);
    fixHeight(column, m_row.advancedColumnHeight);
    auto* layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_items.insert(layout->objectName(), layout);
    // The exposure effect row always comes first and isn't part of the advanced list; the other
    // rows follow in list order.
    layout->addWidget(exposureEffectRow(column));
    for (const WebcamControl& control : m_row.advanced) {
        if (isWhiteBalanceSlider(control))
            continue;  // it stands in the white balance row, beside its mode box
        switch (control.kind) {
        case WebcamControl::Kind::Slider:
            // The field of view needs its container with the notice; other sliders are plain rows.
            layout->addWidget(control.label == WebcamControl::Label::FieldOfView ? fieldOfViewRow(control, column)
                                                                               : sliderRow(control, column));
            break;
        case WebcamControl::Kind::AntiFlicker: layout->addWidget(antiFlickerRow(column)); break;
        case WebcamControl::Kind::WhiteBalanceMode: {
            // The result is used unchecked, so a page that lists the white balance mode must list
            // its slider as well. The slider's place in the list doesn't matter, but without the
            // mode entry it isn't built at all.
            const auto slider = std::find_if(m_row.advanced.cbegin(), m_row.advanced.cend(), isWhiteBalanceSlider);
            layout->addWidget(whiteBalanceRow(*slider, column));
            break;
        }
        }
    }
}

void WebcamForm::buildFocus(QWidget* body)
{
    auto* row = make<QWidget>("widgetVideoFocusMothod", body);
    row->setGeometry(24, 12, kRowWidth, kRowHeight);
    fixHeight(row, kRowHeight);
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHBoxLayout* layout = rowLayout("horizontalLayout_23", row);
    layout->addWidget(nameLabel("label_40", "LAB_FOCUS_MODE", row, WebcamStyle::RowLabel));
    const bool fixedFocus = m_row.focusModes == WebcamInfoPageRow::FocusModes::WithFixedFocus;
    // The order fixes the indices: manual 0, auto 1 and, on pages that have it, fixed 2.
    QStringList modes{QStringLiteral("LAB_MANUAL_FOCUS"), QStringLiteral("LAB_AUTO_FOCUS")};
    if (fixedFocus)
        modes << QStringLiteral("LAB_FIXED_FOCUS");
    QComboBox* modeBox = comboBox("cbVideoFocus", row, modes, 200);
    modeBox->setMaximumWidth(200);
    layout->addWidget(modeBox);
    addGap(layout, m_row.focusGap, 20, QSizePolicy::Fixed);
    // Takes the first entry, so a page with a focus section must have at least one focus control.
    const WebcamControl& focus = m_row.focus.first();
    QSlider* slider = sliderOf(focus, row, 1, WebcamStyle::AdvancedSlider);
    // Replaces the 250 px minimum from sliderOf. With fixed focus the slider is shorter still, to
    // leave width for the refocus button.
    fixSize(slider, fixedFocus ? 120 : 150, 22);
    layout->addWidget(slider);
    if (fixedFocus) {
        auto* refocus = make<QPushButton>("btnReautoFocus", row);
        refocus->setMinimumSize(120, 28);
        refocus->setMaximumSize(130, 28);
        refocus->setFocusPolicy(Qt::NoFocus);
        WebcamPageSheet::mark(refocus, WebcamStyle::ActionButton);
        refocus->setText(QStringLiteral("LAB_REFOUCS"));
        layout->addWidget(refocus);
    }
    addGap(layout, 40, 20, QSizePolicy::Expanding);
}

void WebcamForm::buildAiFraming(QWidget* body)
{
    // Ends at 10 + 66 = 76, exactly where the sensitivity row starts. Inside, the notice runs from
    // 30 to 62.
    QWidget* enable = rowWithNotice(body, "widgetAiFramingEnable", "widgetAiFramingEnableMethod", "lblAiFramingNotice",
                                    "LAB_AI_FRAMING_NOTICE", kRowHeight);
    enable->setGeometry(24, 10, kRowWidth, 66);
    enable->setMinimumHeight(66);
    // rowWithNotice returns the container, so the inner row that takes the controls is fetched by
    // name.
    auto* enableRow = widget(QStringLiteral("widgetAiFramingEnableMethod"));
    QHBoxLayout* enableLayout = rowLayout("horizontalLayout_27", enableRow);
    enableLayout->addWidget(nameLabel("label_46", "LAB_AI_FRAMING", enableRow, WebcamStyle::RowLabel));
    enableLayout->addWidget(switchBox("ckbAiFraming", "LAB_ENABLE", enableRow, WebcamStyle::SwitchBox));
    addGap(enableLayout, 40, 20, QSizePolicy::Expanding);

    // Disabling this one widget disables the sensitivity box and the detection button with it,
    // which KM89AiControls relies on while framing is off.
    auto* method = make<QWidget>("widgetAiFramingMothod", body);
    method->setGeometry(24, 76, kRowWidth, kRowHeight);
    fixHeight(method, kRowHeight);
    QHBoxLayout* methodLayout = rowLayout("horizontalLayout_19", method);
    methodLayout->addWidget(nameLabel("label_36", "LAB_SENSITIVITY", method, WebcamStyle::DimmableLabel));
    // KM89AiControls turns an index into a level as 2 minus the index, so the order Low, Medium,
    // High must stay.
    QComboBox* sensitivity = comboBox(
        "cbSensitivity", method, {QStringLiteral("LAB_LOW"), QStringLiteral("LAB_MEDIUM"), QStringLiteral("LAB_HIGH")}, 150);
    sensitivity->setMaximumWidth(150);
    methodLayout->addWidget(sensitivity);
    addGap(methodLayout, 20, 20, QSizePolicy::Fixed);
    auto* detect = make<QPushButton>("btnAiFramingDetect", method);
    detect->setMinimumHeight(28);
    // As wide as its text needs: "Pause Detection" runs past 200 px in Russian.
    detect->setMaximumHeight(28);
    detect->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    detect->setFocusPolicy(Qt::NoFocus);
    WebcamPageSheet::mark(detect, WebcamStyle::ActionButton);
    // A first text only; KM89AiControls::showDetection replaces it once the camera's state has
    // been read.
    detect->setText(QStringLiteral("LAB_START_DETECTION"));
    methodLayout->addWidget(detect);
    addGap(methodLayout, 40, 20, QSizePolicy::Expanding);

    // Starts at y 124, 18 px below the sensitivity row, which ends at 76 + 30 = 106. It is a
    // widget of its own so that it can be disabled apart from that row.
    auto* reminder = make<QWidget>("widgetAiReminder", body);
    reminder->setGeometry(24, 124, kRowWidth, kRowHeight);
    fixSize(reminder, kRowWidth, kRowHeight);
    QHBoxLayout* reminderLayout = rowLayout("horizontalLayout_20", reminder);
    reminderLayout->addWidget(nameLabel("label_38", "LAB_AI_REMINDER_ICON", reminder, WebcamStyle::DimmableLabel));
    reminderLayout->addWidget(switchBox("ckbAiReminder", "LAB_ENABLE", reminder, WebcamStyle::DimmableSwitch));
    // Holds only an empty layout and shows nothing; both are still entered in m_items under their
    // names.
    auto* empty = make<QWidget>("widgetWhiteBalanceValue_4", reminder);
    rowLayout("horizontalLayout_21", empty);
    reminderLayout->addWidget(empty);
    addGap(reminderLayout, 150, 24, QSizePolicy::Expanding);
}

void WebcamForm::buildAudioNoiseReduction(QWidget* body)
{
    QWidget* audio = rowWithNotice(body, "widgetAudioNoise", "widgetAudioNoiseMethod", "lblAudioNRInfo",
                                   "LAB_VIDEO_AUDIO_NR_NOTICE", kRowHeight);
    // The height of 62 is the 30 px row plus the 32 px notice below it.
    audio->setGeometry(24, 10, kRowWidth, 62);
    audio->setMinimumHeight(62);
    auto* row = widget(QStringLiteral("widgetAudioNoiseMethod"));
    QHBoxLayout* layout = rowLayout("horizontalLayout_24", row);
    layout->addWidget(nameLabel("label_43", "LAB_AUDIO_NR", row, WebcamStyle::RowLabel));
    layout->addWidget(switchBox("ckbAudioNoiseReduction", "LAB_ENABLE", row, WebcamStyle::SwitchBox));
    addGap(layout, 40, 20, QSizePolicy::Expanding);
}

// The layout and the label carry the same names as in buildAudioNoiseReduction, which works
// because only one of the two runs for a page.
void WebcamForm::buildVideoNoiseReduction(QWidget* body)
{
    auto* noise = make<QWidget>("widgetVideoNoise", body);
    noise->setGeometry(24, 16, kRowWidth, kRowHeight);
    fixHeight(noise, kRowHeight);
    auto* row = make<QWidget>("widgetVideoNoiseMethod", noise);
    row->setGeometry(0, 0, kRowWidth, kRowHeight);
    fixHeight(row, kRowHeight);
    QHBoxLayout* layout = rowLayout("horizontalLayout_24", row);
    layout->addWidget(nameLabel("label_43", "LAB_NOISE_REDUCTION_LEVEL", row, WebcamStyle::RowLabel));
    // The index is the level the camera gets, 0 for off up to 3 for high, so items can't be
    // reordered freely.
    layout->addWidget(comboBox("cbVideoNRLevel", row,
                               {QStringLiteral("LAB_OFF"), QStringLiteral("LAB_LOW"), QStringLiteral("LAB_MEDIUM"),
                                QStringLiteral("LAB_HIGH")},
                               225));
    addGap(layout, 40, 20, QSizePolicy::Expanding);
}

// Builds name, slider and value label, but leaves the position to the caller, which uses
// setGeometry or a layout. With a 150 px name the parts take 150 + 250 + 50 = 450 of the 541 px,
// and the closing gap gets the other 91.
QWidget* WebcamForm::sliderRow(const WebcamControl& control, QWidget* parent)
{
    const SliderRowLook& look = sliderLookOf(control.widget);
    auto* row = make<QWidget>(look.row, parent);
    fixSize(row, kRowWidth, kRowHeight);
    QHBoxLayout* layout = rowLayout(look.layout, row);
    const WebcamStyle labelStyle = look.dimmable ? WebcamStyle::DimmableLabel : WebcamStyle::RowLabel;
    // A control may bring its own label name, which wins over the table's. This matters where
    // names meet: the gamma entry has label_32, which the field of view's notice uses too, and
    // m_items keeps the later of two equal names.
    layout->addWidget(nameLabel(control.nameLabel ? control.nameLabel : look.nameLabel, look.nameKey, row, labelStyle,
                                look.nameMaximumWidth));
    const int pageStep = control.label == WebcamControl::Label::FieldOfView ? kFieldOfViewPageStep : 1;
    layout->addWidget(sliderOf(control, row, pageStep,
                               look.dimmable ? WebcamStyle::AdvancedSlider : WebcamStyle::Slider));
    auto* value = make<QLabel>(look.valueLabel, row);
    fixSize(value, 50, 24);
    value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    value->setAlignment(Qt::AlignCenter);
    WebcamPageSheet::mark(value, labelStyle);
    value->setText(QString::fromUtf8(look.valueText));
    // Stored under the slider's name, so valueLabelOf can find the label without knowing what it
    // is called.
    m_valueLabels.insert(QLatin1String(control.widget), value);
    layout->addWidget(value);
    addGap(layout, 150, 24, QSizePolicy::Expanding);
    return row;
}

QWidget* WebcamForm::exposureEffectRow(QWidget* parent)
{
    const bool withFaceAndHdr = m_row.exposureEffect == WebcamInfoPageRow::ExposureEffect::WithFaceAndHdr;
    auto* effect = make<QWidget>("widgetExposureEffect", parent);
    // In the simple variant the container is itself the row. With face exposure and HDR it becomes
    // a taller shell around an inner row and a notice, and callers still get widgetExposureEffect
    // in both cases.
    QWidget* row = effect;
    if (withFaceAndHdr) {
        // Room for the notice, which starts at 32 and is 32 px high.
        fixHeight(effect, 64);
        row = make<QWidget>("widgetExposureEffectMothod", effect);
        row->setGeometry(0, 0, kRowWidth, kRowHeight);
        noticeLabel("lblExposureEffectInfo", "LAB_FACE_AUTO_INFO", effect, 32);
    }
    fixHeight(row, kRowHeight);
    QHBoxLayout* layout = rowLayout("horizontalLayout_7", row);
    layout->addWidget(nameLabel("label_24", "LAB_EXPOSURE_EFFECT", row, WebcamStyle::RowLabel));
    // The indices must match the Effect values in KM89AiControls: auto 0, manual 1, face 2, HDR 3.
    QStringList effects{QStringLiteral("LAB_AUTO_EXPOSURE"), QStringLiteral("LAB_MANUAL_EXPOSURE")};
    if (withFaceAndHdr)
        effects << QStringLiteral("LAB_FACE_EXPOSURE") << QStringLiteral("LAB_HDR");
    layout->addWidget(comboBox("cbExposureEffect", row, effects, 225));
    addGap(layout, 20, 20, QSizePolicy::Fixed);
    auto* info = make<QPushButton>("btnHdcpInfo", row);
    fixSize(info, 24, 24);
    info->setFocusPolicy(Qt::NoFocus);
    WebcamPageSheet::mark(info, WebcamStyle::InfoButton);
    info->setToolTip(QLatin1String(withFaceAndHdr ? "LAB_EXPOSURE_KM89_INFO" : "LAB_EXPOSURE_INFO"));
    layout->addWidget(info);
    addGap(layout, 40, 20, QSizePolicy::Expanding);
    return effect;
}

// The container holds both the slider row and the notice, so disabling widgetFieldView, as framing
// and HDR do, dims both at once. Its height is 30 + 32 = 62.
QWidget* WebcamForm::fieldOfViewRow(const WebcamControl& control, QWidget* parent)
{
    auto* container = make<QWidget>("widgetFieldView", parent);
    fixSize(container, kRowWidth, 62);
    QWidget* row = sliderRow(control, container);
    row->setGeometry(0, 0, kRowWidth, kRowHeight);
    noticeLabel("label_32", "LAB_FIELD_OF_VIEW_NOTICE", container, kRowHeight);
    return container;
}

QWidget* WebcamForm::antiFlickerRow(QWidget* parent)
{
    auto* row = make<QWidget>("widgetAntiFlicker", parent);
    fixHeight(row, kRowHeight);
    QHBoxLayout* layout = rowLayout("horizontalLayout_11", row);
    layout->addWidget(nameLabel("label_28", "LAB_ADJUST_POWERLIGHT", row, WebcamStyle::RowLabel));
    QStringList items{QStringLiteral("50 Hz"), QStringLiteral("60 Hz")};
    // The extra first item shifts the others: 50 Hz is index 0 without it and index 1 with it, so
    // code that reads the index has to know the variant.
    if (m_row.antiFlicker == WebcamInfoPageRow::AntiFlicker::OffAndHertz)
        items.prepend(QStringLiteral("LAB_OFF"));
    layout->addWidget(comboBox("cbAntiFlicker", row, items, 225));
    addGap(layout, 40, 20, QSizePolicy::Expanding);
    return row;
}

QWidget* WebcamForm::whiteBalanceRow(const WebcamControl& control, QWidget* parent)
{
    auto* row = make<QWidget>("widgetWhiteBalance", parent);
    fixSize(row, kRowWidth, kRowHeight);
    QHBoxLayout* layout = rowLayout("horizontalLayout_13", row);
    layout->addWidget(nameLabel("label_30", "LAB_ADJUST_WHITE_BALANCE", row, WebcamStyle::RowLabel));
    layout->addWidget(switchBox("ckbWhiteBalance", "LAB_AUTO", row, WebcamStyle::SwitchBox));
    addGap(layout, 20, 24, QSizePolicy::Fixed);
    // Slider and value share a widget of their own, so they can be enabled or disabled together
    // while the mode box beside them stays usable.
    auto* valueRow = make<QWidget>("widgetWhiteBalanceValue", row);
    QHBoxLayout* valueLayout = rowLayout("horizontalLayout_15", valueRow);
    QSlider* slider = sliderOf(control, valueRow, 1, WebcamStyle::WhiteBalanceSlider);
    // Comes after sliderOf, whose 250 px minimum would leave too little width beside the switch.
    fixSize(slider, 150, 22);
    valueLayout->addWidget(slider);
    auto* value = make<QLabel>("lblWhiteBalanceValue", valueRow);
    fixSize(value, 50, 24);
    value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    value->setAlignment(Qt::AlignCenter);
    WebcamPageSheet::mark(value, WebcamStyle::DimmableLabel);
    value->setText(QStringLiteral("0"));
    // This row doesn't go through sliderRow, so it has to register its value label itself or
    // valueLabelOf would give null.
    m_valueLabels.insert(QLatin1String(control.widget), value);
    valueLayout->addWidget(value);
    layout->addWidget(valueRow);
    addGap(layout, 150, 24, QSizePolicy::Expanding);
    return row;
}

// Makes a container with an empty row at the top and a notice below. The container gets no size
// here: the caller sets its geometry and height and then fills the row, which it finds by rowName.
QWidget* WebcamForm::rowWithNotice(QWidget* parent, const char* name, const char* rowName, const char* notice,
                                   const char* noticeKey, int noticeTop)
{
    auto* container = make<QWidget>(name, parent);
    auto* row = make<QWidget>(rowName, container);
    row->setGeometry(0, 0, kRowWidth, kRowHeight);
    fixHeight(row, kRowHeight);
    noticeLabel(notice, noticeKey, container, noticeTop);
    return container;
}

QLabel* WebcamForm::nameLabel(const char* name, const char* key, QWidget* parent, WebcamStyle style, int maximumWidth)
{
    auto* label = make<QLabel>(name, parent);
    // The common minimum of 150 px lines up the controls of different rows. A longer name can
    // widen its label only as far as the maximum the caller gives.
    label->setMinimumSize(150, 24);
    label->setMaximumSize(maximumWidth, 24);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WebcamPageSheet::mark(label, style);
    label->setText(QLatin1String(key));
    return label;
}

QLabel* WebcamForm::noticeLabel(const char* name, const char* key, QWidget* parent, int top)
{
    auto* notice = make<QLabel>(name, parent);
    notice->setGeometry(kNoticeLeft, top, kNoticeWidth, kNoticeHeight);
    // The wrapped text has 32 px, whatever the language, so a translation that needs more lines
    // than fit is cut off.
    fixHeight(notice, kNoticeHeight);
    notice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setWordWrap(true);
    WebcamPageSheet::mark(notice, WebcamStyle::DimmableLabel);
    notice->setText(QLatin1String(key));
    return notice;
}

QComboBox* WebcamForm::comboBox(const char* name, QWidget* parent, const QStringList& items, int minimumWidth)
{
    auto* box = make<QComboBox>(name, parent);
    box->setMinimumSize(minimumWidth, 26);
    // Keeps the keyboard focus off the box, so keys typed while the page is open don't change the
    // setting.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    // The popup takes the form's style sheet only through a view of its own. It is given
    // before the font: a font change builds the popup, with a view that would be thrown away.
    box->setView(new QListView());
    QFont font = box->font();
    font.setBold(false);
    box->setFont(font);
    WebcamPageSheet::mark(box, WebcamStyle::Combo);
    // Adding to an empty box selects the first item, so index 0 is current until the camera's
    // value is shown. Nothing is connected yet to hear that change.
    box->addItems(items);
    return box;
}

QCheckBox* WebcamForm::switchBox(const char* name, const char* key, QWidget* parent, WebcamStyle style)
{
    auto* box = make<QCheckBox>(name, parent);
    box->setFocusPolicy(Qt::NoFocus);
    box->setIconSize(QSize(24, 24));
    box->setMinimumSize(0, 0);
    box->setMaximumSize(300, 24);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Every switch starts out checked, whatever the camera holds. Code that later shows an off
    // state therefore causes a real change, and must block signals or connect afterwards if it
    // doesn't want a handler to run.
    box->setChecked(true);
    WebcamPageSheet::mark(box, style);
    box->setText(QLatin1String(key));
    return box;
}

QSlider* WebcamForm::sliderOf(const WebcamControl& control, QWidget* parent, int pageStep, WebcamStyle style)
{
    auto* slider = make<QSlider>(control.widget, parent);
    slider->setOrientation(Qt::Horizontal);
    // Callers with less room, the focus and white balance rows, replace this width with fixSize
    // after the call.
    slider->setMinimumSize(250, 22);
    slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The range must come before the value: a new slider runs from 0 to 99, so a value of 128 set
    // first would be cut to 99.
    slider->setRange(control.minimum, control.maximum);
    slider->setPageStep(pageStep);
    slider->setValue(control.formValue);
    WebcamPageSheet::mark(slider, style);
    return slider;
}
