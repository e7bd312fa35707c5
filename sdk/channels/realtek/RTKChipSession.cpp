/*
 * Keeps one shared session for the current platform backends and hands out their chip library,
 * transport, clock and lock folder. Controllers compare the device recorded here with their own
 * before a chip command, and record theirs after switching the port. Only current() takes a lock;
 * the other methods rely on their callers for it.
 */
#include "channels/realtek/RTKChipSession.h"


#include <mutex>

namespace KYTSDK {

bool RTKChipDevice::operator==(const RTKChipDevice& other) const
{
    return vendorId == other.vendorId && productId == other.productId && path == other.path;
}

std::shared_ptr<RTKChipSession> RTKChipSession::current()
{
    static std::mutex mutex;
    static std::weak_ptr<const Platform::PlatformBackends> sessionServices;
    static std::shared_ptr<RTKChipSession> session;
    const std::shared_ptr<const Platform::PlatformBackends> services = Platform::PlatformBackends::current();
    std::lock_guard<std::mutex> lock(mutex);
    // New backends get a new session, with no current device and the library not yet marked
    // initialized. Controllers built earlier keep the old session through their own pointer. The
    // mutex guards this choice only.
    if (!session || sessionServices.lock() != services) {
        session = std::make_shared<RTKChipSession>(services);
        sessionServices = services;
    }
    return session;
}

RTKChipSession::RTKChipSession(std::shared_ptr<const Platform::PlatformBackends> services)
    : m_services(std::move(services))
    , m_hid(m_services->hid())
    , m_lockFolder(m_services->chipLockFolder())
{
}

const std::filesystem::path& RTKChipSession::lockFolder() const
{
    return m_lockFolder;
}

void RTKChipSession::setLockFolder(const std::filesystem::path& folder)
{
    m_lockFolder = folder;
}

Platform::ChipLibrary* RTKChipSession::library() const
{
    return m_services->chipLibrary();
}

Platform::HidTransport& RTKChipSession::hid() const
{
    return *m_hid;
}

Platform::Clock& RTKChipSession::clock() const
{
    return m_services->clock();
}

const RTKChipDevice& RTKChipSession::currentChipDevice() const
{
    return m_currentChipDevice;
}

void RTKChipSession::setCurrentChipDevice(const RTKChipDevice& device)
{
    m_currentChipDevice = device;
}

bool RTKChipSession::isLibraryInitialized() const
{
    return m_libraryInitialized;
}

void RTKChipSession::markLibraryInitialized()
{
    m_libraryInitialized = true;
}

}  // namespace KYTSDK
