/*
 * Builds the simulated device bench a test runs against and lets the test plug, unplug and pass
 * time on it. The constructor writes the devices to a bench file and names it in the environment;
 * in virtual time it also installs a bench from that file and subscribes to its events. Those
 * events keep m_away, which advanceClock reads to know which devices the SDK's list must drop or
 * regain. A bench that cannot be set up stops the test through qFatal, while a wait that runs out
 * is reported as false.
 */
#include "AppBench.h"
#include "LongWait.h"

#include "services/UtilityToolSdkManager.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchFile.h"
#include "sim/ModelCatalog.h"
#include "sim/ProcessBench.h"

#include "InstalledBench.h"
#include "ManualProgramTime.h"
#include "ModelSets.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

AppBench::AppBench(std::initializer_list<std::pair<const char*, const char*>> devices, Time time,
                   const QJsonObject& host)
{
    QJsonArray list;
    for (const auto& [model, serial] : devices) {
        // The bench refuses a whole file that names a model it lacks and serves no device at
        // all; stop here instead, naming the model.
        catalogueModel(model);
        list.append(QJsonObject{{"model", model}, {"serial", serial}});
    }
    QFile file(m_folder.filePath("bench.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonObject{{"devices", list}, {"host", host}}).toJson());
    file.close();
    qputenv("KYTSDK_SIM_BENCH", file.fileName().toLocal8Bit());
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", "");
    qputenv("GST_PLUGIN_PATH_1_0", "");
    // The plugin registry goes into the test's own folder, so the user's cache is neither read nor
    // rewritten.
    qputenv("GST_REGISTRY_1_0", m_folder.filePath("registry.bin").toLocal8Bit());
    if (time == Time::Virtual)
        installVirtualBench(file.fileName());
}

AppBench::~AppBench()
{
    // The callback uses m_away and its mutex, which are declared after m_installed and so
    // destroyed before it. An event during the bench's teardown would reach dead members if the
    // subscription still stood. In real time there is no installed bench and nothing to
    // unsubscribe.
    if (m_installed)
        m_installed->bench().unsubscribe(m_subscription);
}

void AppBench::installVirtualBench(const QString& benchFile)
{
    m_installed = std::make_unique<InstalledBench>();
    const Sim::BenchFile file = Sim::BenchFile::read(benchFile.toStdString());
    // A file the bench refuses holds no devices; plugging none would leave the test an empty bench.
    const Sim::Status status = file.status().ok() ? m_installed->bench().plugAll(file.devices()) : file.status();
    if (!status.ok())
        qFatal("cannot build the bench: %s", status.message().c_str());
    m_installed->bench().host().describe(file.host());
    // Subscribed after plugAll, so the set follows only changes made after the initial devices are
    // in place.
    m_subscription = m_installed->bench().subscribe([this](const Sim::BenchEvent& event) {
        std::lock_guard<std::mutex> lock(m_awayMutex);
        if (event.kind == Sim::BenchEvent::Kind::Unplugged)
            m_away.insert(event.device->serial());
        else
            m_away.erase(event.device->serial());
    });
}

Sim::Bench& AppBench::bench() const
{
    // The process keeps its bench for as long as it is installed.
    return *Sim::processBench();
}

void AppBench::plug(const char* model, const char* serial, const char* displayName) const
{
    Sim::DeviceDescription device;
    device.model = catalogueModel(model);
    device.serial = serial;
    if (displayName)
        device.displayName = displayName;
    const Sim::Status status = bench().plug(device);
    if (!status.ok())
        qFatal("cannot plug %s: %s", serial, status.message().c_str());
}

void AppBench::unplug(const char* serial) const
{
    const Sim::Status status = bench().unplug(serial);
    if (!status.ok())
        qFatal("cannot unplug %s: %s", serial, status.message().c_str());
}

bool AppBench::advanceClock(int ms) const
{
    if (!m_installed)
        qFatal("the bench runs in real time");
    std::set<std::string> away;
    {
        // Works on a copy: the event callback takes the same mutex, so holding it while the clock
        // moves and devices come back would block that callback.
        std::lock_guard<std::mutex> lock(m_awayMutex);
        away = m_away;
    }
    bool followed = true;
    // The wait stands before the && so that it runs for each serial, even after an earlier one has
    // failed.
    for (const std::string& serial : away)
        followed = waitUntilListed(serial, false) && followed;
    m_installed->clock().advance(std::chrono::milliseconds(ms));
    // Only devices back on the bench are waited for. With A due back after 2000 ms and B unplugged
    // for good, advanceClock(5000) waits for both to leave the list, then for A alone to return.
    for (const std::string& serial : away) {
        if (bench().device(serial))
            followed = waitUntilListed(serial, true) && followed;
    }
    return followed;
}

bool AppBench::advanceWith(ManualProgramTime& time, int ms) const
{
    // The program's time moves on even when the SDK did not follow, so the two clocks stay level.
    const bool followed = advanceClock(ms);
    time.advance(ms);
    return followed;
}

bool AppBench::advanceUntil(ManualProgramTime& time, int stepMs, const std::function<bool()>& reached)
{
    return QTest::qWaitFor(
        [&] {
            // Tested before each step, so time stands still once the condition holds. Returning
            // false hands control back to qWaitFor, which processes events before the next step;
            // the number of steps therefore depends on the machine, not on stepMs.
            if (reached())
                return true;
            time.advance(stepMs);
            return false;
        },
        kLongWaitMs);
}

bool AppBench::waitUntilListed(const std::string& serial, bool listed)
{
    const QString mark = QString::fromStdString(serial);
    const auto isListed = [&] {
        KYTSDK::KytList<KYTSDK::Device::KytVideoSourceDevice> videos;
        KYTSDK::Device::Manager::KytDeviceManager::getVideoSourceDeviceList(videos);
        for (std::uint64_t index = 0; index < videos.size(); ++index) {
            // The serial may stand anywhere in the path and in any case, so no serial on a bench
            // should be part of another one.
            if (QString::fromUtf8(videos.at(index).path.getString()).contains(mark, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const bool reached = QTest::qWaitFor([&] { return isListed() == listed; }, kLongWaitMs);
    QCoreApplication::sendPostedEvents();
    return reached;
}

const Sim::ModelInfo& AppBench::catalogueModel(const char* name)
{
    const Sim::ModelInfo* model = Sim::ModelCatalog::findByName(name);
    if (!model)
        qFatal("the bench has no model %s: a model the tests plug needs its row in sim/ModelCatalog.cpp", name);
    return *model;
}

DeviceRecognition::DeviceMap AppBench::deviceMap()
{
    return UtilityToolSdkManager::instance()->getDeviceMap();
}

// A card's id names its slot, a box's its serial.
QString AppBench::deviceIdOf(Sim::Bench& bench, const char* serial, TORV_DEVICE_TYPE type)
{
    const std::shared_ptr<Sim::BenchDevice> device = bench.device(serial);
    if (!device)
        qFatal("the bench has no device %s of the %s: a model the tests plug needs its row in sim/ModelCatalog.cpp",
               serial, ModelSets::keyOf(type).c_str());
    const QByteArray mark = QByteArray::fromStdString(device->pciAddress().empty() ? device->serial() : device->pciAddress());
    const DeviceRecognition::DeviceMap devices = deviceMap();
    for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
        // The map's keys are Base64 text; the id is decoded and lower-cased so that it can be
        // searched for the mark.
        const QByteArray id = QByteArray::fromBase64(entry.key().toLatin1()).toLower();
        // The type must match too: a device the registry lists as another model yields the empty
        // result.
        if (entry.value() == type && id.contains(mark.toLower()))
            return entry.key();
    }
    return {};
}

QString AppBench::newId(const DeviceRecognition::DeviceMap& before)
{
    // When several ids are new, the first in the map's order is returned.
    const DeviceRecognition::DeviceMap now = deviceMap();
    for (auto device = now.cbegin(); device != now.cend(); ++device) {
        if (!before.contains(device.key()))
            return device.key();
    }
    return {};
}

AppBench::HotplugProbe::HotplugProbe()
    : m_id(KYTSDK::Device::Manager::KytDeviceManager::registerHotplugCallback(
          [](KYTSDK::Device::KytDeviceType, KYTSDK::Device::KytDeviceEvent, const char*, void* probe) {
              ++static_cast<HotplugProbe*>(probe)->m_events;
          },
          this))
{
}

AppBench::HotplugProbe::~HotplugProbe()
{
    // The SDK holds a raw pointer to this probe, so the callback must be gone before the probe is.
    KYTSDK::Device::Manager::KytDeviceManager::deregisterHotplugCallback(m_id);
}

bool AppBench::HotplugProbe::waitForEvents(int count)
{
    // The count runs from the probe's creation, not from the last wait: after waitForEvents(1),
    // waiting for one more event takes waitForEvents(2).
    const bool arrived = QTest::qWaitFor([&] { return m_events.load() >= count; }, kLongWaitMs);
    QCoreApplication::sendPostedEvents();
    return arrived;
}
