// The built libVistrel.so as the program sees it: loaded at run time, five functions by name.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, which the caller must rule out by checking
// the size.
std::vector<char> fileBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Copies with memcpy because an offset in the file need not suit the record's alignment. A record
// that would run past the end comes back all zero, so its section type and counts match nothing.
template <typename Record>
Record recordAt(const std::vector<char>& bytes, std::size_t offset)
{
    Record record{};
    if (offset + sizeof record <= bytes.size()) {
        std::memcpy(&record, bytes.data() + offset, sizeof record);
    }
    return record;
}

// The names the library's dynamic symbol table defines, read from the file itself: whatever
// a host could bind to, not only what dlsym happens to be asked for.
std::set<std::string> definedDynamicSymbols(const std::vector<char>& bytes)
{
    std::set<std::string> names;
    const auto header = recordAt<Elf64_Ehdr>(bytes, 0);
    for (unsigned index = 0; index < header.e_shnum; ++index) {
        const auto section = recordAt<Elf64_Shdr>(bytes, header.e_shoff + index * sizeof(Elf64_Shdr));
        // The entry size is compared as well, since the loop below steps by sizeof(Elf64_Sym).
        if (section.sh_type != SHT_DYNSYM || section.sh_entsize != sizeof(Elf64_Sym)) {
            continue;
        }
        // For a symbol table, sh_link holds the index of the section with its names, and st_name
        // is an offset into that section.
        const auto strings = recordAt<Elf64_Shdr>(bytes, header.e_shoff + section.sh_link * sizeof(Elf64_Shdr));
        for (std::size_t offset = section.sh_offset; offset + sizeof(Elf64_Sym) <= section.sh_offset + section.sh_size;
             offset += sizeof(Elf64_Sym)) {
            const auto symbol = recordAt<Elf64_Sym>(bytes, offset);
            const auto binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined entries are imports and local ones cannot be bound from outside, so
            // neither counts as an export. Weak symbols do count.
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK) ||
                strings.sh_offset + symbol.st_name >= bytes.size()) {
                continue;
            }
            names.insert(bytes.data() + strings.sh_offset + symbol.st_name);
        }
    }
    names.erase("");
    return names;
}

TEST(VistrelSymbolTableTest, DefinesExactlyTheFiveFunctions)
{
    const auto bytes = fileBytes(VISTREL_LIBRARY_FILE);
    // Guards the memcmp below and the header read, which need at least that many bytes.
    ASSERT_GT(bytes.size(), sizeof(Elf64_Ehdr));
    ASSERT_EQ(std::memcmp(bytes.data(), ELFMAG, SELFMAG), 0);
    const std::set<std::string> expected{"getDeviceCount", "getDeviceNameByIndex", "initializeVideoDeviceChecker",
                                         "isDeviceOccupied", "unInitializeVideoDeviceChecker"};
    EXPECT_EQ(definedDynamicSymbols(bytes), expected);
}

class VistrelLibraryTest : public ::testing::Test {
protected:
    // Loaded anew for each test object and closed in the destructor. RTLD_NOW makes unresolved
    // symbols fail here and not at a later call.
    void* library = dlopen(VISTREL_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);

    ~VistrelLibraryTest() override
    {
        if (library != nullptr) {
            dlclose(library);
        }
    }

    // Function is the pointer type itself, such as int (*)(). dlsym knows no types, so each
    // signature named by the caller must match the library's own.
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
    // The mangled name of Vistrel::traceLog(const char*, ...), an internal function that must stay
    // hidden.
    EXPECT_EQ(dlsym(library, "_ZN7Vistrel8traceLogEPKcz"), nullptr);

    EXPECT_EQ(count(), 0);
    ASSERT_TRUE(initialize());
    const int cameras = count();
    // The number of cameras depends on the machine, so the test uses the count and assumes no
    // value for it.
    EXPECT_GE(cameras, 0);
    char name[260];
    char path[260];
    // Indexes run from 0 to cameras - 1, so the count itself is the first one out of range, even
    // with no camera at all.
    EXPECT_FALSE(nameByIndex(cameras, name, path));
    EXPECT_TRUE(uninitialize());
}

}  // namespace
