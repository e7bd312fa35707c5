/*
 * Keeps the exposure effect, AI framing, detection and microphone noise reduction of the camera in
 * step with the form, and lets framing go with neither HDR nor noise reduction. The init methods
 * copy the camera's state into the widgets and then connect them; initBeforeImage has to come
 * first, because the other two read the framing switch it sets. From then on a changed widget runs
 * its handler, which writes to the camera and resets the widget it excludes, so that the other
 * widget's own handler does the rest. Either controller may be null: the camera write is then
 * skipped.
 */
#include "pages/webcam-info/KM89AiControls.h"

#include "pages/webcam-info/WebcamForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using namespace KYTSDK::Device::Controller;

namespace {

// The values are the item indices of cbExposureEffect, so they must follow the order in which
// WebcamForm::exposureEffectRow adds the items.
enum Effect { AutoExposure = 0, ManualExposure = 1, FaceExposure = 2, HighDynamicRange = 3 };

// The sensitivity box lists Low, Medium, High; the camera counts 0 as the highest.
constexpr int kSensitivityCount = 3;
// The mapping is its own inverse and serves both reading and writing: index 0 (Low) gives level 2,
// and level 2 gives index 0. Nothing is clamped here, so callers check the range first.
int sensitivityOf(int index)
{
    return kSensitivityCount - 1 - index;
}

constexpr KytAFStatus kDetectionPaused = KytAFStatus(0);
constexpr KytAFStatus kDetectionRunning = KytAFStatus(1);

} // namespace

// Widgets are looked up by name once, so the form must be complete by now. The parts are held by
// reference and must outlive this object.
KM89AiControls::KM89AiControls(WebcamPageParts& parts)
    : m_parts(parts)
    , m_framing(parts.form.checkBox(QStringLiteral("ckbAiFraming")))
    , m_reminder(parts.form.checkBox(QStringLiteral("ckbAiReminder")))
    , m_noiseReduction(parts.form.checkBox(QStringLiteral("ckbAudioNoiseReduction")))
    , m_effects(parts.form.combo(QStringLiteral("cbExposureEffect")))
    , m_sensitivity(parts.form.combo(QStringLiteral("cbSensitivity")))
    , m_effectNotice(parts.form.label(QStringLiteral("lblExposureEffectInfo")))
{
}

// A failed read of framing or of the reminder counts as off; of sensitivity or detection,
// it leaves the form.
void KM89AiControls::initBeforeImage()
{
    KytKYTDeviceController* feature = m_parts.featureController;
    bool framing = false;
    if (feature)
        feature->getAutoFramingMode(framing);
    {
        // The form builds this switch checked, so unchecking it would send toggled to anything
        // already listening.
        const QSignalBlocker blocker(m_framing);
        m_framing->setChecked(framing);
    }
    m_parts.form.widget(QStringLiteral("widgetAiFramingMothod"))->setEnabled(framing);
    m_parts.form.label(QStringLiteral("lblAiFramingNotice"))->setEnabled(framing);
    // Only the disabling is done here; initExposureEffect decides whether the row is enabled.
    if (framing)
        m_parts.form.widget(QStringLiteral("widgetFieldView"))->setEnabled(false);
    // With the page as context, Qt drops the connection when the page dies. The lambda holds this,
    // which must therefore stay valid while the page can still receive the signal.
    QObject::connect(m_framing, &QCheckBox::toggled, m_parts.page, [this](bool on) { onAiFramingToggled(on); });

    KytAFSensitivity level{};
    // A level outside 0 to 2 would map to an index the box doesn't have. The box is connected only
    // afterwards, so showing the level doesn't write it back.
    if (feature && feature->getAutoFramingSensitivity(level) == 0 && level >= 0 && level < kSensitivityCount)
        m_sensitivity->setCurrentIndex(sensitivityOf(level));
    QObject::connect(m_sensitivity, &QComboBox::currentIndexChanged, m_parts.page,
                     [this](int index) { onSensitivityChanged(index); });

    showDetection();
    QObject::connect(m_parts.form.button(QStringLiteral("btnAiFramingDetect")), &QPushButton::clicked, m_parts.page,
                     [this] { onAiFramingDetectClicked(); });

    bool reminder = false;
    if (feature)
        feature->getAutoFramingOSDMode(reminder);
    {
        const QSignalBlocker blocker(m_reminder);
        m_parts.form.widget(QStringLiteral("widgetAiReminder"))->setEnabled(framing);
        // The reminder depends on framing: with framing off the box shows off even if the camera
        // reports it on, and the camera's own setting isn't touched.
        m_reminder->setChecked(framing && reminder);
    }
    QObject::connect(m_reminder, &QCheckBox::toggled, m_parts.page, [this](bool on) {
        if (m_parts.featureController)
            m_parts.featureController->setAutoFramingOSDMode(on);
    });
}

// Auto exposure shows face exposure or HDR when the camera reports it (face exposure wins);
// manual exposure ignores both flags. A failed mode read leaves the form.
void KM89AiControls::initExposureEffect()
{
    ControlFlag mode{};
    const bool modeRead = m_parts.cameraController
        && m_parts.cameraController->getControlMode(KYT_DEVICE_SETTING_EXPOSURE, mode) == 0;
    bool face = false;
    bool hdr = false;
    if (m_parts.featureController) {
        m_parts.featureController->getFaceAutoFocusMode(face);
        m_parts.featureController->getHDRMode(hdr);
    }
    if (modeRead && mode == CONTROL_FLAG_AUTO) {
        // With both flags set the result is 2, face exposure; with only hdr set it is 3.
        const int effect = face ? FaceExposure : hdr ? HighDynamicRange : AutoExposure;
        m_effects->setCurrentIndex(effect);
        showEffectNotice(effect);
        if (effect == HighDynamicRange)
            m_parts.form.widget(QStringLiteral("widgetFieldView"))->setEnabled(false);
        else
            setFieldOfViewFree();
        m_parts.form.widget(QStringLiteral("widgetExposure"))->setEnabled(false);
        m_parts.form.widget(QStringLiteral("widgetGain"))->setEnabled(false);
    } else if (modeRead && mode == CONTROL_FLAG_MANUAL) {
        // The field of view isn't touched for manual exposure: it keeps the state initBeforeImage
        // gave it.
        m_effects->setCurrentIndex(ManualExposure);
        showEffectNotice(ManualExposure);
        m_parts.form.widget(QStringLiteral("widgetExposure"))->setEnabled(true);
        m_parts.form.widget(QStringLiteral("widgetGain"))->setEnabled(true);
    }
    // Connected after the index is set, so that opening the page doesn't write the effect back to
    // the camera.
    QObject::connect(m_effects, &QComboBox::currentIndexChanged, m_parts.page,
                     [this](int index) { onExposureEffectChanged(index); });
}

// Building the page while AI framing is on switches the microphone's noise reduction off:
// the one camera write of the construction.
void KM89AiControls::initAfterImage()
{
    QLabel* notice = m_parts.form.label(QStringLiteral("lblAudioNRInfo"));
    bool on = false;
    if (m_parts.featureController)
        m_parts.featureController->getActiveNoiseReductionMode(on);
    {
        const QSignalBlocker blocker(m_noiseReduction);
        if (m_framing->isChecked()) {
            // The flag can be true only after a read through the feature controller, so the
            // pointer needs no check of its own here.
            if (on) {
                m_parts.featureController->setActiveNoiseReductionMode(false);
                notice->setEnabled(false);
            }
            m_noiseReduction->setChecked(false);
        } else {
            m_noiseReduction->setChecked(on);
            notice->setEnabled(on);
        }
    }
    QObject::connect(m_noiseReduction, &QCheckBox::toggled, m_parts.page,
                     [this](bool checked) { onAudioNoiseReductionToggled(checked); });
}

void KM89AiControls::retranslated()
{
    showEffectNotice(m_effects->currentIndex());
    showDetection();
}

// Runs for the user's choice and also when onAiFramingToggled resets the box. An index of -1, an
// empty selection, is ignored.
void KM89AiControls::onExposureEffectChanged(int index)
{
    if (index < AutoExposure || index > HighDynamicRange)
        return;
    // HDR takes the picture whole: framing goes off first, through its own handler.
    if (index == HighDynamicRange && m_framing->isChecked())
        m_framing->setChecked(false);
    // Face exposure and HDR both run on top of automatic exposure; only index 1 asks for manual.
    if (m_parts.cameraController)
        m_parts.cameraController->setControlMode(KYT_DEVICE_SETTING_EXPOSURE,
                                                 index == ManualExposure ? CONTROL_FLAG_MANUAL : CONTROL_FLAG_AUTO);
    if (m_parts.featureController) {
        // Both flags are written on each change, so leaving face exposure or HDR also clears its
        // flag.
        m_parts.featureController->setFaceAutoFocusMode(index == FaceExposure);
        m_parts.featureController->setHDRMode(index == HighDynamicRange);
    }
    showEffectNotice(index);
    // This must follow the framing switch-off above, whose handler enables the field of view
    // again.
    if (index == HighDynamicRange)
        m_parts.form.widget(QStringLiteral("widgetFieldView"))->setEnabled(false);
    else
        setFieldOfViewFree();
    m_parts.form.widget(QStringLiteral("widgetExposure"))->setEnabled(index == ManualExposure);
    m_parts.form.widget(QStringLiteral("widgetGain"))->setEnabled(index == ManualExposure);
}

void KM89AiControls::onAiFramingToggled(bool on)
{
    KytKYTDeviceController* feature = m_parts.featureController;
    QWidget* reminderRow = m_parts.form.widget(QStringLiteral("widgetAiReminder"));
    if (!on) {
        if (feature)
            feature->setAutoFramingMode(false);
        m_parts.form.widget(QStringLiteral("widgetAiFramingMothod"))->setEnabled(false);
        m_parts.form.label(QStringLiteral("lblAiFramingNotice"))->setEnabled(false);
        // If the box was checked, this sends toggled, and the lambda from initBeforeImage switches
        // the reminder off in the camera.
        m_reminder->setChecked(false);
        reminderRow->setEnabled(false);
        m_parts.form.widget(QStringLiteral("widgetFieldView"))->setEnabled(true);
        return;
    }
    // Leaving HDR through the box lets onExposureEffectChanged clear it in the camera before
    // framing starts. The framing switch is already checked at that point, so setFieldOfViewFree
    // leaves the field of view disabled.
    if (m_effects->currentIndex() == HighDynamicRange)
        m_effects->setCurrentIndex(AutoExposure);
    if (feature)
        feature->setAutoFramingMode(true);
    m_parts.form.widget(QStringLiteral("widgetAiFramingMothod"))->setEnabled(true);
    m_parts.form.label(QStringLiteral("lblAiFramingNotice"))->setEnabled(true);
    reminderRow->setEnabled(true);
    m_parts.form.widget(QStringLiteral("widgetFieldView"))->setEnabled(false);
    // Reaches the camera through onAudioNoiseReductionToggled if the box was on. That handler
    // touches framing only when turned on, so the two don't call each other in a circle.
    m_noiseReduction->setChecked(false);
}

void KM89AiControls::onSensitivityChanged(int index)
{
    if (m_parts.featureController && index >= 0 && index < kSensitivityCount)
        m_parts.featureController->setAutoFramingSensitivity(KytAFSensitivity(sensitivityOf(index)));
}

// The button tells what the next click does: start a paused detection or pause a running one.
void KM89AiControls::onAiFramingDetectClicked()
{
    // The state is read afresh on each click instead of being taken from the button's text. The
    // start value -1 matches neither known state.
    KytAFStatus status = KytAFStatus(-1);
    if (!m_parts.featureController || m_parts.featureController->getAutoFramingStatus(status) != 0)
        return;
    QPushButton* detect = m_parts.form.button(QStringLiteral("btnAiFramingDetect"));
    if (status == kDetectionPaused) {
        m_parts.featureController->setAutoFramingStatus(kDetectionRunning);
        detect->setText(m_parts.text("LAB_PAUSE_DETECTION"));
    } else if (status == kDetectionRunning) {
        m_parts.featureController->setAutoFramingStatus(kDetectionPaused);
        detect->setText(m_parts.text("LAB_START_DETECTION"));
    }
}

void KM89AiControls::onAudioNoiseReductionToggled(bool on)
{
    if (m_parts.featureController)
        m_parts.featureController->setActiveNoiseReductionMode(on);
    // Unchecking runs the off branch of onAiFramingToggled, which doesn't touch noise reduction.
    if (on)
        m_framing->setChecked(false);
    m_parts.form.label(QStringLiteral("lblAudioNRInfo"))->setEnabled(on);
}

void KM89AiControls::showEffectNotice(int index)
{
    // Automatic and manual exposure have no notice, nor has index -1: the null key empties the
    // label.
    const char* key = index == FaceExposure ? "LAB_FACE_AUTO_INFO" : index == HighDynamicRange ? "LAB_HDR_NOTICE" : nullptr;
    m_effectNotice->setText(key ? m_parts.text(key) : QString());
}

// The detection's state read now: a failed read or another value leaves the button's text.
void KM89AiControls::showDetection()
{
    KytAFStatus status = KytAFStatus(-1);
    if (!m_parts.featureController || m_parts.featureController->getAutoFramingStatus(status) != 0)
        return;
    QPushButton* detect = m_parts.form.button(QStringLiteral("btnAiFramingDetect"));
    if (status == kDetectionPaused)
        detect->setText(m_parts.text("LAB_START_DETECTION"));
    else if (status == kDetectionRunning)
        detect->setText(m_parts.text("LAB_PAUSE_DETECTION"));
}

// For effects other than HDR, framing alone decides whether the field of view can be changed.
void KM89AiControls::setFieldOfViewFree()
{
    m_parts.form.widget(QStringLiteral("widgetFieldView"))->setEnabled(!m_framing->isChecked());
}
