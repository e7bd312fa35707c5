#include "platform/WinNamedMutex.h"

#include "core/LogSite.h"
#include "core/LogTags.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KYTSDK::Platform {

namespace {

constexpr const char* kTag = LogTags::kWinNamedMutex;
constexpr const char* kGlobalPrefix = "Global\\";
constexpr const char* kSystemLockFolder = "/run/lock";

// One per lock file for the whole process, never destroyed (controllers may close at exit).
std::mutex& processMutexFor(const std::filesystem::path& file)
{
    static std::mutex* const registryMutex = new std::mutex;
    static auto* const mutexes = new std::map<std::string, std::mutex>;
    std::lock_guard<std::mutex> lock(*registryMutex);
    return (*mutexes)[file.string()];
}

// A name that stays one file inside the folder.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

WinNamedMutex::WinNamedMutex(const std::string& name, const std::filesystem::path& folder)
    : m_name(kGlobalPrefix + name)
    , m_file(folder / (name + ".lock"))
    , m_processMutex(processMutexFor(m_file))
{
    if (isPlainFileName(name))
        openFile();
    if (m_descriptor < 0)
        KYT_LOG(Log::WARNING, kTag, "Failed to open lock file %s", m_file.c_str());
}

WinNamedMutex::~WinNamedMutex()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void WinNamedMutex::openFile()
{
    // Read-only is enough for flock and lets processes of other users share a file created by
    // the first one. No symbolic links, and nothing but a regular file: the folder is
    // world-writable, and opening a planted FIFO would block.
    const int descriptor = ::open(m_file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

bool WinNamedMutex::isOpen() const
{
    return m_descriptor >= 0;
}

const std::string& WinNamedMutex::name() const
{
    return m_name;
}

const std::filesystem::path& WinNamedMutex::file() const
{
    return m_file;
}

void WinNamedMutex::lock()
{
    m_processMutex.lock();
    if (m_descriptor < 0)
        return;
    while (::flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

void WinNamedMutex::unlock()
{
    if (m_descriptor >= 0)
        ::flock(m_descriptor, LOCK_UN);
    m_processMutex.unlock();
}

std::filesystem::path WinNamedMutex::defaultFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory(kSystemLockFolder, error) && ::access(kSystemLockFolder, W_OK) == 0)
        return kSystemLockFolder;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : temporary;
}

}  // namespace KYTSDK::Platform
