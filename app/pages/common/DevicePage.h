#pragma once

#include "pages/common/PageDevice.h"
#include "pages/common/StatePolling.h"
#include "services/DeviceCdcState.h"

#include <QWidget>

// A page shown beside the device list for one device: the operations the list calls on it by
// name, and the device and state polling those operations act on. A page that does not poll
// never starts its timer, and the timer operations then do nothing.
class DevicePage : public QWidget {
    Q_OBJECT

public:
    Q_INVOKABLE void stopStateTimer();
    // Switching the troubleshooting log on or off stops polling; once it is on or off the
    // device is opened again and polling resumes.
    Q_INVOKABLE void onCdcState(DEVICE_CDC_STATE state);
    // Sets the texts of the installed language again, keeping what the page shows.
    Q_INVOKABLE virtual void retranslate() = 0;
    // Stops polling and the worker at once, for a page that is taken off the screen before it
    // is deleted: the next page may open the same device.
    Q_INVOKABLE void releaseDevice();

protected:
    DevicePage(QWidget* parent, const PageDevice& device, int statePeriodMs = StatePolling::kStatePeriodMs);

    // After onCdcState has opened the device again, for parts that hold its controller.
    virtual void deviceReopened() {}
    // In releaseDevice, for parts that run threads of their own on the device.
    virtual void deviceReleased() {}

    PageDevice& device() { return m_device; }
    StatePolling& polling() { return m_polling; }

private:
    PageDevice m_device;
    StatePolling m_polling;
};
