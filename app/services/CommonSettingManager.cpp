#include "shell/CommonSettingManager.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString kSoftwareLanguage = u"SoftwareLanguage"_s;
const QString kAgreeUecImprovement = u"AgreeUecImprovement"_s;
const QString kFirstExecuteProgram = u"FirstExecuteProgram"_s;
const QString kUserUuid = u"UserUuid"_s;
const QString kEndofServiceNotice = u"EndofServiceNotice"_s;
const QString kGAV4Uuid = u"GAV4_UUID"_s;
const QString kGAV4OneDay = u"GAV4_ONE_DAY"_s;
const QString kGAV4MeasurementId = u"GAV4_MEASUREMENT_ID"_s;
const QString kGAV4ApiSecret = u"GAV4_API_SECRET"_s;
const QString kIsTestServer = u"isTestServer"_s;
const QString kDebugSerial = u"debugSerial"_s;
const QString kCustomEdidList = u"CUSTOM_EDID_LIST"_s;
const QString kCustomEdidVX48ProAuto = u"CUSTOM_EDID_VX48PRO_AUTO"_s;

// Per-device keys are the device id followed directly by one of these.
const QString kDebugModeSuffix = u"debugMode"_s;
const QString kCloseLineinSuffix = u"closeLinein"_s;
const QString kLightEffectSuffix = u"_light_effect"_s;

// The file keeps text, so the stored value is compared as the type being written.
bool holds(const QSettings& settings, const QString& key, const QVariant& value)
{
    if (!settings.contains(key))
        return false;
    QVariant stored = settings.value(key);
    return stored.convert(value.metaType()) && stored == value;
}

}  // namespace

CommonSettingManager* CommonSettingManager::instance()
{
    static CommonSettingManager* const manager = new CommonSettingManager;
    return manager;
}

std::unique_ptr<QSettings> CommonSettingManager::openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Ordwell"_s,
                                       u"CommonSetting"_s);
}

QVariant CommonSettingManager::read(const QString& key, const QVariant& absent)
{
    const std::unique_ptr<QSettings> settings = openSettings();
    const QVariant value = settings->value(key, absent);
    settings->sync();
    return value;
}

// Rewriting the file locks it and flushes it to disk twice, which a start would wait for,
// so a value already stored is not written again.
void CommonSettingManager::write(const QString& key, const QVariant& value)
{
    const std::unique_ptr<QSettings> settings = openSettings();
    if (holds(*settings, key, value))
        return;
    settings->setValue(key, value);
    settings->sync();
}

void CommonSettingManager::initDefaults()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    if (QFileInfo::exists(settings->fileName()))
        return;
    settings->setValue(kSoftwareLanguage, 0);
    settings->setValue(kAgreeUecImprovement, true);
    settings->setValue(kFirstExecuteProgram, true);
    settings->setValue(kUserUuid, QString());
    settings->sync();
}

int CommonSettingManager::getSoftwareLanguage()
{
    return read(kSoftwareLanguage, 0).toInt();
}

void CommonSettingManager::setSoftwareLanguage(int language)
{
    write(kSoftwareLanguage, language);
}

bool CommonSettingManager::getAgreeUecImprovement()
{
    return read(kAgreeUecImprovement, true).toBool();
}

void CommonSettingManager::setAgreeUecImprovement(bool agree)
{
    write(kAgreeUecImprovement, agree);
}

bool CommonSettingManager::getFirstExecuteProgram()
{
    return read(kFirstExecuteProgram, true).toBool();
}

void CommonSettingManager::setFirstExecuteProgram(bool first)
{
    write(kFirstExecuteProgram, first);
}

QString CommonSettingManager::getUserUuid()
{
    return read(kUserUuid, QString()).toString();
}

void CommonSettingManager::setUserUuid(QString uuid)
{
    write(kUserUuid, uuid);
}

bool CommonSettingManager::getEndofServiceNotice()
{
    return read(kEndofServiceNotice, true).toBool();
}

void CommonSettingManager::setEndofServiceNotice(bool show)
{
    write(kEndofServiceNotice, show);
}

QString CommonSettingManager::getGAV4Uuid()
{
    return read(kGAV4Uuid, QString()).toString();
}

void CommonSettingManager::setGAV4Uuid(QString uuid)
{
    write(kGAV4Uuid, uuid);
}

QStringList CommonSettingManager::getGAV4OneDay()
{
    return read(kGAV4OneDay, QStringList()).toStringList();
}

void CommonSettingManager::setGAV4OneDay(QStringList dayList)
{
    write(kGAV4OneDay, dayList);
}

QString CommonSettingManager::getGAV4MeasurementId()
{
    return read(kGAV4MeasurementId, QString()).toString();
}

QString CommonSettingManager::getGAV4ApiSecret()
{
    return read(kGAV4ApiSecret, QString()).toString();
}

bool CommonSettingManager::isTestServer()
{
    return read(kIsTestServer, false).toBool();
}

QStringList CommonSettingManager::getDebugSerial()
{
    return read(kDebugSerial, QStringList()).toStringList();
}

void CommonSettingManager::setDebugSerial(QStringList deviceIds)
{
    write(kDebugSerial, deviceIds);
}

bool CommonSettingManager::getDebugMode(QString deviceId)
{
    return read(deviceId + kDebugModeSuffix, false).toBool();
}

void CommonSettingManager::setDebugMode(QString deviceId, bool enable)
{
    write(deviceId + kDebugModeSuffix, enable);
}

bool CommonSettingManager::getCloseLinein(QString deviceId)
{
    return read(deviceId + kCloseLineinSuffix, false).toBool();
}

void CommonSettingManager::setCloseLinein(QString deviceId, bool close)
{
    write(deviceId + kCloseLineinSuffix, close);
}

QString CommonSettingManager::getLightEffect(QString deviceId)
{
    return read(deviceId + kLightEffectSuffix, QString()).toString();
}

void CommonSettingManager::setLightEffect(QString deviceId, QString json)
{
    write(deviceId + kLightEffectSuffix, json);
}

QStringList CommonSettingManager::getCustomEdidList()
{
    return read(kCustomEdidList, QStringList()).toStringList();
}

void CommonSettingManager::setCustomEdidList(QStringList timings)
{
    write(kCustomEdidList, timings);
}

bool CommonSettingManager::getCustomEdidVX48ProAuto()
{
    return read(kCustomEdidVX48ProAuto, false).toBool();
}

void CommonSettingManager::setCustomEdidVX48ProAuto(bool automatic)
{
    write(kCustomEdidVX48ProAuto, automatic);
}
