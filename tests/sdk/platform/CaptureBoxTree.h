#pragma once

#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include "sim/SysfsTree.h"
#include "UvcDescriptorBlob.h"

#include <filesystem>
#include <fstream>
#include <string>

// The sysfs side of one capture box (d7e3:b121): its VideoControl interface 0 holds an
// extension unit of another vendor (unit 4) and the box's own (unit 6); video0 captures,
// video1 is metadata.
class CaptureBoxTree {
public:
    CaptureBoxTree()
        : m_sysfs(m_tree.sysRoot())
    {
        m_usbDevice = m_tree.addUsbDevice("1-2", 0xd7e3, 0xb121, "A1B2");
        m_interface = m_tree.addUsbInterface(m_usbDevice, 0);
        m_tree.addVideoNode(m_interface, "video0", "VX27", 0);
        m_tree.addVideoNode(m_interface, "video1", "VX27", 1);
        UvcDescriptorBlob blob;
        blob.videoControlInterface(0)
            .extensionUnit(4, otherVendorGuid(), {1, 2})
            .extensionUnit(6, captureBoxGuid(), {10, 11, 12, 13})
            .videoStreamingInterface(1);
        writeDescriptors(blob);
    }

    void writeDescriptors(const UvcDescriptorBlob& blob)
    {
        std::ofstream file(m_usbDevice / "descriptors", std::ios::binary);
        file.write(reinterpret_cast<const char*>(blob.bytes().data()),
                   static_cast<std::streamsize>(blob.bytes().size()));
    }

    // The Windows-shaped path the SDK knows the node by.
    std::string pathOf(const std::string& nodeName) const
    {
        const KYTSDK::Platform::DevicePath paths(m_sysfs);
        return *paths.pathOf(*paths.nodeNamed(KYTSDK::Platform::DeviceKind::Video, nodeName));
    }

protected:
    Sim::SysfsTree m_tree;
    KYTSDK::Platform::SysfsRoot m_sysfs;
    std::filesystem::path m_usbDevice;
    std::filesystem::path m_interface;
};
