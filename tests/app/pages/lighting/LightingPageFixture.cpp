/*
 * Runs one lighting page at a time against simulated devices in virtual time. setUp builds the
 * devices once, reset gives a test fresh time and known device states, open builds the page and
 * start lets its start delay pass. reset has to come before open, because opening first closes the
 * old page, and that reads the clock of m_time. Tests take a mark, the length of the call log or
 * of the event queue, and later read what was added behind it.
 */
#include "LightingPageFixture.h"

#include "ModelSets.h"

#include "pages/lighting/LightingPageRow.h"
#include "pages/lighting/VX48G2RgbThread.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/AnalyticsKeys.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/ProcessBench.h"
#include "sim/BenchDevice.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

using nlohmann::json;

void PacingTime::block(int ms)
{
    // The log's length is also the index of the first call after the hold: an entry of 12 and 20
    // means calls 0 to 11 came before a pause of 20 ms.
    holds.emplace_back(Sim::processBench()->callLog().records().size(), ms);
    if (atHold)
        atHold();
    ManualProgramTime::block(ms);
}

void LightingPageFixture::setUp()
{
    m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n");
    m_catalogues.install(LanguageCatalogues::English);
    m_bench = std::make_unique<AppBench>(
        std::initializer_list<std::pair<const char*, const char*>>{
            {"VX48G2", kVX48G2}, {"VX48G2", kSecondVX48G2}, {"VX19", kVX19}, {"VX18", kVX18}},
        AppBench::Time::Virtual);
    m_bench->plug("VX16D", kTwin1, "Brightrun Twin - 1");
    m_bench->plug("VX16D", kTwin2, "Brightrun Twin - 2");
}

void LightingPageFixture::reset()
{
    m_time = std::make_unique<PacingTime>();
    UtilityToolSdkManager::instance()->closeAllControllers();
    UtilityToolSdkManager::instance()->setDeviceReopened(false);
    bench().faults().clear();
    for (const char* serial : {kVX48G2, kSecondVX48G2, kVX19}) {
        // Type 1 leaves the lights to the box, so a test that sees another type knows it was
        // changed after the reset.
        setControlType(serial, 1);
        setState(serial, {{"dynamicLighting", false}});
    }
    for (const char* serial : {kVX18, kTwin1, kTwin2})
        setState(serial, {{"lighting", {{"cardPattern", 0xF2}, {"colour", "#ffffff"}, {"speed", 4}}}});
    CommonSettingManager* settings = CommonSettingManager::instance();
    for (TORV_DEVICE_TYPE type : {TORV_DEVICE_VX48G2, TORV_DEVICE_VX19})
        settings->setLightEffect(idOf(type, serialOf(type)), QString());
    settings->setLightEffect(idOf(TORV_DEVICE_VX48G2, kSecondVX48G2), QString());
    // The twin's record goes by the part of the product name both channels share, not by a device
    // id.
    settings->setLightEffect(QStringLiteral("Brightrun Twin"), QString());
    // The speed and brightness events go through once a day.
    settings->setGAV4OneDay({});
    DelegateGoogleAnalyticsV4::instance()->refreshDayList();  // as the next start would
}

void LightingPageFixture::tearDown()
{
    // The page goes before the time, since its threads sleep on the clock that m_time owns and
    // settleThreads has to advance it to end them.
    closePage();
    m_time.reset();
}

void LightingPageFixture::closePage()
{
    settleThreads();
    m_page.reset();
}

Sim::Bench& LightingPageFixture::bench() const
{
    return m_bench->bench();
}

QString LightingPageFixture::idOf(TORV_DEVICE_TYPE type, const char* serial)
{
    const QString id = AppBench::deviceIdOf(*Sim::processBench(), serial, type);
    if (id.isEmpty())
        qFatal("no device id for %s", serial);
    return id;
}

const char* LightingPageFixture::serialOf(TORV_DEVICE_TYPE type)
{
    switch (type) {
    case TORV_DEVICE_VX48G2:
        return kVX48G2;
    case TORV_DEVICE_VX19:
        return kVX19;
    case TORV_DEVICE_VX18:
        return kVX18;
    case TORV_DEVICE_VX16DUO1:
        return kTwin1;
    default:
        return kTwin2;
    }
}

LightingPage* LightingPageFixture::openFor(TORV_DEVICE_TYPE type, const QString& deviceId)
{
    closePage();
    // Remembered for start, which looks up the start delay of the model opened last.
    m_type = type;
    QWidget* page = PageFactory::create({QString::fromLatin1(ModelSets::lightingPageRowOf(type).pageClass()), nullptr, {deviceId}});
    m_page.reset(qobject_cast<LightingPage*>(page));
    if (!m_page)
        qFatal("no lighting page for %d", int(type));
    return m_page.get();
}

LightingPage* LightingPageFixture::open(TORV_DEVICE_TYPE type, const char* serial)
{
    return openFor(type, idOf(type, serial ? serial : serialOf(type)));
}

void LightingPageFixture::start()
{
    m_time->advance(ModelSets::lightingPageRowOf(m_type).startDelayMs);
}

LightingPage* LightingPageFixture::run(TORV_DEVICE_TYPE type, const char* serial)
{
    open(type, serial);
    start();
    return m_page.get();
}

json LightingPageFixture::stateOf(const char* serial) const
{
    return bench().device(serial)->state();
}

void LightingPageFixture::setState(const char* serial, const json& patch) const
{
    // A merge patch changes just the keys it names, at any depth: setControlType writes register
    // 27 and leaves the other registers alone. A null in the patch removes its key.
    bench().device(serial)->updateState([&](json& state) { state.merge_patch(patch); });
}

void LightingPageFixture::setControlType(const char* serial, int type) const
{
    setState(serial, {{"mcuRegisters", {{"27", type}}}});
}

int LightingPageFixture::controlTypeOf(const char* serial) const
{
    // stateOf returns a copy, so the lookup can't alter the device. A missing register reads as
    // null, and get throws on it.
    return stateOf(serial)["mcuRegisters"]["27"].get<int>();
}

QList<QThread*> LightingPageFixture::runningThreads() const
{
    QList<QThread*> running;
    if (!m_page)
        return running;
    for (QThread* thread : m_page->findChildren<QThread*>()) {
        if (dynamic_cast<VX48G2RgbThread*>(thread) && thread->isRunning())
            running << thread;
    }
    return running;
}

// Each time every running thread sleeps in its pause, the pause passes.
void LightingPageFixture::settleThreads()
{
    Sim::VirtualClock& clock = m_time->clock();
    for (;;) {
        // Posted events go first, so that whatever they set off on the page is counted in the
        // check for running threads.
        QCoreApplication::sendPostedEvents();
        const QList<QThread*> running = runningThreads();
        if (running.isEmpty())
            return;
        // Time moves only when there are at least as many sleepers as running threads. With two
        // threads and one sleeper, 1 >= 2 fails and the loop waits up to a real millisecond for
        // the other; with both asleep, the gap passes and wakes them.
        if (clock.sleepers() >= running.size())
            clock.advance(std::chrono::milliseconds(VX48G2RgbThread::kPairGapMs));
        else
            running.first()->wait(1);
    }
}

std::size_t LightingPageFixture::logMark() const
{
    return bench().callLog().records().size();
}

std::vector<Sim::CallRecord> LightingPageFixture::recordsSince(const char* serial, std::size_t mark) const
{
    std::vector<Sim::CallRecord> records;
    const std::vector<Sim::CallRecord> all = bench().callLog().records();
    for (std::size_t index = mark; index < all.size(); ++index) {
        if (all[index].serial == serial)
            records.push_back(all[index]);
    }
    return records;
}

int LightingPageFixture::eventMark()
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

QStringList LightingPageFixture::eventsSince(int mark)
{
    QStringList texts;
    // The mark counts from the head of the queue, so it holds only while no events are taken out.
    // An event without a result gives its name and a bare equals sign.
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark))
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}

QString LightingPageFixture::recordOf(const QString& prefix)
{
    return CommonSettingManager::instance()->getLightEffect(prefix);
}
