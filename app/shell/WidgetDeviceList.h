#pragma once

#include "online/KytSystemInfoV4Thread.h"
#include "pages/common/DevicePage.h"
#include "services/DeviceCdcState.h"
#include "services/DeviceRecognition.h"
#include "services/TorvDeviceType.h"

#include "kytsdk/KytDeviceEvent.h"
#include "kytsdk/KytDeviceType.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

class DlgNetworkMessageBox;
class QListWidgetItem;
class WidgetDeviceListCell;

namespace Ui {
class WidgetDeviceList;
}

// Page 0 of the main window: a strip with one entry per recognised device and, under it, the
// device-information page of the shown device. It follows hot-plug: events are debounced
// for 2500 ms, then the device map is read again, the strip rebuilt, and the shown device
// kept or replaced. GUI thread only, except hotplugCallback.
class WidgetDeviceList : public QWidget {
    Q_OBJECT

public:
    static constexpr int DebounceMs = 2500;
    static constexpr int UsbSpeedBusyMs = 6500;
    static constexpr int ReenumerationBusyMs = 12000;
    static constexpr int PickDelayMs = 300;

    explicit WidgetDeviceList(QWidget* parent = nullptr);
    ~WidgetDeviceList() override;

    void onCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    // A device switches its troubleshooting log recording and re-enumerates: hot-plug
    // events are dropped for the next 12000 ms.
    void updateDebugState();
    void retranslate();
    // For shut-down, before the SDK stops: deregisters the hot-plug callback (once this
    // returns the SDK never calls it again), drops a pending handling and releases the
    // shown page. Idempotent.
    void shutDown();

    QString currentDeviceId() const { return m_currentDeviceId; }
    TORV_DEVICE_TYPE currentType() const { return m_currentType; }
    DevicePage* currentPage() const { return m_currentPage; }

    // Runs on the SDK's notification threads with the SDK's callback lock held: it only
    // logs and posts a queued call into the list's thread.
    static void hotplugCallback(KYTSDK::Device::KytDeviceType type, KYTSDK::Device::KytDeviceEvent event,
                                const char* deviceId, void* userData);

signals:
    void onTorvDeviceChanged(TORV_DEVICE_TYPE type, QString deviceId);
    void onTorvDeviceInsertorRemove();
    void notifyExitApp();
    void notifyUpgradeFW();
    void notifyRenameDevice(QString pid);
    void notifyDeleteDevice(QString pid);

public slots:
    void onListViewSelected(const QModelIndex& index);
    void onDeviceInsert();
    void onDeviceRemove();
    void onUpgradeFW();
    void onExitApp();
    void onChangedUsbSpeed();
    void onMultiChannelChanged();

private:
    void handleHotplugBurst();
    void restartDebounce(const char* eventName);
    bool inOwnBusyWindow(const QString& deviceId) const;
    void openBusyWindow(int ms, const char* endText);
    void showPicked(const QString& deviceId);
    void showListed(const QString& deviceId);
    WidgetDeviceListCell* cellAt(int row) const;
    void initUEC();
    void logDeviceModels();
    void refreshList();
    void addEntry(const QString& deviceId, TORV_DEVICE_TYPE type, int index);
    void addCell(const QString& deviceId, TORV_DEVICE_TYPE type, int index);
    void selectCurrentRow();
    bool renameBoxOpen() const;
    void endRenameBoxesOfDevicesGone();
    void refreshAfterRename();
    void showFirstDevice();
    void showDeviceInfo(TORV_DEVICE_TYPE type, QString deviceId);
    void releaseCurrentPage();
    void stopStateTimer();
    void restartStateTimer();
    void renameDevice(const QString& deviceId, TORV_DEVICE_TYPE type, const QString& newName);
    void deleteDevice(TORV_DEVICE_TYPE type);

    std::unique_ptr<Ui::WidgetDeviceList> m_ui;
    DeviceRecognition::DeviceMap m_deviceMap;
    QString m_currentDeviceId;
    TORV_DEVICE_TYPE m_currentType = TORV_DEVICE_COUNT;
    QPointer<DevicePage> m_currentPage;
    QPointer<QObject> m_debounceTimer;
    // Shown from a pick until the picked device's page is up.
    QPointer<DlgNetworkMessageBox> m_waitingBox;
    // Describes the PC for the "SystemInfoPC" event once the user agreed; waited for on
    // destruction.
    KytSystemInfoV4Thread m_systemInfoThread;
    bool m_busy = false;
    // One entry per busy window that has not ended: the device shown when it opened.
    QStringList m_busyWindowDevices;
    // A busy window dropped an event, or a look found the shown device away inside a window of
    // its own, since the list last looked at the devices.
    bool m_lookOwed = false;
    // Picks whose step has not run yet: the last one closes the waiting box.
    int m_picksPending = 0;
    // One of them stopped the shown page's polling, which a pick that shows nothing restarts.
    bool m_pickStoppedPolling = false;
    // After shut-down no pick, hot-plug event or rename passes.
    bool m_shutDown = false;
    // A rebuild waits for the end of a cell's rename box.
    bool m_refreshAfterRename = false;
    std::int32_t m_hotplugId = 0;
};
