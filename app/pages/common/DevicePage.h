#pragma once

#include "pages/common/PageDevice.h"
#include "pages/common/StatePolling.h"
#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

#include <QString>
#include <QWidget>

#include <optional>

// Every page the window hosts: the device-information page beside the device list, the extra
// page and the settings page. It holds what the window and the device list call on a page and
// the signals they listen to; each page raises those its model's rows say the shell connects.
// The hooks do nothing unless the page has them. A page built with a device to poll has the
// base hold that device and its state polling and answer the timer hooks for it; a page that
// polls nothing of the base's never starts a timer through it.
class DevicePage : public QWidget {
    Q_OBJECT

public:
    // Sets the texts of the installed language again, keeping what the page shows.
    Q_INVOKABLE virtual void retranslate() {}
    // Ticks the page's consent box exactly when the usage-statistics consent is stored.
    Q_INVOKABLE virtual void updateUecImprovement() {}
    // Stops the state timer where the base polls the page's device.
    Q_INVOKABLE virtual void stopStateTimer();
    // Starts it again at its period, after a stop that nothing else undoes.
    void restartStateTimer();
    // Whether the state timer where the base polls the page's device runs now.
    bool pollsState() const;
    // Switching the troubleshooting log on or off stops polling; once it is on or off the
    // device is opened again and polling resumes. Only on a page whose device the base polls
    // and that follows these switches.
    Q_INVOKABLE virtual void onCdcState(DEVICE_CDC_STATE state);
    // Stops the page's timers and threads at once, for a page that is taken off the screen
    // before it is deleted: the next page may open the same device.
    Q_INVOKABLE virtual void releaseDevice();

    // Takes the page off the screen at once and deletes it after the window's repaint, and not
    // before the modal dialogs and local loops that it runs (ModalRun) have returned into it.
    // Its device resources go at once, through releaseDevice: the next page may need the same
    // device. Whatever the page has scheduled is cancelled: a start still to come would take
    // the next page's device.
    void releasePage();

signals:
    // To the device list.
    void notifyExitApp();
    void notifyChangedUsbSpeed();
    void notifyMultiChannelChanged();
    void notifyHdcpChanged();
    void notifyLinkModeChanged();
    // To the main window.
    void notifyUpgradeTip(bool show);
    void notifyUpgradeApp();
    void notifyTranslateUpdate();
    void notifyDebugState(QString serial, bool enable);
    void notifyCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);

protected:
    // A page whose device, if any, the page keeps itself.
    explicit DevicePage(QWidget* parent);
    // A page whose device the base holds and polls; followsCdcState: onCdcState acts on it.
    DevicePage(QWidget* parent, const PageDevice& device, bool followsCdcState,
               int statePeriodMs = StatePolling::kStatePeriodMs);

    // After onCdcState has opened the device again, for parts that hold its controller.
    virtual void deviceReopened() {}
    // In releaseDevice, for parts that run threads of their own on the device.
    virtual void deviceReleased() {}

    // Only on a page built with a device to poll.
    PageDevice& device() { return *m_device; }
    StatePolling& polling() { return *m_polling; }

private:
    std::optional<PageDevice> m_device;
    std::optional<StatePolling> m_polling;
    bool m_followsCdcState = false;
};
