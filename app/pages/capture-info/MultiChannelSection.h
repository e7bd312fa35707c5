#pragma once

#include <QString>

#include <functional>

class DeviceStateWorker;
class PageDevice;
class QCheckBox;
class QLabel;
class QWidget;
class StatePolling;

// The multi-channel audio switch of the reference page. It is offered only with firmware from
// 1.0.8.0 on and an HDMI input above 1.4, each shown with its icon. A switch is refused while
// the maker's other capture applications run; otherwise the device switches its audio
// handling, which takes it away for a while: polling stops for 13 s behind a wait box, and
// the page reopens the device afterwards.
class MultiChannelSection {
public:
    struct Widgets {
        QWidget* switchRow;
        QCheckBox* multiAudio;
        QLabel* firmwareIcon;
        QLabel* firmwareInfo;
        QLabel* hdmiIcon;
        QLabel* hdmiInfo;
    };
    struct Hooks {
        std::function<void()> announceSwitch;       // raises notifyMultiChannelChanged
        std::function<void()> reacquireController;  // reopens the device and hands it on
    };

    MultiChannelSection(const Widgets& widgets, PageDevice& device, StatePolling& polling, const Hooks& hooks,
                        QWidget* page);

    // The requirements from the worker's last completed run, and the device's setting when
    // both are met.
    void showState();
    void connectSwitch();

private:
    void onMultiChannelToggled(bool checked);
    void refuse(bool checked, const QString& application);
    void carryOut(bool checked);

    Widgets m_widgets;
    PageDevice& m_device;
    StatePolling& m_polling;
    Hooks m_hooks;
    QWidget* m_page;
};
