#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The program's one store of persistent user settings: CommonSetting.ini in the user's
// configuration folder. Every call opens the file, reads or writes one key and syncs, so
// what one caller writes is what the next reader gets; the store keeps no copy, so a file
// that cannot be written reads as it is on disk (the first failure is logged). Each key
// and what it reads as when absent is one row of the store's key table. GUI thread only.
class CommonSettingManager : public QObject {
    Q_OBJECT

public:
    static CommonSettingManager* instance();

    // Called once at start, before the first read: removes what a killed write left (a lock
    // of the file that no live process holds, temporary copies of the file), then writes the
    // first-run values when the settings file does not exist yet.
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

private:
    CommonSettingManager() = default;
};
