#include "services/DeviceRecognition.h"

#include "services/ServiceLog.h"
#include "services/TorvModelTable.h"

#include <algorithm>

namespace {

const QString kStars = QString(46, u'*');

// The order in which video sources are tested against the models' identities: the first
// model whose identity holds decides. Order matters: a composite device carrying two
// product ids is taken by the earlier model. A model that is recognised but not listed
// leaves the source out and ends the search (VX27 has no pages).
struct VideoRule {
    TORV_DEVICE_TYPE model;
    bool listed = true;
};

const VideoRule kVideoOrder[] = {
    {.model = TORV_DEVICE_NQ24},
    {.model = TORV_DEVICE_NQ24G2},
    {.model = TORV_DEVICE_VX62},
    {.model = TORV_DEVICE_VX62G2},
    {.model = TORV_DEVICE_VX64PRO},
    {.model = TORV_DEVICE_VX27, .listed = false},
    {.model = TORV_DEVICE_VX29},
    {.model = TORV_DEVICE_VX83},
    {.model = TORV_DEVICE_VX83V2},
    {.model = TORV_DEVICE_VX85},
    {.model = TORV_DEVICE_VX46G2},
    {.model = TORV_DEVICE_VX48},
    {.model = TORV_DEVICE_VX48G2},
    {.model = TORV_DEVICE_VX48Pro},
    {.model = TORV_DEVICE_VX16DUO1},
    {.model = TORV_DEVICE_VX16DUO2},
    {.model = TORV_DEVICE_VX17},
    {.model = TORV_DEVICE_VX18},
    {.model = TORV_DEVICE_VX19},
    {.model = TORV_DEVICE_VX92},
    {.model = TORV_DEVICE_KM60P},
    {.model = TORV_DEVICE_KM63},
    {.model = TORV_DEVICE_KM63L},
    {.model = TORV_DEVICE_KM63R},
    {.model = TORV_DEVICE_KM65},
    {.model = TORV_DEVICE_KM87},
    {.model = TORV_DEVICE_KM89},
};

// "HZ40G2" contains "HZ40", so the HZ40 model wins for a name with the HZ40's brand.
const TORV_DEVICE_TYPE kAudioOrder[] = {TORV_DEVICE_HZ40, TORV_DEVICE_HZ40G2, TORV_DEVICE_HZ45};

const TorvIdentity& identityOf(TORV_DEVICE_TYPE model)
{
    return findTorvModel(model)->identity;
}

bool containsAny(const QString& text, const QStringList& fragments)
{
    return std::any_of(fragments.cbegin(), fragments.cend(),
                       [&](const QString& fragment) { return text.contains(fragment); });
}

bool containsAll(const QString& text, const QStringList& fragments)
{
    return std::all_of(fragments.cbegin(), fragments.cend(),
                       [&](const QString& fragment) { return text.contains(fragment); });
}

void logRecord(const char* heading, qsizetype index, const char* nameLabel, const QString& name,
               const DeviceRecord& record)
{
    qCDebug(lcServices).noquote() << heading << index << kStars;
    qCDebug(lcServices).noquote() << nameLabel << name;
    qCDebug(lcServices).noquote() << "Device Path: " << record.path;
    qCDebug(lcServices).noquote() << "Device ID: " << record.id;
    qCDebug(lcServices).noquote() << kStars;
}

const VideoRule* firstVideoRule(const DeviceRecord& source)
{
    const QString name = QString::fromLocal8Bit(source.displayName);
    for (const VideoRule& rule : kVideoOrder) {
        const TorvIdentity& identity = identityOf(rule.model);
        if (containsAny(source.path, identity.pathKeys) && name.contains(identity.nameFragment))
            return &rule;
    }
    return nullptr;
}

// Returns the number of VX64PRO sources, each of which sets one serial port aside.
int recogniseVideo(const QList<DeviceRecord>& videoSources, DeviceRecognition::DeviceMap& map)
{
    int vx64ProCount = 0;
    for (qsizetype index = 0; index < videoSources.size(); ++index) {
        const DeviceRecord& source = videoSources.at(index);
        logRecord("No.", index, "Device Name:", QString::fromLocal8Bit(source.displayName), source);
        const VideoRule* rule = firstVideoRule(source);
        if (rule == nullptr || !rule->listed)
            continue;
        map.insert(source.id, rule->model);
        if (rule->model == TORV_DEVICE_VX64PRO)
            ++vx64ProCount;
    }
    return vx64ProCount;
}

void recogniseAudio(const QList<DeviceRecord>& audioSources, DeviceRecognition::DeviceMap& map)
{
    for (qsizetype index = 0; index < audioSources.size(); ++index) {
        const DeviceRecord& source = audioSources.at(index);
        const QString name = QString::fromLocal8Bit(source.displayName);
        logRecord("Audio No.", index, "Audio Device Name:", name, source);
        for (const TORV_DEVICE_TYPE model : kAudioOrder) {
            if (containsAll(name, identityOf(model).audioNameFragments)) {
                map.insert(source.id, model);
                break;
            }
        }
    }
}

// The SDK's serial list holds only the maker's ports; each VX64PRO brings one of them, and
// those sit at the end of the list, so the first ports are VX64 consoles.
void recogniseSerial(const QList<DeviceRecord>& serialPorts, int vx64ProCount, DeviceRecognition::DeviceMap& map)
{
    const qsizetype vx64Count = serialPorts.size() - vx64ProCount;
    for (qsizetype index = 0; index < vx64Count; ++index) {
        const DeviceRecord& port = serialPorts.at(index);
        logRecord("serial No.", index, "Device Name:", QString::fromLocal8Bit(port.displayName), port);
        map.insert(port.id, TORV_DEVICE_VX64);
    }
}

}  // namespace

DeviceRecognition::DeviceMap DeviceRecognition::recognise(const QList<DeviceRecord>& videoSources,
                                                          const QList<DeviceRecord>& audioSources,
                                                          const QList<DeviceRecord>& serialPorts)
{
    DeviceMap map;
    const int vx64ProCount = recogniseVideo(videoSources, map);
    recogniseAudio(audioSources, map);
    recogniseSerial(serialPorts, vx64ProCount, map);
    return map;
}

bool DeviceRecognition::hasDevice(const QList<DeviceRecord>& videoSources, const QString& text)
{
    for (const DeviceRecord& source : videoSources) {
        if (source.path.contains(text))
            return true;
    }
    return false;
}

QString DeviceRecognition::deviceIdByPid(const QList<DeviceRecord>& videoSources, const QString& key)
{
    QString id;
    for (qsizetype index = 0; index < videoSources.size(); ++index) {
        const DeviceRecord& source = videoSources.at(index);
        if (!source.path.contains(key))
            continue;
        id = source.id;
        logRecord("No.", index, "Device Name:", QString::fromUtf8(source.displayName), source);
    }
    return id;
}

QString DeviceRecognition::deviceNameById(const QList<DeviceRecord>& videoSources, const QString& id)
{
    for (const DeviceRecord& source : videoSources) {
        if (source.id == id)
            return QString::fromUtf8(source.displayName);
    }
    return {};
}

QString DeviceRecognition::deviceNameByPid(const QList<DeviceRecord>& videoSources, const QString& key)
{
    for (const DeviceRecord& source : videoSources) {
        if (source.path.contains(key))
            return QString::fromUtf8(source.displayName);
    }
    return {};
}

int DeviceRecognition::vx92Count(const QList<DeviceRecord>& videoSources)
{
    int count = 0;
    for (const DeviceRecord& source : videoSources) {
        if (containsAny(source.path, identityOf(TORV_DEVICE_VX92).pathKeys))
            ++count;
    }
    return count;
}
