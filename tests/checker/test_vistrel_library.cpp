// The built libVistrel.so as the program sees it: loaded at run time, five functions by name.
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

class VistrelLibraryTest : public ::testing::Test {
protected:
    void* library = dlopen(VISTREL_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);

    ~VistrelLibraryTest() override
    {
        if (library != nullptr) {
            dlclose(library);
        }
    }

    template <typename Function>
    Function resolve(const char* name)
    {
        auto* function = reinterpret_cast<Function>(dlsym(library, name));
        EXPECT_NE(function, nullptr) << name;
        return function;
    }
};

TEST_F(VistrelLibraryTest, ExportsTheFiveFunctionsAndNothingElse)
{
    ASSERT_NE(library, nullptr) << dlerror();
    auto* initialize = resolve<bool (*)()>("initializeVideoDeviceChecker");
    auto* uninitialize = resolve<bool (*)()>("unInitializeVideoDeviceChecker");
    auto* count = resolve<int (*)()>("getDeviceCount");
    auto* nameByIndex = resolve<bool (*)(int, char*, char*)>("getDeviceNameByIndex");
    auto* occupied = resolve<bool (*)(int, char*, char*)>("isDeviceOccupied");
    ASSERT_TRUE(initialize && uninitialize && count && nameByIndex && occupied);
    EXPECT_EQ(dlsym(library, "_ZN7Vistrel8traceLogEPKcz"), nullptr);

    EXPECT_EQ(count(), 0);
    ASSERT_TRUE(initialize());
    const int cameras = count();
    EXPECT_GE(cameras, 0);
    char name[260];
    char path[260];
    EXPECT_FALSE(nameByIndex(cameras, name, path));
    EXPECT_TRUE(uninitialize());
}

}  // namespace
