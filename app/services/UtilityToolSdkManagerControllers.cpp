// The controller cache of UtilityToolSdkManager, apart from its lookups so that a program
// using only the lookups does not bind the controller classes.
#include "services/UtilityToolSdkManager.h"

#include "kytsdk/KytDeviceManager.h"
#include "services/ControllerPool.h"
#include "services/ServiceLog.h"
#include "services/TorvModelTable.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <type_traits>

namespace {

using namespace KYTSDK::Device;
using KYTSDK::KytResult;
using KYTSDK::Device::Controller::KytDeviceStateInfo;
using KYTSDK::Device::Manager::KytDeviceManager;
using CaptureController = UtilityToolSdkManager::CaptureController;
using CameraController = UtilityToolSdkManager::CameraController;

const QString kFrameLine(76, u'=');

// The camera-feature controller of a KM87 is left open when another device is opened.
constexpr TORV_DEVICE_TYPE kSparedModel = TORV_DEVICE_KM87;

// Copies the SDK's UTF-8 text into a QString of its own, so the result stays valid after the
// device list it came from is gone.
QString textOf(const KYTSDK::KytString& text)
{
    return QString::fromUtf8(text.getString());
}

// Whether a cache key is the spared model's; none is spared without its row.
bool namesSparedModel(const QString& cacheKey)
{
    const QLatin1StringView spared = fromTorvModel(kSparedModel, &TorvModel::key);
    // Every string contains the empty string, so without the first test a missing row would spare
    // every key.
    return !spared.isEmpty() && cacheKey.contains(spared);
}

// A model without its row names nothing.
bool namesModel(const QString& text, TORV_DEVICE_TYPE model)
{
    return fromTorvModel(model, [&text](const TorvModel& row) { return row.identity.namedBy(text); });
}

// Turns the SDK's functions that fill a list into ones that return it. A pass keeps the returned
// list in a local, so the references it takes into the list hold while controllers are closed and
// opened.
template <typename Record>
KYTSDK::KytList<Record> listOf(void (*getList)(KYTSDK::KytList<Record>&))
{
    KYTSDK::KytList<Record> list;
    getList(list);
    return list;
}

void logFramed(const QString& line)
{
    qCDebug(lcServices).noquote() << kFrameLine;
    qCDebug(lcServices).noquote() << line;
    qCDebug(lcServices).noquote() << kFrameLine;
}

// The four texts go in through one arg call, so a percent sequence inside a device name is not
// taken for the place of the next text.
void logVideoOpen(const char* text, const KytDevice& record, KytResult result)
{
    logFramed(QStringLiteral("%1 %2 Device Path: %3 Id: %4 Result: %5")
                  .arg(QLatin1String(text), textOf(record.displayName), textOf(record.path), textOf(record.id))
                  .arg(result));
}

// How a cached controller is probed and, once opened again, set up as after its first open.
struct Revival {
    // 0 means that the device still answers; any other result makes reopenLost close and open the
    // controller.
    std::function<KytResult()> probe;
    std::function<void()> afterOpen;  // may be null
};
// By controller object: one pool's object is never another's.
using Revivals = std::map<const void*, Revival>;

// Kept as long as the pools, whose objects it names.
Revivals& revivals()
{
    // Allocated once and never freed, so the map can still be reached during static destruction.
    static Revivals* const revivals = new Revivals;
    return *revivals;
}

// One video pass: find the source, hand out its cached controller while it answers its probe,
// else open the key's pooled controller and cache it when the open succeeds.
template <typename Controller>
struct VideoPass {
    // The references are borrowed: a pass lives on the stack for one call, while the cache, pool
    // and revivals outlast it.
    QMap<QString, Controller*>& cache;
    ControllerPool<Controller>& pool;
    Revivals& revivals;
    // Run before every open; null for the VX92 outputs, which stay open side by side.
    std::function<void()> closeOthers;
    // 0 keeps the cached controller. The key is the caller's search text when run() probes, but
    // the device's full path when a revival does.
    std::function<KytResult(Controller&, const QString& key, bool named)> probe;
    // After a successful open of a plain match; may be null.
    std::function<void(Controller&, const KytVideoSourceDevice&)> afterOpen;
    bool* reopenFlag;  // null: a reopen is not reported
    const char* openText;
    const char* reopenText;

    // Opens the pooled controller of cacheKey and caches it only on success. The caller gets the
    // controller either way and has to ask the cache, not the pointer, whether the open worked.
    Controller* open(const QString& cacheKey, const KytVideoSourceDevice& video, bool named, const char* text) const
    {
        // On both branches the key has left the cache before the open is tried, so finding it
        // there afterwards proves that this open succeeded; run() relies on that.
        if (closeOthers)
            closeOthers();
        else
            cache.remove(cacheKey);
        Controller* controller = pool.take(cacheKey, video);
        const KytResult result = controller->open();
        logVideoOpen(text, video, result);
        // Staying out of the cache makes the next call for this device try a fresh open instead of
        // probing a controller that never opened.
        if (result != 0)
            return controller;
        if (afterOpen && !named)
            afterOpen(*controller, video);
        cache.insert(cacheKey, controller);
        remember(*controller, video, named);
        return controller;
    }

    // Records how reopenLost can later probe and set up this controller without the caller's key
    // or a new device list.
    void remember(Controller& controller, const KytVideoSourceDevice& video, bool named) const
    {
        Revival& revival = revivals[&controller];
        // The lambda takes copies of the probe and the path because the pass and its device list
        // end with the call. The controller may be held by reference, since pooled controllers are
        // never destroyed.
        revival.probe = [probe = probe, &controller, path = textOf(video.path), named] {
            return probe(controller, path, named);
        };
        // A card's state read succeeds though the card has gone; its HDCP read fails then.
        if constexpr (std::is_same_v<Controller, CaptureController>) {
            if (video.transport == KYT_TRANSPORT_TYPE_PCI)
                revival.probe = [&controller] {
                    bool enabled = false;
                    return controller.getHDCPMode(enabled);
                };
        }
        // The entry belongs to the object and outlasts one open, so a set-up step left from an
        // earlier plain open has to be cleared when the device is now opened by name.
        revival.afterOpen = nullptr;
        if (afterOpen && !named)
            revival.afterOpen = [afterOpen = afterOpen, &controller, video] { afterOpen(controller, video); };
    }

    // Walks the current video sources and changes key only once a device is matched and either
    // cached or reopened. A cached match ends the walk, whether its probe succeeds or it has to be
    // reopened; a first open lets the walk go on, and the last controller opened is returned.
    Controller* run(QString& key, const QString& id, const QString& name) const
    {
        Controller* result = nullptr;
        const bool named = !name.isEmpty();
        const auto videos = listOf(&KytDeviceManager::getVideoSourceDeviceList);
        for (std::uint64_t index = 0; index < videos.size(); ++index) {
            const KytVideoSourceDevice& video = videos.at(index);
            const QString path = textOf(video.path);
            // The id has to be equal, while path and display name need only contain the text asked
            // for. An empty key therefore matches any path, leaving the id to decide.
            if (!path.contains(key) || textOf(video.id) != id || (named && !textOf(video.displayName).contains(name)))
                continue;
            // Id "A1" with display name "Cam" gives "A1_Cam", so the same id under another display
            // name counts as a different controller.
            const QString cacheKey = textOf(video.id) + u'_' + textOf(video.displayName);
            if (Controller* cached = cache.value(cacheKey)) {
                if (probe(*cached, key, named) == 0) {
                    key = path;
                    return cached;
                }
                Controller* reopened = open(cacheKey, video, named, reopenText);
                if (reopenFlag)
                    *reopenFlag = true;
                key = path;
                // Returned even when the reopen failed; the caller then holds a controller that is
                // no longer cached.
                return reopened;
            }
            result = open(cacheKey, video, named, openText);
            // After a failed open the key keeps the caller's text, so later sources are still
            // compared with it. After a success it is the full path, which a later source would
            // have to contain as well.
            if (cache.contains(cacheKey))
                key = path;
        }
        return result;
    }
};

// Picks the read that shows whether the device still answers. A key naming a VX64PRO, KM87 or KM89
// gets a read of one of that model's settings; other keys, and any match by name, get the general
// device state. The values read are dropped, as only the result code counts.
KytResult probeCapture(CaptureController& controller, const QString& key, bool named)
{
    if (!named && namesModel(key, TORV_DEVICE_VX64PRO)) {
        bool enabled = false;
        return controller.getHDCPMode(enabled);
    }
    if (!named && namesModel(key, TORV_DEVICE_KM87)) {
        KYTSDK::Device::Controller::KytKM87NR mode{};
        return controller.getKM87NoiseReductionMode(mode);
    }
    if (!named && namesModel(key, TORV_DEVICE_KM89)) {
        KYTSDK::Device::Controller::KytAFSensitivity sensitivity{};
        return controller.getAutoFramingSensitivity(sensitivity);
    }
    KytDeviceStateInfo state;
    return controller.getDeviceState(state);
}

KytResult probeState(CaptureController& controller, const QString&, bool)
{
    KytDeviceStateInfo state;
    return controller.getDeviceState(state);
}

// Webcams are probed by reading their brightness; the value itself is not used.
KytResult probeCamera(CameraController& controller, const QString&, bool)
{
    int brightness = 0;
    return controller.getValue(KYTSDK::Device::Controller::KYT_DEVICE_SETTING_BRIGHTNESS, brightness);
}

// The VX29 keeps the local time; its result does not matter.
void setClockOfVX29(CaptureController& controller, const KytVideoSourceDevice& video)
{
    if (namesModel(textOf(video.path), TORV_DEVICE_VX29))
        controller.setRTCDateTime(UtilityToolSdkManager::currentRTCDateTime());
}

// Opens again, in place, each controller of the cache that fails its probe; one that does not
// open leaves the cache. True when any was opened again.
template <typename Controller>
bool reopenLost(QMap<QString, Controller*>& cache, const Revivals& revivals)
{
    bool reopened = false;
    // keys() returns a copy of the key list, so removing an entry inside the loop does not disturb
    // the iteration.
    for (const QString& key : cache.keys()) {
        Controller* controller = cache.value(key);
        const auto revival = revivals.find(controller);
        // A controller without a recorded probe is left as it is, since nothing tells whether its
        // device still answers.
        if (revival == revivals.end() || revival->second.probe() == 0)
            continue;
        controller->close();
        const KytResult result = controller->open();
        logFramed(QStringLiteral("(Lost Device) reOpen Name: %1 Result: %2").arg(key).arg(result));
        // Set before the result is examined, so a failed attempt is reported as well.
        reopened = true;
        if (result != 0)
            cache.remove(key);
        else if (revival->second.afterOpen)
            revival->second.afterOpen();
    }
    return reopened;
}

}  // namespace

// One object per cache key for the whole run; never destroyed, as pages may hold them.
struct UtilityToolSdkManager::ControllerPools {
    ControllerPool<CaptureController> capture;
    // A pool apart from capture: one device reached through both openDevice and openVX92Device
    // gets two controller objects, even though its cache key reads the same.
    ControllerPool<CaptureController> vx92;
    ControllerPool<CameraController> webcam;
};

UtilityToolSdkManager::ControllerPools& UtilityToolSdkManager::pools()
{
    static ControllerPools* const pools = new ControllerPools;
    return *pools;
}

// Runs three searches in a fixed order, each seeing the key as the one before left it: video
// sources, audio sources, serial ports. The clock is set after a successful open by id alone, not
// when a cached controller answers its probe.
UtilityToolSdkManager::CaptureController* UtilityToolSdkManager::openDevice(QString& key, QString id, QString name)
{
    const VideoPass<CaptureController> pass{
        m_captureCache, pools().capture, revivals(), [this] { closeDevices(); }, probeCapture, setClockOfVX29,
        &m_deviceReopened, "(Video Device) Open Name:", "(Video Device) reOpen Name:"};
    CaptureController* result = pass.run(key, id, name);
    findAudioSource(key, id);
    return openSerialPort(key, id, result);
}

// Without a closeOthers step, opening one output leaves the others open. They still end when
// openDevice has to open something, because closeDevices empties this cache too.
UtilityToolSdkManager::CaptureController* UtilityToolSdkManager::openVX92Device(QString& key, QString id)
{
    const VideoPass<CaptureController> pass{m_vx92Cache, pools().vx92, revivals(), nullptr, probeState, nullptr,
                                            nullptr, "(Video Device) Open Name:", "(Video Device) reOpen Name:"};
    return pass.run(key, id, QString());
}

UtilityToolSdkManager::CameraController* UtilityToolSdkManager::openKMDevice(QString& key, QString id, QString name)
{
    // Returns before the pass, so the key stays unchanged and an open webcam controller stays
    // open.
    if (!name.isEmpty())
        return nullptr;
    const VideoPass<CameraController> pass{
        m_webcamCache, pools().webcam, revivals(), [this] { closeKMDevices(); }, probeCamera, nullptr,
        &m_deviceReopened, "(KM Video Device) Open Name:", "(KM Video Device) reOpen Name:"};
    return pass.run(key, id, name);
}

// Opens nothing: a source whose display name contains key and whose id is equal only replaces key
// with its path. Later sources are then compared with that path.
void UtilityToolSdkManager::findAudioSource(QString& key, const QString& id)
{
    const auto sources = listOf(&KytDeviceManager::getAudioSourceDeviceList);
    for (std::uint64_t index = 0; index < sources.size(); ++index) {
        const KytAudioSourceDevice& source = sources.at(index);
        if (!textOf(source.displayName).contains(key) || textOf(source.id) != id)
            continue;
        logFramed(QStringLiteral("(Audio Device) Open Name: %1 Device Path: %2 Id: %3")
                      .arg(textOf(source.displayName), textOf(source.path), textOf(source.id)));
        key = textOf(source.path);
    }
}

// Returns the result of the video pass unchanged when no port matches. A matching port takes its
// place, with key set to the port's path unless a first open failed.
UtilityToolSdkManager::CaptureController* UtilityToolSdkManager::openSerialPort(QString& key, const QString& id,
                                                                                CaptureController* result)
{
    const auto ports = listOf(&KytDeviceManager::getSerialDeviceList);
    for (std::uint64_t index = 0; index < ports.size(); ++index) {
        const KytSerialDevice& port = ports.at(index);
        // The model is judged by key, not by the port, so the key left by the video and audio
        // searches has to name a VX64.
        if (!namesModel(key, TORV_DEVICE_VX64) || textOf(port.id) != id)
            continue;
        // The bare id cannot collide with the video key of the same device: "A1" here, "A1_Cam"
        // there. The two therefore get separate pooled controllers.
        const QString cacheKey = textOf(port.id);
        CaptureController* cached = m_captureCache.value(cacheKey);
        if (cached) {
            KYTSDK::KytString version;
            if (cached->getAPVersion(version) == 0) {
                key = textOf(port.path);
                return cached;
            }
        }
        // Also closes the controller that the video pass may just have opened, as both share the
        // capture cache. The pointer in cached stays usable afterwards and from here on only tells
        // a reopen from a first open.
        closeDevices();
        CaptureController* controller = pools().capture.take(cacheKey, port);
        const KytResult opened = controller->open();
        logFramed(QStringLiteral("(SerialDevice) %1 Name: %2 Id: %3 Result: %4")
                      .arg(cached ? QStringLiteral("reOpen") : QStringLiteral("Open"), textOf(port.displayName), cacheKey)
                      .arg(opened));
        if (opened == 0) {
            m_captureCache.insert(cacheKey, controller);
            revivals()[controller].probe = [controller] {
                KYTSDK::KytString version;
                return controller->getAPVersion(version);
            };
        }
        if (cached || opened == 0)
            key = textOf(port.path);
        if (cached)
            return controller;
        result = controller;
    }
    return result;
}

void UtilityToolSdkManager::closeDevices()
{
    if (!m_captureCache.isEmpty()) {
        // Looking at the first entry is enough: the cache is emptied before each insert, so it
        // holds one controller at most.
        const auto entry = m_captureCache.constBegin();
        qCDebug(lcServices).noquote() << kFrameLine;
        qCDebug(lcServices).noquote() << "Close Device:" << entry.key();
        // A spared controller leaves the cache while still open. From then on only its pool can
        // reach it, which is why closeAllControllers goes through the pools as well.
        if (!namesSparedModel(entry.key())) {
            entry.value()->close();
            qCDebug(lcServices).noquote() << "Close Device: Finished";
        }
        qCDebug(lcServices).noquote() << kFrameLine;
        m_captureCache.clear();
    }
    // as_const keeps the range loop from detaching the shared map data.
    for (CaptureController* output : std::as_const(m_vx92Cache))
        output->close();
    m_vx92Cache.clear();
}

void UtilityToolSdkManager::closeKMDevices()
{
    if (m_webcamCache.isEmpty())
        return;
    qCDebug(lcServices).noquote() << kFrameLine;
    const auto entry = m_webcamCache.constBegin();
    qCDebug(lcServices).noquote() << "Close KM Device:" << entry.key();
    entry.value()->close();
    qCDebug(lcServices).noquote() << "Close KM Device: Finished";
    qCDebug(lcServices).noquote() << kFrameLine;
    m_webcamCache.clear();
}

// Empties the caches first, so that none can hand out a controller the pools then close.
void UtilityToolSdkManager::closeAllControllers()
{
    closeDevices();
    closeKMDevices();
    pools().capture.closeAll();
    pools().vx92.closeAll();
    pools().webcam.closeAll();
}

void UtilityToolSdkManager::reopenLostControllers()
{
    // Kept as three separate results: joined directly with ||, the first true one would skip the
    // remaining caches.
    const bool capture = reopenLost(m_captureCache, revivals());
    const bool outputs = reopenLost(m_vx92Cache, revivals());
    const bool webcam = reopenLost(m_webcamCache, revivals());
    if (capture || outputs || webcam)
        m_deviceReopened = true;
}

UtilityToolSdkManager::CaptureController* UtilityToolSdkManager::getCurrentController()
{
    // first() must not be called on an empty map, hence the test.
    return m_captureCache.isEmpty() ? nullptr : m_captureCache.first();
}

KYTSDK::Device::Controller::KytRTCDateTime UtilityToolSdkManager::currentRTCDateTime()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    KYTSDK::Device::Controller::KytRTCDateTime dateTime;
    // 2024 becomes 124. The month needs no shift, since QDate already counts from 1.
    dateTime.year = now.date().year() - 1900;
    dateTime.month = now.date().month();
    dateTime.day = now.date().day();
    dateTime.hour = now.time().hour();
    dateTime.minute = now.time().minute();
    dateTime.second = now.time().second();
    return dateTime;
}
