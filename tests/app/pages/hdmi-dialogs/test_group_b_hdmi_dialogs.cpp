/*
 * Drives the group B HDMI dialogs against simulated devices and checks their widgets, results,
 * device traffic and timing. The table kMembers feeds the data rows, and its flags decide which
 * tests a dialog takes part in. initTestCase plugs in extra boxes, sets their firmware, starts the
 * SDK, waits until the devices are listed and then takes a snapshot, which init() puts back before
 * each row. A test usually prepares the device state, creates the dialog with open(), clicks its
 * widgets and moves program time by hand, then compares the bench's call log or state with what it
 * expects. State has to be changed before open(), because the dialogs read the device as they
 * open.
 */
#include "ModelSets.h"
#include "AppBench.h"
#include "BenchStates.h"
#include "DialogParts.h"
#include "HdmiDialogFixture.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ScriptedFileChooser.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgVX29Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX46G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX83Hdmi.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgHdmiInfo.h"
#include "widgets/DlgWaitingMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/CallRecord.h"
#include "sim/FaultPlan.h"
#include "sim/protocols/StateValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

using namespace DialogParts;
using namespace HdmiDialogFixture;
using namespace HdmiDialogFixture::Views;
using nlohmann::json;

namespace {

// One of group B's dialogs of their own forms, on its bench device.
struct Member {
    // Also the expected objectName and the translation context of the dialog's own tool tip, so it
    // has to match the real class name exactly.
    const char* dialogClass;
    TORV_DEVICE_TYPE type;
    // Must be one of the serials m_bench is built with, since device() and idOf() look the box up
    // by it.
    const char* serial;
    const char* key;        // what the controller cache is asked with
    const char* modelText;  // in lblAddRes; null for the mode dialogs, which have none
    // Compared right after open(), before the dialog is shown, so it is the size the form itself
    // sets.
    QSize size;
    // True where the form has btnEDIDImport. It also decides whether the dialog gets an import row
    // in endsAsEachActionSays.
    bool files;
    // True where the form has cbHdmiVersion. It selects the rows of the HDMI version, chip read
    // and help box tests.
    bool hdmi;
    int setupMs;  // the device's timings are read this long after opening; 0: at once
};

// A new row joins the member-wide tests by itself, but its box must also be added to m_bench, or
// initTestCase stops with its name among the unlisted devices.
const Member kMembers[] = {
    {"DlgVX83Hdmi", TORV_DEVICE_VX83, "V83B1", "vid_d7e3&pid_b101", "VX83", {658, 803}, true, false, 0},
    {"DlgVX48Hdmi", TORV_DEVICE_VX48, "V48B1", "vid_d7e3&pid_b103", "VX48", {658, 803}, true, false, 0},
    {"DlgVX83V2Hdmi", TORV_DEVICE_VX83V2, "V832B1", "vid_d7e3&pid_b109", "VX83", {658, 863}, false, true, 0},
    {"DlgNQ24G2Hdmi", TORV_DEVICE_NQ24G2, "N24B1", "vid_d7e3&pid_b10b", "NQ24G2", {658, 863}, false, true, 0},
    {"DlgVX29Hdmi", TORV_DEVICE_VX29, "V29B1", "vid_d7e3&pid_b108", nullptr, {658, 450}, false, false, 200},
    {"DlgVX46G2Hdmi", TORV_DEVICE_VX46G2, "V46B1", "vid_d7e3&pid_b117", nullptr, {658, 260}, false, false, 0},
};

// The boxes of other firmware, each a device of its own: a controller keeps the version it
// first read.
struct Firmware {
    // "VX29" or "VX46G2". The code that sets and looks up these boxes treats whatever is not
    // "VX29" as a VX46G2.
    const char* model;
    const char* serial;
    QList<int> apBytes;  // the AP field of the version block as the box reports it
};

const Firmware kFirmware[] = {
    {"VX29", "V29F15", {1, 0, 1, 0x15}},    {"VX29", "V29F16", {1, 0, 1, 0x16}},
    {"VX46G2", "V46F60", {1, 2, 6, 0}},    {"VX46G2", "V46F61", {1, 2, 6, 1}},
    {"VX46G2", "V46F10", {1, 2, 10, 0}},
};

// The selectors name blocks in the state's extensionUnit list; the byte constants after them are
// indexes into the data array of one such block.
constexpr int kVersionSelector = 12;
constexpr int kSettingsSelector = 11;
constexpr int kVx29EdidSelector = 19;
constexpr std::size_t kVx29ApByte = 14;
constexpr std::size_t kApByte = 22;
// Equal to kApByte only by value: this one indexes the settings block, kApByte the version block.
constexpr std::size_t kSplitterByte = 22;
// The VX29 keeps its mode in the upper four bits of this byte, so tests shift it right by 4 before
// comparing: 0x20 is mode 2.
constexpr std::size_t kVx29SplitterByte = 21;

// Data rows carry the class name as plain text, which keeps test output readable; this turns it
// back into the table row.
const Member& member(const QString& dialogClass)
{
    return rowOf(kMembers, dialogClass);
}

// The pointer leads into the caller's state, so it is good only while that state lives and its
// block list is not changed. A selector that is not there ends the whole test program, as nothing
// after it could be meaningful.
json* blockOf(json& state, int selector)
{
    for (json& block : state["extensionUnit"]["blocks"]) {
        // The fallback -1 keeps a block without a selector from matching, as the selectors used
        // here are positive.
        if (Sim::StateValues::integerAt(block, "selector", -1) == selector)
            return &block;
    }
    qFatal("no block %d", selector);
}

int blockByte(const Sim::BenchDevice& device, int selector, std::size_t index)
{
    // A copy of its own, because blockOf takes a state it may change; the device is not touched by
    // reading a byte this way.
    json state = device.state();
    return (*blockOf(state, selector))["data"][index].get<int>();
}

// Either kind of waiting box counts, so tests need not know which one a dialog uses. A box that
// exists but is hidden does not count.
bool waitBoxShown(const QWidget& dialog)
{
    for (const auto* box : dialog.findChildren<QDialog*>()) {
        if ((qobject_cast<const DlgWaitingMessageBox*>(box) || qobject_cast<const DlgDebugMessageBox*>(box))
            && box->isVisible())
            return true;
    }
    return false;
}

} // namespace

class TestGroupBHdmiDialogs : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the boxes get their firmware before initSdk() lets a controller read it,
    // and the snapshot is taken last, so that restoring it brings back these versions too.
    void initTestCase()
    {
        startInEnglish(m_folder, m_catalogues);
        for (const Firmware& box : kFirmware) {
            m_bench.plug(box.model, box.serial);
            const bool vx29 = QLatin1String(box.model) == QLatin1String("VX29");
            // The parts go into consecutive bytes: for V46F10 the 10 lands at 22 + 2 = 24, for
            // V29F15 the 0x15 at 14 + 3 = 17.
            device(box.serial).updateState([&](json& state) {
                json& data = (*blockOf(state, kVersionSelector))["data"];
                for (int part = 0; part < box.apBytes.size(); ++part)
                    data[(vx29 ? kVx29ApByte : kApByte) + std::size_t(part)] = box.apBytes.at(part);
            });
        }
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // The list is worked out anew on each try, and once more for the message, so a timeout
        // names just the devices still not recognised.
        QTRY_VERIFY2_WITH_TIMEOUT(unlistedDevices().isEmpty(),
                     qPrintable(QStringLiteral("not listed as their model: ") + unlistedDevices().join(QStringLiteral(", "))), kLongWaitMs);
        m_states.keep(m_bench.bench());
    }

    // Every model whose dialog this test holds is a member: one the list lacks fails by its key.
    void membersAreEveryDialogOfTheirForms()
    {
        const QByteArray gap = membersGap(kMembers, true);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    // Qt Test calls this before each data row, not just once per test function. Imports, mode
    // changes and emptied lists of one row therefore do not reach the next.
    void init()
    {
        m_states.restore(m_bench.bench());
    }

    // A case that failed in another language leaves English to the next.
    void cleanup() { m_catalogues.install(LanguageCatalogues::English); }

    void opensAsItsRowSays_data() { addMemberRows(); }

    // The key the device is looked up by, the form, the model word and the parts it has.
    void opensAsItsRowSays()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        // Checks the model table itself, before a dialog exists: a wrong key there would otherwise
        // show up only as a dialog that finds no device.
        QCOMPARE(ModelSets::hdmiDialogRowOf(shown.type).model().identity.controllerKey, QString::fromLatin1(shown.key));
        const auto dialog = open(shown);
        QCOMPARE(dialog->objectName(), dialogClass);
        QCOMPARE(dialog->size(), shown.size);
        QVERIFY(!calls(m_bench.bench(), shown.serial).isEmpty());
        if (shown.modelText) {
            QCOMPARE(part<QLabel>(*dialog, "lblAddRes")->text(),
                     QStringLiteral("Add %1 Resolution and Refresh Rate:").arg(QLatin1String(shown.modelText)));
        }
        // Compared with the flag both ways, so a button that appears where the table says there is
        // none fails as well.
        QCOMPARE(has<QPushButton>(*dialog, "btnEDIDImport"), shown.files);
        // Where the box exists its two entries are "2.0" at index 0 and "1.4" at index 1, which
        // the HDMI tests rely on.
        QCOMPARE(has<QComboBox>(*dialog, "cbHdmiVersion"), shown.hdmi);
        if (shown.hdmi)
            QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->count(), 2);
    }

    void closesWithoutADevice_data() { addMemberRows(); }

    // The id "no-device" belongs to no plugged box, so the dialog has to open and close with
    // nothing behind it.
    void closesWithoutADevice()
    {
        QFETCH(QString, dialogClass);
        // A new dialog for each button, because the first click has already finished the one
        // before.
        for (const char* button : {"btnClose", "btnCloseDialog"}) {
            std::unique_ptr<QDialog> dialog(createHdmiDialog(member(dialogClass).type, nullptr, QStringLiteral("no-device")));
            dialog->show();
            QSignalSpy finished(dialog.get(), &QDialog::finished);
            part<QPushButton>(*dialog, button)->click();
            QCOMPARE(results(finished), QList<int>{0});
        }
    }

    // What the dialog ends with after each action, and when.
    void endsAsEachActionSays_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("endsAtMs");  // -1: does not end by itself
        // The full list of results the dialog finished with: an empty list means it stayed open,
        // and a dialog that finished twice fails as well.
        QTest::addColumn<QList<int>>("ended");
        for (const Member& shown : kMembers) {
            const QString name = QLatin1String(shown.dialogClass);
            QTest::addRow("%s close", shown.dialogClass) << name << "close" << 0 << QList<int>{0};
            // The dialogs with a model word are those with a list of timings. Their writes close
            // the dialog after 10 s, while the mode dialogs stay open after a write.
            const bool timingList = shown.modelText != nullptr;
            if (timingList) {
                QTest::addRow("%s apply", shown.dialogClass) << name << "apply" << 10000 << QList<int>{1};
                QTest::addRow("%s restore", shown.dialogClass) << name << "restore" << 10000 << QList<int>{1};
            }
            if (shown.hdmi)
                QTest::addRow("%s hdmi", shown.dialogClass) << name << "hdmi" << 10000 << QList<int>{1};
            if (shown.files)
                QTest::addRow("%s import", shown.dialogClass) << name << "import" << 0 << QList<int>{1};
        }
        // The mode dialogs are listed by hand, as their actions differ from one another. For the
        // -1 rows the test waits 10 s, the time after which the other dialogs would have ended.
        QTest::addRow("DlgVX29Hdmi apply") << "DlgVX29Hdmi" << "apply" << -1 << QList<int>{};
        QTest::addRow("DlgVX29Hdmi restore") << "DlgVX29Hdmi" << "restore" << -1 << QList<int>{};
        QTest::addRow("DlgVX29Hdmi copy mode") << "DlgVX29Hdmi" << "copy" << -1 << QList<int>{};
        QTest::addRow("DlgVX46G2Hdmi internal mode") << "DlgVX46G2Hdmi" << "internal" << -1 << QList<int>{};
    }

    void endsAsEachActionSays()
    {
        QFETCH(QString, dialogClass);
        QFETCH(QString, action);
        QFETCH(int, endsAtMs);
        QFETCH(QList<int>, ended);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        ScriptedFileChooser chooser;
        // Set up for all actions, though only import asks for a file. The image is valid, so the
        // import row can end with 1.
        chooser.answer(writeFile(QStringLiteral("in.bin"), bytesOf(validImage())));
        // Has to exist before perform(), because the restore question and the import message open
        // inside the click and need someone to answer them.
        ModalRecorder boxes;
        perform(*dialog, shown, action);
        // Where endsAtMs is 0 no time is moved at all, so the dialog must have ended within the
        // click itself.
        if (endsAtMs > 0) {
            // Stops one millisecond short and then takes the last step: with 10000 the dialog must
            // still be open at 9999 ms.
            m_time.advance(endsAtMs - 1);
            QCOMPARE(results(finished), QList<int>{});
            m_time.advance(1);
        } else if (endsAtMs < 0) {
            m_time.advance(10000);
        }
        QCOMPARE(results(finished), ended);
        QVERIFY(!waitBoxShown(*dialog));
    }

    // From a write that ends the dialog until it ends, neither close button, Escape nor a window
    // close ends it with 0, before the write is sent or after: the opener always learns that the
    // device took a write and takes it again. The dialog then ends with 1 after its wait.
    void closingDuringAWriteIsIgnored_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("action");
        for (const Member& shown : kMembers) {
            // The mode dialogs stay open after a write, so there is no closing wait to protect.
            if (!shown.modelText)
                continue;
            const QString name = QLatin1String(shown.dialogClass);
            QTest::addRow("%s apply", shown.dialogClass) << name << "apply";
            QTest::addRow("%s restore", shown.dialogClass) << name << "restore";
            if (shown.hdmi)
                QTest::addRow("%s hdmi", shown.dialogClass) << name << "hdmi";
        }
    }

    void closingDuringAWriteIsIgnored()
    {
        QFETCH(QString, dialogClass);
        QFETCH(QString, action);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        ModalRecorder boxes;
        perform(*dialog, shown, action);
        // First attempt at 0 ms, while the write is still waiting for its 200 ms.
        tryEveryClose(*dialog);
        // Cleared so that the calls found after the 200 ms step are those of the write, not of the
        // opening.
        m_bench.bench().callLog().clear();
        m_time.advance(200);
        QVERIFY(!calls(m_bench.bench(), shown.serial).isEmpty());
        // The steps add up to the full wait: 200 + 5000 + 4799 + 1 = 10000 ms. The second attempt
        // to close therefore comes at 5200 ms, well after the write.
        m_time.advance(5000);
        tryEveryClose(*dialog);
        QCOMPARE(results(finished), QList<int>{});
        QVERIFY(dialog->isVisible());
        m_time.advance(4799);
        QCOMPARE(results(finished), QList<int>{});
        m_time.advance(1);
        // Exactly one result: none of the earlier attempts may have been remembered and added a 0.
        QCOMPARE(results(finished), QList<int>{1});
    }

    // The first step of every write is the signal, before the restore question also when the
    // answer is Cancel.
    void restoreCancelledOnlySignals_data() { addMemberRows(true); }

    void restoreCancelledOnlySignals()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        dialog->show();
        // The text form of SIGNAL is needed because the dialog is held as a QDialog, which does
        // not declare notifyDebugState; the signal is looked up by name at run time.
        QSignalSpy signal(dialog.get(), SIGNAL(notifyDebugState()));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        m_bench.bench().callLog().clear();
        // Must be arranged before the click, which does not return until the question has been
        // answered.
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnCancle"));
        part<QPushButton>(*dialog, "btnEDIDDefault")->click();
        QCOMPARE(signal.count(), 1);
        // As long as a confirmed restore would take to end the dialog, so a write or an end that
        // was merely delayed would show up too.
        m_time.advance(10000);
        QCOMPARE(results(finished), QList<int>{});
        QCOMPARE(calls(m_bench.bench(), shown.serial), QStringList{});
    }

    // A question or a file chooser held open across the restore's 10 s wait ends with the
    // dialog, and the answer given after that end reaches nothing.
    void boxesEndWithTheDialog_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<WaitedBox>("box");
        for (const Member& shown : kMembers) {
            // The mode dialogs have no 10 s wait that ends them, so an open box cannot outlast
            // them in this way.
            if (shown.modelText)
                addWaitedBoxRows(shown.dialogClass, shown.files);
        }
    }

    void boxesEndWithTheDialog()
    {
        QFETCH(QString, dialogClass);
        QFETCH(WaitedBox, box);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        dialog->show();
        verifyBoxEndsWithTheDialog(*dialog, m_bench.bench(), m_time, shown.serial, 10000, box, m_files.path());
    }

    // No raw key in any language; the group's own texts come from the member's context.
    void textsInEveryLanguage_data() { addLanguageRows(); }

    void textsInEveryLanguage()
    {
        QFETCH(int, language);
        // Installed before the dialogs are created, so their texts are read from this language
        // from the start. cleanup() returns to English even when a check below fails.
        m_catalogues.install(language);
        for (const Member& shown : kMembers) {
            const auto dialog = open(shown);
            for (const QString& text : readableTexts(*dialog))
                QVERIFY2(!text.contains(QLatin1String("LAB_")), qPrintable(QLatin1String(shown.dialogClass) + u' ' + text));
            // findChild instead of part, because not every form needs this label; a dialog without
            // it skips the tool tip checks.
            if (const auto* info = dialog->findChild<QLabel*>(QStringLiteral("label_10"))) {
                // Checked before the exact text so that a language file without the member's own
                // context is named in the message. Otherwise the comparison below could pass on a
                // text shared with the family.
                QVERIFY2(info->toolTip() != uiText(HdmiDialogRow::kFamilyContext, "LAB_HDMI_CHANGE_RESOLUTION_INFO"),
                         qPrintable(QStringLiteral("%1 shows its family's tool tip: %2 lacks its context %1")
                                        .arg(QLatin1String(shown.dialogClass),
                                             LanguageCatalogues::resourcePaths().value(language))));
                QCOMPARE(info->toolTip(), uiText(shown.dialogClass, "LAB_HDMI_CHANGE_RESOLUTION_INFO"));
            }
            QCOMPARE(part<QLabel>(*dialog, "labelTitle")->text(),
                     uiText(HdmiDialogRow::kFamilyContext, "LAB_VIDEO_SOURCE_COMPATIBILITY"));
        }
        // The checks above take both sides from the same catalogue. This last one compares with a
        // fixed English text, which a catalogue that returns the wrong entry cannot satisfy.
        m_catalogues.install(LanguageCatalogues::English);
        QCOMPARE(part<QLabel>(*open(member(QStringLiteral("DlgVX83Hdmi"))), "label_10")->toolTip().section(u'\n', 0, 0),
                 QStringLiteral("Change Resolution :"));
    }

    // VX83 and VX48 read the active list again when it held fewer than four timings and the
    // supported list again when it was empty.
    void bridgeReadsAgainWhenShort_data()
    {
        QTest::addColumn<QString>("dialogClass");
        // The number of timings in the device's image, and also the number of slots that must be
        // enabled.
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("activeReads");
        QTest::addColumn<int>("supportedReads");
        for (const char* name : {"DlgVX83Hdmi", "DlgVX48Hdmi"}) {
            // Three timings are one below the limit of four, so the active list is read twice;
            // four is the first number that needs no second read. The supported list counts
            // separately.
            QTest::addRow("%s three active", name) << name << 3 << true << 2 << 1;
            QTest::addRow("%s four active", name) << name << 4 << true << 1 << 1;
            QTest::addRow("%s no supported", name) << name << 4 << false << 1 << 2;
        }
    }

    void bridgeReadsAgainWhenShort()
    {
        QFETCH(QString, dialogClass);
        QFETCH(int, active);
        QFETCH(bool, supported);
        QFETCH(int, activeReads);
        QFETCH(int, supportedReads);
        const Member& shown = member(dialogClass);
        const QList<TimingSpec> timings{k1080p60, k720p60, k2160p30, k1440p60};
        // Changed before open(), since the reads being counted happen while the dialog opens.
        device(shown.serial).updateState([&](json& state) {
            state["edidBridge"]["edid"] = edidImage(timings.mid(0, active), 60, 34);
            // An empty array rather than no entry at all, so the device still answers, with a list
            // of nothing.
            if (!supported)
                state["edidBridge"]["supported"] = json::array();
        });
        m_bench.bench().callLog().clear();
        const auto dialog = open(shown);
        // Each expected count includes the first read: 2 means one repeat and no more, even though
        // the second answer is as short as the first.
        QCOMPARE(bridgeRequests(shown.serial, {0xAA, 0x06, 0xA1, 0x00}), activeReads);
        QCOMPARE(bridgeRequests(shown.serial, {0xC0, 0x20}), supportedReads);
        // A list that was read twice must still fill the slots once: with three timings three of
        // the five are enabled.
        int enabledSlots = 0;
        for (int slot = 0; slot < 5; ++slot)
            enabledSlots += slotButton(*dialog, slot)->isEnabled() ? 1 : 0;
        QCOMPARE(enabledSlots, active);
    }

    // VX83V2 and NQ24G2 read the supported list (the chip's table number) before the active
    // one (the table itself), each once, however short the answer.
    void chipReadsSupportedFirstOnce_data() { addHdmiRows(); }

    void chipReadsSupportedFirstOnce()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        // The order of the reads is the point here, so the log starts empty and the whole list is
        // compared, which also catches an extra read at the end.
        m_bench.bench().callLog().clear();
        const auto dialog = open(shown);
        QStringList reads;
        for (const QString& kind : calls(m_bench.bench(), shown.serial)) {
            // This prefix covers both Get_table and Get_Default_table; other calls to the chip are
            // left out of the comparison.
            if (kind.startsWith(QLatin1String("chip.AT_EDID_Flash_Get")))
                reads << kind;
        }
        // The HDMI version, the supported list (by version), then the active image: its size (by
        // version), the table's index and the table itself.
        QCOMPARE(reads, (QStringList{"chip.AT_EDID_Flash_Get_Default_table", "chip.AT_EDID_Flash_Get_Default_table",
                                     "chip.AT_EDID_Flash_Get_Default_table", "chip.AT_EDID_Flash_Get_Default_table",
                                     "chip.AT_EDID_Flash_Get_table"}));
    }

    // An empty active list, or a row beyond its list, never enables Swap.
    void swapOnlyWithinTheLists()
    {
        const Member& vx83 = member(QStringLiteral("DlgVX83Hdmi"));
        // No active timings at all, while the supported list keeps its entries, so a row can be
        // chosen with nothing to swap it for.
        device(vx83.serial).updateState([](json& state) { state["edidBridge"]["edid"] = edidImage({}, 60, 34); });
        const auto dialog = open(vx83);
        auto* list = part<QListWidget>(*dialog, "listWidgetAllExtEDID");
        // Without a row to click, the check below would hold for the wrong reason.
        QVERIFY(list->count() > 0);
        clickRow(*dialog, 0);
        QVERIFY(!part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
    }

    void importThroughTheDialog_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("sent");  // empty: nothing reaches the device
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("ended");
        const QByteArray valid = bytesOf(validImage());
        QByteArray badChecksum = valid;
        // Flipping one bit changes the sum of the second 128-byte block, which holds byte 200, by
        // one. Each EDID block must add up to 0 modulo 256, so this file has the right length and
        // a wrong checksum.
        badChecksum[200] = char(badChecksum[200] ^ 0x01);
        const QString loaded = QStringLiteral("DlgEDIDMessageBox: Resolution loaded successfully.");
        for (const char* name : {"DlgVX83Hdmi", "DlgVX48Hdmi"}) {
            QTest::addRow("%s 256 bytes", name) << name << valid << valid << loaded << QList<int>{1};
            // 256 + 44 = 300 bytes: what follows the first 256 is dropped and the file still
            // counts as valid.
            QTest::addRow("%s 300 bytes", name) << name << valid + QByteArray(44, '\x5a') << valid << loaded
                                                << QList<int>{1};
            // The two refusals differ: a file that is too short leaves the dialog open for another
            // choice, a wrong checksum ends it with 1 although nothing was sent.
            QTest::addRow("%s 100 bytes", name)
                << name << valid.left(100) << QByteArray()
                << QStringLiteral("DlgEDIDMessageBox: The file holds 100 bytes; an EDID needs 256.") << QList<int>{};
            QTest::addRow("%s bad checksum", name)
                << name << badChecksum << QByteArray()
                << QStringLiteral("DlgEDIDMessageBox: Sorry, failed to load due to an unknown error.") << QList<int>{1};
        }
    }

    void importThroughTheDialog()
    {
        QFETCH(QString, dialogClass);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, sent);
        QFETCH(QString, box);
        QFETCH(QList<int>, ended);
        const Member& shown = member(dialogClass);
        // Taken from the simulated state rather than by a device call, to compare with after a
        // refused file.
        const QByteArray before = bridgeImage(shown);
        const auto dialog = open(shown);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        ScriptedFileChooser chooser;
        chooser.answer(writeFile(QStringLiteral("in.bin"), file));
        ModalRecorder boxes;
        // Cleared after opening, so the write requests counted below can only come from the
        // import.
        m_bench.bench().callLog().clear();
        part<QPushButton>(*dialog, "btnEDIDImport")->click();
        QCOMPARE(boxes.boxes, QStringList{box});
        QCOMPARE(results(finished), ended);
        // Looks at what the device holds afterwards, so a file that was sent with wrong or surplus
        // bytes fails even if the message is right.
        QCOMPARE(bridgeImage(shown), sent.isEmpty() ? before : sent);
        // A refused file must cause no write request at all: the file is checked before the first
        // piece is sent, so the device is not left half written.
        QCOMPARE(bridgeRequests(shown.serial, {0xAA, 0x06, 0xA0}) > 0, !sent.isEmpty());
        QCOMPARE(chooser.requests().size(), 1);
        verifyImportRequest(chooser.requests().at(0));
    }

    // The file gets exactly the bridge's image, silently; the dialog stays open.
    void exportWritesTheImage()
    {
        const Member& vx48 = member(QStringLiteral("DlgVX48Hdmi"));
        const auto dialog = open(vx48);
        ScriptedFileChooser chooser;
        // The file already exists with other content, so the export has to replace it and not add
        // to it.
        const QString path = writeFile(QStringLiteral("out.bin"), "an older file");
        chooser.answer(path);
        ModalRecorder boxes;
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        part<QPushButton>(*dialog, "btnEDIDExport")->click();
        QCOMPARE(boxes.boxes, QStringList{});
        QCOMPARE(results(finished), QList<int>{});
        const QByteArray saved = fileContent(path);
        // Compared with the simulated state, not with what the dialog shows, so a piece lost while
        // reading the device is noticed.
        QCOMPARE(saved, bridgeImage(vx48));
        verifyExport(saved, chooser.requests().at(0));
    }

    // A write that fails on the disk, or a read that fails on the device, leaves the file as it
    // was and says so; the dialog stays open.
    void failedExportKeepsTheFile_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("write fails") << true;
        QTest::newRow("device read fails") << false;
    }

    void failedExportKeepsTheFile()
    {
        QFETCH(bool, diskFull);
        const Member& vx83 = member(QStringLiteral("DlgVX83Hdmi"));
        const auto dialog = open(vx83);
        ScriptedFileChooser chooser;
        // A folder of its own, so that the listing at the end also shows a partly written file
        // left beside the target.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.bin"));
        writeFile(path, "an older file");
        chooser.answer(path);
        // Set after the dialog has opened, so its own reads succeed and just the export meets the
        // failure. The read fails because its request can no longer be written to the device.
        if (!diskFull)
            m_bench.bench().faults().failAlways(vx83.serial, "hid.write", {});
        ModalRecorder boxes;
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        {
            // Files may not grow past 64 bytes meanwhile; the signal would end the test.
            const FileSizeLimit limit(diskFull ? 64 : RLIM_INFINITY);
            // An EDID of 256 bytes does not fit under 64, so saving fails. The limit holds for the
            // whole process, which is why the block ends right after the click, before anything
            // else writes a file.
            part<QPushButton>(*dialog, "btnEDIDExport")->click();
        }
        m_bench.bench().faults().clear();
        // Both causes lead to the same message, and to one box only.
        QCOMPARE(boxes.boxes, QStringList{QStringLiteral("DlgEDIDMessageBox: The EDID could not be saved.")});
        QCOMPARE(fileContent(path), QByteArray("an older file"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.bin")});
        QCOMPARE(results(finished), QList<int>{});
    }

    void cancelledChooserDoesNothing()
    {
        const Member& vx83 = member(QStringLiteral("DlgVX83Hdmi"));
        const auto dialog = open(vx83);
        ScriptedFileChooser chooser;
        // An empty path is what a cancelled chooser returns. There are two, one for Import and one
        // for Export.
        chooser.answer(QString());
        chooser.answer(QString());
        ModalRecorder boxes;
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        m_bench.bench().callLog().clear();
        part<QPushButton>(*dialog, "btnEDIDImport")->click();
        part<QPushButton>(*dialog, "btnEDIDExport")->click();
        QCOMPARE(boxes.boxes, QStringList{});
        QCOMPARE(results(finished), QList<int>{});
        // Export must ask for the file before it reads the device; reading first would leave calls
        // in the log even when the user cancels.
        QCOMPARE(calls(m_bench.bench(), vx83.serial), QStringList{});
    }

    void hdmiChangeWritesAndEnds_data() { addHdmiRows(); }

    // "1.4": the version written at 200 ms with its event, the end at 10 s; the device then
    // opens on "1.4" without a write.
    void hdmiChangeWritesAndEnds()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        // The one kind of call that stores the version. It serves both as the filter for writes()
        // and as the expected result.
        const QStringList versionWrite{QStringLiteral("chip.AT_EDID_Flash_Set_Default_table")};
        {
            // The inner block destroys this dialog before the second one is opened, so the second
            // has to learn the version from the device.
            const auto dialog = open(shown);
            dialog->show();
            QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->currentText(), QStringLiteral("2.0"));
            QSignalSpy signal(dialog.get(), SIGNAL(notifyDebugState()));
            QSignalSpy finished(dialog.get(), &QDialog::finished);
            // The queue belongs to the whole program and may already hold events, so the test
            // remembers the count and looks only at what comes after it.
            const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
            m_bench.bench().callLog().clear();
            // Setting the index in code has to start the write just as a user's choice does. The
            // signal and the waiting box come at once, the write itself at 200 ms.
            part<QComboBox>(*dialog, "cbHdmiVersion")->setCurrentIndex(1);
            QCOMPARE(signal.count(), 1);
            QVERIFY(waitBoxShown(*dialog));
            m_time.advance(199);
            QCOMPARE(writes(m_bench.bench(), shown.serial, versionWrite), QStringList{});
            m_time.advance(1);
            QCOMPARE(writes(m_bench.bench(), shown.serial, versionWrite), versionWrite);
            const auto queued = DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(events);
            QCOMPARE(queued.size(), 1);
            QCOMPARE(queued.at(0).name, AnalyticsKeys::HdmiVersion);
            QCOMPARE(queued.at(0).params.size(), 1);
            QCOMPARE(queued.at(0).params.value(AnalyticsKeys::Value), QStringLiteral("1.4"));
            // 200 + 9799 + 1 = 10000 ms, counted from the choice and not from the write.
            m_time.advance(9799);
            QCOMPARE(results(finished), QList<int>{});
            m_time.advance(1);
            QCOMPARE(results(finished), QList<int>{1});
        }
        // Filling the box with the stored "1.4" on opening also changes its index; this makes sure
        // that change is not taken for a user's choice and written back.
        m_bench.bench().callLog().clear();
        const auto reopened = open(shown);
        QCOMPARE(part<QComboBox>(*reopened, "cbHdmiVersion")->currentText(), QStringLiteral("1.4"));
        QCOMPARE(writes(m_bench.bench(), shown.serial, versionWrite), QStringList{});
    }

    void helpBoxMadeOnceOnHover_data() { addHdmiRows(); }

    void helpBoxMadeOnceOnHover()
    {
        QFETCH(QString, dialogClass);
        const auto dialog = open(member(dialogClass));
        dialog->show();
        auto* icon = part<QLabel>(*dialog, "lblHdmiInfo");
        // The pointer leaves before it has ever entered: there is no box to hide yet, and none may
        // be created for it.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(icon, &leave);
        QVERIFY(dialog->findChildren<DlgHdmiInfo*>().isEmpty());
        // The second round must show the box made in the first again, so the number of boxes stays
        // at 1.
        for (int hover = 0; hover < 2; ++hover) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(icon, &enter);
            QCOMPARE(dialog->findChildren<DlgHdmiInfo*>().size(), 1);
            QVERIFY(dialog->findChild<DlgHdmiInfo*>()->isVisible());
            QApplication::sendEvent(icon, &leave);
            QVERIFY(!dialog->findChild<DlgHdmiInfo*>()->isVisible());
        }
    }

    // The mode row is offered from the gate's firmware on, versions compared as numbers.
    void firmwareGate_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("offered");
        QTest::newRow("VX29 1.0.1.15") << "V29F15" << false;
        QTest::newRow("VX29 1.0.1.16") << "V29F16" << true;
        QTest::newRow("VX46G2 1.2.6.0") << "V46F60" << false;
        QTest::newRow("VX46G2 1.2.6.1") << "V46F61" << true;
        // Compared as text, "10" would sort before "6" and this box would be refused. As numbers
        // it is 1021000 against the gate's 1020601 and the row is offered.
        QTest::newRow("VX46G2 1.2.10.0") << "V46F10" << true;
    }

    // The VX29's mode dialog fills its resolutions 200 ms after it opens, behind a waiting box
    // that closes after 4000 ms.
    void vx29ReadsItsTimingsAfterItOpens()
    {
        const Member& shown = member(QStringLiteral("DlgVX29Hdmi"));
        // Created directly instead of through open(), which would already move time by the 200 ms
        // this test wants to watch.
        std::unique_ptr<QDialog> dialog(
            createHdmiDialog(shown.type, nullptr, idOf(QLatin1String(shown.serial), shown.type)));
        dialog->show();
        QVERIFY(waitBoxShown(*dialog));
        // The steps are 199 + 1 + 3799 + 1 = 4000 ms from opening. The list is filled at 200 ms,
        // but the box stays for the full 4000.
        m_time.advance(199);
        QCOMPARE(part<QComboBox>(*dialog, "cbResolution")->count(), 0);
        m_time.advance(1);
        QVERIFY(part<QComboBox>(*dialog, "cbResolution")->count() > 0);
        m_time.advance(3799);
        QVERIFY(waitBoxShown(*dialog));
        m_time.advance(1);
        QVERIFY(!waitBoxShown(*dialog));
    }

    void firmwareGate()
    {
        QFETCH(QString, serial);
        QFETCH(bool, offered);
        const bool vx29 = serial.startsWith(QLatin1String("V29"));
        const TORV_DEVICE_TYPE type = vx29 ? TORV_DEVICE_VX29 : TORV_DEVICE_VX46G2;
        std::unique_ptr<QDialog> dialog(createHdmiDialog(type, nullptr, idOf(serial, type)));
        dialog->show();
        // Past the VX29's opening box, which closes at 4000 ms; before that its layout and radios
        // are not in their final state.
        m_time.advance(4000);
        QCOMPARE(part<QWidget>(*dialog, "widgetMergeCopy")->isEnabled(), offered);
        QCOMPARE(part<QLabel>(*dialog, vx29 ? "labVX29InternalInfo" : "labVX46G2InternalInfo")->isVisible(), !offered);
        // Where the row is not offered an info label is shown and the parts below move down to
        // make room: 40 pixels on the VX29 (98 to 138, 140 to 180) and 39 on the VX46G2 (85 to
        // 124).
        const QPoint line = part<QWidget>(*dialog, "line_6")->pos();
        if (vx29) {
            QCOMPARE(line, offered ? QPoint(24, 98) : QPoint(24, 138));
            QCOMPARE(part<QWidget>(*dialog, "widgeHdmiResolution")->pos(), offered ? QPoint(24, 140) : QPoint(24, 180));
        } else {
            QCOMPARE(line, offered ? QPoint(44, 85) : QPoint(44, 124));
        }
        m_bench.bench().callLog().clear();
        // click() does nothing on a disabled button, so a write in the log shows that the radio
        // can really be used, not just that it looks enabled.
        part<QRadioButton>(*dialog, "rbLocal")->click();
        QCOMPARE(calls(m_bench.bench(), qPrintable(serial)).contains(QStringLiteral("xu.set")), offered);
    }

    void versionsCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("number");
        // Four parts get two decimal digits each after the first: 1 * 1000000 + 2 * 10000 + 6 *
        // 100 + 1 = 1020601.
        QTest::newRow("four parts") << "1.2.6.1" << qint64(1020601);
        // 1000000 + 20000 + 10 * 100 + 0 = 1021000, above 1.2.6.1.
        QTest::newRow("two-digit part") << "1.2.10.0" << qint64(1021000);
        // Three parts are weighted 10000, 100 and 1, which gives 10000 + 0 + 2 = 10002.
        QTest::newRow("three parts") << "1.0.2" << qint64(10002);
        // Fewer than three parts count as no version: the result is 0, which lies below both
        // gates.
        QTest::newRow("two parts") << "1.3" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        // A part that is not a number counts as 0 and the rest keeps its place: 1000000 + 20000 +
        // 0 + 1 = 1020001.
        QTest::newRow("not a number") << "1.2.x.1" << qint64(1020001);
    }

    void versionsCompareAsNumbers()
    {
        QFETCH(QString, version);
        QFETCH(qint64, number);
        QCOMPARE(DlgVX46G2Hdmi::versionToInt(version), number);
        // Below both gates exactly when below their firmware.
        QCOMPARE(DlgVX46G2Hdmi::versionToInt(version) >= DlgVX46G2Hdmi::versionToInt(QStringLiteral("1.2.6.1")),
                 number >= 1020601);
        QVERIFY(DlgVX46G2Hdmi::versionToInt(QStringLiteral("1.0.2")) < DlgVX46G2Hdmi::versionToInt(QStringLiteral("1.0.1.16")));
    }

    // Each radio writes its mode at once, also when it is already checked; a box in Copy mode
    // shows Merge, the box's value 1 Internal.
    void vx46g2WritesEachClick_data()
    {
        // The value put into the settings block before the dialog opens. 2 has no radio of its own
        // on this form.
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<QString>("checked");
        QTest::newRow("merge") << 0 << "rbMerge";
        QTest::newRow("internal") << 1 << "rbLocal";
        QTest::newRow("copy") << 2 << "rbMerge";
    }

    void vx46g2WritesEachClick()
    {
        QFETCH(int, deviceMode);
        QFETCH(QString, checked);
        const Member& vx46 = member(QStringLiteral("DlgVX46G2Hdmi"));
        device(vx46.serial).updateState(
            [&](json& state) { (*blockOf(state, kSettingsSelector))["data"][kSplitterByte] = deviceMode; });
        const auto dialog = open(vx46);
        QVERIFY(dialog->findChild<QRadioButton*>(checked)->isChecked());
        // Each radio is clicked twice in a row. The second click changes no checked state, so a
        // dialog that listened for the change instead of the click would write nothing.
        for (const auto& [radio, written] : {std::pair{"rbLocal", 1}, std::pair{"rbLocal", 1}, std::pair{"rbMerge", 0},
                                             std::pair{"rbMerge", 0}}) {
            // Cleared in each round, so the count of 1 means one write per click and not a total.
            m_bench.bench().callLog().clear();
            part<QRadioButton>(*dialog, radio)->click();
            QCOMPARE(calls(m_bench.bench(), vx46.serial).count(QStringLiteral("xu.set")), 1);
            QCOMPARE(blockByte(device(vx46.serial), kSettingsSelector, kSplitterByte), written);
        }
        // No waiting box may be left, or appear later, as the write is finished within the click.
        m_time.advance(10000);
        QVERIFY(dialog->findChildren<QDialog*>().isEmpty());
    }

    // VX29 mode 1 at the start hides the resolution area; Copy writes at once and hides it at
    // 3 s; Merge reads the lists again at 1 s and shows the area at 4 s.
    void vx29ModeSteps()
    {
        const Member& vx29 = member(QStringLiteral("DlgVX29Hdmi"));
        // 0x20 holds 2 in its upper four bits, the same value a click on Copy stores further down,
        // so the dialog opens with Copy checked.
        device(vx29.serial).updateState(
            [](json& state) { (*blockOf(state, kVx29EdidSelector))["data"][kVx29SplitterByte] = 0x20; });
        const auto dialog = open(vx29);
        dialog->show();
        // open() has already moved 200 ms, so this goes past the 4000 ms at which the opening box
        // closes and the next waiting box seen is the one of the click.
        m_time.advance(4000);
        auto* area = part<QWidget>(*dialog, "widgeHdmiResolution");
        QVERIFY(part<QRadioButton>(*dialog, "rbCopy")->isChecked());
        QVERIFY(!area->isVisible());

        part<QRadioButton>(*dialog, "rbMerge")->click();
        // Read before time moves: the mode has to be on the device when the click returns.
        QCOMPARE(blockByte(device(vx29.serial), kVx29EdidSelector, kVx29SplitterByte) >> 4, 0);
        QVERIFY(waitBoxShown(*dialog));
        // Drops the mode write from the log, so the empty log at 999 ms proves that the lists are
        // not read early.
        m_bench.bench().callLog().clear();
        m_time.advance(999);
        QCOMPARE(calls(m_bench.bench(), vx29.serial), QStringList{});
        m_time.advance(1);
        QVERIFY(calls(m_bench.bench(), vx29.serial).contains(QStringLiteral("xu.get")));
        // 999 + 1 + 2999 + 1 = 4000 ms. The lists are read at 1000 ms, yet the area stays hidden
        // behind the box until the end.
        m_time.advance(2999);
        QVERIFY(!area->isVisible());
        QVERIFY(waitBoxShown(*dialog));
        m_time.advance(1);
        QVERIFY(area->isVisible());
        QVERIFY(!waitBoxShown(*dialog));

        part<QRadioButton>(*dialog, "rbCopy")->click();
        QCOMPARE(blockByte(device(vx29.serial), kVx29EdidSelector, kVx29SplitterByte) >> 4, 2);
        m_bench.bench().callLog().clear();
        // Copy has the shorter wait of 3000 ms and needs no lists, hence no device call in
        // between. The area stays visible until the wait is over.
        m_time.advance(2999);
        QVERIFY(area->isVisible());
        QCOMPARE(calls(m_bench.bench(), vx29.serial), QStringList{});
        m_time.advance(1);
        QVERIFY(!area->isVisible());
        QVERIFY(!waitBoxShown(*dialog));

        // Internal takes the same steps as Merge: the lists are read at 1 s and the area returns
        // at 4 s.
        part<QRadioButton>(*dialog, "rbLocal")->click();
        QVERIFY(waitBoxShown(*dialog));
        m_bench.bench().callLog().clear();
        m_time.advance(999);
        QCOMPARE(calls(m_bench.bench(), vx29.serial), QStringList{});
        m_time.advance(1);
        QVERIFY(calls(m_bench.bench(), vx29.serial).contains(QStringLiteral("xu.get")));
        m_time.advance(2999);
        QVERIFY(!area->isVisible());
        QVERIFY(waitBoxShown(*dialog));
        m_time.advance(1);
        QVERIFY(area->isVisible());
        QVERIFY(!waitBoxShown(*dialog));
    }

    // A chosen row becomes the one active timing and Apply writes it with the size at once; the
    // box presents it from then on. Restore reads the list again after 4 s and keeps the size
    // entry.
    void vx29ApplyAndRestore()
    {
        const Member& vx29 = member(QStringLiteral("DlgVX29Hdmi"));
        {
            // The inner block ends this dialog, so the one opened after it has to show what the
            // device kept. init() does not run in between.
            const auto dialog = open(vx29);
            auto* resolution = part<QComboBox>(*dialog, "cbResolution");
            // The box's 1920x1080 at 60 Hz is none of its presets: the first row shows.
            QCOMPARE(resolution->currentText(), QStringLiteral("1920x1080@120 fps"));
            // Apply stays disabled until a resolution is chosen, since the first row shown is not
            // what the device is using.
            QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
            // findText gives -1 for a text that is not listed, and choosing index -1 would
            // silently clear the box; the check stops the test before that.
            const int chosen = resolution->findText(QStringLiteral("2560x1440@60 fps"));
            QVERIFY(chosen >= 0);
            resolution->setCurrentIndex(chosen);
            QVERIFY(part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
            chooseSize(*dialog, "24 inch");
            part<QPushButton>(*dialog, "btnEDIDApply")->click();
            QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
            // A 24 inch screen of 16:9 measures about 53 by 30 cm, the width and height expected
            // here. No time has passed since the click, so Apply does not delay its write.
            QCOMPARE(blockByte(device(vx29.serial), kVx29EdidSelector, 1), 53);
            QCOMPARE(blockByte(device(vx29.serial), kVx29EdidSelector, 2), 30);
            m_time.advance(4000);
            QVERIFY(!waitBoxShown(*dialog));
        }
        const auto dialog = open(vx29);
        QCOMPARE(part<QComboBox>(*dialog, "cbResolution")->currentText(), QStringLiteral("2560x1440@60 fps"));
        QCOMPARE(part<QComboBox>(*dialog, "cbMonitorSize")->currentText(), QStringLiteral("24 inch"));
        // Chosen but not applied: the device still holds 24 inch, so the 32 inch found at the end
        // can only be the entry kept by the dialog.
        chooseSize(*dialog, "32 inch");
        part<QPushButton>(*dialog, "btnPreferDefault")->click();
        // Until 4000 ms the old choice stays visible; the list is replaced at that moment, not at
        // the click.
        m_time.advance(3999);
        QCOMPARE(part<QComboBox>(*dialog, "cbResolution")->currentText(), QStringLiteral("2560x1440@60 fps"));
        m_time.advance(1);
        QCOMPARE(part<QComboBox>(*dialog, "cbResolution")->currentText(), QStringLiteral("1920x1080@120 fps"));
        QCOMPARE(part<QComboBox>(*dialog, "cbMonitorSize")->currentText(), QStringLiteral("32 inch"));
        // The row selected by reading the list again is no choice of the user, so there is nothing
        // to apply.
        QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
    }

private:
    // Keeps files from growing past a size while it lives; the signal that comes with it is
    // ignored, so that the write only fails.
    class FileSizeLimit {
    public:
        // Lowers only the soft limit. The hard limit stays as it was, because a process without
        // special rights could not raise it again afterwards.
        explicit FileSizeLimit(rlim_t bytes)
        {
            getrlimit(RLIMIT_FSIZE, &m_before);
            rlimit limit = m_before;
            limit.rlim_cur = bytes;
            // By default SIGXFSZ ends the process. When it is ignored, a write past the limit
            // returns an error instead. It stays ignored after this object is gone.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

    private:
        rlimit m_before{};
    };

    static void addMemberRows(bool timingListsOnly = false)
    {
        // Without the argument all members get a row; with true only those that have a model word,
        // which leaves out the two mode dialogs.
        addDialogRows(kMembers, [timingListsOnly](const Member& shown) { return !timingListsOnly || shown.modelText; });
    }

    // The dialogs with an HDMI version, VX83V2 and NQ24G2, on the chip's tables.
    static void addHdmiRows()
    {
        addDialogRows(kMembers, [](const Member& shown) { return shown.hdmi; });
    }

    // Returns a reference into the bench, through which tests change the device's state. The
    // result is not checked, so the serial must be one that is plugged in.
    Sim::BenchDevice& device(const char* serial) const { return *m_bench.bench().device(serial); }

    // The members' and the firmware boxes' serials that the registry does not list as their
    // model, by model: a model the registry cannot recognise is named, not just waited for.
    QStringList unlistedDevices() const
    {
        QStringList unlisted;
        for (const Member& shown : kMembers) {
            if (AppBench::deviceIdOf(m_bench.bench(), shown.serial, shown.type).isEmpty())
                unlisted << QStringLiteral("%1 (%2)").arg(QLatin1String(shown.dialogClass), QLatin1String(shown.serial));
        }
        for (const Firmware& box : kFirmware) {
            // Has to agree with the choice of byte offset in initTestCase: a third model in
            // kFirmware would need a case in both places.
            const TORV_DEVICE_TYPE type = QLatin1String(box.model) == QLatin1String("VX29") ? TORV_DEVICE_VX29 : TORV_DEVICE_VX46G2;
            if (AppBench::deviceIdOf(m_bench.bench(), box.serial, type).isEmpty())
                unlisted << QStringLiteral("%1 (%2)").arg(QLatin1String(box.model), QLatin1String(box.serial));
        }
        return unlisted;
    }

    QString idOf(const QString& serial, TORV_DEVICE_TYPE type) const
    {
        return listedDeviceId(m_bench.bench(), qPrintable(serial), type);
    }

    // The member's dialog on its device, once it has read it.
    std::unique_ptr<QDialog> open(const Member& shown)
    {
        // Created without a parent, so the returned pointer is its only owner. The dialog is not
        // shown; tests that check visibility call show() themselves.
        std::unique_ptr<QDialog> dialog(createHdmiDialog(shown.type, nullptr, idOf(QLatin1String(shown.serial), shown.type)));
        // These 200 ms for the VX29 are gone when the test gets the dialog, so its own time steps
        // start from there.
        if (shown.setupMs > 0)
            m_time.advance(shown.setupMs);
        return dialog;
    }

    // What a user does for the action; a restore's question is answered by whoever the test has
    // watching the boxes.
    static void perform(QDialog& dialog, const Member& shown, const QString& action)
    {
        if (action == QLatin1String("close")) {
            part<QPushButton>(dialog, "btnClose")->click();
        } else if (action == QLatin1String("apply")) {
            chooseSize(dialog, "32 inch");
            part<QPushButton>(dialog, "btnEDIDApply")->click();
        } else if (action == QLatin1String("restore")) {
            // The two families name the button differently, and the model word tells them apart.
            // On the timing dialogs the click also opens a question.
            part<QPushButton>(dialog, shown.modelText ? "btnEDIDDefault" : "btnPreferDefault")->click();
        } else if (action == QLatin1String("hdmi")) {
            part<QComboBox>(dialog, "cbHdmiVersion")->setCurrentIndex(1);
        } else if (action == QLatin1String("import")) {
            part<QPushButton>(dialog, "btnEDIDImport")->click();
        } else if (action == QLatin1String("copy")) {
            part<QRadioButton>(dialog, "rbCopy")->click();
        } else {
            // Also the branch for an action not named above, so a misspelt one would click
            // Internal without a word.
            part<QRadioButton>(dialog, "rbLocal")->click();
        }
    }

    static void chooseSize(QDialog& dialog, const char* size)
    {
        // The text has to match an entry exactly; otherwise findText returns -1 and the box ends
        // up with no size chosen.
        auto* sizes = part<QComboBox>(dialog, "cbMonitorSize");
        sizes->setCurrentIndex(sizes->findText(QLatin1String(size)));
    }

    QByteArray bridgeImage(const Member& shown) const
    {
        // Copied into a local value, so it does not depend on how long the state it comes from
        // lives.
        const json edid = device(shown.serial).state()["edidBridge"]["edid"];
        QByteArray image;
        for (const json& byte : edid)
            image.append(char(byte.get<int>()));
        return image;
    }

    // The bridge requests (HID output reports) whose header starts with these bytes.
    int bridgeRequests(const char* serial, const Bytes& header) const
    {
        int found = 0;
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records()) {
            // Byte 0 of a HID report is the report ID, so the header is compared from byte 1. The
            // size must therefore be greater than the header's: {0xC0, 0x20} needs at least 3
            // bytes, and an equal size would read past the end.
            if (record.serial == serial && record.callKind == "hid.write" && record.request.size() > header.size()
                && std::equal(header.begin(), header.end(), record.request.begin() + 1))
                ++found;
        }
        return found;
    }

    // name: in the test's folder, or a whole path.
    QString writeFile(const QString& name, const QByteArray& content) const
    {
        return writeTestFile(QDir(m_files.path()).filePath(name), content);
    }

    // Members are built in this order and destroyed in reverse, so the settings folder is there
    // before the bench and outlives it.
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // The serials must match those in kMembers. The boxes of kFirmware are not listed here,
    // because they need their version set first and are plugged in by initTestCase.
    AppBench m_bench{{{"VX83", "V83B1"}, {"VX48", "V48B1"}, {"VX83V2", "V832B1"}, {"NQ24G2", "N24B1"},
                      {"VX29", "V29B1"}, {"VX46G2", "V46B1"}},
                     AppBench::Time::Virtual};
    // Moves the program's own timers by hand, which lets a test check 9999 and 10000 ms apart
    // without waiting.
    ManualProgramTime m_time;
    QTemporaryDir m_files;
    // Filled once at the end of initTestCase and read by init() before each row.
    BenchStates m_states;
};

#include "QtTestRegistry.h"
// The .moc file is included below because a class with Q_OBJECT is declared in this .cpp; without
// it the program would not link.
ORDWELL_QTEST_MAIN(TestGroupBHdmiDialogs)
#include "test_group_b_hdmi_dialogs.moc"
