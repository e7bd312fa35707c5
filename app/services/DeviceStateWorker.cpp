#include "services/DeviceStateWorker.h"

#include "kytsdk/KytString.h"

#include <QMutexLocker>
#include <QStringList>

using namespace KYTSDK::Device::Controller;

namespace {

// The first AP firmware that answers the source-engine read, and the first with the
// multi-channel flag and a live HDMI version.
const QString kSourceEngineFirmware = QStringLiteral("1.0.3.0");
const QString kDolbyFirmware = QStringLiteral("1.0.8.0");

constexpr qint64 kPartBase = 100;

}  // namespace

DeviceStateWorker::DeviceStateWorker(QObject* parent)
    : QThread(parent)
{
}

DeviceStateWorker::~DeviceStateWorker()
{
    requestInterruption();
    quit();
    wait();
}

void DeviceStateWorker::setController(KytKYTDeviceController* controller)
{
    QMutexLocker lock(&m_mutex);
    m_settings.controller = controller;
}

void DeviceStateWorker::setQueryHDMI(bool query)
{
    QMutexLocker lock(&m_mutex);
    m_settings.queryHDMI = query;
}

void DeviceStateWorker::setQuerySourceMode(bool query)
{
    QMutexLocker lock(&m_mutex);
    m_settings.querySourceMode = query;
}

void DeviceStateWorker::setDolbyDevice(bool dolby)
{
    QMutexLocker lock(&m_mutex);
    m_results.dolby = dolby;
}

DeviceStateWorker::Results DeviceStateWorker::results() const
{
    QMutexLocker lock(&m_mutex);
    return m_results;
}

KytDeviceStateInfo DeviceStateWorker::getDeviceState() const
{
    return results().state;
}

bool DeviceStateWorker::isValid() const
{
    return results().valid;
}

KytHDMIVersion DeviceStateWorker::getHDMIVersion() const
{
    return results().hdmiVersion;
}

bool DeviceStateWorker::getDolbyDevice() const
{
    return results().dolby;
}

KytVX92SourceMode DeviceStateWorker::getSourceMode() const
{
    return results().sourceMode;
}

bool DeviceStateWorker::getSourceEngineMode() const
{
    return results().engineMode;
}

QString DeviceStateWorker::getAPVersion() const
{
    return results().apVersion;
}

qint64 DeviceStateWorker::versionToInt(const QString& version)
{
    const QStringList parts = version.split(u'.');
    if (parts.size() != 3 && parts.size() != 4)
        return 0;
    qint64 number = 0;
    for (const QString& part : parts)
        number = number * kPartBase + part.toLongLong();
    return number;
}

// The run works on a copy of the results and publishes it whole at the end, so the getters
// never see half of a run.
void DeviceStateWorker::run()
{
    Settings settings;
    Results results;
    {
        QMutexLocker lock(&m_mutex);
        settings = m_settings;
        results = m_results;
    }
    const bool dolbyBefore = results.dolby;
    results.valid = poll(settings, results);
    QMutexLocker lock(&m_mutex);
    // A flag the page set during the run stands unless the run read the device's own.
    if (results.dolby == dolbyBefore)
        results.dolby = m_results.dolby;
    m_results = results;
}

bool DeviceStateWorker::poll(const Settings& settings, Results& results)
{
    // A read that fails half-way may have written part of its record: the last reading stays.
    KytDeviceStateInfo state{};
    if (settings.controller == nullptr || settings.controller->getDeviceState(state) != 0)
        return false;
    results.state = state;
    if (settings.querySourceMode && !readSourceMode(*settings.controller, results))
        return false;
    if (settings.queryHDMI)
        readHDMI(*settings.controller, results);
    return true;
}

bool DeviceStateWorker::readSourceMode(KytKYTDeviceController& controller, Results& results)
{
    readAPVersionOnce(controller, results, kSourceEngineFirmware);
    KytVX92SourceMode mode{};
    bool engine = false;
    const KYTSDK::KytResult result =
        results.firmwareGate ? controller.getVX92SourceEngineMode(mode, engine) : controller.getVX92SourceMode(mode);
    if (result != 0)
        return false;
    results.sourceMode = mode;
    results.engineMode = engine;
    return true;
}

void DeviceStateWorker::readHDMI(KytKYTDeviceController& controller, Results& results)
{
    // Older firmware: the HDMI version read together with the AP version is the one kept.
    if (readAPVersionOnce(controller, results, kDolbyFirmware))
        controller.getHDMIVersion(results.hdmiVersion);
    if (!results.firmwareGate)
        return;
    controller.getHDMIVersion(results.hdmiVersion);
    controller.getDolbyDevice(results.dolby);
}

// True when this run read the version (the text was still empty).
bool DeviceStateWorker::readAPVersionOnce(KytKYTDeviceController& controller, Results& results,
                                          const QString& threshold)
{
    if (!results.apVersion.isEmpty())
        return false;
    KYTSDK::KytString version;
    controller.getAPVersion(version);
    results.apVersion = QString::fromLatin1(version.getString());
    results.firmwareGate = versionToInt(results.apVersion) >= versionToInt(threshold);
    return true;
}
