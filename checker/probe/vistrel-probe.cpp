// vistrel-probe: loads libVistrel.so the way the program does (by name at run time, the
// five functions resolved by name) and prints what it says about each camera.
// Usage: vistrel-probe [--trace]   (--trace switches the library's trace on, to stderr)

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Same value as VISTREL_TEXT_BUFFER_SIZE in Vistrel.h, which this tool does not include. The
// library fills buffers up to that size, so the two must change together.
constexpr int TextBufferSize = 260;
// The name has no slash, so dlopen looks it up along the loader's search path.
constexpr const char* LibraryName = "libVistrel.so";

// The signatures must agree with the extern "C" declarations in Vistrel.h: dlsym returns an
// untyped address, so no compiler or linker notices a mismatch.
struct VistrelFunctions {
    bool (*initializeVideoDeviceChecker)();
    bool (*unInitializeVideoDeviceChecker)();
    int (*getDeviceCount)();
    bool (*getDeviceNameByIndex)(int, char*, char*);
    bool (*isDeviceOccupied)(int, char*, char*);
};

// Function is deduced from the field passed in, which gives the cast its type.
template <typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        std::fprintf(stderr, "vistrel-probe: %s is missing: %s\n", name, dlerror());
    }
    return function != nullptr;
}

bool resolveAll(void* library, VistrelFunctions& functions)
{
    // && stops at the first missing name, so one message is printed and the later fields stay
    // null.
    return resolve(library, "initializeVideoDeviceChecker", functions.initializeVideoDeviceChecker) &&
           resolve(library, "unInitializeVideoDeviceChecker", functions.unInitializeVideoDeviceChecker) &&
           resolve(library, "getDeviceCount", functions.getDeviceCount) &&
           resolve(library, "getDeviceNameByIndex", functions.getDeviceNameByIndex) &&
           resolve(library, "isDeviceOccupied", functions.isDeviceOccupied);
}

// As the program shows it: the holding process, else the packaged applications, else nothing.
const char* holderText(const char* occupyingProcess, const char* packagedApps)
{
    if (*occupyingProcess != '\0') {
        return occupyingProcess;
    }
    return *packagedApps != '\0' ? packagedApps : "-";
}

void printCameras(const VistrelFunctions& functions)
{
    const int count = functions.getDeviceCount();
    std::printf("index\tname\tpath\toccupied\tprocess\n");
    for (int index = 0; index < count; ++index) {
        // Zeroed for each camera: isDeviceOccupied leaves its buffers untouched when it answers
        // false, and holderText then finds two empty strings and gives "-".
        char name[TextBufferSize] = {};
        char path[TextBufferSize] = {};
        char occupyingProcess[TextBufferSize] = {};
        char packagedApps[TextBufferSize] = {};
        if (!functions.getDeviceNameByIndex(index, name, path)) {
            continue;
        }
        const bool occupied = functions.isDeviceOccupied(index, occupyingProcess, packagedApps);
        std::printf("%d\t%s\t%s\t%s\t%s\n", index, name, path, occupied ? "yes" : "no",
                    holderText(occupyingProcess, packagedApps));
    }
    std::printf("%d camera(s)\n", count);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--trace") == 0) {
        // Set before dlopen, so the variable is in place however early the library reads it.
        setenv("VISTREL_TRACE", "1", 1);
    }
    // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of at the first call.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "vistrel-probe: cannot load %s: %s\n", LibraryName, dlerror());
        return EXIT_FAILURE;
    }
    VistrelFunctions functions{};
    if (!resolveAll(library, functions)) {
        dlclose(library);
        return EXIT_FAILURE;
    }
    // The result is not needed: without a checker getDeviceCount answers 0 and the table has no
    // rows.
    functions.initializeVideoDeviceChecker();
    printCameras(functions);
    // Destroys the checker while the library's code is still loaded.
    functions.unInitializeVideoDeviceChecker();
    dlclose(library);
    return EXIT_SUCCESS;
}
