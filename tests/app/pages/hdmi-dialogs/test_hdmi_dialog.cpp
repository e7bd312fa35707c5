/*
 * Drives the HDMI compatibility dialog of the VX48G2 against a simulated bench device and checks
 * what the dialog shows, which calls it sends to the device and when it ends. A typical test puts
 * a state into the device, opens the dialog so that it reads that state, works the widgets and
 * then steps a manual clock through the write delay and the closing wait. The bench's call log
 * tells which device calls were made, and a second dialog or the device state tells what the
 * device kept. The bench, the clock and the SDK session are shared by the whole class, so the
 * device states recorded at the start are put back before each test function and data row.
 */
#include "AppBench.h"
#include "BenchStates.h"
#include "DialogParts.h"
#include "EdidDecode.h"
#include "HdmiDialogFixture.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgVX48G2Hdmi.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgHdmiInfo.h"
#include "widgets/DlgWaitingMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/FaultPlan.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace DialogParts;
using namespace HdmiDialogFixture;
using namespace HdmiDialogFixture::Views;
using nlohmann::json;

namespace {

// The bench device, the call log queries and the fault plan are all addressed by this one serial,
// so it has to be the same in each of them.
constexpr auto kSerial = "G2D1";
// Times are in milliseconds and count from the click that starts a write. The closing waits below
// run from that same click, not from the write, so after reaching 200 a test advances by the wait
// minus 200 minus 1, for example 10000 - 200 - 1 = 9799, and expects the dialog to be open still.
constexpr auto kFirstWrite = 200;
constexpr auto kApplyWait = 10000;
constexpr auto kHdmiWait = 12000;

// What the chip is told to change: the EDID table, the default table (the HDMI version), the
// EDID mode and the USB descriptor images.
const QStringList kWriteKinds{"chip.AT_EDID_Flash_Set_table", "chip.AT_EDID_Flash_Set_Default_table",
                              "chip.AT_EDID_Set_EDID_mode", "chip.burnUSBDesription"};
const QString kSetTable = QStringLiteral("chip.AT_EDID_Flash_Set_table");
// A read, so it is not one of kWriteKinds; tests look for it in the full list of calls instead.
const QString kGetTable = QStringLiteral("chip.AT_EDID_Flash_Get_table");
const QString kBurn = QStringLiteral("chip.burnUSBDesription");

// The chip's tables by HDMI version: 0 is 2.1 at 144 Hz (with DisplayID timings), 1 is 2.1 at
// 120 Hz, 6 is 2.0 (the device's default here); 7 is no table of a version.
constexpr int kTable144Hz = 0;
constexpr int kTable120Hz = 1;
constexpr int kTable20 = 6;

// The slot number, 0 to 4, is the end of the widget's object name, so renaming these buttons in
// the form breaks the lookup.
QPushButton* copyButton(const QWidget& dialog, int slot)
{
    return part<QPushButton>(dialog, QStringLiteral("btnCopyEDID_%1").arg(slot));
}

// The supported timings of the chip at HDMI 2.0, in its order.
const QList<TimingSpec> kSupported20 = {{1920, 1080, 120}, {1920, 1080, 144}, {1920, 1080, 240}, {2560, 1080, 144},
                                        {2560, 1440, 60},  {2560, 1440, 100}, {2560, 1440, 120}, {2560, 1440, 144},
                                        {3440, 1440, 60},  {3440, 1440, 100}, {3840, 2160, 60}};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test of its own: it fills the rows for the slot of the same name, which then runs once for
// each row. The plain private functions at the end are helpers and are not run as tests.
class TestHdmiDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the tests; if a check fails here, Qt Test runs none of them. The SDK has
    // to be started first, because the test then waits for the device to turn up in the device map
    // and takes its key as the id that open() uses.
    void initTestCase()
    {
        // The tests find combo entries and compare labels by their English texts, such as "32
        // inch", so the language is fixed before a dialog is built.
        startInEnglish(m_folder, m_catalogues);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 1, kLongWaitMs);
        m_id = AppBench::deviceMap().keys().value(0);
        // Recorded once the device is there and before a test has changed it, so that init() has a
        // known state to go back to.
        m_states.keep(m_bench.bench());
    }

    // Qt Test calls this before each test function and also before each data row, so a table or
    // mode changed by one row does not reach the next.
    void init()
    {
        m_states.restore(m_bench.bench());
    }

    // Opening reads the mode, the version and the timings and writes nothing, the first HDMI
    // selection included.
    void openingOnlyReads()
    {
        // The 120 Hz table differs both from the device's default, 2.0, and from 2.1(144Hz), the
        // entry shown when the version can't be read. The combo text checked below therefore shows
        // that the value read was used.
        setVersionTable(kTable120Hz);
        const auto dialog = open();
        const QStringList seen = calls(m_bench.bench(), kSerial);
        QVERIFY(seen.contains(QStringLiteral("chip.AT_EDID_Get_EDID_mode")));
        QVERIFY(seen.contains(QStringLiteral("chip.AT_EDID_Flash_Get_Default_table")));
        QVERIFY(seen.contains(QStringLiteral("chip.AT_EDID_Flash_Get_table")));
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
        QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->currentText(), QStringLiteral("2.1(120Hz)"));
        QCOMPARE(part<QLabel>(*dialog, "lblAddRes")->text(), QStringLiteral("Add VX48G2 Resolution and Refresh Rate:"));
    }

    void showsTheDeviceTimings_data()
    {
        QTest::addColumn<QList<TimingSpec>>("active");
        QTest::addColumn<bool>("vrr");
        QTest::addColumn<QStringList>("slotLabels");
        QTest::addColumn<int>("enabledSlots");
        // Three timings fill slots 0 to 2. The two slots left over have an empty text and are
        // disabled.
        QTest::addRow("three") << QList{k1080p60, k720p60, k2160p30} << false
                               << QStringList{timingText(k1080p60), timingText(k720p60), timingText(k2160p30), "", ""} << 3;
        QTest::addRow("five") << QList{k1080p60, k720p60, k2160p30, k1440p60, k1080p120} << false
                              << textsOf({k1080p60, k720p60, k2160p30, k1440p60, k1080p120}) << 5;
        // With VRR on, the fifth slot shows the VRR label in place of its timing and is disabled,
        // so 4 slots stay enabled. The timing itself is not lost: the copy page's fifth button and
        // the preferred combo still show it.
        QTest::addRow("five with VRR") << QList{k1080p60, k720p60, k2160p30, k1440p60, k1080p120} << true
                                       << (textsOf({k1080p60, k720p60, k2160p30, k1440p60})
                                           << QStringLiteral("VRR(Variable Refresh Rate)"))
                                       << 4;
    }

    void showsTheDeviceTimings()
    {
        QFETCH(QList<TimingSpec>, active);
        QFETCH(bool, vrr);
        QFETCH(QStringList, slotLabels);
        QFETCH(int, enabledSlots);
        // The image has to be in the device before the dialog is built, since opening reads it.
        // The two numbers are the screen's width and height in centimetres.
        setImage(kTable20, edidImage(active, 60, 34, vrr));
        const auto dialog = open();
        QCOMPARE(slotTexts(*dialog), slotLabels);
        for (int slot = 0; slot < 5; ++slot) {
            // Enabled slots form one block from slot 0, so a count is enough to describe them:
            // with 3, slots 0, 1 and 2 are enabled and 3 and 4 are not. Slot 0 is the one checked
            // at the start.
            QCOMPARE(slotButton(*dialog, slot)->isEnabled(), slot < enabledSlots);
            QCOMPARE(slotButton(*dialog, slot)->isChecked(), slot == 0);
            QCOMPARE(copyButton(*dialog, slot)->text(), slot < active.size() ? timingText(active.at(slot)) : QString());
        }
        // Without preferred-only timings the combo offers the active timings; the list the
        // supported ones that are not active.
        QCOMPARE(comboTexts(part<QComboBox>(*dialog, "cbPerferResolution")), textsOf(active));
        QStringList replaceable = textsOf(kSupported20);
        // An active timing that is not among the supported ones removes nothing, and the rest keep
        // the chip's order, which the list is expected to follow.
        for (const QString& text : textsOf(active))
            replaceable.removeAll(text);
        QCOMPARE(listTexts(*dialog), replaceable);
        // Both buttons start disabled: Apply waits for a change to the timings or the size, and
        // Swap waits for a row to be chosen in the list.
        QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
        QVERIFY(!part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
    }

    // At 2.1 (144 Hz) the device offers preferred-only timings: the combo lists the active
    // ones, then those, and shows the device's preferred one.
    void offersThePreferredOnlyTimings()
    {
        setVersionTable(kTable144Hz);
        const auto dialog = open();
        auto* combo = part<QComboBox>(*dialog, "cbPerferResolution");
        const QStringList active = textsOf({{3840, 2160, 60}, {2560, 1440, 60}, {1920, 1080, 240}, {2560, 1440, 120}});
        const QStringList preferredOnly = textsOf(
            {{1920, 1080, 144}, {1920, 1080, 360}, {2560, 1440, 144}, {2560, 1440, 240}, {3440, 1440, 120}, {3840, 2160, 144}});
        QCOMPARE(comboTexts(combo), active + preferredOnly);
        QCOMPARE(combo->currentText(), timingText({2560, 1440, 144}));

        // A preferred-only timing stays out of the slots, and Apply sends it as the preferred one.
        combo->setCurrentIndex(active.size() + 3);
        QCOMPARE(slotTexts(*dialog).mid(0, 4), active);
        QCOMPARE(combo->currentText(), timingText({2560, 1440, 240}));
        applyAndWait(*dialog);
        // The text comes from a newly built dialog that reads the device again, so it shows what
        // was stored and not what the first dialog's combo still holds.
        QCOMPARE(preferredTextAfterReopen(), timingText({2560, 1440, 240}));

        // An active one moves into slot 0, and the preferred list sent is empty: the first
        // active timing is the preferred one.
        const auto again = open();
        auto* choice = part<QComboBox>(*again, "cbPerferResolution");
        // Index 2 is an active timing, so it changes places with slot 0: 1920x1080 at 240 Hz goes
        // to slot 0 and 3840x2160 at 60 Hz to slot 2.
        choice->setCurrentIndex(2);
        QCOMPARE(slotButton(*again, 0)->text(), timingText({1920, 1080, 240}));
        QCOMPARE(slotButton(*again, 2)->text(), timingText({3840, 2160, 60}));
        QCOMPARE(choice->currentText(), timingText({1920, 1080, 240}));
        applyAndWait(*again);
        const auto reread = open();
        QCOMPARE(slotButton(*reread, 0)->text(), timingText({1920, 1080, 240}));
    }

    // Without preferred-only timings, choosing the third entry moves it to slot 0 and the first
    // timing to slot 2; the combo then shows it first.
    void preferredEntryMovesToTheFirstSlot()
    {
        setImage(kTable20, edidImage({k1080p60, k720p60, k2160p30}, 60, 34));
        const auto dialog = open();
        auto* combo = part<QComboBox>(*dialog, "cbPerferResolution");
        combo->setCurrentIndex(2);
        QCOMPARE(slotTexts(*dialog).mid(0, 3), textsOf({k2160p30, k720p60, k1080p60}));
        QCOMPARE(comboTexts(combo), textsOf({k2160p30, k720p60, k1080p60}));
        // The combo is filled again in slot order, so the chosen timing is now entry 0 although
        // entry 2 was picked. An index kept from before the choice would name another timing.
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
    }

    // Swap puts the replaced timing into the list at the chosen row, which stays selected, and
    // the checked slot stays.
    void swapKeepsTheRowSelected()
    {
        setImage(kTable20, edidImage({k1080p60, k720p60, k2160p30}, 60, 34));
        const auto dialog = open();
        // Taken before the swap, because afterwards row 4 holds the timing that came out of the
        // slot.
        const QStringList before = listTexts(*dialog);
        slotButton(*dialog, 1)->click();
        // Checking a slot is not enough for Swap: it also needs a list row, which the next click
        // supplies.
        QVERIFY(!part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
        clickRow(*dialog, 4);
        QVERIFY(part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
        part<QPushButton>(*dialog, "btnEDIDSwitch")->click();
        QCOMPARE(slotButton(*dialog, 1)->text(), before.at(4));
        QCOMPARE(listTexts(*dialog).at(4), timingText(k720p60));
        QCOMPARE(part<QListWidget>(*dialog, "listWidgetAllExtEDID")->currentRow(), 4);
        QVERIFY(slotButton(*dialog, 1)->isChecked());
        QVERIFY(part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
        // Slot 1 and entry 1 of the combo show the same active timing, so the swap has to change
        // both. The device is not touched until Apply, which the empty write list confirms.
        QCOMPARE(comboTexts(part<QComboBox>(*dialog, "cbPerferResolution")).at(1), before.at(4));
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
    }

    // Apply writes once, 200 ms after the click, and ends the dialog with 1 at 10 s; the
    // image then carries the applied timings and size and passes edid-decode's check.
    void applyWritesOnceThenEnds()
    {
        const auto dialog = open();
        QSignalSpy debugState(dialog.get(), &DlgVX48G2Hdmi::notifyDebugState);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        const QStringList slotsBefore = slotTexts(*dialog);
        slotButton(*dialog, 3)->click();
        clickRow(*dialog, 0);
        part<QPushButton>(*dialog, "btnEDIDSwitch")->click();
        auto* size = part<QComboBox>(*dialog, "cbMonitorSize");
        // The entry is found by its text, so its place in the list may change without breaking the
        // test. Choosing it sets the size that is checked in the image bytes below.
        size->setCurrentIndex(size->findText(QStringLiteral("32 inch")));
        // Cleared just before the click, so that the write lists below hold only what Apply
        // causes.
        m_bench.bench().callLog().clear();
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        // The signal and the waiting box come with the click itself, before time has moved and
        // before the device is written.
        QCOMPARE(debugState.count(), 1);
        QCOMPARE(visibleWaitingBoxes(*dialog), 1);
        // Each time is pinned from both sides: after 199 ms there is no write and the next
        // millisecond brings it. Then 9799 ms more lead to 9999 with the dialog still open, and
        // the last one reaches 10000 and ends it.
        m_time.advance(kFirstWrite - 1);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
        m_time.advance(1);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{kSetTable});
        m_time.advance(kApplyWait - kFirstWrite - 1);
        QCOMPARE(finished.count(), 0);
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
        QCOMPARE(visibleWaitingBoxes(*dialog), 0);
        // Compared again after the whole wait, so a repeated write between 200 ms and 10 s would
        // be noticed.
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{kSetTable});

        const Bytes image = tableImage(kTable20);
        // Bytes 21 and 22 of an EDID base block hold the screen's width and height in whole
        // centimetres. The "32 inch" entry stands for 71 by 40.
        QCOMPARE(int(image[21]), 71);
        QCOMPARE(int(image[22]), 40);
        // Each 128-byte block of an EDID ends in a checksum byte that makes the block's sum a
        // multiple of 256. New timings and a new size change that sum, so the checksums have to be
        // worked out again before the image is written.
        QVERIFY2(EdidDecode::check(image).checksumsValid(), EdidDecode::check(image).output().c_str());
        const auto reread = open();
        // Row 0 of the list, 1920x1080 at 120 Hz, was swapped into the checked slot 3. The three
        // slots before it must come back as they were.
        QCOMPARE(slotTexts(*reread).at(3), timingText(kSupported20.at(0)));
        QCOMPARE(slotTexts(*reread).mid(0, 3), slotsBefore.mid(0, 3));
    }

    void restoreDeclinedWritesNothing()
    {
        const auto dialog = open();
        dialog->show();
        QSignalSpy debugState(dialog.get(), &DlgVX48G2Hdmi::notifyDebugState);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // Set up before the click, because the question opens while the click is being handled and
        // has to be answered from there.
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Do you want to restore the device's default settings?"),
                                          QStringLiteral("btnCancle"));
        part<QPushButton>(*dialog, "btnEDIDDefault")->click();
        // The signal goes out for the click even when the question is declined, so it must not be
        // taken as a sign that something was written.
        QCOMPARE(debugState.count(), 1);
        // Twice the closing wait, 20 s, passes, so that a delayed write or a delayed end of the
        // dialog would have happened by now.
        m_time.advance(kApplyWait * 2);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog->isVisible());
    }

    void restoreConfirmedRestoresThenEnds()
    {
        // The device gets timings of the test's own first, so that the default timings found later
        // can be put down to the restore.
        setImage(kTable20, edidImage({k1080p60, k720p60, k2160p30, k1440p60}, 60, 34));
        const auto dialog = open();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        m_bench.bench().callLog().clear();
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnOk"));
        part<QPushButton>(*dialog, "btnEDIDDefault")->click();
        m_time.advance(kFirstWrite - 1);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
        m_time.advance(1);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{kSetTable});
        // This second dialog is opened at 200 ms while the first is still waiting. It finds the
        // default timings already, so they are on the device long before the first dialog ends at
        // 10 s.
        const auto restored = open();
        QCOMPARE(slotTexts(*restored).mid(0, 4),
                 textsOf({{3840, 2160, 60}, {2560, 1440, 60}, {1920, 1080, 240}, {2560, 1440, 120}}));
        m_time.advance(kApplyWait - kFirstWrite - 1);
        QCOMPARE(finished.count(), 0);
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
    }

    // A radio writes its mode at once, also when it is already chosen, and shows its page.
    void modeRadiosWriteAtOnce()
    {
        const auto dialog = open();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        auto* pages = part<QStackedWidget>(*dialog, "stackedWidget");
        QCOMPARE(pages->currentIndex(), 1);
        // Each row gives a radio, the mode number the chip must then hold and the page shown. Copy
        // has page 0 to itself, while local and merge share page 1. Copy comes twice because a
        // radio that is already chosen sends no toggled signal, only clicked, and the second click
        // has to write as well.
        const struct {
            const char* radio;
            int chipMode;
            int page;
        } clicks[] = {{"rbCopy", 1, 0}, {"rbCopy", 1, 0}, {"rbLocal", 0, 1}, {"rbMerge", 4, 1}};
        for (const auto& click : clicks) {
            // Cleared for each click, so the list below must hold exactly one write and the table
            // read must belong to this click.
            m_bench.bench().callLog().clear();
            part<QRadioButton>(*dialog, click.radio)->click();
            QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{QStringLiteral("chip.AT_EDID_Set_EDID_mode")});
            QCOMPARE(device().state()["edidMode"].get<int>(), click.chipMode);
            QCOMPARE(pages->currentIndex(), click.page);
            QVERIFY(calls(m_bench.bench(), kSerial).contains(QStringLiteral("chip.AT_EDID_Flash_Get_table")));
            // The timings were just read again from the device, so there is no change for Apply to
            // send.
            QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
        }
        QCOMPARE(finished.count(), 0);
    }

    // Switching from copy to merge reloads the timings and reselects the size entry.
    void mergeReloadsWhatTheDeviceHolds()
    {
        const auto dialog = open();
        part<QRadioButton>(*dialog, "rbCopy")->click();
        // The device is changed behind the open dialog, so the new timings and size can appear
        // only if the merge click reads them again. The old size was another one; 53 by 30 cm
        // belongs to the "24 inch" entry.
        setImage(kTable20, edidImage({k1080p60, k720p60, k2160p30}, 53, 30));
        part<QRadioButton>(*dialog, "rbMerge")->click();
        QCOMPARE(copyButton(*dialog, 2)->text(), timingText(k2160p30));
        QCOMPARE(part<QComboBox>(*dialog, "cbMonitorSize")->currentText(), QStringLiteral("24 inch"));
        QCOMPARE(comboTexts(part<QComboBox>(*dialog, "cbPerferResolution")), textsOf({k1080p60, k720p60, k2160p30}));
        QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
    }

    void sizeOfTheDevice_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("editable");
        // The entry follows from width and height together: 53 by 30 matches a listed size, and
        // its fields are locked. 50 by 30 matches none and 0 by 0 is no size, so both show as
        // Custom with fields that can be edited.
        QTest::addRow("24 inch") << 53 << 30 << "24 inch" << false;
        QTest::addRow("custom") << 50 << 30 << "Custom" << true;
        QTest::addRow("none") << 0 << 0 << "Custom" << true;
    }

    void sizeOfTheDevice()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, entry);
        QFETCH(bool, editable);
        setImage(kTable20, edidImage({k1080p60, k720p60, k2160p30}, width, height));
        const auto dialog = open();
        auto* widthField = part<QLineEdit>(*dialog, "edScreenW");
        auto* heightField = part<QLineEdit>(*dialog, "edScreenH");
        auto* apply = part<QPushButton>(*dialog, "btnEDIDApply");
        QCOMPARE(part<QComboBox>(*dialog, "cbMonitorSize")->currentText(), entry);
        // The field shows its number with a unit, so the unit and the blanks around the number are
        // removed before comparing.
        QCOMPARE(widthField->text().remove(QStringLiteral(" cm")).trimmed(), QString::number(width));
        QCOMPARE(heightField->text().remove(QStringLiteral(" cm")).trimmed(), QString::number(height));
        QCOMPARE(widthField->isEnabled(), editable);
        QCOMPARE(heightField->isEnabled(), editable);
        QVERIFY(!apply->isEnabled());
        if (!editable)
            return;
        // Choosing Custom again keeps Apply as the stored size says.
        auto* size = part<QComboBox>(*dialog, "cbMonitorSize");
        // Choosing the entry that is already current sends no change signal, so the test goes to
        // entry 0 first and then back to Custom, the last entry. With 50 by 30 stored Apply is
        // then enabled; with 0 by 0 it stays disabled.
        size->setCurrentIndex(0);
        size->setCurrentIndex(size->count() - 1);
        QCOMPARE(apply->isEnabled(), width > 0 && height > 0);
    }

    // Only the edited field is judged; 256 cm or more becomes 255 cm.
    void typedSizes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("applyEnabled");
        // One EDID size byte can hold 255 at most. So 300 and 256 are both shown as 255, 255 stays
        // as typed, and Apply is enabled for all three.
        QTest::addRow("height 300") << "edScreenH" << "300" << "255 cm" << true;
        QTest::addRow("height 256") << "edScreenH" << "256" << "255 cm" << true;
        QTest::addRow("height 255") << "edScreenH" << "255" << "255 cm" << true;
        QTest::addRow("height 0") << "edScreenH" << "0" << "0 cm" << false;
        // The device starts at 0 by 0, so the height is still 0 here. Apply is enabled all the
        // same, because the width is the field that was edited.
        QTest::addRow("width 70 beside height 0") << "edScreenW" << "70" << "70 cm" << true;
    }

    void typedSizes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, applyEnabled);
        // A stored size of 0 by 0 opens the dialog on Custom, where the two fields can be edited.
        // With a listed size they would be disabled and take no keys.
        setImage(kTable20, edidImage({k1080p60, k720p60, k2160p30}, 0, 0));
        const auto dialog = open();
        dialog->show();
        auto* edit = part<QLineEdit>(*dialog, field);
        edit->selectAll();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Puts the cursor at the start of the field, so that the typed digits begin in front of
        // the unit.
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text().simplified(), shown);
        QCOMPARE(part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled(), applyEnabled);
    }

    void versionOfTheDevice_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("shown");
        QTest::addRow("2.1 at 120 Hz") << kTable120Hz << false << "2.1(120Hz)";
        QTest::addRow("2.0") << kTable20 << false << "2.0";
        QTest::addRow("no version") << 7 << false << "2.1(144Hz)";
        // The device holds 2.0 here, so 2.1(144Hz) can't come from a successful read. A failed
        // read and a table without a version end at the same entry.
        QTest::addRow("failed read") << kTable20 << true << "2.1(144Hz)";
    }

    void versionOfTheDevice()
    {
        QFETCH(int, table);
        QFETCH(bool, readFails);
        QFETCH(QString, shown);
        setVersionTable(table);
        // Set before opening, because the version is read while the dialog is being built. The
        // count of 1 lets only the next such call fail.
        if (readFails)
            m_bench.bench().faults().failNext(kSerial, "chip.AT_EDID_Flash_Get_Default_table", 1, {});
        const auto dialog = open();
        QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->currentText(), shown);
        // The entry shown may differ from what the device holds, as in the last two rows. Showing
        // it must not count as a choice by the user and must not be written back.
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
    }

    void versionChangeBurnsItsImages_data()
    {
        QTest::addColumn<QString>("entry");
        // The names stand in the order of burning: a name's place in the list, 0 or 1, is also the
        // value expected with its burn.
        QTest::addColumn<QStringList>("images");
        QTest::addRow("2.0") << "2.0"
                             << QStringList{"USB_DT_SSP_2.0_index0_mjpeg4kp60.bin", "USB_DT_SSP_2.0_index1_mjpeg4kp144.bin"};
        QTest::addRow("1.4") << "1.4"
                             << QStringList{"USB_DT_SSP_index0_mjpeg4kp60.bin", "USB_DT_SSP_index1_mjpeg4kp144.bin"};
    }

    // The version is written at 200 ms with the two descriptor images of kind 3, the event
    // queued, and the dialog ends with 1 at 12 s.
    void versionChangeBurnsItsImages()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, images);
        // Starts from a version that neither row chooses, since picking the current entry again
        // would send no change signal and start nothing.
        setVersionTable(kTable120Hz);
        const auto dialog = open();
        QSignalSpy debugState(dialog.get(), &DlgVX48G2Hdmi::notifyDebugState);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // The analytics object is shared by the whole program and may hold events from earlier
        // tests, so only those queued after this count are looked at.
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
        auto* combo = part<QComboBox>(*dialog, "cbHdmiVersion");
        combo->setCurrentIndex(combo->findText(entry));
        QCOMPARE(debugState.count(), 1);
        m_time.advance(kFirstWrite);
        // The list must hold just the two burns of this change, which relies on init() putting the
        // device state back before each row.
        const json burns = device().state()["usbDescriptions"];
        QCOMPARE(int(burns.size()), 2);
        for (int index = 0; index < 2; ++index) {
            // The path starts at the program's own folder, so the images are found whatever the
            // working directory is.
            QCOMPARE(QString::fromStdString(burns[index]["text"].get<std::string>()),
                     QCoreApplication::applicationDirPath() + QStringLiteral("/usb/") + images.at(index));
            QCOMPARE(burns[index]["kind"].get<int>(), 3);
            QCOMPARE(burns[index]["value"].get<int>(), index);
        }
        const auto queued = DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(events);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.at(0).name, AnalyticsKeys::HdmiVersion);
        QCOMPARE(queued.at(0).params, (QMap<QString, QString>{{AnalyticsKeys::Value, entry}}));
        // The version change has the longer wait: 200 + 11799 = 11999 ms pass with the dialog
        // open, and the next millisecond ends it.
        m_time.advance(kHdmiWait - kFirstWrite - 1);
        QCOMPARE(finished.count(), 0);
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
        const auto reread = open();
        QCOMPARE(part<QComboBox>(*reread, "cbHdmiVersion")->currentText(), entry);
    }

    // A device call that fails changes nothing of what the dialog does, and nothing says so: a
    // write's wait still ends the dialog with 1; a version write or a burn that fails still has
    // both images burnt and the event queued; a mode write that fails still switches the page and
    // reads the timings again; a timing read that fails leaves the slots and the combo empty.
    void deviceFaults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("endsAtMs");  // -1: stays open
        const QString versionWrite = QStringLiteral("chip.AT_EDID_Flash_Set_Default_table");
        QTest::addRow("apply, table write") << "apply" << kSetTable << kApplyWait;
        // Apply also reads the table. If that read fails, the stored table stays as it was, yet
        // the dialog still ends with 1 at 10 s.
        QTest::addRow("apply, table read") << "apply" << kGetTable << kApplyWait;
        QTest::addRow("restore, table write") << "restore" << kSetTable << kApplyWait;
        QTest::addRow("hdmi, version write") << "hdmi" << versionWrite << kHdmiWait;
        QTest::addRow("hdmi, burn") << "hdmi" << kBurn << kHdmiWait;
        QTest::addRow("mode, mode write") << "mode" << QStringLiteral("chip.AT_EDID_Set_EDID_mode") << -1;
        QTest::addRow("mode, table read") << "mode" << kGetTable << -1;
        QTest::addRow("open, table read") << "open" << kGetTable << -1;
    }

    void deviceFaults()
    {
        QFETCH(QString, action);
        QFETCH(QString, failing);
        QFETCH(int, endsAtMs);
        // Opening reads the timings while the dialog is built, so for this action the fault has to
        // be in place earlier. The other actions need a dialog that opened with its timings and
        // get the fault further down.
        if (action == QLatin1String("open"))
            m_bench.bench().faults().failAlways(kSerial, failing.toStdString(), {});
        const auto dialog = open();
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
        // Taken from the simulated device's state and not through a chip call, so a failing table
        // read does not affect the comparison.
        const Bytes before = tableImage(kTable20);
        // No answer is set up with whenModalOpens in this test, so the recorder has to exist
        // before the click that asks the restore question.
        ModalRecorder boxes;
        m_bench.bench().faults().failAlways(kSerial, failing.toStdString(), {});
        // Removes the calls made by opening, so that the failing call found below must come from
        // the action.
        m_bench.bench().callLog().clear();
        if (action == QLatin1String("apply")) {
            // Apply stays disabled until something has changed, and a click on a disabled button
            // does nothing. Choosing another preferred timing enables it.
            part<QComboBox>(*dialog, "cbPerferResolution")->setCurrentIndex(1);
            part<QPushButton>(*dialog, "btnEDIDApply")->click();
        } else if (action == QLatin1String("restore")) {
            part<QPushButton>(*dialog, "btnEDIDDefault")->click();
        } else if (action == QLatin1String("hdmi")) {
            auto* combo = part<QComboBox>(*dialog, "cbHdmiVersion");
            combo->setCurrentIndex(combo->findText(QStringLiteral("1.4")));
        } else if (action == QLatin1String("mode")) {
            part<QRadioButton>(*dialog, "rbCopy")->click();
            QCOMPARE(part<QStackedWidget>(*dialog, "stackedWidget")->currentIndex(), 0);
            part<QRadioButton>(*dialog, "rbLocal")->click();
            QCOMPARE(part<QStackedWidget>(*dialog, "stackedWidget")->currentIndex(), 1);
        }
        m_time.advance(kFirstWrite);
        // For "open" the failing read came before the log was cleared, so it can't be found here
        // and is left out of the check.
        QVERIFY(calls(m_bench.bench(), kSerial).contains(failing) || action == QLatin1String("open"));
        QCOMPARE(tableImage(kTable20), before);
        if (action == QLatin1String("mode"))
            QVERIFY(calls(m_bench.bench(), kSerial).contains(kGetTable));
        if (action == QLatin1String("hdmi")) {
            // Two burns are expected whether the version write fails or the burns themselves do:
            // the failure of the first burn does not stop the second.
            QCOMPARE(calls(m_bench.bench(), kSerial).count(kBurn), 2);
            QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEventCount(), events + 1);
        }
        // After "open" and "mode" the failed read leaves nothing to show. "apply" is left out,
        // because its slots were filled before the fault was set.
        if (failing == kGetTable && action != QLatin1String("apply")) {
            QCOMPARE(slotTexts(*dialog), (QStringList{"", "", "", "", ""}));
            QCOMPARE(part<QComboBox>(*dialog, "cbPerferResolution")->count(), 0);
            QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
        }
        // Where the dialog must stay open, endsAtMs is -1 and the longest wait is used instead:
        // 200 + 11799 + 1 = 12000 ms, after which there is still no result.
        m_time.advance((endsAtMs < 0 ? kHdmiWait : endsAtMs) - kFirstWrite - 1);
        QCOMPARE(results(finished), QList<int>{});
        m_time.advance(1);
        QCOMPARE(results(finished), endsAtMs < 0 ? QList<int>{} : QList<int>{1});
        // The restore question is the one box; no failure is reported.
        QCOMPARE(boxes.boxes.size(), action == QLatin1String("restore") ? 1 : 0);
        QVERIFY(boxes.boxes.isEmpty() || boxes.boxes.at(0).contains(QLatin1String("restore")));
    }

    // The box is made once and sits with its top-right corner at the label's bottom-right,
    // wherever the dialog is; it hides on leave, and other events pass.
    void hoverHelpSitsUnderTheIcon()
    {
        const auto dialog = open();
        dialog->show();
        auto* icon = part<QLabel>(*dialog, "lblHdmiInfo");
        // The dialog is moved between the two passes, so a position kept from the first hover
        // would be wrong in the second. Finding one box in both passes shows that it is used again
        // and not made anew.
        for (const QPoint& place : {QPoint(100, 50), QPoint(400, 220)}) {
            dialog->move(place);
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(icon->mapToGlobal(QPoint(2, 2))));
            QApplication::sendEvent(icon, &enter);
            const auto boxes = dialog->findChildren<DlgHdmiInfo*>();
            QCOMPARE(boxes.size(), 1);
            const QPoint corner = icon->mapToGlobal(QPoint(icon->width(), icon->height()));
            // QRect::right() is left + width - 1, the last column inside the box, so 1 is added to
            // get the edge that lines up with the label's corner.
            QCOMPARE(boxes.at(0)->geometry().right() + 1, corner.x());
            QCOMPARE(boxes.at(0)->geometry().top(), corner.y());
            QVERIFY(boxes.at(0)->isVisible());
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(icon, &leave);
            QVERIFY(!boxes.at(0)->isVisible());
        }
        QEvent enter(QEvent::Enter);
        // The filter is called directly, with an enter event for another label. False means that
        // it lets the event go on to its target, and the box must stay hidden.
        QVERIFY(!dialog->eventFilter(part<QLabel>(*dialog, "label_10"), &enter));
        QVERIFY(!dialog->findChildren<DlgHdmiInfo*>().at(0)->isVisible());
    }

    // Without a controller nothing is read; the close buttons are dead and Escape gives 0.
    void withoutAControllerOnlyEscapeCloses()
    {
        // Cleared before the dialog is built, so that a device call made while opening would be
        // seen.
        m_bench.bench().callLog().clear();
        DlgVX48G2Hdmi dialog(nullptr, QStringLiteral("bm8tc3VjaC1kZXZpY2U="));
        QCOMPARE(calls(m_bench.bench(), kSerial), QStringList{});
        // Without a device there is no model name to put in, so the text keeps its placeholder.
        QCOMPARE(part<QLabel>(dialog, "lblAddRes")->text(), QStringLiteral("Add %1 Resolution and Refresh Rate:"));
        bool stayedOpen = false;
        // The callback runs while the dialog is open as a modal one, and tries both close buttons
        // there. It only stores the outcome, because a QVERIFY inside it would leave the callback
        // and not the test. The result 0 is QDialog::Rejected.
        const int result = runModal(dialog, QStringLiteral("HDMI Compatibility"), QString(), [&stayedOpen](DlgVX48G2Hdmi& shown) {
            part<QPushButton>(shown, QStringLiteral("btnClose"))->click();
            part<QPushButton>(shown, QStringLiteral("btnCloseDialog"))->click();
            stayedOpen = shown.isVisible();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(result, 0);
    }

    // From Apply until the dialog ends, nothing ends it with 0.
    void closingDuringTheWaitIsIgnored()
    {
        const auto dialog = open();
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        slotButton(*dialog, 0)->click();
        part<QComboBox>(*dialog, "cbPerferResolution")->setCurrentIndex(1);
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        // 300 ms after the click the write is done and the wait is still running. The remaining
        // 10000 - 200 - 100 = 9700 ms below then bring the dialog to its normal end with 1.
        m_time.advance(kFirstWrite + 100);
        tryEveryClose(*dialog);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog->isVisible());
        m_time.advance(kApplyWait - kFirstWrite - 100);
        QCOMPARE(results(finished), QList<int>{1});
    }

    // Apply at 0 s and a confirmed restore at 9.9 s: each wait closes its own box, both writes
    // are sent, and the dialog ends after the later wait.
    void aSecondWriteExtendsTheWait()
    {
        const auto dialog = open();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        m_bench.bench().callLog().clear();
        part<QComboBox>(*dialog, "cbPerferResolution")->setCurrentIndex(1);
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        // The times from here: the restore is confirmed at 9900 ms, the first wait is over at
        // 10000 and closes one box, the second write goes out at 9900 + 200 = 10100, and the
        // dialog ends at 9900 + 10000 = 19900.
        m_time.advance(9900);
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnOk"));
        part<QPushButton>(*dialog, "btnEDIDDefault")->click();
        QCOMPARE(visibleWaitingBoxes(*dialog), 2);
        m_time.advance(100);
        QCOMPARE(visibleWaitingBoxes(*dialog), 1);
        // The first wait is over, but it must not end the dialog while the second is running, or
        // the restore's write, due 100 ms later, would be cut off.
        QCOMPARE(finished.count(), 0);
        m_time.advance(100);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), (QStringList{kSetTable, kSetTable}));
        m_time.advance(9799);
        QCOMPARE(finished.count(), 0);
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
        QCOMPARE(visibleWaitingBoxes(*dialog), 0);
    }

    // A stray wheel turn over the HDMI combo changes nothing; the popup still chooses.
    void wheelOverTheVersionWritesNothing()
    {
        setVersionTable(kTable120Hz);
        const auto dialog = open();
        dialog->show();
        auto* combo = part<QComboBox>(*dialog, "cbHdmiVersion");
        const QPointF centre = QPointF(combo->rect().center());
        // 120 units are one notch of a common mouse wheel; the two turns go one notch each way.
        for (int turn : {-120, 120}) {
            QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        }
        QCOMPARE(combo->currentText(), QStringLiteral("2.1(120Hz)"));
        // A notch down and a notch up could cancel out in the combo's text. The full wait, the
        // empty write list and the missing waiting box show that no change was acted on in
        // between.
        m_time.advance(kHdmiWait);
        QCOMPARE(writes(m_bench.bench(), kSerial, kWriteKinds), QStringList{});
        QVERIFY(dialog->findChildren<DlgWaitingMessageBox*>().isEmpty());
    }

    // A row remembered from a longer list no longer names a timing: Swap, enabled again by a
    // slot click, changes nothing.
    void swapWithAStaleRowChangesNothing()
    {
        setImage(kTable20, edidImage({k1080p60}, 60, 34));
        const auto dialog = open();
        // The last of the 11 supported timings, row 10. The click below needs the list to be
        // complete, so the first image holds one active timing that is not among them.
        const int lastRow = int(kSupported20.size()) - 1;
        clickRow(*dialog, lastRow);
        // This image makes 1920x1080 at 144 Hz and at 240 Hz active, among others, so at most 11 -
        // 2 = 9 rows stay in the list. The remembered row 10 is then past its end. The merge click
        // below makes the dialog read the image.
        setImage(kTable20, edidImage({k1080p60, k1080p120, {1920, 1080, 144}, {1920, 1080, 240}}, 60, 34));
        part<QRadioButton>(*dialog, "rbMerge")->click();
        slotButton(*dialog, 1)->click();
        QVERIFY(part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
        const QStringList slotLabels = slotTexts(*dialog);
        const QStringList rows = listTexts(*dialog);
        // Guards the test itself: if the list still had a row 10, the swap below would be a normal
        // one and the test would show nothing about a stale row.
        QVERIFY(rows.size() <= lastRow);
        part<QPushButton>(*dialog, "btnEDIDSwitch")->click();
        QCOMPARE(slotTexts(*dialog), slotLabels);
        QCOMPARE(listTexts(*dialog), rows);
    }

    // Every text of the dialog is found in every language; none shows as its key.
    void textsInEveryLanguage_data() { addLanguageRows(); }

    void textsInEveryLanguage()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        const char* const keys[] = {
            "LAB_VIDEO_SOURCE_COMPATIBILITY", "LAB_EDID_MODE", "LAB_MERGE_MODE", "LAB_COPY_MODE", "LAB_LOCAL_MODE",
            "LAB_LOCAL_MODE_INFO", "LAB_EDID_MODE_INFO", "LAB_DEVICE_EDID", "LAB_EXTENSION_EDID", "LAB_MONITOR_SIZE",
            "LAB_22_INCH", "LAB_23_INCH", "LAB_24_INCH", "LAB_25_INCH", "LAB_27_INCH", "LAB_28_INCH", "LAB_29_INCH",
            "LAB_32_INCH", "LAB_34_INCH", "LAB_39_INCH", "LAB_42_INCH", "LAB_46_INCH", "LAB_48_INCH", "LAB_55_INCH",
            "LAB_64_INCH", "LAB_CUSTOM", "LAB_HDMI_VERSION", "LAB_HDMI_CHANGE_RESOLUTION",
            "LAB_HDMI_CHANGE_RESOLUTION_INFO", "LAB_ADD_RES_FREQ", "LAB_EDID_STEP1", "LAB_EDID_STEP2",
            "LAB_PREFER_RESOLUTION", "LAB_ALL_EXTENSION_EDID", "LAB_SWITCH", "LAB_RESTORE", "LAB_APPLY", "LAB_CLOSE"};
        // A text that is not found comes back as its key, so a result equal to the key means that
        // the language lacks it.
        for (const char* key : keys)
            QVERIFY2(uiText(HdmiDialogRow::kFamilyContext, key) != QLatin1String(key), key);
        // Built after the language was installed, so that its texts are taken from that language.
        // The name check below also needs each translation to keep the place where the model name
        // goes.
        const auto dialog = open();
        QVERIFY(part<QLabel>(*dialog, "lblAddRes")->text().contains(QLatin1String("VX48G2")));
        // Catches keys that the dialog uses but the list above does not name: an untranslated one
        // would show up with its LAB_ prefix.
        for (const QString& text : readableTexts(*dialog))
            QVERIFY2(!text.contains(QLatin1String("LAB_")), qPrintable(text));
        // The catalogues belong to the whole class and the other tests compare English texts, so
        // the language is set back.
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    // The lookup's result is dereferenced at once, so the serial must name a device that is on the
    // bench.
    Sim::BenchDevice& device() const { return *m_bench.bench().device(kSerial); }

    // The dialog has no parent, so the returned pointer is its only owner. It has read the device
    // by the time this returns, so device state and faults meant for opening must be set before.
    // It is not shown; tests that need focus, visibility or close events call show() themselves.
    std::unique_ptr<DlgVX48G2Hdmi> open() const { return std::make_unique<DlgVX48G2Hdmi>(nullptr, m_id); }

    // Changes only which table is the default and leaves the images alone; setImage() does both.
    void setVersionTable(int table) const
    {
        device().updateState([table](json& state) { state["edidDefaultTable"] = table; });
    }

    // Stores the image and also makes its table the default one, since a dialog opened next reads
    // the timings of the default version.
    void setImage(int table, const Bytes& image) const
    {
        device().updateState([&](json& state) {
            state["edidDefaultTable"] = table;
            state["edidTables"][std::to_string(table)] = image;
        });
    }

    Bytes tableImage(int table) const
    {
        return device().state()["edidTables"][std::to_string(table)].get<Bytes>();
    }

    // Needs a change made in the dialog beforehand, since clicking a disabled Apply does nothing
    // and the time would pass without a write. On return the clock stands at the end of the wait,
    // where the dialog finishes.
    void applyAndWait(QWidget& dialog)
    {
        part<QPushButton>(dialog, "btnEDIDApply")->click();
        m_time.advance(kApplyWait);
    }

    QString preferredTextAfterReopen() const
    {
        const auto reread = open();
        return part<QComboBox>(*reread, "cbPerferResolution")->currentText();
    }

    // Members are built in this order and destroyed in reverse, so the settings folder and the
    // catalogues are there before the bench and outlast it.
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // One simulated VX48G2 on virtual time. Together with m_time this lets the tests step through
    // waits of 10 and 12 s without spending them.
    AppBench m_bench{{{"VX48G2", kSerial}}, AppBench::Time::Virtual};
    ManualProgramTime m_time;
    // The device's key in the device map, filled in by initTestCase(); it is empty before that, so
    // open() can't be used earlier.
    QString m_id;
    BenchStates m_states;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestHdmiDialog)
#include "test_hdmi_dialog.moc"
