/*
 * Answers questions about the connected devices without keeping anything between calls: each
 * device lookup fetches the SDK's lists anew and hands them to DeviceRecognition. Camera occupancy
 * and virtual camera names take other routes, through a library in the program's folder and
 * through the device inventory.
 */
#include "services/UtilityToolSdkManager.h"

#include "kytsdk/KytCore.h"
#include "platform/DeviceInventory.h"
#include "services/SdkDeviceLists.h"
#include "services/VirtualCameraNames.h"
#include "services/VistrelOccupancyQuery.h"

#include <QCoreApplication>

UtilityToolSdkManager* UtilityToolSdkManager::instance()
{
    // Created on the first call and never deleted, so no destructor runs during static destruction
    // at exit.
    static UtilityToolSdkManager* const manager = new UtilityToolSdkManager;
    return manager;
}

bool UtilityToolSdkManager::initSdk()
{
    // The SDK reports success as 0, turned into true here.
    return KYTSDK::KytCore::init(KYTSDK::Log::WARNING, KYTSDK::Log::DELAYED, nullptr) == 0;
}

DeviceRecognition::DeviceMap UtilityToolSdkManager::getDeviceMap()
{
    return DeviceRecognition::recognise(SdkDeviceLists::videoSources(), SdkDeviceLists::audioSources(),
                                        SdkDeviceLists::serialPorts());
}

bool UtilityToolSdkManager::hasDevice(QString text)
{
    return DeviceRecognition::hasDevice(SdkDeviceLists::videoSources(), text);
}

QString UtilityToolSdkManager::getDeviceIdByPid(QString key)
{
    return DeviceRecognition::deviceIdByPid(SdkDeviceLists::videoSources(), key);
}

QString UtilityToolSdkManager::getDeviceNameById(QString id)
{
    return DeviceRecognition::deviceNameById(SdkDeviceLists::videoSources(), id);
}

QString UtilityToolSdkManager::getDeviceNameByPid(QString key)
{
    return DeviceRecognition::deviceNameByPid(SdkDeviceLists::videoSources(), key);
}

int UtilityToolSdkManager::getVX92Count()
{
    return DeviceRecognition::vx92Count(SdkDeviceLists::videoSources());
}

void UtilityToolSdkManager::getOccupyAppName(QString key, char* occupyingProcess, char* cameraUsers)
{
    // The executable's folder, not the working directory, so the result does not depend on where
    // the program was started.
    VistrelOccupancyQuery(QCoreApplication::applicationDirPath()).query(key, occupyingProcess, cameraUsers);
}

QStringList UtilityToolSdkManager::getVirtualCameraNames()
{
    return VirtualCameraNames::find(DeviceInventory::current());
}

