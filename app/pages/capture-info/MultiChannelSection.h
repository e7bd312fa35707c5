#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "services/FormTexts.h"

#include <QString>

#include <functional>

class DeviceStateWorker;
class PageDevice;
class QCheckBox;
class QLabel;
class QWidget;
class StatePolling;

// The multi-channel audio switch of the reference form. It is offered only with new enough
// firmware, by the row's gate: from 1.0.8.0 on with an HDMI input above 1.4, each shown with
// its icon and taken from the worker's runs; or from 1.161.2.0 on in region "cn" and 1.1.2.0
// elsewhere, read from the device once. A switch is refused while the maker's other capture
// applications run; otherwise the device switches its audio handling, which takes it away for
// a while: polling stops for 13 s behind a wait box, and the page reopens the device afterwards.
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

    MultiChannelSection(CaptureInfoPageRow::MultiChannelGate gate, const Widgets& widgets, PageDevice& device,
                        StatePolling& polling, const Hooks& hooks, FormTexts::Lookup text, QWidget* page);

    // Once the page has a controller: the gate and the device's setting where it is met.
    void init();
    // On the worker's gate, the requirements from its last completed run, and the device's
    // setting when both are met; nothing on the regional gate, which is read once.
    void showState();
    // The regional gate's note and icon in the installed language; nothing on the worker's.
    void showGate();
    void connectSwitch();

private:
    void readRegionalGate();
    void onMultiChannelToggled(bool checked);
    void refuse(bool checked, const QString& application);
    void carryOut(bool checked);

    CaptureInfoPageRow::MultiChannelGate m_gate;
    Widgets m_widgets;
    PageDevice& m_device;
    StatePolling& m_polling;
    Hooks m_hooks;
    FormTexts::Lookup m_text;
    QWidget* m_page;
    bool m_regionalGateRead = false;
    bool m_firmwareMet = false;
};
