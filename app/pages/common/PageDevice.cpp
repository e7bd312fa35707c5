/*
 * Holds the key and id by which a page finds its device, and the controller its last open
 * returned. Each open hands m_pidKey to the cache, which may change it, so what is kept afterwards
 * decides what the next open matches.
 */
#include "pages/common/PageDevice.h"

#include "pages/common/PageRoutines.h"
#include "services/UtilityToolSdkManager.h"

PageDevice::PageDevice(const QString& pidKey, const QString& deviceId, const QString& nameFragment, Store store,
                       KeyAfterOpen keyAfterOpen)
    : m_pidKey(pidKey)
    , m_deviceId(deviceId)
    , m_nameFragment(nameFragment)
    , m_store(store)
    , m_keyAfterOpen(keyAfterOpen)
{
}

void PageDevice::reopen()
{
    reopen(m_keyAfterOpen);
}

void PageDevice::reopen(KeyAfterOpen keyAfterOpen)
{
    UtilityToolSdkManager* cache = UtilityToolSdkManager::instance();
    // Copied before the open, because the cache writes the matched path into m_pidKey; AsGiven
    // puts this copy back.
    const QString asked = m_pidKey;
    m_controller = m_store == Store::VX92Outputs ? cache->openVX92Device(m_pidKey, m_deviceId)
                                                 : cache->openDevice(m_pidKey, m_deviceId, m_nameFragment);
    switch (keyAfterOpen) {
    case KeyAfterOpen::CutAtInterfaceClass:
        m_pidKey = PageRoutines::cutPidKey(m_pidKey);
        break;
    case KeyAfterOpen::WholePath:
        break;
    case KeyAfterOpen::AsGiven:
        m_pidKey = asked;
        break;
    }
}

void PageDevice::reopenAs(const QString& deviceId)
{
    // The new id stays for later calls of reopen as well.
    m_deviceId = deviceId;
    reopen();
}
