#include "Vistrel.h"

#include "CVistrel.h"
#include "CheckerEnvironment.h"

#include <memory>

namespace {

// At most one checker; null while there is none. Nothing may leave an export as an
// exception, so every export answers its failure value when one is thrown (out of memory).
std::unique_ptr<Vistrel::CVistrel> checker;

}  // namespace

extern "C" {

bool initializeVideoDeviceChecker(void)
{
    try {
        if (!checker) {
            checker = std::make_unique<Vistrel::CVistrel>(Vistrel::checkerEnvironment());
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool unInitializeVideoDeviceChecker(void)
{
    checker.reset();
    return true;
}

int getDeviceCount(void)
{
    try {
        return checker ? checker->getDeviceCount() : 0;
    } catch (...) {
        return 0;
    }
}

bool getDeviceNameByIndex(int index, char* name, char* path)
{
    try {
        return checker && checker->getDeviceNameByIndex(index, name, path);
    } catch (...) {
        return false;
    }
}

bool isDeviceOccupied(int index, char* occupyingProcess, char* packagedApps)
{
    try {
        return checker && checker->checkOccupied(index, occupyingProcess, packagedApps);
    } catch (...) {
        return false;
    }
}

}  // extern "C"
