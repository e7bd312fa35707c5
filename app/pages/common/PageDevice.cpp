#include "pages/common/PageDevice.h"

#include "pages/common/PageRoutines.h"
#include "services/UtilityToolSdkManager.h"

PageDevice::PageDevice(const QString& pidKey, const QString& deviceId, const QString& nameFragment)
    : m_pidKey(pidKey)
    , m_deviceId(deviceId)
    , m_nameFragment(nameFragment)
{
}

void PageDevice::reopen()
{
    m_controller = UtilityToolSdkManager::instance()->openDevice(m_pidKey, m_deviceId, m_nameFragment);
    m_pidKey = PageRoutines::cutPidKey(m_pidKey);
}
