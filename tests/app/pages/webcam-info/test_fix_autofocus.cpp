#include "AppBench.h"
#include "LongWait.h"
#include "SettingsFolder.h"
#include "WebcamBench.h"

#include "pages/webcam-info/FixAutoFocusController.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/protocols/CameraControlProtocol.h"
#include "sim/protocols/FocusChipProtocol.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using nlohmann::json;

namespace {

// Serial of the one simulated camera; the bench is built with it, and faults, state changes and
// the call filter address the camera by it.
constexpr const char* kKM63R = "KM63RT1";
// Where the build puts the stand-in of the chip vendor's library: beside the program.
const QString kStandIn = QStringLiteral(ORDWELL_PROGRAM_DIR "/SunplusCamera_x64.so");

// Global because a Qt message handler is a plain function with no object to write to. init()
// empties it, so a test compares only its own messages.
QStringList g_messages;

// Once installed, this takes the place of the previous handler, so messages of other categories
// are dropped rather than printed. The category is tested for null before it is compared.
void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("ordwell.pages.webcam"))
        g_messages << message;
}

// What the chip and the camera's focus got, in order: "chip init", "chip get", "chip 32",
// "focus auto".
QStringList focusCalls(const Sim::Bench& bench, std::size_t from)
{
    // The loop below walks this local copy of the records, not the live log.
    const std::vector<Sim::CallRecord> records = const_cast<Sim::Bench&>(bench).callLog().records();
    QStringList calls;
    // A mark is an index into the log, so starting there leaves out whatever setup or opening a
    // page has caused.
    for (std::size_t index = from; index < records.size(); ++index) {
        const Sim::CallRecord& record = records[index];
        if (record.serial != kKM63R)
            continue;
        // A chip write is named by the last byte of its request in decimal: 0x20 gives "chip 32"
        // and 0x10 gives "chip 16". Of the camera control writes, those whose first byte is 14
        // count, and byte 5 tells auto (1) from manual. Calls of other kinds leave no entry.
        if (record.callKind == Sim::FocusChipProtocol::kInit)
            calls << QStringLiteral("chip init");
        else if (record.callKind == Sim::FocusChipProtocol::kGet)
            calls << QStringLiteral("chip get");
        else if (record.callKind == Sim::FocusChipProtocol::kSet)
            calls << QStringLiteral("chip %1").arg(record.request.back());
        else if (record.callKind == Sim::CameraControlProtocol::kSet && record.request[0] == 14)
            calls << (record.request[5] == 1 ? QStringLiteral("focus auto") : QStringLiteral("focus manual"));
    }
    return calls;
}

// Keeps the writes in their order, so a test need not know how often the register was read: "chip
// init", "chip get", "chip 16" becomes just "chip 16".
QStringList writesOnly(const QStringList& calls)
{
    QStringList writes;
    for (const QString& call : calls) {
        if (call != QLatin1String("chip init") && call != QLatin1String("chip get"))
            writes << call;
    }
    return writes;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and these rely on it: a test that needs
// the library missing must stand above theLibraryPlacedAfterAFailedLoadIsLoadedNext, one that
// needs it loaded below.
class TestFixAutoFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(collect);
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // Waits until the camera is listed, since open() takes the page's device id from this map.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 1, kLongWaitMs);
        // Taken once the camera is listed and before a test has touched it; init() goes back to
        // this state.
        m_start = m_bench.bench().device(kKM63R)->state();
        // The folder is still empty here, so the controller finds no library until a test copies
        // one in.
        FixAutoFocusController::setLibraryFolder(m_folder.path());
    }

    // Qt Test calls this before each test function and before each data row, so rows do not see
    // each other's register or focus mode.
    void init()
    {
        g_messages.clear();
        // A fault set with failAlways would otherwise last into the following tests.
        m_bench.bench().faults().clear();
        // Replaces the whole state, not single fields, so whatever a test or a page wrote is
        // undone.
        m_bench.bench().device(kKM63R)->updateState([this](json& state) { state = m_start; });
    }

    // The first tests run while the folder lacks the library: once loaded it stays.
    void withoutTheLibraryEveryOperationFails()
    {
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        // No register value in these tests is negative, so a state still at -1 shows that the call
        // left its argument alone.
        int state = -1;
        FixAutoFocusController::instance()->getCurrentState(state);
        FixAutoFocusController::instance()->setContinueAutoFocusMode();
        FixAutoFocusController::instance()->setOnceAutoFocusMode();
        QCOMPARE(state, -1);
        QCOMPARE(g_messages, (QStringList{"FixAutoFocusController::getCurrentState  Fail",
                                          "FixAutoFocusController::setContinueAutoFocusMode  Fail",
                                          "FixAutoFocusController::setOnceAutoFocusMode  Fail"}));
        // The unfiltered list is compared, so even an initialisation or a read of the chip would
        // fail the test.
        QCOMPARE(focusCalls(m_bench.bench(), mark), QStringList{});
    }

    // A KM63R in auto focus then shows the form: manual focus, the slider and Refocus.
    void theKM63RPageWorksWithoutTheLibrary()
    {
        auto page = open();
        // Index 0 is manual focus, 1 continuous auto focus and 2 one-shot focus.
        QCOMPARE(part<QComboBox>(*page, "cbVideoFocus")->currentIndex(), 0);
        QVERIFY(part<QSlider>(*page, "sliderVideoFocus")->isVisibleTo(page.get()));
        QVERIFY(part<QPushButton>(*page, "btnReautoFocus")->isVisibleTo(page.get()));
        // value(0) gives an empty string when nothing was logged, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(g_messages.value(0), QStringLiteral("FixAutoFocusController::getCurrentState  Fail"));
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        part<QComboBox>(*page, "cbVideoFocus")->setCurrentIndex(1);
        // The camera's own focus mode is still switched; just the chip write that comes first when
        // the library is there is absent.
        QCOMPARE(focusCalls(m_bench.bench(), mark), QStringList{"focus auto"});
    }

    // The library folder is still empty at this point, so a success could come only from the
    // search reaching the working directory.
    void aLibraryOnlyInTheCurrentFolderIsNotLoaded()
    {
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(kStandIn, elsewhere.filePath(QStringLiteral("SunplusCamera_x64.so"))));
        const QString before = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        int state = -1;
        FixAutoFocusController::instance()->getCurrentState(state);
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the process in a folder that is about to be deleted.
        QDir::setCurrent(before);
        QCOMPARE(state, -1);
        QCOMPARE(g_messages, QStringList{"FixAutoFocusController::getCurrentState  Fail"});
    }

    // Shows that a failed load is not remembered: the same instance fails, the file appears, and
    // the next call succeeds. From here on the library is loaded for the rest of the program.
    void theLibraryPlacedAfterAFailedLoadIsLoadedNext()
    {
        int state = -1;
        FixAutoFocusController::instance()->getCurrentState(state);
        QCOMPARE(state, -1);
        QVERIFY(QFile::copy(kStandIn, m_folder.filePath(QStringLiteral("SunplusCamera_x64.so"))));
        FixAutoFocusController::instance()->getCurrentState(state);
        // 0x20 is what the register holds in the camera's start state.
        QCOMPARE(state, 0x20);
        QCOMPARE(g_messages, (QStringList{"FixAutoFocusController::getCurrentState  Fail",
                                          "FixAutoFocusController::getCurrentState  OK"}));
    }

    // Each operation binds the library to the KM63R and reads the register again.
    void everyOperationInitialisesAndReads()
    {
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        int state = -1;
        FixAutoFocusController::instance()->getCurrentState(state);
        FixAutoFocusController::instance()->setOnceAutoFocusMode();
        // The first pair belongs to getCurrentState; the one-shot call repeats both steps before
        // its write instead of using the value just read.
        QCOMPARE(focusCalls(m_bench.bench(), mark), (QStringList{"chip init", "chip get", "chip init", "chip get", "chip 16"}));
        const std::vector<Sim::CallRecord> records = m_bench.bench().callLog().records();
        // The last call in the log ran on the test's own thread, so the controller did not hand it
        // to another one.
        QCOMPARE(records.back().thread, std::this_thread::get_id());
    }

    // With 0x11 or 0x21 neither operation writes. With 0x20 or 0x00 the wanted mode is written,
    // even where the register already holds it.
    void theSetOperationsFollowTheRegister_data()
    {
        QTest::addColumn<int>("registerValue");
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("0x20, continuous writes again") << 0x20 << true << QStringList{"chip 32"};
        QTest::newRow("0x20, one-shot") << 0x20 << false << QStringList{"chip 16"};
        QTest::newRow("0x11 holds, continuous") << 0x11 << true << QStringList{};
        QTest::newRow("0x11 holds, one-shot") << 0x11 << false << QStringList{};
        QTest::newRow("0x21 holds, continuous") << 0x21 << true << QStringList{};
        QTest::newRow("0x21 holds, one-shot") << 0x21 << false << QStringList{};
        QTest::newRow("0x00, continuous") << 0x00 << true << QStringList{"chip 32"};
    }

    void theSetOperationsFollowTheRegister()
    {
        QFETCH(int, registerValue);
        QFETCH(bool, continuous);
        QFETCH(QStringList, written);
        setRegister(registerValue);
        // Marked after the register is set up, so that only the operation's own calls are
        // compared.
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        if (continuous)
            FixAutoFocusController::instance()->setContinueAutoFocusMode();
        else
            FixAutoFocusController::instance()->setOnceAutoFocusMode();
        QCOMPARE(writesOnly(focusCalls(m_bench.bench(), mark)), written);
        const QString name = continuous ? QStringLiteral("FixAutoFocusController::setContinueAutoFocusMode")
                                        : QStringLiteral("FixAutoFocusController::setOnceAutoFocusMode");
        // The second message carries the value read before the write, in decimal: one-shot on 0x20
        // logs 32 although 16 is then written, and 0x11 logs 17.
        QCOMPARE(g_messages, (QStringList{name + "  OK", name + "  result =  " + QString::number(registerValue)}));
    }

    // A register that cannot be read decides nothing.
    void aFailedReadWritesNothing()
    {
        // Only the read fails; the library still loads and initialises, which is why OK is logged
        // below.
        m_bench.bench().faults().failAlways(kKM63R, Sim::FocusChipProtocol::kGet, {});
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        int state = 7;
        FixAutoFocusController::instance()->getCurrentState(state);
        FixAutoFocusController::instance()->setOnceAutoFocusMode();
        QCOMPARE(state, 7);
        QCOMPARE(writesOnly(focusCalls(m_bench.bench(), mark)), QStringList{});
        // OK here stands for the library being in place, not for a successful read. The set
        // operation adds a Fail for the read, while getCurrentState shows it by leaving its
        // argument at 7.
        QCOMPARE(g_messages, (QStringList{"FixAutoFocusController::getCurrentState  OK",
                                          "FixAutoFocusController::setOnceAutoFocusMode  OK",
                                          "FixAutoFocusController::setOnceAutoFocusMode  Fail"}));
    }

    // The camera's focus mode and the chip's register choose the mode shown.
    void theFocusRowFollowsModeAndRegister_data()
    {
        QTest::addColumn<int>("mode");  // 1 auto, 2 manual, 0 the camera has no automatic focus
        QTest::addColumn<int>("registerValue");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("sliderShown");
        QTest::addColumn<bool>("sliderEnabled");
        QTest::addColumn<bool>("refocusShown");
        // The camera's mode is decided first: with the same register value 0x20, manual gives
        // index 0 and auto gives index 1 in the next row.
        QTest::newRow("manual") << 2 << 0x20 << 0 << true << true << false;
        QTest::newRow("auto, continuous") << 1 << 0x20 << 1 << true << false << false;
        QTest::newRow("auto, one-shot") << 1 << 0x10 << 2 << false << false << true;
        QTest::newRow("auto, cleared") << 1 << 0x00 << 2 << false << false << true;
        // For these two values the row stays as the form builds it, with slider and Refocus both
        // shown, just as when the library is missing.
        QTest::newRow("auto, 0x11 keeps the form") << 1 << 0x11 << 0 << true << true << true;
        QTest::newRow("auto, 0x21 keeps the form") << 1 << 0x21 << 0 << true << true << true;
    }

    void theFocusRowFollowsModeAndRegister()
    {
        QFETCH(int, mode);
        QFETCH(int, registerValue);
        QFETCH(int, index);
        QFETCH(bool, sliderShown);
        QFETCH(bool, sliderEnabled);
        QFETCH(bool, refocusShown);
        setRegister(registerValue);
        // Both the mode and the register must be in place before open(), because the page reads
        // them while it is being built.
        WebcamBench::setControl(m_bench.bench(), kKM63R, "focus", {{"auto", mode == 1}});
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        auto page = open();
        QCOMPARE(part<QComboBox>(*page, "cbVideoFocus")->currentIndex(), index);
        QCOMPARE(part<QSlider>(*page, "sliderVideoFocus")->isVisibleTo(page.get()), sliderShown);
        QCOMPARE(part<QSlider>(*page, "sliderVideoFocus")->isEnabled(), sliderEnabled);
        QCOMPARE(part<QPushButton>(*page, "btnReautoFocus")->isVisibleTo(page.get()), refocusShown);
        // Showing the focus row may read the chip but must not write to the chip or the camera.
        QCOMPARE(writesOnly(focusCalls(m_bench.bench(), mark)), QStringList{});
    }

    // The chip's register is written before the camera's focus mode.
    void choosingAModeWritesTheRegisterFirst_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("sliderShown");
        QTest::newRow("auto focus") << 0 << 1 << QStringList{"chip 32", "focus auto"} << true;
        QTest::newRow("fixed focus") << 0 << 2 << QStringList{"chip 16", "focus auto"} << false;
        // Going to manual leaves the chip's register alone.
        QTest::newRow("manual focus") << 2 << 0 << QStringList{"focus manual"} << true;
    }

    void choosingAModeWritesTheRegisterFirst()
    {
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(QStringList, written);
        QFETCH(bool, sliderShown);
        WebcamBench::setControl(m_bench.bench(), kKM63R, "focus", {{"auto", from != 0}});
        // Together with the line above this yields the wanted starting index: manual gives 0, auto
        // with 0x10 gives 2, and auto with 0x20 would give 1.
        setRegister(from == 2 ? 0x10 : 0x20);
        auto page = open();
        // Confirms the starting point; choosing an index the box already has would emit no change
        // and so write nothing.
        QCOMPARE(part<QComboBox>(*page, "cbVideoFocus")->currentIndex(), from);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        part<QComboBox>(*page, "cbVideoFocus")->setCurrentIndex(index);
        QCOMPARE(writesOnly(focusCalls(m_bench.bench(), mark)), written);
        QCOMPARE(part<QSlider>(*page, "sliderVideoFocus")->isVisibleTo(page.get()), sliderShown);
        QCOMPARE(part<QPushButton>(*page, "btnReautoFocus")->isVisibleTo(page.get()), !sliderShown);
    }

    void refocusAsksForOneMoreOneShotFocus()
    {
        // The register is all that needs setting, as the start state restored by init() already
        // has the camera in auto focus.
        setRegister(0x10);
        auto page = open();
        QCOMPARE(part<QComboBox>(*page, "cbVideoFocus")->currentIndex(), 2);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        part<QPushButton>(*page, "btnReautoFocus")->click();
        // 16 is written although the register already holds 0x10, and the camera's focus mode is
        // not sent again.
        QCOMPARE(writesOnly(focusCalls(m_bench.bench(), mark)), QStringList{"chip 16"});
        QCOMPARE(part<QComboBox>(*page, "cbVideoFocus")->currentIndex(), 2);
    }

    void theFocusRestoreSendsNothingWhileAutoFocusIsShown()
    {
        setRegister(0x20);
        auto page = open();
        QCOMPARE(part<QComboBox>(*page, "cbVideoFocus")->currentIndex(), 1);
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        part<QPushButton>(*page, "btnVideoFocusRestore")->click();
        // Compared without writesOnly, so not even a read of the chip is allowed.
        QCOMPARE(focusCalls(m_bench.bench(), mark), QStringList{});
    }

private:
    // Finds a child by type and object name at any depth. A missing one ends the program, so
    // callers use the result without a null check.
    template <class Widget>
    static Widget* part(const QWidget& page, const char* name)
    {
        auto* widget = page.findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s on the page", name);
        return widget;
    }

    // Looks up the device id by its model and builds the page for it. The caller owns the page,
    // which is gone by the end of the test function, before init() resets the camera for the next
    // one.
    static std::unique_ptr<QWidget> open()
    {
        const QString id = AppBench::deviceMap().key(TORV_DEVICE_KM63R);
        std::unique_ptr<QWidget> page(PageFactory::create({QStringLiteral("WidgetKM63RDevInfo"), nullptr, {id}}));
        if (!page || !page->inherits("WidgetKM63RDevInfo"))
            qFatal("no KM63R page");
        return page;
    }

    // Changes the simulated camera directly, not through the controller. An open page is not told,
    // so call it before open() or before the operation under test.
    void setRegister(int value)
    {
        m_bench.bench().device(kKM63R)->updateState([value](json& state) { state["focusChipRegister"] = value; });
    }

    // Members are built in this order and destroyed in reverse, so the settings folder and the
    // library folder outlive the bench.
    SettingsFolder m_settings;
    LanguageCatalogues m_catalogues;
    QTemporaryDir m_folder;
    AppBench m_bench{{{"KM63R", kKM63R}}, AppBench::Time::Virtual};
    json m_start;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFixAutoFocus)
#include "test_fix_autofocus.moc"
