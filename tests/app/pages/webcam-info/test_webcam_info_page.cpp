/*
 * Drives the settings pages of seven webcam models against simulated cameras and checks three
 * things: what a page shows, what it writes to its camera and what it queues for analytics. A test
 * usually prepares the bench camera's state, faults or features, builds the page by class name,
 * works its widgets by object name and compares the writes recorded since a mark. The bench
 * cameras, the analytics queue and the scripted occupancy library are shared by the whole run, so
 * init() puts cameras, faults and script back before each row. State has to be prepared before the
 * page is built, because the page reads its camera during construction.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ModelSets.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"
#include "WebcamBench.h"

#include "pages/webcam-info/FixAutoFocusController.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/SdkDeviceLists.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/protocols/CameraControlProtocol.h"
#include "sim/protocols/FocusChipProtocol.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using nlohmann::json;
using WebcamBench::Features;

namespace {

// The two serials that tests name directly. The same constants go to the AppBench member and to
// kMembers, so a page, its bench camera and its recorded writes are found under one key.
constexpr const char* kKM89 = "KM89T1";
constexpr const char* kKM87 = "KM87T1";

// Each member on a bench camera of its own.
struct Member {
    const char* pageClass;
    const char* model;
    const char* serial;
    TORV_DEVICE_TYPE type;
};

// The first two cameras come with the AppBench member and the other five are plugged in
// initTestCase. A new row needs a plug call with the same serial as well, since initTestCase waits
// until the device map holds as many cameras as this table and then looks each one up by serial.
const Member kMembers[] = {
    {"WidgetKM89DevInfo", "KM89", kKM89, TORV_DEVICE_KM89},    {"WidgetKM87DevInfo", "KM87", kKM87, TORV_DEVICE_KM87},
    {"WidgetKM65DevInfo", "KM65", "KM65T1", TORV_DEVICE_KM65}, {"WidgetKM63DevInfo", "KM63", "KM63T1", TORV_DEVICE_KM63},
    {"WidgetKM60PDevInfo", "KM60P", "KM60T1", TORV_DEVICE_KM60P},
    {"WidgetKM63LDevInfo", "KM63L", "KM63LT1", TORV_DEVICE_KM63L},
    {"WidgetKM63RDevInfo", "KM63R", "KM63RT1", TORV_DEVICE_KM63R},
};

// Linear search by page class. qFatal ends the process, so there is no return after the loop and
// callers get a valid reference without checking.
const Member& memberOf(const QString& pageClass)
{
    for (const Member& member : kMembers) {
        if (pageClass == QLatin1String(member.pageClass))
            return member;
    }
    qFatal("no member %s", qPrintable(pageClass));
}

const char* serialOf(const QString& pageClass)
{
    return memberOf(pageClass).serial;
}

TORV_DEVICE_TYPE typeOf(const QString& pageClass)
{
    return memberOf(pageClass).type;
}

// Searches the whole widget tree by object name. A widget of another type under that name counts
// as missing too, because findChild returns only children that cast to Widget. A missing part
// stops the run here, so callers may dereference the result at once.
template <class Widget>
Widget* part(const QWidget& page, const char* name)
{
    auto* widget = page.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s on the page", name);
    return widget;
}

QSlider* slider(const QWidget& page, const char* name)
{
    return part<QSlider>(page, name);
}

QComboBox* combo(const QWidget& page, const char* name)
{
    return part<QComboBox>(page, name);
}

QCheckBox* box(const QWidget& page, const char* name)
{
    return part<QCheckBox>(page, name);
}

QString labelText(const QWidget& page, const char* name)
{
    return part<QLabel>(page, name)->text();
}

// isEnabled is also false when a parent is disabled, so asking a row's container or a control
// inside it covers a row that was switched off as a whole.
bool enabled(const QWidget& page, const char* name)
{
    return part<QWidget>(page, name)->isEnabled();
}

int contentHeight(const QWidget& page)
{
    return part<QWidget>(page, "scrollAreaWidgetContents")->minimumHeight();
}

// Moves a slider to a position with its signals live, from elsewhere when it stands there.
void moveTo(QSlider* control, int position)
{
    // QSlider emits valueChanged only on a real change. A slider already at 50 therefore goes to
    // its minimum first and then back to 50; one that stands at its minimum goes by way of its
    // maximum. The detour can cause a write of its own, which is why callers look at the last
    // write.
    if (control->value() == position)
        control->setValue(position == control->minimum() ? control->maximum() : control->minimum());
    control->setValue(position);
}

// "name=value" of controls: a slider's position, a combo box's index, a check box's state (1
// checked). Set with their signals live, as the user's hand does.
void setControls(const QWidget& page, const QStringList& settings)
{
    // Settings are applied from left to right, so a mode listed before its value is in force when
    // the value arrives. A control that already holds the value emits nothing, so a move meant to
    // cause a write has to differ from what the page shows.
    for (const QString& setting : settings) {
        const QStringList parts = setting.split(u'=');
        QWidget* target = part<QWidget>(page, qPrintable(parts[0]));
        const int value = parts[1].toInt();
        // What is neither a slider nor a combo box is taken as a check box by an unchecked cast,
        // so only these three kinds may be named in a setting.
        if (auto* control = qobject_cast<QSlider*>(target))
            control->setValue(value);
        else if (auto* list = qobject_cast<QComboBox*>(target))
            list->setCurrentIndex(value);
        else
            static_cast<QCheckBox*>(target)->setChecked(value != 0);
    }
}

// What the controls named in settings hold now, in the same form.
QStringList controlsOf(const QWidget& page, const QStringList& settings)
{
    // Only the name before the equals sign is used and the value after it is ignored. A list of
    // expected settings can thus serve as the query and as the expected result, and a mismatch
    // prints the control with both values.
    QStringList shown;
    for (const QString& setting : settings) {
        const QString name = setting.section(u'=', 0, 0);
        QWidget* target = part<QWidget>(page, qPrintable(name));
        int value = 0;
        if (auto* control = qobject_cast<QSlider*>(target))
            value = control->value();
        else if (auto* list = qobject_cast<QComboBox*>(target))
            value = list->currentIndex();
        else
            value = static_cast<QCheckBox*>(target)->isChecked() ? 1 : 0;
        shown << name + u'=' + QString::number(value);
    }
    return shown;
}

// Moves that take every control of a section away from its default.
const QStringList kEveryBasicSlider{"sliderBrightness=10", "sliderContrast=10", "sliderHue=10", "sliderSaturation=10",
                                    "sliderSharpness=50"};
// Manual exposure comes before the exposure and gain positions, and automatic white balance goes
// off before its slider moves. Keep each mode ahead of its values.
const QStringList kEveryAdvancedControl{"cbExposureEffect=1", "sliderExposure=20", "sliderGain=30",
                                        "cbAntiFlicker=0",    "sliderBacklight=0", "sliderGamma=70",
                                        "ckbWhiteBalance=0",  "sliderWhiteBalance=10"};

// Reads the queue from a mark to its end and renders each event as name=result, for example
// OccupyApp=obs. It relies on the queue only growing between eventMark() and this call.
QStringList eventsSince(int mark)
{
    QStringList texts;
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark))
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}

// The present length of the queue, which is the index the next event will get. Take it before the
// action whose events are to be checked.
int eventMark()
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

// A section has two check boxes: one folds the body away, and the other appears while the section
// is folded and opens it again.
struct Collapse {
    const char* collapseBox;
    const char* expandBox;
    const char* body;
};

const Collapse kKM89Sections[] = {
    {"ckbExpandCurrentlUsedInfo", "ckbExpandDownCurrentlUsedInfo", "widgetCurrentlUsedInfo"},
    {"ckbExpandVideoGeneral", "ckbExpandDownVideoGeneral", "widgetVideoGeneral"},
    {"ckbExpandVideoAdvance", "ckbExpandDownVideoAdvance", "widgetVideoAdvance"},
    {"ckbExpandVideoFocus", "ckbExpandDownVideoFocus", "widgetVideoFocus"},
    {"ckbExpandAiFraming", "ckbExpandDownAiFraming", "widgetAiFraming"},
    {"ckbExpandNoiseReduction", "ckbExpandDownNoiseReduction", "widgetNoiseReduction"},
};

} // namespace

// The private slots are the tests: QtTest calls initTestCase once, then init before every test
// function and every data row. A slot ending in _data fills the rows for the slot of the same
// name. Helpers stay in the plain private section so that they are not run as tests.
class TestWebcamInfoPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Consent starts as given, so opening a page with an occupied camera queues an event
        // unless a test withdraws the consent.
        m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                           "FirstExecuteProgram=true\n");
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        m_bench.plug("KM65", "KM65T1");
        m_bench.plug("KM63", "KM63T1");
        m_bench.plug("KM60P", "KM60T1");
        m_bench.plug("KM63L", "KM63LT1");
        m_bench.plug("KM63R", "KM63RT1");
        // The KM63R's focus chip answers through the stand-in of its vendor's library.
        FixAutoFocusController::setLibraryFolder(QStringLiteral(ORDWELL_PROGRAM_DIR));
        // The cameras show up in the device map some time after they are plugged. Everything below
        // and every page needs all of them, so the run waits here for two cameras from the member
        // and five from the calls above.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), int(std::size(kMembers)), kLongWaitMs);
        // The model starts framing with noise reduction on; the tests start from every feature off.
        WebcamBench::setFeatures(m_bench.bench(), kKM89, {});
        // Taken after the features were cleared, so that the state init() restores already has
        // framing and noise reduction off. Swapping the two steps would bring the model's own
        // start features back before every test.
        for (const Member& member : kMembers)
            m_startStates[member.serial] = m_bench.bench().device(member.serial)->state();
    }

    // Every webcam is a member here: one the list lacks fails by its key.
    void membersAreEveryWebcam()
    {
        ModelSets::Keys listed;
        for (const Member& member : kMembers)
            listed.insert(ModelSets::keyOf(member.type));
        const QByteArray gap = ModelSets::gap(ModelSets::ofFamily(TorvPageFamily::Webcam), listed);
        // The text returned for the missing keys doubles as the failure message, so a failing run
        // names the model to add to kMembers.
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    // Runs before every row and not only before every function, so a row can leave faults, a
    // changed camera or a scripted holder behind without touching the next one.
    void init()
    {
        m_bench.bench().faults().clear();
        // The whole saved state replaces the present one instead of being merged into it. Entries
        // a test added, such as the focus chip's register, or set to null, such as a control's
        // auto flag, are gone afterwards.
        for (const auto& [serial, state] : m_startStates)
            m_bench.bench().device(serial)->updateState([&](json& now) { now = state; });
        // With nothing scripted the occupancy line reads None, which is what the refresh test
        // starts from.
        script(nullptr, nullptr, nullptr);
    }

    // The path the registry matched, up to its interface class, is what the occupancy query
    // looks for; without a camera the model's key stays.
    void theOccupancyQueryAsksForTheCutPath()
    {
        // Keeps what stands before the first "#{". A path without that mark would come back whole.
        const QString cut = devicePath(kKM89).split(QStringLiteral("#{")).first();
        QVERIFY(cut.contains(QLatin1String("vid_d7e3&pid_b119")));
        // Makes sure something was really cut off. If both were equal, the test would pass for a
        // page that asks with the full path as well.
        QVERIFY(cut != devicePath(kKM89));
        // A camera whose path holds the cut path but not the rest of the device's.
        script(cut.toUtf8().constData(), "Zoom", "");
        auto page = open("WidgetKM89DevInfo");
        QCOMPARE(labelText(*page, "lblOccupied"), QStringLiteral("Zoom"));
    }

    // The id given to open() belongs to no camera, so the page has no path to cut. The script
    // answers to the vendor and product ids that also stand in the KM89's own path, written here
    // with doubled backslashes for the string literal.
    void withoutACameraTheModelsKeyIsAsked()
    {
        script("\\\\?\\usb#vid_d7e3&pid_b119", "Teams", "");
        auto page = open("WidgetKM89DevInfo", QStringLiteral("no-such-camera"));
        QCOMPARE(labelText(*page, "lblOccupied"), QStringLiteral("Teams"));
    }

    void everySectionCollapsesAndExpandsBack_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("folded");
        // Heights of the scroll area's contents with all sections open and with all folded: six
        // sections take 1154 - 368 = 786 away here, and the four of the KM87 take 746 - 258 = 488.
        QTest::newRow("KM89") << "WidgetKM89DevInfo" << 6 << 1154 << 368;
        QTest::newRow("KM87") << "WidgetKM87DevInfo" << 4 << 746 << 258;
    }

    void everySectionCollapsesAndExpandsBack()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, sections);
        QFETCH(int, open);
        QFETCH(int, folded);
        // The local variable open, fetched above, hides the method of that name, hence this->.
        auto page = this->open(pageClass);
        QCOMPARE(contentHeight(*page), open);
        QList<Collapse> shown(std::begin(kKM89Sections), std::end(kKM89Sections));
        // The four-section page has no focus and no AI framing section, so entries 3 and 4 of the
        // table are left out.
        if (sections == 4)
            shown = {kKM89Sections[0], kKM89Sections[1], kKM89Sections[2], kKM89Sections[5]};
        for (const Collapse& section : shown) {
            // The page is never shown, so isVisible would be false for every child. isVisibleTo
            // tells whether the child would be visible if the page were.
            QVERIFY(!box(*page, section.expandBox)->isVisibleTo(page.get()));
            box(*page, section.collapseBox)->click();
            QVERIFY(!part<QWidget>(*page, section.body)->isVisibleTo(page.get()));
            QVERIFY(box(*page, section.expandBox)->isVisibleTo(page.get()));
        }
        // Measured once all sections are folded. The height has to shrink with them and, further
        // down, return to the exact starting value.
        QCOMPARE(contentHeight(*page), folded);
        for (const Collapse& section : shown) {
            box(*page, section.expandBox)->click();
            QVERIFY(part<QWidget>(*page, section.body)->isVisibleTo(page.get()));
            QVERIFY(!box(*page, section.expandBox)->isVisibleTo(page.get()));
        }
        QCOMPARE(contentHeight(*page), open);
    }

    void theOccupancyLineShowsTheHolder_data()
    {
        QTest::addColumn<QByteArray>("holder");
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QString>("shown");
        // Both sources are filled here and the process name wins; the next row shows that the
        // packaged applications appear only when no process is named.
        QTest::newRow("a process") << QByteArray("obs64.exe") << QByteArray("Camera#Teams") << "obs64.exe";
        QTest::newRow("only packaged applications") << QByteArray() << QByteArray("Camera#Teams") << "Camera#Teams";
        QTest::newRow("nobody") << QByteArray() << QByteArray() << "None";
        // All 260 bytes are filled and 259 characters are expected, so the last place is given up
        // for the terminator.
        QTest::newRow("a full buffer without a zero byte")
            << QByteArray(260, 'a') << QByteArray() << QString(259, u'a');
        // The expected text comes from the same lenient decoding: QString::fromUtf8 puts
        // replacement characters where bytes are invalid and does not drop them.
        QTest::newRow("bytes that are not UTF-8") << QByteArray("cam\xff\xfe") << QByteArray()
                                                  << QString::fromUtf8("cam\xff\xfe");
        // The name has to appear literally, with its angle brackets, and not as bold text.
        QTest::newRow("markup") << QByteArray("<b>bold</b>") << QByteArray() << "<b>bold</b>";
    }

    void theOccupancyLineShowsTheHolder()
    {
        QFETCH(QByteArray, holder);
        QFETCH(QByteArray, users);
        QFETCH(QString, shown);
        script(devicePath(kKM89).toUtf8().constData(), holder.constData(), users.constData());
        const int mark = eventMark();
        auto page = open("WidgetKM89DevInfo");
        auto* occupied = part<QLabel>(*page, "lblOccupied");
        QCOMPARE(occupied->text(), shown);
        // text() returns the raw string whichever way the label renders it, so comparing texts
        // cannot tell whether markup was interpreted. Only the format shows that.
        QCOMPARE(occupied->textFormat(), Qt::PlainText);
        const bool held = shown != QLatin1String("None");
        // The help button and the analytics event go together with a holder: with None shown there
        // is neither.
        QCOMPARE(part<QPushButton>(*page, "btnHelp")->isVisibleTo(page.get()), held);
        QCOMPARE(eventsSince(mark), held ? QStringList{QStringLiteral("OccupyApp=") + shown} : QStringList{});
    }

    void theOccupancyEventNeedsConsent()
    {
        script(devicePath(kKM87).toUtf8().constData(), "zoom", "");
        // Withdrawn before the page is built, because the event is queued while the page opens.
        CommonSettingManager::instance()->setAgreeUecImprovement(false);
        const int mark = eventMark();
        auto page = open("WidgetKM87DevInfo");
        // Given back before the first comparison. A failing QCOMPARE returns from the function at
        // once and would otherwise leave consent off for the tests that follow.
        CommonSettingManager::instance()->setAgreeUecImprovement(true);
        QCOMPARE(labelText(*page, "lblOccupied"), QStringLiteral("zoom"));
        QCOMPARE(eventsSince(mark), QStringList{});
    }

    void helpOpensTheOccupiedPageAndRefreshAsksAgain()
    {
        auto page = open("WidgetKM87DevInfo");
        QCOMPARE(labelText(*page, "lblOccupied"), QStringLiteral("None"));
        // The script changes after the page was built, so the label can show the new holder only
        // if the button asks again.
        script(devicePath(kKM87).toUtf8().constData(), "obs", "");
        part<QPushButton>(*page, "btnRefresh")->click();
        QCOMPARE(labelText(*page, "lblOccupied"), QStringLiteral("obs"));
        // Has to exist before the click, so that the address is collected here.
        UrlCatcher catcher;
        part<QPushButton>(*page, "btnHelp")->click();
        QCOMPARE(catcher.opened.size(), 1);
        QVERIFY(catcher.opened.first().path().endsWith(QLatin1String("/obs-occupied")));
    }

    // Slider positions written as the camera's units, each row of the Parts' edge cases.
    void slidersWriteTheCamerasUnits_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("label");
        // Without a label argument the expected label is the position itself. An empty string is
        // different: it demands an empty label, should the slider have one. Page, control and
        // position form the row's name, so that combination should stay unique.
        const auto row = [](const char* page, const char* control, int position, const char* written,
                            const char* label = nullptr) {
            QTest::addRow("%s %s %d", page, control, position)
                << QStringLiteral("Widget%1DevInfo").arg(QLatin1String(page)) << QString::fromLatin1(control) << position
                << QString::fromLatin1(written) << (label ? QString::fromUtf8(label) : QString::number(position));
        };
        // The rows with a span of 255 follow position * 255 / 100, rounded: 10 gives 25.5 and so
        // 26, 1 gives 2.55 and so 3, 50 gives 127.5 and so 128.
        row("KM89", "sliderBrightness", 10, "brightness 26");
        row("KM89", "sliderBrightness", 1, "brightness 3");
        row("KM89", "sliderBrightness", 50, "brightness 128");
        row("KM89", "sliderBrightness", 100, "brightness 255");
        row("KM89", "sliderContrast", 10, "contrast 26");
        row("KM89", "sliderHue", 10, "hue 26");
        row("KM89", "sliderSaturation", 100, "saturation 255");
        row("KM89", "sliderSharpness", 1, "sharpness 3");
        row("KM89", "sliderGain", 10, "gain 26");
        // Exposure runs from -11 to -2 here, nine units spread over 100 positions.
        row("KM89", "sliderExposure", 0, "exposure -11");
        row("KM89", "sliderExposure", 100, "exposure -2");
        // The label shows 100 minus the position in degrees, while the camera gets a zoom that
        // grows with the position: 35 reads 65 degrees and 0 reads 100 degrees at the smallest
        // zoom.
        row("KM89", "sliderFieldView", 35, "zoom 189", "65\u00b0");
        row("KM89", "sliderFieldView", 0, "zoom 100", "100\u00b0");
        // White balance has its middle at 0. From 2800 to 7500 one position is worth 47, and the
        // result is cut down to tens: -3 gives 5150 - 141 = 5009 and so 5000, 1 gives 5197 and so
        // 5190.
        row("KM89", "sliderWhiteBalance", -50, "whiteBalance 2800");
        row("KM89", "sliderWhiteBalance", -3, "whiteBalance 5000");
        row("KM89", "sliderWhiteBalance", 0, "whiteBalance 5150");
        row("KM89", "sliderWhiteBalance", 1, "whiteBalance 5190");
        row("KM89", "sliderWhiteBalance", 50, "whiteBalance 7500");
        row("KM89", "sliderBacklight", 1, "backlightCompensation 1");
        row("KM89", "sliderVideoFocus", 300, "focus 300", "");
        // These rows agree with 1 + position * 18 / 100, rounded: 2 gives 1.36 and so 1, 3 gives
        // 1.54 and so 2, 50 gives 10 and 100 gives 19. The lowest value is 1, never 0.
        row("KM87", "sliderBrightness", 0, "brightness 1");
        row("KM87", "sliderBrightness", 2, "brightness 1");
        row("KM87", "sliderBrightness", 3, "brightness 2");
        row("KM87", "sliderBrightness", 50, "brightness 10");
        row("KM87", "sliderBrightness", 100, "brightness 19");
        // Hue moves in steps of 100 around position 50, with 20 per position before rounding. 48
        // and 52 are 40 away from the middle and round to 0; 47 and 53 are 60 away and already
        // give a full step.
        row("KM87", "sliderHue", 48, "hue 0");
        row("KM87", "sliderHue", 52, "hue 0");
        row("KM87", "sliderHue", 47, "hue -100");
        row("KM87", "sliderHue", 53, "hue 100");
        row("KM87", "sliderHue", 2, "hue -1000");
        row("KM87", "sliderHue", 98, "hue 1000");
        row("KM87", "sliderContrast", 100, "contrast 8");
        row("KM87", "sliderSaturation", 100, "saturation 20");
        row("KM87", "sliderSharpness", 100, "sharpness 6");
        // From -13 to 0 a position is worth 0.13: 3 gives -12.61 and so -13, 55 gives -5.85 and so
        // -6, 96 gives -0.52 and so -1. Position 50 lands on 6.5 units, which round up to 7 and
        // give -6.
        row("KM87", "sliderExposure", 3, "exposure -13");
        row("KM87", "sliderExposure", 50, "exposure -6");
        row("KM87", "sliderExposure", 55, "exposure -6");
        row("KM87", "sliderExposure", 96, "exposure -1");
        row("KM87", "sliderExposure", 100, "exposure 0");
        row("KM87", "sliderExposure", 76, "exposure -3");
        // The top of this gain scale is 152, so position 1 gives 1.52 and is sent as 2.
        row("KM87", "sliderGain", 1, "gain 2");
        row("KM87", "sliderGain", 100, "gain 152");
        row("KM87", "sliderWhiteBalance", -50, "whiteBalance 2800");
        row("KM87", "sliderWhiteBalance", 0, "whiteBalance 6400");
        // Here one position is worth 72, from 2800 to 10000: 1 gives 6472 and so 6470, and -19
        // gives 6400 - 1368 = 5032 and so 5030.
        row("KM87", "sliderWhiteBalance", 1, "whiteBalance 6470");
        row("KM87", "sliderWhiteBalance", 50, "whiteBalance 10000");
        row("KM87", "sliderWhiteBalance", -19, "whiteBalance 5030");
        row("KM65", "sliderBrightness", 50, "brightness 0");
        row("KM65", "sliderBrightness", 0, "brightness -64");
        row("KM65", "sliderBrightness", 100, "brightness 64");
        // From -64 to 64 a position is worth 1.28: 28 gives -64 + 35.84 = -28.16 and so -28.
        row("KM65", "sliderBrightness", 28, "brightness -28");
        row("KM65", "sliderContrast", 10, "contrast 10");
        // With a top value of 95, position 30 gives 28.5 and 50 gives 47.5; both halves round up.
        row("KM65", "sliderContrast", 30, "contrast 29");
        row("KM65", "sliderContrast", 50, "contrast 48");
        row("KM65", "sliderContrast", 100, "contrast 95");
        row("KM65", "sliderHue", 0, "hue -2000");
        row("KM65", "sliderHue", 50, "hue 0");
        row("KM65", "sliderHue", 100, "hue 2000");
        row("KM65", "sliderSaturation", 64, "saturation 64");
        // The pairs stand on both sides of a rounding edge. One unit takes 16.5 positions, counted
        // from 1: 8 / 16.5 is 0.48 and stays at 1, 9 / 16.5 is 0.55 and gives 2, while 90 gives 6
        // and 91 gives 7.
        row("KM65", "sliderSharpness", 8, "sharpness 1");
        row("KM65", "sliderSharpness", 9, "sharpness 2");
        row("KM65", "sliderSharpness", 24, "sharpness 2");
        row("KM65", "sliderSharpness", 25, "sharpness 3");
        row("KM65", "sliderSharpness", 90, "sharpness 6");
        row("KM65", "sliderSharpness", 91, "sharpness 7");
        // One unit takes 11 positions here: 5 / 11 rounds to 0 and stays at -11, 6 / 11 rounds to
        // 1 and gives -10, 94 / 11 rounds to 9 and gives -2.
        row("KM65", "sliderExposure", 5, "exposure -11");
        row("KM65", "sliderExposure", 6, "exposure -10");
        row("KM65", "sliderExposure", 94, "exposure -2");
        row("KM65", "sliderGain", 1, "gain 3");
        row("KM65", "sliderGain", 50, "gain 128");
        row("KM65", "sliderGain", 100, "gain 256");
        row("KM65", "sliderGamma", 0, "gamma 100");
        row("KM65", "sliderGamma", 100, "gamma 300");
        row("KM65", "sliderWhiteBalance", -50, "whiteBalance 2800");
        row("KM65", "sliderWhiteBalance", 0, "whiteBalance 4650");
        row("KM65", "sliderWhiteBalance", 50, "whiteBalance 6500");
        // Between 2800 and 6500 one position is worth 37, so -1 gives 4650 - 37 = 4613, cut to
        // 4610.
        row("KM65", "sliderWhiteBalance", -1, "whiteBalance 4610");
        row("KM63", "sliderBrightness", 50, "brightness 128");
        row("KM63", "sliderSharpness", 100, "sharpness 70");
        // From -11 to 0 a position is worth 0.11: 63 gives 6.93, rounded to 7, and so -4.
        row("KM63", "sliderExposure", 63, "exposure -4");
        row("KM63", "sliderExposure", 100, "exposure 0");
        // The lowest gain of this camera is 16, so position 0 is not a gain of 0.
        row("KM63", "sliderGain", 0, "gain 16");
        row("KM63", "sliderGain", 100, "gain 255");
        row("KM63", "sliderBacklight", 64, "backlightCompensation 64");
        row("KM63", "sliderGamma", 20, "gamma 140");
        // 52 * 2.55 = 132.6 gives 133. Together with hue 45 and sharpness 60 below, these are the
        // positions that the restore of this page returns to.
        row("KM60P", "sliderBrightness", 52, "brightness 133");
        row("KM60P", "sliderHue", 45, "hue 115");
        row("KM60P", "sliderSharpness", 60, "sharpness 153");
        row("KM60P", "sliderBacklight", 2, "backlightCompensation 2");
        row("KM60P", "sliderVideoFocus", 511, "focus 511", "");
        row("KM63L", "sliderSharpness", 100, "sharpness 6");
        row("KM63L", "sliderExposure", 100, "exposure -2");
        row("KM63L", "sliderExposure", 0, "exposure -11");
        row("KM63L", "sliderVideoFocus", 900, "focus 900", "");
        row("KM63R", "sliderBrightness", 0, "brightness -64");
        row("KM63R", "sliderBrightness", 50, "brightness 0");
        row("KM63R", "sliderBrightness", 100, "brightness 64");
        row("KM63R", "sliderContrast", 10, "contrast 10");
        row("KM63R", "sliderContrast", 100, "contrast 95");
        row("KM63R", "sliderHue", 0, "hue -2000");
        row("KM63R", "sliderHue", 100, "hue 2000");
        row("KM63R", "sliderSaturation", 64, "saturation 64");
        row("KM63R", "sliderSharpness", 8, "sharpness 1");
        row("KM63R", "sliderSharpness", 9, "sharpness 2");
        row("KM63R", "sliderSharpness", 100, "sharpness 7");
        row("KM63R", "sliderExposure", 0, "exposure -11");
        row("KM63R", "sliderExposure", 100, "exposure -2");
        row("KM63R", "sliderBacklight", 1, "backlightCompensation 1");
        row("KM63R", "sliderGamma", 0, "gamma 100");
        // Gamma runs from 100 to 300, two units per position: 100 + 2 * 37 = 174.
        row("KM63R", "sliderGamma", 37, "gamma 174");
        row("KM63R", "sliderGamma", 100, "gamma 300");
        row("KM63R", "sliderWhiteBalance", -50, "whiteBalance 2800");
        row("KM63R", "sliderWhiteBalance", -1, "whiteBalance 4610");
        row("KM63R", "sliderWhiteBalance", 0, "whiteBalance 4650");
        row("KM63R", "sliderWhiteBalance", 1, "whiteBalance 4680");
        row("KM63R", "sliderWhiteBalance", 50, "whiteBalance 6500");
        row("KM63R", "sliderVideoFocus", 300, "focus 300", "");
    }

    void slidersWriteTheCamerasUnits()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, written);
        QFETCH(QString, label);
        auto page = open(pageClass);
        QSlider* control = part<QSlider>(*page, qPrintable(slider));
        control->setEnabled(true);
        // Taken after the page was built, so that nothing the construction sent is counted.
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        moveTo(control, position);
        // Only the last write counts, since moveTo() may first have sent the value of an end
        // position.
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serialOf(pageClass), mark).last(), written);
        // A slider without a value label skips this check.
        if (QLabel* value = valueLabel(*page, slider))
            QCOMPARE(value->text(), label);
    }

    // Camera values shown as positions; a value beyond the slider leaves it at its end while
    // the label shows the computed number.
    void cameraValuesShowAsPositions_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        const auto row = [](const char* page, const char* control, int value, const char* slider, int position,
                            const char* label) {
            QTest::addRow("%s %s %d", page, control, value)
                << QStringLiteral("Widget%1DevInfo").arg(QLatin1String(page)) << QString::fromLatin1(control) << value
                << QString::fromLatin1(slider) << position << QString::fromUtf8(label);
        };
        row("KM89", "brightness", 255, "sliderBrightness", 100, "100");
        row("KM89", "brightness", 128, "sliderBrightness", 50, "50");
        // With 11 positions per unit, -6 is 5 units above -11 and gives 55. The top value -2 gives
        // 9 * 11 = 99, so a slider put to 100 shows 99 once its value has been read back.
        row("KM89", "exposure", -6, "sliderExposure", 55, "55");
        row("KM89", "exposure", -11, "sliderExposure", 0, "0");
        row("KM89", "exposure", -2, "sliderExposure", 99, "99");
        // One position covers more than one zoom unit, so 188, 189 and 190 all read as 35 and 65
        // degrees. Writing position 35 sends 189.
        row("KM89", "zoom", 188, "sliderFieldView", 35, "65\u00b0");
        row("KM89", "zoom", 189, "sliderFieldView", 35, "65\u00b0");
        row("KM89", "zoom", 190, "sliderFieldView", 35, "65\u00b0");
        // (6500 - 5150) / 47 = 28.7, rounded to 29.
        row("KM89", "whiteBalance", 6500, "sliderWhiteBalance", 29, "29");
        row("KM89", "focus", 250, "sliderVideoFocus", 250, "");
        row("KM87", "brightness", 10, "sliderBrightness", 50, "50");
        // The scale ends at 19, so a reading of 20 computes to (20 - 1) * 100 / 18 = 105. The
        // slider stops at its maximum of 100 while the label keeps 105.
        row("KM87", "brightness", 20, "sliderBrightness", 100, "105");
        row("KM87", "hue", 100, "sliderHue", 55, "55");
        row("KM87", "sharpness", 3, "sliderSharpness", 50, "50");
        row("KM87", "sharpness", 6, "sliderSharpness", 100, "100");
        // Ten of 13 units give 76.9 and so 77, although the restore and the write rows reach -3
        // from 76 as well.
        row("KM87", "exposure", -3, "sliderExposure", 77, "77");
        row("KM87", "gain", 128, "sliderGain", 84, "84");
        row("KM87", "whiteBalance", 5030, "sliderWhiteBalance", -19, "-19");
        row("KM65", "contrast", 4, "sliderContrast", 4, "4");
        row("KM65", "sharpness", 2, "sliderSharpness", 16, "16");
        // Six units of 16.5 positions give 99, so the highest sharpness does not reach the end of
        // the slider.
        row("KM65", "sharpness", 7, "sliderSharpness", 99, "99");
        row("KM65", "exposure", -2, "sliderExposure", 99, "99");
        row("KM65", "gain", 128, "sliderGain", 50, "50");
        // (199 - 100) / 2 = 49.5, rounded to 50.
        row("KM65", "gamma", 199, "sliderGamma", 50, "50");
        // This slider begins at 8. A reading of 0 leaves it there while the label still says 0.
        row("KM63", "backlightCompensation", 0, "sliderBacklight", 8, "0");
        // Seven of 11 units give 63.6, which is cut to 63 and not rounded up.
        row("KM63", "exposure", -4, "sliderExposure", 63, "63");
        row("KM63L", "focus", 700, "sliderVideoFocus", 700, "");
        // The scale begins at 0 here: 3 * 16.5 = 49.5, cut to 49.
        row("KM63L", "sharpness", 3, "sliderSharpness", 49, "49");
        row("KM63R", "sharpness", 7, "sliderSharpness", 99, "99");
        row("KM63R", "sharpness", 2, "sliderSharpness", 16, "16");
        row("KM63R", "brightness", 64, "sliderBrightness", 100, "100");
        row("KM63R", "contrast", 95, "sliderContrast", 100, "100");
        row("KM63R", "hue", 2000, "sliderHue", 100, "100");
        // The same reading gives 99 on the KM89 and the KM65. This page spreads the nine units
        // over the full 100 positions.
        row("KM63R", "exposure", -2, "sliderExposure", 100, "100");
        row("KM63R", "gamma", 199, "sliderGamma", 50, "50");
        row("KM63R", "whiteBalance", 4610, "sliderWhiteBalance", -1, "-1");
        row("KM63R", "focus", 700, "sliderVideoFocus", 700, "");
    }

    void cameraValuesShowAsPositions()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, label);
        // Set before the page is built, because the value is read during construction.
        WebcamBench::setControl(m_bench.bench(), serialOf(pageClass), control.toStdString(), {{"value", value}});
        // Placed ahead of open(), so that the last check covers the construction itself: showing a
        // value must not send it back to the camera.
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open(pageClass);
        QCOMPARE(part<QSlider>(*page, qPrintable(slider))->value(), position);
        if (QLabel* shown = valueLabel(*page, slider))
            QCOMPARE(shown->text(), label);
        // Only the KM89's noise reduction may be written while building, and it is off here.
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serialOf(pageClass), mark), QStringList{});
    }

    // Every read fails: each slider shows its fallback, the mode widgets keep the form.
    void failedReadsShowTheFallbacks_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("sliders");
        QTest::addColumn<QList<int>>("positions");
        // Exposure 55 stands for -6 on this scale, and white balance -3 is the position whose
        // value is 5000, the same one the restore uses.
        QTest::newRow("KM89") << "WidgetKM89DevInfo"
                              << QStringList{"sliderBrightness", "sliderExposure", "sliderGain", "sliderFieldView",
                                             "sliderWhiteBalance", "sliderVideoFocus", "sliderBacklight"}
                              << QList<int>{50, 55, 50, 0, -3, 190, 0};
        // An exposure of -6 is 7 of 13 units here, 53.8 and so 54. The fallback is the same camera
        // value as on the KM89 but another position.
        QTest::newRow("KM87") << "WidgetKM87DevInfo"
                              << QStringList{"sliderBrightness", "sliderContrast", "sliderHue", "sliderSaturation",
                                             "sliderSharpness", "sliderExposure", "sliderGain", "sliderWhiteBalance"}
                              << QList<int>{50, 50, 50, 50, 50, 54, 84, 0};
        QTest::newRow("KM65") << "WidgetKM65DevInfo"
                              << QStringList{"sliderBrightness", "sliderContrast", "sliderHue", "sliderSaturation",
                                             "sliderSharpness", "sliderExposure", "sliderGain", "sliderGamma",
                                             "sliderWhiteBalance"}
                              << QList<int>{58, 4, 50, 50, 0, 55, 50, 0, 0};
        // On the scale from -11 to 0, -6 gives 5 * 100 / 11 = 45. Brightness falls back to 4
        // although the restore of this page goes to 50; the two defaults are separate.
        QTest::newRow("KM63") << "WidgetKM63DevInfo"
                              << QStringList{"sliderBrightness", "sliderExposure", "sliderGain", "sliderBacklight"}
                              << QList<int>{4, 45, 47, 8};
        // Gamma falls back to 100 because this page scales by the camera's range: the default of
        // 200 over a span of 300 - 100 gives 100.
        QTest::newRow("KM60P") << "WidgetKM60PDevInfo"
                               << QStringList{"sliderBrightness", "sliderHue", "sliderSaturation", "sliderSharpness",
                                              "sliderExposure", "sliderGain", "sliderBacklight", "sliderWhiteBalance",
                                              "sliderVideoFocus", "sliderGamma"}
                               << QList<int>{50, 50, 50, 50, 55, 50, 0, 0, 255, 100};
        QTest::newRow("KM63L") << "WidgetKM63LDevInfo" << QStringList{"sliderSharpness", "sliderVideoFocus", "sliderGamma"}
                               << QList<int>{0, 450, 0};
        QTest::newRow("KM63R") << "WidgetKM63RDevInfo"
                               << QStringList{"sliderBrightness", "sliderContrast", "sliderHue", "sliderSaturation",
                                              "sliderSharpness", "sliderExposure", "sliderBacklight", "sliderGamma",
                                              "sliderWhiteBalance", "sliderVideoFocus"}
                               << QList<int>{58, 4, 50, 50, 0, 55, 0, 0, 0, 450};
    }

    void failedReadsShowTheFallbacks()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, sliders);
        QFETCH(QList<int>, positions);
        auto& faults = m_bench.bench().faults();
        // Only value reads fail. The range is asked with a request of its own and still answers,
        // which the KM60P needs for its gamma position.
        faults.failAlways(serialOf(pageClass), Sim::CameraControlProtocol::kGet, {});
        auto page = open(pageClass);
        for (int index = 0; index < sliders.size(); ++index)
            QCOMPARE(part<QSlider>(*page, qPrintable(sliders[index]))->value(), positions[index]);
        // Elsewhere the label shows -50, which is what a reading of 0 gives on a scale from 100 to
        // 300, (0 - 100) / 2, while the slider stays at 0.
        if (page->findChild<QSlider*>(QStringLiteral("sliderGamma")))
            QCOMPARE(labelText(*page, "lblGammaValue"), typeOf(pageClass) == TORV_DEVICE_KM60P ? "100" : "-50");
        // With no mode read, white balance stays on automatic, yet its row and the exposure row
        // remain enabled. An automatic mode that was really read disables the exposure row.
        QVERIFY(box(*page, "ckbWhiteBalance")->isChecked());
        QVERIFY(enabled(*page, "widgetWhiteBalanceValue"));
        QVERIFY(enabled(*page, "widgetExposure"));
        QCOMPARE(combo(*page, "cbAntiFlicker")->currentIndex(), 0);
    }

    // Only a mode read as automatic (1) or manual (2) acts: a camera without automatic modes
    // reports manual, which the page shows; a failed read is neither and leaves the form
    // (the KM63R's focus row then follows the chip's register alone).
    void modesOtherThanAutoAndManualLeaveTheForm_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<bool>("readsFail");
        // In these rows 0x20 is the chip focusing continuously and 0x00 the chip cleared.
        QTest::addColumn<int>("chipRegister");
        QTest::addColumn<bool>("manual");  // exposure and white balance shown as manual
        QTest::addColumn<bool>("refocusShown");
        QTest::newRow("KM89 without automatic modes") << "WidgetKM89DevInfo" << false << 0x20 << true << false;
        QTest::newRow("KM89 reads fail") << "WidgetKM89DevInfo" << true << 0x20 << false << false;
        // Same register as in the next row, but the mode was read as manual, which keeps the
        // refocus button hidden. Only after a failed read does the register decide.
        QTest::newRow("KM63R without automatic modes") << "WidgetKM63RDevInfo" << false << 0x20 << true << false;
        QTest::newRow("KM63R reads fail, continuous in the chip")
            << "WidgetKM63RDevInfo" << true << 0x20 << false << true;
        QTest::newRow("KM63R reads fail, the chip cleared") << "WidgetKM63RDevInfo" << true << 0x00 << false << false;
    }

    void modesOtherThanAutoAndManualLeaveTheForm()
    {
        QFETCH(QString, pageClass);
        QFETCH(bool, readsFail);
        QFETCH(int, chipRegister);
        QFETCH(bool, manual);
        QFETCH(bool, refocusShown);
        const char* serial = serialOf(pageClass);
        // A null auto flag makes the bench camera one without an automatic mode for that control.
        for (const char* control : {"exposure", "whiteBalance", "focus"})
            WebcamBench::setControl(m_bench.bench(), serial, control, {{"auto", nullptr}});
        m_bench.bench().device(serial)->updateState(
            [chipRegister](json& state) { state[Sim::FocusChipProtocol::kStateKey] = chipRegister; });
        // Installed last and before open(), so that the construction is what meets the failing
        // reads.
        if (readsFail)
            m_bench.bench().faults().failAlways(serial, Sim::CameraControlProtocol::kGet, {});
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open(pageClass);
        QCOMPARE(combo(*page, "cbExposureEffect")->currentIndex(), manual ? 1 : 0);
        QVERIFY(enabled(*page, "widgetExposure"));
        QCOMPARE(box(*page, "ckbWhiteBalance")->isChecked(), !manual);
        QVERIFY(enabled(*page, "widgetWhiteBalanceValue"));
        QCOMPARE(combo(*page, "cbVideoFocus")->currentIndex(), 0);
        QVERIFY(enabled(*page, "sliderVideoFocus"));
        QVERIFY(slider(*page, "sliderVideoFocus")->isVisibleTo(page.get()));
        // The button is looked up without part(), because not every page has it and part() would
        // stop the run.
        if (auto* refocus = page->findChild<QPushButton*>(QStringLiteral("btnReautoFocus")))
            QCOMPARE(refocus->isVisibleTo(page.get()), refocusShown);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serial, mark), QStringList{});
    }

    void theAntiFlickerBoxFollowsTheModel_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("written");
        // This list has no entry for off, so the index is the camera's value less one: 1 gives
        // index 0 and 2 gives index 1. A reading of 0 has no entry and leaves the first one
        // chosen.
        QTest::newRow("KM89 50 Hz") << "WidgetKM89DevInfo" << 1 << 0 << 1 << "powerLineFrequency 2";
        QTest::newRow("KM89 60 Hz") << "WidgetKM89DevInfo" << 2 << 1 << 0 << "powerLineFrequency 1";
        QTest::newRow("KM89 disabled keeps the form") << "WidgetKM89DevInfo" << 0 << 0 << 1 << "powerLineFrequency 2";
        // Here off is the first entry and index and value are equal. The KM63R's row follows the
        // same rule.
        QTest::newRow("KM87 off") << "WidgetKM87DevInfo" << 0 << 0 << 1 << "powerLineFrequency 1";
        QTest::newRow("KM87 60 Hz") << "WidgetKM87DevInfo" << 2 << 2 << 0 << "powerLineFrequency 0";
        QTest::newRow("KM63R 50 Hz") << "WidgetKM63RDevInfo" << 1 << 1 << 2 << "powerLineFrequency 2";
    }

    void theAntiFlickerBoxFollowsTheModel()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, value);
        QFETCH(int, index);
        QFETCH(int, chosen);
        QFETCH(QString, written);
        WebcamBench::setControl(m_bench.bench(), serialOf(pageClass), "powerLineFrequency", {{"value", value}});
        auto page = open(pageClass);
        QCOMPARE(combo(*page, "cbAntiFlicker")->currentIndex(), index);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        // The chosen index has to differ from the one shown, or the combo box emits nothing and no
        // write follows.
        combo(*page, "cbAntiFlicker")->setCurrentIndex(chosen);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serialOf(pageClass), mark), QStringList{written});
    }

    void aKM87ValueBeyondTheAntiFlickerItemsShowsNone()
    {
        // The maximum is raised along with the value, so that 3 lies within the camera's range.
        // The list ends at index 2, and QComboBox then has no current item.
        WebcamBench::setControl(m_bench.bench(), kKM87, "powerLineFrequency", {{"value", 3}, {"max", 3}});
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open("WidgetKM87DevInfo");
        QCOMPARE(combo(*page, "cbAntiFlicker")->currentIndex(), -1);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), kKM87, mark), QStringList{});
    }

    // Each restore in its order; the second press finds every control at its default.
    void restoresWriteInTheirOrder_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("again");
        // Only the sliders that were moved are written. Contrast, hue and saturation already stand
        // at their defaults, emit no change and do not appear in the list.
        QTest::newRow("KM89 basic") << "WidgetKM89DevInfo" << "btnVideoGeneralRestore"
                                    << QStringList{"sliderBrightness=10", "sliderSharpness=90"}
                                    << QStringList{"brightness 128", "sharpness 128"} << QStringList{};
        // The value goes out before the automatic mode for exposure, but after it for white
        // balance. The two plain features writes belong to the exposure effect, which sends the
        // features twice whenever it changes. White balance returns to position -3 and so to 5000.
        QTest::newRow("KM89 advanced, framing off")
            << "WidgetKM89DevInfo" << "btnVideoAdvanceRestore"
            << QStringList{"cbExposureEffect=1", "sliderExposure=20", "sliderGain=30", "sliderFieldView=10",
                           "cbAntiFlicker=0", "sliderBacklight=1", "ckbWhiteBalance=0", "sliderWhiteBalance=10"}
            << QStringList{"exposure -6",  "exposure auto", "features", "features",  "gain 0", "zoom 100",
                           "powerLineFrequency 2", "backlightCompensation 0", "whiteBalance auto", "whiteBalance 5000"}
            << QStringList{};
        // Index 0 is manual focus. Going back to automatic is a single write, with no focus value
        // after it.
        QTest::newRow("KM89 focus") << "WidgetKM89DevInfo" << "btnVideoFocusRestore"
                                    << QStringList{"cbVideoFocus=0"} << QStringList{"focus auto"} << QStringList{};
        QTest::newRow("KM89 noise reduction") << "WidgetKM89DevInfo" << "btnNoiseReductionRestore"
                                              << QStringList{"ckbAudioNoiseReduction=1"}
                                              << QStringList{"features"} << QStringList{};
        QTest::newRow("KM87 basic") << "WidgetKM87DevInfo" << "btnVideoGeneralRestore"
                                    << QStringList{"sliderHue=10", "sliderSharpness=50"}
                                    << QStringList{"hue 0", "sharpness 0"} << QStringList{};
        // No move touches exposure, yet its value and mode are both written. The second press
        // still sends the automatic mode, so this is the one row whose repeat list is not empty.
        QTest::newRow("KM87 advanced")
            << "WidgetKM87DevInfo" << "btnVideoAdvanceRestore"
            << QStringList{"sliderGain=30", "cbAntiFlicker=2", "sliderBacklight=1", "sliderWhiteBalance=10"}
            << QStringList{"exposure -3", "exposure auto", "gain 0", "powerLineFrequency 0",
                           "backlightCompensation 0", "whiteBalance 5030"}
            << QStringList{"exposure auto"};
        // Position 28 gives -28 on this scale. The sharpness of 2 is shared by positions 9 to 24,
        // so the write alone does not tell where the slider stands.
        QTest::newRow("KM65 basic") << "WidgetKM65DevInfo" << "btnVideoGeneralRestore"
                                    << QStringList{"sliderBrightness=80", "sliderSharpness=50"}
                                    << QStringList{"brightness -28", "sharpness 2"} << QStringList{};
        // Exposure returns to position 63 and gain to position 0, which this camera receives as -4
        // and 16.
        QTest::newRow("KM63 advanced, from manual")
            << "WidgetKM63DevInfo" << "btnVideoAdvanceRestore"
            << QStringList{"cbExposureEffect=1", "sliderExposure=20", "sliderGain=30"}
            << QStringList{"exposure -4", "exposure auto", "gain 16"} << QStringList{};
        QTest::newRow("KM60P focus") << "WidgetKM60PDevInfo" << "btnVideoFocusRestore"
                                     << QStringList{"cbVideoFocus=0"} << QStringList{"focus auto"} << QStringList{};
        // Gamma is moved to 70 and no gamma write is expected, which shows that this button leaves
        // it alone.
        QTest::newRow("KM63L advanced leaves gamma")
            << "WidgetKM63LDevInfo" << "btnVideoAdvanceRestore"
            << QStringList{"sliderGamma=70", "cbAntiFlicker=1", "sliderBacklight=1"}
            << QStringList{"powerLineFrequency 2", "backlightCompensation 0"} << QStringList{};
        QTest::newRow("KM87 noise reduction") << "WidgetKM87DevInfo" << "btnNoiseReductionRestore"
                                              << QStringList{"cbVideoNRLevel=3"} << QStringList{"nr 0"}
                                              << QStringList{};
        // Hue is not among the moves and therefore not among the writes. Brightness 50 is 0 on
        // this scale, and position 64 is saturation 64.
        QTest::newRow("KM63R basic") << "WidgetKM63RDevInfo" << "btnVideoGeneralRestore"
                                     << QStringList{"sliderBrightness=10", "sliderContrast=30", "sliderSaturation=10",
                                                    "sliderSharpness=50"}
                                     << QStringList{"brightness 0", "contrast 0", "saturation 64", "sharpness 2"}
                                     << QStringList{};
        QTest::newRow("KM63R advanced leaves gamma")
            << "WidgetKM63RDevInfo" << "btnVideoAdvanceRestore"
            << QStringList{"cbExposureEffect=1", "sliderExposure=20", "cbAntiFlicker=0", "sliderBacklight=1",
                           "sliderGamma=70", "ckbWhiteBalance=0", "sliderWhiteBalance=10"}
            << QStringList{"exposure -6", "exposure auto", "powerLineFrequency 2", "backlightCompensation 0",
                           "whiteBalance auto", "whiteBalance 4610"}
            << QStringList{};
        QTest::newRow("KM63R focus") << "WidgetKM63RDevInfo" << "btnVideoFocusRestore"
                                     << QStringList{"cbVideoFocus=0"} << QStringList{"focus auto"} << QStringList{};
        // Contrast 34 comes from position 36 (34.2) and sharpness 5 from position 7 (4.9 on a
        // scale up to 70).
        QTest::newRow("KM63 basic") << "WidgetKM63DevInfo" << "btnVideoGeneralRestore" << kEveryBasicSlider
                                    << QStringList{"brightness 128", "contrast 34", "hue 0", "saturation 40",
                                                   "sharpness 5"}
                                    << QStringList{};
        // Backlight is moved to 0 because its default is 1 on this page; a move to 1 would change
        // nothing and be missing from the writes.
        QTest::newRow("KM65 advanced")
            << "WidgetKM65DevInfo" << "btnVideoAdvanceRestore" << kEveryAdvancedControl
            << QStringList{"exposure -6",  "exposure auto",         "gain 0",       "powerLineFrequency 2",
                           "backlightCompensation 1", "gamma 100", "whiteBalance auto", "whiteBalance 4610"}
            << QStringList{};
        // Contrast and gamma by the camera's ranges: 0 to 255 (default 128) and 100 to 300 (200).
        QTest::newRow("KM60P basic") << "WidgetKM60PDevInfo" << "btnVideoGeneralRestore" << kEveryBasicSlider
                                     << QStringList{"brightness 133", "contrast 128", "hue 115", "saturation 128",
                                                    "sharpness 153"}
                                     << QStringList{};
        // Differs from the KM65 in gamma alone: 200 comes from the camera's default, and position
        // 100 is what sends it.
        QTest::newRow("KM60P advanced")
            << "WidgetKM60PDevInfo" << "btnVideoAdvanceRestore" << kEveryAdvancedControl
            << QStringList{"exposure -6",  "exposure auto",         "gain 0",       "powerLineFrequency 2",
                           "backlightCompensation 1", "gamma 200", "whiteBalance auto", "whiteBalance 4610"}
            << QStringList{};
        QTest::newRow("KM63L basic") << "WidgetKM63LDevInfo" << "btnVideoGeneralRestore" << kEveryBasicSlider
                                     << QStringList{"brightness 0", "contrast 0", "hue 0", "saturation 64",
                                                    "sharpness 0"}
                                     << QStringList{};
        QTest::newRow("KM63L focus") << "WidgetKM63LDevInfo" << "btnVideoFocusRestore"
                                     << QStringList{"cbVideoFocus=0"} << QStringList{"focus auto"} << QStringList{};
    }

    void restoresWriteInTheirOrder()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, button);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, written);
        QFETCH(QStringList, again);
        auto page = open(pageClass);
        setControls(*page, moves);
        // Taken after the moves, whose own writes are of no interest here.
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        part<QPushButton>(*page, qPrintable(button))->click();
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serialOf(pageClass), mark), written);
        // A second mark without touching anything in between: controls that are at their defaults
        // stay silent, so a write here means that the first press missed its target or that the
        // page sends it regardless.
        const std::size_t second = WebcamBench::mark(m_bench.bench());
        part<QPushButton>(*page, qPrintable(button))->click();
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serialOf(pageClass), second), again);
    }

    // Each restore leaves its controls at their defaults, also where two positions give the
    // camera the same value.
    void restoresSetTheirControls_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("defaults");
        QTest::newRow("KM63 basic") << "WidgetKM63DevInfo" << "btnVideoGeneralRestore" << kEveryBasicSlider
                                    << QStringList{"sliderBrightness=50", "sliderContrast=36", "sliderHue=50",
                                                   "sliderSaturation=40", "sliderSharpness=7"};
        // Positions 50 to 60 all send -6 on the scale of 11 positions per unit, so the writes
        // cannot prove that the slider came back to 55. Gain and gamma return to 0, which the
        // camera receives as 0 and 100.
        QTest::newRow("KM65 advanced")
            << "WidgetKM65DevInfo" << "btnVideoAdvanceRestore" << kEveryAdvancedControl
            << QStringList{"sliderExposure=55", "cbExposureEffect=0", "sliderGain=0",      "cbAntiFlicker=2",
                           "sliderBacklight=1", "sliderGamma=0",      "ckbWhiteBalance=1", "sliderWhiteBalance=-1"};
        QTest::newRow("KM60P basic") << "WidgetKM60PDevInfo" << "btnVideoGeneralRestore" << kEveryBasicSlider
                                     << QStringList{"sliderBrightness=52", "sliderContrast=50", "sliderHue=45",
                                                    "sliderSaturation=50", "sliderSharpness=60"};
        // Gamma goes to 100 where the KM65 goes to 0, because the position follows the camera's
        // default of 200 over its span of 200.
        QTest::newRow("KM60P advanced")
            << "WidgetKM60PDevInfo" << "btnVideoAdvanceRestore" << kEveryAdvancedControl
            << QStringList{"sliderExposure=55", "cbExposureEffect=0", "sliderGain=0",      "cbAntiFlicker=2",
                           "sliderBacklight=1", "sliderGamma=100",    "ckbWhiteBalance=1", "sliderWhiteBalance=-1"};
        QTest::newRow("KM63L basic") << "WidgetKM63LDevInfo" << "btnVideoGeneralRestore" << kEveryBasicSlider
                                     << QStringList{"sliderBrightness=50", "sliderContrast=0", "sliderHue=50",
                                                    "sliderSaturation=64", "sliderSharpness=0"};
        QTest::newRow("KM63L focus") << "WidgetKM63LDevInfo" << "btnVideoFocusRestore" << QStringList{"cbVideoFocus=0"}
                                     << QStringList{"cbVideoFocus=1"};
    }

    void restoresSetTheirControls()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, button);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, defaults);
        auto page = open(pageClass);
        setControls(*page, moves);
        part<QPushButton>(*page, qPrintable(button))->click();
        // The defaults serve as the query and as the expected result; controlsOf() ignores the
        // values in its argument.
        QCOMPARE(controlsOf(*page, defaults), defaults);
    }

    // Contrast and gamma of the KM60P cover the span of the camera's range in 100 steps.
    void km60pScalesContrastAndGammaByTheCamerasRange_data()
    {
        QTest::addColumn<json>("range");  // null: the range read fails
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("written");  // for slider 40
        QTest::addColumn<int>("restorePosition");
        // 128 of 255 is 50.2 and so position 50; position 40 sends 40 * 2.55 = 102.
        QTest::newRow("0..255, 128") << json{{"min", 0}, {"max", 255}, {"default", 128}} << 128 << 50
                                     << "contrast 102" << 50;
        // The span alone sets the scale: 32 of 64 is 50, and position 40 sends 25.6 and so 26.
        QTest::newRow("0..64, 32") << json{{"min", 0}, {"max", 64}, {"default", 32}} << 32 << 50 << "contrast 26" << 50;
        // Only the span of 200 counts and the minimum is not added: a value of 200 gives position
        // 100, and 40 sends 80, which lies below the camera's minimum.
        QTest::newRow("100..300, the minimum takes no part")
            << json{{"min", 100}, {"max", 300}, {"default", 200}} << 200 << 100 << "contrast 80" << 100;
        // The page then works as if the range were 0 to 255 with a default of 128, hence the same
        // numbers as in the first row.
        QTest::newRow("a failed range read") << json() << 128 << 50 << "contrast 102" << 50;
        // A span of 0 would be a division by zero. The default of 50 is dropped along with the
        // range: over 255 it would restore to position 20 and not to 50.
        QTest::newRow("a span of 0") << json{{"min", 50}, {"max", 50}, {"default", 50}} << 128 << 50 << "contrast 102"
                                     << 50;
        QTest::newRow("a span below 0") << json{{"min", 90}, {"max", 10}, {"default", 50}} << 128 << 50
                                        << "contrast 102" << 50;
    }

    void km60pScalesContrastAndGammaByTheCamerasRange()
    {
        QFETCH(json, range);
        QFETCH(int, value);
        QFETCH(int, position);
        QFETCH(QString, written);
        QFETCH(int, restorePosition);
        const char* serial = serialOf("WidgetKM60PDevInfo");
        // A null range patches the value alone and leaves the camera's own range in place; the
        // fault below then keeps the page from reading it.
        json patch = range.is_null() ? json::object() : range;
        patch["value"] = value;
        WebcamBench::setControl(m_bench.bench(), serial, "contrast", patch);
        if (range.is_null())
            m_bench.bench().faults().failAlways(serial, Sim::CameraControlProtocol::kRange, {});
        auto page = open("WidgetKM60PDevInfo");
        QCOMPARE(slider(*page, "sliderContrast")->value(), position);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        moveTo(slider(*page, "sliderContrast"), 40);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serial, mark).last(), written);
        // Here the restore has to move the slider back from 40, so the position cannot be right by
        // chance.
        part<QPushButton>(*page, "btnVideoGeneralRestore")->click();
        QCOMPARE(slider(*page, "sliderContrast")->value(), restorePosition);
    }

    // With no range to read, gamma stands at 50 and returns there. With the camera present the
    // same slider falls back and restores to 100.
    void km60pWithoutACameraScalesAsTheOtherRows()
    {
        auto page = open("WidgetKM60PDevInfo", QStringLiteral("no-such-camera"));
        QCOMPARE(slider(*page, "sliderContrast")->value(), 50);
        QCOMPARE(slider(*page, "sliderGamma")->value(), 50);
        moveTo(slider(*page, "sliderGamma"), 10);
        part<QPushButton>(*page, "btnVideoAdvanceRestore")->click();
        QCOMPARE(slider(*page, "sliderGamma")->value(), 50);
    }

    // A clamped reading shows its computed number until a language change shows the position.
    void aClampedLabelShowsThePositionAfterALanguageChange()
    {
        WebcamBench::setControl(m_bench.bench(), serialOf("WidgetKM63DevInfo"), "backlightCompensation", {{"value", 0}});
        auto page = open("WidgetKM63DevInfo");
        QCOMPARE(labelText(*page, "lblBacklightValue"), QStringLiteral("0"));
        // The page is held as a plain QWidget, so retranslate is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(page.get(), "retranslate");
        // 8 is the slider's minimum, where the reading of 0 left it.
        QCOMPARE(labelText(*page, "lblBacklightValue"), QStringLiteral("8"));
    }

    void restoringWithFramingOnLeavesTheFieldOfView()
    {
        WebcamBench::setFeatures(m_bench.bench(), kKM89, {true, false, false, false, 1, false});
        auto page = open("WidgetKM89DevInfo");
        slider(*page, "sliderFieldView")->setValue(10);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        // Only the zoom write is ruled out, since the same press also restores the other advanced
        // controls.
        part<QPushButton>(*page, "btnVideoAdvanceRestore")->click();
        QVERIFY(!WebcamBench::writesSince(m_bench.bench(), kKM89, mark).join(u',').contains(QLatin1String("zoom")));
        QCOMPARE(slider(*page, "sliderFieldView")->value(), 10);
    }

    // Manual exposure sends both sliders again, one step down and back; a slider at 0 sends nothing.
    void switchingToManualExposureResendsTheSliders_data()
    {
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QStringList>("written");
        // On this page's scales exposure 54 and 55 both send -6, so the pair looks like a repeat.
        // Gain 9 gives 13.68 and so 14, and gain 10 gives 15.2 and so 15.
        QTest::newRow("both") << 55 << 10 << QStringList{"exposure manual", "exposure -6", "exposure -6", "gain 14", "gain 15"};
        QTest::newRow("exposure at 0") << 0 << 10 << QStringList{"exposure manual", "gain 14", "gain 15"};
        QTest::newRow("both at 0") << 0 << 0 << QStringList{"exposure manual"};
    }

    void switchingToManualExposureResendsTheSliders()
    {
        QFETCH(int, exposure);
        QFETCH(int, gain);
        QFETCH(QStringList, written);
        auto page = open("WidgetKM87DevInfo");
        QCOMPARE(combo(*page, "cbExposureEffect")->currentIndex(), 0);
        QVERIFY(!enabled(*page, "widgetExposure"));
        {
            // The positions are set up silently, so neither the page nor the camera hears of them.
            // The blockers end with this scope, because the step down and back tested below works
            // through the sliders' signals.
            const QSignalBlocker blockExposure(slider(*page, "sliderExposure"));
            const QSignalBlocker blockGain(slider(*page, "sliderGain"));
            slider(*page, "sliderExposure")->setValue(exposure);
            slider(*page, "sliderGain")->setValue(gain);
        }
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        combo(*page, "cbExposureEffect")->setCurrentIndex(1);
        QStringList writes = WebcamBench::writesSince(m_bench.bench(), kKM87, mark);
        // The mode switch writes the camera's own value back with the manual flag.
        QVERIFY(writes.first().startsWith(QLatin1String("exposure ")));
        // The value in that first write belongs to the camera's state and not to this test, so it
        // is replaced by a fixed text before the comparison.
        writes.first() = QStringLiteral("exposure manual");
        QCOMPARE(writes, written);
        QVERIFY(enabled(*page, "widgetExposure"));
        QVERIFY(enabled(*page, "widgetGain"));
    }

    // The exclusion rules between the exposure effects, AI framing, the field of view and
    // the microphone's noise reduction, as the camera receives them.
    void featuresExcludeOneAnother_data()
    {
        QTest::addColumn<int>("start");  // bits: 1 framing, 2 reminder, 4 face, 8 hdr, 16 noise reduction
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("fieldOfView");
        // An effect sends the exposure mode and then the features twice, first with the face flag
        // settled and then with the HDR flag. Before that, framing goes off while the reminder is
        // still set, and then the reminder goes off.
        QTest::newRow("HDR while framing with its reminder")
            << (1 | 2) << "effect=3"
            << QStringList{"features reminder", "features", "exposure auto", "features", "features hdr"} << false;
        QTest::newRow("HDR while framing without reminder")
            << 1 << "effect=3" << QStringList{"features", "exposure auto", "features", "features hdr"} << false;
        // The page first returns to plain automatic exposure: the mode, the features with HDR
        // still on, then the features without it. Framing is switched on last, so the camera never
        // gets framing and HDR together.
        QTest::newRow("framing on while HDR")
            << 8 << "framing=1"
            << QStringList{"exposure auto", "features hdr", "features", "features framing"} << false;
        // Here the order is the other way round: framing goes on first and noise reduction off
        // second, so one write carries both flags.
        QTest::newRow("framing on with noise reduction")
            << 16 << "framing=1" << QStringList{"features framing anr", "features framing"} << false;
        QTest::newRow("framing off with its reminder")
            << (1 | 2) << "framing=0" << QStringList{"features reminder", "features"} << true;
        // Noise reduction is added first, then framing is taken away and then its reminder. The
        // field of view is free again once framing is off.
        QTest::newRow("noise reduction on while framing")
            << (1 | 2) << "noise=1"
            << QStringList{"features framing reminder anr", "features reminder anr", "features anr"} << true;
        // Both feature writes look alike: the first sets the face flag, and the second clears an
        // HDR flag that was already clear. Face exposure leaves the field of view usable.
        QTest::newRow("face exposure") << 0 << "effect=2"
                                       << QStringList{"exposure auto", "features face", "features face"} << true;
        // Manual exposure does not exclude framing. The features are sent twice without a change,
        // and the field of view stays disabled because framing stays on.
        QTest::newRow("manual exposure while framing")
            << 1 << "effect=1" << QStringList{"exposure manual", "features framing", "features framing"} << false;
    }

    void featuresExcludeOneAnother()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(QStringList, written);
        QFETCH(bool, fieldOfView);
        // The members are framing, reminder, face, HDR, sensitivity and noise reduction, in that
        // order. Sensitivity stays at 1, since no rule tested here depends on it.
        WebcamBench::setFeatures(m_bench.bench(), kKM89,
                                 {bool(start & 1), bool(start & 2), bool(start & 4), bool(start & 8), 1, bool(start & 16)});
        auto page = open("WidgetKM89DevInfo");
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        const QStringList parts = action.split(u'=');
        const int value = parts[1].toInt();
        if (parts[0] == QLatin1String("effect"))
            combo(*page, "cbExposureEffect")->setCurrentIndex(value);
        else if (parts[0] == QLatin1String("framing"))
            box(*page, "ckbAiFraming")->setChecked(value != 0);
        else
            box(*page, "ckbAudioNoiseReduction")->setChecked(value != 0);
        QStringList writes = WebcamBench::writesSince(m_bench.bench(), kKM89, mark);
        for (QString& write : writes) {
            // Manual exposure is recorded with whatever value the camera held, so any such write
            // is reduced to the bare mode. The automatic one is left as it is.
            if (write.startsWith(QLatin1String("exposure ")) && write != QLatin1String("exposure auto"))
                write = QStringLiteral("exposure manual");
        }
        QCOMPARE(writes, written);
        QCOMPARE(enabled(*page, "widgetFieldView"), fieldOfView);
    }

    void framingOnWhileHdrReturnsToAutoExposure()
    {
        WebcamBench::setFeatures(m_bench.bench(), kKM89, {false, false, false, true, 1, false});
        auto page = open("WidgetKM89DevInfo");
        QCOMPARE(combo(*page, "cbExposureEffect")->currentIndex(), 3);
        // The hint belongs to the HDR entry, index 3, and has to vanish when the page itself moves
        // the box back to automatic.
        QCOMPARE(labelText(*page, "lblExposureEffectInfo"),
                 QStringLiteral("When enabled, AI Framing and Field of View will be turned off."));
        box(*page, "ckbAiFraming")->setChecked(true);
        QCOMPARE(combo(*page, "cbExposureEffect")->currentIndex(), 0);
        QCOMPARE(labelText(*page, "lblExposureEffectInfo"), QString());
        QVERIFY(enabled(*page, "widgetAiReminder"));
        // The reminder can now be chosen but is not switched on along with framing.
        QVERIFY(!box(*page, "ckbAiReminder")->isChecked());
    }

    // Building the page with framing and noise reduction both on switches noise reduction
    // off: the one write of the construction.
    void buildingWithFramingOnSwitchesNoiseReductionOff_data()
    {
        QTest::addColumn<bool>("noiseReduction");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("noise reduction on") << true << QStringList{"features framing"};
        QTest::newRow("noise reduction off") << false << QStringList{};
    }

    void buildingWithFramingOnSwitchesNoiseReductionOff()
    {
        QFETCH(bool, noiseReduction);
        QFETCH(QStringList, written);
        WebcamBench::setFeatures(m_bench.bench(), kKM89, {true, false, false, false, 1, noiseReduction});
        // The mark stands before open(), as the write under test happens while the page is being
        // built.
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open("WidgetKM89DevInfo");
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), kKM89, mark), written);
        QVERIFY(!box(*page, "ckbAudioNoiseReduction")->isChecked());
        QVERIFY(!enabled(*page, "widgetFieldView"));
    }

    void featureReadsAtConstruction_data()
    {
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<int>("detection");
        QTest::addColumn<int>("start");  // 4 face, 8 hdr
        QTest::addColumn<bool>("manualExposure");
        QTest::addColumn<int>("sensitivityIndex");
        QTest::addColumn<QString>("detectText");
        QTest::addColumn<int>("effect");
        // The face flag wins when both flags are set. The button names the action it offers, so a
        // running detection shows Pause Detection.
        QTest::newRow("medium, running, face and hdr") << 1 << 1 << (4 | 8) << false << 1 << "Pause Detection" << 2;
        // The list runs from low to high and the camera counts the other way, so the index is 2
        // less the level: level 0 is index 2 and level 2 is index 0.
        QTest::newRow("high, paused, hdr") << 0 << 0 << 8 << false << 2 << "Start Detection" << 3;
        QTest::newRow("low, plain auto") << 2 << 0 << 0 << false << 0 << "Start Detection" << 0;
        // 2 less 3 would be below the list; levels beyond 2 show the first entry instead.
        QTest::newRow("level 3 keeps Low") << 3 << 0 << 0 << false << 0 << "Start Detection" << 0;
        QTest::newRow("level 5 keeps Low") << 5 << 0 << 0 << false << 0 << "Start Detection" << 0;
        // The exposure mode is looked at before the flags, so both flags together cannot turn a
        // manual camera into face or HDR exposure.
        QTest::newRow("manual whatever the flags") << 1 << 0 << (4 | 8) << true << 1 << "Start Detection" << 1;
    }

    void featureReadsAtConstruction()
    {
        QFETCH(int, sensitivity);
        QFETCH(int, detection);
        QFETCH(int, start);
        QFETCH(bool, manualExposure);
        QFETCH(int, sensitivityIndex);
        QFETCH(QString, detectText);
        QFETCH(int, effect);
        WebcamBench::setFeatures(m_bench.bench(), kKM89, {false, false, bool(start & 4), bool(start & 8), sensitivity, false});
        // Block 24 holds the detection state on this camera, 1 for running and 0 for paused.
        WebcamBench::setBlock(m_bench.bench(), kKM89, 24, {detection});
        WebcamBench::setControl(m_bench.bench(), kKM89, "exposure", {{"auto", !manualExposure}});
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open("WidgetKM89DevInfo");
        QCOMPARE(combo(*page, "cbSensitivity")->currentIndex(), sensitivityIndex);
        QCOMPARE(part<QPushButton>(*page, "btnAiFramingDetect")->text(), detectText);
        QCOMPARE(combo(*page, "cbExposureEffect")->currentIndex(), effect);
        QCOMPARE(enabled(*page, "widgetExposure"), manualExposure);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), kKM89, mark), QStringList{});
    }

    void detectionAndSensitivityWrite()
    {
        WebcamBench::setFeatures(m_bench.bench(), kKM89, {true, false, false, false, 1, false});
        WebcamBench::setBlock(m_bench.bench(), kKM89, 24, {1});
        auto page = open("WidgetKM89DevInfo");
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        // Detection was running, so the click pauses it: the camera gets 0 and the button offers
        // the start.
        part<QPushButton>(*page, "btnAiFramingDetect")->click();
        QCOMPARE(part<QPushButton>(*page, "btnAiFramingDetect")->text(), QStringLiteral("Start Detection"));
        combo(*page, "cbSensitivity")->setCurrentIndex(2);
        box(*page, "ckbAiReminder")->setChecked(true);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), kKM89, mark),
                 (QStringList{"detection 0", "features framing", "features framing reminder"}));
        // The recorded features text does not include the sensitivity, so the byte is read from
        // the block itself: index 2 has to arrive as level 0.
        QCOMPARE(WebcamBench::block(m_bench.bench(), kKM89, 21)[3], 0);
    }

    void km87NoiseReductionLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("index");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("medium") << 2 << 2;
        // The list has four entries, and the index equals the level until 3. Larger bytes stay on
        // the last entry.
        QTest::newRow("a byte above 2 shows High") << 7 << 3;
    }

    void km87NoiseReductionLevel()
    {
        QFETCH(int, level);
        QFETCH(int, index);
        WebcamBench::setBlock(m_bench.bench(), kKM87, 14, {level});
        auto page = open("WidgetKM87DevInfo");
        QCOMPARE(combo(*page, "cbVideoNRLevel")->currentIndex(), index);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        // Choosing the entry already shown must not write. The second call picks another entry,
        // and the list checked below may hold the write of that one alone.
        combo(*page, "cbVideoNRLevel")->setCurrentIndex(index);
        combo(*page, "cbVideoNRLevel")->setCurrentIndex(index == 1 ? 2 : 1);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), kKM87, mark), QStringList{index == 1 ? "nr 2" : "nr 1"});
    }

    void aFailedNoiseReductionReadKeepsOff()
    {
        // The camera is set to 2, so that an index of 0 can only come from the failed read and not
        // from the camera's state.
        WebcamBench::setBlock(m_bench.bench(), kKM87, 14, {2});
        m_bench.bench().faults().failAlways(kKM87, Sim::UvcExtensionUnitProtocol::kGet, {});
        auto page = open("WidgetKM87DevInfo");
        QCOMPARE(combo(*page, "cbVideoNRLevel")->currentIndex(), 0);
    }

    // A language change keeps every value, writes nothing and asks the occupancy again.
    void retranslateKeepsEveryValue_data()
    {
        QTest::addColumn<QString>("pageClass");
        for (const Member& member : kMembers)
            QTest::newRow(member.model) << QString::fromLatin1(member.pageClass);
    }

    void retranslateKeepsEveryValue()
    {
        QFETCH(QString, pageClass);
        const char* serial = serialOf(pageClass);
        // Framing and its reminder are on and the sensitivity is at its highest level, so that a
        // rebuild of the texts has more than default values to lose.
        if (typeOf(pageClass) == TORV_DEVICE_KM89)
            WebcamBench::setFeatures(m_bench.bench(), serial, {true, true, false, false, 0, false});
        auto page = open(pageClass);
        moveTo(slider(*page, "sliderBrightness"), 20);
        moveTo(slider(*page, "sliderWhiteBalance"), 7);
        combo(*page, "cbAntiFlicker")->setCurrentIndex(1);
        combo(*page, "cbExposureEffect")->setCurrentIndex(1);
        auto* refocus = page->findChild<QPushButton*>(QStringLiteral("btnReautoFocus"));
        // The third focus entry brings the refocus button out, which has to remain visible after
        // the language changes.
        if (refocus)
            combo(*page, "cbVideoFocus")->setCurrentIndex(2);
        // Taken after all moves. It leaves out the occupancy label, whose name does not end in
        // Value and whose text is meant to change below.
        QMap<QString, QString> before = snapshot(*page);
        // A holder appears only now, so the label can name it only if retranslate asks again.
        script(devicePath(serial).toUtf8().constData(), "obs", "");
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        const int events = eventMark();
        // Another catalogue and back to English, with a retranslate after each. Ending in English
        // lets the texts below be compared literally, and the two passes account for the two
        // events expected.
        m_catalogues.install(4);
        QMetaObject::invokeMethod(page.get(), "retranslate");
        m_catalogues.install(LanguageCatalogues::English);
        QMetaObject::invokeMethod(page.get(), "retranslate");
        QCOMPARE(snapshot(*page), before);
        QCOMPARE(WebcamBench::writesSince(m_bench.bench(), serial, mark), QStringList{});
        QCOMPARE(labelText(*page, "lblOccupied"), QStringLiteral("obs"));
        QCOMPARE(eventsSince(events), (QStringList{"OccupyApp=obs", "OccupyApp=obs"}));
        QCOMPARE(labelText(*page, "lblBrightnessValue"), QStringLiteral("20"));
        if (refocus)
            QVERIFY(refocus->isVisibleTo(page.get()));
        if (typeOf(pageClass) == TORV_DEVICE_KM89) {
            // The detection text follows the state read now.
            WebcamBench::setBlock(m_bench.bench(), serial, 24, {0});
            QMetaObject::invokeMethod(page.get(), "retranslate");
            QCOMPARE(part<QPushButton>(*page, "btnAiFramingDetect")->text(), QStringLiteral("Start Detection"));
            WebcamBench::setBlock(m_bench.bench(), serial, 24, {1});
            QMetaObject::invokeMethod(page.get(), "retranslate");
            QCOMPARE(part<QPushButton>(*page, "btnAiFramingDetect")->text(), QStringLiteral("Pause Detection"));
        }
    }

    // No camera matched: the fallbacks' positions, the feature boxes off, and nothing written.
    void withoutACameraTheFallbacksShowAndNothingIsWritten()
    {
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open("WidgetKM89DevInfo", QStringLiteral("no-such-camera"));
        QCOMPARE(slider(*page, "sliderBrightness")->value(), 50);
        QCOMPARE(slider(*page, "sliderExposure")->value(), 55);
        QCOMPARE(slider(*page, "sliderFieldView")->value(), 0);
        QCOMPARE(slider(*page, "sliderWhiteBalance")->value(), -3);
        QCOMPARE(slider(*page, "sliderVideoFocus")->value(), 190);
        QVERIFY(!box(*page, "ckbAiFraming")->isChecked());
        QVERIFY(!box(*page, "ckbAiReminder")->isChecked());
        QVERIFY(!box(*page, "ckbAudioNoiseReduction")->isChecked());
        QVERIFY(box(*page, "ckbWhiteBalance")->isChecked());
        moveTo(slider(*page, "sliderBrightness"), 80);
        combo(*page, "cbExposureEffect")->setCurrentIndex(3);
        box(*page, "ckbAiFraming")->setChecked(true);
        part<QPushButton>(*page, "btnVideoAdvanceRestore")->click();
        // Counts requests of any kind, so neither a read nor a write may have reached the KM89's
        // camera. It is plugged all the while, and a page that fell back to it would show up here.
        QCOMPARE(WebcamBench::requestsSince(m_bench.bench(), kKM89, mark), std::size_t(0));
        // The page goes on working by itself: the move to 80 shows in the label although nothing
        // was sent.
        QCOMPARE(labelText(*page, "lblBrightnessValue"), QStringLiteral("80"));
    }

private:
    // Builds a page the way a test needs it: an empty id means the plugged camera of that model,
    // and any other text is passed on as it stands, which is how tests get a page without a
    // camera. The caller owns the page, and it goes away with the test, also when a comparison
    // fails and returns early.
    std::unique_ptr<QWidget> open(const QString& pageClass, const QString& deviceId = {})
    {
        const QString id = deviceId.isEmpty() ? idOf(typeOf(pageClass)) : deviceId;
        std::unique_ptr<QWidget> page(PageFactory::create({pageClass, nullptr, {id}}));
        // The class name is compared too, so a test cannot run unnoticed against some other page
        // than the one it named.
        if (!page || page->metaObject()->className() != pageClass)
            qFatal("no page %s", qPrintable(pageClass));
        return page;
    }

    // Looks from the type back to the id. This works because each type is plugged once; with two
    // cameras of one model the result would be either of them.
    static QString idOf(TORV_DEVICE_TYPE type)
    {
        const DeviceRecognition::DeviceMap map = AppBench::deviceMap();
        return map.key(type);
    }

    // Finds the path by the serial inside it, whatever its case. No serial in kMembers is part of
    // another one: KM63T1, for instance, does not occur in KM63LT1 or KM63RT1. Keep it so when
    // adding a model, as the first match is taken.
    QString devicePath(const char* serial) const
    {
        for (const DeviceRecord& record : SdkDeviceLists::videoSources()) {
            if (record.path.contains(QLatin1String(serial), Qt::CaseInsensitive))
                return record.path;
        }
        qFatal("no video source for %s", serial);
    }

    // Cuts the six letters of "slider" off the name: sliderGain becomes lblGainValue. The result
    // is null for a slider without such a label, so callers have to test it.
    static QLabel* valueLabel(const QWidget& page, const QString& slider)
    {
        const QString name = QStringLiteral("lbl") + slider.mid(6) + QStringLiteral("Value");
        return page.findChild<QLabel*>(name);
    }

    // Every value and enabled state the page shows, and the value labels' texts.
    static QMap<QString, QString> snapshot(const QWidget& page)
    {
        // Keyed by object name, so widgets that share a name overwrite each other. Comparing two
        // snapshots shows a changed value, and for sliders also a changed enabled state or
        // visibility, but not a changed caption.
        QMap<QString, QString> values;
        for (const QSlider* control : page.findChildren<QSlider*>())
            values[control->objectName()] = QString::number(control->value()) + (control->isEnabled() ? "" : " off")
                + (control->isVisibleTo(&page) ? "" : " hidden");
        for (const QComboBox* control : page.findChildren<QComboBox*>())
            values[control->objectName()] = QString::number(control->currentIndex());
        for (const QCheckBox* control : page.findChildren<QCheckBox*>())
            values[control->objectName()] = control->isChecked() ? "1" : "0";
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            if (label->objectName().endsWith(QLatin1String("Value")))
                values[label->objectName()] = label->text();
        }
        return values;
    }

    // Tells the occupancy library which camera path is in use, by which process and by which
    // packaged applications. The library is loaded on the first call and kept for the rest of the
    // run. A failing QVERIFY in here records the failure and returns from this helper alone, not
    // from the calling test.
    void script(const char* path, const char* holder, const char* users)
    {
        if (!m_vistrel.isLoaded()) {
            m_vistrel.setFileName(QCoreApplication::applicationDirPath() + "/libVistrel.so");
            QVERIFY2(m_vistrel.load(), qPrintable(m_vistrel.errorString()));
        }
        using Script = void (*)(const char*, const char*, const char*);
        // resolve() looks the function up by its plain C name and returns null when it is missing.
        // The cast has to match the function's real parameters, since nothing checks it.
        const auto scriptCameras = reinterpret_cast<Script>(m_vistrel.resolve("fakeVistrelScript"));
        QVERIFY(scriptCameras);
        scriptCameras(path, holder, users);
    }

    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // Members are built in the order of their declaration, so the settings folder exists before
    // the bench. The two cameras given here are present from the start, and initTestCase adds the
    // others.
    AppBench m_bench{{{"KM89", kKM89}, {"KM87", kKM87}}, AppBench::Time::Virtual};
    // Serial to camera state, filled once in initTestCase and only read afterwards.
    std::map<std::string, json> m_startStates;
    // Destroying a QLibrary does not unload it, so code that still holds its functions is not cut
    // off when the test object goes away.
    QLibrary m_vistrel;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestWebcamInfoPage)
#include "test_webcam_info_page.moc"
