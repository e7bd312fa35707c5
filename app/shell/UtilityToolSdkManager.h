#pragma once

#include "shell/DeviceRecognition.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The program's device registry: starts the SDK, recognises the connected models from the
// SDK's lists (read afresh on every call) and answers which application holds a camera.
// GUI thread only.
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

private:
    UtilityToolSdkManager() = default;
};
