/*
 * Puts simulated Realtek boxes on a bench and hands tests a controller to drive them. A box is
 * plugged in by catalog name and serial, a discovery-style record is built from what the bench
 * then holds, and the ids packed in that record lead to the model row the controller is made from.
 * SetUp has to come first, since it builds the table of those rows and gives the chip session a
 * fresh lock folder. Tests then compare what the controller answers with the bench's call log and
 * the box's JSON state.
 */
#include "RealtekBench.h"

#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "sim/BenchDevice.h"
#include "sim/BenchVideoPath.h"
#include "sim/ModelCatalog.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

void RealtekBench::SetUp()
{
    KYTSDK::buildDeviceModelTable();
    // mkdtemp writes the generated name over the X characters in place, so the template has to
    // live in a writable string.
    std::string folder = (std::filesystem::temp_directory_path() / "rtk-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    m_lockFolder = folder;
    KYTSDK::RTKChipSession::current()->setLockFolder(m_lockFolder);
    m_start = m_clock.now();
}

void RealtekBench::TearDown()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_lockFolder, ignored);
}

KYTSDK::Device::KytVideoSourceDevice RealtekBench::plug(const std::string& modelName, const std::string& serial,
                                                        const nlohmann::json& state)
{
    Sim::DeviceDescription spec;
    const Sim::ModelInfo* model = Sim::ModelCatalog::findByName(modelName);
    // EXPECT is used because ASSERT cannot return from a function with a result; an unknown name
    // is reported and the plug goes on with a default model.
    EXPECT_NE(model, nullptr) << modelName;
    if (model != nullptr)
        spec.model = *model;
    spec.serial = serial;
    spec.state = state;
    EXPECT_TRUE(m_bench->plug(spec).ok());
    return recordOf(serial);
}

KYTSDK::Device::KytVideoSourceDevice RealtekBench::recordOf(const std::string& serial) const
{
    const Sim::BenchDevice& plugged = *m_bench->device(serial);
    const unsigned productId = plugged.usbProductIds().at(0);
    KYTSDK::Device::KytVideoSourceDevice device;
    device.type = KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
    device.transport = KYTSDK::Device::KYT_TRANSPORT_TYPE_USB;
    // Both ids are written in decimal: 0xd7e3 and 0xb10a with serial C1 give 55267-45322-C1, which
    // controllerFor parses back.
    const std::string fields = std::to_string(plugged.model().vendorId) + "-" + std::to_string(productId) + "-" + serial;
    device.id.setString(KYTSDK::base64Encode(fields).c_str());
    // The path discovery lists, INSTANCE in lower case.
    device.path.setString(Sim::BenchVideoPath::of(plugged).front().c_str());
    return device;
}

std::unique_ptr<RealtekBench::Controller> RealtekBench::controllerFor(const KYTSDK::Device::KytVideoSourceDevice& device)
{
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    const std::string fields = KYTSDK::base64Decode(device.id.getString());
    EXPECT_EQ(std::sscanf(fields.c_str(), "%u-%u", &vendorId, &productId), 2);
    KYTSDK::DeviceModelRecord row;
    EXPECT_EQ(KYTSDK::findDeviceModelByUSB(1, vendorId, productId, row), 0);
    return std::make_unique<Controller>(row);
}

std::unique_ptr<RealtekBench::Controller> RealtekBench::openBox(const std::string& modelName, const std::string& serial,
                                                                const nlohmann::json& state)
{
    const auto device = plug(modelName, serial, state);
    auto controller = controllerFor(device);
    EXPECT_EQ(controller->openDevice(device), 0);
    // Drops the records of the open itself, such as chip.initialize, so a test that checks those
    // has to call plug and openDevice on its own.
    m_bench->callLog().clear();
    return controller;
}

std::vector<Sim::CallRecord> RealtekBench::calls() const
{
    return m_bench->callLog().records();
}

std::vector<std::string> RealtekBench::callKinds() const
{
    std::vector<std::string> kinds;
    for (const Sim::CallRecord& record : calls())
        kinds.push_back(record.callKind);
    return kinds;
}

nlohmann::json RealtekBench::state(const std::string& serial) const
{
    return m_bench->device(serial)->state();
}

void RealtekBench::setState(const std::string& serial, const std::string& key, const nlohmann::json& value)
{
    m_bench->device(serial)->updateState([&](nlohmann::json& state) { state[key] = value; });
}

std::int64_t RealtekBench::millisecondsOf(const Sim::CallRecord& record, KYTSDK::Platform::Clock::TimePoint start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(record.time - start).count();
}

bool RealtekBench::lockIsFree() const
{
    // A file that cannot be opened counts as free, so this name has to match the one the chip
    // session uses, or the probe would answer true even while the lock is held.
    const int descriptor = ::open((m_lockFolder / "RTK_SDK_LOCK_NAME.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return true;
    // flock belongs to the open file description, so this separate descriptor conflicts even with
    // a lock held by this same process. LOCK_NB keeps the probe from waiting, and closing the
    // descriptor gives back a lock it took.
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return free;
}
