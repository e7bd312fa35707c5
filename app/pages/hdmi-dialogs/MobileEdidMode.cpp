/*
 * Runs the phone and tablet mode of an HDMI dialog: moving the switch loads a custom or default
 * EDID image into the device, and Auto then finds out which timings the connected source locks to.
 * Each timer tick judges the timing forced before it, marks it in the state box and forces the
 * next one. Timings that locked are collected in foundTimings and end up in the settings and in
 * the dialog's two lists, which the run shares as its working data. The delayed steps run on the
 * event loop, so the dialog may have ended before they come; m_closed and stopDetection() deal
 * with that.
 */
#include "pages/hdmi-dialogs/MobileEdidMode.h"

#include "pages/common/FormLookup.h"
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/EdidFiles.h"
#include "pages/hdmi-dialogs/HdmiDialog.h"
#include "widgets/ModalRun.h"
#include "platform/PageTimer.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"

#include "kytsdk/KytDeviceStateInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

using EdidDialogHelpers::sameTiming;
using EdidDialogHelpers::Timing;
using KYTSDK::Device::Controller::KytDeviceStateInfo;

namespace {

constexpr int kTickMs = 3500;
// Shorter than kImportDelayMs, so that the box is up before the import that may close it.
constexpr int kBoxDelayMs = 150;
constexpr int kImportDelayMs = 300;
// After the agreement the device first takes the internal mode and restarts with HDMI 2.0.
constexpr int kImportAfterSwitchMs = 13000;
constexpr int kStopDelayMs = 500;
constexpr int kCloseBoxMs = 3000;
// Every fourth tick rests, so that the device has time to settle on the forced timing.
constexpr int kRestingTick = 4;
// Resting ticks count too. The first tick above 18 is the 19th, so a run fails after 19 * 3.5 =
// 66.5 seconds unless it ended earlier.
constexpr int kTickLimit = 18;
constexpr int kNoSignalWarning = 2;
constexpr int kNoSignalGiveUp = 3;
// The device state's frame rate is divided by this before it is compared with a timing's hertz:
// 12000 matches 120.
constexpr int kCentiHz = 100;
constexpr auto kCustomImage = "/usb/vx48pro_custom_2.0_edid.bin";
constexpr auto kDefaultImage = "/usb/vx48pro_default_2.0_edid.bin";

// The denominator is 1, so the numerator is the rate in hertz; listElement() and markForced() rely
// on that.
Timing timing(int width, int height, unsigned hz)
{
    return Timing(KYTSDK::KytResolution(width, height), KYTSDK::KytFrameRate(hz, 1));
}

// The timings the detection tries, in the state box's row order.
const QList<Timing> kCandidates = {timing(1920, 1080, 120), timing(1920, 1080, 144), timing(2560, 1440, 120)};
// Offered in Manual only; never tried and never counted as locked.
const Timing kManualOnly = timing(2560, 1440, 144);

// The row serves both as the test for a candidate and as the state box line: 2560x1440 at 120 Hz
// gives 2, at 144 Hz it gives -1.
int candidateRow(const Timing& forced)
{
    for (int row = 0; row < kCandidates.size(); ++row) {
        if (sameTiming(kCandidates.at(row), forced))
            return row;
    }
    return -1;
}

bool isManualOnly(const Timing& forced)
{
    return sameTiming(forced, kManualOnly);
}

QString imagePath(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).path() + QLatin1String(name);
}

// "1920.1080.120"
QString listElement(const Timing& found)
{
    return QStringLiteral("%1.%2.%3").arg(found.resolution.width).arg(found.resolution.height).arg(found.frameRate.numerator);
}

// Reads back what listElement() wrote. An element with fewer than three parts is passed over and
// matches nothing.
bool listed(const QStringList& list, const Timing& offered)
{
    for (const QString& element : list) {
        const QStringList parts = element.split(QLatin1Char('.'));
        if (parts.size() >= 3 && parts.at(0).toInt() == offered.resolution.width
            && parts.at(1).toInt() == offered.resolution.height
            && parts.at(2).toLongLong() == static_cast<qlonglong>(offered.frameRate.numerator))
            return true;
    }
    return false;
}

void sendMode(const QString& mode)
{
    DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::MobileTabletMode, {{AnalyticsKeys::Value, mode}});
}

CommonSettingManager& settings()
{
    return *CommonSettingManager::instance();
}

template <class Widget>
Widget* child(QObject* dialog, const char* name)
{
    return FormLookup::require<Widget>(*dialog, name);
}

} // namespace

// The dialog is the parent and is kept by reference, so this object lives no longer than it. The
// switch and the radios are connected later, in initMobileMode().
MobileEdidMode::MobileEdidMode(HdmiDialog& dialog)
    : QObject(&dialog)
    , m_dialog(dialog)
    , stateBox(new DlgCustomEDIDMessageBox(&dialog))
    , detectionTimer(new PageTimer(this))
    , m_switch(child<QCheckBox>(&dialog, "ckbMobileMode"))
    , m_auto(child<QRadioButton>(&dialog, "rbAuto"))
    , m_manual(child<QRadioButton>(&dialog, "rbManual"))
    , m_recheck(child<QPushButton>(&dialog, "btnReChecking"))
{
    for (const char* name : {"widgetMergeCopy", "widgetMonitorSize", "cbHdmiVersion", "btnEDIDDefault"})
        m_lockedWhileOn.append(child<QWidget>(&dialog, name));
    connect(stateBox, &DlgCustomEDIDMessageBox::notifyStop, this, &MobileEdidMode::onStopRequested);
    connect(detectionTimer, &PageTimer::timeout, this, &MobileEdidMode::onLockedDetailedTiming);
}

MobileEdidMode::~MobileEdidMode() = default;

// Asked from the dialog at each use and not kept, since openController() may leave it null.
EdidDialogHelpers::Controller* MobileEdidMode::controller() const
{
    return m_dialog.controller;
}

QString MobileEdidMode::checkingText() const
{
    return m_dialog.text("LAB_CHECKING");
}

// The returned object is the running wait; stopDetection() deletes it to cancel the action.
QObject* MobileEdidMode::later(int ms, std::function<void()> action)
{
    return ProgramTime::current().startSingleShot(ms, this, std::move(action));
}

// Needs the loaded timings: a single active timing means that the custom image is in the device.
// filterLoadedTimings() brings two equal active timings down to that one.
void MobileEdidMode::initMobileMode()
{
    (settings().getCustomEdidVX48ProAuto() ? m_auto : m_manual)->setChecked(true);
    const bool customEdid = m_dialog.activeList.size() == 1;
    m_switch->setChecked(customEdid);
    if (customEdid)
        lock();
    else
        unlock();
    connect(m_recheck, &QPushButton::clicked, this, &MobileEdidMode::onRecheckClicked);
    connect(m_auto, &QRadioButton::clicked, this, &MobileEdidMode::startAutoDetection);
    connect(m_manual, &QRadioButton::clicked, this, &MobileEdidMode::onManualClicked);
    // Connected after the switch has its first state; otherwise setChecked() above would start an
    // import.
    connect(m_switch, &QCheckBox::toggled, this, &MobileEdidMode::onMobileModeToggled);
}

void MobileEdidMode::lock()
{
    for (QWidget* widget : m_lockedWhileOn)
        widget->setEnabled(false);
    m_auto->setEnabled(true);
    m_manual->setEnabled(true);
    // Re-detection belongs to Auto, so the radios must show the right choice before lock() is
    // called.
    m_recheck->setEnabled(m_auto->isChecked());
}

void MobileEdidMode::unlock()
{
    for (QWidget* widget : m_lockedWhileOn)
        widget->setEnabled(true);
    m_auto->setEnabled(false);
    m_manual->setEnabled(false);
    m_recheck->setEnabled(false);
}

// Leaves the lists alone unless exactly two active timings were loaded. Otherwise the supported
// list is cut to the candidates, with 2560x1440 at 144 Hz kept as well while Manual is stored.
void MobileEdidMode::filterLoadedTimings()
{
    EdidDialogHelpers::TimingList& active = m_dialog.activeList;
    EdidDialogHelpers::TimingList& supported = m_dialog.supportedList;
    const bool wasFirstLoad = firstLoad;
    // Cleared before the early return, so a first load with another number of active timings uses
    // it up too.
    firstLoad = false;
    if (active.size() != 2)
        return;
    const bool automatic = settings().getCustomEdidVX48ProAuto();
    if (active.at(0) == active.at(1))
        active.erase(1);
    QList<Timing> offered = EdidDialogHelpers::toQList(supported);
    // Runs from the end, so that removing an entry does not shift those still to be looked at.
    for (qsizetype index = offered.size() - 1; index >= 0; --index) {
        const Timing& entry = offered.at(index);
        if (candidateRow(entry) < 0 && !(isManualOnly(entry) && !automatic))
            offered.removeAt(index);
    }
    // On the first load in Auto the timings stored by the last successful detection narrow the
    // list further; later loads start from all candidates again.
    if (wasFirstLoad && automatic) {
        const QStringList found = settings().getCustomEdidList();
        for (qsizetype index = offered.size() - 1; index >= 0; --index) {
            if (!listed(found, offered.at(index)))
                offered.removeAt(index);
        }
    }
    EdidDialogHelpers::fill(supported, offered);
}

bool MobileEdidMode::forcesTiming() const
{
    return m_switch->isChecked();
}

// Does nothing without an active timing. The controller has to be open here.
void MobileEdidMode::forceFirstActiveTiming()
{
    if (m_dialog.activeList.size() == 0)
        return;
    Timing first = m_dialog.activeList.at(0);
    controller()->setEDIDDetailedTimingForce(first);
}

void MobileEdidMode::onMobileModeToggled(bool on)
{
    if (on)
        switchOn();
    else
        switchOff();
}

void MobileEdidMode::switchOn()
{
    if (!m_dialog.reachesDevice()) {
        // Without the blocker, taking the switch back would run switchOff() and its import of the
        // default image.
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(false);
        return;
    }
    // Kept by value for the delayed import, which needs it to undo the move if the image does not
    // get into the device.
    const SwitchMove move{.on = true, .automaticBefore = m_auto->isChecked()};
    foundTimings.clear();
    int delay = kImportDelayMs;
    auto mode = KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID;
    auto version = static_cast<KYTSDK::Device::Controller::KytHDMIVersion>(-1);
    controller()->getEDIDSplitterMode(mode);
    controller()->getHDMIVersion(version);
    // The custom image needs the internal mode and HDMI 2.0. If either differs, the user has to
    // agree to the change, and the import waits 13 seconds instead of 0.3.
    if (mode != KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INTERNAL
        || version != KYTSDK::Device::Controller::KYT_HDMI_VERSION_2_0) {
        stateBox->showAgreeQuestion();
        const std::optional<int> agreed = ModalRun::exec(stateBox);
        if (!agreed)
            return;
        if (*agreed != 1) {
            const QSignalBlocker blocker(m_switch);
            m_switch->setChecked(false);
            return;
        }
        delay = kImportAfterSwitchMs;
        m_dialog.m_widgets.local->click();
        {
            const QSignalBlocker blocker(m_dialog.m_widgets.hdmiVersion);
            m_dialog.m_widgets.hdmiVersion->setCurrentIndex(0);
        }
        // Called by hand with the combo's signal blocked, so the change is carried out exactly
        // once, also when entry 0 was already chosen.
        m_dialog.onHdmiVersionChanged(0);
    }
    later(kBoxDelayMs, [this] {
        if (m_closed)
            return;
        // Read when the box opens, not when the switch moved, because lock() leaves both radios
        // usable in between.
        if (m_auto->isChecked())
            showCheckingState();
        else
            showSwitchingState();
    });
    lock();
    later(delay, [this, move] { importEdidFile(move); });
}

// The Auto choice is recorded before Manual is set, as undoSwitch() has to bring it back.
// Detection stops first, so that no tick forces a timing while the default image is on its way.
void MobileEdidMode::switchOff()
{
    const SwitchMove move{.on = false, .automaticBefore = m_auto->isChecked()};
    stopDetection();
    unlock();
    settings().setCustomEdidVX48ProAuto(false);
    {
        const QSignalBlocker blocker(m_manual);
        m_manual->setChecked(true);
    }
    later(kImportDelayMs, [this, move] { importEdidFile(move); });
}

void MobileEdidMode::showCheckingState()
{
    stateBox->clearEDIDStates();
    stateBox->showChecking();
    stateBox->show();
    // No timing is judged yet, so the first line stands in with the checking text.
    stateBox->setEDIDState1(checkingText());
}

void MobileEdidMode::showSwitchingState()
{
    stateBox->showSwitching();
    stateBox->show();
}

// The image goes through the shared import: a file shorter than the device's EDID, one the
// device refuses, one that cannot be read or a device that does not tell its EDID size takes
// the switch back, with a message and nothing else. Once the dialog has ended, the switch it
// waited for is dropped.
void MobileEdidMode::importEdidFile(SwitchMove move)
{
    if (m_closed)
        return;
    m_dialog.openController();
    if (!controller()) {
        undoSwitch(move);
        showLoadFailure();
        return;
    }
    const QString path = imagePath(move.on ? kCustomImage : kDefaultImage);
    const EdidFiles::ImportOutcome outcome =
        EdidFiles::loadImageFile(&m_dialog, controller(), path, [this] { stateBox->close(); });
    switch (outcome) {
    case EdidFiles::ImportOutcome::TooShort:
        undoSwitch(move);
        return;
    case EdidFiles::ImportOutcome::CannotOpen:
    case EdidFiles::ImportOutcome::SizeUnknown:
    case EdidFiles::ImportOutcome::Refused:
        undoSwitch(move);
        showLoadFailure();
        return;
    // Cancelled goes on like Loaded: the timings are read again and the box is closed or detection
    // starts.
    case EdidFiles::ImportOutcome::Cancelled:
    case EdidFiles::ImportOutcome::Loaded:
        break;
    }
    m_dialog.reload();
    // Taken from the controls as they are now, since the user may have clicked a radio during the
    // wait. After switching off this is false, so the box closes and "Manual" is reported.
    const bool automatic = m_switch->isChecked() && m_auto->isChecked();
    if (automatic) {
        stateBox->showStopButton();
        detectionTimer->start(kTickMs);
    } else {
        stateBox->close();
    }
    sendMode(automatic ? QStringLiteral("Auto") : QStringLiteral("Manual"));
}

// The device holds the image it held before the switch moved: the switch, the controls and
// the Auto choice go back to what they were, and the timings shown stay.
void MobileEdidMode::undoSwitch(SwitchMove move)
{
    {
        // Blocked, because the toggle would otherwise start the opposite import.
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(!move.on);
    }
    if (move.on) {
        unlock();
        return;
    }
    settings().setCustomEdidVX48ProAuto(move.automaticBefore);
    (move.automaticBefore ? m_auto : m_manual)->setChecked(true);
    // After the radio is set, since lock() derives the re-detect button from it.
    lock();
}

void MobileEdidMode::showLoadFailure()
{
    stateBox->close();
    EdidFiles::showLoadResult(&m_dialog, false);
}

// A click the lost device never got: the Auto choice shows the stored one again.
bool MobileEdidMode::choiceReachesDevice()
{
    // Callers ask this before they write the setting, so the stored choice is still the one from
    // before the click.
    if (m_dialog.reachesDevice())
        return true;
    (settings().getCustomEdidVX48ProAuto() ? m_auto : m_manual)->setChecked(true);
    return false;
}

void MobileEdidMode::startAutoDetection()
{
    if (!choiceReachesDevice())
        return;
    foundTimings.clear();
    // Stored before the timings are loaded, because filterLoadedTimings() reads it to decide
    // whether 2560x1440 at 144 Hz stays.
    settings().setCustomEdidVX48ProAuto(true);
    m_recheck->setEnabled(true);
    m_dialog.loadTimings();
    beginRun();
    sendMode(QStringLiteral("Auto"));
}

void MobileEdidMode::onRecheckClicked()
{
    if (!choiceReachesDevice())
        return;
    foundTimings.clear();
    m_dialog.loadTimings();
    beginRun();
}

void MobileEdidMode::onManualClicked()
{
    if (!choiceReachesDevice())
        return;
    settings().setCustomEdidVX48ProAuto(false);
    m_recheck->setEnabled(false);
    stopDetection();
    m_dialog.loadTimings();
    sendMode(QStringLiteral("Manual"));
}

// Forces nothing itself: the first tick, 3.5 seconds later, judges the timing the device already
// has.
void MobileEdidMode::beginRun()
{
    stateBox->clearEDIDStates();
    stateBox->showChecking();
    stateBox->show();
    if (m_dialog.activeList.size() > 0)
        setCandidateState(m_dialog.activeList.at(0), checkingText());
    stateBox->showStopButton();
    detectionTimer->start(kTickMs);
}

// A run that is stopped from outside (Manual, switching off, closing) forces nothing more.
void MobileEdidMode::stopDetection()
{
    // Taken before the timer and the wait are gone. After Stop the timer is already off, and the
    // pending finish alone shows that a run is still ending.
    const bool running = detectionTimer->isActive() || m_pendingFinish;
    detectionTimer->stop();
    // Deleting the wait cancels the finish that Stop had scheduled; with none pending this does
    // nothing.
    delete m_pendingFinish;
    tickCount = 0;
    candidateIndex = 0;
    noSignalCount = 0;
    if (running)
        stateBox->close();
}

void MobileEdidMode::stopForClose()
{
    // Set before the box is closed, since that can end the modal run in failAtTimeLimit(), which
    // then reads it.
    m_closed = true;
    stopDetection();
    stateBox->close();
}

// One tick of the run. With a signal throughout and three candidates, ticks 1 and 2 judge one and
// force the next, and tick 3 judges the last and finishes, after 10.5 seconds.
void MobileEdidMode::onLockedDetailedTiming()
{
    ++tickCount;
    if (tickCount % kRestingTick == 0)
        return;
    m_dialog.openController();
    if (!controller())
        return;
    if (m_dialog.activeList.size() == 0) {
        finishDetection();
        return;
    }
    // Repeated on each judging tick with the same result, so candidateIndex keeps pointing at the
    // same timing.
    orderCandidates();
    if (m_dialog.supportedList.size() == 0) {
        finishDetection();
        return;
    }
    Timing forced;
    KytDeviceStateInfo state;
    controller()->getEDIDDetailedTimingForce(forced);
    controller()->getDeviceState(state);
    if (tickCount > kTickLimit) {
        failAtTimeLimit();
        return;
    }
    if (!judgeSignal(state))
        return;
    // The timing read above was forced by an earlier tick, so it is judged before the next one
    // replaces it.
    markForced(forced, state);
    if (candidateIndex >= static_cast<int>(m_dialog.supportedList.size()) - 1) {
        finishDetection();
        return;
    }
    forceNextCandidate(forced);
    setCandidateState(m_dialog.supportedList.at(static_cast<std::uint64_t>(candidateIndex)), checkingText());
}

// The announced timing first (unless it is the one never tried), then the other candidates.
void MobileEdidMode::orderCandidates()
{
    const Timing first = m_dialog.activeList.at(0);
    QList<Timing> candidates = EdidDialogHelpers::toQList(m_dialog.supportedList);
    // With 2560x1440 at 120 Hz active, the order becomes that timing, then 1920x1080 at 120 and at
    // 144 Hz.
    candidates.removeAll(first);
    if (!isManualOnly(first))
        candidates.prepend(first);
    EdidDialogHelpers::fill(m_dialog.supportedList, candidates);
}

// False when this tick ends here: no signal, and not yet for the third time in a row.
bool MobileEdidMode::judgeSignal(const KytDeviceStateInfo& state)
{
    const bool signal = state.width != 0 && state.height != 0 && state.frameRate / kCentiHz != 0;
    if (signal) {
        stateBox->showEDIDStates();
    } else {
        // The third silent tick returns true, so the timing is marked as failed and the run moves
        // on. With no signal at all, three candidates fail at ticks 3, 7 and 11, as ticks 4 and 8
        // rest.
        ++noSignalCount;
        if (noSignalCount == kNoSignalWarning)
            stateBox->showScreenOnWarning();
        if (noSignalCount < kNoSignalGiveUp)
            return false;
    }
    noSignalCount = 0;
    return true;
}

void MobileEdidMode::markForced(const Timing& forced, const KytDeviceStateInfo& state)
{
    // Locked means that the device reports a valid signal with exactly the forced width, height
    // and rate.
    const bool locked = state.signalValid != 0 && static_cast<int>(state.width) == forced.resolution.width
                     && static_cast<int>(state.height) == forced.resolution.height
                     && state.frameRate / kCentiHz == forced.frameRate.numerator && !isManualOnly(forced);
    if (locked && !foundTimings.contains(forced)) {
        foundTimings.append(forced);
        setCandidateState(forced, QStringLiteral("O"));
    } else {
        setCandidateState(forced, QStringLiteral("X"));
    }
}

// The caller has made sure that candidateIndex is not at the last entry, so the step stays in
// range. From the manual-only timing, which is not in the list, the index stays and the entry it
// names is forced; from another unknown timing nothing is forced.
void MobileEdidMode::forceNextCandidate(const Timing& forced)
{
    if (candidateRow(forced) >= 0)
        ++candidateIndex;
    else if (!isManualOnly(forced))
        return;
    Timing next = m_dialog.supportedList.at(static_cast<std::uint64_t>(candidateIndex));
    controller()->setEDIDDetailedTimingForce(next);
}

// The box is answered before the dialog ends with 1, unless the dialog ended meanwhile; the
// tick ends with it.
void MobileEdidMode::failAtTimeLimit()
{
    tickCount = 0;
    // Stopped before the modal box, whose event loop would otherwise go on delivering ticks.
    detectionTimer->stop();
    stateBox->close();
    stateBox->showChangeFailed();
    // Ends the dialog also when its page was released meanwhile: the launcher then leaves it.
    ModalRun::exec(stateBox);
    if (!m_closed)
        m_dialog.done(1);
}

void MobileEdidMode::onStopRequested()
{
    detectionTimer->stop();
    stateBox->showPleaseWait();
    // Kept so that stopDetection() can cancel the finish during this half second.
    m_pendingFinish = later(kStopDelayMs, [this] { finishDetection(); });
}

void MobileEdidMode::finishDetection()
{
    // Its wait, if it came from Stop, is running now and deletes itself.
    m_pendingFinish = nullptr;
    tickCount = 0;
    candidateIndex = 0;
    detectionTimer->stop();
    m_dialog.activeList.clear();
    m_dialog.supportedList.clear();
    if (foundTimings.isEmpty()) {
        stateBox->close();
        stateBox->showRestoreDefault();
        // An answer of whatever value unchecks the switch. Its signal is not blocked here, so
        // switchOff() follows and imports the default image.
        if (ModalRun::exec(stateBox))
            m_switch->setChecked(false);
        return;
    }
    // The first timing that locked becomes the active one, and all that locked become the choice
    // offered.
    EdidDialogHelpers::fill(m_dialog.activeList, {foundTimings.first()});
    EdidDialogHelpers::fill(m_dialog.supportedList, foundTimings);
    QStringList stored;
    for (const Timing& found : foundTimings)
        stored << listElement(found);
    // For 1920x1080 and 2560x1440 at 120 Hz this stores "1920.1080.120" and "2560.1440.120", which
    // filterLoadedTimings() reads on a later first load.
    settings().setCustomEdidList(stored);
    Timing first = foundTimings.first();
    // Tested because the path from Stop comes here without opening the controller first.
    if (controller())
        controller()->setEDIDDetailedTimingForce(first);
    m_dialog.showTimings();
    m_dialog.initPreferredCombo();
    // The box stays for three seconds with the results in it.
    later(kCloseBoxMs, [this] { stateBox->close(); });
}

// Candidate rows count from 0, the box's lines from 1. A timing without a row, such as 2560x1440
// at 144 Hz, changes nothing.
void MobileEdidMode::setCandidateState(const Timing& timing, const QString& state)
{
    switch (candidateRow(timing)) {
    case 0:
        stateBox->setEDIDState1(state);
        break;
    case 1:
        stateBox->setEDIDState2(state);
        break;
    case 2:
        stateBox->setEDIDState3(state);
        break;
    default:
        break;
    }
}
