#pragma once

#include "services/SettingsFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The program's one store of persistent user settings: CommonSetting.ini in the user's
// configuration folder. Every call opens the file anew and reads or writes one key, so
// what one caller writes is what the next reader gets; the store keeps no copy. A write
// replaces the file whole or not at all, so a file that cannot be written reads as it is on
// disk; each failure is announced by saveFailed (the first is logged). Something at the
// file's place that is not a regular file reads as the absent values and is never written.
// Each key and what it reads as when absent is one row of the store's key table. GUI thread
// only.
class CommonSettingManager : public QObject {
    Q_OBJECT

public:
    static CommonSettingManager* instance();

    // Called once at start, before the first read: removes what a killed write left (a lock
    // of the file that no live process holds or that is no lock, copies of the file), then
    // writes the first-run values when nothing lies at the settings file's place yet.
    void initDefaults();

    int getSoftwareLanguage();
    void setSoftwareLanguage(int language);
    bool getAgreeUecImprovement();
    void setAgreeUecImprovement(bool agree);
    bool getFirstExecuteProgram();
    void setFirstExecuteProgram(bool first);
    QString getUserUuid();
    void setUserUuid(QString uuid);
    bool getEndofServiceNotice();
    void setEndofServiceNotice(bool show);
    QString getGAV4Uuid();
    void setGAV4Uuid(QString uuid);
    QStringList getGAV4OneDay();
    void setGAV4OneDay(QStringList dayList);
    // The usage-statistics service's measurement id and API secret; empty unless deployed into
    // the file, and an empty one switches sending off. Never logged.
    QString getGAV4MeasurementId();
    QString getGAV4ApiSecret();
    bool isTestServer();
    QStringList getDebugSerial();
    void setDebugSerial(QStringList deviceIds);

    bool getDebugMode(QString deviceId);
    void setDebugMode(QString deviceId, bool enable);
    bool getCloseLinein(QString deviceId);
    void setCloseLinein(QString deviceId, bool close);
    QString getLightEffect(QString deviceId);
    void setLightEffect(QString deviceId, QString json);

    QStringList getCustomEdidList();
    void setCustomEdidList(QStringList timings);
    bool getCustomEdidVX48ProAuto();
    void setCustomEdidVX48ProAuto(bool automatic);

signals:
    // A write failed and the file is as it was: the file's path and why, for the user. Sent from
    // the event loop after the failed call has returned.
    void saveFailed(QString fileName, QString reason);

private:
    CommonSettingManager() = default;

    // Stores the value unless the file holds it already.
    void write(const QString& key, const QVariant& value);
    void save(const QList<SettingsFile::Change>& changes);
};
