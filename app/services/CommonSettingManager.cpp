#include "services/CommonSettingManager.h"

#include "services/ServiceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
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

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Ordwell"_s,
                                       u"CommonSetting"_s);
}

// Settings that cannot be stored would otherwise be lost without a word; once is enough,
// since every later write fails the same way. False when the file could not be written.
// Only writes are checked: a read that fails gives the absent values, which says enough.
bool syncAndCheck(QSettings& settings)
{
    static bool reported = false;
    settings.sync();
    if (settings.status() != QSettings::AccessError)
        return true;
    if (!reported)
        qCWarning(lcServices).noquote() << "Cannot write the settings file" << settings.fileName();
    reported = true;
    return false;
}

// The file keeps text, so the stored value is compared as the type being written.
bool holds(const QSettings& settings, const QString& key, const QVariant& value)
{
    if (!settings.contains(key))
        return false;
    QVariant stored = settings.value(key);
    return stored.convert(value.metaType()) && stored == value;
}

QVariant read(const SettingKey& key, const QString& device = {})
{
    const std::unique_ptr<QSettings> settings = openSettings();
    const QVariant value = settings->value(device + key.name, key.absent);
    settings->sync();
    return value;
}

// Rewriting the file locks it and flushes it to disk twice, which a start would wait for,
// so a value already stored is not written again. Qt keeps a change it could not write in
// its shared cache of the file, where every later reader would find it: the change is taken
// back, so that reads show what the file holds.
void write(const SettingKey& key, const QVariant& value, const QString& device = {})
{
    const std::unique_ptr<QSettings> settings = openSettings();
    const QString name = device + key.name;
    if (holds(*settings, name, value))
        return;
    const bool held = settings->contains(name);
    const QVariant stored = settings->value(name);
    settings->setValue(name, value);
    if (syncAndCheck(*settings))
        return;
    if (held)
        settings->setValue(name, stored);
    else
        settings->remove(name);
}

bool isTemporaryCopyName(const QString& name, const QString& fileName)
{
    // Qt's temporary copy of a file being saved: the file's name, a dot and six random letters or digits.
    static const QRegularExpression suffix(u"^\\.[A-Za-z0-9]{6}$"_s);
    return name.startsWith(fileName) && suffix.match(name.mid(fileName.size())).hasMatch();
}

// A write killed at the wrong moment leaves Qt's lock of the file (empty, or naming a process
// that is gone) and its temporary copy. Qt takes an empty lock as stale only after 30 s, which
// the next write would wait for on the GUI thread; the copies nothing else ever removes. A
// lock that a live process holds is left, with the copies, which may be that process's.
void removeLeftoversOfKilledWrites(const QString& path)
{
    const QString lockPath = path + u".lock"_s;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);  // stale only once its process is gone, however old
    qint64 pid = 0;
    QString host;
    QString application;
    if (QFileInfo::exists(lockPath) && !lock.getLockInfo(&pid, &host, &application)) {
        qCInfo(lcServices).noquote() << "Removing the settings file's lock that names no process" << lockPath;
        QFile::remove(lockPath);
    }
    if (!lock.tryLock(0))
        return;
    const QFileInfo file(path);
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList({file.fileName() + u".*"_s}, QDir::Files | QDir::Hidden)) {
        if (isTemporaryCopyName(name, file.fileName()) && QFile::remove(folder.filePath(name)))
            qCInfo(lcServices).noquote() << "Removed a copy of the settings file left by a killed write" << name;
    }
}

}  // namespace

CommonSettingManager* CommonSettingManager::instance()
{
    static CommonSettingManager* const manager = new CommonSettingManager;
    return manager;
}

void CommonSettingManager::initDefaults()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    removeLeftoversOfKilledWrites(settings->fileName());
    if (QFileInfo::exists(settings->fileName()))
        return;
    for (const SettingKey* key : kKeys) {
        if (key->firstRun)
            settings->setValue(key->name, key->absent);
    }
    syncAndCheck(*settings);
}

int CommonSettingManager::getSoftwareLanguage()
{
    return read(kSoftwareLanguage).toInt();
}

void CommonSettingManager::setSoftwareLanguage(int language)
{
    write(kSoftwareLanguage, language);
}

bool CommonSettingManager::getAgreeUecImprovement()
{
    return read(kAgreeUecImprovement).toBool();
}

void CommonSettingManager::setAgreeUecImprovement(bool agree)
{
    write(kAgreeUecImprovement, agree);
}

bool CommonSettingManager::getFirstExecuteProgram()
{
    return read(kFirstExecuteProgram).toBool();
}

void CommonSettingManager::setFirstExecuteProgram(bool first)
{
    write(kFirstExecuteProgram, first);
}

QString CommonSettingManager::getUserUuid()
{
    return read(kUserUuid).toString();
}

void CommonSettingManager::setUserUuid(QString uuid)
{
    write(kUserUuid, uuid);
}

bool CommonSettingManager::getEndofServiceNotice()
{
    return read(kEndofServiceNotice).toBool();
}

void CommonSettingManager::setEndofServiceNotice(bool show)
{
    write(kEndofServiceNotice, show);
}

QString CommonSettingManager::getGAV4Uuid()
{
    return read(kGAV4Uuid).toString();
}

void CommonSettingManager::setGAV4Uuid(QString uuid)
{
    write(kGAV4Uuid, uuid);
}

QStringList CommonSettingManager::getGAV4OneDay()
{
    return read(kGAV4OneDay).toStringList();
}

void CommonSettingManager::setGAV4OneDay(QStringList dayList)
{
    write(kGAV4OneDay, dayList);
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
    write(kDebugSerial, deviceIds);
}

bool CommonSettingManager::getDebugMode(QString deviceId)
{
    return read(kDebugMode, deviceId).toBool();
}

void CommonSettingManager::setDebugMode(QString deviceId, bool enable)
{
    write(kDebugMode, enable, deviceId);
}

bool CommonSettingManager::getCloseLinein(QString deviceId)
{
    return read(kCloseLinein, deviceId).toBool();
}

void CommonSettingManager::setCloseLinein(QString deviceId, bool close)
{
    write(kCloseLinein, close, deviceId);
}

QString CommonSettingManager::getLightEffect(QString deviceId)
{
    return read(kLightEffect, deviceId).toString();
}

void CommonSettingManager::setLightEffect(QString deviceId, QString json)
{
    write(kLightEffect, json, deviceId);
}

QStringList CommonSettingManager::getCustomEdidList()
{
    return read(kCustomEdidList).toStringList();
}

void CommonSettingManager::setCustomEdidList(QStringList timings)
{
    write(kCustomEdidList, timings);
}

bool CommonSettingManager::getCustomEdidVX48ProAuto()
{
    return read(kCustomEdidVX48ProAuto).toBool();
}

void CommonSettingManager::setCustomEdidVX48ProAuto(bool automatic)
{
    write(kCustomEdidVX48ProAuto, automatic);
}
