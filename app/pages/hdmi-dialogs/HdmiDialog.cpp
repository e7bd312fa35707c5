/*
 * Runs the HDMI compatibility dialog, with a row of settings deciding which widgets, waits and
 * device calls a model gets. Device answers go into SDK lists, which loadTimings copies to the
 * working lists that the user edits; syncTimingLists copies them back before a write. Writes are
 * not sent from the click: scheduleWrite sends them after a short delay, while startWait times the
 * waiting box. Counters of unsent writes and ending waits decide when endWhenDue may finish the
 * dialog. The controller can become null after a reopen, so handlers call reachesDevice first.
 */
#include "pages/hdmi-dialogs/HdmiDialog.h"

#include "pages/common/FormLookup.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/EdidFiles.h"
#include "pages/hdmi-dialogs/HdmiDialogForm.h"
#include "pages/hdmi-dialogs/MobileEdidForm.h"
#include "pages/hdmi-dialogs/MobileEdidMode.h"
#include "pages/hdmi-dialogs/WheelBlocker.h"
#include "widgets/ModalRun.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DialogStyle.h"
#include "widgets/DlgHdmiInfo.h"
#include "widgets/DlgWaitingMessageBox.h"

#include "kytsdk/KytString.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace EdidDialogHelpers;
using KYTSDK::Device::Controller::KytEDIDSplitterMode;
using KYTSDK::Device::Controller::KytHDMIVersion;
using KYTSDK::Device::Controller::KytUSBDescription;

namespace {

// Every device write waits this long after the click, behind the waiting box.
constexpr int kWriteDelayMs = 200;
// The USB descriptor kind of the video descriptor images.
constexpr int kVideoDescriptorKind = 3;
// The version the "2.0" descriptor images go with; every other version takes the others.
constexpr int kHdmi20 = 1;
// The order matters: applyHdmiVersion passes an image's position in the list as its descriptor
// index. The leading slash joins the name to the application's folder.
constexpr auto kDescriptors20 = {"/usb/USB_DT_SSP_2.0_index0_mjpeg4kp60.bin", "/usb/USB_DT_SSP_2.0_index1_mjpeg4kp144.bin"};
constexpr auto kDescriptors = {"/usb/USB_DT_SSP_index0_mjpeg4kp60.bin", "/usb/USB_DT_SSP_index1_mjpeg4kp144.bin"};
// The retries of the PCIe cards' reads: a card that answered with fewer active timings than
// this, or with no supported ones, is asked once more.
constexpr std::uint64_t kFewestActiveTimings = 4;
// The stack's pages.
constexpr int kCopyPage = 0;
constexpr int kMergePage = 1;

int pageOfMode(int mode)
{
    // Only the copy mode has a page of its own; merge, local and any other value share the merge
    // page.
    return mode == KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_COPY ? kCopyPage : kMergePage;
}

} // namespace

// The row is kept by reference and must outlive the dialog.
HdmiDialog::HdmiDialog(const HdmiDialogRow& row, QWidget* parent, const QString& path)
    : HdmiCompatibilityDialog(parent)
    , m_row(row)
    , devicePath(path)
{
    DialogStyle::makeFrameless(this);
    setObjectName(QString::fromLatin1(row.dialogClass()));
    ui = HdmiDialogForm::build(row.form, this);
    // Has to run before the widget lookup, because it deletes widgets that the row lacks, and
    // before the texts are applied, because it puts text keys on buttons.
    adaptForm();
    m_widgets = EdidWidgets::find(this);
    m_texts = std::make_unique<FormTexts>(this);
    m_texts->apply([this](const char* key) { return text(key); });
    if (m_row.mobileMode)
        m_mobile = std::make_unique<MobileEdidMode>(*this);
    openController();
    // With a delay the dialog appears before its handlers are connected, the close buttons
    // included; initFromDevice connects them when the timer fires.
    if (m_row.deferredSetupMs > 0)
        ProgramTime::current().startSingleShot(m_row.deferredSetupMs, this, [this] { initFromDevice(); });
    else
        initFromDevice();
    // The filter lets eventFilter see the mouse entering and leaving the label.
    if (m_row.hoverBox() && m_widgets.hdmiInfo)
        m_widgets.hdmiInfo->installEventFilter(this);
}

HdmiDialog::~HdmiDialog() = default;

// The row's differences from the form as built: its HDMI entries, geometry and looks, the
// widgets it lacks.
void HdmiDialog::adaptForm()
{
    if (auto* versions = FormLookup::find<QComboBox>(*this, "cbHdmiVersion")) {
        versions->clear();
        // Added in the row's order, so a combo index is also an index into hdmiEntries, on which
        // the version methods rely.
        for (const HdmiDialogRow::HdmiEntry& entry : m_row.hdmiEntries)
            versions->addItem(QLatin1String(entry.text));
        new WheelBlocker(versions);
    }
    for (const HdmiDialogRow::Placement& placement : m_row.placements)
        FormLookup::require<QWidget>(*this, placement.objectName)->setGeometry(placement.geometry);
    for (const HdmiDialogRow::Key& key : m_row.keys)
        FormLookup::require<QAbstractButton>(*this, key.objectName)->setText(QLatin1String(key.key));
    for (const HdmiDialogRow::Look& look : m_row.looks) {
        auto* widget = FormLookup::require<QWidget>(*this, look.objectName);
        // Appended rather than set, so the form's own style stays and the row's rules win where
        // both are equally specific.
        widget->setStyleSheet(widget->styleSheet() + QLatin1String(look.styleSheet));
    }
    // Once these are gone, the lookup leaves m_widgets.preferred null, which the later code tests.
    // Deleting a null result of find does nothing.
    if (m_row.preferred == HdmiDialogRow::Preferred::None) {
        delete FormLookup::find<QWidget>(*this, "label_13");
        delete FormLookup::find<QWidget>(*this, "cbPerferResolution");
    }
    if (!m_row.formSize.isEmpty())
        resize(m_row.formSize);
    if (m_row.mobileMode)
        MobileEdidForm::addMobileRow(this);
    // Done last, when the placements, the form size and the mobile row are already in place.
    if (m_row.scrollHeight > 0)
        HdmiDialogForm::scrollBelowTitle(this, m_row.scrollHeight);
}

void HdmiDialog::openController()
{
    // Also called when the device is reopened. It overwrites controller, possibly with null, so
    // later code must read the member and not keep an older pointer.
    const TorvIdentity& identity = m_row.model().identity;
    QString key = identity.controllerKey;
    UtilityToolSdkManager* registry = UtilityToolSdkManager::instance();
    if (m_row.lookup == HdmiDialogRow::Lookup::OpenVX92Device)
        controller = registry->openVX92Device(key, devicePath);
    else
        controller = registry->openDevice(key, devicePath, identity.nameFragment);
}

// A device lost at the reopen after an HDMI change, or at one of the phone and tablet mode's.
bool HdmiDialog::reachesDevice()
{
    if (controller)
        return true;
    // The box is modal, so a caller gets its false only after the box has ended, and must then
    // leave without using the controller.
    EdidFiles::showLoadResult(this, false);
    return false;
}

QString HdmiDialog::text(const char* key) const
{
    return uiText(m_row.dialogClass().constData(), HdmiDialogRow::kFamilyContext, key);
}

EdidFields HdmiDialog::fields()
{
    // References to the members, not copies. The size handlers keep such a struct, so it follows
    // later reads and may not outlive the dialog.
    return {activeTimings, supportedTimings, checkedSlot, selectedRow, hasVrr, screenWidthCm, screenHeightCm};
}

void HdmiDialog::raiseDebugState()
{
    emit notifyDebugState();
}

void HdmiDialog::initFromDevice()
{
    // Without a device nothing else is connected, so no handler can reach a null controller from
    // here.
    if (!controller) {
        if (m_row.closesUnopened)
            connectCloseButtons();
        return;
    }
    connectSignals();
    // The mode and the version are read before their handlers are connected, and the timings after
    // both.
    if (m_widgets.pages)
        initEDIDMode();
    if (m_widgets.hdmiVersion) {
        readHdmiVersion();
        connect(m_widgets.hdmiVersion, &QComboBox::currentIndexChanged, this, &HdmiDialog::onHdmiVersionChanged);
    }
    // This already runs the mobile mode's filterLoadedTimings, so that method is called once
    // before initMobileMode.
    reload();
    if (m_mobile)
        m_mobile->initMobileMode();
}

void HdmiDialog::connectSignals()
{
    // These widgets are used untested, so every form of this dialog must have them; only the
    // version combo may be absent.
    m_widgets.addRes->setText(text("LAB_ADD_RES_FREQ").arg(m_row.modelName()));
    if (m_widgets.hdmiVersion)
        m_widgets.hdmiVersion->setView(new QListView);
    connectCloseButtons();
    for (int slot = 0; slot < int(m_widgets.activeSlots.size()); ++slot) {
        connect(m_widgets.activeSlots[slot], &QPushButton::clicked, this, [this, slot] {
            EdidTimingEditing::onActiveSlotClicked(m_widgets, fields(), slot);
            // onActiveSlotClicked enables Swap as soon as both indexes differ from -1, so the
            // check against the list lengths has to follow it.
            keepSwapWithinLists();
        });
    }
    connect(m_widgets.swap, &QPushButton::clicked, this, &HdmiDialog::swapTimings);
    if (m_row.fileTransfer) {
        connect(m_widgets.importFile, &QPushButton::clicked, this, &HdmiDialog::importEDIDFile);
        connect(m_widgets.exportFile, &QPushButton::clicked, this, &HdmiDialog::exportEDIDFile);
    }
    connect(m_widgets.apply, &QPushButton::clicked, this, &HdmiDialog::onApplyClicked);
    connect(m_widgets.replaceableList, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        EdidTimingEditing::onReplaceableRowClicked(m_widgets, fields(), index.row());
        keepSwapWithinLists();
    });
    connect(m_widgets.restore, &QPushButton::clicked, this, &HdmiDialog::onRestoreClicked);
}

// A row remembered from a longer list, or slot 0 of an empty one, names no timing to swap.
void HdmiDialog::keepSwapWithinLists()
{
    // With three active timings, slot 4 is outside and Swap goes off. The method only ever
    // disables the button; enabling it is left to updateSwap.
    const bool within = checkedSlot >= 0 && checkedSlot < activeTimings.size() && selectedRow >= 0
                     && selectedRow < supportedTimings.size();
    if (m_row.swapWithinLists && !within)
        m_widgets.swap->setEnabled(false);
}

void HdmiDialog::connectCloseButtons()
{
    for (QPushButton* button : {m_widgets.close, m_widgets.closeDialog}) {
        // The row chooses between ending directly with 0 and closing the window. Either way done
        // refuses a result of 0 once a write that ends the dialog has begun.
        if (m_row.closeButtons == HdmiDialogRow::CloseButtons::Done)
            connect(button, &QPushButton::clicked, this, [this] { done(0); });
        else
            connect(button, &QPushButton::clicked, this, &QDialog::close);
    }
}

void HdmiDialog::initEDIDMode()
{
    // A failed read leaves the invalid value; if that is outside the three radios, the form's
    // radio, its page and m_shownMode stay as they were.
    auto mode = KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID;
    controller->getEDIDSplitterMode(mode);
    const QList<QRadioButton*> radios = modeRadios();
    if (mode >= 0 && mode < radios.size()) {
        radios.at(mode)->setChecked(true);
        m_widgets.pages->setCurrentIndex(pageOfMode(mode));
        m_shownMode = mode;
    }
    // The radio's position is the mode that onModeClicked writes: 0 merge, 1 copy, 2 local.
    for (int radio = 0; radio < radios.size(); ++radio)
        connect(radios.at(radio), &QRadioButton::clicked, this, [this, radio] { onModeClicked(radio); });
}

// In the order of the modes' values.
QList<QRadioButton*> HdmiDialog::modeRadios() const
{
    return {m_widgets.merge, m_widgets.copy, m_widgets.local};
}

// Every click writes, also on the radio already chosen, and the dialog stays open.
void HdmiDialog::onModeClicked(int mode)
{
    if (!reachesDevice()) {
        // The click has already checked the new radio, so the last mode known to be in force is
        // checked again.
        modeRadios().at(m_shownMode)->setChecked(true);
        return;
    }
    m_shownMode = mode;
    controller->setEDIDSplitterMode(static_cast<KytEDIDSplitterMode>(mode));
    m_widgets.pages->setCurrentIndex(pageOfMode(mode));
    // Switching the mode discards the basis of pending edits, so Apply waits for a new change.
    m_widgets.apply->setEnabled(false);
    if (m_row.modeReload == HdmiDialogRow::ModeReload::Nothing)
        return;
    loadTimings();
    // The copy page needs only the timings; the size and preferred controls are set up again for
    // the other modes.
    if (pageOfMode(mode) != kCopyPage)
        initSizeAndPreferred();
}

// Before the combo is connected, so that opening the dialog writes nothing.
void HdmiDialog::readHdmiVersion()
{
    auto version = static_cast<KytHDMIVersion>(-1);
    controller->getHDMIVersion(version);
    // A version that matches no entry, such as the -1 left by a failed read, keeps the combo where
    // it is.
    for (int entry = 0; entry < m_row.hdmiEntries.size(); ++entry) {
        if (m_row.hdmiEntries.at(entry).version == version)
            m_widgets.hdmiVersion->setCurrentIndex(entry);
    }
    // Remembered so that onHdmiVersionChanged can put the combo back when the device is gone.
    m_shownHdmiEntry = m_widgets.hdmiVersion->currentIndex();
}

void HdmiDialog::loadTimings()
{
    readTimings();
    // Comes between reading and showing, so that what the filter does to the lists is what the
    // buttons display.
    if (m_mobile)
        m_mobile->filterLoadedTimings();
    showTimings();
}

void HdmiDialog::showTimings()
{
    activeTimings = toQList(activeList);
    supportedTimings = toQList(supportedList);
    // Works on the copies; the SDK lists keep the device's answer until syncTimingLists overwrites
    // them.
    removeDuplicateTimings(activeTimings, supportedTimings);
    updateActiveTimingButtons();
    EdidTimingEditing::updateReplaceableTimingList(m_widgets, fields());
    // Slot 0 counts as chosen after every load, but selectedRow is kept. It may now lie beyond a
    // shorter list, which keepSwapWithinLists and exchangeChosenTimings guard against.
    checkedSlot = 0;
    for (QPushButton* slot : m_widgets.activeSlots)
        slot->setChecked(slot == m_widgets.activeSlots.front());
    m_widgets.apply->setEnabled(false);
    m_widgets.swap->setEnabled(false);
}

void HdmiDialog::initSizeAndPreferred()
{
    // Ends with Apply disabled, and matches the size that readTimings has just stored.
    EdidTimingEditing::initMonitorSizeCombo(m_widgets, fields(), this);
    if (m_widgets.preferred)
        initPreferredCombo();
}

void HdmiDialog::reload()
{
    // Has to come first: the size combo and the preferred combo are both built from what it reads.
    loadTimings();
    initSizeAndPreferred();
}

// The lists are emptied first, so that each holds what the device reported this time. A member
// that offers no preferred-only timings hands the SDK a scratch list for them.
void HdmiDialog::readTimings()
{
    TimingList scratch;
    const bool offersPreferredOnly = m_row.preferred == HdmiDialogRow::Preferred::PreferredOnly;
    TimingList& preferredOnly = offersPreferredOnly ? preferredOnlyList : scratch;
    TimingList& preferred = offersPreferredOnly ? preferredList : scratch;
    supportedList.clear();
    preferredOnlyList.clear();
    activeList.clear();
    preferredList.clear();
    // Besides the active list, this call brings the screen size, the VRR flag and the preferred
    // timing.
    const auto readActive = [&] {
        controller->getEDIDDetailedTimings(activeList, screenWidthCm, screenHeightCm, hasVrr, preferred);
    };
    const auto readSupported = [&] { controller->getSupportedEDIDDetailedTimings(supportedList, preferredOnly); };
    // Such a row reads each list once, without the retries below.
    if (m_row.timingReads == HdmiDialogRow::TimingReads::SupportedFirst) {
        readSupported();
        readActive();
        return;
    }
    readActive();
    readSupported();
    // Three active timings cause a second read, four do not. There is one retry at most, and its
    // result is taken however short it is.
    if (activeList.size() < kFewestActiveTimings)
        readActive();
    if (supportedList.size() == 0)
        readSupported();
}

void HdmiDialog::updateActiveTimingButtons()
{
    EdidTimingEditing::updateActiveTimingButtons(m_widgets, fields(),
                                                 m_row.hidesLate1080p60 ? EdidTimingEditing::SlotRule::HideLate1080p60
                                                                        : EdidTimingEditing::SlotRule::ShowFirstFive);
}

void HdmiDialog::updatePreferredCombo()
{
    QComboBox* combo = m_widgets.preferred;
    // Clearing and filling change the index; without the blocker that would run
    // setPreferredTiming, which reorders the timings and calls this method again.
    const QSignalBlocker blocker(combo);
    combo->clear();
    // Without preferred-only timings the combo simply mirrors activeTimings, whose first entry is
    // the preferred one.
    if (preferredOnlyList.size() == 0) {
        for (const Timing& timing : activeTimings)
            combo->addItem(timingText(timing));
        return;
    }
    // Active timings come first: with four active and two preferred-only ones, indexes 0 to 3 are
    // active and 4 and 5 preferred-only. setPreferredTiming tells the two kinds apart by this
    // order.
    fill(preferredCandidates, toQList(activeList) + toQList(preferredOnlyList));
    for (const Timing& timing : toQList(preferredCandidates))
        combo->addItem(timingText(timing));
    if (preferredList.size() == 0 && activeList.size() == 0)
        return;
    // An explicit preferred timing wins over the first active one. Both come from the SDK lists,
    // so callers that changed activeTimings must sync first.
    const Timing current = preferredList.size() > 0 ? preferredList.at(0) : activeList.at(0);
    for (std::uint64_t candidate = 0; candidate < preferredCandidates.size(); ++candidate) {
        if (sameTiming(preferredCandidates.at(candidate), current)) {
            combo->setCurrentIndex(static_cast<int>(candidate));
            return;
        }
    }
}

void HdmiDialog::initPreferredCombo()
{
    m_widgets.preferred->setView(new QListView);
    updatePreferredCombo();
    // This runs again at every reload, and a second connection would swap the timings twice for
    // one choice.
    disconnect(m_widgets.preferred, &QComboBox::currentIndexChanged, this, nullptr);
    connect(m_widgets.preferred, &QComboBox::currentIndexChanged, this, &HdmiDialog::setPreferredTiming);
}

void HdmiDialog::syncTimingLists()
{
    // Needed after each edit of the working lists, because the preferred combo and the device
    // write use the SDK lists.
    fill(activeList, activeTimings);
    fill(supportedList, supportedTimings);
}

// An active timing becomes preferred by moving into slot 0; a preferred-only one without
// entering a slot.
void HdmiDialog::setPreferredTiming(int index)
{
    if (preferredOnlyList.size() > 0) {
        if (index < 0 || static_cast<std::uint64_t>(index) >= preferredCandidates.size())
            return;
        // The candidate is taken here, before updatePreferredCombo below refills
        // preferredCandidates and changes what the index means.
        preferredList.clear();
        preferredList.pushBack(preferredCandidates.at(static_cast<std::uint64_t>(index)));
        // Index 2 of four active timings changes places with slot 0, and a swap at index 0 changes
        // nothing. An index of 4 or more is preferred-only and leaves the slots alone.
        if (index < activeTimings.size()) {
            activeTimings.swapItemsAt(0, index);
            syncTimingLists();
            updateActiveTimingButtons();
        }
        // Rebuilt because the swap has changed the order of the entries; the chosen timing is then
        // found by comparison, not by its old index.
        updatePreferredCombo();
    } else {
        if (index < 0 || index >= activeTimings.size())
            return;
        activeTimings.swapItemsAt(0, index);
        updatePreferredCombo();
        updateActiveTimingButtons();
    }
    EdidTimingEditing::enableApplyForSizes(m_widgets);
}

void HdmiDialog::swapTimings()
{
    if (!EdidTimingEditing::exchangeChosenTimings(fields()))
        return;
    // Before the combo is rebuilt, since that reads activeList and not activeTimings.
    syncTimingLists();
    if (m_widgets.preferred)
        updatePreferredCombo();
    updateActiveTimingButtons();
    EdidTimingEditing::updateReplaceableTimingList(m_widgets, fields());
    // Last, because the rebuilt list has lost its current row. Both indexes still stand, so
    // pressing Swap again reverses the exchange.
    EdidTimingEditing::reselectRow(m_widgets, fields());
}

void HdmiDialog::onApplyClicked()
{
    if (!reachesDevice())
        return;
    // Runs before the box and the timers, so the row's first reaction to the click precedes the
    // write.
    takeFirstStep();
    QDialog* box = showWaitingBox();
    // The lists and size fields are read when the write runs, not at the click.
    scheduleWrite([this] { applyTimings(); });
    // Counts from the click too, so the row's wait includes the delay before the write.
    startWait(m_row.applyWait, box);
}

// A preferred-only timing that is the preferred one goes with the active timings; otherwise the
// first active timing is the preferred one and the list stays empty.
void HdmiDialog::applyTimings()
{
    syncTimingLists();
    // Stored in the members as well, so that a later choice of "Custom" starts from the size that
    // was applied.
    screenWidthCm = cmTextToInt(m_widgets.screenWidth->text());
    screenHeightCm = cmTextToInt(m_widgets.screenHeight->text());
    // The mobile mode then does the write itself, and the normal one below must not follow.
    if (m_mobile && m_mobile->forcesTiming()) {
        m_mobile->forceFirstActiveTiming();
        return;
    }
    TimingList preferredToSend;
    if (preferredOnlyList.size() > 0 && preferredList.size() > 0) {
        const QList<Timing> active = toQList(activeList);
        const Timing current = preferredList.at(0);
        // With active timings A to D, choosing the preferred-only E sends E in the extra list.
        // Choosing B moves it to slot 0 and sends that list empty.
        if (std::none_of(active.cbegin(), active.cend(), [&](const Timing& timing) { return sameTiming(timing, current); }))
            preferredToSend = preferredList;
    }
    controller->setEDIDDetailedTimings(activeList, screenWidthCm, screenHeightCm, preferredToSend);
}

void HdmiDialog::onRestoreClicked()
{
    if (!reachesDevice())
        return;
    takeFirstStep();
    auto* question = new DlgEDIDMessageBox(this);
    question->setRestoreQuestion();
    // Only the answer 1 goes on. The device may have gone while the question was open, which
    // scheduleWrite tests again before writing.
    if (ModalRun::execOnce(question) != 1)
        return;
    QDialog* box = showWaitingBox();
    // The lambda captures the dialog, so it uses the controller that is current when the timer
    // fires.
    scheduleWrite([this] { restoreDefaultTimings(controller); });
    startWait(m_row.restoreWait, box);
}

void HdmiDialog::onHdmiVersionChanged(int index)
{
    if (index < 0 || index >= m_row.hdmiEntries.size())
        return;
    if (!reachesDevice()) {
        // Putting the old entry back would otherwise run this handler again and show the failure
        // box a second time.
        const QSignalBlocker blocker(m_widgets.hdmiVersion);
        m_widgets.hdmiVersion->setCurrentIndex(m_shownHdmiEntry);
        return;
    }
    m_shownHdmiEntry = index;
    // Raised before the write is scheduled, so listeners know of it before the device can leave.
    if (m_row.emitsDebugState)
        raiseDebugState();
    QDialog* box = showWaitingBox();
    scheduleWrite([this, index] { applyHdmiVersion(index); });
    // Uses the same delay as the waiting box, counted from the same click.
    if (m_row.hdmiChangeReloads)
        ProgramTime::current().startSingleShot(m_row.hdmiWait.ms, this, [this] { reloadAfterHdmiChange(); });
    startWait(m_row.hdmiWait, box);
}

// The device has restarted with the default EDID of its new version. A dialog that has ended
// meanwhile leaves the device to its opener.
void HdmiDialog::reloadAfterHdmiChange()
{
    if (m_ended)
        return;
    // The device left the bus, so it is opened anew. If that fails, the old lists stay on screen
    // and the next action reports it through reachesDevice.
    openController();
    if (controller)
        reload();
}

// The device's answers are not looked at: the event is queued and the descriptor images are
// burnt whatever the version write returned.
void HdmiDialog::applyHdmiVersion(int index)
{
    const HdmiDialogRow::HdmiEntry& entry = m_row.hdmiEntries.at(index);
    controller->setHDMIVersion(static_cast<KytHDMIVersion>(entry.version));
    if (m_row.burnsDescriptors) {
        const QString folder = QCoreApplication::applicationDirPath();
        int descriptorIndex = 0;
        // Version 1 takes the pair of "2.0" images, and the two are burnt as descriptor indexes 0
        // and 1.
        for (const char* image : entry.version == kHdmi20 ? kDescriptors20 : kDescriptors) {
            KYTSDK::KytString path;
            path.setString((folder + QLatin1String(image)).toUtf8().constData());
            controller->burnUsbDescription(path, static_cast<KytUSBDescription>(kVideoDescriptorKind), descriptorIndex++);
        }
    }
    DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::HdmiVersion,
                                                    {{AnalyticsKeys::Value, QLatin1String(entry.text)}});
}

void HdmiDialog::importEDIDFile()
{
    // A cancelled choice, an unreadable file or one that is too short sends nothing, and the
    // dialog stays open.
    if (!EdidFiles::endsDialog(EdidFiles::importEDIDFile(this, controller)))
        return;
    // The end is only marked as due; writes and ending waits still under way finish first.
    m_endDue = true;
    endWhenDue();
}

void HdmiDialog::exportEDIDFile()
{
    EdidFiles::exportEDIDFile(this, controller);
}

void HdmiDialog::takeFirstStep()
{
    // The two reactions exclude each other: a row that disables the buttons raises no debug state
    // here, even if emitsDebugState is set.
    if (m_row.firstStep == HdmiDialogRow::FirstStep::DisableApplyAndSwap) {
        m_widgets.apply->setEnabled(false);
        m_widgets.swap->setEnabled(false);
    } else if (m_row.emitsDebugState) {
        raiseDebugState();
    }
}

QDialog* HdmiDialog::showWaitingBox()
{
    // A new box for each operation; finishWaiting closes and deletes it.
    auto* box = new DlgWaitingMessageBox(this);
    box->activateWindow();
    box->raise();
    box->show();
    return box;
}

void HdmiDialog::scheduleWrite(std::function<void()> write)
{
    // Counted from the click, so the dialog cannot end through endWhenDue with a write still
    // outstanding.
    ++m_unsentWrites;
    ProgramTime::current().startSingleShot(kWriteDelayMs, this, [this, write = std::move(write)] {
        // The device may be lost during the delay. The failure box then runs before the count
        // falls, so endWhenDue does not end the dialog underneath it.
        if (reachesDevice())
            write();
        // Lowered whether or not the write was sent, otherwise the dialog could never end by
        // itself.
        --m_unsentWrites;
        endWhenDue();
    });
}

void HdmiDialog::startWait(const HdmiDialogRow::Wait& wait, QDialog* box)
{
    if (wait.endsDialog) {
        // Never reset: from now on done ignores a result of 0, and the dialog ends with 1 after
        // the wait.
        m_endsWithWrite = true;
        ++m_endingWaits;
    }
    // A guarded pointer, because the box may be destroyed before the timer fires.
    const QPointer<QDialog> waitingBox(box);
    const bool endsDialog = wait.endsDialog;
    ProgramTime::current().startSingleShot(wait.ms, this,
                                           [this, waitingBox, endsDialog] { finishWaiting(waitingBox, endsDialog); });
}

// Each wait closes only its own box; the dialog ends after the last of them.
void HdmiDialog::finishWaiting(const QPointer<QDialog>& box, bool endsDialog)
{
    if (box) {
        box->close();
        box->deleteLater();
    }
    if (!endsDialog)
        return;
    // With two ending waits the first lowers the count to 1 and nothing happens; the second brings
    // it to 0 and the dialog can end.
    --m_endingWaits;
    m_endDue = true;
    endWhenDue();
}

void HdmiDialog::endWhenDue()
{
    // Called after every event that could be the last one, so it does not matter whether the
    // write, the wait or the import finishes last.
    if (m_endDue && m_endingWaits == 0 && m_unsentWrites == 0)
        done(1);
}

// Every ending comes here, once, so that nothing the dialog started reaches the device
// afterwards: a question, a file chooser or a result box still open ends with it, and its
// answer is dropped.
void HdmiDialog::done(int result)
{
    // A close during an ending write is refused rather than stored; the pending wait ends the
    // dialog with 1.
    if (m_ended || (result == 0 && m_endsWithWrite))
        return;
    // Set before the open boxes are ended, so that a call arriving here meanwhile returns at once.
    // reloadAfterHdmiChange tests it as well.
    m_ended = true;
    ModalRun::endWithDialog(this);
    if (m_mobile)
        m_mobile->stopForClose();
    QDialog::done(result);
}

bool HdmiDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widgets.hdmiInfo && event->type() == QEvent::Enter) {
        if (!hdmiInfoBox)
            hdmiInfoBox = new DlgHdmiInfo(this);
        const QPoint label = m_widgets.hdmiInfo->mapToGlobal(QPoint(0, 0));
        const QSize labelSize = m_widgets.hdmiInfo->size();
        // Places the box under the label with the right edges aligned. A label at x 100 with width
        // 40 and a box 120 wide give x = 100 + 40 - 120 = 20.
        hdmiInfoBox->setGeometry(label.x() + labelSize.width() - hdmiInfoBox->width(), label.y() + labelSize.height(),
                                 hdmiInfoBox->width(), hdmiInfoBox->height());
        hdmiInfoBox->raise();
        hdmiInfoBox->activateWindow();
        hdmiInfoBox->show();
    } else if (watched == m_widgets.hdmiInfo && event->type() == QEvent::Leave && hdmiInfoBox) {
        hdmiInfoBox->hide();
    }
    // The event is passed on in each case, so the label still handles its own enter and leave.
    return QDialog::eventFilter(watched, event);
}
