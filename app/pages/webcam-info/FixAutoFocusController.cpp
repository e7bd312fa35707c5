#include "pages/webcam-info/FixAutoFocusController.h"

#include "pages/webcam-info/WebcamInfoLog.h"
#include "services/TorvModelTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace {

// The chip vendor's camera library, by its fixed file name.
constexpr const char* kLibraryName = "SunplusCamera_x64.so";
constexpr int kFocusModeRegister = 0x510;
constexpr unsigned char kContinuousAutofocus = 0x20;
constexpr unsigned char kOnceAutofocus = 0x10;
// Register values at which neither mode is written.
constexpr unsigned char kHeldOnce = 0x11;
constexpr unsigned char kHeldContinuous = 0x21;

using InitCall = int (*)(int vendorId, int productId);
using GetCall = int (*)(int bank, int address, unsigned char* value);
using SetCall = int (*)(int bank, int address, unsigned char value);

struct ChipFunctions {
    SetCall setRegister = nullptr;
    GetCall getRegister = nullptr;
    InitCall init = nullptr;
};

QMutex creationMutex;
FixAutoFocusController* theInstance = nullptr;
QLibrary* library = nullptr;
QString libraryFolder;

QString folder()
{
    return libraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : libraryFolder;
}

// Loads the library once, by absolute path: never through the search path or the current
// folder. A failed load is tried again on the next operation.
bool loaded()
{
    if (library)
        return true;
    auto* candidate = new QLibrary(QDir(folder()).absoluteFilePath(QLatin1String(kLibraryName)));
    if (!candidate->load()) {
        delete candidate;
        return false;
    }
    library = candidate;
    return true;
}

// What the common steps found: whether the library serves, and the register's byte when the
// read succeeded.
struct RegisterRead {
    bool available = false;
    std::optional<unsigned char> value;
};

// The common steps of every operation: load, resolve the three functions, bind them to the
// KM63R and read the register. A library or function that is missing logs " Fail".
RegisterRead prepare(const char* operation, ChipFunctions& functions)
{
    if (loaded()) {
        functions.setRegister = reinterpret_cast<SetCall>(library->resolve("SetASICRegister"));
        functions.getRegister = reinterpret_cast<GetCall>(library->resolve("GetASICRegister"));
        functions.init = reinterpret_cast<InitCall>(library->resolve("SunplusCam_Init_ID"));
    }
    if (!functions.setRegister || !functions.getRegister || !functions.init) {
        qCInfo(lcWebcamInfo) << operation << " Fail";
        return {};
    }
    qCInfo(lcWebcamInfo) << operation << " OK";
    functions.init(TorvIdentity::usbVendorId(), torvModelOf(TORV_DEVICE_KM63R).identity.usbProductId());
    unsigned char value = 0;
    if (functions.getRegister(0, kFocusModeRegister, &value) != 0)
        return {true, std::nullopt};
    return {true, value};
}

} // namespace

FixAutoFocusController* FixAutoFocusController::instance()
{
    const QMutexLocker locker(&creationMutex);
    if (!theInstance)
        theInstance = new FixAutoFocusController;
    return theInstance;
}

void FixAutoFocusController::setLibraryFolder(const QString& path)
{
    libraryFolder = path;
}

void FixAutoFocusController::getCurrentState(int& state)
{
    ChipFunctions functions;
    if (const RegisterRead read = prepare("FixAutoFocusController::getCurrentState", functions); read.value)
        state = *read.value;
}

void FixAutoFocusController::setContinueAutoFocusMode()
{
    setMode("FixAutoFocusController::setContinueAutoFocusMode", kContinuousAutofocus);
}

void FixAutoFocusController::setOnceAutoFocusMode()
{
    setMode("FixAutoFocusController::setOnceAutoFocusMode", kOnceAutofocus);
}

// A register that could not be read decides nothing: " Fail", and no write.
void FixAutoFocusController::setMode(const char* operation, unsigned char mode)
{
    ChipFunctions functions;
    const RegisterRead read = prepare(operation, functions);
    if (!read.available)
        return;
    if (!read.value) {
        qCInfo(lcWebcamInfo) << operation << " Fail";
        return;
    }
    qCInfo(lcWebcamInfo) << operation << " result = " << int(*read.value);
    if (*read.value == kHeldOnce || *read.value == kHeldContinuous)
        return;
    functions.setRegister(0, kFocusModeRegister, mode);
}
