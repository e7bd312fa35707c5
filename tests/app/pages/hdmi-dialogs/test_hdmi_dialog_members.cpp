#include "ModelSets.h"
#include "AppBench.h"
#include "BenchStates.h"
#include "DialogParts.h"
#include "EdidDecode.h"
#include "HdmiDialogFixture.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ScriptedFileChooser.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "ui_DlgVX85Hdmi.h"

#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgVX16DUO1Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX16DUO2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX17Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX18Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX19Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX48G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX85Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX92Hdmi.h"
#include "pages/hdmi-dialogs/EdidTimingEditing.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgWaitingMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/CallRecord.h"
#include "sim/FaultPlan.h"
#include "sim/protocols/CardPropertyCall.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace DialogParts;
using namespace HdmiDialogFixture;
using namespace HdmiDialogFixture::Views;
using nlohmann::json;

namespace {

// One member of the family on its bench device, and what the row makes it do.
struct Member {
    const char* dialogClass;
    TORV_DEVICE_TYPE type;
    const char* serial;
    const char* modelText;
    int setupMs;          // when the device is read
    bool modes;           // the mode row and the copy page
    QStringList hdmiEntries;
    bool preferredCombo;
    bool files;
    bool emitsSignal;
    int applyWait;
    bool applyEnds;
    int restoreWait;
    int hdmiWait;
    bool hdmiChangeEnds = true;  // else the dialog reads the device again and stays open
    bool groupB = false;         // the texts of group B's own help
};

const QStringList kFour{"2.1(144Hz)", "2.1(120Hz)", "2.0", "1.4"};
const QStringList kTwo{"2.0", "1.4"};

const Member kMembers[] = {
    {"DlgVX48G2Hdmi", TORV_DEVICE_VX48G2, "G2M1", "VX48G2", 0, true, kFour, true, false, true, 10000, true, 10000, 12000},
    {"DlgVX19Hdmi", TORV_DEVICE_VX19, "V19M1", "VX19", 0, true, kFour, true, false, true, 10000, true, 10000, 12000},
    {"DlgVX85Hdmi", TORV_DEVICE_VX85, "V85M1", "VX85", 0, false, kFour, true, false, true, 10000, true, 10000, 12000},
    {"DlgVX17Hdmi", TORV_DEVICE_VX17, "V17M1", "VX17", 0, true, kTwo, true, false, true, 10000, true, 10000, 10000},
    {"DlgVX92Hdmi", TORV_DEVICE_VX92, "V92M1", "VX92", 500, true, kTwo, true, false, false, 4000, false, 4000, 6000},
    {"DlgVX16DUO1Hdmi", TORV_DEVICE_VX16DUO1, "V16M1", "VX16D DUO 1", 0, true, {}, true, true, true, 10000, true, 10000, 0},
    {"DlgVX16DUO2Hdmi", TORV_DEVICE_VX16DUO2, "V16M2", "VX16D DUO 2", 0, true, {}, false, true, true, 10000, true, 10000, 0},
    {"DlgVX18Hdmi", TORV_DEVICE_VX18, "V18M1", "VX18", 0, true, {}, true, true, true, 10000, true, 10000, 0},
    // Group B.
    {"DlgVX48ProHdmi", TORV_DEVICE_VX48Pro, "V48PM1", "VX48Pro", 0, true, kTwo, true, false, true, 10000, true, 10000,
     10000, false, true},
    {"DlgVX62G2Hdmi", TORV_DEVICE_VX62G2, "V62GM1", "VX62G2", 0, true, kTwo, true, false, true, 10000, true, 10000, 10000,
     true, true},
};

const Member& member(const QString& dialogClass)
{
    return rowOf(kMembers, dialogClass);
}

// A state without what a read leaves behind (the unit marked open, a HID reply pending), so
// that reads count as no change.
json withoutPendingReply(json state)
{
    state.erase("pendingReply");
    state.erase("opened");
    return state;
}

constexpr int kEdidProperty = 0;
constexpr std::size_t kPagePrefix = 24;
constexpr std::uint8_t kPageRead = 3;

// Where a member's EDID lives: the chip's tables, the VX92's banks, a card's image.
enum class Storage { ChipTable, Vx92Bank, CardImage };

Storage storageOf(const Member& shown)
{
    switch (shown.type) {
    case TORV_DEVICE_VX92:
        return Storage::Vx92Bank;
    case TORV_DEVICE_VX16DUO1:
    case TORV_DEVICE_VX16DUO2:
    case TORV_DEVICE_VX18:
        return Storage::CardImage;
    default:
        return Storage::ChipTable;
    }
}

// What Apply and a confirmed Restore Defaults send, by storage: the chip rewrites its table,
// the VX92 stores its image chunk by chunk, a card takes its image and a hot-plug pulse, or its
// restore command.
QStringList applyWrites(const Member& shown)
{
    switch (storageOf(shown)) {
    case Storage::Vx92Bank:
        return {QStringLiteral("hid.feature.send 0xa0")};
    case Storage::CardImage:
        return {QStringLiteral("ks.property.set 0"), QStringLiteral("ks.property.set 2")};
    case Storage::ChipTable:
        break;
    }
    return {QStringLiteral("chip.AT_EDID_Flash_Set_table")};
}

QStringList restoreWrites(const Member& shown)
{
    return storageOf(shown) == Storage::CardImage ? QStringList{QStringLiteral("ks.property.set 0")}
                                                  : applyWrites(shown);
}

// What a chip restores, by the HDMI version the dialog shows.
QStringList restoredTimings(const QString& version)
{
    return version == QLatin1String("1.4")
               ? QStringList{"1920x1080@60", "2560x1440@60", "2560x1080@60", "1920x1080@144"}
               : QStringList{"3840x2160@60", "2560x1440@60", "1920x1080@240", "2560x1440@120"};
}

QStringList decodedTimings(const Bytes& image)
{
    QStringList timings;
    for (const EdidDecode::Timing& timing : EdidDecode::check(image).timings())
        timings << QStringLiteral("%1x%2@%3").arg(timing.width).arg(timing.height).arg(qRound(timing.refreshHz));
    return timings;
}

} // namespace

class TestHdmiDialogMembers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startInEnglish(m_folder, m_catalogues);
        m_bench.plug("VX16D", "V16M1", "Brightrun Twin - 1");
        m_bench.plug("VX16D", "V16M2", "Brightrun Twin - 2");
        m_bench.plug("VX18", "V18M1", "Any card name");
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_VERIFY_WITH_TIMEOUT(everyMemberListed(), kLongWaitMs);
        m_states.keep(m_bench.bench());
    }

    // Every model whose dialog this test holds is a member: one the list lacks fails by its key.
    void membersAreEveryDialogOfTheirForms()
    {
        const QByteArray gap = membersGap(kMembers, false);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void init()
    {
        m_states.restore(m_bench.bench());
    }

    void looksAsItsRowSays_data() { addMemberRows(); }

    // The lookup found the member's device (its model text and its reads); the sections it has;
    // its texts through its own context and the family's; and opening wrote nothing.
    void looksAsItsRowSays()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        QCOMPARE(dialog->objectName(), dialogClass);
        QCOMPARE(part<QLabel>(*dialog, "lblAddRes")->text(),
                 QStringLiteral("Add %1 Resolution and Refresh Rate:").arg(QLatin1String(shown.modelText)));
        QCOMPARE(part<QLabel>(*dialog, "labelTitle")->text(), QStringLiteral("HDMI Compatibility"));
        QVERIFY(!calls(m_bench.bench(), shown.serial).isEmpty());
        QCOMPARE(has<QRadioButton>(*dialog, "rbMerge"), shown.modes);
        QCOMPARE(has<QStackedWidget>(*dialog, "stackedWidget"), shown.modes);
        QCOMPARE(has<QPushButton>(*dialog, "btnCopyEDID_0"), shown.modes);
        QCOMPARE(has<QLabel>(*dialog, "lblHdmiInfo"), !shown.hdmiEntries.isEmpty());
        QCOMPARE(has<QComboBox>(*dialog, "cbPerferResolution"), shown.preferredCombo);
        QCOMPARE(has<QLabel>(*dialog, "label_13"), shown.preferredCombo);
        QCOMPARE(has<QPushButton>(*dialog, "btnEDIDImport"), shown.files);
        if (has<QComboBox>(*dialog, "cbHdmiVersion"))
            QCOMPARE(comboTexts(part<QComboBox>(*dialog, "cbHdmiVersion")), shown.hdmiEntries);
        if (shown.files) {
            QCOMPARE(part<QPushButton>(*dialog, "btnEDIDImport")->text(), QStringLiteral("Import"));
            QCOMPARE(part<QPushButton>(*dialog, "btnEDIDExport")->text(), QStringLiteral("Export"));
        }
        if (shown.modes) {
            const bool vx92 = shown.type == TORV_DEVICE_VX92;
            QCOMPARE(part<QRadioButton>(*dialog, "rbMerge")->text(),
                     vx92 ? QStringLiteral("Merge Mode") : QStringLiteral("Merge Mode (Default)"));
            QCOMPARE(part<QRadioButton>(*dialog, "rbLocal")->text(),
                     vx92 ? QStringLiteral("Internal Mode (Default)") : QStringLiteral("Internal Mode"));
        }
        for (const Member& other : kMembers) {
            const json changes = json::diff(withoutPendingReply(m_states.of(other.serial)),
                                            withoutPendingReply(device(other).state()));
            QVERIFY2(changes.empty(), changes.dump().c_str());
            // A write of the value the device holds changes no state; the log still has it.
            QCOMPARE(writeKinds(m_bench.bench(), other.serial), QStringList{});
        }
    }

    void applyEndsAsTheRowSays_data() { addMemberRows(); }

    // The write 200 ms after the click; the end after the row's wait, until which no close
    // ends the dialog with 0 (VX17's close requests included). VX92 only closes its box.
    void applyEndsAsTheRowSays()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        // A chip table with a preferred DisplayID timing: a box with four versions at HDMI 2.1
        // (144 Hz) offers it as preferred-only and Apply sends it back; the others take the first
        // active timing as the preferred one, so their empty preferred list clears the mark.
        const bool chip = storageOf(shown) == Storage::ChipTable;
        const bool offersPreferredOnly = shown.hdmiEntries.size() == 4;
        if (chip && offersPreferredOnly)
            device(shown).updateState([](json& state) { state["edidDefaultTable"] = 0; });
        else if (chip)
            setImageOf(shown, displayIdImage());
        const auto dialog = open(shown);
        dialog->show();
        QSignalSpy signal(dialog.get(), SIGNAL(notifyDebugState()));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        auto* size = part<QComboBox>(*dialog, "cbMonitorSize");
        size->setCurrentIndex(size->findText(QStringLiteral("32 inch")));
        m_bench.bench().callLog().clear();
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        QCOMPARE(signal.count(), shown.emitsSignal ? 1 : 0);
        QCOMPARE(visibleWaitingBoxes(*dialog), 1);
        tryEveryClose(*dialog);
        // An Apply that does not end the dialog leaves closing free.
        QCOMPARE(results(finished).isEmpty(), shown.applyEnds);
        QVERIFY(!results(finished).contains(1));
        m_time.advance(199);
        QCOMPARE(calls(m_bench.bench(), shown.serial), QStringList{});
        m_time.advance(1);
        QCOMPARE(writeKinds(m_bench.bench(), shown.serial), applyWrites(shown));
        const Bytes written = imageOf(shown);
        QCOMPARE(int(written[21]), 71);
        QCOMPARE(int(written[22]), 40);
        if (chip)
            QCOMPARE(preferredDisplayIdTimings(shown), offersPreferredOnly ? 1 : 0);
        m_time.advance(shown.applyWait - 201);
        QCOMPARE(visibleWaitingBoxes(*dialog), 1);
        m_time.advance(1);
        QCOMPARE(visibleWaitingBoxes(*dialog), 0);
        QCOMPARE(results(finished).contains(1), shown.applyEnds);
        if (!shown.applyEnds) {
            QVERIFY(!part<QPushButton>(*dialog, "btnEDIDApply")->isEnabled());
            QVERIFY(!part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
        }
    }

    void restoreEndsAsTheRowSays_data() { addMemberRows(); }

    void restoreEndsAsTheRowSays()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        const Bytes edited = edidImage({k1080p60, k720p60, k2160p30, k1440p60}, 60, 34);
        setImageOf(shown, edited);
        const auto dialog = open(shown);
        dialog->show();
        QSignalSpy signal(dialog.get(), SIGNAL(notifyDebugState()));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        const QString version = has<QComboBox>(*dialog, "cbHdmiVersion")
                                    ? part<QComboBox>(*dialog, "cbHdmiVersion")->currentText()
                                    : QString();
        m_bench.bench().callLog().clear();
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnOk"));
        part<QPushButton>(*dialog, "btnEDIDDefault")->click();
        QCOMPARE(signal.count(), shown.emitsSignal ? 1 : 0);
        tryEveryClose(*dialog);
        m_time.advance(199);
        QCOMPARE(calls(m_bench.bench(), shown.serial), QStringList{});
        m_time.advance(1);
        QCOMPARE(writeKinds(m_bench.bench(), shown.serial), restoreWrites(shown));
        const Bytes restored = imageOf(shown);
        switch (storageOf(shown)) {
        case Storage::ChipTable:
            // The version's default timings; the size stays.
            QCOMPARE(decodedTimings(restored), restoredTimings(version));
            QCOMPARE(int(restored[21]), 60);
            break;
        case Storage::Vx92Bank:
            // The VX92's own defaults, a 160 x 90 cm screen among them.
            QVERIFY(decodedTimings(restored) != decodedTimings(edited));
            QCOMPARE(int(restored[21]), 160);
            QCOMPARE(int(restored[22]), 90);
            break;
        case Storage::CardImage:
            QCOMPARE(bytesOf(restored).toHex(), QByteArray::fromStdString(device(shown).state()["edid"]["default"]));
            break;
        }
        m_time.advance(shown.restoreWait - 201);
        QCOMPARE(results(finished), QList<int>{});
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
    }

    // A question or a file chooser held open across the restore's wait ends with the dialog,
    // and the answer given after that end reaches nothing.
    void boxesEndWithTheDialog_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<WaitedBox>("box");
        for (const Member& shown : kMembers)
            addWaitedBoxRows(shown.dialogClass, shown.files);
    }

    void boxesEndWithTheDialog()
    {
        QFETCH(QString, dialogClass);
        QFETCH(WaitedBox, box);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        dialog->show();
        verifyBoxEndsWithTheDialog(*dialog, m_bench.bench(), m_time, shown.serial, shown.restoreWait, box,
                                   m_files.path());
    }

    void hdmiChangeEndsAsTheRowSays_data() { addMemberRows(true); }

    // The other version's entry: written at 200 ms, "HdmiVersion" with its text queued, and the
    // end after the row's wait; no close cuts it short.
    void hdmiChangeEndsAsTheRowSays()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        dialog->show();
        QSignalSpy signal(dialog.get(), SIGNAL(notifyDebugState()));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        auto* versions = part<QComboBox>(*dialog, "cbHdmiVersion");
        const int chosen = versions->currentIndex() == versions->count() - 1 ? 0 : versions->count() - 1;
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
        m_bench.bench().callLog().clear();
        versions->setCurrentIndex(chosen);
        QCOMPARE(signal.count(), shown.emitsSignal ? 1 : 0);
        tryEveryClose(*dialog);
        // A change that does not end the dialog leaves closing free.
        QCOMPARE(results(finished).isEmpty(), shown.hdmiChangeEnds);
        m_time.advance(199);
        QCOMPARE(calls(m_bench.bench(), shown.serial), QStringList{});
        m_time.advance(1);
        const auto queued = DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(events);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.at(0).name, AnalyticsKeys::HdmiVersion);
        QCOMPARE(queued.at(0).params.value(AnalyticsKeys::Value), shown.hdmiEntries.at(chosen));
        const bool burns = shown.hdmiEntries.size() == 4;
        QCOMPARE(int(device(shown).state().value("usbDescriptions", json::array()).size()), burns ? 2 : 0);
        m_time.advance(shown.hdmiWait - 201);
        QVERIFY(!results(finished).contains(1));
        m_time.advance(1);
        QCOMPARE(results(finished).contains(1), shown.hdmiChangeEnds);
        const auto reread = open(shown);
        QCOMPARE(part<QComboBox>(*reread, "cbHdmiVersion")->currentText(), shown.hdmiEntries.at(chosen));
    }

    void wheelOverTheVersionWritesNothing_data() { addMemberRows(true); }

    void wheelOverTheVersionWritesNothing()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        const auto dialog = open(shown);
        auto* combo = part<QComboBox>(*dialog, "cbHdmiVersion");
        const int before = combo->currentIndex();
        const QPointF centre = QPointF(combo->rect().center());
        for (int turn : {-120, 120}) {
            QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        }
        QCOMPARE(combo->currentIndex(), before);
        m_time.advance(12000);
        QVERIFY(dialog->findChildren<DlgWaitingMessageBox*>().isEmpty());
    }

    // VX17: 1 shows "2.0" and 0 "1.4"; the other versions and a failed read "2.0". Choosing
    // "1.4" writes 0, burns nothing, and its close buttons give 0 through close().
    void vx17Versions_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("shown");
        QTest::addRow("2.0") << 0 << false << "2.0";
        QTest::addRow("1.4") << 1 << false << "1.4";
        QTest::addRow("no version") << 5 << false << "2.0";
        QTest::addRow("failed read") << 1 << true << "2.0";
    }

    void vx17Versions()
    {
        QFETCH(int, table);
        QFETCH(bool, readFails);
        QFETCH(QString, shown);
        const Member& vx17 = member(QStringLiteral("DlgVX17Hdmi"));
        device(vx17).updateState([table](json& state) { state["edidDefaultTable"] = table; });
        if (readFails)
            m_bench.bench().faults().failNext(vx17.serial, "chip.AT_EDID_Flash_Get_Default_table", 1, {});
        DlgVX17Hdmi dialog(nullptr, idOf(vx17));
        QCOMPARE(part<QComboBox>(dialog, "cbHdmiVersion")->currentText(), shown);
        QCOMPARE(runModal(dialog, QStringLiteral("HDMI Compatibility"), QStringLiteral("btnCloseDialog")), 0);
        QCOMPARE(withoutPendingReply(device(vx17).state())["edidDefaultTable"].get<int>(), table);
    }

    // VX85 has no EDID mode: nothing of it is read or written.
    void vx85NeverTouchesTheMode()
    {
        const Member& vx85 = member(QStringLiteral("DlgVX85Hdmi"));
        const auto dialog = open(vx85);
        part<QComboBox>(*dialog, "cbPerferResolution")->setCurrentIndex(1);
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(10000);
        for (const QString& kind : calls(m_bench.bench(), vx85.serial))
            QVERIFY2(!kind.contains(QLatin1String("EDID_mode")), qPrintable(kind));
        QVERIFY(!calls(m_bench.bench(), vx85.serial).isEmpty());
    }

    // The shared operations work on any dialog with the form's object names, whatever its own
    // fields are called, as group B's NQ24G2 dialog uses them.
    void sharedOperationsServeAnotherDialog()
    {
        QDialog other;
        Ui::DlgVX85Hdmi form;
        form.setupUi(&other);
        QList<EdidDialogHelpers::Timing> activeShown;
        QList<EdidDialogHelpers::Timing> replaceable;
        int activeSlot = -1;
        int replaceableRow = -1;
        bool vrrActive = true;
        int widthCm = 53;
        int heightCm = 30;
        const EdidFields fields{activeShown, replaceable, activeSlot, replaceableRow, vrrActive, widthCm, heightCm};
        const EdidWidgets widgets = EdidWidgets::find(&other);
        const auto timing = [](int width, int height, unsigned hz) {
            return EdidDialogHelpers::Timing(KYTSDK::KytResolution(width, height), KYTSDK::KytFrameRate(hz, 1));
        };
        for (int slot = 0; slot < 5; ++slot)
            activeShown << timing(1920, 1080, 60 + slot);
        replaceable << timing(2560, 1440, 60) << timing(3840, 2160, 30);
        EdidTimingEditing::updateActiveTimingButtons(widgets, fields);
        EdidTimingEditing::updateReplaceableTimingList(widgets, fields);
        QCOMPARE(slotTexts(other).at(4), QStringLiteral("VRR(Variable Refresh Rate)"));
        QVERIFY(!form.btnExtEDID_4->isEnabled());
        QCOMPARE(form.listWidgetAllExtEDID->count(), 2);
        EdidTimingEditing::onActiveSlotClicked(widgets, fields, 1);
        EdidTimingEditing::onReplaceableRowClicked(widgets, fields, 1);
        QVERIFY(form.btnEDIDSwitch->isEnabled());
        QVERIFY(EdidTimingEditing::exchangeChosenTimings(fields));
        QCOMPARE(EdidDialogHelpers::timingText(activeShown.at(1)), QStringLiteral("3840x2160P@30HZ (FPS)"));
        EdidTimingEditing::initMonitorSizeCombo(widgets, fields, &other);
        QCOMPARE(form.cbMonitorSize->currentText(), QStringLiteral("LAB_24_INCH"));
        QVERIFY(!form.edScreenW->isEnabled());
        form.cbMonitorSize->setCurrentIndex(15);
        QTest::keyClicks(form.edScreenW, QStringLiteral("9"));
        QVERIFY(form.btnEDIDApply->isEnabled());
        replaceableRow = 7;
        QVERIFY(!EdidTimingEditing::exchangeChosenTimings(fields));
    }

    // Import and export through the card's dialog: what the card gets, which box shows and
    // whether the dialog ends.
    void importThroughTheCardDialog_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("ended");
        const QByteArray image = bytesOf(validImage());
        QByteArray badHeader = image;
        badHeader[2] = 0;
        badHeader[127] = char(badHeader[127] + 0xFF);
        QTest::addRow("valid") << image << true << "Resolution loaded successfully." << QList<int>{1};
        QTest::addRow("384 bytes") << image + QByteArray(128, 'x') << true << "Resolution loaded successfully."
                                   << QList<int>{1};
        QTest::addRow("short") << image.left(200) << false << "The file holds 200 bytes; an EDID needs 256."
                               << QList<int>{};
        QTest::addRow("bad header") << badHeader << false << "Sorry, failed to load due to an unknown error."
                                    << QList<int>{1};
    }

    void importThroughTheCardDialog()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, sent);
        QFETCH(QString, box);
        QFETCH(QList<int>, ended);
        const Member& duo1 = member(QStringLiteral("DlgVX16DUO1Hdmi"));
        const std::string before = device(duo1).state()["edid"]["image"].get<std::string>();
        const auto dialog = open(duo1);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        ScriptedFileChooser chooser;
        chooser.answer(writeFile(QStringLiteral("in.bin"), file));
        ModalRecorder boxes;
        part<QPushButton>(*dialog, "btnEDIDImport")->click();
        QCOMPARE(boxes.boxes, QStringList{QStringLiteral("DlgEDIDMessageBox: ") + box});
        QCOMPARE(results(finished), ended);
        const std::string after = device(duo1).state()["edid"]["image"].get<std::string>();
        QCOMPARE(after != before, sent);
        if (sent)
            QCOMPARE(QByteArray::fromHex(QByteArray::fromStdString(after)), file.left(256));
    }

    void failedExportThroughTheCardDialog()
    {
        const Member& duo1 = member(QStringLiteral("DlgVX16DUO1Hdmi"));
        const auto dialog = open(duo1);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        ScriptedFileChooser chooser;
        const QString path = writeFile(QStringLiteral("kept.bin"), "kept");
        chooser.answer(path);
        m_bench.bench().faults().failNext(duo1.serial, "ks.property.get", 1, {});
        ModalRecorder boxes;
        part<QPushButton>(*dialog, "btnEDIDExport")->click();
        QCOMPARE(boxes.boxes, QStringList{QStringLiteral("DlgEDIDMessageBox: The EDID could not be saved.")});
        QCOMPARE(fileContent(path), QByteArray("kept"));
        QCOMPARE(results(finished), QList<int>{});
        QVERIFY(dialog->isVisible());
    }

    // The card is asked again when it answers with fewer than four active timings, or with no
    // supported ones.
    void cardReadsAgainWhenItAnswersShort_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("activeReads");
        QTest::addColumn<int>("supportedReads");
        QTest::addRow("three active") << 3 << true << 2 << 1;
        QTest::addRow("four active") << 4 << true << 1 << 1;
        QTest::addRow("five active") << 5 << true << 1 << 1;
        QTest::addRow("no supported") << 4 << false << 1 << 2;
    }

    void cardReadsAgainWhenItAnswersShort()
    {
        QFETCH(int, active);
        QFETCH(bool, supported);
        QFETCH(int, activeReads);
        QFETCH(int, supportedReads);
        const Member& duo1 = member(QStringLiteral("DlgVX16DUO1Hdmi"));
        const QList<TimingSpec> timings{k1080p60, k720p60, k2160p30, k1440p60, k1080p120};
        setCardImage(duo1, edidImage(timings.mid(0, active), 60, 34));
        if (!supported)
            device(duo1).updateState([](json& state) { state["supportedTimings"] = json::array(); });
        m_bench.bench().callLog().clear();
        const auto dialog = open(duo1);
        QCOMPARE(propertyReads(duo1, 0), 2 * activeReads);  // two EDID pages per read
        QCOMPARE(propertyReads(duo1, 4), supportedReads);
    }

    // Channel 2 leaves 1920x1080 at 60 Hz off its third to fifth slot, on screen only.
    void channelTwoHides1080p60Late_data()
    {
        QTest::addColumn<QList<TimingSpec>>("timings");
        QTest::addColumn<QStringList>("shown");
        const TimingSpec hidden{1920, 1080, 60};
        const TimingSpec a{1280, 720, 60};
        const TimingSpec b{3840, 2160, 30};
        const TimingSpec c{2560, 1440, 60};
        QTest::addRow("first") << QList{hidden, a, b, c} << QStringList{timingText(hidden), timingText(a), timingText(b), timingText(c), ""};
        QTest::addRow("second") << QList{a, hidden, b, c} << QStringList{timingText(a), timingText(hidden), timingText(b), timingText(c), ""};
        QTest::addRow("third") << QList{a, b, hidden, c} << QStringList{timingText(a), timingText(b), "", timingText(c), ""};
        QTest::addRow("second and third") << QList{a, hidden, hidden, c} << QStringList{timingText(a), timingText(hidden), "", timingText(c), ""};
    }

    void channelTwoHides1080p60Late()
    {
        QFETCH(QList<TimingSpec>, timings);
        QFETCH(QStringList, shown);
        const Member& duo2 = member(QStringLiteral("DlgVX16DUO2Hdmi"));
        setCardImage(duo2, edidImage(timings, 60, 34));
        const auto dialog = open(duo2);
        QCOMPARE(slotTexts(*dialog), shown);
        for (int slot = 0; slot < 5; ++slot)
            QCOMPARE(slotButton(*dialog, slot)->isEnabled(), !shown.at(slot).isEmpty());
    }

    // A swap that brings it into a late slot hides that slot and keeps Swap; Apply writes it.
    void channelTwoSwapIntoALateSlot()
    {
        const Member& duo2 = member(QStringLiteral("DlgVX16DUO2Hdmi"));
        const TimingSpec late{1920, 1080, 60};
        setCardImage(duo2, edidImage({{1280, 720, 60}, {3840, 2160, 30}, {2560, 1440, 60}, {1920, 1080, 120}}, 60, 34));
        const auto dialog = open(duo2);
        auto* list = part<QListWidget>(*dialog, "listWidgetAllExtEDID");
        const QList<QListWidgetItem*> found = list->findItems(timingText(late), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        slotButton(*dialog, 2)->click();
        clickRow(*dialog, list->row(found.at(0)));
        part<QPushButton>(*dialog, "btnEDIDSwitch")->click();
        QCOMPARE(slotTexts(*dialog).at(2), QString());
        QVERIFY(!slotButton(*dialog, 2)->isEnabled());
        QVERIFY(part<QPushButton>(*dialog, "btnEDIDSwitch")->isEnabled());
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(10000);
        const Bytes image = fromHex(device(duo2).state()["edid"]["image"].get<std::string>());
        // The third descriptor is the CTA block's first; the card writes its own descriptor of
        // the timing, the one its supported list holds.
        const Bytes third(image.begin() + 132, image.begin() + 150);
        QCOMPARE(hexOf(third), std::string("023a801871382d40582c450020c23100001e"));
    }

    // The VX92: nothing reacts for 500 ms but Escape; then Apply writes at 200 ms and only
    // closes its box at 4 s; a confirmed restore ends at 4 s, later if an Apply is still to be
    // written; mode clicks read nothing back.
    void vx92ReadsLateAndWaitsItsOwnWay()
    {
        const Member& vx92 = member(QStringLiteral("DlgVX92Hdmi"));
        device(vx92).updateState([](json& state) { state["hdmiVersionCode"] = 1; });
        DlgVX92Hdmi dialog(nullptr, idOf(vx92));
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        part<QPushButton>(dialog, "btnClose")->click();
        QVERIFY(finished.isEmpty());
        QCOMPARE(part<QComboBox>(dialog, "cbHdmiVersion")->currentText(), QStringLiteral("2.0"));
        m_time.advance(499);
        QCOMPARE(part<QComboBox>(dialog, "cbHdmiVersion")->currentText(), QStringLiteral("2.0"));
        m_time.advance(1);
        QCOMPARE(part<QComboBox>(dialog, "cbHdmiVersion")->currentText(), QStringLiteral("1.4"));

        // Copy, then merge: each writes its mode and nothing is read, so the merge page shows the
        // timings read before the switch, though the device now holds others.
        const QStringList slotsBefore = slotTexts(dialog);
        const Bytes others = edidImage({k1440p60, k2160p30}, 60, 34);
        device(vx92).updateState([&](json& state) { state["edidBanks"] = {others, others}; });
        m_bench.bench().callLog().clear();
        part<QRadioButton>(dialog, "rbCopy")->click();
        part<QRadioButton>(dialog, "rbMerge")->click();
        QCOMPARE(part<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(slotTexts(dialog), slotsBefore);
        QCOMPARE(modeCommands(vx92), (QList<int>{0x91, 0x91}));

        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnOk"));
        part<QPushButton>(dialog, "btnEDIDDefault")->click();
        QVERIFY(!part<QPushButton>(dialog, "btnEDIDApply")->isEnabled());
        QVERIFY(!part<QPushButton>(dialog, "btnEDIDSwitch")->isEnabled());
        m_time.advance(3900);
        auto* size = part<QComboBox>(dialog, "cbMonitorSize");
        size->setCurrentIndex(size->findText(QStringLiteral("32 inch")));
        QVERIFY(part<QPushButton>(dialog, "btnEDIDApply")->isEnabled());
        part<QPushButton>(dialog, "btnEDIDApply")->click();
        m_time.advance(100);
        QVERIFY(finished.isEmpty());
        m_bench.bench().callLog().clear();
        m_time.advance(100);
        QVERIFY(!calls(m_bench.bench(), vx92.serial).isEmpty());
        QCOMPARE(results(finished), QList<int>{1});
    }

    void vx92EscapeEndsBeforeItsSetUp()
    {
        const Member& vx92 = member(QStringLiteral("DlgVX92Hdmi"));
        DlgVX92Hdmi dialog(nullptr, idOf(vx92));
        QCOMPARE(runModal(dialog, QStringLiteral("HDMI Compatibility"), QString()), 0);
        m_time.advance(500);
    }

    // The VX18 is found by key and id alone, whatever its video source is called.
    void vx18IsFoundWithoutItsName()
    {
        const Member& vx18 = member(QStringLiteral("DlgVX18Hdmi"));
        QCOMPARE(QString::fromStdString(device(vx18).displayName()), QStringLiteral("Any card name"));
        const auto dialog = open(vx18);
        QCOMPARE(part<QLabel>(*dialog, "lblAddRes")->text(), QStringLiteral("Add VX18 Resolution and Refresh Rate:"));
    }

    // The "Change Resolution" help of group B's members is their group's, from their own
    // context in every language; group A's members show the family's.
    void changeResolutionHelpIsTheGroupsOwn_data() { addLanguageRows(); }

    void changeResolutionHelpIsTheGroupsOwn()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        const QString family = uiText(HdmiDialogRow::kFamilyContext, "LAB_HDMI_CHANGE_RESOLUTION_INFO");
        for (const Member& shown : kMembers) {
            const QString help = part<QLabel>(*open(shown), "label_10")->toolTip();
            QVERIFY2((help == family) != shown.groupB,
                     qPrintable(QStringLiteral("%1 shows the other group's help in %2")
                                    .arg(QLatin1String(shown.dialogClass),
                                         LanguageCatalogues::resourcePaths().value(language))));
            if (shown.groupB)
                QCOMPARE(help, uiText(shown.dialogClass, "LAB_HDMI_CHANGE_RESOLUTION_INFO"));
        }
        m_catalogues.install(LanguageCatalogues::English);
        const QString groupBHelp = QStringLiteral(
            "Change Resolution :\n\nYou can adjust the HDMI output video resolution to\nthe optimal resolution for your "
            "monitor.\nIf the resolution of the monitor you want to use is\nnot in the resolution list currently in use, "
            "then\nyou can follow the steps below to replace the extended\nresolution you need to prevent the screen "
            "from distortion.");
        for (const Member& shown : kMembers)
            QCOMPARE(part<QLabel>(*open(shown), "label_10")->toolTip() == groupBHelp, shown.groupB);
    }

    // No member shows a raw key in any language, and no member's own entry repeats the family's.
    void textsInEveryLanguage_data() { addLanguageRows(); }

    void textsInEveryLanguage()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        for (const Member& shown : kMembers) {
            const auto dialog = open(shown);
            const bool family = QLatin1String(shown.dialogClass) == QLatin1String(HdmiDialogRow::kFamilyContext);
            for (const QString& text : readableTexts(*dialog))
                QVERIFY2(!text.contains(QLatin1String("LAB_")), qPrintable(QLatin1String(shown.dialogClass) + u' ' + text));
            for (const char* key : {"LAB_VIDEO_SOURCE_COMPATIBILITY", "LAB_MERGE_MODE", "LAB_APPLY", "LAB_IMPORT"}) {
                const QString own = uiText(shown.dialogClass, key);
                QVERIFY2(family || own == QLatin1String(key) || own != uiText(HdmiDialogRow::kFamilyContext, key), key);
            }
        }
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    static void addMemberRows(bool withHdmiOnly = false)
    {
        addDialogRows(kMembers,
                      [withHdmiOnly](const Member& shown) { return !withHdmiOnly || !shown.hdmiEntries.isEmpty(); });
    }

    Sim::BenchDevice& device(const Member& shown) const { return *m_bench.bench().device(shown.serial); }

    bool everyMemberListed() const
    {
        return std::all_of(std::begin(kMembers), std::end(kMembers), [this](const Member& shown) {
            return !AppBench::deviceIdOf(m_bench.bench(), shown.serial, shown.type).isEmpty();
        });
    }

    QString idOf(const Member& shown) const { return listedDeviceId(m_bench.bench(), shown.serial, shown.type); }

    // The member's dialog on its device, read as its row says.
    std::unique_ptr<QDialog> open(const Member& shown)
    {
        std::unique_ptr<QDialog> dialog(createHdmiDialog(shown.type, nullptr, idOf(shown)));
        if (shown.setupMs > 0)
            m_time.advance(shown.setupMs);
        return dialog;
    }

    Bytes imageOf(const Member& shown) const
    {
        const json state = device(shown).state();
        switch (storageOf(shown)) {
        case Storage::ChipTable:
            return state["edidTables"][std::to_string(state["edidDefaultTable"].get<int>())].get<Bytes>();
        case Storage::Vx92Bank:
            return state["edidBanks"][state["hdmiVersionCode"].get<std::size_t>()].get<Bytes>();
        case Storage::CardImage:
            break;
        }
        return fromHex(state["edid"]["image"].get<std::string>());
    }

    void setImageOf(const Member& shown, const Bytes& image) const
    {
        device(shown).updateState([&](json& state) {
            switch (storageOf(shown)) {
            case Storage::ChipTable:
                state["edidTables"][std::to_string(state["edidDefaultTable"].get<int>())] = image;
                break;
            case Storage::Vx92Bank:
                state["edidBanks"][state["hdmiVersionCode"].get<std::size_t>()] = image;
                break;
            case Storage::CardImage:
                state["edid"]["image"] = hexOf(image);
                break;
            }
        });
    }

    // The VX48G2's table of HDMI 2.1 at 144 Hz, whose DisplayID section holds a preferred timing.
    Bytes displayIdImage() const
    {
        return m_states.of(member(QStringLiteral("DlgVX48G2Hdmi")).serial)["edidTables"]["0"].get<Bytes>();
    }

    // The DisplayID timings the chip's table marks as preferred, as the SDK reads them.
    int preferredDisplayIdTimings(const Member& shown) const
    {
        QString key = ModelSets::hdmiDialogRowOf(shown.type).model().identity.controllerKey;
        auto* controller = UtilityToolSdkManager::instance()->openDevice(key, idOf(shown), QString());
        EdidDialogHelpers::TimingList active;
        EdidDialogHelpers::TimingList preferred;
        int width = 0;
        int height = 0;
        bool vrr = false;
        controller->getEDIDDetailedTimings(active, width, height, vrr, preferred);
        return int(preferred.size());
    }

    // The commands the VX92 was sent since the log was cleared: its feature sends' command byte.
    QList<int> modeCommands(const Member& vx92) const
    {
        QList<int> commands;
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records()) {
            if (record.serial == vx92.serial && record.callKind == "hid.feature.send" && record.request.size() > 1)
                commands << record.request[1];
        }
        return commands;
    }

    void setCardImage(const Member& shown, const Bytes& image) const
    {
        device(shown).updateState([&](json& state) { state["edid"]["image"] = hexOf(image); });
    }

    static std::string hexOf(const Bytes& bytes)
    {
        return bytesOf(bytes).toHex().toStdString();
    }

    // Card property reads of one property id of the EDID set: the image's pages (id 0 with the
    // page command, 3, after the 24 header bytes; the EDID mode shares the id) and the count of
    // supported timings (4).
    int propertyReads(const Member& shown, int propertyId) const
    {
        int reads = 0;
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records()) {
            if (record.serial != shown.serial || record.callKind != "ks.property.get")
                continue;
            const std::optional<Sim::CardPropertyCall> call = Sim::CardPropertyCall::decode(record.request);
            if (call && call->id == std::uint32_t(propertyId)
                && (propertyId != kEdidProperty || (call->value.size() > kPagePrefix && call->value[kPagePrefix] == kPageRead)))
                ++reads;
        }
        return reads;
    }

    QString writeFile(const QString& name, const QByteArray& content) const
    {
        return writeTestFile(m_files.filePath(name), content);
    }

    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    AppBench m_bench{{{"VX48G2", "G2M1"}, {"VX19", "V19M1"}, {"VX85", "V85M1"}, {"VX17", "V17M1"}, {"VX92", "V92M1"},
                      // Group B.
                      {"VX48Pro", "V48PM1"}, {"VX62G2", "V62GM1"}},
                     AppBench::Time::Virtual};
    ManualProgramTime m_time;
    QTemporaryDir m_files;
    BenchStates m_states;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestHdmiDialogMembers)
#include "test_hdmi_dialog_members.moc"
