/*
 * Carries each change of the lighting controls to the device and to the settings store. The
 * handlers put the new value into m_state, set its flag in m_changes and call applyLighting(),
 * which writes, greys the controls and saves. A delayed startLighting() opens the device, connects
 * the controls and then loads, in that order, because the load uses the button group made while
 * connecting. loadLighting() goes from the stored record to the controls and ends in the same
 * applyLighting() with everything marked as changed.
 */
#include "pages/lighting/LightingPage.h"

#include "pages/common/PageRoutines.h"
#include "pages/lighting/LightingControlType.h"
#include "pages/lighting/PacedLightingWriter.h"
#include "pages/lighting/ThreadedLightingWriter.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/TorvModel.h"
#include "services/UiText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using Group = LightingPageRow::Group;

const QString kUsableTick = QStringLiteral("background-color:rgb(112,112,112)");
const QString kGreyedTick = QStringLiteral("background-color:rgb(51,51,51)");
const char* const kSpeedTicks[] = {"line_3", "line_4", "line_5", "line_6", "line_7"};
const char* const kBrightnessTicks[] = {"line_18", "line_19", "line_20", "line_21", "line_22"};

// The groups an effect can disable, by their containers' names.
struct GroupWidget {
    Group group;
    const char* name;
};
// updateEffectControls() walks this table, so a group without an entry here would stay enabled
// whatever the effect disables.
const GroupWidget kGroups[] = {{Group::ColourEditor, "widgetColorEdit"},
                               {Group::Presets, "widgetColor"},
                               {Group::CustomColours, "widgetCustomColor"},
                               {Group::Speed, "widgetSpeed"},
                               {Group::Brightness, "widgetBrightness"}};

// The number is padded to two digits as in the forms' widget names: "btnColor" with 3 gives
// "btnColor_03", with 10 "btnColor_10".
QString slotName(const char* stem, int number)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(number, 2, 10, QLatin1Char('0'));
}

// The effect's name as the form stores it on its button: the dynamic property named by the
// effect's number (Qt keeps dynamic properties of its own on styled widgets).
QString effectNameOf(const QAbstractButton& button)
{
    // A property counts only if its whole name reads as a number, which skips those Qt adds. The
    // first such property wins, and a button without one gives an empty name.
    for (const QByteArray& name : button.dynamicPropertyNames()) {
        bool numbered = false;
        name.toInt(&numbered);
        if (numbered)
            return button.property(name.constData()).toString();
    }
    return {};
}

} // namespace

// The members are built in the order of their declaration, and m_form has to come before the
// palette, the control type and the slider pointers, since all of these look up their widgets in
// it.
LightingPage::LightingPage(const LightingPageRow& row, QWidget* parent, const QString& devicePath)
    : DevicePage(parent)
    , m_row(row)
    , m_devicePath(devicePath)
    , m_form(row, this)
    , m_texts(this)
    , m_device(row.model().identity.controllerKey, devicePath, row.model().identity.nameFragment)
    , m_palette(paletteWidgets(), m_state, [this](const char* key) { return text(key); },
                {[this] {
                     m_changes.colour = true;
                     applyLighting();
                 },
                 [](const QString& rgb) { PageRoutines::logResultEvent(AnalyticsKeys::RgbCustomColor, rgb); }})
    , m_controlType(makeControlType())
    , m_writer(makeWriter())
    , m_speedSlider(m_form.require<QObject>("sliderSpeed"))
    , m_brightnessSlider(m_form.require<QObject>("sliderBrightness"))
    , m_wheel(m_form.require<QObject>("imgColorEditPalette"))
{
    // The row's fresh values stand until the first load, which hands this state to
    // LightingRecord::load() along with the stored text.
    m_state.effectId = row.freshEffect;
    m_state.speed = row.freshSpeed;
    m_state.brightness = row.freshBrightness;
    m_texts.apply([this](const char* key) { return text(key); });
    for (const char* watched : {"imgColorEditPalette", "imgColorDroper"})
        m_form.require<QWidget>(watched)->installEventFilter(this);
    if (QWidget* notice = m_form.find<QWidget>("widgetDL"))
        notice->hide();
    // The page is passed as the context of the delayed start. Until it fires no control has a
    // handler from connectControls() and the device has not been asked for.
    ProgramTime::current().startSingleShot(row.startDelayMs, this, [this] { startLighting(); });
    for (const char* watched : {"sliderSpeed", "sliderBrightness"})
        m_form.require<QWidget>(watched)->installEventFilter(this);
}

LightingPage::~LightingPage()
{
    // The write threads finish the pair under way before the page goes.
    releaseDevice();
    // Destroyed here rather than with the other members, so that the page its callback points to
    // is still whole.
    m_writer.reset();
}

void LightingPage::releaseDevice()
{
    // The checks stop first, because a check can end in loadLighting() and so give the writer new
    // work after it was told to finish. m_controlType is null for rows without a control type.
    if (m_controlType)
        m_controlType->stop();
    m_writer->finish();
}

LightingPalette::Widgets LightingPage::paletteWidgets() const
{
    // The two empty lists are the slot buttons and the custom swatches, filled by the loops below.
    LightingPalette::Widgets widgets{{},
                                     {},
                                     m_form.require<QAbstractButton>("btnDeleteCustomColor"),
                                     m_form.require<QLineEdit>("edR"),
                                     m_form.require<QLineEdit>("edG"),
                                     m_form.require<QLineEdit>("edB"),
                                     m_form.require<QLabel>("imgCustomDroperColor"),
                                     m_form.require<QLabel>("imgColorEditPalette"),
                                     m_form.require<QLabel>("imgColorDroper")};
    for (int number = 1; number <= 10; ++number)
        widgets.slotButtons << m_form.require<QAbstractButton>(qPrintable(slotName("btnColor", number)));
    // The custom buttons follow the ten presets in the same list, so btnCustomColor_01 stands at
    // index 10. The swatches have their own list, where imgCustomColor_01 is at index 0.
    for (int number = 1; number <= 10; ++number) {
        widgets.slotButtons << m_form.require<QAbstractButton>(qPrintable(slotName("btnCustomColor", number)));
        widgets.customSwatches << m_form.require<QLabel>(qPrintable(slotName("imgCustomColor", number)));
    }
    return widgets;
}

std::unique_ptr<LightingWriter> LightingPage::makeWriter()
{
    // The row picks the writer: the paced one needs only the device and the pattern flag, while
    // the threaded one also gets a callback through which the page emits notifyCdcState.
    if (m_row.writing == LightingPageRow::Writing::Paced)
        return std::make_unique<PacedLightingWriter>(m_device, m_row.keepsPatternFlag);
    return std::make_unique<ThreadedLightingWriter>(
        m_device, [this](DEVICE_CDC_STATE state) { raiseCdcState(state); }, this);
}

std::unique_ptr<LightingControlType> LightingPage::makeControlType()
{
    if (!m_row.controlType)
        return nullptr;
    const LightingControlType::Widgets widgets{m_form.require<QAbstractButton>("rbRgbThirdParty"),
                                               m_form.require<QAbstractButton>("rbRgbAuto"),
                                               m_form.require<QAbstractButton>("rbRgbOff"),
                                               m_form.require<QWidget>("widgetLightEffect"),
                                               m_form.require<QWidget>("widgetDL"),
                                               m_form.require<QAbstractButton>("btnDlSetting")};
    // The callback needs m_effects, which connectControls() creates; startLighting() therefore
    // connects the controls before it starts the checks.
    return std::make_unique<LightingControlType>(widgets, m_device, [this] { loadLighting(); });
}

QString LightingPage::text(const char* key) const
{
    return uiText(m_row.pageClass().constData(), m_row.familyContext(), key);
}

QString LightingPage::recordPrefix() const
{
    // The first character decides: a prefix with text in it becomes the key of the stored record,
    // an empty one leaves the key to the device path.
    return *m_row.recordPrefix ? QLatin1String(m_row.recordPrefix) : m_devicePath;
}

void LightingPage::raiseCdcState(DEVICE_CDC_STATE state)
{
    emit notifyCdcState(m_row.type, state);
}

void LightingPage::startLighting()
{
    if (m_controlType)
        m_controlType->prepareCheck(this);
    // There is no second attempt: without a controller the handlers are not connected and the
    // periodic check is not started.
    if (!m_device.open())
        return;
    // The threaded writer gets its controller before anything below can cause a write. The cast
    // gives null for the paced writer, which needs no such step.
    if (auto* threaded = dynamic_cast<ThreadedLightingWriter*>(m_writer.get()))
        threaded->handOver(m_device.controller());
    connectControls();
    // With a control type the first check decides about the load, which then runs only if the
    // device reports Auto. Other rows load at once.
    if (m_controlType)
        m_controlType->startChecking();
    else
        loadLighting();
}

void LightingPage::connectControls()
{
    if (m_controlType)
        m_controlType->connectControls(this);
    m_effects = new QButtonGroup(this);
    m_effects->setExclusive(true);
    // Each button is registered under its effect's id, so the id from a click goes into
    // m_state.effectId unchanged, and a loaded id finds its button.
    for (const LightingPageRow::Effect& effect : m_row.effects)
        m_effects->addButton(m_form.require<QAbstractButton>(effect.button), effect.id);
    connect(m_effects, &QButtonGroup::idClicked, this, &LightingPage::selectEffect);
    m_palette.connectControls(this);
    connectSlider(m_form.require<QSlider>("sliderSpeed"), &LightingPage::onSpeedMoved);
    connectSlider(m_form.require<QSlider>("sliderBrightness"), &LightingPage::onBrightnessMoved);
    if (auto* reset = m_form.find<QAbstractButton>("btnResetDefault"))
        connect(reset, &QAbstractButton::clicked, this, &LightingPage::resetToDefaults);
}

// The slider goes to its lowest step before its handler is connected, so that a load's first
// step is a change.
void LightingPage::connectSlider(QAbstractSlider* slider, void (LightingPage::*moved)(int))
{
    constexpr int kBelowEveryStep = -99;
    // QAbstractSlider clamps the value to its minimum, so a slider from 1 to 5 would stand at 1.
    slider->setValue(kBelowEveryStep);
    connect(slider, &QAbstractSlider::valueChanged, this, moved, Qt::DirectConnection);
}

void LightingPage::loadLighting()
{
    const QString stored = CommonSettingManager::instance()->getLightEffect(recordPrefix());
    const LightingRecord loaded = LightingRecord::load(stored, m_row.rules, m_state);
    // From the state in memory: a store that kept none of this run's writes reads as empty
    // while the user's custom colours stand.
    m_palette.redrawSwatches();
    // Comes after the record and before the button is checked, so that the card's own effect
    // replaces the stored one and is the one shown.
    if (m_row.effectFromCard)
        readCardEffect();
    // The group has no button for an effect the row does not list. Checking a button from code
    // emits no idClicked, so selectEffect() does not run here.
    if (QAbstractButton* effect = m_effects->button(m_state.effectId))
        effect->setChecked(true);
    m_palette.checkSlot(loaded.selectedSlot);
    showStep("Speed", m_state.speed, loaded.speedPosition);
    PageRoutines::logResultEvent(AnalyticsKeys::RgbSpeed, QString::number(m_state.speed));
    showStep("Brightness", m_state.brightness, loaded.brightnessPosition);
    PageRoutines::logResultEvent(AnalyticsKeys::RgbBrightness, QString::number(m_state.brightness));
    // The sliders and buttons were set without their handlers, so no flag was raised on the way;
    // marking everything makes the writer see the whole state as changed.
    m_changes.markAll();
    applyLighting();
}

// A failed read keeps the effect the page has.
void LightingPage::readCardEffect()
{
    LightingDevice::Controller* controller = m_device.controller();
    auto pattern = static_cast<KYTSDK::Device::Controller::KytLEDPattern>(m_state.effectId);
    if (controller && controller->getLEDPattern(pattern) == 0)
        m_state.effectId = pattern;
}

// Both sliders of a step group at the position, without running the handler. A value the
// device takes though it is no step shows clamped to the slider's range.
void LightingPage::showStep(const char* group, int value, int position)
{
    auto* front = m_form.require<QSlider>(qPrintable(QStringLiteral("slider%1").arg(QLatin1String(group))));
    auto* back = m_form.require<QSlider>(qPrintable(QStringLiteral("bgSlider%1").arg(QLatin1String(group))));
    // A position counts from the slider's minimum: with a minimum of 1, position 2 shows 3. A
    // negative position means the value is no step, and the value itself is shown.
    const int shown = position >= 0 ? front->minimum() + position : value;
    // Without the block, valueChanged would run the moved handler, which writes and saves in the
    // middle of a load or a reset. The back slider has no handler, so it needs no block.
    front->blockSignals(true);
    front->setValue(shown);
    back->setValue(shown);
    front->blockSignals(false);
}

void LightingPage::saveLighting()
{
    CommonSettingManager::instance()->setLightEffect(recordPrefix(),
                                                     LightingRecord::save(m_state, m_palette.checkedSlot()));
}

void LightingPage::applyLighting()
{
    // Callers update m_state and raise the flags before they come here. The record is saved
    // whatever becomes of the write.
    m_writer->write(m_state, m_changes);
    updateEffectControls();
    saveLighting();
}

void LightingPage::updateEffectControls()
{
    const LightingPageRow::Greying greying = m_row.greyingOf(m_state.effectId);
    // Runs over every group each time, so a group that the previous effect disabled is enabled
    // again when the new one allows it.
    for (const GroupWidget& group : kGroups)
        m_form.require<QWidget>(group.name)->setEnabled(!greying.disabled.testFlag(group.group));
    // The parameter is a reference to an array of exactly five names, so both tick tables must
    // keep five entries.
    const auto styleTicks = [&](const char* const(&ticks)[5], Group group) {
        for (const char* tick : ticks)
            m_form.require<QWidget>(tick)->setStyleSheet(greying.disabled.testFlag(group) ? kGreyedTick : kUsableTick);
    };
    styleTicks(kSpeedTicks, Group::Speed);
    styleTicks(kBrightnessTicks, Group::Brightness);
    if (auto* reset = m_form.find<QWidget>("btnResetDefault"))
        reset->setEnabled(true);
    // Only some forms have this cover. It is raised above its siblings so that it lies over the
    // controls it covers.
    if (auto* cover = m_form.find<QWidget>("bgDisable")) {
        cover->setVisible(greying.covered);
        if (greying.covered)
            cover->raise();
    }
}

void LightingPage::selectEffect(int effectId)
{
    // The id comes from a click in the group, so its button exists; a call with an id outside the
    // row's effects would get null here.
    QAbstractButton* button = m_effects->button(effectId);
    button->setChecked(true);
    m_state.effectId = effectId;
    m_changes.pattern = true;
    applyLighting();
    PageRoutines::logResultEvent(AnalyticsKeys::RgbEffect, effectNameOf(*button));
}

void LightingPage::onSpeedMoved(int value)
{
    auto* slider = m_form.require<QSlider>("sliderSpeed");
    m_form.require<QSlider>("bgSliderSpeed")->setValue(value);
    // The reverse of showStep(): the distance from the minimum is the index into the row's values,
    // so with a minimum of 1 the slider value 3 picks entry 2.
    m_state.speed = m_row.rules.speed.values.value(value - slider->minimum());
    m_changes.speed = true;
    applyLighting();
}

void LightingPage::onBrightnessMoved(int value)
{
    auto* slider = m_form.require<QSlider>("sliderBrightness");
    // The back slider is a separate widget and has to be moved along by hand. A drag over several
    // steps can run this handler, with its write and save, once for each step.
    m_form.require<QSlider>("bgSliderBrightness")->setValue(value);
    m_state.brightness = m_row.rules.brightness.values.value(value - slider->minimum());
    m_changes.brightness = true;
    applyLighting();
}

// Restore Defaults keeps the effect.
void LightingPage::resetToDefaults()
{
    m_state.takeColourOf(LightingState::kDefaultSlot);
    m_state.speed = m_row.freshSpeed;
    m_state.brightness = m_row.freshBrightness;
    m_palette.showDefaultColour();
    showStep("Speed", m_state.speed, m_row.rules.speed.positionOf(m_state.speed));
    showStep("Brightness", m_state.brightness,
             m_row.rules.brightness.positionOf(m_state.brightness));
    // showStep() moves the sliders without their handlers, so the flags are raised here and a
    // single applyLighting() writes all three together. The pattern flag is not raised, as the
    // effect stays.
    m_changes.colour = m_changes.speed = m_changes.brightness = true;
    applyLighting();
}

void LightingPage::onDynamicLightingDetect()
{
    if (m_controlType)
        m_controlType->onDynamicLightingDetect();
}

void LightingPage::retranslate()
{
    m_texts.apply([this](const char* key) { return text(key); });
    m_form.require<QLineEdit>("edR")->setText(QStringLiteral("0"));
    m_form.require<QLineEdit>("edG")->setText(QStringLiteral("152"));
    m_form.require<QLineEdit>("edB")->setText(QStringLiteral("255"));
    m_form.require<QWidget>("btnCustomColor_01")->setToolTip(QString());
    m_palette.retranslate();
}

bool LightingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only the front sliders are watched. Swallowing the wheel keeps a stray turn over them from
    // writing to the device.
    const bool slider = watched == m_speedSlider || watched == m_brightnessSlider;
    if (slider && event->type() == QEvent::Wheel)
        return true;
    // The palette gets every event of the colour image, not just turns of the mouse wheel, and the
    // event then goes on to the base class. Events of imgColorDroper, watched too, go to the base
    // class alone.
    if (watched == m_wheel)
        m_palette.filterWheelEvent(event);
    return DevicePage::eventFilter(watched, event);
}
