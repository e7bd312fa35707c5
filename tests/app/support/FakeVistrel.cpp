// A scripted stand-in for the occupancy library: the test sets its cameras through
// fakeVistrelScript, resolved from the same loaded file.
#include <cstring>
#include <string>
#include <vector>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Camera {
    std::string path;
    std::string holder;
    std::string users;
};

std::vector<Camera> cameras;
int openCheckers = 0;

// Copies exactly 260 bytes when the text is that long, without a NUL: a checker that
// breaks its promise must not make the caller read past the buffer.
void put(char* buffer, const std::string& text)
{
    std::memset(buffer, 0, 260);
    std::memcpy(buffer, text.data(), text.size() < 260 ? text.size() : 260);
}

}  // namespace

FAKE_EXPORT void fakeVistrelScript(const char* path, const char* holder, const char* users)
{
    if (path == nullptr)
        cameras.clear();
    else
        cameras.push_back({path, holder, users});
}

FAKE_EXPORT int fakeVistrelOpenCheckers() { return openCheckers; }

#ifndef FAKE_VISTREL_INCOMPLETE
FAKE_EXPORT bool initializeVideoDeviceChecker() { ++openCheckers; return true; }
#endif
FAKE_EXPORT bool unInitializeVideoDeviceChecker() { --openCheckers; return true; }
FAKE_EXPORT int getDeviceCount() { return int(cameras.size()); }

FAKE_EXPORT bool getDeviceNameByIndex(int index, char* name, char* path)
{
    if (index < 0 || index >= int(cameras.size()))
        return false;
    put(name, "camera");
    put(path, cameras[size_t(index)].path);
    return true;
}

FAKE_EXPORT bool isDeviceOccupied(int index, char* holder, char* users)
{
    put(holder, cameras[size_t(index)].holder);
    put(users, cameras[size_t(index)].users);
    return !cameras[size_t(index)].holder.empty();
}
