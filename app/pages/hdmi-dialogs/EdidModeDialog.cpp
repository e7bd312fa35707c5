/*
 * Runs a dialog that shows a device's EDID mode and, on forms that have the area, its screen size
 * and one resolution. The constructor builds the form, opens the device and reads the mode;
 * timings come later, through timers that the row's delays start. Clicks write to the device
 * directly, then put up a shared wait box that another timer closes. The lists active and
 * supported link reading, choosing and writing: loadTimings fills them, onResolutionChanged puts
 * the choice into active, and applyTimings sends it.
 */
#include "pages/hdmi-dialogs/EdidModeDialog.h"

#include "pages/common/FormLookup.h"
#include "pages/hdmi-dialogs/HdmiDialogForm.h"
#include "platform/ProgramTime.h"
#include "services/DeviceStateWorker.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DialogStyle.h"
#include "widgets/DlgDebugMessageBox.h"

#include "kytsdk/KytString.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace EdidDialogHelpers;
using KYTSDK::Device::Controller::KytEDIDSplitterMode;

namespace {

// Only the numerator of the frame rate is shown: width 1920, height 1080 and numerator 60 give
// "1920x1080@60 fps".
constexpr auto kResolutionText = "%1x%2@%3 fps";

} // namespace

// The row is kept by reference and read again by later clicks and timers, so it must outlive the
// dialog. The form has to be built before the widget lookups, which search this dialog's children.
EdidModeDialog::EdidModeDialog(const HdmiDialogRow& row, QWidget* parent, const QString& path)
    : HdmiCompatibilityDialog(parent)
    , m_row(row)
    , deviceId(path)
{
    DialogStyle::makeFrameless(this);
    setObjectName(QString::fromLatin1(row.dialogClass()));
    ui = HdmiDialogForm::build(row.form, this);
    m_widgets = EdidWidgets::find(this);
    m_resolutions = FormLookup::find<QWidget>(*this, "widgeHdmiResolution");
    m_resolution = FormLookup::find<QComboBox>(*this, "cbResolution");
    m_texts = std::make_unique<FormTexts>(this);
    m_texts->apply([this](const char* key) { return text(key); });
    // Before the device is opened, so that the dialog can be closed without one.
    for (QPushButton* button : {m_widgets.close, m_widgets.closeDialog})
        connect(button, &QPushButton::clicked, this, &QDialog::close);
    QString key = row.model().identity.controllerKey;
    controller = UtilityToolSdkManager::instance()->openDevice(key, deviceId, QString());
    // Without a device only the two close buttons are connected. The other handlers and the timers
    // use controller untested, so none of them may be set up before this point.
    if (!controller)
        return;
    // Null on a form with the mode row alone, and then m_resolution must not be touched either.
    if (m_resolutions)
        connectControls();
    initEdidMode();
    // The timings are not read during construction; until this delay ends the combo and size
    // fields show what the form holds.
    if (m_row.deferredSetupMs > 0)
        after(m_row.deferredSetupMs, [this] { reloadTimings(); });
    if (m_row.openingWaitMs > 0) {
        showWaitBox();
        after(m_row.openingWaitMs, [this] { closeWaitBox(); });
    }
}

EdidModeDialog::~EdidModeDialog() = default;

void EdidModeDialog::hideEvent(QHideEvent* event)
{
    // Done on every hide, because the box is not closed by the dialog's own hiding.
    closeWaitBox();
    QDialog::hideEvent(event);
}

QString EdidModeDialog::text(const char* key) const
{
    return uiText(m_row.dialogClass().constData(), HdmiDialogRow::kFamilyContext, key);
}

EdidFields EdidModeDialog::fields()
{
    // The struct holds references to members. The size handlers keep a copy of it, so they see the
    // values of later reads, and it must not outlive the dialog.
    return {m_noTimings, m_noReplaceable, m_noSlot, m_noRow, m_noVrr, widthCm, heightCm};
}

const HdmiDialogRow::ModeStep* EdidModeDialog::stepOf(int mode) const
{
    // A mode without a step is valid: it is written, but brings no wait, no reload and no change
    // of the resolution area.
    for (const HdmiDialogRow::ModeStep& step : m_row.modeSteps) {
        if (step.mode == mode)
            return &step;
    }
    return nullptr;
}

QWidget* EdidModeDialog::require(const char* name) const
{
    return FormLookup::require<QWidget>(*this, name);
}

void EdidModeDialog::connectControls()
{
    // The Apply button and the resolution combo are used untested here, hence the constructor's
    // check of the resolution area.
    m_resolution->setView(new QListView);
    connect(m_resolution, &QComboBox::currentIndexChanged, this, &EdidModeDialog::onResolutionChanged);
    connect(m_widgets.apply, &QPushButton::clicked, this, &EdidModeDialog::applyTimings);
    connect(FormLookup::require<QPushButton>(*this, "btnPreferDefault"), &QPushButton::clicked, this,
            &EdidModeDialog::restoreDefaults);
}

// Versions are compared as numbers, never as texts; a failed read leaves the text empty, which
// is below every gate.
void EdidModeDialog::initEdidMode()
{
    KYTSDK::KytString version;
    controller->getAPVersion(version);
    if (DeviceStateWorker::versionToInt(QString::fromUtf8(version.getString()))
        < DeviceStateWorker::versionToInt(QLatin1String(m_row.modeGate.firmware))) {
        // Below the gate the method stops here: the note stays, the mode is not read, and the
        // radios are neither enabled nor connected.
        require("widgetMergeCopy")->setEnabled(false);
        return;
    }
    require(m_row.modeGate.note)->hide();
    for (const HdmiDialogRow::Move& move : m_row.modeGate.moves)
        require(move.objectName)->move(move.position);
    // A failed read keeps the form's mode.
    auto mode = KYTSDK::Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID;
    controller->getEDIDSplitterMode(mode);
    // The position in this list is the mode's value: 0 merge, 1 copy, 2 local. onModeClicked sends
    // that position to the device, so the order must not change.
    const QList<QRadioButton*> radios{m_widgets.merge, m_widgets.copy, m_widgets.local};
    if (mode >= 0 && mode < radios.size() && radios.at(mode))
        radios.at(mode)->setChecked(true);
    if (m_resolutions) {
        const HdmiDialogRow::ModeStep* step = stepOf(mode);
        // A mode without a step, an unread one included, leaves the area visible.
        m_resolutions->setVisible(!step || step->showsResolutions);
    }
    // The handlers listen to clicked, which setChecked does not emit, so showing the device's mode
    // above writes nothing back.
    for (int radio = 0; radio < radios.size(); ++radio) {
        if (radios.at(radio))
            connect(radios.at(radio), &QRadioButton::clicked, this, [this, radio] { onModeClicked(radio); });
    }
}

// Every click writes, also on the radio already checked.
void EdidModeDialog::onModeClicked(int mode)
{
    controller->setEDIDSplitterMode(static_cast<KytEDIDSplitterMode>(mode));
    const HdmiDialogRow::ModeStep* step = stepOf(mode);
    if (!step)
        return;
    showWaitBox();
    // Both delays count from the click, not from each other. With a reload at 1000 ms and an end
    // at 3000 ms, the lists are fresh two seconds before the box closes.
    if (step->reloadMs > 0)
        after(step->reloadMs, [this] { reloadTimings(); });
    // Copied out, so that the delayed call does not depend on the step pointer.
    const bool showsResolutions = step->showsResolutions;
    after(step->endMs, [this, showsResolutions] { finishModeChange(showsResolutions); });
}

void EdidModeDialog::finishModeChange(bool showsResolutions)
{
    closeWaitBox();
    // Both widgets are used untested, so a row may give its modes steps only when its form has
    // them.
    m_widgets.apply->setEnabled(false);
    m_resolutions->setVisible(showsResolutions);
}

void EdidModeDialog::reloadTimings()
{
    loadTimings();
    // Must follow loadTimings, which reads the width and height that the size combo is matched
    // against.
    EdidTimingEditing::initMonitorSizeCombo(m_widgets, fields(), this);
}

// A failed read keeps what the lists and sizes held. Filling and selecting run no handler.
void EdidModeDialog::loadTimings()
{
    TimingList scratch;
    bool vrr = false;
    controller->getSupportedEDIDDetailedTimings(supported, scratch);
    controller->getEDIDDetailedTimings(active, widthCm, heightCm, vrr, scratch);
    // Without the blocker the first addItem would select row 0 and run onResolutionChanged, which
    // would put the first supported timing into active before the device's own timing is looked up
    // below.
    const QSignalBlocker blocker(m_resolution);
    m_resolution->clear();
    const QList<Timing> rows = toQList(supported);
    for (const Timing& timing : rows) {
        m_resolution->addItem(QString::fromLatin1(kResolutionText)
                                  .arg(timing.resolution.width)
                                  .arg(timing.resolution.height)
                                  .arg(timing.frameRate.numerator));
    }
    if (active.size() == 0)
        return;
    // The device's first active timing is the one the combo shows; when no row equals it, the
    // combo keeps the entry that filling left.
    const Timing first = active.at(0);
    const auto match = std::find_if(rows.cbegin(), rows.cend(), [&](const Timing& row) { return sameTiming(row, first); });
    if (match != rows.cend())
        m_resolution->setCurrentIndex(static_cast<int>(match - rows.cbegin()));
}

void EdidModeDialog::onResolutionChanged(int index)
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= supported.size())
        return;
    // Rows were added in the order of supported, so the combo's index is also the index into that
    // list.
    fill(active, {supported.at(static_cast<std::uint64_t>(index))});
    m_widgets.apply->setEnabled(true);
}

// Written at once; the controls keep what the user chose.
void EdidModeDialog::applyTimings()
{
    // The sizes come from the text fields, not from widthCm and heightCm, which hold the last
    // values read.
    controller->setEDIDDetailedTimings(active, cmTextToInt(m_widgets.screenWidth->text()),
                                       cmTextToInt(m_widgets.screenHeight->text()), TimingList());
    m_widgets.apply->setEnabled(false);
    showWaitBox();
    after(m_row.applyWait.ms, [this] { closeWaitBox(); });
}

// The timings are read again at the end; the size entry stays as chosen.
void EdidModeDialog::restoreDefaults()
{
    m_widgets.apply->setEnabled(false);
    restoreDefaultTimings(controller);
    showWaitBox();
    // Only the lists are refreshed. The handlers from initMonitorSizeCombo refer to widthCm and
    // heightCm, so choosing "Custom" afterwards shows the newly read size.
    after(m_row.restoreWait.ms, [this] {
        closeWaitBox();
        loadTimings();
    });
}

void EdidModeDialog::showWaitBox()
{
    // Made once and kept after closing, so overlapping operations raise the same window instead of
    // stacking several.
    if (!waitBox)
        waitBox = new DlgDebugMessageBox(this);
    waitBox->activateWindow();
    waitBox->raise();
    waitBox->show();
}

// An earlier operation's end may close the box during a later wait: one box serves them all.
void EdidModeDialog::closeWaitBox()
{
    if (waitBox)
        waitBox->close();
}

void EdidModeDialog::after(int ms, std::function<void()> action)
{
    ProgramTime::current().startSingleShot(ms, this, std::move(action));
}
