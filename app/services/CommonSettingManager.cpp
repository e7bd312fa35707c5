#include "services/CommonSettingManager.h"

#include "services/ServiceLog.h"
#include "services/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One key of the file and what it reads as while the file does not hold it. Per-device keys
// are the device id followed directly by the row's name.
struct SettingKey {
    QString name;
    QVariant absent;
    bool firstRun = false;  // written with its absent value when the file does not exist yet
};

constexpr bool FirstRun = true;

const SettingKey kSoftwareLanguage{u"SoftwareLanguage"_s, 0, FirstRun};
const SettingKey kAgreeUecImprovement{u"AgreeUecImprovement"_s, true, FirstRun};
const SettingKey kFirstExecuteProgram{u"FirstExecuteProgram"_s, true, FirstRun};
const SettingKey kUserUuid{u"UserUuid"_s, QString(), FirstRun};
const SettingKey kEndofServiceNotice{u"EndofServiceNotice"_s, true};
const SettingKey kGAV4Uuid{u"GAV4_UUID"_s, QString()};
const SettingKey kGAV4OneDay{u"GAV4_ONE_DAY"_s, QStringList()};
const SettingKey kGAV4MeasurementId{u"GAV4_MEASUREMENT_ID"_s, QString()};
const SettingKey kGAV4ApiSecret{u"GAV4_API_SECRET"_s, QString()};
const SettingKey kIsTestServer{u"isTestServer"_s, false};
const SettingKey kDebugSerial{u"debugSerial"_s, QStringList()};
const SettingKey kCustomEdidList{u"CUSTOM_EDID_LIST"_s, QStringList()};
const SettingKey kCustomEdidVX48ProAuto{u"CUSTOM_EDID_VX48PRO_AUTO"_s, false};
const SettingKey kDebugMode{u"debugMode"_s, false};
const SettingKey kCloseLinein{u"closeLinein"_s, false};
const SettingKey kLightEffect{u"_light_effect"_s, QString()};

const SettingKey* const kKeys[] = {
    &kSoftwareLanguage, &kAgreeUecImprovement, &kFirstExecuteProgram, &kUserUuid, &kEndofServiceNotice,
    &kGAV4Uuid, &kGAV4OneDay, &kGAV4MeasurementId, &kGAV4ApiSecret, &kIsTestServer, &kDebugSerial,
    &kCustomEdidList, &kCustomEdidVX48ProAuto, &kDebugMode, &kCloseLinein, &kLightEffect,
};

// Null for a settings file that is not a regular file: it is never opened, so it reads as absent.
std::unique_ptr<QSettings> openReadable()
{
    return SettingsFile::isRefused(SettingsFile::path()) ? nullptr : SettingsFile::open();
}

QVariant read(const SettingKey& key, const QString& device = {})
{
    const std::unique_ptr<QSettings> settings = openReadable();
    if (!settings)
        return key.absent;
    const QVariant value = settings->value(device + key.name, key.absent);
    settings->sync();
    return value;
}

// The file keeps text, so the stored value is compared as the type being written.
bool holds(const QString& key, const QVariant& value)
{
    const std::unique_ptr<QSettings> settings = openReadable();
    if (!settings || !settings->contains(key))
        return false;
    QVariant stored = settings->value(key);
    return stored.convert(value.metaType()) && stored == value;
}

}  // namespace

CommonSettingManager* CommonSettingManager::instance()
{
    static CommonSettingManager* const manager = new CommonSettingManager;
    return manager;
}

void CommonSettingManager::initDefaults()
{
    const QString file = SettingsFile::path();
    SettingsFile::removeLeftovers(file);
    if (QFileInfo::exists(file))
        return;
    QList<SettingsFile::Change> defaults;
    for (const SettingKey* key : kKeys) {
        if (key->firstRun)
            defaults.append({key->name, key->absent});
    }
    save(defaults);
}

// Rewriting the file locks it and writes it twice, which a start would wait for, so a value
// already stored is not written again.
void CommonSettingManager::write(const QString& key, const QVariant& value)
{
    if (!holds(key, value))
        save({{key, value}});
}

void CommonSettingManager::save(const QList<SettingsFile::Change>& changes)
{
    const QString file = SettingsFile::path();
    const std::optional<SettingsFile::Failure> failure = SettingsFile::store(file, changes);
    if (!failure)
        return;
    // Once in the log is enough, since every later write fails the same way.
    static bool logged = false;
    if (!logged)
        qCWarning(lcServices).noquote() << "Cannot write the settings file" << file + u":"_s << failure->text();
    logged = true;
    // From the event loop: a failure at start reaches the window made after it, in the language
    // the window installs, and nothing is shown inside the caller's own work.
    QMetaObject::invokeMethod(
        this, [this, file, failure] { emit saveFailed(file, failure->text()); }, Qt::QueuedConnection);
}

int CommonSettingManager::getSoftwareLanguage()
{
    return read(kSoftwareLanguage).toInt();
}

void CommonSettingManager::setSoftwareLanguage(int language)
{
    write(kSoftwareLanguage.name, language);
}

bool CommonSettingManager::getAgreeUecImprovement()
{
    return read(kAgreeUecImprovement).toBool();
}

void CommonSettingManager::setAgreeUecImprovement(bool agree)
{
    write(kAgreeUecImprovement.name, agree);
}

bool CommonSettingManager::getFirstExecuteProgram()
{
    return read(kFirstExecuteProgram).toBool();
}

void CommonSettingManager::setFirstExecuteProgram(bool first)
{
    write(kFirstExecuteProgram.name, first);
}

QString CommonSettingManager::getUserUuid()
{
    return read(kUserUuid).toString();
}

void CommonSettingManager::setUserUuid(QString uuid)
{
    write(kUserUuid.name, uuid);
}

bool CommonSettingManager::getEndofServiceNotice()
{
    return read(kEndofServiceNotice).toBool();
}

void CommonSettingManager::setEndofServiceNotice(bool show)
{
    write(kEndofServiceNotice.name, show);
}

QString CommonSettingManager::getGAV4Uuid()
{
    return read(kGAV4Uuid).toString();
}

void CommonSettingManager::setGAV4Uuid(QString uuid)
{
    write(kGAV4Uuid.name, uuid);
}

QStringList CommonSettingManager::getGAV4OneDay()
{
    return read(kGAV4OneDay).toStringList();
}

void CommonSettingManager::setGAV4OneDay(QStringList dayList)
{
    write(kGAV4OneDay.name, dayList);
}

QString CommonSettingManager::getGAV4MeasurementId()
{
    return read(kGAV4MeasurementId).toString();
}

QString CommonSettingManager::getGAV4ApiSecret()
{
    return read(kGAV4ApiSecret).toString();
}

bool CommonSettingManager::isTestServer()
{
    return read(kIsTestServer).toBool();
}

QStringList CommonSettingManager::getDebugSerial()
{
    return read(kDebugSerial).toStringList();
}

void CommonSettingManager::setDebugSerial(QStringList deviceIds)
{
    write(kDebugSerial.name, deviceIds);
}

bool CommonSettingManager::getDebugMode(QString deviceId)
{
    return read(kDebugMode, deviceId).toBool();
}

void CommonSettingManager::setDebugMode(QString deviceId, bool enable)
{
    write(deviceId + kDebugMode.name, enable);
}

bool CommonSettingManager::getCloseLinein(QString deviceId)
{
    return read(kCloseLinein, deviceId).toBool();
}

void CommonSettingManager::setCloseLinein(QString deviceId, bool close)
{
    write(deviceId + kCloseLinein.name, close);
}

QString CommonSettingManager::getLightEffect(QString deviceId)
{
    return read(kLightEffect, deviceId).toString();
}

void CommonSettingManager::setLightEffect(QString deviceId, QString json)
{
    write(deviceId + kLightEffect.name, json);
}

QStringList CommonSettingManager::getCustomEdidList()
{
    return read(kCustomEdidList).toStringList();
}

void CommonSettingManager::setCustomEdidList(QStringList timings)
{
    write(kCustomEdidList.name, timings);
}

bool CommonSettingManager::getCustomEdidVX48ProAuto()
{
    return read(kCustomEdidVX48ProAuto).toBool();
}

void CommonSettingManager::setCustomEdidVX48ProAuto(bool automatic)
{
    write(kCustomEdidVX48ProAuto.name, automatic);
}
