#include "ModelSets.h"
#include "LightingBench.h"
#include "LightingPageFixture.h"
#include "LongWait.h"

#include "pages/lighting/LightingPageRow.h"
#include "pages/lighting/ThreadedLightingWriter.h"
#include "pages/lighting/VX48G2RgbThread.h"
#include "platform/PageTimer.h"
#include "services/CommonSettingManager.h"
#include "services/UtilityToolSdkManager.h"

#include "sim/Bench.h"
#include "sim/BenchHost.h"
#include "sim/FaultPlan.h"
#include "services/TorvModelTable.h"
#include "sim/protocols/CardPropertyCall.h"
#include "sim/protocols/HidInterface.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QValidator>
#include <QWheelEvent>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using nlohmann::json;
using Fixture = LightingPageFixture;

namespace {

// The style sheet that marks a custom slot's button as the add slot.
const QString kAddStyle = QStringLiteral(
    "QPushButton{background-image:url(:/images/btn_custom_color_add_n.svg);color:rgb(255,255,255);border:0px;\n}"
    "QPushButton:hover{background-image:url(:/images/btn_custom_color_add_h.svg);}"
    "QPushButton:disabled{background-image:url(:/images/btn_custom_color_add_d.svg);}"
    "QPushButton:pressed{background-image:url(:/images/btn_custom_color_add_p.svg);}"
    "QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, 153, 153, 1);font-size:13px;border: 1px solid #999999;}");

// The pattern, speed and brightness a Realtek box was last sent, in the page's values.
struct Shown {
    int effect;
    int speed;
    int brightness;
    std::vector<int> colour;
};

Shown shownBy(const json& state)
{
    const json& lighting = state["lighting"];
    const std::vector<int> colours = state.value("lightingColours", std::vector<int>(3, -1));
    return {lighting["patternIndex"].get<int>() + 13, 2 - lighting["speed"].get<int>(),
            8 - lighting["brightness"].get<int>(), {colours[0], colours[1], colours[2]}};
}

QJsonObject recordObject(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The reports a Realtek box got, by kind: "pattern 18", "colour", "speed 1"... told apart by
// what changed from the report before.
QStringList lightingCalls(const std::vector<Sim::CallRecord>& records)
{
    QStringList calls;
    for (const Sim::CallRecord& record : records) {
        if (LightingBench::isColourReport(record))
            calls << QStringLiteral("colour");
        else if (LightingBench::isStateReport(record))
            calls << QStringLiteral("state");
    }
    return calls;
}

int activeTimers(const QWidget& page)
{
    int active = 0;
    for (const PageTimer* timer : page.findChildren<PageTimer*>())
        active += timer->isActive() ? 1 : 0;
    return active;
}

// Every member, how long after construction its page first touches the device, and the
// record the cards share (the Realtek chip's pages keep one under each device path).
void addStartDelayRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("startDelayMs");
    QTest::addColumn<QString>("sharedRecord");
    QTest::newRow("WidgetVX48G2Rgb") << int(TORV_DEVICE_VX48G2) << 4500 << QString();
    QTest::newRow("WidgetVX19Rgb") << int(TORV_DEVICE_VX19) << 3000 << QString();
    QTest::newRow("WidgetVX16DUO1Rgb") << int(TORV_DEVICE_VX16DUO1) << 1000 << "Brightrun Twin";
    QTest::newRow("WidgetVX16DUO2Rgb") << int(TORV_DEVICE_VX16DUO2) << 1000 << "Brightrun Twin";
    QTest::newRow("WidgetVX18Rgb") << int(TORV_DEVICE_VX18) << 1000 << "Brightrun Twin";
}

void addRealtekChipRows()
{
    QTest::addColumn<int>("type");
    QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2);
    QTest::newRow("VX19") << int(TORV_DEVICE_VX19);
}

} // namespace

class TestLightingPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TORV_DEVICE_TYPE>("TORV_DEVICE_TYPE");
        qRegisterMetaType<DEVICE_CDC_STATE>("DEVICE_CDC_STATE");
        m_fixture.setUp();
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 6, kLongWaitMs);
    }

    void init() { m_fixture.reset(); }
    void cleanup() { m_fixture.tearDown(); }

    // Nothing touches the device before the start delay; a page whose device is missing then
    // stays inert: its controls do nothing and no check ever runs.
    void startsAfterItsDelayAndStaysInertWithoutADevice_data() { addStartDelayRows(); }

    void startsAfterItsDelayAndStaysInertWithoutADevice()
    {
        QFETCH(int, type);
        QFETCH(int, startDelayMs);
        QFETCH(QString, sharedRecord);
        const LightingPageRow& row = ModelSets::lightingPageRowOf(TORV_DEVICE_TYPE(type));
        const std::size_t mark = m_fixture.logMark();
        m_fixture.open(row.type);
        m_fixture.time().advance(startDelayMs - 1);
        QVERIFY(m_fixture.recordsSince(Fixture::serialOf(row.type), mark).empty());
        m_fixture.time().advance(1);
        QVERIFY(!m_fixture.recordsSince(Fixture::serialOf(row.type), mark).empty());

        m_fixture.closePage();
        // The record the page would keep: the Realtek chip's, under its device path.
        const QString missing = QStringLiteral("no-such-device");
        const QString prefix = sharedRecord.isEmpty() ? missing : sharedRecord;
        CommonSettingManager::instance()->setLightEffect(prefix, QString());
        const int events = Fixture::eventMark();
        LightingPage* page = m_fixture.openFor(row.type, missing);
        m_fixture.start();
        const std::size_t started = m_fixture.logMark();
        m_fixture.part<QAbstractButton>("btnBreath")->click();
        m_fixture.part<QSlider>("sliderSpeed")->setValue(1);
        m_fixture.time().advance(20000);
        QCOMPARE(activeTimers(*page), 0);
        QCOMPARE(m_fixture.logMark(), started);
        QVERIFY(Fixture::recordOf(prefix).isEmpty());
        QCOMPARE(Fixture::eventsSince(events), QStringList());
    }

    // The window releases a page whose start delay has not passed (the user picked another
    // device): the page never starts, so it neither opens its device, which would close the
    // controller of the device just picked, nor writes, stores or reports anything.
    void aReleasedPageNeverStarts_data() { addStartDelayRows(); }

    void aReleasedPageNeverStarts()
    {
        QFETCH(int, type);
        QFETCH(int, startDelayMs);
        QFETCH(QString, sharedRecord);
        const LightingPageRow& row = ModelSets::lightingPageRowOf(TORV_DEVICE_TYPE(type));
        const char* serial = Fixture::serialOf(row.type);
        const QString prefix = sharedRecord.isEmpty() ? Fixture::idOf(row.type, serial) : sharedRecord;
        LightingPage* page = m_fixture.open(row.type);
        m_fixture.time().advance(startDelayMs - 1);
        const std::size_t mark = m_fixture.logMark();
        const int events = Fixture::eventMark();
        page->releasePage();
        m_fixture.time().advance(20000);
        QVERIFY(m_fixture.recordsSince(serial, mark).empty());
        QCOMPARE(activeTimers(*page), 0);
        QVERIFY(Fixture::recordOf(prefix).isEmpty());
        QCOMPARE(Fixture::eventsSince(events), QStringList());
    }

    void lightsOffAtStartLoadNothing_data() { addRealtekChipRows(); }

    void lightsOffAtStartLoadNothing()
    {
        QFETCH(int, type);
        const char* serial = Fixture::serialOf(TORV_DEVICE_TYPE(type));
        m_fixture.setControlType(serial, 2);
        const std::size_t mark = m_fixture.logMark();
        m_fixture.run(TORV_DEVICE_TYPE(type));
        QVERIFY(m_fixture.part<QRadioButton>("rbRgbOff")->isChecked());
        QVERIFY(m_fixture.part<QWidget>("widgetLightEffect")->isHidden());
        QCOMPARE(lightingCalls(m_fixture.recordsSince(serial, mark)), QStringList());
        QVERIFY(Fixture::recordOf(Fixture::idOf(TORV_DEVICE_TYPE(type), serial)).isEmpty());
    }

    // Auto: the type goes to the device, the stored state is loaded and all of it written, and
    // the load's events come before the choice's.
    void choosingAutoLoadsAndWritesTheStoredState()
    {
        m_fixture.setControlType(Fixture::kVX48G2, 0);
        m_fixture.run(TORV_DEVICE_VX48G2);
        QVERIFY(m_fixture.part<QRadioButton>("rbRgbThirdParty")->isChecked());
        const int events = Fixture::eventMark();
        const std::size_t mark = m_fixture.logMark();
        m_fixture.part<QRadioButton>("rbRgbAuto")->click();
        m_fixture.settleThreads();
        QCOMPARE(m_fixture.controlTypeOf(Fixture::kVX48G2), 1);
        QCOMPARE(Fixture::eventsSince(events), (QStringList{"RgbSpeed=0", "RgbBrightness=3", "RgbModel=Auto"}));
        const Shown shown = shownBy(m_fixture.stateOf(Fixture::kVX48G2));
        QCOMPARE(shown.effect, 18);
        QCOMPARE(shown.speed, 0);
        QCOMPARE(shown.brightness, 3);
        QCOMPARE(shown.colour, (std::vector<int>{0, 152, 255}));
        // The first write fetches the controller again and writes the pattern on the GUI thread.
        const std::vector<Sim::CallRecord> records = m_fixture.recordsSince(Fixture::kVX48G2, mark);
        const auto first = std::find_if(records.begin(), records.end(), &LightingBench::isStateReport);
        QVERIFY(first != records.end());
        QCOMPARE(first->thread, std::this_thread::get_id());
        const QJsonObject record = recordObject(Fixture::recordOf(Fixture::idOf(TORV_DEVICE_VX48G2, Fixture::kVX48G2)));
        QCOMPARE(record.value("effectId").toInt(), 18);
        QCOMPARE(record.value("colorId").toInt(), 5);
    }

    // A record naming an effect the model does not have (damaged, or written by hand) is no
    // record: the row's fresh state is shown and written, without a refused pattern and its
    // reopen rounds, and stored in place of the damaged one.
    void aStoredEffectOutsideTheModelsListReadsAsNoRecord_data() { addRealtekChipRows(); }

    void aStoredEffectOutsideTheModelsListReadsAsNoRecord()
    {
        QFETCH(int, type);
        const TORV_DEVICE_TYPE model = TORV_DEVICE_TYPE(type);
        const char* serial = Fixture::serialOf(model);
        const QString prefix = Fixture::idOf(model, serial);
        QJsonObject damaged{{"effectId", 27}, {"colorId", 10}, {"speed", 1}, {"brightness", 8}, {"direction", 1}};
        for (int slot = 10; slot < 20; ++slot)
            damaged.insert(QStringLiteral("customColor%1").arg(slot), slot == 10 ? "#ff0000" : "#333333");
        CommonSettingManager::instance()->setLightEffect(prefix, QString::fromUtf8(QJsonDocument(damaged).toJson()));
        LightingPage* page = m_fixture.open(model);
        // Only the VX48G2 page reopens its device, announcing each round.
        std::unique_ptr<QSignalSpy> announced;
        if (model == TORV_DEVICE_VX48G2)
            announced = std::make_unique<QSignalSpy>(page, &DevicePage::notifyCdcState);
        m_fixture.start();
        m_fixture.settleThreads();
        if (announced)
            QCOMPARE(announced->size(), 0);
        const Shown shown = shownBy(m_fixture.stateOf(serial));
        QCOMPARE(shown.effect, 18);
        QCOMPARE(shown.speed, 0);
        QCOMPARE(shown.brightness, 3);
        QVERIFY(m_fixture.part<QAbstractButton>("btnRainbow")->isChecked());
        QVERIFY(m_fixture.part<QAbstractButton>("btnColor_06")->isChecked());
        QCOMPARE(addSlotButton(), m_fixture.part<QAbstractButton>("btnCustomColor_01"));
        QCOMPARE(recordObject(Fixture::recordOf(prefix)).value("effectId").toInt(), 18);
    }

    // Refusals: the first write and ten rounds, each announced as switching off, then
    // off; the flag stays set and the next write tries again.
    void aDeviceRefusingThePatternGetsTenReopenRounds()
    {
        m_fixture.setControlType(Fixture::kVX48G2, 0);
        LightingPage* page = m_fixture.run(TORV_DEVICE_VX48G2);
        QSignalSpy announced(page, &DevicePage::notifyCdcState);
        UtilityToolSdkManager::instance()->setDeviceReopened(true);
        m_fixture.bench().faults().failAlways(Fixture::kVX48G2, Sim::HidInterface::kFeatureSend,
                                              Sim::Fault{});
        const auto before = m_fixture.time().clock().now();
        m_fixture.part<QAbstractButton>("btnComet")->click();
        QVERIFY(m_fixture.time().clock().now() - before >= std::chrono::milliseconds(1500));
        QCOMPARE(announced.size(), 2 * 10);
        for (int emission = 0; emission < announced.size(); ++emission) {
            QCOMPARE(announced.at(emission).at(0).value<TORV_DEVICE_TYPE>(), TORV_DEVICE_VX48G2);
            QCOMPARE(announced.at(emission).at(1).value<DEVICE_CDC_STATE>(),
                     emission % 2 ? DEVICE_CDC_OFF : DEVICE_CDC_SWITCHING_OFF);
        }
        QVERIFY(UtilityToolSdkManager::instance()->isDeviceReopened());
        m_fixture.bench().faults().clear();
        m_fixture.settleThreads();
        const std::size_t mark = m_fixture.logMark();
        m_fixture.part<QAbstractButton>("btnDanceFlash")->click();
        const std::vector<Sim::CallRecord> records = m_fixture.recordsSince(Fixture::kVX48G2, mark);
        QVERIFY(!records.empty());
        QCOMPARE(records.front().thread, std::this_thread::get_id());
        QVERIFY(!UtilityToolSdkManager::instance()->isDeviceReopened());
        m_fixture.settleThreads();
        QCOMPARE(shownBy(m_fixture.stateOf(Fixture::kVX48G2)).effect, 22);
    }

    // Ordinary changes reach the device from the write threads, each twice.
    void ordinaryChangesAreWrittenOffTheGuiThread()
    {
        m_fixture.run(TORV_DEVICE_VX48G2);
        m_fixture.settleThreads();
        const std::size_t mark = m_fixture.logMark();
        m_fixture.part<QSlider>("sliderSpeed")->setValue(1);
        m_fixture.part<QSlider>("sliderBrightness")->setValue(4);
        m_fixture.settleThreads();
        const std::vector<Sim::CallRecord> records = m_fixture.recordsSince(Fixture::kVX48G2, mark);
        QCOMPARE(lightingCalls(records).size(), 4);
        for (const Sim::CallRecord& record : records)
            QVERIFY(record.thread != std::this_thread::get_id());
        const Shown shown = shownBy(m_fixture.stateOf(Fixture::kVX48G2));
        QCOMPARE(shown.speed, 1);
        QCOMPARE(shown.brightness, 8);
        QCOMPARE(m_fixture.part<QSlider>("bgSliderBrightness")->value(), 4);
    }

    // The window closes the controllers right after it releases its pages: the release waits
    // for the pairs under way, so no thread writes to a closed controller.
    void releaseEndsTheWritesUnderWay()
    {
        LightingPage* page = m_fixture.run(TORV_DEVICE_VX48G2);
        m_fixture.settleThreads();
        const std::size_t mark = m_fixture.logMark();
        m_fixture.part<QSlider>("sliderSpeed")->setValue(1);
        m_fixture.part<QSlider>("sliderBrightness")->setValue(4);
        QVERIFY(!m_fixture.runningThreads().isEmpty());
        std::atomic<bool> released{false};
        std::thread pauses([&] {
            Sim::VirtualClock& clock = m_fixture.time().clock();
            while (!released) {
                if (clock.sleepers() > 0)
                    clock.advance(std::chrono::milliseconds(VX48G2RgbThread::kPairGapMs));
                std::this_thread::yield();
            }
        });
        QVERIFY(QMetaObject::invokeMethod(page, "releaseDevice", Qt::DirectConnection));
        released = true;
        pauses.join();
        QVERIFY(m_fixture.runningThreads().isEmpty());
        QCOMPARE(lightingCalls(m_fixture.recordsSince(Fixture::kVX48G2, mark)).size(), 4);
    }

    void greyingFollowsTheEffect_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<bool>("covered");
        QTest::newRow("A Static") << int(TORV_DEVICE_VX48G2) << "btnStatic" << "widgetSpeed widgetBrightness" << false;
        QTest::newRow("A Blinking") << int(TORV_DEVICE_VX48G2) << "btnStrobing" << "widgetBrightness" << false;
        QTest::newRow("A Flashing") << int(TORV_DEVICE_VX19) << "btnFastFlash" << "widgetBrightness" << false;
        QTest::newRow("A Rainbow") << int(TORV_DEVICE_VX48G2) << "btnRainbow"
                                   << "widgetColorEdit widgetColor widgetCustomColor" << true;
        QTest::newRow("A Rainbow Wave") << int(TORV_DEVICE_VX19) << "btnRainbowWave"
                                        << "widgetColorEdit widgetColor widgetCustomColor" << true;
        QTest::newRow("A Breathing") << int(TORV_DEVICE_VX48G2) << "btnBreath" << "" << false;
        QTest::newRow("A Comet") << int(TORV_DEVICE_VX19) << "btnComet" << "" << false;
        QTest::newRow("A Dancing Flash") << int(TORV_DEVICE_VX48G2) << "btnDanceFlash" << "" << false;
        const char* const colourless = "widgetColorEdit widgetColor widgetCustomColor";
        for (const char* button : {"btnCycle", "btnRainbowBreath", "btnRainbowComet", "btnRainbowFlash", "btnWave",
                                   "btnGlowingYoyo", "btnStarry"})
            QTest::addRow("A %s", button) << int(TORV_DEVICE_VX48G2) << button << colourless << true;
        QTest::newRow("B Off") << int(TORV_DEVICE_VX16DUO1) << "btnOff"
                               << "widgetColorEdit widgetColor widgetCustomColor widgetSpeed widgetBrightness" << false;
        QTest::newRow("B Static") << int(TORV_DEVICE_VX16DUO2) << "btnStatic" << "widgetSpeed" << false;
        QTest::newRow("B Rainbow Breathing") << int(TORV_DEVICE_VX16DUO1) << "btnRainbowBreath"
                                             << "widgetColorEdit widgetColor widgetCustomColor widgetBrightness" << false;
        QTest::newRow("B Marquee") << int(TORV_DEVICE_VX18) << "btnWave"
                                   << "widgetColorEdit widgetColor widgetCustomColor widgetBrightness" << false;
        QTest::newRow("B Rainbow Blinking") << int(TORV_DEVICE_VX18) << "btnRainbowBlink"
                                            << "widgetColorEdit widgetColor widgetCustomColor widgetBrightness" << false;
        QTest::newRow("B Blinking") << int(TORV_DEVICE_VX16DUO1) << "btnBlink" << "" << false;
        QTest::newRow("B Pulsing") << int(TORV_DEVICE_VX16DUO2) << "btnBreath" << "" << false;
        QTest::newRow("VX18 Soft Dream") << int(TORV_DEVICE_VX18) << "btnRainbowWave"
                                         << "widgetColorEdit widgetColor widgetCustomColor widgetSpeed widgetBrightness"
                                         << false;
    }

    void greyingFollowsTheEffect()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(QString, disabled);
        QFETCH(bool, covered);
        m_fixture.run(TORV_DEVICE_TYPE(type));
        m_fixture.part<QAbstractButton>(qPrintable(button))->click();
        const QStringList greyed = disabled.split(u' ', Qt::SkipEmptyParts);
        for (const char* group : {"widgetColorEdit", "widgetColor", "widgetCustomColor", "widgetSpeed", "widgetBrightness"})
            QCOMPARE(m_fixture.part<QWidget>(group)->isEnabled(), !greyed.contains(QLatin1String(group)));
        const QString speedTick = greyed.contains("widgetSpeed") ? "background-color:rgb(51,51,51)"
                                                                 : "background-color:rgb(112,112,112)";
        const QString brightnessTick = greyed.contains("widgetBrightness") ? "background-color:rgb(51,51,51)"
                                                                           : "background-color:rgb(112,112,112)";
        for (const char* tick : {"line_3", "line_4", "line_5", "line_6", "line_7"})
            QCOMPARE(m_fixture.part<QWidget>(tick)->styleSheet(), speedTick);
        for (const char* tick : {"line_18", "line_19", "line_20", "line_21", "line_22"})
            QCOMPARE(m_fixture.part<QWidget>(tick)->styleSheet(), brightnessTick);
        if (auto* cover = m_fixture.page()->findChild<QWidget*>(QStringLiteral("bgDisable")))
            QCOMPARE(!cover->isHidden(), covered);
    }

    void theWheelNeverMovesTheSliders()
    {
        m_fixture.run(TORV_DEVICE_VX48G2);
        for (const char* name : {"sliderSpeed", "sliderBrightness"}) {
            auto* slider = m_fixture.part<QSlider>(name);
            const int value = slider->value();
            QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(slider, &wheel);
            QCOMPARE(slider->value(), value);
        }
    }

    // Windows Dynamic Lighting taking the lights shows the notice at the next check, every
    // 5000 ms; giving them back reads the control type again.
    void dynamicLightingShowsTheNoticeUntilItEnds_data() { addRealtekChipRows(); }

    void dynamicLightingShowsTheNoticeUntilItEnds()
    {
        QFETCH(int, type);
        const char* serial = Fixture::serialOf(TORV_DEVICE_TYPE(type));
        m_fixture.run(TORV_DEVICE_TYPE(type));
        auto* notice = m_fixture.part<QWidget>("widgetDL");
        QVERIFY(notice->isHidden());
        m_fixture.setState(serial, {{"dynamicLighting", true}});
        m_fixture.time().advance(4999);
        QVERIFY(notice->isHidden());
        m_fixture.time().advance(1);
        QVERIFY(!notice->isHidden());
        m_fixture.setControlType(serial, 2);
        m_fixture.time().advance(5000);
        QVERIFY(m_fixture.part<QRadioButton>("rbRgbAuto")->isChecked());
        m_fixture.setState(serial, {{"dynamicLighting", false}});
        m_fixture.time().advance(5000);
        QVERIFY(notice->isHidden());
        QVERIFY(m_fixture.part<QRadioButton>("rbRgbOff")->isChecked());
    }

    void goToSettingsStartsPowershellWithItsOneArgument()
    {
        m_fixture.run(TORV_DEVICE_VX48G2);
        m_fixture.bench().callLog().clear();
        m_fixture.part<QAbstractButton>("btnDlSetting")->click();
        std::vector<Sim::CallRecord> starts;
        for (const Sim::CallRecord& record : m_fixture.bench().callLog().records()) {
            if (record.callKind == Sim::BenchHost::kStartCall)
                starts.push_back(record);
        }
        QCOMPARE(starts.size(), std::size_t(1));
        const QJsonObject request = QJsonDocument::fromJson(
            QByteArray(reinterpret_cast<const char*>(starts[0].request.data()), int(starts[0].request.size()))).object();
        QCOMPARE(request.value("program").toString(), QStringLiteral("powershell"));
        QCOMPARE(request.value("arguments").toArray().toVariantList(),
                 QVariantList{QStringLiteral("START ms-settings:personalization-lighting")});
    }

    // Each VX48G2 keeps a record of its own.
    void twoVX48G2DevicesKeepTwoRecords()
    {
        m_fixture.run(TORV_DEVICE_VX48G2, Fixture::kVX48G2);
        m_fixture.part<QAbstractButton>("btnComet")->click();
        m_fixture.run(TORV_DEVICE_VX48G2, Fixture::kSecondVX48G2);
        m_fixture.part<QAbstractButton>("btnWave")->click();
        m_fixture.closePage();
        QCOMPARE(recordObject(Fixture::recordOf(Fixture::idOf(TORV_DEVICE_VX48G2, Fixture::kVX48G2))).value("effectId").toInt(), 20);
        QCOMPARE(recordObject(Fixture::recordOf(Fixture::idOf(TORV_DEVICE_VX48G2, Fixture::kSecondVX48G2))).value("effectId").toInt(), 24);
    }

    // ---- VX19 and the PCIe cards: paced writes on the GUI thread ----

    // A load writes pattern, colour, speed and brightness, each followed by a 50 ms hold.
    void theVX19LoadWritesEveryPart50MsApart()
    {
        const std::size_t mark = m_fixture.logMark();
        m_fixture.run(TORV_DEVICE_VX19);
        QCOMPARE(heldCalls(mark), (QStringList{"state", "hold", "colour", "state", "hold", "state", "hold", "state", "hold"}));
        for (const Sim::CallRecord& record : m_fixture.recordsSince(Fixture::kVX19, mark))
            QCOMPARE(record.thread, std::this_thread::get_id());
        // From then on every change writes the pattern first.
        const std::size_t moved = m_fixture.logMark();
        m_fixture.part<QSlider>("sliderSpeed")->setValue(2);
        QCOMPARE(heldCalls(moved), (QStringList{"state", "hold", "state", "hold"}));
        QCOMPARE(shownBy(m_fixture.stateOf(Fixture::kVX19)).speed, 2);
    }

    // Before any load or effect a speed change writes the speed alone.
    void theVX19WritesOnlyTheSpeedBeforeALoad()
    {
        m_fixture.setControlType(Fixture::kVX19, 0);
        m_fixture.run(TORV_DEVICE_VX19);
        const std::size_t moved = m_fixture.logMark();
        m_fixture.part<QSlider>("sliderSpeed")->setValue(-1);
        QCOMPARE(heldCalls(moved), (QStringList{"state", "hold"}));
    }

    // Another page's reopen leaves the paced pages their controller: the next write still
    // reaches the device, without any reopen of its own.
    void pacedPagesWriteOnAfterAnotherPagesReopen_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19);
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1);
    }

    void pacedPagesWriteOnAfterAnotherPagesReopen()
    {
        QFETCH(int, type);
        const TORV_DEVICE_TYPE model = TORV_DEVICE_TYPE(type);
        m_fixture.run(model);
        UtilityToolSdkManager* devices = UtilityToolSdkManager::instance();
        devices->closeDevices();
        QString key = ModelSets::modelOf(model).identity.controllerKey;
        QVERIFY(devices->openDevice(key, Fixture::idOf(model, Fixture::serialOf(model)),
                                    ModelSets::modelOf(model).identity.nameFragment));
        m_fixture.part<QAbstractButton>("btnStatic")->click();
        if (model == TORV_DEVICE_VX19)
            QCOMPARE(shownBy(m_fixture.stateOf(Fixture::kVX19)).effect, 14);
        else
            QCOMPARE(m_fixture.stateOf(Fixture::kTwin1)["lighting"]["cardPattern"].get<int>(), 0xF1);
    }

    // A refused write leaves the new value in the controls and the record.
    void aRefusedWriteKeepsTheControlsAndTheRecord()
    {
        m_fixture.run(TORV_DEVICE_VX19);
        m_fixture.bench().faults().failAlways(Fixture::kVX19, Sim::HidInterface::kFeatureSend, Sim::Fault{});
        m_fixture.part<QSlider>("sliderBrightness")->setValue(4);
        m_fixture.bench().faults().clear();
        QCOMPARE(m_fixture.part<QSlider>("sliderBrightness")->value(), 4);
        QCOMPARE(shownBy(m_fixture.stateOf(Fixture::kVX19)).brightness, 3);
        QCOMPARE(recordObject(Fixture::recordOf(Fixture::idOf(TORV_DEVICE_VX19, Fixture::kVX19))).value("brightness").toInt(), 8);
    }

    // Fresh settings: the card's own effect, the default slot, both sliders in the middle, the
    // whole state written 50 ms apart and stored.
    void pcieCardsStartFromTheCardsEffect_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1);
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2);
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18);
    }

    void pcieCardsStartFromTheCardsEffect()
    {
        QFETCH(int, type);
        const char* serial = Fixture::serialOf(TORV_DEVICE_TYPE(type));
        // The card's lighting at each hold, with the property its write began with.
        QStringList writes;
        std::size_t segment = m_fixture.logMark();
        m_fixture.time().atHold = [&] {
            writes << heldCardWrite(serial, segment);
            segment = m_fixture.logMark();
        };
        const int events = Fixture::eventMark();
        m_fixture.run(TORV_DEVICE_TYPE(type));
        m_fixture.time().atHold = nullptr;
        // Pattern, colour, speed (the card counts it the other way round: 9 - 4), then the
        // brightness, which the card shows as the colour dimmed to 150.
        QCOMPARE(writes, (QStringList{"pattern: 0xf2 #ffffff 4", "colour: 0xf2 #0098ff 4",
                                      "colour: 0xf2 #0098ff 5", "colour: 0xf2 #005996 5"}));
        QVERIFY(m_fixture.part<QAbstractButton>("btnBreath")->isChecked());
        QVERIFY(m_fixture.part<QAbstractButton>("btnColor_06")->isChecked());
        QCOMPARE(m_fixture.part<QSlider>("sliderSpeed")->value(), 2);
        QCOMPARE(m_fixture.part<QSlider>("bgSliderBrightness")->value(), 2);
        QCOMPARE(Fixture::eventsSince(events), (QStringList{"RgbSpeed=4", "RgbBrightness=150"}));
        QCOMPARE(holdCount(), 4);
        const QJsonObject record = recordObject(Fixture::recordOf(QStringLiteral("Brightrun Twin")));
        QCOMPARE(record.value("colorId").toInt(), 5);
        QCOMPARE(record.value("effectId").toInt(), 15);
        QCOMPARE(record.value("speed").toInt(), 4);
        QCOMPARE(record.value("brightness").toInt(), 150);
        // The card took the speed the other way round: 9 - 4.
        QCOMPARE(m_fixture.stateOf(Fixture::serialOf(TORV_DEVICE_TYPE(type)))["lighting"]["speed"].get<int>(), 5);
    }

    // The two channels of the twin card find their own input by name, and the three pages
    // share one record.
    void pcieCardPagesShareOneRecordAndFindTheirChannel()
    {
        m_fixture.run(TORV_DEVICE_VX16DUO2);
        m_fixture.part<QAbstractButton>("btnStatic")->click();
        QCOMPARE(m_fixture.stateOf(Fixture::kTwin2)["lighting"]["cardPattern"].get<int>(), 0xF1);
        QCOMPARE(m_fixture.stateOf(Fixture::kTwin1)["lighting"]["cardPattern"].get<int>(), 0xF2);
        m_fixture.part<QSlider>("sliderBrightness")->setValue(4);
        m_fixture.run(TORV_DEVICE_VX18);
        QCOMPARE(m_fixture.part<QSlider>("sliderBrightness")->value(), 4);
        QCOMPARE(recordObject(Fixture::recordOf(QStringLiteral("Brightrun Twin"))).value("brightness").toInt(), 255);
    }

    // A card pattern without a button on the page checks none, is written back and greys nothing.
    void aCardPatternWithoutAButtonIsWrittenBack()
    {
        m_fixture.setState(Fixture::kTwin1, {{"lighting", {{"cardPattern", 0x0C}}}});
        m_fixture.run(TORV_DEVICE_VX16DUO1);
        for (QAbstractButton* button : m_fixture.part<QWidget>("widgetEffectType")->findChildren<QAbstractButton*>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QCOMPARE(m_fixture.stateOf(Fixture::kTwin1)["lighting"]["cardPattern"].get<int>(), 0x0C);
        for (const char* group : {"widgetColorEdit", "widgetColor", "widgetCustomColor", "widgetSpeed", "widgetBrightness"})
            QVERIFY(m_fixture.part<QWidget>(group)->isEnabled());
        QCOMPARE(recordObject(Fixture::recordOf(QStringLiteral("Brightrun Twin"))).value("effectId").toInt(), 32);
    }

    // ---- the palette ----

    void addingAColourFillsTheAddSlot_data() { addPaletteRows(); }

    void addingAColourFillsTheAddSlot()
    {
        QFETCH(int, type);
        runWithColours(TORV_DEVICE_TYPE(type));
        const int events = Fixture::eventMark();
        typeColour(255, 0, 0);
        auto* add = m_fixture.part<QAbstractButton>("btnCustomColor_01");
        QCOMPARE(add->styleSheet(), kAddStyle);
        QCOMPARE(add->toolTip(), QStringLiteral("Add Color"));
        add->click();
        QVERIFY(m_fixture.part<QLabel>("imgCustomColor_01")->styleSheet().contains("rgb(255, 0, 0)"));
        QCOMPARE(m_fixture.part<QAbstractButton>("btnCustomColor_02")->styleSheet(), kAddStyle);
        QCOMPARE(m_fixture.part<QAbstractButton>("btnCustomColor_02")->toolTip(), QStringLiteral("Add Color"));
        QVERIFY(add->isChecked());
        QVERIFY(m_fixture.part<QAbstractButton>("btnDeleteCustomColor")->isEnabled());
        QCOMPARE(Fixture::eventsSince(events), QStringList{"RgbCustomColor=255, 0, 0"});
        QCOMPARE(appliedColour(TORV_DEVICE_TYPE(type)), QColor(255, 0, 0));
        // Slot 19 filled leaves no add slot.
        for (int slot = 11; slot < 20; ++slot) {
            typeColour(slot, 10, 20);
            addSlotButton()->click();
        }
        QVERIFY(!addSlotButton());
    }

    // Deleting slot 12 of five moves 13 and 14 down, makes 14 the add slot and applies 13's colour.
    void deletingACustomColourClosesTheGap_data() { addPaletteRows(); }

    void deletingACustomColourClosesTheGap()
    {
        QFETCH(int, type);
        runWithColours(TORV_DEVICE_TYPE(type));
        for (int slot = 10; slot < 15; ++slot) {
            typeColour(slot * 10, 0, 0);
            addSlotButton()->click();
        }
        m_fixture.part<QAbstractButton>("btnCustomColor_03")->click();
        m_fixture.part<QAbstractButton>("btnDeleteCustomColor")->click();
        QVERIFY(m_fixture.part<QLabel>("imgCustomColor_03")->styleSheet().contains("rgb(130, 0, 0)"));
        QVERIFY(m_fixture.part<QLabel>("imgCustomColor_04")->styleSheet().contains("rgb(140, 0, 0)"));
        QCOMPARE(addSlotButton(), m_fixture.part<QAbstractButton>("btnCustomColor_05"));
        QVERIFY(m_fixture.part<QAbstractButton>("btnCustomColor_04")->isChecked());
        QCOMPARE(appliedColour(TORV_DEVICE_TYPE(type)), QColor(140, 0, 0));

        // Deleting every custom colour ends on the default preset.
        for (int left = 4; left > 0; --left)
            m_fixture.part<QAbstractButton>("btnDeleteCustomColor")->click();
        QCOMPARE(addSlotButton(), m_fixture.part<QAbstractButton>("btnCustomColor_01"));
        QVERIFY(m_fixture.part<QAbstractButton>("btnColor_06")->isChecked());
        QCOMPARE(appliedColour(TORV_DEVICE_TYPE(type)), QColor(0, 152, 255));
    }

    // An empty slot that is not the add slot writes nothing; the next save stores no colour.
    void anEmptySlotClickWritesNothing()
    {
        m_fixture.run(TORV_DEVICE_VX16DUO1);
        const std::size_t mark = m_fixture.logMark();
        m_fixture.part<QAbstractButton>("btnCustomColor_05")->click();
        QVERIFY(m_fixture.recordsSince(Fixture::kTwin1, mark).empty());
        QVERIFY(!m_fixture.part<QAbstractButton>("btnCustomColor_05")->isChecked());
        m_fixture.part<QAbstractButton>("btnBlink")->click();
        QCOMPARE(recordObject(Fixture::recordOf(QStringLiteral("Brightrun Twin"))).value("colorId").toInt(), -1);
    }

    // A store that keeps none of this run's writes reads as empty at the next load (the user
    // picks Auto again): the palette stays as the user filled it, with the add slot after the
    // last colour, and a click on a filled slot chooses its colour, adding nothing.
    void aStoreThatKeepsNothingLeavesTheCustomColours_data() { addRealtekChipRows(); }

    void aStoreThatKeepsNothingLeavesTheCustomColours()
    {
        QFETCH(int, type);
        const TORV_DEVICE_TYPE model = TORV_DEVICE_TYPE(type);
        runWithColours(model);
        typeColour(255, 0, 0);
        addSlotButton()->click();
        CommonSettingManager::instance()->setLightEffect(Fixture::idOf(model, Fixture::serialOf(model)), QString());
        m_fixture.part<QRadioButton>("rbRgbAuto")->click();
        m_fixture.settleThreads();
        QCOMPARE(addSlotButton(), m_fixture.part<QAbstractButton>("btnCustomColor_02"));
        QVERIFY(m_fixture.part<QLabel>("imgCustomColor_01")->styleSheet().contains("rgb(255, 0, 0)"));
        m_fixture.part<QAbstractButton>("btnColor_01")->click();
        typeColour(0, 0, 255);
        const int events = Fixture::eventMark();
        m_fixture.part<QAbstractButton>("btnCustomColor_01")->click();
        QCOMPARE(Fixture::eventsSince(events), QStringList());
        QCOMPARE(appliedColour(model), QColor(255, 0, 0));
    }

    void theFieldsTakeWholeNumbersUpTo255_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        for (const char* text : {"0", "9", "10", "199", "255"})
            QTest::newRow(text) << text << true;
        for (const char* text : {"256", "01", "-1", "2555"})
            QTest::newRow(text) << text << false;
    }

    void theFieldsTakeWholeNumbersUpTo255()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        m_fixture.run(TORV_DEVICE_VX16DUO1);
        const QValidator* validator = m_fixture.part<QLineEdit>("edG")->validator();
        QVERIFY(validator);
        int position = 0;
        QCOMPARE(validator->validate(text, position) == QValidator::Acceptable, accepted);
    }

    // The wheel: nothing at its centre; press, release and every fifth move sample; known points
    // give the rule's colours; beyond the wheel the rim's colour, the marker on the rim.
    void pickingOnTheWheel_data() { addPaletteRows(); }

    void pickingOnTheWheel()
    {
        QFETCH(int, type);
        runWithColours(TORV_DEVICE_TYPE(type));
        auto* wheel = m_fixture.part<QLabel>("imgColorEditPalette");
        auto* marker = m_fixture.part<QLabel>("imgColorDroper");
        mouse(wheel, QEvent::MouseButtonPress, QPoint(90, 90));
        QCOMPARE(fields(), (QList<int>{0, 152, 255}));
        QCOMPARE(marker->pos(), QPoint(50, 145));

        mouse(wheel, QEvent::MouseButtonPress, QPoint(90, 20));
        QVERIFY(near(fields(), ruleAt(90, 20)));
        QCOMPARE(marker->pos(), QPoint(81, 11));
        for (int move = 1; move <= 4; ++move) {
            mouse(wheel, QEvent::MouseMove, QPoint(90 + 10 * move, 90));
            QVERIFY(near(fields(), ruleAt(90, 20)));
        }
        mouse(wheel, QEvent::MouseMove, QPoint(40, 90));
        QVERIFY(near(fields(), ruleAt(40, 90)));
        mouse(wheel, QEvent::MouseButtonRelease, QPoint(90, 150));
        QVERIFY(near(fields(), ruleAt(90, 150)));
        // Outside the image at the right: the marker stays on the rim, the colour is the rim's.
        mouse(wheel, QEvent::MouseButtonPress, QPoint(230, 90));
        QCOMPARE(marker->pos(), QPoint(171, 81));
        QVERIFY(near(fields(), ruleAt(175, 90)));
        QCOMPARE(m_fixture.part<QLabel>("imgCustomDroperColor")->styleSheet(),
                 QStringLiteral("border:1px solid #666666;\nbackground-color:rgb(%1,%2,%3);")
                     .arg(fields()[0]).arg(fields()[1]).arg(fields()[2]));
    }

    // Restore Defaults keeps the effect and writes the default colour, speed 0 and brightness 3.
    void restoreDefaultsKeepsTheEffect()
    {
        m_fixture.run(TORV_DEVICE_VX48G2);
        m_fixture.part<QAbstractButton>("btnStatic")->click();
        m_fixture.part<QAbstractButton>("btnColor_01")->click();
        m_fixture.settleThreads();
        m_fixture.part<QAbstractButton>("btnResetDefault")->click();
        m_fixture.settleThreads();
        const Shown shown = shownBy(m_fixture.stateOf(Fixture::kVX48G2));
        QCOMPARE(shown.effect, 14);
        QCOMPARE(shown.colour, (std::vector<int>{0, 152, 255}));
        QCOMPARE(shown.speed, 0);
        QCOMPARE(shown.brightness, 3);
        QVERIFY(!m_fixture.part<QWidget>("widgetSpeed")->isEnabled());
        QVERIFY(m_fixture.part<QAbstractButton>("btnColor_06")->isChecked());
    }

private:
    // The page on an effect that leaves the colour part usable (the VX48G2's fresh Rainbow
    // greys it).
    void runWithColours(TORV_DEVICE_TYPE type)
    {
        m_fixture.run(type);
        m_fixture.part<QAbstractButton>("btnBreath")->click();
        m_fixture.settleThreads();
    }

    static void addPaletteRows()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2);
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1);
    }

    // The paced calls of a Realtek box and the holds between them, from the mark on.
    QStringList heldCalls(std::size_t mark) const
    {
        const std::vector<Sim::CallRecord> all = m_fixture.bench().callLog().records();
        QStringList calls;
        const auto& holds = m_fixture.time().holds;
        auto hold = std::find_if(holds.begin(), holds.end(), [mark](const auto& each) { return each.first > mark; });
        for (std::size_t index = mark; index <= all.size(); ++index) {
            for (; hold != holds.end() && hold->first == index; ++hold)
                calls << QStringLiteral("hold");
            if (index < all.size() && all[index].serial == Fixture::kVX19)
                calls << lightingCalls({all[index]});
        }
        return calls;
    }

    // A card's write between two holds: the first lighting property it set ("pattern" or
    // "colour", which carries the speed), then the card's pattern, colour and speed.
    QString heldCardWrite(const char* serial, std::size_t mark) const
    {
        constexpr std::uint32_t kPatternProperty = 0;
        constexpr std::uint32_t kColourSpeedProperty = 8;
        QString kind = QStringLiteral("none");
        for (const Sim::CallRecord& record : m_fixture.recordsSince(serial, mark)) {
            const auto call = record.callKind == "ks.property.set" ? Sim::CardPropertyCall::decode(record.request)
                                                                    : std::nullopt;
            if (call && (call->id == kPatternProperty || call->id == kColourSpeedProperty)) {
                kind = call->id == kPatternProperty ? QStringLiteral("pattern") : QStringLiteral("colour");
                break;
            }
        }
        const json lighting = m_fixture.stateOf(serial)["lighting"];
        return QStringLiteral("%1: 0x%2 %3 %4")
            .arg(kind)
            .arg(lighting["cardPattern"].get<int>(), 0, 16)
            .arg(QString::fromStdString(lighting["colour"].get<std::string>()))
            .arg(lighting["speed"].get<int>());
    }

    int holdCount() const
    {
        int holds = 0;
        for (const auto& hold : m_fixture.time().holds)
            holds += hold.second == 50 ? 1 : 0;
        return holds;
    }

    void typeColour(int red, int green, int blue) const
    {
        m_fixture.part<QLineEdit>("edR")->setText(QString::number(red));
        m_fixture.part<QLineEdit>("edG")->setText(QString::number(green));
        m_fixture.part<QLineEdit>("edB")->setText(QString::number(blue));
    }

    QAbstractButton* addSlotButton() const
    {
        for (int number = 1; number <= 10; ++number) {
            auto* button = m_fixture.part<QAbstractButton>(qPrintable(QStringLiteral("btnCustomColor_%1").arg(number, 2, 10, QLatin1Char('0'))));
            if (button->styleSheet() == kAddStyle)
                return button;
        }
        return nullptr;
    }

    // The colour the device took last: the Realtek boxes' colour report, the card's colour (a
    // colour change writes the pattern and the colour, not the brightness that dims it).
    QColor appliedColour(TORV_DEVICE_TYPE type)
    {
        m_fixture.settleThreads();
        if (ModelSets::lightingPageRowOf(type).form == LightingPageRow::Form::RealtekChip) {
            const std::vector<int> colour = shownBy(m_fixture.stateOf(Fixture::serialOf(type))).colour;
            return QColor(colour[0], colour[1], colour[2]);
        }
        return QColor::fromString(
            QString::fromStdString(m_fixture.stateOf(Fixture::serialOf(type))["lighting"]["colour"].get<std::string>()));
    }

    QList<int> fields() const
    {
        return {m_fixture.part<QLineEdit>("edR")->text().toInt(), m_fixture.part<QLineEdit>("edG")->text().toInt(),
                m_fixture.part<QLineEdit>("edB")->text().toInt()};
    }

    static void mouse(QWidget* wheel, QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), wheel->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wheel, &event);
    }

    // The wheel's rule at a pixel inside the disc: hue clockwise from twelve o'clock,
    // saturation with the distance, value 100 %.
    static QList<int> ruleAt(int x, int y)
    {
        const double dx = x + 0.5 - 90;
        const double dy = y + 0.5 - 90;
        const double hue = std::fmod(qRadiansToDegrees(std::atan2(dx, -dy)) + 360, 360);
        const QColor colour = QColor::fromHsvF(hue / 360, std::hypot(dx, dy) / 86, 1);
        return {colour.red(), colour.green(), colour.blue()};
    }

    static bool near(const QList<int>& shown, const QList<int>& expected)
    {
        for (int component = 0; component < 3; ++component) {
            if (std::abs(shown[component] - expected[component]) > 2) {
                qWarning() << "shown" << shown << "expected" << expected;
                return false;
            }
        }
        return true;
    }

    LightingPageFixture m_fixture;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLightingPage)
#include "test_lighting_page.moc"
