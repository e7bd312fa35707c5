#include "online/InstallerCopy.h"

#include "online/BackgroundRelease.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcInstallerCopy, "ordwell.online.download", QtInfoMsg)

constexpr size_t kCopyBlockBytes = 256 * 1024;
constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

// The source is opened without following a link and without waiting for a FIFO's writer, and
// must then be a regular file; the waiting is switched back on for the reads of the file. Its
// size as it was opened goes to size.
int openRegularFile(const QString& path, qint64& size)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return -1;
    }
    size = status.st_size;
    return descriptor;
}

bool writeAll(int descriptor, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Up to the size the file had when it was opened: a file that another program keeps growing
// cannot fill the memory, and a copy that differs from the file fails its check.
bool copyAll(int from, int to, qint64 size, const std::stop_token& stop)
{
    std::unique_ptr<char[]> block(new char[kCopyBlockBytes]);
    for (qint64 left = size; left > 0;) {
        if (stop.stop_requested())
            return false;
        const ssize_t read = ::read(from, block.get(), static_cast<size_t>(std::min<qint64>(left, kCopyBlockBytes)));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (!writeAll(to, block.get(), static_cast<size_t>(read)))
            return false;
        left -= read;
    }
    return true;
}

// Kernels that can refuse to run memory files (vm.memfd_noexec, Linux 6.3) must be told the
// file is meant to run; older kernels refuse the flag, which their headers may not name.
int createMemoryFile(const QByteArray& name)
{
    constexpr unsigned int kFlags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    constexpr unsigned int kMeantToRun = 0x0010U;  // MFD_EXEC
    const int executable = ::memfd_create(name.constData(), kFlags | kMeantToRun);
    if (executable >= 0 || errno != EINVAL)
        return executable;
    return ::memfd_create(name.constData(), kFlags);
}

}  // namespace

std::unique_ptr<InstallerCopy> InstallerCopy::make(const QString& sourcePath, std::stop_token stop,
                                                   qint64 sizeLimitBytes)
{
    qint64 size = 0;
    const int source = openRegularFile(sourcePath, size);
    if (source < 0) {
        qCWarning(lcInstallerCopy) << "cannot read the installer (no regular file?)" << sourcePath;
        return nullptr;
    }
    if (size > sizeLimitBytes) {
        qCWarning(lcInstallerCopy) << "the installer is larger than any download may be; nothing is copied"
                                   << sourcePath << size;
        ::close(source);
        return nullptr;
    }
    std::unique_ptr<InstallerCopy> copy(new InstallerCopy);
    const bool filled = copy->fillFrom(source, size, QFileInfo(sourcePath).fileName(), stop);
    ::close(source);
    if (!filled) {
        qCWarning(lcInstallerCopy) << (stop.stop_requested() ? "stopped the installer's copy" : "cannot copy the installer")
                                   << sourcePath;
        // Gigabytes copied before a stop take long to free, and whoever stopped the copy may be
        // waiting for this thread.
        releaseInBackground(std::move(copy));
        return nullptr;
    }
    return copy;
}

// The memory file keeps the download's name, which is all its link in /proc shows. The copy's
// file owns it from its creation, so that a copy that fails is freed as a whole copy is.
bool InstallerCopy::fillFrom(int source, qint64 size, const QString& fileName, const std::stop_token& stop)
{
    const int copy = createMemoryFile(QFile::encodeName(fileName));
    return copy >= 0 && m_file.open(copy, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
        && copyAll(source, copy, size, stop) && ::fcntl(copy, F_ADD_SEALS, kSeals) == 0
        && ::lseek(copy, 0, SEEK_SET) == 0;
}

QString InstallerCopy::startPath() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor());
}

bool InstallerCopy::setInheritable(bool inheritable) const
{
    return ::fcntl(descriptor(), F_SETFD, inheritable ? 0 : FD_CLOEXEC) == 0;
}
