/*
 * Loads the occupancy library at run time, resolves its five functions by name and walks its
 * device list for paths containing the key. Nothing is called unless all five were found. The
 * calls into the library keep a fixed order: initialize, count, the reads for each index,
 * uninitialize.
 */
#include "services/VistrelOccupancyQuery.h"

#include "services/ServiceLog.h"

#include <QDir>
#include <QLibrary>

#include <array>
#include <cstring>

namespace {

using CheckerCall = bool (*)();
using CountCall = int (*)();
using NameCall = bool (*)(int index, char* name, char* path);
using OccupiedCall = bool (*)(int index, char* occupyingProcess, char* cameraUsers);

// A function the library does not export stays null, which complete() detects.
struct CheckerFunctions {
    CheckerCall initialize = nullptr;
    CheckerCall uninitialize = nullptr;
    CountCall count = nullptr;
    NameCall nameByIndex = nullptr;
    OccupiedCall isOccupied = nullptr;

    bool complete() const { return initialize && uninitialize && count && nameByIndex && isOccupied; }
};

template <typename Function>
Function resolve(QLibrary& library, const char* name)
{
    // QLibrary hands back an untyped function pointer; the type named by the caller must match the
    // library's real signature, as nothing checks it.
    return reinterpret_cast<Function>(library.resolve(name));
}

CheckerFunctions resolveAll(QLibrary& library)
{
    CheckerFunctions functions;
    functions.initialize = resolve<CheckerCall>(library, "initializeVideoDeviceChecker");
    functions.uninitialize = resolve<CheckerCall>(library, "unInitializeVideoDeviceChecker");
    functions.count = resolve<CountCall>(library, "getDeviceCount");
    functions.nameByIndex = resolve<NameCall>(library, "getDeviceNameByIndex");
    functions.isOccupied = resolve<OccupiedCall>(library, "isDeviceOccupied");
    return functions;
}

// The library promises NUL-terminated texts within the buffer; a text cut at the buffer's
// end must still not be read past it.
void terminate(char* buffer)
{
    buffer[VistrelOccupancyQuery::BufferSize - 1] = '\0';
}

}  // namespace

VistrelOccupancyQuery::VistrelOccupancyQuery(QString folder)
    : m_libraryPath(QDir(folder).absoluteFilePath(QStringLiteral("libVistrel.so")))
{
}

void VistrelOccupancyQuery::query(const QString& key, char* occupyingProcess, char* cameraUsers) const
{
    // A full path keeps the loader from searching elsewhere; the library is never unloaded.
    QLibrary library(m_libraryPath);
    if (!library.load()) {
        qCDebug(lcServices) << "Load Checker SDK Fail";
        return;
    }
    const CheckerFunctions checker = resolveAll(library);
    // Tested before initialize, so the library is never started without the function that ends it.
    if (!checker.complete()) {
        qCDebug(lcServices) << "Load Checker SDK Fail";
        return;
    }
    checker.initialize();
    const int count = checker.count();
    std::array<char, BufferSize> name{};
    std::array<char, BufferSize> path{};
    for (int index = 0; index < count; ++index) {
        // The call fills both buffers, but only the path is used for matching.
        checker.nameByIndex(index, name.data(), path.data());
        terminate(path.data());
        const QString devicePath = QString::fromLocal8Bit(path.data());
        // An empty key is contained in every path and so matches all devices.
        if (!devicePath.contains(key))
            continue;
        qCDebug(lcServices) << "occupy" << index << devicePath;
        // There is no break after a match, so a later one overwrites both buffers.
        checker.isOccupied(index, occupyingProcess, cameraUsers);
        // Writes the last byte, index 259, so both caller buffers must really hold 260 bytes.
        terminate(occupyingProcess);
        terminate(cameraUsers);
        qCDebug(lcServices) << "occupy" << index << occupyingProcess;
    }
    checker.uninitialize();
}
