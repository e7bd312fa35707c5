/*
 * Keeps the focus mode box, the slider and the Refocus button in step with the camera's focus
 * control and the chip register. At init both are read once and combined into the mode to show,
 * and only then are the signals connected. From then on a pick in the box writes the register
 * where the mode needs it, then the camera's control mode, then updates the widgets.
 */
#include "pages/webcam-info/KM63RChipFocus.h"

#include "pages/webcam-info/FixAutoFocusController.h"
#include "pages/webcam-info/WebcamForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include <optional>

using namespace KYTSDK::Device::Controller;

namespace {

// The chip register's values the page tells apart.
constexpr int kContinuous = 0x20;
constexpr int kOnce = 0x10;
constexpr int kCleared = 0x00;
constexpr int kUnread = -1;

} // namespace

KM63RChipFocus::KM63RChipFocus(WebcamPageParts& parts)
    : m_parts(parts)
    , m_modes(parts.form.combo(QStringLiteral("cbVideoFocus")))
    , m_focus(parts.form.slider(QStringLiteral("sliderVideoFocus")))
    , m_refocus(parts.form.button(QStringLiteral("btnReautoFocus")))
{
}

// The camera's focus mode and the chip's register together choose the mode shown; a pair the
// table does not name leaves the form (manual, with the slider and Refocus both shown).
void KM63RChipFocus::initFocusModes()
{
    // Stays -1 if the register can't be read, which matches no chip value: CONTROL_FLAG_AUTO then
    // shows no mode, while CONTROL_FLAG_MANUAL still gives Manual.
    int state = kUnread;
    FixAutoFocusController::instance()->getCurrentState(state);
    ControlFlag mode = ControlFlag(0);
    if (m_parts.cameraController)
        m_parts.cameraController->getControlMode(KYT_DEVICE_SETTING_FOCUS, mode);
    // Auto with 0x20 gives Continuous, auto with 0x10 or 0x00 gives Once; auto with 0x11 leaves
    // this empty.
    std::optional<Mode> shown;
    if (mode == CONTROL_FLAG_MANUAL)
        shown = Manual;
    else if (mode == CONTROL_FLAG_AUTO && state == kContinuous)
        shown = Continuous;
    else if (mode == CONTROL_FLAG_AUTO && (state == kCleared || state == kOnce))
        shown = Once;
    else if (mode != CONTROL_FLAG_AUTO && state == kCleared)
        shown = Manual;
    if (shown) {
        // Set before the connection below, so showing the mode found doesn't run
        // onFocusModeChanged and write to the device.
        m_modes->setCurrentIndex(*shown);
        show(*shown);
    }
    QObject::connect(m_modes, &QComboBox::currentIndexChanged, m_parts.page,
                     [this](int index) { onFocusModeChanged(index); });
    QObject::connect(m_refocus, &QPushButton::clicked, m_parts.page,
                     [] { FixAutoFocusController::instance()->setOnceAutoFocusMode(); });
}

void KM63RChipFocus::onFocusModeChanged(int index)
{
    // A box without a selection reports -1, which must not reach the device.
    if (index < Manual || index > Once)
        return;
    if (index == Continuous)
        FixAutoFocusController::instance()->setContinueAutoFocusMode();
    else if (index == Once)
        FixAutoFocusController::instance()->setOnceAutoFocusMode();
    if (m_parts.cameraController)
        m_parts.cameraController->setControlMode(KYT_DEVICE_SETTING_FOCUS,
                                                 index == Manual ? CONTROL_FLAG_MANUAL : CONTROL_FLAG_AUTO);
    show(Mode(index));
}

void KM63RChipFocus::show(Mode mode)
{
    m_focus->setVisible(mode != Once);
    m_focus->setEnabled(mode == Manual);
    m_refocus->setVisible(mode == Once);
}
