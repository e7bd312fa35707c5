/*
 * Asks the shared controller cache for the device on each open() and keeps the answer, so a null
 * replaces an earlier controller too.
 */
#include "pages/lighting/LightingDevice.h"

#include "services/UtilityToolSdkManager.h"

LightingDevice::LightingDevice(const QString& pidKey, const QString& devicePath, const QString& friendlyName)
    : m_pidKey(pidKey)
    , m_devicePath(devicePath)
    , m_friendlyName(friendlyName)
{
}

LightingDevice::Controller* LightingDevice::open()
{
    m_controller = UtilityToolSdkManager::instance()->openDevice(m_pidKey, m_devicePath, m_friendlyName);
    return m_controller;
}
