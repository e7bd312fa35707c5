#pragma once

#include "pages/common/StatePolling.h"

class PageDevice;
class QCheckBox;
class QObject;
class QSlider;
class VX29TaskThread;

// The headphone volume and mute of a box that sets them over its extension unit: the slider's
// minimum is the muted position, and a task thread writes each change until the device reports
// it. The controls are usable only while the device reports a headphone plugged in.
class HeadphoneSection {
public:
    struct Widgets {
        QSlider* volume;
        QCheckBox* mute;
    };

    // context is the page: the thread is its child, the connections die with it.
    HeadphoneSection(const Widgets& widgets, PageDevice& device, QObject* context);

    // Reads range, volume and mute (a value the device does not give keeps the form's) and
    // connects the controls.
    void init();
    // Enables the controls by the headphone flag of a reading.
    void showState(const StatePolling::StateInfo& state);
    // Ends the task thread within one pass.
    void stopThread();

private:
    void onVolumeChanged(int value);
    void onMuteToggled(bool on);
    void startThread();

    Widgets m_widgets;
    PageDevice& m_device;
    QObject* m_context;
    VX29TaskThread* m_thread;
};
