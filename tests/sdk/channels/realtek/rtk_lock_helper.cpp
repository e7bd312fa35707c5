// The second process of the chip-lock test: opens a Realtek box of its own bench with the chip
// lock in the folder it is given, reads the HDCP switch once, and writes both results to a file.
// Usage: rtk_lock_helper <lock folder> <result file>

#include "channels/realtek/RTKDeviceController.h"
#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "sim/Bench.h"
#include "sim/ModelCatalog.h"

#include "InstalledBench.h"

#include <fstream>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    KYTSDK::buildDeviceModelTable();
    const InstalledBench bench;
    Sim::DeviceDescription spec;
    spec.model = *Sim::ModelCatalog::findByName("VX48Pro");
    spec.serial = "C1";
    if (!bench.bench().plug(spec).ok())
        return 3;
    KYTSDK::RTKChipSession::current()->setLockFolder(argv[1]);

    KYTSDK::Device::KytVideoSourceDevice device;
    device.transport = KYTSDK::Device::KYT_TRANSPORT_TYPE_USB;
    device.id.setString(KYTSDK::base64Encode("55267-45322-C1").c_str());
    device.path.setString("\\\\?\\usb#vid_d7e3&pid_b10a&mi_00#c1#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global");
    KYTSDK::DeviceModelRecord row;
    if (KYTSDK::findDeviceModelByUSB(1, 0xd7e3, 0xb10a, row) != 0)
        return 4;
    KYTSDK::RTKDeviceController controller(row);
    const KYTSDK::KytResult opened = controller.openDevice(device);
    bool hdcp = false;
    const KYTSDK::KytResult read = controller.getHDCPMode(hdcp);
    controller.close();
    std::ofstream(argv[2]) << "opened " << opened << "\nhdcp " << read << "\n";
    return 0;
}
