/*
 * Forks two child processes that work against a program's installer copies until the object is
 * destroyed: one replaces the files by name, the other writes through descriptors that processes
 * hold open. They cover different cases, since a rename leaves an already open file untouched and
 * a write through a descriptor needs no name. Neither loop returns or reports anything; failed
 * steps are skipped and tried again on the next round.
 */
#include "InstallerSwapper.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeAll(int descriptor, const std::string& bytes)
{
    // Writing at offset 0 ignores the file position and does not shorten the file, so a longer
    // file keeps its tail; a partial write counts as failure.
    return ::pwrite(descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

template <typename Visit>
void forEachEntry(const std::string& folder, Visit visit)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        // Besides "." and "..", this hides the renamer's own ".swapped" file, which would
        // otherwise be visited as a target.
        if (entry->d_name[0] != '.')
            visit(std::string(entry->d_name));
    }
    ::closedir(listing);
}

// Puts the bytes at every file of the copy folders, each by a rename from a file of its own.
[[noreturn]] void renameForEver(const std::string& runtime, const std::string& bytes)
{
    const std::string spare = ".swapped";
    for (;;) {
        forEachEntry(runtime, [&](const std::string& name) {
            if (name.rfind("ordwell-installer-", 0) != 0)
                return;
            const std::string folder = runtime + "/" + name;
            forEachEntry(folder, [&](const std::string& file) {
                const std::string from = folder + "/" + spare;
                // Mode 0700 lets the file be executed by its owner once it has taken the
                // installer's name.
                const int descriptor = ::open(from.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0700);
                if (descriptor < 0)
                    return;
                const bool written = writeAll(descriptor, bytes);
                ::close(descriptor);
                // The rename swaps the name in one step, so whoever opens the path gets either the
                // old file or the complete new one. It also uses up the spare, which is why each
                // target gets a fresh one.
                if (written)
                    ::rename(from.c_str(), (folder + "/" + file).c_str());
            });
        });
    }
}

// Writes the bytes into every open copy: its memory file, or a file in a copy folder, made
// writable first where its mode is all that keeps it.
[[noreturn]] void writeForEver(const std::string& runtime, const std::string& installerName, const std::string& bytes)
{
    // The kernel shows such a link as "/memfd:setup.run (deleted)" for a memory file named
    // "setup.run", so targets are compared by prefix.
    const std::string memoryFile = "/memfd:" + installerName;
    const std::string copyFolders = runtime + "/ordwell-installer-";
    for (;;) {
        forEachEntry("/proc", [&](const std::string& process) {
            if (process.find_first_not_of("0123456789") != std::string::npos)
                return;
            const std::string descriptors = "/proc/" + process + "/fd";
            forEachEntry(descriptors, [&](const std::string& number) {
                const std::string link = descriptors + "/" + number;
                char target[4096];
                const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
                if (length <= 0)
                    return;
                // readlink adds no terminating null, so the string is built from the returned
                // length.
                const std::string named(target, static_cast<size_t>(length));
                if (named.rfind(memoryFile, 0) != 0 && named.rfind(copyFolders, 0) != 0)
                    return;
                ::chmod(link.c_str(), 0700);
                // Opening the link under /proc makes a new descriptor with its own access mode, so
                // a copy that its holder opened read-only can still be opened for writing if the
                // file permits it.
                const int descriptor = ::open(link.c_str(), O_WRONLY);
                if (descriptor < 0)
                    return;
                writeAll(descriptor, bytes);
                ::close(descriptor);
            });
        });
    }
}

// The loop ends with the test, however the test ends.
template <typename Loop>
pid_t forkLoop(Loop loop)
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect would send no signal; its changed process id
        // shows that, and the child leaves instead of looping on.
        if (::getppid() != parent)
            ::_exit(0);
        loop();
    }
    return child;
}

void stop(pid_t child)
{
    // A failed fork leaves -1 here, and kill with -1 would signal every process the user may
    // signal.
    if (child <= 0)
        return;
    ::kill(child, SIGKILL);
    // Waiting collects the killed child so it does not stay a zombie; an interrupted wait is
    // repeated.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

InstallerSwapper::InstallerSwapper(const QString& runtimeFolder, const QString& installerName, const QByteArray& otherBytes)
{
    const std::string runtime = QFile::encodeName(runtimeFolder).toStdString();
    const std::string name = QFile::encodeName(installerName).toStdString();
    const std::string bytes = otherBytes.toStdString();
    m_renamer = forkLoop([runtime, bytes] { renameForEver(runtime, bytes); });
    m_writer = forkLoop([runtime, name, bytes] { writeForEver(runtime, name, bytes); });
}

InstallerSwapper::~InstallerSwapper()
{
    stop(m_renamer);
    stop(m_writer);
}
