#pragma once

#include "pages/settings/CompatibilityLauncherRow.h"
#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class HdmiCompatibilityDialog;
class PageDevice;
class QWidget;

// What the launcher needs of the settings page that hosts it.
struct CompatibilityLauncherHost {
    QWidget* page = nullptr;  // parent of the boxes and of the dialog
    QString deviceId;
    TORV_DEVICE_TYPE type = TORV_DEVICE_COUNT;  // sent with the device's return
    // The page's controller, taken again after a write with the page's own rule for its key.
    PageDevice* device = nullptr;
    // The AP version the page read from the device; asked only where the row has a floor.
    std::function<QString()> firmwareVersion;
};

// The settings row's "Settings" button: opens the model's HDMI compatibility dialog once no
// capture application holds the device (and, where the row says so, its firmware is recent
// enough), and after a write takes a fresh controller and tells the window the device is back.
class CompatibilityLauncher : public QObject {
    Q_OBJECT

public:
    CompatibilityLauncher(const CompatibilityLauncherRow& row, CompatibilityLauncherHost host, QObject* parent);

    void openVideoSourceSetting();

    // The model's dialog, relaying its announcement of a write.
    static HdmiCompatibilityDialog* relayingDialog(TORV_DEVICE_TYPE type, QWidget* page, const QString& deviceId,
                                                   CompatibilityLauncher& launcher);
    // The model's dialog, whose announcements (if it makes any) the page does not pass on.
    static HdmiCompatibilityDialog* quietDialog(TORV_DEVICE_TYPE type, QWidget* page, const QString& deviceId,
                                                CompatibilityLauncher&);

signals:
    // The dialog starts writing: the device is about to leave the bus. The page answers with its
    // onStopRelink.
    void dialogWriting();
    void notifyCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);

private:
    bool firmwareTooOld() const;
    std::optional<int> runDialog();
    void reacquire();

    const CompatibilityLauncherRow& m_row;
    CompatibilityLauncherHost m_host;
};
