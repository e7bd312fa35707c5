/*
 * Runs settings pages against simulated devices, on a clock the test moves by hand and with a
 * scripted local server in place of the network. setUp builds the bench once, before the SDK
 * starts; reset then gives each test a new clock and server, and tearDown drops them while the
 * bench stays. Opening a page goes from device type to serial to device id to the page factory,
 * and the fixture owns the one page that is open. The remaining methods change what a page will
 * read, such as firmware offers, link files and version bytes, or report the usage events it
 * queued.
 */
#include "LongWait.h"
#include "SettingsPageFixture.h"

#include "ModelSets.h"

#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/AnalyticsKeys.h"
#include "services/NetworkEndpoints.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/PageFactory.h"
#include "services/Region.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchDiscovery.h"
#include "sim/DeviceDescription.h"
#include "sim/ProcessBench.h"
#include "sim/SysfsTree.h"

#include <QByteArray>
#include <QFile>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kServicePath = "/software/software_api.php";
// The capture boxes' version block on their extension unit.
constexpr int kVersionSelector = 12;

// Gives the text Linux shows in a PCI device's link speed files. Codes 1 to 3 have their own text;
// 4 and every other value give 16.0 GT/s.
const char* speedText(int code)
{
    switch (code) {
    case 1: return "2.5 GT/s PCIe";
    case 2: return "5.0 GT/s PCIe";
    case 3: return "8.0 GT/s PCIe";
    default: return "16.0 GT/s PCIe";
    }
}

} // namespace

void SettingsPageFixture::setUp()
{
    setUp({{"VX48G2", "SPG2A1"}, {"VX85", "SP85A1"}, {"VX17", "SP17A1"}, {"VX19", "SP19A1"}, {"VX18", "SP18A1"},
           {"VX92", "SP92A1"}});
    // The two channels share one model code and differ in serial and display name, which a Devices
    // pair cannot carry, so they are plugged one by one.
    m_bench->plug("VX16D", "SP16D1", "Brightrun Twin - 1");
    m_bench->plug("VX16D", "SP16D2", "Brightrun Twin - 2");
}

void SettingsPageFixture::setUp(Devices devices)
{
    // Set before the bench is made, so that data folder lookups from then on land in the temporary
    // folder and not in the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    // Usage events queue where the cases read them; until the first-run consent is answered
    // none is posted, so nothing goes to the collect host.
    m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                       "FirstExecuteProgram=true\nEndofServiceNotice=false\n");
    m_catalogues.install(LanguageCatalogues::English);
    m_bench = std::make_unique<AppBench>(devices, AppBench::Time::Virtual);
    setRegionNameOverride(QStringLiteral("US"));
}

void SettingsPageFixture::reset()
{
    // The page closes while the clock and server it was opened with still exist; both are replaced
    // below.
    closePage();
    m_time = std::make_unique<ManualProgramTime>();
    // A box that a test left off the bus comes back first.
    if (!advance(int(Sim::Bench::kReenumerationTime.count())))
        qFatal("a box did not come back onto the bench");
    m_server = std::make_unique<ScriptedHttpServer>();
    m_server->answer("/", ScriptedHttpServer::reply(200, "ok"));
    // Needs the server made just above. An empty version is answered with an empty list, so a test
    // that wants a release calls offerFirmware again after reset.
    offerFirmware({});
    // Every host the page may reach is the local server, so no probe or query leaves the machine.
    const QString local = QString::fromLatin1(m_server->base());
    // Starts from the defaults, so a host missing from the list below keeps its real address. A
    // new endpoint that a page can reach has to be added there.
    NetworkEndpoints endpoints = NetworkEndpoints::defaults();
    for (QString* host : {&endpoints.makerSite, &endpoints.versionService, &endpoints.publicSite,
                          &endpoints.shortLinkSite, &endpoints.softwareService, &endpoints.softwareTestService,
                          &endpoints.supportService, &endpoints.flowdeskPage})
        *host = local;
    NetworkEndpoints::setCurrent(endpoints);
    UtilityToolSdkManager::instance()->closeAllControllers();
    bench().faults().clear();
    bench().host().setRunningApps({});
    // "AppLanguage" goes through once a day.
    CommonSettingManager::instance()->setGAV4OneDay({});
    DelegateGoogleAnalyticsV4::instance()->refreshDayList();  // as the next start would
}

void SettingsPageFixture::tearDown()
{
    // Undone in order: the page goes first, then the endpoints stop naming the local server, then
    // the server and clock end. Until the next reset, server(), time() and advance() have no
    // object to work on.
    closePage();
    NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
    m_server.reset();
    m_time.reset();
}

Sim::Bench& SettingsPageFixture::bench() const
{
    return m_bench->bench();
}

const char* SettingsPageFixture::serialOf(TORV_DEVICE_TYPE type)
{
    // These serials must match the ones setUp() plugs. The VX92 has no case of its own, so a type
    // not listed also gets its serial.
    switch (type) {
    case TORV_DEVICE_VX48G2: return "SPG2A1";
    case TORV_DEVICE_VX85: return "SP85A1";
    case TORV_DEVICE_VX17: return "SP17A1";
    case TORV_DEVICE_VX19: return "SP19A1";
    case TORV_DEVICE_VX18: return "SP18A1";
    case TORV_DEVICE_VX16DUO1: return "SP16D1";
    case TORV_DEVICE_VX16DUO2: return "SP16D2";
    default: return "SP92A1";
    }
}

QString SettingsPageFixture::idOf(TORV_DEVICE_TYPE type)
{
    // For devices that must already be listed: an empty id stops the run here, while the overload
    // with a serial returns it so that callers can poll.
    const QString id = idOf(type, serialOf(type));
    if (id.isEmpty())
        qFatal("no device id for %s", serialOf(type));
    return id;
}

QString SettingsPageFixture::idOf(TORV_DEVICE_TYPE type, const char* serial)
{
    return AppBench::deviceIdOf(*Sim::processBench(), serial, type);
}

SettingsPage* SettingsPageFixture::openFor(TORV_DEVICE_TYPE type, const QString& deviceId)
{
    SettingsPage* page = qobject_cast<SettingsPage*>(
        openPage(QString::fromLatin1(ModelSets::settingsPageRowOf(type).pageClass()), deviceId));
    if (!page)
        qFatal("no settings page for %d", int(type));
    return page;
}

QWidget* SettingsPageFixture::openPage(const QString& pageClass, const QString& deviceId)
{
    // Needed although reset replaces the page anyway: the new page is built before reset deletes
    // the old one, so without this line two pages would exist at once. Pointers to the earlier
    // page or its parts dangle from here on.
    closePage();
    m_page.reset(PageFactory::create({pageClass, nullptr, {deviceId}}));
    return m_page.get();
}

SettingsPage* SettingsPageFixture::open(TORV_DEVICE_TYPE type)
{
    return openFor(type, idOf(type));
}

void SettingsPageFixture::offerFirmware(const QByteArray& version) const
{
    // The version is pasted into the JSON unescaped, so it must hold no quote or backslash.
    // "1.2.3" gives one release with "version":"1.2.3" for country "us"; empty gives "[]".
    const QByteArray releases = version.isEmpty()
                                    ? QByteArray("[]")
                                    : "[{\"country\":\"us\",\"version\":\"" + version
                                          + "\",\"download_global\":\"https://g/fw.zip\",\"download_ftp\":\"ftp://m/"
                                            "fw.zip\",\"description\":\"notes\"}]";
    m_server->answer(kServicePath, ScriptedHttpServer::reply(200, releases));
}

void SettingsPageFixture::writePCIeLink(TORV_DEVICE_TYPE type, int currentSpeed, int maximumSpeed, int currentWidth,
                                        int maximumWidth) const
{
    // A USB box's link is its host controller's, found through the version of its USB device.
    const std::vector<std::filesystem::path> folders = bench().discovery().deviceFolders(serialOf(type));
    // A device with a PCI address counts as a card and has its own link files; one without is
    // treated as a USB box.
    const bool card = !bench().device(serialOf(type))->pciAddress().empty();
    // A card gets an empty list, so nothing is written for it here. For a USB box this also puts
    // back the file that failPCIeLinkRead removes.
    for (const std::filesystem::path& usbDevice : card ? std::vector<std::filesystem::path>{} : folders)
        Sim::SysfsTree::write(usbDevice, "bcdDevice", "0100");
    // USB boxes share this one host controller folder, so a link written for one of them replaces
    // what was written for another. With speed code 3 and width 4 the files read "8.0 GT/s PCIe"
    // and "4".
    const std::filesystem::path function =
        card ? folders.front() : bench().discovery().sysfsRoot() / "devices/pci0000:00/0000:00:14.0";
    Sim::SysfsTree::write(function, "current_link_speed", speedText(currentSpeed));
    Sim::SysfsTree::write(function, "max_link_speed", speedText(maximumSpeed));
    Sim::SysfsTree::write(function, "current_link_width", std::to_string(currentWidth));
    Sim::SysfsTree::write(function, "max_link_width", std::to_string(maximumWidth));
}

void SettingsPageFixture::failPCIeLinkRead(TORV_DEVICE_TYPE type) const
{
    // Removes the version file and leaves the controller's link files alone. Removing a file that
    // is already gone is no error, so a second call does no harm; writePCIeLink makes the read
    // possible again.
    for (const std::filesystem::path& usbDevice : bench().discovery().deviceFolders(serialOf(type)))
        std::filesystem::remove(usbDevice / "bcdDevice");
}

QString SettingsPageFixture::plugWithApVersion(TORV_DEVICE_TYPE type, const char* serial, const char* apVersion) const
{
    // The nested braces make a JSON object with one key, customerVersion.
    return plug(type, serial, {{"customerVersion", apVersion}});
}

QString SettingsPageFixture::plug(TORV_DEVICE_TYPE type, const char* serial, const nlohmann::json& state) const
{
    Sim::DeviceDescription device;
    // Both channel types map to the one catalogue model VX16D, so they are handled apart from the
    // models whose key names them.
    const bool channel = type == TORV_DEVICE_VX16DUO1 || type == TORV_DEVICE_VX16DUO2;
    const std::string model = channel ? std::string("VX16D") : ModelSets::modelOf(type).key.toString().toStdString();
    device.model = AppBench::catalogueModel(model.c_str());
    device.serial = serial;
    // The display name is what tells the two channels apart, with the same texts that setUp()
    // uses.
    if (channel)
        device.displayName = type == TORV_DEVICE_VX16DUO1 ? "Brightrun Twin - 1" : "Brightrun Twin - 2";
    device.state = state;
    const Sim::Status status = bench().plug(device);
    if (!status.ok())
        qFatal("cannot plug %s: %s", serial, status.message().c_str());
    QString id;
    // Each poll stores its result in id, so the loop ends with the id to return. Events are
    // processed while waiting.
    if (!QTest::qWaitFor([&] { return !(id = idOf(type, serial)).isEmpty(); }, kLongWaitMs))
        qFatal("%s did not arrive", serial);
    return id;
}

void SettingsPageFixture::setVersionBytes(const char* serial, int first, const QList<int>& bytes) const
{
    bool found = false;
    // The check after this call relies on the lambda having run by the time updateState returns,
    // since it sets found by reference.
    bench().device(serial)->updateState([&](nlohmann::json& state) {
        for (nlohmann::json& block : state.at("extensionUnit").at("blocks")) {
            if (block.at("selector") != kVersionSelector)
                continue;
            // With first 22 and bytes {1, 2, 3, 4}, data[22] to data[25] become 1, 2, 3 and 4.
            // at() throws past the end of the block and does not lengthen it. Values are stored as
            // given, so the caller keeps them within 0 to 255.
            for (int index = 0; index < bytes.size(); ++index)
                block.at("data").at(std::size_t(first + index)) = bytes[index];
            found = true;
        }
    });
    if (!found)
        qFatal("%s has no version block", serial);
}

bool SettingsPageFixture::advance(int ms)
{
    // Uses the clock that reset creates, so it works between reset and tearDown.
    return m_bench->advanceWith(*m_time, ms);
}

void SettingsPageFixture::unplug(const char* serial)
{
    // Closes whichever page is open, even one for another device, so that no page is left showing
    // a box that has gone.
    closePage();
    m_bench->unplug(serial);
}

int SettingsPageFixture::eventMark()
{
    // The mark is a plain count: taken at 3 with 5 events queued later, eventsSince returns the
    // last two. Take it just before the action under test.
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

QStringList SettingsPageFixture::eventsSince(int mark)
{
    QStringList texts;
    // An event that carries no Result still gets an entry, ending at the equals sign, so the
    // number and order of entries match the queue.
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark))
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}
