/*
 * Builds a sysfs look-alike on disk from real folders, attribute files and relative symlinks. The
 * constructor lays down the host controller and its root hub, which the USB devices go under;
 * callers then add an interface on the path a device returned, and a node on the interface. Class
 * nodes pass through addClassNode, which makes their folder and both links. Removal works
 * backwards, finding the links that resolve into a device before deleting it.
 */
#include "SysfsTree.h"

#include "shared/TemporaryFolders.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Sim {

namespace fs = std::filesystem;

namespace {

// Pads with zeros up to digits but does not cut: hex(2, 2, false) gives "02", hex(0x10, 2, true)
// gives "0x10", and a five-digit value keeps its five digits when four are asked for.
std::string hex(unsigned value, int digits, bool prefixed)
{
    char text[16];
    std::snprintf(text, sizeof text, prefixed ? "0x%0*x" : "%0*x", digits, value);
    return text;
}

fs::path makeTemporaryFolder()
{
    const auto folder = KYTSDK::Platform::TemporaryFolders::make("ordwell-sysfs");
    if (!folder) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return *folder;
}

// Compares whole path components, not characters, so 1-2.3 is not inside 1-2: the relative path
// there is ../1-2.3. The folder itself gives "." and counts as inside.
bool isInside(const fs::path& path, const fs::path& folder)
{
    const auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

SysfsTree::SysfsTree()
    : m_base(makeTemporaryFolder())
{
    // Needs m_base, which the initialiser list has set by now, and must precede the first
    // addUsbDevice, which builds on m_hostController.
    m_hostController = addPciFunction("0000:00:14.0", {0x8086, 0xa36d, 0x8086, 0x7270, 0x10});
    const auto rootHub = m_hostController / "usb1";
    fs::create_directories(rootHub);
    write(rootHub, "idVendor", "1d6b");
    write(rootHub, "idProduct", "0002");
}

SysfsTree::~SysfsTree()
{
    KYTSDK::Platform::TemporaryFolders::remove(m_base);
}

const fs::path& SysfsTree::base() const
{
    return m_base;
}

fs::path SysfsTree::sysRoot() const
{
    return m_base / "sys";
}

fs::path SysfsTree::addUsbDevice(const std::string& port, unsigned vendor, unsigned product, const std::string& serial)
{
    const auto folder = m_hostController / "usb1" / port;
    fs::create_directories(folder);
    write(folder, "idVendor", hex(vendor, 4, false));
    write(folder, "idProduct", hex(product, 4, false));
    if (!serial.empty()) {
        write(folder, "serial", serial);
    }
    return folder;
}

fs::path SysfsTree::addUsbInterface(const fs::path& usbDevice, unsigned number)
{
    // Interface 10 of 1-2 becomes the folder 1-2:1.10, in decimal, while its bInterfaceNumber is
    // the hexadecimal 0a.
    const auto folder = usbDevice / (usbDevice.filename().string() + ":1." + std::to_string(number));
    fs::create_directories(folder);
    write(folder, "bInterfaceNumber", hex(number, 2, false));
    return folder;
}

fs::path SysfsTree::addPciFunction(const std::string& address, const PciIds& ids)
{
    const auto folder = sysRoot() / "devices/pci0000:00" / address;
    fs::create_directories(folder);
    write(folder, "vendor", hex(ids.vendor, 4, true));
    write(folder, "device", hex(ids.device, 4, true));
    write(folder, "subsystem_vendor", hex(ids.subsystemVendor, 4, true));
    write(folder, "subsystem_device", hex(ids.subsystemDevice, 4, true));
    write(folder, "revision", hex(ids.revision, 2, true));
    link(sysRoot() / "bus/pci/devices" / address, folder);
    return folder;
}

fs::path SysfsTree::addVideoNode(const fs::path& parent, const std::string& name, const std::string& label, int index)
{
    const auto node = addClassNode("video4linux", parent, name);
    write(node, "name", label);
    write(node, "index", std::to_string(index));
    return node;
}

fs::path SysfsTree::addHidrawNode(const fs::path& usbInterface, const std::string& name)
{
    const auto hidDevice = usbInterface / "0003:D7E3:B10C.0001";
    fs::create_directories(hidDevice);
    return addClassNode("hidraw", hidDevice, name);
}

fs::path SysfsTree::addTtyNode(const fs::path& parent, const std::string& name)
{
    return addClassNode("tty", parent, name);
}

fs::path SysfsTree::addUsbSerialNode(const fs::path& usbInterface, const std::string& name)
{
    // The port has a folder of its own, so the node ends up at ttyUSB0/tty/ttyUSB0 and its device
    // link leads to the port.
    const auto port = usbInterface / name;
    fs::create_directories(port);
    write(port, "port_number", "0");
    return addClassNode("tty", port, name);
}

fs::path SysfsTree::addSoundCard(const fs::path& parent, const std::string& name)
{
    return addClassNode("sound", parent, name);
}

void SysfsTree::remove(const fs::path& deviceFolder)
{
    // Gathered first and deleted after the walk, so that the iterator does not run over a changing
    // folder. The device folder goes last: without it the links would no longer resolve and could
    // not be matched.
    std::vector<fs::path> links;
    for (const auto& folder : {sysRoot() / "bus/pci/devices", sysRoot() / "class"}) {
        if (!fs::exists(folder)) {
            continue;
        }
        // The iterator does not enter linked folders, so the walk stays out of the device tree.
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::error_code error;
            const auto target = fs::canonical(entry.path(), error);
            if (entry.is_symlink() && !error && isInside(target, deviceFolder)) {
                links.push_back(entry.path());
            }
        }
    }
    for (const auto& entry : links) {
        fs::remove(entry);
    }
    fs::remove_all(deviceFolder);
}

void SysfsTree::write(const fs::path& folder, const std::string& attribute, const std::string& text)
{
    std::ofstream(folder / attribute) << text << '\n';
}

fs::path SysfsTree::addClassNode(const std::string& className, const fs::path& deviceFolder, const std::string& name)
{
    const auto node = deviceFolder / className / name;
    fs::create_directories(node);
    link(node / "device", deviceFolder);
    link(sysRoot() / "class" / className / name, node);
    return node;
}

void SysfsTree::link(const fs::path& linkPath, const fs::path& target)
{
    fs::create_directories(linkPath.parent_path());
    // A relative target is resolved from the link's own folder: class/tty/ttyACM0 gets a target
    // that starts with ../../devices. An existing linkPath makes this throw, so a node name serves
    // once per class until it is removed.
    fs::create_directory_symlink(target.lexically_relative(linkPath.parent_path()), linkPath);
}

}  // namespace Sim
