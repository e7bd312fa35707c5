#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Sim {

struct PciIds {
    unsigned vendor = 0;
    unsigned device = 0;
    unsigned subsystemVendor = 0;
    unsigned subsystemDevice = 0;
    unsigned revision = 0;
};

// A sysfs tree in a fresh folder of the temporary folder (TMPDIR, so a test can put it in a
// folder of its own), laid out like the kernel's: devices under devices/pci0000:00, class
// entries and bus/pci/devices as relative links into it, and every node's "device" link
// pointing at its device folder. USB devices hang under an xHCI host controller that is a PCI
// function itself, as on real machines. Removed with the object, or when the process ends if
// the object outlives it.
class SysfsTree {
public:
    SysfsTree();
    ~SysfsTree();
    SysfsTree(const SysfsTree&) = delete;
    SysfsTree& operator=(const SysfsTree&) = delete;

    // The temporary folder; the tree is its "sys" folder, so tests may put dev/ and proc/ beside it.
    const std::filesystem::path& base() const;
    std::filesystem::path sysRoot() const;

    // A USB device on root port `port` ("1-2", "1-2.3"); an empty serial writes no attribute.
    std::filesystem::path addUsbDevice(const std::string& port, unsigned vendor, unsigned product,
                                       const std::string& serial = {});
    std::filesystem::path addUsbInterface(const std::filesystem::path& usbDevice, unsigned number);
    std::filesystem::path addPciFunction(const std::string& address, const PciIds& ids);

    // Nodes; a tty node sits on its device folder (ttyACM on its interface), a ttyUSB port
    // under its interface. Each returns the node's own class folder (where "name" and "index" live).
    std::filesystem::path addVideoNode(const std::filesystem::path& parent, const std::string& name,
                                       const std::string& label, int index);
    std::filesystem::path addHidrawNode(const std::filesystem::path& usbInterface, const std::string& name);
    std::filesystem::path addTtyNode(const std::filesystem::path& parent, const std::string& name);
    std::filesystem::path addUsbSerialNode(const std::filesystem::path& usbInterface, const std::string& name);
    // A sound card ("card1") on a USB interface or a PCI function.
    std::filesystem::path addSoundCard(const std::filesystem::path& parent, const std::string& name);

    // Unplugs a device: its folder and every class or bus link into it go.
    void remove(const std::filesystem::path& deviceFolder);

    static void write(const std::filesystem::path& folder, const std::string& attribute, const std::string& text);

private:
    std::filesystem::path addClassNode(const std::string& className, const std::filesystem::path& deviceFolder,
                                       const std::string& name);
    void link(const std::filesystem::path& linkPath, const std::filesystem::path& target);

    std::filesystem::path m_base;
    std::filesystem::path m_hostController;
};

}  // namespace Sim
