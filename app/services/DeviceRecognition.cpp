#include "shell/DeviceRecognition.h"

#include "shell/ShellLog.h"

#include <QLatin1StringView>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kStars = QString(46, u'*');

// One video rule: the path holds any of the fragments and, where a name fragment is given,
// the display name holds it too. The first rule that holds decides; a rule without a model
// leaves the source out and ends the search (VX27 has no pages).
struct VideoRule {
    QList<QLatin1StringView> pathFragments;
    QLatin1StringView nameFragment;
    std::optional<TORV_DEVICE_TYPE> model;
};

// Most rules test the vendor and product id run together (PCIe-bridged boxes report the
// ids that way) and the USB interface form. Order matters: a composite device carrying
// two product ids is taken by the earlier rule.
const VideoRule kVideoRules[] = {
    {{"d7e3b106"_L1, "vid_d7e3&pid_b106"_L1}, {}, TORV_DEVICE_NQ24},
    {{"d7e3b10b"_L1, "vid_d7e3&pid_b10b"_L1}, {}, TORV_DEVICE_NQ24G2},
    {{"d7e3b115"_L1, "d7e3b107"_L1, "vid_d7e3&pid_b115"_L1, "vid_d7e3&pid_b107"_L1}, {}, TORV_DEVICE_VX62},
    {{"d7e3b10e"_L1, "vid_d7e3&pid_b10e"_L1}, {}, TORV_DEVICE_VX62G2},
    {{"d7e3b110"_L1, "vid_d7e3&pid_b110"_L1}, {}, TORV_DEVICE_VX64PRO},
    {{"d7e3b116"_L1, "vid_d7e3&pid_b116"_L1}, {}, std::nullopt},
    {{"d7e3b108"_L1, "vid_d7e3&pid_b108"_L1}, {}, TORV_DEVICE_VX29},
    {{"d7e3b101"_L1, "vid_d7e3&pid_b101"_L1}, {}, TORV_DEVICE_VX83},
    {{"d7e3b109"_L1, "vid_d7e3&pid_b109"_L1}, {}, TORV_DEVICE_VX83V2},
    {{"d7e3b102"_L1, "vid_d7e3&pid_b102"_L1}, {}, TORV_DEVICE_VX85},
    {{"d7e3b117"_L1, "vid_d7e3&pid_b117"_L1}, {}, TORV_DEVICE_VX46G2},
    {{"d7e3b103"_L1, "vid_d7e3&pid_b103"_L1}, {}, TORV_DEVICE_VX48},
    {{"d7e3b10c"_L1, "vid_d7e3&pid_b10c"_L1}, {}, TORV_DEVICE_VX48G2},
    {{"d7e3b10a"_L1, "vid_d7e3&pid_b10a"_L1}, {}, TORV_DEVICE_VX48Pro},
    // The dual-input card shows one source per input, told apart by the display name.
    {{"subsys_b11fe4b2"_L1}, "Brightrun Twin - 1"_L1, TORV_DEVICE_VX16DUO1},
    {{"subsys_b11fe4b2"_L1}, "Brightrun Twin - 2"_L1, TORV_DEVICE_VX16DUO2},
    {{"vid_d7e3&pid_b104"_L1}, {}, TORV_DEVICE_VX17},
    {{"ven_e4b2&dev_b11e"_L1}, {}, TORV_DEVICE_VX18},
    {{"vid_d7e3&pid_b105"_L1}, {}, TORV_DEVICE_VX19},
    {{"d7e3b11a"_L1, "vid_d7e3&pid_b11a"_L1}, {}, TORV_DEVICE_VX92},
    {{"d7e3b10d"_L1, "vid_d7e3&pid_b10d"_L1}, {}, TORV_DEVICE_KM60P},
    {{"d7e3b111"_L1, "vid_d7e3&pid_b111"_L1}, {}, TORV_DEVICE_KM63},
    {{"d7e3b113"_L1, "vid_d7e3&pid_b113"_L1}, {}, TORV_DEVICE_KM63L},
    {{"d7e3b112"_L1, "vid_d7e3&pid_b112"_L1}, {}, TORV_DEVICE_KM63R},
    {{"d7e3b114"_L1, "vid_d7e3&pid_b114"_L1}, {}, TORV_DEVICE_KM65},
    {{"d7e3b118"_L1, "vid_d7e3&pid_b118"_L1}, {}, TORV_DEVICE_KM87},
    {{"d7e3b119"_L1, "vid_d7e3&pid_b119"_L1}, {}, TORV_DEVICE_KM89},
};

// Microphones have no product id of their own in the lists: their audio name holds both
// fragments. "HZ40G2" contains "HZ40", so the HZ40 rule wins for a name with "Torvane".
struct AudioRule {
    QLatin1StringView brand;
    QLatin1StringView model;
    TORV_DEVICE_TYPE result;
};

const AudioRule kAudioRules[] = {
    {"Torvane"_L1, "HZ40"_L1, TORV_DEVICE_HZ40},
    {"Plumora"_L1, "HZ40G2"_L1, TORV_DEVICE_HZ40G2},
    {"Echovane Voice"_L1, "Duo"_L1, TORV_DEVICE_HZ45},
};

// The first VX92 output (product id b11a) stands for the whole unit.
const QLatin1StringView kVx92FirstOutput[] = {"d7e3b11a"_L1, "vid_d7e3&pid_b11a"_L1};

template <typename Fragments>
bool containsAny(const QString& text, const Fragments& fragments)
{
    for (const QLatin1StringView fragment : fragments) {
        if (text.contains(fragment))
            return true;
    }
    return false;
}

void logRecord(const char* heading, qsizetype index, const char* nameLabel, const QString& name,
               const DeviceRecord& record)
{
    qCDebug(lcShell).noquote() << heading << index << kStars;
    qCDebug(lcShell).noquote() << nameLabel << name;
    qCDebug(lcShell).noquote() << "Device Path: " << record.path;
    qCDebug(lcShell).noquote() << "Device ID: " << record.id;
    qCDebug(lcShell).noquote() << kStars;
}

const VideoRule* firstVideoRule(const DeviceRecord& source)
{
    const QString name = QString::fromLocal8Bit(source.displayName);
    for (const VideoRule& rule : kVideoRules) {
        if (containsAny(source.path, rule.pathFragments) && name.contains(rule.nameFragment))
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
        if (rule == nullptr || !rule->model)
            continue;
        map.insert(source.id, *rule->model);
        if (*rule->model == TORV_DEVICE_VX64PRO)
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
        for (const AudioRule& rule : kAudioRules) {
            if (name.contains(rule.brand) && name.contains(rule.model)) {
                map.insert(source.id, rule.result);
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
        if (containsAny(source.path, kVx92FirstOutput))
            ++count;
    }
    return count;
}
