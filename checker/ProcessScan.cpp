/*
 * Finds the applications that have a given device node open by walking the process folders below
 * the proc root. For each process it compares the open descriptors with the node's identity, then
 * works out a name and checks whether the node is also mapped into memory. Mapped holders come
 * first in the result, and each application appears once. Processes that cannot be read are left
 * out and traced, so an empty result does not prove that nobody holds the node.
 */
#include "ProcessScan.h"

#include "TraceLog.h"

#include "shared/ProcessExecutable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <system_error>

namespace Vistrel {

namespace {

constexpr std::string_view FlatpakScopePrefix = "app-flatpak-";
constexpr std::string_view ScopeSuffix = ".scope";
constexpr std::string_view SnapScopePrefix = "snap.";

bool isNumber(std::string_view text)
{
    // The empty text is refused explicitly because std::all_of is true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char character) { return std::isdigit(character); });
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    // The size test has to come first: the unsigned subtraction would wrap for a shorter text and
    // substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// systemd starts a Flatpak app in "app-flatpak-<app id>-<number>.scope".
std::optional<std::string> flatpakIdOf(std::string_view unit)
{
    if (!startsWith(unit, FlatpakScopePrefix) || !endsWith(unit, ScopeSuffix)) {
        return std::nullopt;
    }
    // The length cannot wrap: the prefix ends in a dash, which the suffix does not contain, so the
    // two cannot overlap in a unit that passed both tests.
    // "app-flatpak-org.gnome.Cheese-4711.scope" leaves "org.gnome.Cheese-4711".
    auto id = unit.substr(FlatpakScopePrefix.size(), unit.size() - FlatpakScopePrefix.size() - ScopeSuffix.size());
    const auto dash = id.rfind('-');
    // Only a numeric tail is cut, so a dash inside the id survives: "org.example.My-App-12"
    // becomes "org.example.My-App", and "org.example.My-App" stays whole.
    if (dash != std::string_view::npos && isNumber(id.substr(dash + 1))) {
        id = id.substr(0, dash);
    }
    return id.empty() ? std::nullopt : std::optional<std::string>(id);
}

// snapd runs each app in "snap.<snap name>.<app>…" (a scope or a service).
std::optional<std::string> snapIdOf(std::string_view unit)
{
    if (!startsWith(unit, SnapScopePrefix)) {
        return std::nullopt;
    }
    // For "snap.firefox.firefox-1.scope" the next dot is at 12, and 12 - 5 gives the 7 characters
    // of "firefox". Without a second dot the count is huge and substr stops at the end of the
    // unit.
    const auto name = unit.substr(SnapScopePrefix.size(), unit.find('.', SnapScopePrefix.size()) - SnapScopePrefix.size());
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// "0::/user.slice/…/app-flatpak-org.gnome.Cheese-4711.scope", one line per hierarchy.
std::optional<std::string> packageIdOfCgroupLine(std::string_view line)
{
    // Searching for ":/" skips the hierarchy number and any controller list, so "0::/a" and
    // "4:memory:/a" both leave "a".
    const auto start = line.find(":/");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    // The path is tried from the outermost folder inwards and the first match wins, so processes
    // in groups nested below an application's unit still get its id.
    for (auto path = line.substr(start + 2); !path.empty();) {
        const auto slash = path.find('/');
        const auto unit = path.substr(0, slash);
        auto id = flatpakIdOf(unit);
        if (!id) {
            id = snapIdOf(unit);
        }
        if (id) {
            return id;
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return std::nullopt;
}

std::optional<std::string> firstLineOf(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string line;
    if (!stream || !std::getline(stream, line)) {
        return std::nullopt;
    }
    return line;
}

std::optional<std::string> nonEmpty(std::string name)
{
    return name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
}

// The arguments are separated by NULs; a program that rewrites its title separates by spaces.
std::optional<std::string> commandNameOf(const std::filesystem::path& processFolder)
{
    std::ifstream stream(processFolder / "cmdline", std::ios::binary);
    std::string first;
    // An empty command line, as kernel threads have, makes getline fail and gives no name.
    if (!stream || !std::getline(stream, first, '\0')) {
        return std::nullopt;
    }
    // The cut at the space comes before the search for the slash, so a title such as "app
    // /dev/video0" gives "app" and not "video0". Without a slash, rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole text.
    first = first.substr(0, first.find(' '));
    return nonEmpty(first.substr(first.rfind('/') + 1));
}

}  // namespace

ProcessScan::ProcessScan(std::filesystem::path procRoot, std::filesystem::path devRoot, pid_t selfPid)
    : m_procRoot(std::move(procRoot))
    , m_devRoot(std::move(devRoot))
    , m_selfPid(selfPid)
{
}

// Example: if process 100 "viewer" only holds the node while 200 and 201, both "recorder", map it,
// the result is "recorder", "viewer".
std::vector<ActiveApp> ProcessScan::appsHolding(const std::filesystem::path& node) const
{
    std::vector<ActiveApp> apps;
    const auto identity = identityOf(node);
    if (!identity) {
        traceLog("[CVistrel][appsHolding] node not found, node=%s", node.c_str());
        return apps;
    }
    std::vector<ActiveApp> capturing;
    std::vector<ActiveApp> holding;
    for (const pid_t pid : processIds()) {
        // The caller's own open handles must not make the camera look taken by somebody else.
        if (pid == m_selfPid) {
            continue;
        }
        const auto held = holds(pid, *identity);
        // An empty optional means the descriptors could not be listed, which is traced; a plain
        // false is the normal case and passes silently.
        if (!held) {
            traceLog("[CVistrel][appsHolding] process skipped, descriptors unreadable, pid=%d", pid);
            continue;
        }
        if (!*held) {
            continue;
        }
        const auto app = appOf(pid);
        if (!app) {
            traceLog("[CVistrel][appsHolding] process skipped, name unreadable, pid=%d", pid);
            continue;
        }
        const bool mapped = maps(pid, *identity);
        traceLog("[CVistrel][appsHolding] matched pid=%d, name=%s, packaged=%d, capturing=%d", pid, app->name.c_str(),
                 app->packaged, mapped);
        (mapped ? capturing : holding).push_back(*app);
    }
    // Callers that take the first match rely on this order: mapped holders before the others, and
    // ascending process ids within both groups.
    capturing.insert(capturing.end(), holding.begin(), holding.end());
    // Processes of one application (a parent and the children that inherited the
    // descriptor) name it once, where it first appears.
    for (const auto& app : capturing) {
        if (std::find(apps.begin(), apps.end(), app) == apps.end()) {
            apps.push_back(app);
        }
    }
    return apps;
}

std::optional<ProcessScan::NodeIdentity> ProcessScan::identityOf(const std::filesystem::path& node)
{
    struct stat status {};
    if (::stat(node.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // Both pairs of numbers are kept because holds compares character devices by the number they
    // stand for, while maps needs the file system and inode of the node's own entry.
    return NodeIdentity{status.st_dev, status.st_ino, status.st_rdev, S_ISCHR(status.st_mode)};
}

std::vector<pid_t> ProcessScan::processIds() const
{
    std::vector<pid_t> pids;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(m_procRoot, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto name = entry->path().filename().string();
        // At most nine digits are accepted, so the value fits a 32-bit pid_t and std::stol cannot
        // overflow.
        if (isNumber(name) && name.size() < 10) {
            pids.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    // Directory order is not guaranteed; sorting makes the order of the applications repeatable.
    std::sort(pids.begin(), pids.end());
    return pids;
}

std::optional<bool> ProcessScan::holds(pid_t pid, const NodeIdentity& identity) const
{
    std::error_code error;
    std::filesystem::directory_iterator entry(m_procRoot / std::to_string(pid) / "fd", error);
    if (error) {
        return std::nullopt;
    }
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(entry->path(), linkError);
        // The link text is checked first, which spares a stat for descriptors that lead elsewhere.
        // A descriptor closed since the listing fails here or at the stat and is skipped.
        if (linkError || !isBelowDevRoot(target)) {
            continue;
        }
        // stat follows the descriptor's link to the open file itself.
        struct stat status {};
        if (::stat(entry->path().c_str(), &status) != 0) {
            continue;
        }
        // Character devices match by device number, so another device file for the same camera
        // counts too. Other files, such as plain ones below a fixture root, match by file system
        // and inode.
        const bool sameNode = identity.isCharacterDevice
                                  ? S_ISCHR(status.st_mode) && status.st_rdev == identity.deviceNumber
                                  : status.st_dev == identity.device && status.st_ino == identity.inode;
        if (sameNode) {
            return true;
        }
    }
    return false;
}

bool ProcessScan::isBelowDevRoot(const std::filesystem::path& linkTarget) const
{
    // Sockets, pipes and anonymous inodes link to texts such as "socket:[1234]".
    const auto relative = linkTarget.lexically_normal().lexically_relative(m_devRoot);
    // With root "/dev", "/dev/video0" becomes "video0" and passes, while "/tmp/x" becomes
    // "../tmp/x" and is refused. "socket:[1234]" is not absolute and fails at once.
    return linkTarget.is_absolute() && !relative.empty() && *relative.begin() != "..";
}

// A process capturing from a V4L2 node maps its buffers: /proc/<pid>/maps then holds a line
// "<range> <perms> <offset> <major>:<minor> <inode> <path>" whose device and inode are the node's.
bool ProcessScan::maps(pid_t pid, const NodeIdentity& identity) const
{
    // If the file cannot be read, the loop does not run and the result is false: the process still
    // counts as a holder but ranks behind the mapped ones.
    std::ifstream mappings(m_procRoot / std::to_string(pid) / "maps");
    for (std::string line; std::getline(mappings, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        unsigned long long inode = 0;
        if (!(fields >> range >> permissions >> offset >> device >> inode)) {
            continue;
        }
        unsigned major = 0;
        unsigned minor = 0;
        // The numbers are hexadecimal and name the file system that contains the node, hence the
        // comparison with st_dev: "00:05" matches makedev(0, 5). The camera's own device number
        // does not appear here.
        if (std::sscanf(device.c_str(), "%x:%x", &major, &minor) == 2 && inode == identity.inode &&
            makedev(major, minor) == identity.device) {
            return true;
        }
    }
    return false;
}

std::optional<ActiveApp> ProcessScan::appOf(pid_t pid) const
{
    // The package id takes precedence over the program's file name, so all processes of a package
    // share one entry.
    if (auto packageId = packageIdOf(pid)) {
        return ActiveApp{std::move(*packageId), true};
    }
    // The kernel cuts comm to 15 bytes: "gnome-control-center" reads "gnome-control-c".
    const auto folder = m_procRoot / std::to_string(pid);
    auto name = KYTSDK::Platform::executableNameOf(folder);
    if (!name) {
        name = commandNameOf(folder);
    }
    // comm is the last resort because it may be cut short; the two sources before it can give the
    // full name.
    if (!name) {
        name = firstLineOf(folder / "comm");
    }
    if (!name || name->empty()) {
        return std::nullopt;
    }
    return ActiveApp{std::move(*name), false};
}

std::optional<std::string> ProcessScan::packageIdOf(pid_t pid) const
{
    std::ifstream cgroups(m_procRoot / std::to_string(pid) / "cgroup");
    // The first line with a package id decides. An unreadable file gives no id, and appOf then
    // treats the process as unpackaged.
    for (std::string line; std::getline(cgroups, line);) {
        if (auto id = packageIdOfCgroupLine(line)) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace Vistrel
