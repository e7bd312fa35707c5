#include "AppBench.h"
#include "BenchStates.h"
#include "DialogParts.h"
#include "EdidDecode.h"
#include "HdmiDialogFixture.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgHdmiInfo.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/CallRecord.h"
#include "sim/FaultPlan.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace DialogParts;
using namespace HdmiDialogFixture;
using namespace HdmiDialogFixture::Views;
using nlohmann::json;

namespace {

constexpr auto kPro = "P48M1";
constexpr auto kG2 = "G62M1";
// The chip's table of HDMI 2.0 on these models, and of 1.4.
constexpr int kTable20 = 2;
constexpr int kChipInternalMode = 0;
constexpr int kChipMergeMode = 4;
constexpr int kTick = 3500;

const QString kSetTable = QStringLiteral("chip.AT_EDID_Flash_Set_table");
const QString kGetTable = QStringLiteral("chip.AT_EDID_Flash_Get_table");
const QStringList kWriteKinds{kSetTable, "chip.AT_EDID_Flash_Set_Default_table", "chip.AT_EDID_Set_EDID_mode"};

const TimingSpec k1080p144{1920, 1080, 144};
const TimingSpec k1440p120{2560, 1440, 120};
const TimingSpec k1440p144{2560, 1440, 144};

// The copy beside the program, which the dialog reads and some cases replace.
QString shippedPath(const char* name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/usb/") + QLatin1String(name);
}

// The image as the project ships it; a run that stopped halfway may have left the copy damaged.
QString sourcePath(const QString& name)
{
    return QStringLiteral(ORDWELL_USB_SOURCE_DIR "/") + name;
}

Bytes fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray content = file.readAll();
    return Bytes(content.begin(), content.end());
}

void writeFile(const QString& path, const Bytes& content)
{
    writeTestFile(path, bytesOf(content));
}

// "1920x1080@120", as edid-decode reads a timing.
QString decoded(const EdidDecode::Timing& timing)
{
    return QStringLiteral("%1x%2@%3").arg(timing.width).arg(timing.height).arg(qRound(timing.refreshHz));
}

QStringList decodedTimings(const Bytes& image)
{
    QStringList timings;
    for (const EdidDecode::Timing& timing : EdidDecode::check(image).timings())
        timings << decoded(timing);
    return timings;
}

CommonSettingManager& settings()
{
    return *CommonSettingManager::instance();
}

int queuedEvents()
{
    return int(DelegateGoogleAnalyticsV4::instance()->queuedEvents().size());
}

// The "MobileTabletMode" values queued since the count was taken.
QStringList modeEventsSince(int count)
{
    QStringList values;
    const auto queued = DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(count);
    for (const auto& event : queued) {
        if (event.name == AnalyticsKeys::MobileTabletMode)
            values << event.params.value(AnalyticsKeys::Value);
    }
    return values;
}

} // namespace

class TestVx48ProHdmi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startInEnglish(m_folder, m_catalogues);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 2, kLongWaitMs);
        m_states.keep(m_bench.bench());
        m_custom = fileBytes(sourcePath("vx48pro_custom_2.0_edid.bin"));
        m_default = fileBytes(sourcePath("vx48pro_default_2.0_edid.bin"));
    }

    // The next run, and anyone starting the binary by hand, finds the images the build copied.
    void cleanupTestCase() { restoreShippedImages(); }

    void init()
    {
        m_states.restore(m_bench.bench());
        settings().setCustomEdidVX48ProAuto(false);
        settings().setCustomEdidList({});
        restoreShippedImages();
    }

    // The images that ship beside the program pass edid-decode's conformity check and, by its
    // own report, make the device an HDMI 2.0 sink with sound: a phone sends HDMI with audio and
    // reaches 4K at 60 Hz. The custom one announces 1920x1080 at 120 Hz twice, which the device
    // reports as exactly two active timings once imported; the default one the usual four.
    void shippedImagesPassTheChecker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("timings");
        QTest::addRow("custom") << "vx48pro_custom_2.0_edid.bin" << QStringList{"1920x1080@120", "1920x1080@120"};
        QTest::addRow("default") << "vx48pro_default_2.0_edid.bin"
                                 << QStringList{"3840x2160@60", "2560x1440@60", "1920x1080@240", "2560x1440@120"};
    }

    void shippedImagesPassTheChecker()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, timings);
        Bytes image = fileBytes(sourcePath(name));
        QCOMPARE(image.size(), std::size_t{256});
        const EdidDecode verdict = EdidDecode::check(image);
        const QString report = QString::fromStdString(verdict.output());
        QVERIFY2(report.contains(QLatin1String("EDID conformity: PASS")), qPrintable(report));
        QVERIFY(verdict.checksumsValid());
        const QStringList sinkLines{
            "Vendor-Specific Data Block (HDMI), OUI 00-0C-03:", "Source physical address: 1.0.0.0",
            "Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8:", "Maximum TMDS Character Rate: 600 MHz",
            "SCDC Present", "Basic audio support", "Audio Data Block:", "Linear PCM:", "Max channels: 2",
            "Speaker Allocation Data Block:", "FL/FR - Front Left/Right"};
        for (const QString& line : sinkLines)
            QVERIFY2(report.contains(line), qPrintable(line));
        QVERIFY2(!report.contains(QLatin1String("DisplayPort")), qPrintable(report));
        QCOMPARE(decodedTimings(image), timings);

        QString key = QStringLiteral("vid_d7e3&pid_b10a");
        auto* controller = UtilityToolSdkManager::instance()->openDevice(key, idOf(kPro), QString());
        QCOMPARE(controller->importEDID(image.data(), image.size()), 0);
        EdidDialogHelpers::TimingList active;
        EdidDialogHelpers::TimingList scratch;
        int width = 0;
        int height = 0;
        bool vrr = true;
        QCOMPARE(controller->getEDIDDetailedTimings(active, width, height, vrr, scratch), 0);
        QCOMPARE(int(active.size()), int(timings.size()));
        QCOMPARE(width, 60);
        QCOMPARE(height, 34);
        QVERIFY(!vrr);
    }

    // Five active timings fill the five slots; a VRR timing keeps the fifth slot for itself,
    // while the copy page still shows the fifth timing. Fewer leave the rest empty.
    void slotButtonTexts_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QList<TimingSpec>>("active");
        QTest::addColumn<bool>("vrr");
        QTest::addColumn<QStringList>("expected");
        const QList<TimingSpec> five{k1080p60, k720p60, k2160p30, k1440p60, k1080p120};
        for (const char* serial : {kPro, kG2}) {
            QTest::addRow("%s five", serial) << serial << five << false << textsOf(five);
            QTest::addRow("%s five with VRR", serial)
                << serial << five << true << (textsOf(five.mid(0, 4)) << "VRR(Variable Refresh Rate)");
            QTest::addRow("%s two", serial) << serial << QList{k1080p60, k720p60} << false
                                            << (textsOf({k1080p60, k720p60}) << "" << "" << "");
        }
    }

    void slotButtonTexts()
    {
        QFETCH(QString, serial);
        QFETCH(QList<TimingSpec>, active);
        QFETCH(bool, vrr);
        QFETCH(QStringList, expected);
        setImage(serial, edidImage(active, 60, 34, vrr));
        const auto dialog = open(serial);
        QCOMPARE(slotTexts(*dialog), expected);
        QCOMPARE(slotButton(*dialog, 0)->text(), QStringLiteral("1920x1080P@60HZ (FPS)"));
        for (int slot = 0; slot < 5; ++slot)
            QCOMPARE(slotButton(*dialog, slot)->isEnabled(), slot < active.size() && !(vrr && slot == 4));
        if (active.size() == 5)
            QCOMPARE(part<QPushButton>(*dialog, "btnCopyEDID_4")->text(), timingText(active.at(4)));
    }

    // Apply writes the list and the screen size at 200 ms; the dialog ends with 1 at 10 s.
    void applyWritesThenEnds_data() { addModelRows(); }

    void applyWritesThenEnds()
    {
        QFETCH(QString, serial);
        setImage(serial, edidImage({k1080p60, k1440p60}, 60, 34));
        const auto dialog = open(serial);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        auto* size = part<QComboBox>(*dialog, "cbMonitorSize");
        size->setCurrentIndex(size->findText(QStringLiteral("32 inch")));
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(199);
        QCOMPARE(tableImage(serial)[21], std::uint8_t{60});
        m_time.advance(1);
        QCOMPARE(tableImage(serial)[21], std::uint8_t{71});
        QCOMPARE(tableImage(serial)[22], std::uint8_t{40});
        QCOMPARE(decodedTimings(tableImage(serial)), (QStringList{"1920x1080@60", "2560x1440@60"}));
        m_time.advance(10000 - 201);
        QCOMPARE(results(finished), QList<int>{});
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
    }

    // "1.4": the version written at 200 ms with its usage event; 10 s later the VX48Pro has
    // read the restarted device again and stays open, the VX62G2 ends with 1.
    void hdmiChange_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("ends");
        QTest::addRow("VX48Pro") << kPro << false;
        QTest::addRow("VX62G2") << kG2 << true;
    }

    void hdmiChange()
    {
        QFETCH(QString, serial);
        QFETCH(bool, ends);
        const auto dialog = open(serial);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QSignalSpy debugState(dialog.get(), SIGNAL(notifyDebugState()));
        const int events = queuedEvents();
        part<QComboBox>(*dialog, "cbHdmiVersion")->setCurrentIndex(1);
        QCOMPARE(debugState.count(), 1);
        m_time.advance(200);
        QCOMPARE(device(serial).state()["edidDefaultTable"].get<int>() % 2, 1);
        const auto queued = DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(events);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.at(0).name, AnalyticsKeys::HdmiVersion);
        QCOMPARE(queued.at(0).params.value(AnalyticsKeys::Value), QStringLiteral("1.4"));
        m_time.advance(9799);
        m_bench.bench().callLog().clear();
        m_time.advance(1);
        QCOMPARE(results(finished), ends ? QList<int>{1} : QList<int>{});
        QCOMPARE(calls(m_bench.bench(), qPrintable(serial)).contains(kGetTable), !ends);
        QCOMPARE(visibleWaitingBoxes(*dialog), 0);
        QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->currentText(), QStringLiteral("1.4"));
    }

    // Swap never reaches a slot or a row outside its list: not with no active timing, and not
    // with a row kept from a list that a reload shortened.
    void swapOnlyWithinTheLists_data() { addModelRows(); }

    void swapOnlyWithinTheLists()
    {
        QFETCH(QString, serial);
        setImage(serial, edidImage({}, 60, 34));
        auto dialog = open(serial);
        auto* swap = part<QPushButton>(*dialog, "btnEDIDSwitch");
        QCOMPARE(slotTexts(*dialog), (QStringList{"", "", "", "", ""}));
        clickRow(*dialog, 0);
        QVERIFY(!swap->isEnabled());
        // One active timing would read as the VX48Pro's phone and tablet EDID, which locks the mode.
        setImage(serial, edidImage({k1080p60, k720p60, k2160p30}, 60, 34));
        dialog = open(serial);
        const int lastRow = int(listTexts(*dialog).size()) - 1;
        clickRow(*dialog, lastRow);
        slotButton(*dialog, 0)->click();
        swap = part<QPushButton>(*dialog, "btnEDIDSwitch");
        QVERIFY(swap->isEnabled());
        setImage(serial, edidImage({k1080p60, k1080p120, k1080p144, k1440p120}, 60, 34));
        part<QRadioButton>(*dialog, "rbMerge")->click();
        QVERIFY(listTexts(*dialog).size() <= lastRow);
        slotButton(*dialog, 1)->click();
        QVERIFY(!swap->isEnabled());
        const QStringList before = slotTexts(*dialog);
        swap->click();
        QCOMPARE(slotTexts(*dialog), before);
    }

    // Without a device both close buttons still close the dialog with 0.
    void closeButtonsWithoutADevice_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("button");
        for (const char* serial : {kPro, kG2}) {
            QTest::addRow("%s close", serial) << serial << "btnClose";
            QTest::addRow("%s title bar", serial) << serial << "btnCloseDialog";
        }
    }

    void closeButtonsWithoutADevice()
    {
        QFETCH(QString, serial);
        QFETCH(QString, button);
        const std::unique_ptr<QDialog> dialog(createHdmiDialog(typeOf(serial), nullptr, QStringLiteral("no such device")));
        QVERIFY(part<QRadioButton>(*dialog, "rbMerge")->isChecked());
        QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->currentText(), QStringLiteral("2.0"));
        QTimer::singleShot(0, dialog.get(), [&] { part<QPushButton>(*dialog, button)->click(); });
        QCOMPARE(dialog->exec(), 0);
    }

    // The help box's top-right corner sits 24 pixels right of and below the icon's top-left.
    void hoverHelpPlacement_data() { addModelRows(); }

    void hoverHelpPlacement()
    {
        QFETCH(QString, serial);
        const auto dialog = open(serial);
        dialog->show();
        auto* icon = part<QLabel>(*dialog, "lblHdmiInfo");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(icon, &enter);
        const auto boxes = dialog->findChildren<DlgHdmiInfo*>();
        QCOMPARE(boxes.size(), 1);
        const QPoint corner = icon->mapToGlobal(QPoint(0, 0));
        QCOMPARE(boxes.at(0)->geometry().topLeft(), corner + QPoint(24 - boxes.at(0)->width(), 24));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(icon, &leave);
        QVERIFY(!boxes.at(0)->isVisible());
    }

    // The VX48Pro's phone note below the mode row has the room the block grows by, two lines of
    // Thai or Korean with their marks, and wraps in it.
    void phoneNoteHasTheRoomBelowTheRow()
    {
        const auto dialog = open(kPro);
        auto* note = part<QLabel>(*dialog, "lblMessage");
        QCOMPARE(note->geometry(), QRect(24, 115, 530, 44));
        QVERIFY(note->wordWrap());
        QCOMPARE(note->parentWidget()->objectName(), QStringLiteral("widgetHDMI"));
    }

    // Auto with a phone that locks on 1920x1080 at 120 Hz: the box from 150 ms on, the first
    // candidate "O", the others "X", the find stored and forced at the end, the box closed 3 s
    // later. No modal box opens;
    // one that did would be answered and named rather than leave the run waiting.
    void autoFindsWhatThePhoneLocksOn()
    {
        ModalRecorder recorder;
        setPhone({k1080p120});
        settings().setCustomEdidVX48ProAuto(true);
        const auto dialog = open(kPro);
        dialog->show();
        const int events = queuedEvents();
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        const auto boxShown = [&] {
            const auto* shown = dialog->findChild<DlgCustomEDIDMessageBox*>();
            return shown && shown->isVisible();
        };
        m_time.advance(149);
        QVERIFY(!boxShown());
        m_time.advance(1);
        QVERIFY(boxShown());
        m_time.advance(150);
        QVERIFY2(recorder.boxes.isEmpty(), qPrintable(recorder.boxes.join(QLatin1Char('\n'))));
        QCOMPARE(decodedTimings(tableImage(kPro)), (QStringList{"1920x1080@120", "1920x1080@120"}));
        QCOMPARE(modeEventsSince(events), QStringList{"Auto"});
        QCOMPARE(slotTexts(*dialog).at(0), timingText(k1080p120));
        QCOMPARE(listTexts(*dialog), textsOf({k1080p144, k1440p120}));
        auto* box = dialog->findChild<DlgCustomEDIDMessageBox*>();
        QVERIFY(box->isVisible());
        m_time.advance(3 * kTick);
        QCOMPARE(rowStates(*box), (QStringList{"O", "X", "X"}));
        QCOMPARE(settings().getCustomEdidList(), QStringList{"1920.1080.120"});
        QCOMPARE(announced(kPro), QStringLiteral("1920x1080@120"));
        QCOMPARE(slotTexts(*dialog).at(0), timingText(k1080p120));
        QVERIFY(box->isVisible());
        m_time.advance(2999);
        QVERIFY(box->isVisible());
        m_time.advance(1);
        QVERIFY(!box->isVisible());
        m_time.advance(10 * kTick);
        QCOMPARE(announced(kPro), QStringLiteral("1920x1080@120"));
    }

    // Stop during a run: the box asks to wait, and half a second later the run ends with what it
    // found.
    void stopEndsTheRunHalfASecondLater()
    {
        setPhone({k1080p120});
        settings().setCustomEdidVX48ProAuto(true);
        settings().setCustomEdidList({});
        const auto dialog = open(kPro);
        dialog->show();
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        m_time.advance(300 + kTick);
        auto* box = dialog->findChild<DlgCustomEDIDMessageBox*>();
        QCOMPARE(rowStates(*box).value(0), QStringLiteral("O"));
        part<QPushButton>(*box, "btnStop")->click();
        m_time.advance(499);
        QCOMPARE(settings().getCustomEdidList(), QStringList{});
        m_time.advance(1);
        QCOMPARE(settings().getCustomEdidList(), QStringList{"1920.1080.120"});
    }

    // From Merge, after OK, the custom image goes to the device 13 s after switching on; the
    // phone's find is forced from then on.
    void switchingOnFromMergeImportsThirteenSecondsLater()
    {
        device(kPro).updateState([](json& state) { state["edidMode"] = kChipMergeMode; });
        setPhone({k1080p120});
        settings().setCustomEdidVX48ProAuto(true);
        const auto dialog = open(kPro);
        dialog->show();
        whenModalOpens<DlgCustomEDIDMessageBox>(QStringLiteral("Internal Mode"), QStringLiteral("btnOk"));
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        const QStringList forced{"1920x1080@120", "1920x1080@120"};
        m_time.advance(12999);
        QVERIFY(decodedTimings(tableImage(kPro)) != forced);
        m_time.advance(1);
        QCOMPARE(decodedTimings(tableImage(kPro)), forced);
    }

    // A phone that locks on nothing: the restore box, then the default image and the feature off.
    void nothingLockableRestoresTheDefault()
    {
        setPhone({});
        settings().setCustomEdidVX48ProAuto(true);
        const auto dialog = open(kPro);
        dialog->show();
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        m_time.advance(300);
        ModalRecorder recorder;
        m_time.advance(3 * kTick);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{"DlgCustomEDIDMessageBox: No matching resolution found. Restoring default."},
            kLongWaitMs);
        m_time.advance(300);
        QCOMPARE(tableImage(kPro), m_default);
        QVERIFY(!part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked());
        QVERIFY(!settings().getCustomEdidVX48ProAuto());
        QVERIFY(part<QRadioButton>(*dialog, "rbManual")->isChecked());
        QVERIFY(part<QWidget>(*dialog, "widgetMergeCopy")->isEnabled());
        QCOMPARE(settings().getCustomEdidList(), QStringList{});
    }

    // A device that keeps announcing 2560x1440 at 144 Hz runs into the time limit on the 19th
    // tick: "Activation Failed", then the dialog ends with 1 and nothing more is forced.
    void timeLimit()
    {
        setPhone({k1080p120});
        setImage(kPro, m_custom);
        forceOnDevice(k1440p144);
        const auto dialog = open(kPro);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked());
        m_bench.bench().faults().failAlways(kPro, kSetTable.toStdString(), Sim::Fault{});
        part<QRadioButton>(*dialog, "rbAuto")->click();
        ModalRecorder recorder;
        m_time.advance(18 * kTick);
        QCOMPARE(results(finished), QList<int>{});
        QCOMPARE(recorder.boxes, QStringList{});
        m_time.advance(kTick);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{"DlgCustomEDIDMessageBox: Close this page and reset"},
            kLongWaitMs);
        QCOMPARE(results(finished), QList<int>{1});
        m_bench.bench().callLog().clear();
        m_time.advance(10 * kTick);
        QCOMPARE(calls(m_bench.bench(), kPro).count(kSetTable), 0);
    }

    // Switching off, Manual or closing the dialog during a run stop it: no timing is forced
    // afterwards and no "Activation Failed" comes out of nowhere.
    void runStops_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addRow("switch off") << "ckbMobileMode";
        QTest::addRow("manual") << "rbManual";
        QTest::addRow("close") << "btnClose";
    }

    void runStops()
    {
        QFETCH(QString, action);
        setPhone({k1080p120});
        setImage(kPro, m_custom);
        const auto dialog = open(kPro);
        dialog->show();
        part<QRadioButton>(*dialog, "rbAuto")->click();
        m_time.advance(kTick);
        QCOMPARE(announced(kPro), QStringLiteral("1920x1080@144"));
        ModalRecorder recorder;
        part<QAbstractButton>(*dialog, action)->click();
        m_time.advance(300);
        const Bytes settled = tableImage(kPro);
        m_time.advance(25 * kTick);
        QCOMPARE(tableImage(kPro), settled);
        QCOMPARE(recorder.boxes, QStringList{});
        QVERIFY(!dialog->findChild<DlgCustomEDIDMessageBox*>()->isVisible());
    }

    // From Merge the question comes first; after OK the dialog takes Internal and HDMI 2.0 and
    // would import 13 s later. Closing meanwhile drops the switch: nothing reaches the device
    // after the close, neither the reload after the HDMI change nor the import nor a detection.
    void closingDuringTheSwitchWait()
    {
        device(kPro).updateState([](json& state) { state["edidMode"] = kChipMergeMode; });
        setPhone({k1080p120});
        settings().setCustomEdidVX48ProAuto(true);
        const auto dialog = open(kPro);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        whenModalOpens<DlgCustomEDIDMessageBox>(QStringLiteral("Internal Mode"), QStringLiteral("btnOk"));
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        QCOMPARE(device(kPro).state()["edidMode"].get<int>(), kChipInternalMode);
        m_time.advance(5000);
        const Bytes before = tableImage(kPro);
        part<QPushButton>(*dialog, "btnClose")->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(results(finished), QList<int>{0});
        expectNothingMoreReachesTheDevice(*dialog, 8000 + 10 * kTick);
        QCOMPARE(tableImage(kPro), before);
    }

    // Apply during an Auto run ends the dialog with 1 at 10 s, and the run with it: no timing is
    // forced and no box of the run opens afterwards. The phone sleeps, so the run would go on.
    void applyDuringARunEndsIt()
    {
        setPhone({k1080p120}, true);
        setImage(kPro, m_custom);
        const auto dialog = open(kPro);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        part<QRadioButton>(*dialog, "rbAuto")->click();
        m_time.advance(kTick);
        enableApplyBySwapping(*dialog);
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(200);
        QCOMPARE(announced(kPro), QStringLiteral("1920x1080@144"));
        m_time.advance(9799);
        QCOMPARE(results(finished), QList<int>{});
        QVERIFY(dialog->findChild<DlgCustomEDIDMessageBox*>()->isVisible());
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
        expectNothingMoreReachesTheDevice(*dialog, 30 * kTick);
    }

    // Apply right after switching on from Merge ends the dialog with 1 before the import that
    // waits 13 s: the import and the detection after it are dropped.
    void applyRightAfterSwitchingOnDropsTheImport()
    {
        device(kPro).updateState([](json& state) { state["edidMode"] = kChipMergeMode; });
        setPhone({k1080p120});
        settings().setCustomEdidVX48ProAuto(true);
        const auto dialog = open(kPro);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        whenModalOpens<DlgCustomEDIDMessageBox>(QStringLiteral("Internal Mode"), QStringLiteral("btnOk"));
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        m_time.advance(100);
        enableApplyBySwapping(*dialog);
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(9999);
        QCOMPARE(results(finished), QList<int>{});
        const Bytes before = tableImage(kPro);
        m_time.advance(1);
        QCOMPARE(results(finished), QList<int>{1});
        expectNothingMoreReachesTheDevice(*dialog, 13000 + 10 * kTick);
        QCOMPARE(tableImage(kPro), before);
    }

    // Declining the question leaves the switch off and the device as it was.
    void declinedQuestionChangesNothing()
    {
        device(kPro).updateState([](json& state) { state["edidMode"] = kChipMergeMode; });
        const auto dialog = open(kPro);
        dialog->show();
        m_bench.bench().callLog().clear();
        whenModalOpens<DlgCustomEDIDMessageBox>(QStringLiteral("Internal Mode"), QStringLiteral("btnCancle"));
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        QVERIFY(!part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked());
        m_time.advance(20000);
        QCOMPARE(writes(m_bench.bench(), kPro, kWriteKinds), QStringList{});
    }

    // In Manual with the feature on, Apply forces the chosen timing instead of writing a list.
    void manualApplyForcesTheFirstActiveTiming()
    {
        setImage(kPro, m_custom);
        const auto dialog = open(kPro);
        dialog->show();
        QVERIFY(part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked());
        QCOMPARE(listTexts(*dialog), textsOf({k1080p144, k1440p120, k1440p144}));
        QVERIFY(!part<QWidget>(*dialog, "widgetMergeCopy")->isEnabled());
        slotButton(*dialog, 0)->click();
        clickRow(*dialog, 2);
        part<QPushButton>(*dialog, "btnEDIDSwitch")->click();
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(200);
        QCOMPARE(decodedTimings(tableImage(kPro)), (QStringList{"2560x1440@144", "2560x1440@144"}));
    }

    // An image the import refuses takes the switch back with its message: nothing written, no
    // reload, no detection and no usage event, and the switch, the locked controls, the Auto
    // choice and the slots as before the click. The device's channel refuses a damaged image
    // with -41. An image that is not there, or a device that does not tell its EDID size (its
    // HDMI version read fails), writes nothing either and is taken back the same way.
    void refusedImages_data()
    {
        QTest::addColumn<bool>("switchingOn");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString unknownError = QStringLiteral("DlgEDIDMessageBox: Sorry, failed to load due to an unknown error.");
        for (const bool on : {true, false}) {
            const char* way = on ? "on" : "off";
            QTest::addRow("%s, short", way) << on << "short" << "DlgEDIDMessageBox: The file holds 100 bytes";
            QTest::addRow("%s, bad checksum", way) << on << "checksum" << unknownError;
            QTest::addRow("%s, missing image", way) << on << "missing" << unknownError;
            QTest::addRow("%s, size unread", way) << on << "size" << unknownError;
        }
    }

    void refusedImages()
    {
        QFETCH(bool, switchingOn);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Bytes image = switchingOn ? m_custom : m_default;
        if (fault == QLatin1String("short"))
            image.resize(100);
        else if (fault == QLatin1String("checksum"))
            image[127] = std::uint8_t(image[127] + 1);
        const QString imageFile =
            shippedPath(switchingOn ? "vx48pro_custom_2.0_edid.bin" : "vx48pro_default_2.0_edid.bin");
        writeFile(imageFile, image);
        if (fault == QLatin1String("missing"))
            QVERIFY(QFile::remove(imageFile));
        if (!switchingOn)
            setImage(kPro, m_custom);
        settings().setCustomEdidVX48ProAuto(true);
        const auto dialog = open(kPro);
        dialog->show();
        QCOMPARE(part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked(), !switchingOn);
        const QStringList slotsBefore = slotTexts(*dialog);
        const QStringList rowsBefore = listTexts(*dialog);
        const Bytes before = tableImage(kPro);
        const int events = queuedEvents();
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        m_time.advance(299);
        m_bench.bench().callLog().clear();
        if (fault == QLatin1String("size"))
            m_bench.bench().faults().failNext(kPro, "chip.AT_EDID_Flash_Get_Default_table", 1, Sim::Fault{});
        ModalRecorder recorder;
        m_time.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 1, kLongWaitMs);
        m_bench.bench().faults().clear();
        QVERIFY2(recorder.boxes.at(0).startsWith(message.left(36)), qPrintable(recorder.boxes.at(0)));
        QVERIFY(!dialog->findChild<DlgCustomEDIDMessageBox*>()->isVisible());
        m_time.advance(5 * kTick);
        QCOMPARE(tableImage(kPro), before);
        QCOMPARE(calls(m_bench.bench(), kPro).count(kGetTable), 0);
        QCOMPARE(modeEventsSince(events), QStringList{});
        QCOMPARE(part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked(), !switchingOn);
        for (const char* locked : {"widgetMergeCopy", "widgetMonitorSize", "cbHdmiVersion", "btnEDIDDefault"})
            QVERIFY2(part<QWidget>(*dialog, locked)->isEnabled() == switchingOn, locked);
        for (const char* mobile : {"rbAuto", "rbManual", "btnReChecking"})
            QVERIFY2(part<QWidget>(*dialog, mobile)->isEnabled() != switchingOn, mobile);
        QVERIFY(part<QRadioButton>(*dialog, "rbAuto")->isChecked());
        QVERIFY(settings().getCustomEdidVX48ProAuto());
        QCOMPARE(slotTexts(*dialog), slotsBefore);
        QCOMPARE(listTexts(*dialog), rowsBefore);
        if (fault == QLatin1String("checksum")) {
            QString key = QStringLiteral("vid_d7e3&pid_b10a");
            auto* controller = UtilityToolSdkManager::instance()->openDevice(key, idOf(kPro), QString());
            QCOMPARE(controller->importEDID(image.data(), image.size()), -41);
        }
    }

    // Apply after a refused phone or tablet image writes the timings the user set, not a forced
    // timing the device's EDID cannot take.
    void applyAfterARefusedImageWritesTheList()
    {
        Bytes image = m_custom;
        image[127] = std::uint8_t(image[127] + 1);
        writeFile(shippedPath("vx48pro_custom_2.0_edid.bin"), image);
        const auto dialog = open(kPro);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        ModalRecorder recorder;
        m_time.advance(300);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 1, kLongWaitMs);
        // "2560x1440P@60HZ (FPS)" as edid-decode names it: "2560x1440@60".
        const QString chosen = listTexts(*dialog).value(0).replace(QStringLiteral("P@"), QStringLiteral("@")).section(
            QStringLiteral("HZ"), 0, 0);
        enableApplyBySwapping(*dialog);
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(200);
        QCOMPARE(decodedTimings(tableImage(kPro)).value(0), chosen);
        m_time.advance(9800);
        QCOMPARE(results(finished), QList<int>{1});
    }

    // A VX48Pro lost at the reopen after an HDMI change: each action after it shows the load's
    // failure and sends nothing; the control clicked shows again what it showed, the dialog stays
    // open and no other box comes. Auto, Manual and Re-detect with the phone and tablet EDID in.
    void aLostDeviceIsSaid_data()
    {
        QTest::addColumn<QString>("control");  // clicked; of the HDMI versions "2.0" is chosen
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("automatic");   // the stored Auto choice
        QTest::addColumn<bool>("modeUnread");  // at the opening: the form's Merge stays shown
        const struct {
            const char* name;
            const char* control;
        } unlocked[] = {{"Apply", "btnEDIDApply"},   {"Restore Defaults", "btnEDIDDefault"}, {"Copy", "rbCopy"},
                        {"Internal", "rbLocal"},     {"HDMI 2.0", "cbHdmiVersion"},
                        {"phone and tablet", "ckbMobileMode"}};
        for (const auto& action : unlocked)
            QTest::addRow("%s", action.name) << action.control << false << false << false;
        QTest::addRow("Copy, the mode unread at the opening") << "rbCopy" << false << false << true;
        QTest::addRow("Auto") << "rbAuto" << true << false << false;
        QTest::addRow("Manual") << "rbManual" << true << true << false;
        QTest::addRow("Re-detect") << "btnReChecking" << true << true << false;
    }

    void aLostDeviceIsSaid()
    {
        QFETCH(QString, control);
        QFETCH(bool, custom);
        QFETCH(bool, automatic);
        QFETCH(bool, modeUnread);
        settings().setCustomEdidVX48ProAuto(automatic);
        if (custom)
            setImage(kPro, m_custom);
        if (modeUnread)
            m_bench.bench().faults().failNext(kPro, "chip.AT_EDID_Get_EDID_mode", 1, {});
        const auto dialog = open(kPro);
        if (modeUnread)
            QVERIFY(part<QRadioButton>(*dialog, "rbMerge")->isChecked());
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        const auto replug = loseAtTheNextReopen(*dialog);
        if (control == QLatin1String("btnEDIDApply"))
            enableApplyBySwapping(*dialog);
        const QStringList radios = checkedRadios(*dialog);
        const int page = part<QStackedWidget>(*dialog, "stackedWidget")->currentIndex();
        ModalRecorder recorder;
        if (auto* versions = qobject_cast<QComboBox*>(part<QWidget>(*dialog, control)))
            versions->setCurrentIndex(0);
        else
            part<QAbstractButton>(*dialog, control)->click();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 1, kLongWaitMs);
        QCOMPARE(recorder.boxes.at(0), QStringLiteral("DlgEDIDMessageBox: Sorry, failed to load due to an unknown error."));
        m_time.advance(20000);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(results(finished), QList<int>{});
        QCOMPARE(visibleWaitingBoxes(*dialog), 0);
        QVERIFY(!dialog->findChild<DlgCustomEDIDMessageBox*>()->isVisible());
        QCOMPARE(checkedRadios(*dialog), radios);
        QCOMPARE(part<QStackedWidget>(*dialog, "stackedWidget")->currentIndex(), page);
        QCOMPARE(part<QComboBox>(*dialog, "cbHdmiVersion")->currentText(), QStringLiteral("1.4"));
        QCOMPARE(part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked(), custom);
        QCOMPARE(settings().getCustomEdidVX48ProAuto(), automatic);
    }

    // A write due 200 ms after its click whose device was lost at a reopen meanwhile: the failure
    // is said and nothing is sent; the wait then ends the dialog as after any Apply.
    void aWriteAfterTheDeviceWasLost()
    {
        const auto dialog = open(kPro);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        enableApplyBySwapping(*dialog);
        const auto replug = loseAtTheNextReopen(*dialog, 100);
        ModalRecorder recorder;
        part<QPushButton>(*dialog, "btnEDIDApply")->click();
        m_time.advance(100);
        QCOMPARE(recorder.boxes, QStringList{});
        m_time.advance(100);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 1, kLongWaitMs);
        QCOMPARE(recorder.boxes.at(0), QStringLiteral("DlgEDIDMessageBox: Sorry, failed to load due to an unknown error."));
        m_time.advance(9800);
        QCOMPARE(results(finished), QList<int>{1});
        QCOMPARE(recorder.boxes.size(), 1);
    }

    // The phone and tablet EDID switched on, the device lost before its import 300 ms later: the
    // failure is said, and the switch and the controls are as before the click.
    void aDeviceLostBeforeThePhoneImage()
    {
        const auto dialog = open(kPro);
        dialog->show();
        part<QCheckBox>(*dialog, "ckbMobileMode")->click();
        QVERIFY(!part<QWidget>(*dialog, "widgetMergeCopy")->isEnabled());
        const auto replug = unplugPro();
        ModalRecorder recorder;
        m_time.advance(300);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 1, kLongWaitMs);
        QCOMPARE(recorder.boxes.at(0), QStringLiteral("DlgEDIDMessageBox: Sorry, failed to load due to an unknown error."));
        QVERIFY(!part<QCheckBox>(*dialog, "ckbMobileMode")->isChecked());
        for (const char* unlocked : {"widgetMergeCopy", "widgetMonitorSize", "cbHdmiVersion", "btnEDIDDefault"})
            QVERIFY2(part<QWidget>(*dialog, unlocked)->isEnabled(), unlocked);
        QVERIFY(!dialog->findChild<DlgCustomEDIDMessageBox*>()->isVisible());
    }

private:
    using Replug = QScopeGuard<std::function<void()>>;

    // The VX48Pro unplugged, the registry no longer listing it; plugged again when the guard goes.
    [[nodiscard]] Replug unplugPro()
    {
        const QString id = idOf(kPro);
        m_bench.unplug(kPro);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!AppBench::deviceMap().contains(id), kLongWaitMs); }();
        return Replug(std::function<void()>([this, id] {
            m_bench.plug("VX48Pro", kPro);
            QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().contains(id), kLongWaitMs);
        }));
    }

    // The HDMI version changed to "1.4", the device lost before the dialog reopens it ms later
    // than the change's 10 s.
    [[nodiscard]] Replug loseAtTheNextReopen(QDialog& dialog, int earlyMs = 0)
    {
        part<QComboBox>(dialog, "cbHdmiVersion")->setCurrentIndex(1);
        m_time.advance(10000 - earlyMs - 1);
        Replug replug = unplugPro();
        m_time.advance(1);
        return replug;
    }

    static QStringList checkedRadios(const QWidget& dialog)
    {
        QStringList checked;
        for (const auto* radio : dialog.findChildren<QRadioButton*>()) {
            if (radio->isChecked())
                checked << radio->objectName();
        }
        checked.sort();
        return checked;
    }

    void addModelRows()
    {
        QTest::addColumn<QString>("serial");
        QTest::addRow("VX48Pro") << kPro;
        QTest::addRow("VX62G2") << kG2;
    }

    void restoreShippedImages() const
    {
        writeFile(shippedPath("vx48pro_custom_2.0_edid.bin"), m_custom);
        writeFile(shippedPath("vx48pro_default_2.0_edid.bin"), m_default);
    }

    Sim::BenchDevice& device(const QString& serial) const { return *m_bench.bench().device(serial.toStdString()); }

    static TORV_DEVICE_TYPE typeOf(const QString& serial)
    {
        return serial == QLatin1String(kPro) ? TORV_DEVICE_VX48Pro : TORV_DEVICE_VX62G2;
    }

    QString idOf(const QString& serial) const
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
            if (entry.value() == typeOf(serial))
                return entry.key();
        }
        qFatal("no device id for %s", qPrintable(serial));
    }

    std::unique_ptr<QDialog> open(const QString& serial) const
    {
        return std::unique_ptr<QDialog>(createHdmiDialog(typeOf(serial), nullptr, idOf(serial)));
    }

    void setImage(const QString& serial, const Bytes& image) const
    {
        device(serial).updateState([&](json& state) {
            state["edidDefaultTable"] = kTable20;
            state["edidTables"][std::to_string(kTable20)] = image;
        });
    }

    Bytes tableImage(const QString& serial) const
    {
        return device(serial).state()["edidTables"][std::to_string(kTable20)].get<Bytes>();
    }

    void setPhone(const QList<TimingSpec>& locksOn, bool asleep = false) const
    {
        json timings = json::array();
        for (const TimingSpec& timing : locksOn)
            timings.push_back({timing.width, timing.height, timing.hz});
        device(kPro).updateState([&](json& state) { state["phone"] = {{"locksOn", timings}, {"asleep", asleep}}; });
    }

    // A slot and a row swapped, which enables Apply.
    static void enableApplyBySwapping(QWidget& dialog)
    {
        slotButton(dialog, 0)->click();
        clickRow(dialog, 0);
        part<QPushButton>(dialog, "btnEDIDSwitch")->click();
        QVERIFY(part<QPushButton>(dialog, "btnEDIDApply")->isEnabled());
    }

    // From now on, for ms: no call reaches the VX48Pro, no box opens and the state box stays shut.
    void expectNothingMoreReachesTheDevice(const QWidget& dialog, int ms)
    {
        m_bench.bench().callLog().clear();
        ModalRecorder recorder;
        m_time.advance(ms);
        QCOMPARE(calls(m_bench.bench(), kPro), QStringList{});
        QCOMPARE(recorder.boxes, QStringList{});
        QVERIFY(!dialog.findChild<DlgCustomEDIDMessageBox*>()->isVisible());
    }

    // The custom image with another timing in both of its places, as a force leaves it.
    void forceOnDevice(const TimingSpec& timing) const
    {
        Bytes image = tableImage(kPro);
        const Bytes bytes = descriptor(timing);
        const std::size_t cta = 128 + image[130];
        std::copy(bytes.begin(), bytes.end(), image.begin() + 54);
        std::copy(bytes.begin(), bytes.end(), image.begin() + std::ptrdiff_t(cta));
        fixChecksums(image);
        setImage(kPro, image);
    }

    // The timing the device forces: its EDID's first detailed timing.
    QString announced(const QString& serial) const { return decodedTimings(tableImage(serial)).value(0); }

    static QStringList rowStates(const QWidget& box)
    {
        return {part<QLabel>(box, "lblEDIDState_1")->text(), part<QLabel>(box, "lblEDIDState_2")->text(),
                part<QLabel>(box, "lblEDIDState_3")->text()};
    }

    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    AppBench m_bench{{{"VX48Pro", kPro}, {"VX62G2", kG2}}, AppBench::Time::Virtual};
    ManualProgramTime m_time;
    BenchStates m_states;
    Bytes m_custom;
    Bytes m_default;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestVx48ProHdmi)
#include "test_vx48pro_hdmi.moc"
