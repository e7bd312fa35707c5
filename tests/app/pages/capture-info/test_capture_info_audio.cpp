/*
 * Drives the capture info pages of two mixer members against simulated devices and checks what the
 * page shows, what the chip then holds, which calls were made and which events were queued. A test
 * patches the device state, builds the page with open(), lets it take in a poll with refresh(),
 * and runs the mixer's writing threads to their end with confirmAll(). Time is virtual and moves
 * when a test moves it. The simulated devices, the settings and the event queue outlive a test, so
 * init() puts them back to a known base before each one.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/capture-info/MixerTaskThread.h"
#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX85DevInfo.h"
#include "platform/PageTimer.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/DeviceStateWorker.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/FaultPlan.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <thread>

using nlohmann::json;

namespace {

// The two members with the mixer, each on bench devices of its own.
struct Member {
    // Doubles as the row name in the member-driven tests, and open() picks the class to build by
    // it.
    const char* pageClass;
    const char* serial;  // of its bench device; the chip lock is shared by every process of the machine
    // Stands before the number in the volume events, as in "MicVolume=VX85 (20)".
    const char* valueWord;
    TORV_DEVICE_TYPE type;
};

// The order counts: tests that need one particular member take it by index, 0 for the VX48G2 and 1
// for the VX85. The serials have to be among the devices that m_bench is built with.
const Member kMixerMembers[] = {
    {"WidgetVX48G2DevInfo", "MIXG2A7", "VX48G2", TORV_DEVICE_VX48G2},
    {"WidgetVX85DevInfo", "MIX85A7", "VX85", TORV_DEVICE_VX85},
};

// Returns a reference into the table, so it stays valid for the whole run. An unknown name ends
// the program instead of giving a null to check.
const Member& memberNamed(const QString& pageClass)
{
    for (const Member& member : kMixerMembers) {
        if (pageClass == QLatin1String(member.pageClass))
            return member;
    }
    qFatal("no member %s", qPrintable(pageClass));
}

// The chip's timing block of a 1080p60 picture: HDMI audio comes with it.
json picture()
{
    // The values are split into two entries, low byte first: 1080 becomes 56 and 4 (4 * 256 + 56),
    // 1920 becomes 128 and 7, and 6000 becomes 112 and 23.
    std::vector<int> block(40, 0);
    block[6] = 1080 & 0xFF;
    block[7] = 1080 >> 8;
    block[8] = 1920 & 0xFF;
    block[9] = 1920 >> 8;
    block[14] = 6000 & 0xFF;
    block[15] = 6000 >> 8;
    return {{"videoStable", 1}, {"rawTiming", block}};
}

json noPicture()
{
    // The zeros are written out because setState() merges: with the flag alone, the timing of an
    // earlier picture() would stay in the device state.
    return {{"videoStable", 0}, {"rawTiming", std::vector<int>(40, 0)}};
}

// The jacks as the chip's pins report them: pin 2 the controller, pin 0 the headset.
json jacks(bool controller, bool headset)
{
    // Merged into the device state as an object, so pins other than 0 and 2 keep their values.
    return {{"gpio", {{"0", headset ? 1 : 0}, {"2", controller ? 1 : 0}}}};
}

constexpr int kMultiChannelFormat = 0x14;

template <class Widget>
Widget* part(const QWidget& page, const char* name)
{
    // Searches the whole tree below the page. A missing widget ends the program with its name,
    // where a null would crash at some later use; QVERIFY cannot serve here because it returns
    // without a value.
    auto* widget = page.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s on the page", name);
    return widget;
}

QStringList describe(const QList<AnalyticsEvent>& events)
{
    QStringList texts;
    for (const AnalyticsEvent& event : events) {
        // Events differ in which parameter holds their outcome. Value is taken where present,
        // otherwise Result, so both kinds read as "name=outcome".
        const QString value = event.params.contains(AnalyticsKeys::Value) ? event.params.value(AnalyticsKeys::Value)
                                                                           : event.params.value(AnalyticsKeys::Result);
        texts << event.name + u'=' + value;
    }
    return texts;
}

QStringList eventsNamed(const QStringList& events, const QStringList& names)
{
    QStringList kept;
    for (const QString& event : events) {
        // Compares the whole text before the first '=', so a name that merely begins alike is
        // dropped. The order of the queue is kept, and tests rely on it when they compare lists.
        if (names.contains(event.section(u'=', 0, 0)))
            kept << event;
    }
    return kept;
}

bool showsPicture(const QLabel* label, const QString& image)
{
    return label->styleSheet().contains(QStringLiteral("url(%1)").arg(image));
}

bool showsPixmap(const QLabel* label, const QString& image)
{
    // A label's pixmap does not tell which file it came from, so the pixels are compared with a
    // fresh load of the image.
    return label->pixmap().toImage() == QPixmap(image).toImage();
}

} // namespace

class TestCaptureInfoAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The analytics queue reads its keys once, when it is created, so this file has to be
        // written before anything asks for its instance. Without the agreement no events would be
        // queued, and the event checks would find nothing.
        m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n");
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // Five is the number of devices m_bench is built with. idOf() ends the program for a
        // device not yet in the map, so no test may start earlier.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 5, kLongWaitMs);
    }

    void init()
    {
        m_time = std::make_unique<ManualProgramTime>();
        // Belongs to the clock in use: a mark left over from the test before could stand above the
        // new clock's total, and runOneCycle() would wait for a pause that it does not recognise
        // as new.
        m_sleptAtLastMove = {};
        // The SDK answers mixer reads from its cache once it has written: each test opens the
        // device afresh.
        UtilityToolSdkManager::instance()->closeAllControllers();
        // Faults and running applications are set on the shared bench, and a test that fails
        // halfway never gets to undo its own.
        bench().faults().clear();
        bench().host().setRunningApps({});
        for (const Member& member : kMixerMembers) {
            setState(member, {{"hdmiVolume", -13}, {"lineInVolume", -5250}, {"headphoneVolume", -13},
                              {"micVolume", 16}, {"headphoneMute", 0}, {"usbOutMixer", 7}, {"headphoneMixer", 7},
                              {"i2sOutMixer", 7}, {"headphoneMuteIgnoresWrites", false}, {"audioFormat", 0},
                              {"vrrFollow", 0}, {"customerVersion", "1.0.8.2"}, {"edidDefaultTable", 2},
                              {"dolbySettleMs", 0}, {"dolbySettledAtMs", 0}});
            setState(member, noPicture());
            setState(member, jacks(false, false));
            CommonSettingManager::instance()->setCloseLinein(idOf(member), false);
        }
        // The volume events go through once a day.
        CommonSettingManager::instance()->setGAV4OneDay({});
        DelegateGoogleAnalyticsV4::instance()->refreshDayList();  // as the next start would
    }

    void cleanup()
    {
        // The page goes first, because its timers and its mixer threads' pauses run in the time
        // object's virtual time. Both are dropped here after a failed test too.
        m_page.reset();
        m_time.reset();
    }

    // A volume that is not in its table is replaced at once: the HDMI one by the position-20
    // value, the microphone's by 19; the events carry the table value and the value read.
    void volumesMissingFromTheTablesAreWrittenAtOnce_data() { addMemberRows(); }

    void volumesMissingFromTheTablesAreWrittenAtOnce()
    {
        const Member& member = fetchMember();
        setState(member, {{"hdmiVolume", -40}, {"micVolume", 20}});
        // Taken before open(), since the volume events are queued while the page is being built.
        const int mark = eventMark();
        open(member);
        // -40 is in no row of the HDMI table, so the slider jumps to position 20, whose value is
        // 0. The microphone's 20 likewise becomes position 6, whose value is 19. The other two
        // volumes are in their tables and are reported as read.
        QCOMPARE(part<QSlider>(*m_page, "sliderHdmi")->value(), 20);
        QCOMPARE(part<QSlider>(*m_page, "sliderMic")->value(), 6);
        const QString word = QLatin1String(member.valueWord);
        QCOMPARE(eventsNamed(describe(eventsSince(mark)),
                             {"HdmiInVolume", "LineInVolume", "HeadphoneVolume", "MicVolume"}),
                 (QStringList{"HdmiInVolume=" + word + " (0)", "LineInVolume=" + word + " (-5250)",
                              "HeadphoneVolume=" + word + " (-13)", "MicVolume=" + word + " (20)"}));
        // The slider shows the replacement at once, but the chip gets it from the mixer threads,
        // so the device state is compared only after they have ended.
        QVERIFY(confirmAll());
        QCOMPARE(stateOf(member)["hdmiVolume"].get<int>(), 0);
        QCOMPARE(stateOf(member)["micVolume"].get<int>(), 19);
    }

    // Set-up could not read the HDMI volume: a mute click writes no volume until the thread
    // has read it, and then the device's own.
    void anUnreadVolumeIsNeverWritten_data() { addMemberRows(); }

    void anUnreadVolumeIsNeverWritten()
    {
        const Member& member = fetchMember();
        // Without a picture there is no HDMI audio, and the mute click would write nothing for
        // that reason alone.
        setState(member, picture());
        setState(member, {{"hdmiVolume", -25}});
        // Set before open(), because the page's set-up read is the one that has to fail.
        bench().faults().failAlways(member.serial, "chip.AT_Audio_Get_HdmiDPRX_VolumeGain", {});
        open(member);
        refresh();
        bench().callLog().clear();
        part<QCheckBox>(*m_page, "ckbHdmiMute")->click();
        // Three cycles give the thread its chances to write while the read still fails. Once the
        // fault is cleared, the same thread reads -25 and goes on.
        for (int cycle = 0; cycle < 3; ++cycle)
            runOneCycle();
        QCOMPARE(calls(member, "chip.AT_Audio_Set_HdmiDPRX_VolumeGain"), 0);
        bench().faults().clear();
        QVERIFY(confirmAll());
        QCOMPARE(stateOf(member)["hdmiVolume"].get<int>(), -25);
        QVERIFY(calls(member, "chip.AT_Audio_Set_HdmiDPRX_VolumeGain") > 0);
        // Bit 4 is the HDMI source in the computer's mix. It was set in the 7 from init(), so a
        // clear bit shows that the mute itself arrived and not just the volume.
        QCOMPARE(stateOf(member)["usbOutMixer"].get<int>() & 4, 0);
    }

    // At its minimum a slider mutes its path; one step up unmutes it again.
    void aSliderAtZeroChecksItsMute_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("mute");
        for (const Member& member : kMixerMembers) {
            QTest::addRow("%s input", member.valueWord) << member.pageClass << "sliderHdmi" << "ckbHdmiMute";
            QTest::addRow("%s headphones", member.valueWord) << member.pageClass << "sliderHeadphone" << "ckbHeadphoneMute";
            QTest::addRow("%s microphone", member.valueWord) << member.pageClass << "sliderMic" << "ckbMicMute";
        }
    }

    void aSliderAtZeroChecksItsMute()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, slider);
        QFETCH(QString, mute);
        const Member& member = memberNamed(pageClass);
        setState(member, picture());
        // The headphone and microphone controls are enabled only with a headset plugged in; the
        // picture does the same for the input row.
        setState(member, jacks(false, true));
        open(member);
        refresh();
        auto* moved = m_page->findChild<QSlider*>(slider);
        auto* button = m_page->findChild<QCheckBox*>(mute);
        // setValue() signals only a real change. None of the base volumes puts its slider at 0, so
        // this step is seen by the page.
        moved->setValue(0);
        QVERIFY(button->isChecked());
        moved->setValue(1);
        QVERIFY(!button->isChecked());
        // The slider moves have started threads; running them to their end shows that the last
        // state, unmuted at position 1, is confirmed by the device.
        QVERIFY(confirmAll());
    }

    // The input slider and its mute act on the controller when one is plugged in, else on the
    // HDMI audio; with neither, a mute click writes nothing.
    void theInputControlsFollowTheControllerJack()
    {
        const Member& member = kMixerMembers[0];
        setState(member, picture());
        setState(member, jacks(true, false));
        open(member);
        refresh();
        // Position 10 comes from the line-in volume of -5250, as the controller is plugged in.
        // Position 20 stands for 0, which must reach the line-in and leave the HDMI volume at -13.
        QCOMPARE(part<QSlider>(*m_page, "sliderHdmi")->value(), 10);
        auto* slider = part<QSlider>(*m_page, "sliderHdmi");
        slider->setValue(20);
        QVERIFY(confirmAll());
        QCOMPARE(stateOf(member)["lineInVolume"].get<int>(), 0);
        QCOMPARE(stateOf(member)["hdmiVolume"].get<int>(), -13);

        // Moved without a release (a click on the groove): the page does not refresh until a
        // handle is released.
        setState(member, jacks(false, false));
        // Twice, since the worker run that the first refresh waits for may have read the jacks
        // before the change. After the second, the old caption can only mean that the page is
        // holding back.
        refresh();
        refresh();
        QCOMPARE(part<QLabel>(*m_page, "lblHdmiLinein")->text(), QStringLiteral("Controller Input Volume"));
        // Emits the slider's signal by name, which stands in for letting go of the handle without
        // any mouse events.
        QVERIFY(QMetaObject::invokeMethod(slider, "sliderReleased"));
        refresh();
        refresh();
        QCOMPARE(part<QLabel>(*m_page, "lblHdmiLinein")->text(), QStringLiteral("HDMI Input Volume"));
        QCOMPARE(slider->value(), 10);
        setState(member, noPicture());
        refresh();
        refresh();
        bench().callLog().clear();
        // setChecked() and not click(): with neither source present the box is disabled, and
        // click() does nothing on a disabled button, so the handler would not be tested.
        part<QCheckBox>(*m_page, "ckbHdmiMute")->setChecked(true);
        QVERIFY(confirmAll());
        QCOMPARE(calls(member, "chip.AT_Audio_Set_UacOut2_MixerSource"), 0);
    }

    void portPicturesFollowThePoll_data()
    {
        QTest::addColumn<bool>("hdmi");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("headset");
        // Holds the label's object name and the image's base name, joined by a colon and taken
        // apart again in the test.
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("tip");
        QTest::newRow("HDMI alone") << true << false << false << "imgHdmiStatus:port_hdmi_on" << "HDMI audio connected";
        QTest::newRow("HDMI under the controller")
            << true << true << false << "imgHdmiStatus:port_hdmi_mute" << "HDMI audio connected";
        QTest::newRow("no HDMI") << false << false << false << "imgHdmiStatus:port_hdmi_d" << "Cannot detect HDMI audio";
        QTest::newRow("headset") << false << false << true << "imgHeadphoneOutStatus:port_mic_on" << "Headset connected";
        QTest::newRow("no headset") << false << false << false << "imgHeadphoneOutStatus:port_mic_d"
                                    << "Cannot detect headset";
        QTest::newRow("controller") << false << true << false << "imgLineinStatus:port_ctrler_on"
                                    << "Controller connected";
        QTest::newRow("no controller") << false << false << false << "imgLineinStatus:port_ctrler_d"
                                       << "Cannot detect controller";
    }

    void portPicturesFollowThePoll()
    {
        QFETCH(bool, hdmi);
        QFETCH(bool, controller);
        QFETCH(bool, headset);
        QFETCH(QString, picture);
        QFETCH(QString, tip);
        const Member& member = kMixerMembers[1];
        // The fetched column named picture hides the function of that name, so the function is
        // reached through the global scope.
        setState(member, hdmi ? ::picture() : noPicture());
        setState(member, jacks(controller, headset));
        open(member);
        refresh();
        refresh();
        // Kept in a variable because part() gets a bare pointer into it. For
        // "imgLineinStatus:port_ctrler_on" this is the part before the colon; the rest becomes
        // ":/images/port_ctrler_on.png".
        const QByteArray name = picture.section(u':', 0, 0).toLatin1();
        const auto* label = part<QLabel>(*m_page, name.constData());
        QVERIFY2(showsPicture(label, ":/images/" + picture.section(u':', 1) + ".png"), qPrintable(label->styleSheet()));
        QCOMPARE(label->toolTip(), tip);
        // Checked on every row, so the rows about HDMI and the controller also show that those
        // sources leave the headset controls alone.
        for (const char* headsetControl : {"ckbHeadphoneMute", "sliderHeadphone", "ckbMicMute", "sliderMic"})
            QCOMPARE(part<QWidget>(*m_page, headsetControl)->isEnabled(), headset);
    }

    void inputControlsFollowTheSources_data()
    {
        QTest::addColumn<bool>("hdmi");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("multiChannel");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("caption");
        // A plugged controller outranks the HDMI audio: though the format is multi-channel, the
        // controls stay enabled and no notice shows. The next row has the same HDMI audio without
        // the controller and gets the opposite.
        QTest::newRow("controller") << true << true << true << true << false << "Controller Input Volume";
        QTest::newRow("multi-channel HDMI") << true << false << true << false << true << "HDMI Input Volume";
        QTest::newRow("stereo HDMI") << true << false << false << true << false << "HDMI Input Volume";
        QTest::newRow("neither") << false << false << false << false << false << "HDMI/Controller Input Volume";
    }

    void inputControlsFollowTheSources()
    {
        QFETCH(bool, hdmi);
        QFETCH(bool, controller);
        QFETCH(bool, multiChannel);
        QFETCH(bool, enabled);
        QFETCH(bool, notice);
        QFETCH(QString, caption);
        const Member& member = kMixerMembers[0];
        setState(member, hdmi ? picture() : noPicture());
        setState(member, jacks(controller, false));
        setState(member, {{"audioFormat", multiChannel ? kMultiChannelFormat : 0}});
        open(member);
        refresh();
        refresh();
        QCOMPARE(part<QSlider>(*m_page, "sliderHdmi")->isEnabled(), enabled);
        QCOMPARE(part<QCheckBox>(*m_page, "ckbHdmiMute")->isEnabled(), enabled);
        // The page itself is never shown, so isVisible() would be false on every row.
        // isVisibleTo() tells whether the label would show along with its page.
        QCOMPARE(part<QLabel>(*m_page, "lblMultiChannelInfo")->isVisibleTo(m_page.get()), notice);
        QCOMPARE(part<QLabel>(*m_page, "lblHdmiLinein")->text(), caption);
    }

    // The remove-duplicate flag is stored for the device, written with the line-in mute and
    // shown again on the next page.
    void removeDuplicateIsStoredAndWrittenWithTheLineInMute_data() { addMemberRows(); }

    void removeDuplicateIsStoredAndWrittenWithTheLineInMute()
    {
        const Member& member = fetchMember();
        open(member);
        auto* box = part<QCheckBox>(*m_page, "ckbClosePcLinein");
        // The caption is a run of blanks, 131 on the VX85 and 98 on the VX48G2, followed by 11.
        // The form's exact count is checked, so a changed number of blanks fails here.
        QCOMPARE(box->text(), QString(member.valueWord == QLatin1String("VX85") ? 131 : 98, u' ') + "11");
        box->click();
        // Stored by the click itself, before any thread has confirmed the write.
        QVERIFY(CommonSettingManager::instance()->getCloseLinein(idOf(member)));
        QVERIFY(confirmAll());
        // The line-in leaves the computer's sound, not the headphones'.
        QCOMPARE(stateOf(member)["usbOutMixer"].get<int>() & 2, 0);
        // Both mixers start at 7. Bit 2 is the line-in, so it has to be gone from the computer's
        // mix and still present in the headphones'.
        QCOMPARE(stateOf(member)["headphoneMixer"].get<int>() & 2, 2);
        // Dropped by hand because open() builds the new page before its assignment releases the
        // old one, and the two would exist side by side for a moment.
        m_page.reset();
        open(member);
        QVERIFY(part<QCheckBox>(*m_page, "ckbClosePcLinein")->isChecked());
    }

    // The ends of every table reach the chip as they stand (the line-in as its low 16 bits)
    // and read back equal, which ends each thread.
    void tableEndsReachTheChipUnchanged_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("HDMI") << "sliderHdmi" << false << "hdmiVolume" << -63 << 0;
        // -17625 & 0xFFFF is 65536 - 17625 = 47911. The chip state holds that number, while the
        // table holds the negative one.
        QTest::newRow("line-in") << "sliderHdmi" << true << "lineInVolume" << (-17625 & 0xFFFF) << 0;
        QTest::newRow("headphones") << "sliderHeadphone" << false << "headphoneVolume" << -50 << 0;
        QTest::newRow("microphone") << "sliderMic" << false << "micVolume" << 1 << 30;
    }

    void tableEndsReachTheChipUnchanged()
    {
        QFETCH(QString, slider);
        QFETCH(bool, controller);
        QFETCH(QString, key);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const Member& member = kMixerMembers[0];
        setState(member, picture());
        // The headset is plugged in on every row, as the last two need its controls. The
        // controller decides which path sliderHdmi writes to.
        setState(member, jacks(controller, true));
        open(member);
        refresh();
        auto* moved = m_page->findChild<QSlider*>(slider);
        // The minimum also mutes the path, yet its volume must still arrive. confirmAll()
        // returning true covers the reading back: a thread that never saw its value again would
        // still be running.
        moved->setValue(moved->minimum());
        QVERIFY(confirmAll());
        QCOMPARE(stateOf(member)[key.toStdString()].get<int>(), lowest);
        moved->setValue(moved->maximum());
        QVERIFY(confirmAll());
        QCOMPARE(stateOf(member)[key.toStdString()].get<int>(), highest);
    }

    // A headphone mute that ignores its writes is written on every cycle until the page is
    // released, which ends the thread at once.
    void anUnconfirmedMuteIsWrittenUntilThePageGoes()
    {
        const Member& member = kMixerMembers[1];
        setState(member, jacks(false, true));
        setState(member, {{"headphoneMuteIgnoresWrites", true}});
        open(member);
        refresh();
        part<QCheckBox>(*m_page, "ckbHeadphoneMute")->click();
        // Cleared after the click, so the thread's first write may already be missing from the
        // count. The bound of 5 writes in 12 cycles leaves room for that.
        bench().callLog().clear();
        // 12 cycles are 2400 ms of virtual time, after which the thread must still be trying.
        QVERIFY(!confirmAll(12));
        QVERIFY(calls(member, "chip.AT_Audio_Set_DACHP_Mute") >= 5);
        m_page.reset();
    }

    void multiChannelIsOfferedOnlyWhenBothRequirementsAreMet_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("versionRead");
        QTest::addColumn<int>("edidTable");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("firmwareMet");
        QTest::addColumn<bool>("hdmiMet");
        // The VX48G2's default EDID tables 3 and 1 stand for HDMI 1.4 and 2.1, 2 for 2.0. The
        // SDK keeps a device's versions once read: each version has a device of its own.
        QTest::newRow("1.0.7.9, HDMI 2.1") << "MIXG2V79" << "1.0.7.9" << true << 1 << false << false << true;
        QTest::newRow("1.0.8.0, HDMI 1.4") << "MIXG2V80" << "1.0.8.0" << true << 3 << false << true << false;
        QTest::newRow("1.0.8.0, HDMI 2.0") << "MIXG2V80" << "1.0.8.0" << true << 2 << true << true << true;
        // As before the worker's first run: no version text, and the HDMI version not read
        // either (the firmware does not tell the worker to read it).
        QTest::newRow("version not read") << "MIXG2NOV" << "1.0.8.2" << false << 2 << false << false << true;
    }

    void multiChannelIsOfferedOnlyWhenBothRequirementsAreMet()
    {
        QFETCH(QString, serial);
        QFETCH(QString, firmware);
        QFETCH(bool, versionRead);
        QFETCH(int, edidTable);
        QFETCH(bool, offered);
        QFETCH(bool, firmwareMet);
        QFETCH(bool, hdmiMet);
        // The copied Member stores only a pointer, so this array has to live until the end of the
        // test.
        const QByteArray serialText = serial.toLatin1();
        Member member = kMixerMembers[0];
        member.serial = serialText.constData();
        // The device already has multi-channel on, so an offered switch must come up checked. The
        // spy then proves that showing this state is not mistaken for a user's switch.
        setState(member, {{"customerVersion", firmware.toStdString()}, {"edidDefaultTable", edidTable},
                          {"dolbyDevice", true}});
        if (!versionRead)
            bench().faults().failAlways(member.serial, "chip.AT_Get_Customer_Ver", {});
        open(member);
        QSignalSpy switches(m_page.get(), &DevicePage::notifyMultiChannelChanged);
        refresh();
        refresh();
        QCOMPARE(part<QWidget>(*m_page, "widgetMultiAudioMethod")->isEnabled(), offered);
        QCOMPARE(part<QLabel>(*m_page, "lblMultiAudioInfo1")->isEnabled(), offered);
        QCOMPARE(part<QLabel>(*m_page, "lblMultiAudioInfo2")->isEnabled(), offered);
        QVERIFY(showsPixmap(part<QLabel>(*m_page, "imgFwVersion"), firmwareMet ? kSuccessIcon : kErrorIcon));
        QVERIFY(showsPixmap(part<QLabel>(*m_page, "imgHdmiVersion"), hdmiMet ? kSuccessIcon : kErrorIcon));
        if (offered)
            QVERIFY(part<QCheckBox>(*m_page, "ckbMultiAudio")->isChecked());
        QCOMPARE(switches.count(), 0);
    }

    void aRunningCaptureApplicationRefusesTheSwitch_data()
    {
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("named");
        // An empty name in the second column means that the switch goes through. With both
        // running, Capvault 4 is named although Flowdesk comes first in the list, so the page's
        // own order decides. The last row shows that names are compared whole and with their case.
        QTest::newRow("Capvault 4") << QStringList{"Capvault 4"} << "Capvault 4";
        QTest::newRow("Flowdesk") << QStringList{"Flowdesk"} << "Flowdesk";
        QTest::newRow("both") << QStringList{"Flowdesk", "Capvault 4"} << "Capvault 4";
        QTest::newRow("a name that only starts alike") << QStringList{"Capvault 45", "flowdesk"} << "";
    }

    void aRunningCaptureApplicationRefusesTheSwitch()
    {
        QFETCH(QStringList, running);
        QFETCH(QString, named);
        const Member& member = kMixerMembers[0];
        std::vector<std::string> names;
        for (const QString& name : running)
            names.push_back(name.toStdString());
        bench().host().setRunningApps(names);
        open(member);
        refresh();
        refresh();
        QSignalSpy switches(m_page.get(), &DevicePage::notifyMultiChannelChanged);
        auto* box = part<QCheckBox>(*m_page, "ckbMultiAudio");
        const bool before = box->isChecked();
        QString reminder;
        // Armed before the click, because the modal box runs its own event loop inside click(),
        // and nothing after that line runs until the box is closed.
        if (!named.isEmpty())
            whenModalOpens<DlgTipMessageBox>("Reminder", "btnOk", [&](DlgTipMessageBox& tip) {
                reminder = tip.findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
            });
        box->click();
        // The switch has started and its delayed steps are still pending. Leaving here is enough,
        // because cleanup() releases the page and they go with it.
        if (named.isEmpty()) {
            QCOMPARE(switches.count(), 1);
            return;
        }
        QCOMPARE(reminder, QStringLiteral("Please close %1 and try again.").arg(named));
        QCOMPARE(box->isChecked(), before);
        QCOMPARE(switches.count(), 0);
        QVERIFY(stateTimer()->isActive());
        // As long as a whole switch takes, so a device command that was merely delayed would have
        // been sent by now.
        m_time->advance(13000);
        QCOMPARE(dolbySwitches(member), 0);
    }

    // The switch: the signal and the wait box at once, the device command after 300 ms, and
    // after 13 s the box closes and polling resumes with the switched flag shown.
    void aSwitchRunsItsTimeline()
    {
        const Member& member = kMixerMembers[0];
        setState(member, {{"dolbyDevice", false}, {"dolbySettleMs", 8000}});
        open(member);
        refresh();
        refresh();
        QSignalSpy switches(m_page.get(), &DevicePage::notifyMultiChannelChanged);
        bench().callLog().clear();
        part<QCheckBox>(*m_page, "ckbMultiAudio")->click();
        QCOMPARE(switches.count(), 1);
        QVERIFY(waitBox() && waitBox()->isVisible());
        QVERIFY(!stateTimer()->isActive());
        // One millisecond short of the 300, then the one that completes it: the pair pins the
        // delay exactly.
        m_time->advance(299);
        QCOMPARE(stateOf(member)["dolbyDevice"].get<bool>(), false);
        m_time->advance(1);
        QCOMPARE(stateOf(member)["dolbyDevice"].get<bool>(), true);
        // 300 + 12699 = 12999, again one short of the 13000 at which the box closes.
        m_time->advance(12699);
        QVERIFY(waitBox());
        QVERIFY(!stateTimer()->isActive());
        m_time->advance(1);
        // A widget released with deleteLater() stays a child of the page until its deferred delete
        // is delivered, and waitBox() would still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!waitBox());
        QVERIFY(stateTimer()->isActive());
        QCOMPARE(stateTimer()->interval(), 3500);
        QVERIFY(part<QCheckBox>(*m_page, "ckbMultiAudio")->isChecked());
    }

    void aPageReleasedMidSwitchFiresNothing()
    {
        const Member& member = kMixerMembers[0];
        setState(member, {{"dolbyDevice", false}});
        open(member);
        refresh();
        refresh();
        part<QCheckBox>(*m_page, "ckbMultiAudio")->click();
        // The two are the device command due after 300 ms and the closing step due after 13 s.
        // Both are tied to the page, so releasing it has to cancel them.
        QCOMPARE(m_time->pending(m_page.get()), 2);
        m_page.reset();
        m_time->advance(13000);
        QCOMPARE(stateOf(member)["dolbyDevice"].get<bool>(), false);
    }

    void vrrRadiosWriteOnEveryClick_data() { addMemberRows(); }

    // Each click sends the command and one event, also on the radio already checked.
    void vrrRadiosWriteOnEveryClick()
    {
        const Member& member = fetchMember();
        setState(member, {{"vrrFollow", 1}});
        open(member);
        // The radio is set from the device while the page is being built; no refresh is needed.
        QVERIFY(part<QRadioButton>(*m_page, "rbVRROn")->isChecked());
        const int mark = eventMark();
        part<QRadioButton>(*m_page, "rbVRROff")->click();
        QCOMPARE(stateOf(member)["vrrFollow"].get<int>(), 0);
        // Already checked, so toggled() would stay silent; clicked() comes every time. The second
        // Off in the events and the third call to the chip depend on this click.
        part<QRadioButton>(*m_page, "rbVRROff")->click();
        part<QRadioButton>(*m_page, "rbVRROn")->click();
        QCOMPARE(stateOf(member)["vrrFollow"].get<int>(), 1);
        QCOMPARE(eventsNamed(describe(eventsSince(mark)), {"VRRDetection"}),
                 (QStringList{"VRRDetection=Off", "VRRDetection=Off", "VRRDetection=On"}));
        // calls() filters by serial, so the clicks of the other member's row are not counted.
        QCOMPARE(calls(member, "chip.AT_Set_VRR_follow_mode"), 3);
    }

    void aFailedVrrReadChecksOff()
    {
        const Member& member = kMixerMembers[1];
        // The device says on, so a checked Off can only come from the failed read.
        setState(member, {{"vrrFollow", 1}});
        bench().faults().failAlways(member.serial, "chip.AT_Get_VRR_follow_mode", {});
        open(member);
        QVERIFY(part<QRadioButton>(*m_page, "rbVRROff")->isChecked());
    }

    void theVrrSuggestionLinksTheFaq()
    {
        open(kMixerMembers[0]);
        const QString text = part<QLabel>(*m_page, "lblVRRInfo")->text();
        QVERIFY2(text.startsWith(u"Please refer to the <span>"), qPrintable(text));
        QVERIFY(text.contains(u"/tw/support/faq/1jBZ4P27>FAQ</a>"));
        QVERIFY(part<QLabel>(*m_page, "lblVRRInfo")->openExternalLinks());
    }

    // With the device gone, a VRR click calls nothing and still queues its event.
    void aVrrClickWithoutAControllerQueuesItsEvent()
    {
        Member gone = kMixerMembers[1];
        gone.serial = "MIX85GONE";
        // Plugged in for this test alone, so that the five fixed devices stay in place for the
        // others.
        m_bench.plug("VX85", "MIX85GONE");
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 6, kLongWaitMs);
        // Opened while the device is still there, because idOf() needs it in the map. The page has
        // to live through the loss.
        open(gone);
        m_bench.unplug("MIX85GONE");
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 5, kLongWaitMs);
        for (int run = 0; run < 3; ++run)
            refresh();
        // Marked and cleared only now, so that neither the page's set-up nor the polls around the
        // unplugging count as the click's doing.
        const int mark = eventMark();
        bench().callLog().clear();
        part<QRadioButton>(*m_page, "rbVRROn")->click();
        QCOMPARE(eventsNamed(describe(eventsSince(mark)), {"VRRDetection"}), QStringList{"VRRDetection=On"});
        // The click reached no device, nor tried to: the state worker's polls run on their own
        // thread.
        QCOMPARE(callsFromThisThread(), QStringList());
    }

    void eachMixerMemberShowsItsSectionsAndFolds_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<bool>("multiChannel");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("sections");
        // Each entry is the height lost by the section at the same position in the sections list.
        QTest::addColumn<QList<int>>("folds");
        QTest::addColumn<QRect>("notice");  // where the mixer's multi-channel notice sits
        // The names are joined to "ckbExpand" and "ckbExpandDown", so they are spelled as in the
        // forms, CurrentlUsedInfo included.
        const QStringList shared{"CurrentlUsedInfo", "AudioSetting", "Hdcp", "VRR"};
        QTest::newRow("VX48G2") << "WidgetVX48G2DevInfo" << true << 1072 << (shared + QStringList{"MultiAudio"})
                                << QList<int>{54, 395, 137, 77, 66} << QRect(277, 162, 251, 34);
        QTest::newRow("VX85") << "WidgetVX85DevInfo" << false << 934 << shared << QList<int>{54, 395, 137, 77}
                              << QRect(277, 164, 251, 30);
    }

    // The VX85's form has no multi-channel section at all; every other section folds by its
    // own height and back. Each places the mixer's multi-channel notice where its form has it.
    void eachMixerMemberShowsItsSectionsAndFolds()
    {
        QFETCH(QString, pageClass);
        QFETCH(bool, multiChannel);
        QFETCH(int, height);
        QFETCH(QStringList, sections);
        QFETCH(QList<int>, folds);
        QFETCH(QRect, notice);
        open(memberNamed(pageClass));
        QCOMPARE(part<QLabel>(*m_page, "lblMultiChannelInfo")->geometry(), notice);
        QWidget* contents = part<QWidget>(*m_page, "scrollAreaWidgetContents");
        QCOMPARE(contents->minimumHeight(), height);
        for (const char* name : {"widgetMultiAudioTitle", "ckbExpandDownMultiAudio", "widgetMultiAudio", "ckbMultiAudio",
                                 "imgFwVersion", "lblMultiAudioInfo2"})
            QCOMPARE(m_page->findChild<QWidget*>(QLatin1String(name)) != nullptr, multiChannel);
        for (int section = 0; section < sections.size(); ++section) {
            // Two boxes serve each section, one to fold it and one to unfold it. For the VX85's
            // AudioSetting the height goes from 934 to 934 - 395 = 539 and back, so each section
            // starts again from the full height.
            auto* collapse = m_page->findChild<QCheckBox*>("ckbExpand" + sections[section]);
            auto* expand = m_page->findChild<QCheckBox*>("ckbExpandDown" + sections[section]);
            collapse->click();
            QCOMPARE(contents->minimumHeight(), height - folds[section]);
            expand->click();
            QCOMPARE(contents->minimumHeight(), height);
        }
    }

    // Only the reference's worker reads the HDMI version (through the default EDID table).
    void onlyTheReferenceAsksForTheHdmiVersion_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<bool>("asks");
        QTest::newRow("VX48G2") << "WidgetVX48G2DevInfo" << true;
        QTest::newRow("VX85") << "WidgetVX85DevInfo" << false;
    }

    void onlyTheReferenceAsksForTheHdmiVersion()
    {
        QFETCH(QString, pageClass);
        QFETCH(bool, asks);
        const Member& member = memberNamed(pageClass);
        // Cleared before open(), since the worker may make its first run as soon as the page
        // exists.
        bench().callLog().clear();
        open(member);
        for (int run = 0; run < 3; ++run)
            refresh();
        // Proves that the worker did poll this device; without it, the absence of an EDID read on
        // the VX85 would say nothing.
        QVERIFY(calls(member, "chip.AT_HdmiRX_Get_VideoStable") >= 3);
        QCOMPARE(calls(member, "chip.AT_EDID_Flash_Get_Default_table") > 0, asks);
    }

private:
    // Kept as paths, because static members are set up before the application object exists and a
    // QPixmap cannot be made that early.
    static inline const QString kSuccessIcon = QStringLiteral(":/images/component_link_success_icon.png");
    static inline const QString kErrorIcon = QStringLiteral(":/images/component_input_error.svg");

    static void addMemberRows()
    {
        QTest::addColumn<QString>("pageClass");
        for (const Member& member : kMixerMembers)
            QTest::newRow(member.pageClass) << QString::fromLatin1(member.pageClass);
    }

    // QFETCH takes the value from the current data row, so this may be called only in tests whose
    // data comes with a pageClass column, as from addMemberRows().
    static const Member& fetchMember()
    {
        QFETCH(QString, pageClass);
        return memberNamed(pageClass);
    }

    Sim::Bench& bench() const { return m_bench.bench(); }

    // A copy taken at the moment of the call; a test calls it again after each change to see the
    // new values.
    json stateOf(const Member& member) const { return bench().device(member.serial)->state(); }

    void setState(const Member& member, const json& patch) const
    {
        // A merge patch changes the keys it names and leaves the rest. Nested objects are merged
        // in turn, arrays are replaced whole, and a null would remove its key.
        bench().device(member.serial)->updateState([&](json& state) { state.merge_patch(patch); });
    }

    int calls(const Member& member, const std::string& kind) const
    {
        int count = 0;
        // The condition as a whole picks between 1 and 0, as && binds tighter than ?:. It covers
        // the log since it was last cleared, so tests clear it just before the step they count.
        for (const Sim::CallRecord& record : bench().callLog().records())
            count += record.serial == member.serial && record.callKind == kind ? 1 : 0;
        return count;
    }

    QStringList callsFromThisThread() const
    {
        QStringList kinds;
        for (const Sim::CallRecord& record : bench().callLog().records()) {
            // The page's handlers run on the test's thread, so its id separates what a click
            // called from what the worker and the mixer threads did.
            if (record.thread == std::this_thread::get_id())
                kinds << QString::fromStdString(record.serial + ' ' + record.callKind);
        }
        return kinds;
    }

    // The serial commands that switch the Dolby device (command 8).
    int dolbySwitches(const Member& member) const
    {
        int count = 0;
        // The empty check has to come before the first byte is read. Each match adds 1, as a bool
        // converts to 0 or 1.
        for (const Sim::CallRecord& record : bench().callLog().records())
            count += record.serial == member.serial && record.callKind == "chip.rtk_sendATCommand"
                    && !record.request.empty() && record.request[0] == 8;
        return count;
    }

    QString idOf(const Member& member) const
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
            // The map's keys are Base64, in which a serial looks different depending on where it
            // starts, so the key is decoded before the search. Both sides are lowered to ignore
            // case; the key is returned undecoded, as the pages and the settings take it.
            const QByteArray id = QByteArray::fromBase64(entry.key().toLatin1()).toLower();
            if (entry.value() == member.type && id.contains(QByteArray(member.serial).toLower()))
                return entry.key();
        }
        qFatal("no device id for %s", member.serial);
    }

    void open(const Member& member)
    {
        const QString id = idOf(member);
        if (QLatin1String(member.pageClass) == QLatin1String("WidgetVX85DevInfo"))
            m_page = std::make_unique<WidgetVX85DevInfo>(nullptr, id);
        else
            m_page = std::make_unique<WidgetVX48G2DevInfo>(nullptr, id);
    }

    // Looks at direct children only, so a timer belonging to some widget further down is not taken
    // for the page's own.
    PageTimer* stateTimer() const { return m_page->findChild<PageTimer*>(QString(), Qt::FindDirectChildrenOnly); }

    DlgDebugMessageBox* waitBox() const { return m_page->findChild<DlgDebugMessageBox*>(); }

    // The worker's run ends, then one tick shows what it read.
    void refresh()
    {
        // Waiting first makes sure that the tick finds a finished run. A page without a worker
        // goes straight to the tick.
        if (auto* worker = m_page->findChild<DeviceStateWorker*>(QString(), Qt::FindDirectChildrenOnly))
            worker->wait();
        // The tick is emitted by name instead of moving the time on, so the mixer threads' pauses
        // and a running switch are not disturbed.
        QVERIFY(QMetaObject::invokeMethod(stateTimer(), "timeout"));
    }

    // The mixer's threads declare no meta-object of their own, so qobject_cast cannot tell them
    // from the state worker.
    QList<MixerTaskThread*> threads() const
    {
        QList<MixerTaskThread*> mixer;
        for (QThread* thread : m_page->findChildren<QThread*>()) {
            if (auto* path = dynamic_cast<MixerTaskThread*>(thread))
                mixer << path;
        }
        return mixer;
    }

    QList<MixerTaskThread*> runningThreads() const
    {
        QList<MixerTaskThread*> running = threads();
        // A finished thread can still be a child of the page, so being found there does not mean
        // that it is at work.
        running.removeIf([](MixerTaskThread* thread) { return !thread->isRunning(); });
        return running;
    }

    // Moves the time on by one write's settle time once a thread has begun a pause since the
    // last move (each move wakes every pause begun before it).
    void runOneCycle()
    {
        Sim::VirtualClock& clock = m_time->clock();
        for (;;) {
            // Asked again on each round, because a thread may end without another pause; waiting
            // for one would then never stop.
            const QList<MixerTaskThread*> running = runningThreads();
            if (running.isEmpty())
                return;
            // Both parts are needed: somebody has to be asleep now, and the total has to have
            // grown since the last move. Right after a move, a thread woken by it may still be
            // counted as a sleeper.
            if (clock.sleepers() > 0 && clock.slept() > m_sleptAtLastMove)
                break;
            // Gives the threads up to a millisecond of real time to reach their pause, instead of
            // spinning.
            running.first()->wait(1);
        }
        // Read before the move: a woken thread may begin its next pause at once, and a mark taken
        // afterwards would include it. With 600 ms slept at the mark, a new 200 ms pause makes
        // 800, which the next call sees as new.
        m_sleptAtLastMove = clock.slept();
        m_time->advance(200);
    }

    // Runs the threads in virtual time until every run has ended (true) or cycles 200 ms
    // steps have passed.
    bool confirmAll(int cycles = 60)
    {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            if (runningThreads().isEmpty())
                return true;
            runOneCycle();
        }
        // Asked once more, so that a thread ending during the last cycle counts as confirmed. The
        // default of 60 cycles allows 12 s of virtual time.
        return runningThreads().isEmpty();
    }

    static int eventMark() { return DelegateGoogleAnalyticsV4::instance()->queuedEventCount(); }

    static QList<AnalyticsEvent> eventsSince(int mark)
    {
        // The mark is a position in the queue. An event sent in between would leave the queue and
        // shift the rest, so tests do not move the time on between eventMark() and this call.
        return DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark);
    }

    // Declared first, so the settings folder is in place before the bench below is built and goes
    // away after it.
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // The first two are the members of kMixerMembers; the other three serve the firmware rows.
    // initTestCase() and the unplugging test wait for this count, so a device added here changes
    // their numbers as well.
    AppBench m_bench{{{"VX48G2", "MIXG2A7"},
                      {"VX85", "MIX85A7"},
                      {"VX48G2", "MIXG2V79"},
                      {"VX48G2", "MIXG2V80"},
                      {"VX48G2", "MIXG2NOV"}},
                     AppBench::Time::Virtual};
    std::unique_ptr<ManualProgramTime> m_time;
    Sim::VirtualClock::Duration m_sleptAtLastMove{};
    // Declared after m_time, so it is also destroyed before it, the same order that cleanup()
    // keeps.
    std::unique_ptr<CaptureInfoPage> m_page;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCaptureInfoAudio)
#include "test_capture_info_audio.moc"
