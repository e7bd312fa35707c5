/*
 * Sets up and drives one troubleshooting recording on simulated devices for the recording tests.
 * setUp prepares settings, a temporary data folder, the bench and three port listings once; reset
 * and tearDown then bracket each test. construct joins a fresh box of widgets, a device controller
 * and the recording through a host of callbacks, and build also resumes it. The remaining methods
 * alter the device state on the bench, move virtual time, or read back ports, switch calls and log
 * files. Log bytes cross the ports in real time, so waiting for them is separate from advance.
 */
#include "RecordingFixture.h"

#include "ModelSets.h"

#include "RecordingDiagnostics.h"
#include "ShellTestSupport.h"

#include "pages/settings/SettingsPageRow.h"
#include "platform/LogPorts.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"
#include "sim/ProcessBench.h"
#include "sim/protocols/StateValues.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The data of the settings block (selector 11) of the unit; null when there is none.
nlohmann::json& settingsBlockData(nlohmann::json& state)
{
    // Gives the missing case something to return by reference. It is set to null again on each
    // such return, so nothing a caller wrote into it survives to the next call.
    static nlohmann::json none;
    const nlohmann::json::json_pointer blocks("/extensionUnit/blocks");
    // Checked first because operator[] on a non-const json adds a missing path, which would change
    // the device's state merely by looking.
    if (!state.contains(blocks) || !state[blocks].is_array())
        return none = nullptr;
    for (std::size_t index = 0; index < state[blocks].size(); ++index) {
        nlohmann::json& block = state[blocks][index];
        // The fallback -1 keeps a block without a selector from matching 11.
        if (block.is_object() && Sim::StateValues::integerAt(block, "selector", -1) == 11 && block.contains("data"))
            return block["data"];
    }
    return none = nullptr;
}

// Every log output of a bench device off: a Realtek box's "cdc", a UVC box's debug bit (byte 23
// of its settings block), the VX92's unit state and its outputs' own blocks.
void switchLogOutputsOff(nlohmann::json& state)
{
    if (state.contains("cdc"))
        state["cdc"] = 0;
    if (state.contains("debugState"))
        state["debugState"] = false;
    state.erase("outputs");
    nlohmann::json& data = settingsBlockData(state);
    // Clears bit 0 alone and keeps the rest of the byte: 0x21 becomes 0x20. The null of a device
    // without the block fails is_array, so nothing is written.
    if (data.is_array() && data.size() > 23)
        data[23] = data[23].get<int>() & ~1;
}

// The ports of another listing with their USB serial numbers left out, and their USB devices
// too where told.
class PortsWithoutSerials : public LogPorts {
public:
    PortsWithoutSerials(const LogPorts& ports, bool withoutUsbDevices)
        : m_ports(ports)
        , m_withoutUsbDevices(withoutUsbDevices)
    {
    }

    QList<LogPortInfo> availablePorts() const override
    {
        // The list is a copy, so blanking fields here leaves the wrapped listing as it was.
        QList<LogPortInfo> ports = m_ports.availablePorts();
        for (LogPortInfo& port : ports) {
            port.serialNumber.clear();
            if (m_withoutUsbDevices)
                port.usbDevice.clear();
        }
        return ports;
    }
    // Passed through in both modes: the flag blanks only the field in the listing, not this lookup
    // by path.
    QString usbDeviceOf(const QString& devicePath) const override { return m_ports.usbDeviceOf(devicePath); }

private:
    // Not owned; the wrapped listing must outlive this one. In the fixture m_ports is declared
    // before both wrappers and so is destroyed after them.
    const LogPorts& m_ports;
    bool m_withoutUsbDevices;
};

}  // namespace

// Start, Stop and Cancel are children of widgetRecording and the report buttons of widgetReport,
// so hiding a group hides its buttons. The two groups are declared first in the class because
// members are initialised in that order and the buttons need them as parents.
RecordingBox::RecordingBox()
    : widgetRecording(new QWidget(this))
    , widgetReport(new QWidget(this))
    , btnStart(new QPushButton(widgetRecording))
    , btnStop(new QPushButton(widgetRecording))
    , btnCancel(new QPushButton(widgetRecording))
    , btnReportInfo(new QPushButton(widgetReport))
    , btnReportDelete(new QPushButton(widgetReport))
    , btnFeedback(new QPushButton(this))
    , lblDebguMsg(new QLabel(this))
{
}

TroubleshootingRecordingWidgets RecordingBox::widgets()
{
    // Filled by position: the first six are all QPushButton pointers, so a swapped pair would
    // still compile. The box keeps ownership, and the pointers end with it.
    return {btnStart, btnStop, btnCancel, btnReportInfo, btnReportDelete, btnFeedback,
            widgetRecording, widgetReport, lblDebguMsg};
}

// The models' own rows, so that the recording tests run what the pages run.
TroubleshootingRecordingRow RecordingFixture::vx48g2Row()
{
    return *ModelSets::settingsPageRowOf(TORV_DEVICE_VX48G2).recording;
}

TroubleshootingRecordingRow RecordingFixture::vx17Row()
{
    return *ModelSets::settingsPageRowOf(TORV_DEVICE_VX17).recording;
}

TroubleshootingRecordingRow RecordingFixture::vx92Row()
{
    return *ModelSets::settingsPageRowOf(TORV_DEVICE_VX92).recording;
}

const QStringList& RecordingFixture::vx92OutputKeys()
{
    // construct opens the VX92 by the first key and hands the whole list to the recording.
    static const QStringList keys{"vid_d7e3&pid_b11a", "vid_d7e3&pid_b11b", "vid_d7e3&pid_b11c", "vid_d7e3&pid_b11d"};
    return keys;
}

void RecordingFixture::setUp()
{
    // Two VX48G2 boxes with different serials let a test tell devices of one model apart.
    setUp({{"VX48G2", kVX48G2}, {"VX48G2", kSecondVX48G2}, {"VX17", kVX17}, {"VX92", kVX92}, {"VX83", kVX83}});
}

void RecordingFixture::setUp(Devices devices)
{
    m_settings.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n");
    // Must come before anything uses appData(): reset deletes the folders found there, which would
    // otherwise be those of the account running the tests.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    m_catalogues.install(LanguageCatalogues::English);
    m_bench = std::make_unique<AppBench>(devices, AppBench::Time::Virtual);
    m_ports = std::make_unique<SimLogPorts>(Sim::processBench());
    // Both wrappers keep a reference to m_ports, so it has to exist first.
    m_portsWithoutSerials = std::make_unique<PortsWithoutSerials>(*m_ports, false);
    m_portsWithoutSerialsOrUsbDevices = std::make_unique<PortsWithoutSerials>(*m_ports, true);
    LogPorts::install(m_ports.get());
    RecordingDiagnostics::collect();
}

void RecordingFixture::reset()
{
    // tearDown dropped the previous time, and advance below dereferences this one.
    m_time = std::make_unique<ManualProgramTime>();
    // A box that a test left off the bus comes back first.
    if (!advance(int(Sim::Bench::kReenumerationTime.count())))
        qFatal("a box did not come back onto the bench");
    bench().callLog().clear();
    UtilityToolSdkManager::instance()->closeAllControllers();
    bench().faults().clear();
    for (const auto& device : bench().devices()) {
        // The leading :: is needed because the member function of the same name hides the free one
        // here.
        device->updateState(::switchLogOutputsOff);
        // A port that a test hung up is back; the others are not hung up.
        for (const std::uint16_t productId : Sim::BenchLogPorts::logProductIdsOf(*device))
            static_cast<void>(bench().logPorts().restore(device->serial(), productId));
    }
    // Without NoDotAndDotDot the recursive removal would also reach the data folder itself and its
    // parent. Plain files directly in the folder stay.
    for (const QString& entry : QDir(appData()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(appData() + QLatin1Char('/') + entry).removeRecursively();
    RecordingDiagnostics::clear();
    // A test may have left another listing installed.
    listPorts(PortListing::AsTheyAre);
}

void RecordingFixture::tearDown()
{
    // The recording goes before the box because it holds pointers to the box's widgets.
    m_recording.reset();
    m_box.reset();
    m_time.reset();
}

Sim::Bench& RecordingFixture::bench() const
{
    return m_bench->bench();
}

TroubleshootingRecording& RecordingFixture::build(const TroubleshootingRecordingRow& row, const char* serial)
{
    // The reference returned stays valid until the next construct or tearDown destroys the
    // recording.
    construct(row, serial).resumeAtStart();
    return *m_recording;
}

TroubleshootingRecording& RecordingFixture::construct(const TroubleshootingRecordingRow& row, const char* serial)
{
    // Destroys the earlier recording before the next line replaces the box whose widgets it uses.
    m_recording.reset();
    m_box = std::make_unique<RecordingBox>();
    const bool vx92 = row.switching == TroubleshootingRecordingRow::Switching::PerOutput;
    // The product id is written as four hexadecimal digits: 0xb101 gives "vid_d7e3&pid_b101". The
    // row needs at least one source unless it switches per output.
    m_key = vx92 ? vx92OutputKeys().front() : QStringLiteral("vid_d7e3&pid_%1").arg(row.sources.front().productId, 4, 16);
    // A VX92 is looked up by product id, so the serial has no effect for it; other models are
    // found by serial.
    m_deviceId = vx92 ? UtilityToolSdkManager::instance()->getDeviceIdByPid(m_key) : idOf(serial);
    // Captures vx92 by value, since the host keeps this callback and may call it after construct
    // has returned. Each call also replaces m_controller.
    auto reopen = [this, vx92] {
        UtilityToolSdkManager* manager = UtilityToolSdkManager::instance();
        m_controller = vx92 ? manager->openVX92Device(m_key, m_deviceId) : manager->openDevice(m_key, m_deviceId, {});
        return m_controller;
    };
    reopen();
    TroubleshootingRecordingHost host;
    host.page = m_box.get();
    host.deviceId = m_deviceId;
    host.textContext = "WidgetVX48G2Settings";
    host.familyContext = "WidgetVX48G2Settings";
    // Reads the member at each call instead of capturing the pointer, so a controller opened again
    // by reopen is seen at once.
    host.controller = [this] { return m_controller; };
    host.reacquire = reopen;
    if (vx92)
        host.outputKeys = vx92OutputKeys();
    m_recording = std::make_unique<TroubleshootingRecording>(row, m_box->widgets(), host, nullptr);
    return *m_recording;
}

void RecordingFixture::start()
{
    // Has to be armed before the click, because the reminder is modal and would hold the click
    // until answered.
    whenModalOpens<DlgTipMessageBox>(
        QStringLiteral("Please close all apps, then start recording, and reopen the apps to reproduce the issue."),
        QStringLiteral("btnOk"));
    m_box->btnStart->click();
}

QString RecordingFixture::startWithLog(TORV_DEVICE_TYPE type, const char* serial, quint16 productId,
                                      const QByteArray& text)
{
    const TroubleshootingRecordingRow& row = *ModelSets::settingsPageRowOf(type).recording;
    TroubleshootingRecording& recording = build(row, serial);
    start();
    // The capture opens only when the row's wait ends, so there is no log folder to look in
    // earlier.
    if (!advance(row.waitMs))
        return {};
    const QStringList logs = logsIn(recording.logFolder());
    // Exactly one log is expected, as reset emptied the data folder; with none or several the
    // result is empty.
    if (logs.size() != 1)
        return {};
    const QString log = recording.logFolder() + QLatin1Char('/') + logs.front();
    sendLog(serial, productId, Sim::Bytes(text.begin(), text.end()));
    // Waits in real time while events are processed, which lets the recording read its port;
    // virtual time stands still here. The text must reach the file byte for byte, so a line end
    // that is converted on writing would not match.
    if (!QTest::qWaitFor([&] { return contentOf(log).contains(text); }, kPortWaitMs))
        return {};
    return log;
}

bool RecordingFixture::advance(int ms)
{
    return m_bench->advanceWith(*m_time, ms);
}

int RecordingFixture::lastSwitchOf(const char* serial) const
{
    // Later matches overwrite earlier ones, and calls that did not succeed are passed over: 1 ok,
    // 0 ok, 1 failed gives 0. Only calls since the log was last cleared count.
    int state = -1;
    for (const Sim::CallRecord& record : bench().callLog().records()) {
        if (record.serial == serial && record.callKind == "chip.AT_USB_CDC_OnOff" && record.request.size() == 1
            && record.status == Sim::CallStatus::Ok)
            state = record.request.front();
    }
    return state;
}

QString RecordingFixture::idOf(const char* serial)
{
    const QByteArray mark = QByteArray(serial).toLower();
    const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
    for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
        // The map's keys are base64 text that holds the serial once decoded. Both sides are
        // lowered, so "RC48A1" is sought as "rc48a1". The first match wins, so no serial on a
        // bench may be part of another.
        if (QByteArray::fromBase64(entry.key().toLatin1()).toLower().contains(mark))
            return entry.key();
    }
    qFatal("no device id for %s", serial);
}

void RecordingFixture::setCdc(const char* serial, int on) const
{
    // The device must be on the bus: the bench has no device object for a box that is
    // re-enumerating after a switch.
    bench().device(serial)->updateState([on](nlohmann::json& state) { state["cdc"] = on; });
}

void RecordingFixture::switchLogOutputsOff(const char* serial) const
{
    bench().device(serial)->updateState(::switchLogOutputsOff);
}

void RecordingFixture::setSettingsByte(const char* serial, std::size_t index, int value) const
{
    bench().device(serial)->updateState([index, value](nlohmann::json& state) {
        nlohmann::json& data = settingsBlockData(state);
        // A device without the block, or with a shorter one, is left unchanged without any
        // message.
        if (data.is_array() && data.size() > index)
            data[index] = value;
    });
}

bool RecordingFixture::logPortListed(const char* serial, std::uint16_t productId) const
{
    for (const auto& port : bench().logPorts().ports()) {
        if (port.deviceSerial == serial && port.productId == productId)
            return true;
    }
    return false;
}

QString RecordingFixture::portNameOf(const char* serial) const
{
    // The first port with the serial is taken whatever its product id, so for a device with
    // several ports the listing's order decides.
    for (const auto& port : bench().logPorts().ports()) {
        if (port.deviceSerial == serial)
            return QString::fromStdString(port.name);
    }
    qFatal("no log port of %s", serial);
}

QString RecordingFixture::portPathOf(const char* serial) const
{
    for (const auto& port : bench().logPorts().ports()) {
        if (port.deviceSerial == serial)
            return QString::fromStdString(port.path);
    }
    qFatal("no log port of %s", serial);
}

QList<int> RecordingFixture::accessModesOn(const QString& path)
{
    return RecordingDiagnostics::accessModesOn(path);
}

void RecordingFixture::listPorts(PortListing listing)
{
    // All three show the same bench ports; they differ only in which fields are blanked. The
    // change lasts until the next call or reset.
    switch (listing) {
    case PortListing::AsTheyAre:
        LogPorts::install(m_ports.get());
        break;
    case PortListing::WithoutSerials:
        LogPorts::install(m_portsWithoutSerials.get());
        break;
    case PortListing::WithoutSerialsOrUsbDevices:
        LogPorts::install(m_portsWithoutSerialsOrUsbDevices.get());
        break;
    }
}

void RecordingFixture::sendLog(const char* serial, std::uint16_t productId, const Sim::Bytes& bytes) const
{
    const Sim::Status status = bench().logPorts().write(serial, productId, bytes);
    // A refused write ends the run, so a test that expects a full port writes through the bench
    // directly instead.
    if (!status.ok())
        qFatal("%s", status.message().c_str());
}

QStringList RecordingFixture::logsIn(const QString& folder)
{
    // Name order is time order only because the names share a prefix followed by a yyyyMMdd_hhmmss
    // stamp.
    return QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

QByteArray RecordingFixture::contentOf(const QString& file)
{
    QFile log(file);
    // A file that cannot be opened reads as empty, so callers can poll, but cannot tell it from an
    // empty file.
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QString RecordingFixture::appData() const
{
    // Worked out at each call, so a test that points XDG_DATA_HOME elsewhere gets the new folder
    // at once.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList RecordingFixture::diagnostics()
{
    return RecordingDiagnostics::lines();
}
