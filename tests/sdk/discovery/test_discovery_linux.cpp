#include "core/MainLoop.h"
#include "kytsdk/KytDeviceManager.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using Manager::KytDeviceManager;

void ignoreEvent(KytDeviceType, KytDeviceEvent, const char*, void*) {}

// Real discovery on this machine: the system's plug-ins, sysfs, the sound server (if any) and
// udev. A build machine has no devices of the maker, so every list is empty.
class LinuxDiscovery : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        gst_init(nullptr, nullptr);
        MainLoop::start();
    }
};

TEST_F(LinuxDiscovery, ListsAreEmptyWithoutDevices)
{
    KytList<KytVideoSourceDevice> videos;
    KytList<KytSerialDevice> ports;
    KytDeviceManager::getVideoSourceDeviceList(videos);
    KytDeviceManager::getSerialDeviceList(ports);
    EXPECT_EQ(videos.size(), 0u);
    EXPECT_EQ(ports.size(), 0u);
    EXPECT_EQ(KytDeviceManager::registerHotplugCallback(ignoreEvent, nullptr), 1);
    EXPECT_EQ(KytDeviceManager::registerHotplugCallback(ignoreEvent, nullptr), 2);
}

TEST_F(LinuxDiscovery, RecordFunctionsRejectNullAndUnknownIds)
{
    KytAudioSinkDevice sink;
    sink.displayName.setString("mine");
    EXPECT_EQ(KytDeviceManager::getAudioSinkDevice(nullptr, sink), -10);
    EXPECT_EQ(KytDeviceManager::getAudioSinkDevice("NTUtNDUtWA==", sink), -4);
    EXPECT_STREQ(sink.displayName.getString(), "mine");
    bool available = true;
    EXPECT_EQ(KytDeviceManager::isDeviceAvailable(nullptr, KYT_DEVICE_TYPE_VIDEO_SOURCE, available), -10);
    EXPECT_EQ(KytDeviceManager::isDeviceAvailable("NTUtNDUtWA==", KYT_DEVICE_TYPE_AUDIO_SINK, available), -4);
    EXPECT_TRUE(available);
}

}  // namespace
