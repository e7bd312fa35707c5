/*
 * Runs a webcam's settings page: it puts the row's form on the page, opens the device's
 * controllers and ties the form's sliders, boxes and switches to camera settings. On opening, a
 * setting is read, turned into a widget position and shown before its handler is connected, so
 * showing it writes nothing back. From then on a change made by the user or by a restore button
 * takes the same way out, through the widget's signal to its handler and on to the camera. Where a
 * row departs from the common behaviour, its optional hook is called at fixed points of the
 * set-up.
 */
#include "pages/webcam-info/WebcamInfoPage.h"

#include "pages/common/PageRoutines.h"
#include "services/TorvModelTable.h"
#include "services/UiText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <vector>

using KYTSDK::Device::Controller::CONTROL_FLAG_AUTO;
using KYTSDK::Device::Controller::CONTROL_FLAG_MANUAL;
using KYTSDK::Device::Controller::ControlFlag;
using KYTSDK::Device::Controller::KYT_DEVICE_SETTING_EXPOSURE;
using KYTSDK::Device::Controller::KYT_DEVICE_SETTING_FOCUS;
using KYTSDK::Device::Controller::KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY;
using KYTSDK::Device::Controller::KYT_DEVICE_SETTING_WHITE_BALANCE;

namespace {

// The anti-flicker box's "50 Hz" and "60 Hz" as the camera's power line values.
constexpr int k50Hz = 1;
constexpr int k60Hz = 2;

// Sets a slider's value, a box's index or a button's checked state, where anything but 0 means
// checked. A widget of another type, or none, is left alone. Signals are not blocked here, so the
// caller decides whether handlers run.
void setValueOf(QWidget* widget, int value)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        slider->setValue(value);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setChecked(value != 0);
}

// The counterpart of setValueOf(): what it returns can be handed back there unchanged, including
// -1 for a box that shows no item.
int valueOf(const QWidget* widget)
{
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return slider->value();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex();
    // The cast is unchecked: whatever is neither slider nor box must be a button, which holds for
    // the widgets that valueWidgets() collects.
    return static_cast<const QAbstractButton*>(widget)->isChecked() ? 1 : 0;
}

// The widgets that hold the page's values: sliders, boxes and switches, not the section boxes.
QList<QWidget*> valueWidgets(const QWidget& page)
{
    QList<QWidget*> widgets;
    // The search goes through the whole tree and scroll bars are QAbstractSliders too, so the
    // name's prefix keeps them out.
    for (QAbstractSlider* slider : page.findChildren<QAbstractSlider*>()) {
        if (slider->objectName().startsWith(QLatin1String("slider")))
            widgets << slider;
    }
    for (QComboBox* combo : page.findChildren<QComboBox*>())
        widgets << combo;
    // The prefix covers both boxes of a section, as "ckbExpandDown..." starts with "ckbExpand" as
    // well.
    for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
        if (!box->objectName().startsWith(QLatin1String("ckbExpand")))
            widgets << box;
    }
    return widgets;
}

} // namespace

// The order of the steps matters: the form comes first because the later ones look up its widgets,
// and the controllers are opened before anything reads a setting or receives them through the
// parts.
WebcamInfoPage::WebcamInfoPage(const WebcamInfoPageRow& row, QWidget* parent, const QString& id)
    : DevicePage(parent)
    , m_row(row)
    , m_deviceId(id)
    , m_deviceKey(torvModelOf(row.type).identity.controllerKey)
{
    m_form = std::make_unique<WebcamForm>(this, row);
    m_texts = std::make_unique<FormTexts>(this);
    // The texts go in before any value is read, so the boxes are labelled by the time an index is
    // chosen in them.
    m_texts->apply([this](const char* key) { return text(key); });
    openControllers();
    m_parts = std::make_unique<WebcamPageParts>(
        WebcamPageParts{this, *m_form, m_cameraController, m_featureController, [this](const char* key) { return text(key); }});
    // The hook is built from the finished parts and may be absent, so its uses are guarded by a
    // null check.
    if (row.makeHook)
        m_hook.reset(row.makeHook(*m_parts));
    // The hook's first call falls between the sections and the video settings, its last at the end
    // of initNoiseReduction().
    initSections();
    if (m_hook)
        m_hook->initBeforeImage();
    initVideoGeneral();
    initVideoAdvance();
    initVideoFocus();
    initNoiseReduction();
}

// Defaulted here, where the types that the page owns through unique_ptr are complete.
WebcamInfoPage::~WebcamInfoPage() = default;

// The one lookup behind the form's texts, the hook's parts and the occupancy line, so all of them
// resolve a key with the same page class and family context.
QString WebcamInfoPage::text(const char* key) const
{
    return uiText(m_row.pageClass().constData(), WebcamInfoPageRow::kFamilyContext, key);
}

// The feature controller first, then the camera controller on the path it matched; the page
// keeps the path up to its interface class for the occupancy query.
void WebcamInfoPage::openControllers()
{
    UtilityToolSdkManager* registry = UtilityToolSdkManager::instance();
    // A row without a feature controller leaves the pointer as it was and goes straight to the
    // camera.
    if (m_row.featureController)
        m_featureController = registry->openDevice(m_deviceKey, m_deviceId, QString());
    // The camera controller can be null; the handlers and reads below check it, so the page still
    // opens and its widgets still respond without a camera.
    m_cameraController = registry->openKMDevice(m_deviceKey, m_deviceId, QString());
    // Both controllers are opened with the full key, so it is cut only after them; the occupancy
    // query's device gets the shortened one.
    m_deviceKey = PageRoutines::cutPidKey(m_deviceKey);
    m_device = std::make_unique<PageDevice>(m_deviceKey, m_deviceId, QString());
}

void WebcamInfoPage::initSections()
{
    // Collapse box, expand box and body of each section, in the order of WebcamSectionId.
    static const char* const kBoxes[][3] = {
        {"ckbExpandCurrentlUsedInfo", "ckbExpandDownCurrentlUsedInfo", "widgetCurrentlUsedInfo"},
        {"ckbExpandVideoGeneral", "ckbExpandDownVideoGeneral", "widgetVideoGeneral"},
        {"ckbExpandVideoAdvance", "ckbExpandDownVideoAdvance", "widgetVideoAdvance"},
        {"ckbExpandVideoFocus", "ckbExpandDownVideoFocus", "widgetVideoFocus"},
        {"ckbExpandAiFraming", "ckbExpandDownAiFraming", "widgetAiFraming"},
        {"ckbExpandNoiseReduction", "ckbExpandDownNoiseReduction", "widgetNoiseReduction"},
    };
    m_toggles = std::make_unique<SectionToggles>(m_form->widget(QStringLiteral("scrollAreaWidgetContents")),
                                                 m_row.minimumPageHeight);
    QList<SectionToggles::Section> sections;
    for (const WebcamSection& section : m_row.sections) {
        // The id's number is the index into kBoxes, so a new section id needs its entry there at
        // the matching place.
        const auto* names = kBoxes[static_cast<int>(section.id)];
        sections.append({m_form->checkBox(QLatin1String(names[0])), m_form->checkBox(QLatin1String(names[1])),
                         m_form->widget(QLatin1String(names[2])), section.collapseStep});
    }
    m_toggles->wire(sections, this);
    m_occupancy = std::make_unique<OccupancyLine>(
        OccupancyLine::Widgets{m_form->label(QStringLiteral("lblOccupied")), m_form->button(QStringLiteral("btnHelp")),
                               m_form->button(QStringLiteral("btnRefresh"))},
        *m_device, [this](const char* key) { return text(key); }, this);
    // The line is wired before the first query, and the query needs the device made in
    // openControllers().
    m_occupancy->wire();
    queryOccupyName();
}

void WebcamInfoPage::queryOccupyName()
{
    m_occupancy->query();
}

void WebcamInfoPage::initVideoGeneral()
{
    connectRestore("btnVideoGeneralRestore", m_row.restoreGeneral);
    for (const WebcamControl& control : m_row.general)
        bind(control);
}

void WebcamInfoPage::initVideoAdvance()
{
    connectRestore("btnVideoAdvanceRestore", m_row.restoreAdvanced);
    // The page handles the plain automatic/manual choice itself. Any other kind of exposure box is
    // the hook's, and without a hook it gets no handler here.
    if (m_row.exposureEffect == WebcamInfoPageRow::ExposureEffect::AutoManual)
        initExposureModes();
    else if (m_hook)
        m_hook->initExposureEffect();
    for (const WebcamControl& control : m_row.advanced)
        bind(control);
}

// Manual focus (index 0) lets the slider move the lens; auto focus (index 1) disables it.
void WebcamInfoPage::initVideoFocus()
{
    // A row that shows this section must list at least one focus control, since the first one is
    // taken without a check.
    if (!m_row.shows(WebcamSectionId::VideoFocus))
        return;
    connectRestore("btnVideoFocusRestore", m_row.restoreFocus);
    // A row with a fixed-focus mode but no hook falls back to the two common modes.
    if (m_row.focusModes == WebcamInfoPageRow::FocusModes::WithFixedFocus && m_hook)
        m_hook->initFocusModes();
    else
        initFocusModes();
    bind(m_row.focus.first());
}

void WebcamInfoPage::initFocusModes()
{
    QComboBox* modes = m_form->combo(QStringLiteral("cbVideoFocus"));
    QSlider* focus = m_form->slider(QLatin1String(m_row.focus.first().widget));
    ControlFlag mode{};
    // A failed read, or a mode other than these two, leaves the box and the slider as the form
    // built them.
    if (m_cameraController && m_cameraController->getControlMode(KYT_DEVICE_SETTING_FOCUS, mode) == 0
        && (mode == CONTROL_FLAG_AUTO || mode == CONTROL_FLAG_MANUAL)) {
        modes->setCurrentIndex(mode == CONTROL_FLAG_AUTO ? 1 : 0);
        focus->setEnabled(mode == CONTROL_FLAG_MANUAL);
    }
    connect(modes, &QComboBox::currentIndexChanged, this, [this, focus](int index) {
        // Index -1, which a box reports when it loses its selection, and any further item change
        // neither the camera nor the slider.
        if (index != 0 && index != 1)
            return;
        if (m_cameraController)
            m_cameraController->setControlMode(KYT_DEVICE_SETTING_FOCUS, index == 1 ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL);
        // The slider follows the box even without a camera, and whether or not the camera accepted
        // the mode.
        focus->setEnabled(index == 0);
    });
}

// Runs for every row, with or without the section, because the hook's last call is made from here.
void WebcamInfoPage::initNoiseReduction()
{
    if (m_row.shows(WebcamSectionId::NoiseReduction))
        connectRestore("btnNoiseReductionRestore", m_row.restoreNoiseReduction);
    if (m_hook)
        m_hook->initAfterImage();
}

void WebcamInfoPage::bind(const WebcamControl& control)
{
    switch (control.kind) {
    case WebcamControl::Kind::Slider: bindSlider(control); break;
    case WebcamControl::Kind::AntiFlicker: bindAntiFlicker(control); break;
    case WebcamControl::Kind::WhiteBalanceMode: bindWhiteBalanceMode(); break;
    }
}

// The camera's value shows without being written back: the slider is set with its signals
// blocked and its handler connected only afterwards. A failed read leaves the fallback.
void WebcamInfoPage::bindSlider(const WebcamControl& control)
{
    const QString name = QLatin1String(control.widget);
    QSlider* slider = m_form->slider(name);
    // The range must be read before the lookup below, which otherwise finds no entry and uses the
    // control's own formulas and fallback.
    if (control.scaledByRange)
        scaleByRange(control);
    const RangeScale scale = m_rangeScales.value(name, {control.toCamera, control.toSlider, control.fallback, 0});
    int value = scale.fallback;
    if (m_cameraController)
        m_cameraController->getValue(control.setting, value);
    const int position = scale.toSlider.apply(value);
    {
        const QSignalBlocker blocker(slider);
        slider->setValue(position);
        // The blocked signal would have updated the label, so it is written by hand.
        showValue(control, position);
    }
    // The handler keeps a reference to the control, so the row's list must stay in place as long
    // as the page lives. The formula is copied, so a later change to m_rangeScales would not reach
    // it.
    connect(slider, &QSlider::valueChanged, this, [this, &control, toCamera = scale.toCamera](int moved) {
        if (m_cameraController)
            m_cameraController->setValue(control.setting, toCamera.apply(moved));
        showValue(control, moved);
    });
}

// The slider's 100 steps cover the span the camera reports; the minimum takes no further part.
// Without a range, or with an empty or backward one, the setting counts as 0..255 at 128, as
// the page's other rows scale.
void WebcamInfoPage::scaleByRange(const WebcamControl& control)
{
    constexpr int kSteps = 100;
    constexpr int kByteMaximum = 255;
    constexpr int kByteDefault = 128;
    KYTSDK::Device::Controller::KytDeviceControlRange range;
    const bool read = m_cameraController && m_cameraController->getRange(control.setting, range) == 0;
    int span = read ? range.max - range.min : 0;
    int defaultValue = range.defaultValue;
    if (span <= 0) {
        span = kByteMaximum;
        defaultValue = kByteDefault;
    }
    // A span of 255 gives 2.55 per step: position 50 becomes 127.5 and is sent as 128, and 128 /
    // 2.55 = 50.2 comes back as position 50.
    const float scale = static_cast<float>(span) / static_cast<float>(kSteps);
    const WebcamFormula toSlider = WebcamFormula::over(scale);
    // Kept under the widget's name for two readers: bindSlider() takes the formulas and the
    // fallback, restore() the position that stands for the camera's default.
    m_rangeScales.insert(QLatin1String(control.widget),
                         {WebcamFormula::times(scale), toSlider, defaultValue, toSlider.apply(defaultValue)});
}

void WebcamInfoPage::showValue(const WebcamControl& control, int position)
{
    QLabel* label = m_form->valueLabelOf(control.widget);
    if (!label || control.label == WebcamControl::Label::None)
        return;
    // The field of view runs against the slider: position 22 reads 78°, position 100 reads 0°.
    label->setText(control.label == WebcamControl::Label::FieldOfView ? QString::number(100 - position) + QChar(0x00B0)
                                                                      : QString::number(position));
}

void WebcamInfoPage::bindAntiFlicker(const WebcamControl& control)
{
    QComboBox* box = m_form->combo(QStringLiteral("cbAntiFlicker"));
    int value = control.fallback;
    if (m_cameraController)
        m_cameraController->getValue(KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, value);
    // With this kind of box the item is one below the camera's value: 60 Hz is read as 2, shown as
    // index 1 and written as 2 again. The box is set before its handler exists, so reading sends
    // nothing.
    if (m_row.antiFlicker == WebcamInfoPageRow::AntiFlicker::Hertz) {
        // Any other value (0: disabled) leaves the form's "50 Hz".
        if (value == k50Hz || value == k60Hz)
            box->setCurrentIndex(value - 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (m_cameraController && (index == 0 || index == 1))
                m_cameraController->setValue(KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, index == 0 ? k50Hz : k60Hz);
        });
        return;
    }
    {
        // A value beyond the items leaves the box showing none.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(value);
    }
    // Here the index is itself the camera's value, so the order of the box's items must match the
    // camera's numbering.
    connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_cameraController)
            m_cameraController->setValue(KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, index);
    });
}

// Auto white balance disables the manual row; only a mode of 1 or 2 changes the form.
void WebcamInfoPage::bindWhiteBalanceMode()
{
    QCheckBox* automatic = m_form->checkBox(QStringLiteral("ckbWhiteBalance"));
    QWidget* manualRow = m_form->widget(QStringLiteral("widgetWhiteBalanceValue"));
    ControlFlag mode{};
    if (m_cameraController && m_cameraController->getControlMode(KYT_DEVICE_SETTING_WHITE_BALANCE, mode) == 0
        && (mode == CONTROL_FLAG_AUTO || mode == CONTROL_FLAG_MANUAL)) {
        const QSignalBlocker blocker(automatic);
        automatic->setChecked(mode == CONTROL_FLAG_AUTO);
        manualRow->setEnabled(mode == CONTROL_FLAG_MANUAL);
    }
    // The row is switched even without a camera, so the form stays consistent with the check box.
    connect(automatic, &QCheckBox::toggled, this, [this, manualRow](bool checked) {
        if (m_cameraController)
            m_cameraController->setControlMode(KYT_DEVICE_SETTING_WHITE_BALANCE, checked ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL);
        manualRow->setEnabled(!checked);
    });
}

// Automatic (index 0) or manual (index 1) exposure; the box is set before its handler is
// connected, so reading the mode writes nothing.
void WebcamInfoPage::initExposureModes()
{
    QComboBox* effects = m_form->combo(QStringLiteral("cbExposureEffect"));
    ControlFlag mode{};
    if (m_cameraController && m_cameraController->getControlMode(KYT_DEVICE_SETTING_EXPOSURE, mode) == 0
        && (mode == CONTROL_FLAG_AUTO || mode == CONTROL_FLAG_MANUAL)) {
        effects->setCurrentIndex(mode == CONTROL_FLAG_AUTO ? 0 : 1);
        setExposureRowsEnabled(mode == CONTROL_FLAG_MANUAL);
    }
    connect(effects, &QComboBox::currentIndexChanged, this, &WebcamInfoPage::onExposureEffectChanged);
}

void WebcamInfoPage::onExposureEffectChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    // The mode goes out before the values, so the camera is already in manual when the sliders
    // send theirs.
    if (m_cameraController)
        m_cameraController->setControlMode(KYT_DEVICE_SETTING_EXPOSURE, index == 0 ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL);
    setExposureRowsEnabled(index == 1);
    if (index == 0)
        return;
    // The camera keeps no manual values of its own while in auto: the sliders send theirs again.
    resend("sliderExposure");
    if (m_form->has(QStringLiteral("sliderGain")))
        resend("sliderGain");
}

// The exposure row is taken for granted, while the gain row is looked for first because not every
// form holds one.
void WebcamInfoPage::setExposureRowsEnabled(bool enabled)
{
    m_form->widget(QStringLiteral("widgetExposure"))->setEnabled(enabled);
    if (m_form->has(QStringLiteral("widgetGain")))
        m_form->widget(QStringLiteral("widgetGain"))->setEnabled(enabled);
}

// One step down and back: a slider at its minimum cannot step down and sends nothing.
void WebcamInfoPage::resend(const char* name)
{
    QSlider* slider = m_form->slider(QLatin1String(name));
    const int position = slider->value();
    // QSlider signals only a change, so setting the same value again would send nothing. From 40
    // the camera receives the values for 39 and then 40, both through the handler of bindSlider().
    slider->setValue(position - 1);
    slider->setValue(position);
}

void WebcamInfoPage::connectRestore(const char* button, const QList<WebcamRestoreStep>& steps)
{
    // The steps are held by reference and read at each click, so the list must outlive the page's
    // connection; the callers pass lists of m_row.
    connect(m_form->button(QLatin1String(button)), &QPushButton::clicked, this, [this, &steps] { restore(steps); });
}

// Each widget is set with its signals live, so its own handler writes the camera; a widget
// that already holds its value writes nothing.
void WebcamInfoPage::restore(const QList<WebcamRestoreStep>& steps)
{
    // The steps run in the row's order, and each handler finishes before the next step, so a mode
    // that other values depend on has to come earlier in the list.
    for (const WebcamRestoreStep& step : steps) {
        // The switch is read at its step, so an earlier step that turns AI framing off lets the
        // later ones through.
        if (step.when == WebcamRestoreStep::When::UnlessAiFraming
            && m_form->checkBox(QStringLiteral("ckbAiFraming"))->isChecked())
            continue;
        QWidget* target = m_form->widget(QLatin1String(step.widget));
        // A blocker on a null pointer does nothing; with a target, the widget moves but its
        // handlers do not run, so nothic is sent to the camera for that step.
        const QSignalBlocker blocker(step.when == WebcamRestoreStep::When::Silently ? target : nullptr);
        const bool fromRange = step.value == WebcamRestoreStep::kRangeRestorePosition;
        // The marker value stands for the position that scaleByRange() worked out from the
        // camera's default, 50 for a default of 128 on a span of 255.
        setValueOf(target, fromRange ? m_rangeScales.value(QLatin1String(step.widget)).restorePosition : step.value);
    }
}

// Puts the texts in again without touching the camera: the values are saved, the signals blocked,
// the texts applied and the values put back.
void WebcamInfoPage::retranslate()
{
    const QList<QWidget*> widgets = valueWidgets(*this);
    QList<int> values;
    // A QSignalBlocker can be moved but not copied, and its widget stays blocked until the vector
    // is cleared.
    std::vector<QSignalBlocker> blockers;
    for (QWidget* widget : widgets) {
        values << valueOf(widget);
        blockers.emplace_back(widget);
    }
    m_texts->apply([this](const char* key) { return text(key); });
    for (int index = 0; index < widgets.size(); ++index)
        setValueOf(widgets[index], values[index]);
    // With the signals blocked no handler has refreshed the value labels, so they are written
    // again from the sliders' positions.
    for (const QList<WebcamControl>* controls : {&m_row.general, &m_row.advanced, &m_row.focus}) {
        for (const WebcamControl& control : *controls) {
            if (control.kind == WebcamControl::Kind::Slider)
                showValue(control, m_form->slider(QLatin1String(control.widget))->value());
        }
    }
    // The hook is called while the value widgets are still blocked, so what it sets on them sends
    // nothing either.
    if (m_hook)
        m_hook->retranslated();
    // Signals come back only when every value is in place again; the occupancy text is then
    // fetched anew.
    blockers.clear();
    queryOccupyName();
}
