/*
 * Keeps a headphone slider and mute box in step with the device. init loads the device's values
 * before connecting the handlers, so loading them writes nothing back. Afterwards each change
 * hands the task thread the current controller, the volume and the mute state, then starts it.
 * Call init once, as a second call would connect the handlers twice.
 */
#include "pages/capture-info/HeadphoneSection.h"

#include "pages/capture-info/VX29TaskThread.h"
#include "pages/common/PageDevice.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The state record's status bit that tells a headphone is plugged into the box.
constexpr int kHeadphonePluggedBit = 5;

} // namespace

HeadphoneSection::HeadphoneSection(const Widgets& widgets, PageDevice& device, QObject* context)
    : m_widgets(widgets)
    , m_device(device)
    , m_context(context)
    , m_thread(new VX29TaskThread(context))
{
}

void HeadphoneSection::init()
{
    // The form's values seed the locals because the getters' results are not checked: an argument
    // left untouched keeps its seed.
    int minimum = m_widgets.volume->minimum();
    int maximum = m_widgets.volume->maximum();
    int step = m_widgets.volume->singleStep();
    int volume = m_widgets.volume->value();
    bool mute = m_widgets.mute->isChecked();
    if (PageDevice::Controller* controller = m_device.controller()) {
        controller->getHeadphoneVolumeRange(minimum, maximum, step);
        controller->getHeadphoneVolume(volume);
    }
    {
        const QSignalBlocker blocker(m_widgets.volume);
        // The range goes in before the value, since a slider clips to its range: 120 set under a
        // maximum of 99 would become 99.
        m_widgets.volume->setRange(minimum, maximum);
        m_widgets.volume->setSingleStep(step);
        m_widgets.volume->setValue(volume);
    }
    QObject::connect(m_widgets.volume, &QSlider::valueChanged, m_context, [this](int value) { onVolumeChanged(value); });
    if (PageDevice::Controller* controller = m_device.controller())
        controller->getHeadphoneVolumeMute(mute);
    {
        const QSignalBlocker blocker(m_widgets.mute);
        m_widgets.mute->setChecked(mute);
    }
    QObject::connect(m_widgets.mute, &QCheckBox::toggled, m_context, [this](bool on) { onMuteToggled(on); });
}

void HeadphoneSection::showState(const StatePolling::StateInfo& state)
{
    const bool plugged = state.statusBits[kHeadphonePluggedBit] != 0;
    m_widgets.volume->setEnabled(plugged);
    m_widgets.mute->setEnabled(plugged);
}

void HeadphoneSection::stopThread()
{
    // The stop request has to come first; wait() alone would block the caller until the thread
    // finished by itself.
    m_thread->stop();
    m_thread->wait();
}

// Moving to the minimum mutes, moving off it unmutes; the thread is given both targets, so it
// writes what the page shows.
void HeadphoneSection::onVolumeChanged(int value)
{
    m_thread->setController(m_device.controller());
    m_thread->setVolume(value);
    const bool atMinimum = value == m_widgets.volume->minimum();
    // Changing the box runs onMuteToggled within this call. Moving from 10 to a minimum of 0
    // checks it, and the nested handler already passes volume 0 with mute on; the lines below then
    // repeat the same targets.
    if (atMinimum)
        m_widgets.mute->setChecked(true);
    else if (m_widgets.mute->isChecked())
        m_widgets.mute->setChecked(false);
    m_thread->setMute(m_widgets.mute->isChecked());
    startThread();
}

void HeadphoneSection::onMuteToggled(bool on)
{
    // The controller is passed anew with each change, as the device may have been reopened since
    // the last one. The slider stays where it is when mute is toggled.
    m_thread->setController(m_device.controller());
    m_thread->setVolume(m_widgets.volume->value());
    m_thread->setMute(on);
    startThread();
}

// A page without a controller sends nothing.
void HeadphoneSection::startThread()
{
    if (m_device.controller())
        m_thread->start(QThread::InheritPriority);
}
