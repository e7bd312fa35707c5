/*
 * Checks which records the public device manager functions write to the log, and that each names
 * the operation called rather than an internal helper. The suite installs one bench for the
 * process's own manager, plugs three devices and makes one camera control fail. A single test then
 * walks a table of calls, takes the records that each call added, and looks for the expected ones
 * among them. The cases share one manager and run in the order of the table.
 */
#include "InstalledBench.h"
#include "LogCapture.h"
#include "core/Base64.h"
#include "core/MainLoop.h"
#include "kytsdk/KytDeviceManager.h"
#include "sim/Bench.h"
#include "sim/BenchDeviceProvider.h"
#include "sim/BenchDiscovery.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using Manager::KytDeviceManager;
using Record = LogCapture::Record;

// The USB id is made of vendor, product and serial: 0xd7e3 is 55267 and 0xb119 is 45337.
const std::string kCameraId = base64Encode("55267-45337-km8900g7");
// The card's id has no serial but its subsystem and its bus address. 2972247218 is 0xb128e4b2,
// whose lower half is the vendor number again, 0xe4b2 or 58546. The address holds as long as this
// is the first card plugged on the bench.
const std::string kCardId = base64Encode("58546-45342-2972247218-0000:10:00.0");
// Has the form of a real id but matches no plugged device, so a lookup gets as far as the search
// and fails there.
const std::string kUnknownId = base64Encode("1-2-nothing");
// A serial port whose id would be longer than 255 characters.
const std::string kOverlongSerial(190, 'a');

// The process's own manager on a bench with a camera, a PCI card and two serial-port devices.
class DiscoveryLogTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto registry = std::filesystem::temp_directory_path() / "ordwell-discovery-log-registry.bin";
        // GStreamer reads these variables while it initializes, so they must be set before
        // gst_init. The registry gets a file of its own, which keeps the user's plug-in cache out
        // of the test.
        setenv("GST_PLUGIN_SYSTEM_PATH_1_0", "", 1);
        setenv("GST_PLUGIN_PATH_1_0", "", 1);
        setenv("GST_REGISTRY_1_0", registry.c_str(), 1);
        gst_init(nullptr, nullptr);
        MainLoop::start();
        // For the whole suite: the manager keeps the backends it started with.
        s_installed = std::make_unique<InstalledBench>(Sim::VirtualClock::Mode::Manual);
        Sim::Bench* const bench = &s_installed->bench();
        // Only the first entry spells out its type, from which the type of the whole list is
        // deduced. The last serial alone is long enough for the warning: 190 characters need 64
        // groups of three, and so 4 * 64 = 256 in Base64.
        for (const auto& [model, serial] : {std::pair<const char*, std::string>{"KM89", "KM8900G7"},
                                            {"VX18", "VX1800C3"},
                                            {"VX64", kOverlongSerial}}) {
            Sim::DeviceDescription spec;
            // Dereferenced unchecked, so each name in the list above must be in the catalog.
            spec.model = *Sim::ModelCatalog::findByName(model);
            spec.serial = serial;
            ASSERT_TRUE(bench->plug(spec).ok()) << model;
        }
        // Makes each read of this control fail on the camera, which the availability case below
        // depends on. The camera is still listed, and its id is still found.
        bench->faults().failAlways("KM8900G7", "xu.get", Sim::Fault{});
    }

    // The process's manager lives on, and its monitor with it: its bench is no longer the
    // process's, and the bench's devices go from the monitors, so later tests see their own.
    static void TearDownTestSuite()
    {
        // Comes before the reset, because the discovery passed here belongs to the bench that the
        // reset destroys.
        Sim::BenchDeviceProvider::uninstall(s_installed->bench().discovery());
        s_installed.reset();
    }

    // Static, because the suite's set-up and tear-down run without a test object, and the bench
    // has to outlive each single test.
    static std::unique_ptr<InstalledBench> s_installed;
};

std::unique_ptr<InstalledBench> DiscoveryLogTexts::s_installed;

TEST_F(DiscoveryLogTexts, EachOperationLogsUnderItsOwnName)
{
    const struct {
        const char* name;
        std::function<void()> call;
        // Further records do not fail a case, and the order of the expected ones is not checked.
        std::vector<Record> expected;  // among the records the call writes
    } cases[] = {
        {"first scan",
         [] {
             // Stays first in the table: the serial port's warning is expected from the first
             // listing, although the call asks for video sources only.
             KytList<KytVideoSourceDevice> list;
             KytDeviceManager::getVideoSourceDeviceList(list);
         },
         {{"WARNING", "WinDeviceManager", "scanSerialDevice", "Device ID is too long"},
          {"DEBUG", "KytDeviceManager", "getVideoSourceDeviceList", "Device List:"}}},
        {"audio sources",
         [] {
             KytList<KytAudioSourceDevice> list;
             KytDeviceManager::getAudioSourceDeviceList(list);
         },
         {{"DEBUG", "KytDeviceManager", "getAudioSourceDeviceList", "Device List:"}}},
        {"audio sinks",
         [] {
             KytList<KytAudioSinkDevice> list;
             KytDeviceManager::getAudioSinkDeviceList(list);
         },
         {{"DEBUG", "KytDeviceManager", "getAudioSinkDeviceList", "Device List:"}}},
        {"serial ports",
         [] {
             KytList<KytSerialDevice> list;
             KytDeviceManager::getSerialDeviceList(list);
         },
         {{"DEBUG", "KytDeviceManager", "getSerialDeviceList", "Device List:"}}},
        {"availability that cannot be checked",
         [] {
             // One failed read is reported by two layers, first where the preview state is asked
             // for and then by the general availability check. The INFO record with the id and
             // type comes from the public function.
             bool available = false;
             KytDeviceManager::isDeviceAvailable(kCameraId.c_str(), KYT_DEVICE_TYPE_VIDEO_SOURCE, available);
         },
         {{"INFO", "KytDeviceManager", "isDeviceAvailable", "Device id: " + kCameraId + " KytDeviceType: VIDEO SOURCE"},
          {"WARNING", "WinDeviceManager", "isVideoDeviceAvailable", "Failed to get preview state"},
          {"WARNING", "DeviceManager", "isDeviceAvailable", "Failed to check device availability."}}},
        {"USB details of a PCI card",
         [] {
             // The id is known, so the refusal is about the transport: a PCI card has no USB
             // details to give.
             KytUSBDeviceInfo info;
             KytDeviceManager::getUSBDeviceInfo(kCardId.c_str(), KYT_DEVICE_TYPE_VIDEO_SOURCE, info);
         },
         {{"INFO", "KytDeviceManager", "getUSBDeviceInfo", "Device id: " + kCardId + " KytDeviceType: VIDEO SOURCE"},
          {"ERROR", "KytDeviceManager", "getUSBDeviceInfo", "Device transport type is not USB"}}},
        {"simple USB details of a PCI card",
         [] {
             // The type of the record selects the other overload, which must log under the same
             // operation name as the full one.
             KytUSBDeviceInfoSimple info;
             KytDeviceManager::getUSBDeviceInfo(kCardId.c_str(), KYT_DEVICE_TYPE_VIDEO_SOURCE, info);
         },
         {{"ERROR", "KytDeviceManager", "getUSBDeviceInfo", "Device transport type is not USB"}}},
        {"PCI details of an unknown device",
         [] {
             // The lookup failure appears as a warning from the transport check, and the public
             // function then adds its own error about the transport.
             KytPCIDeviceInfoSimple info;
             KytDeviceManager::getPCIDeviceInfo(kUnknownId.c_str(), KYT_DEVICE_TYPE_VIDEO_SOURCE, info);
         },
         {{"INFO", "KytDeviceManager", "getPCIDeviceInfo", "Device id: " + kUnknownId + " KytDeviceType: VIDEO SOURCE"},
          {"WARNING", "DeviceManager", "checkKytTransportType", "Device is not found."},
          {"ERROR", "KytDeviceManager", "getPCIDeviceInfo", "Device transport type is not pci or usb"}}},
        {"PCI details of a serial port",
         [] {
             // The id is unknown too, yet the expected warning is about the type, which is thus
             // refused before the device is looked up. The text gives the type as UNKNOWN.
             KytPCIDeviceInfo info;
             KytDeviceManager::getPCIDeviceInfo(kUnknownId.c_str(), KYT_DEVICE_TYPE_SERIAL_PORT, info);
         },
         {{"WARNING", "DeviceManager", "checkKytTransportType", "Device Type [UNKNOWN] is not supported."},
          {"ERROR", "KytDeviceManager", "getPCIDeviceInfo", "Device transport type is not pci or usb"}}},
        {"Thunderbolt details of a camera",
         [] {
             KytThunderboltDeviceInfo info;
             KytDeviceManager::getThunderboltDeviceInfo(kCameraId.c_str(), KYT_DEVICE_TYPE_VIDEO_SOURCE, info);
         },
         {{"ERROR", "KytDeviceManager", "getThunderboltDeviceInfo", "Device transport type is not thunderbolt"}}},
    };
    LogCapture log;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The capture runs across all the cases, so the count before the call marks where this
        // case's records begin.
        const std::size_t before = log.records().size();
        testCase.call();
        // Kept in one variable, so that both iterators of the range below come from the same list.
        const auto all = log.records();
        const std::vector<Record> written(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        for (const Record& expected : testCase.expected)
            EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end()) << expected;
        // Every record of the manager names an operation, never a helper.
        for (const Record& record : written) {
            // Inside a lambda the compiler's function name is operator(), so a record written
            // there would carry that instead of the operation; hence its place among the helpers.
            for (const char* helper : {"appendLogged", "logDeviceAndType", "queryUSBInfo", "queryPCIInfo",
                                       "operator()", "appendSerialPort"})
                EXPECT_NE(record.function, helper) << record;
        }
    }
}

}  // namespace
