#pragma once

#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytHDMIVersion.h"
#include "kytsdk/KytKYTDeviceController.h"
#include "kytsdk/KytVX92SourceMode.h"

#include <QMutex>
#include <QString>
#include <QThread>

// Polls one capture controller once per start, off the GUI thread, and keeps what the last
// completed run read. Optionally also reads the VX92 source mode, or the HDMI version and the
// multi-channel flag; which reading the firmware supports follows its AP version, read once.
// A page starts it on every tick and reads the getters at once, so it shows the run before.
class DeviceStateWorker : public QThread {
public:
    explicit DeviceStateWorker(QObject* parent);
    // Requests interruption, quits and waits for the run under way.
    ~DeviceStateWorker() override;

    // Not owned; read at the start of each run.
    void setController(KYTSDK::Device::Controller::KytKYTDeviceController* controller);
    void setQueryHDMI(bool query);
    void setQuerySourceMode(bool query);
    void setDolbyDevice(bool dolby);

    KYTSDK::Device::Controller::KytDeviceStateInfo getDeviceState() const;
    bool isValid() const;
    KYTSDK::Device::Controller::KytHDMIVersion getHDMIVersion() const;
    bool getDolbyDevice() const;
    KYTSDK::Device::Controller::KytVX92SourceMode getSourceMode() const;
    bool getSourceEngineMode() const;
    QString getAPVersion() const;

    // a.b.c.d as ((a*100+b)*100+c)*100+d and a.b.c as (a*100+b)*100+c, each part decimal (not a
    // number: 0); any other number of parts gives 0. In 64 bits, so large parts cannot overflow.
    static qint64 versionToInt(const QString& version);

protected:
    void run() override;

private:
    // What one run reads and hands over whole.
    struct Results {
        KYTSDK::Device::Controller::KytDeviceStateInfo state;
        bool dolby = false;
        bool valid = true;
        KYTSDK::Device::Controller::KytHDMIVersion hdmiVersion = KYTSDK::Device::Controller::KYT_HDMI_VERSION_2_0;
        KYTSDK::Device::Controller::KytVX92SourceMode sourceMode{};
        bool engineMode = false;
        QString apVersion;
        bool firmwareGate = false;
    };
    struct Settings {
        KYTSDK::Device::Controller::KytKYTDeviceController* controller = nullptr;
        bool queryHDMI = false;
        bool querySourceMode = false;
    };

    static bool poll(const Settings& settings, Results& results);
    static bool readSourceMode(KYTSDK::Device::Controller::KytKYTDeviceController& controller, Results& results);
    static void readHDMI(KYTSDK::Device::Controller::KytKYTDeviceController& controller, Results& results);
    static bool readAPVersionOnce(KYTSDK::Device::Controller::KytKYTDeviceController& controller, Results& results,
                                  const QString& threshold);
    Results results() const;

    mutable QMutex m_mutex;
    Settings m_settings;
    Results m_results;
};
