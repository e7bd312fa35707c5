#pragma once

#include "kytsdk/KytDeviceController.h"
#include "kytsdk/KytKYTDeviceController.h"
#include "kytsdk/KytRTCDateTime.h"
#include "services/DeviceRecognition.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The program's device registry: starts the SDK, recognises the connected models from the
// SDK's lists (read afresh on every call), keeps the open device controllers and answers which
// application holds a camera. GUI thread only.
//
// Controllers: at most one open capture controller and one open webcam controller, keyed by
// device id, "_" and display name (a serial port by its id); the four VX92 outputs side by side
// in a cache of their own. A cached controller is probed before it is handed out and reopened
// when the probe fails. Controller objects are never destroyed during the run: a closed one
// stays valid for a page that still holds it.
class UtilityToolSdkManager : public QObject {
    Q_OBJECT

public:
    static UtilityToolSdkManager* instance();

    // Starts the SDK (warning level, delayed log, standard output); true on success.
    bool initSdk();

    // Device id to model for every recognised device, ordered by id.
    DeviceRecognition::DeviceMap getDeviceMap();
    bool hasDevice(QString text);
    QString getDeviceIdByPid(QString key);
    QString getDeviceNameById(QString id);
    QString getDeviceNameByPid(QString key);
    int getVX92Count();

    // Fills the two caller-owned, zero-filled 260-byte buffers with the application that holds
    // the camera whose path contains key, and the camera's current users.
    void getOccupyAppName(QString key, char* occupyingProcess, char* cameraUsers);
    // Four names, virtual cameras 1 to 4; empty where one is not installed.
    QStringList getVirtualCameraNames();

    using CaptureController = KYTSDK::Device::Controller::KytKYTDeviceController;
    using CameraController = KYTSDK::Device::Controller::KytDeviceController;

    // The controller of the device whose path contains key and whose id is id (and, with a
    // name, whose display name contains it); null when none matches. key becomes the matched
    // device's path. A controller whose open failed is handed out but not cached.
    CaptureController* openDevice(QString& key, QString id, QString name);
    // One VX92 output; outputs stay open side by side and nothing else is closed.
    CaptureController* openVX92Device(QString& key, QString id);
    // The camera-property controller of a webcam; a non-empty name matches nothing.
    CameraController* openKMDevice(QString& key, QString id, QString name);
    // Closes the capture controller (a KM87 camera's feature controller is left open) and
    // every VX92 output, and empties both caches.
    void closeDevices();
    void closeKMDevices();
    // At shut-down, once pages and workers have stopped and before KytCore::uninit: closes
    // everything still open, the KM87 controller that closeDevices spares included.
    void closeAllControllers();
    // After devices left and came back: every cached controller that fails its probe is opened
    // again in place, so that the pages holding it reach the device that came back; one that
    // cannot be opened leaves its cache. Marks the reopen as a failed probe does.
    void reopenLostControllers();
    // The cached capture controller; null when there is none.
    CaptureController* getCurrentController();

    // Set whenever a failed probe made a controller reopen; pages clear it.
    bool isDeviceReopened() const { return m_deviceReopened; }
    void setDeviceReopened(bool reopened) { m_deviceReopened = reopened; }

    // Now, as the capture boxes keep their clock: years since 1900, month 1 to 12.
    static KYTSDK::Device::Controller::KytRTCDateTime currentRTCDateTime();

private:
    UtilityToolSdkManager() = default;

    CaptureController* openSerialPort(QString& key, const QString& id, CaptureController* result);
    static void findAudioSource(QString& key, const QString& id);

    // The controller objects, kept apart from the caches so that a cache holds only
    // controllers that opened.
    struct ControllerPools;
    static ControllerPools& pools();

    bool m_deviceReopened = false;
    QMap<QString, CaptureController*> m_captureCache;
    QMap<QString, CameraController*> m_webcamCache;
    QMap<QString, CaptureController*> m_vx92Cache;
};
