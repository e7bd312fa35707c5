/*
 * Matches the SDK's records against the model table and builds a map from device id to model. The
 * table is split once into a video and an audio list, each sorted by recognition rule, and a
 * source takes the first model that fits it. Video sources go first, because their count of
 * VX64PRO decides how many serial ports are left out. The lookups after that search the video list
 * directly and do not use the map.
 */
#include "services/DeviceRecognition.h"

#include "services/ServiceLog.h"
#include "services/TorvModelTable.h"

#include <algorithm>

namespace {

const QString kStars = QString(46, u'*');

// The models of one SDK list in the order in which its devices are tested: the first model
// whose identity holds decides.
QList<const TorvModel*> inRecognitionOrder(TorvDeviceList list)
{
    // Holds pointers into the table, not copies, so the table must stay in place for as long as
    // the lists are used.
    QList<const TorvModel*> ordered;
    for (const TorvModel& model : torvModelTable()) {
        if (model.identity.list == list)
            ordered << &model;
    }
    // Stable, so models with an equal rule keep the table's order: rules 2, 1, 2 for A, B, C give
    // B, A, C.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TorvModel* left, const TorvModel* right) {
        return left->recognitionRule < right->recognitionRule;
    });
    return ordered;
}

const QList<const TorvModel*>& recognitionOrder(TorvDeviceList list)
{
    // Built on the first call and kept until the program ends, so a later change to the table
    // would not show here.
    static const QList<const TorvModel*> video = inRecognitionOrder(TorvDeviceList::Video);
    static const QList<const TorvModel*> audio = inRecognitionOrder(TorvDeviceList::Audio);
    return list == TorvDeviceList::Audio ? audio : video;
}

// None for a model without its row: no source is counted as one of its.
QStringList pathKeysOf(TORV_DEVICE_TYPE model)
{
    return fromTorvModel(model, [](const TorvModel& row) { return row.identity.pathKeys; });
}

bool containsAny(const QString& text, const QStringList& fragments)
{
    // False for an empty list, so a model without path keys matches no source.
    return std::any_of(fragments.cbegin(), fragments.cend(),
                       [&](const QString& fragment) { return text.contains(fragment); });
}

bool containsAll(const QString& text, const QStringList& fragments)
{
    // True for an empty list, so an audio model without name fragments would take every microphone
    // that gets as far as it.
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

const TorvModel* firstVideoModel(const DeviceRecord& source)
{
    const QString name = QString::fromLocal8Bit(source.displayName);
    for (const TorvModel* model : recognitionOrder(TorvDeviceList::Video)) {
        const TorvIdentity& identity = model->identity;
        // Both tests must hold. An empty name fragment is found in every name, so for such a model
        // the path alone decides.
        if (containsAny(source.path, identity.pathKeys) && name.contains(identity.nameFragment))
            return model;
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
        const TorvModel* model = firstVideoModel(source);
        // A model that is not listed still ends the search in firstVideoModel: its source stays
        // out of the map and is not tried against later models.
        if (model == nullptr || !model->listed)
            continue;
        map.insert(source.id, model->type);
        if (model->type == TORV_DEVICE_VX64PRO)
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
        for (const TorvModel* model : recognitionOrder(TorvDeviceList::Audio)) {
            if (containsAll(name, model->identity.audioNameFragments)) {
                map.insert(source.id, model->type);
                // Without the break, a later model that also fits would replace this one, since
                // insert overwrites the value of an existing id.
                break;
            }
        }
    }
}

// The SDK's serial list holds only the maker's ports; each VX64PRO brings one of them, and
// those sit at the end of the list, so the first ports are VX64 consoles.
void recogniseSerial(const QList<DeviceRecord>& serialPorts, int vx64ProCount, DeviceRecognition::DeviceMap& map)
{
    // With 5 ports and 2 VX64PRO sources, 3 are left and indexes 0 to 2 become VX64. With more
    // VX64PRO sources than ports the result is negative and the loop does not run.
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
    // The steps share this map, so an id that turns up again in a later step takes that step's
    // model.
    DeviceMap map;
    const int vx64ProCount = recogniseVideo(videoSources, map);
    recogniseAudio(audioSources, map);
    recogniseSerial(serialPorts, vx64ProCount, map);
    return map;
}

bool DeviceRecognition::hasDevice(const QList<DeviceRecord>& videoSources, const QString& text)
{
    for (const DeviceRecord& source : videoSources) {
        // An empty text is found in every path, so it gives true for any list that is not empty.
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
        // The loop goes on after a match, so a later one overwrites the id: if sources 0 and 2
        // match, both are logged and the id of source 2 is returned.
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
    const QStringList vx92Keys = pathKeysOf(TORV_DEVICE_VX92);
    for (const DeviceRecord& source : videoSources) {
        // A source adds at most 1, however many keys its path holds. The name fragment and the
        // recognition order play no part here.
        if (containsAny(source.path, vx92Keys))
            ++count;
    }
    return count;
}
