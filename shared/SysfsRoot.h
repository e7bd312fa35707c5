#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KYTSDK::Platform {

// The sysfs tree the device lookups read. `/sys` on a running system; tests point it at
// a fixture tree built in a temporary folder. Folders handed in and out are real paths
// inside that tree, so the readers never mix the fixture with the host's /sys.
class SysfsRoot {
public:
    explicit SysfsRoot(std::filesystem::path root = "/sys");

    const std::filesystem::path& root() const;

    // root / relative, e.g. "class/video4linux".
    std::filesystem::path folder(std::string_view relative) const;

    // The attribute's text without surrounding white space; nullopt when it cannot be read.
    std::optional<std::string> readText(const std::filesystem::path& folder, std::string_view attribute) const;

    // A hexadecimal attribute ("d7e3", "0x1af4"); nullopt when missing or not a whole number.
    std::optional<unsigned long> readHex(const std::filesystem::path& folder, std::string_view attribute) const;

    // Where a link (for instance a class entry or its "device" link) points, fully resolved.
    std::optional<std::filesystem::path> resolveLink(const std::filesystem::path& link) const;

    // Entry names of root / relative ("class/hidraw", "bus/pci/devices") in natural order
    // (video2 before video10); empty when the folder is missing.
    std::vector<std::string> list(std::string_view relative) const;

    // The entry names of one device class ("video4linux", "hidraw", "tty", "sound").
    std::vector<std::string> listClass(std::string_view className) const;

private:
    std::filesystem::path m_root;
};

}  // namespace KYTSDK::Platform
