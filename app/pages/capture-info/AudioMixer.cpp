/*
 * Maps slider positions to device volumes through fixed tables and hands each change to one worker
 * thread per audio path. A control's signal reaches a handler, which gives the path's thread its
 * task and then starts it. Polled state flows the other way: showState stores the flags, then
 * redraws the pictures and the shared input controls with signals blocked, so that a redraw writes
 * nothing to the device. HDMI and line-in share one slider and mute button, so each keeps its own
 * remembered position and mute, and line-in wins while a controller is plugged.
 */
#include "pages/capture-info/AudioMixer.h"

#include "pages/capture-info/MixerTaskThread.h"
#include "pages/common/PageDevice.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

namespace {

using Controller = PageDevice::Controller;
using KYTSDK::KytResult;

// Slider position to device value, in the device's own units; the last entry is the loudest.
const QList<int> kHdmiTable = {-63, -46, -38, -32, -28, -25, -22, -19, -17, -15, -13,
                               -11, -9,  -7,  -6,  -5,  -4,  -3,  -2,  -1,  0};
// Differs from the HDMI table only in its quietest step, -50 instead of -63.
const QList<int> kHeadphoneTable = {-50, -46, -38, -32, -28, -25, -22, -19, -17, -15, -13,
                                    -11, -9,  -7,  -6,  -5,  -4,  -3,  -2,  -1,  0};
const QList<int> kLineInTable = {-17625, -16500, -15000, -13500, -12000, -10500, -9000, -7500, -6750, -6000, -5250,
                                 -4500,  -3750,  -3000,  -2250,  -1875,  -1500,  -1125, -750,  -375,  0};
// Eleven steps, which is why the microphone slider runs from 0 to 10; the default volume 19 sits
// at position 6.
const QList<int> kMicTable = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 30};

// What each path reads and reports. A volume that cannot be read counts as its default; a
// volume missing from the table is replaced by the fallback, which the page writes at once.
struct PathRow {
    const QList<int>* table;
    int defaultVolume = 0;
    int fallbackVolume = 0;
    // Called on the page's controller; a result of 0 counts as a successful read, anything else as
    // unknown.
    KytResult (Controller::*getVolume)(int&);
    KytResult (Controller::*getMute)(bool&);
};

// Indexed by Path, so the rows must stay in the order of that enum: Hdmi, LineIn, Headphone, Mic.
// Rows that name no default or fallback use 0, the loudest entry of their tables.
const PathRow kPathRows[] = {
    {.table = &kHdmiTable, .getVolume = &Controller::getHDMIVolume, .getMute = &Controller::getHDMIVolumeMute},
    {.table = &kLineInTable, .getVolume = &Controller::getLineInVolume, .getMute = &Controller::getLineInVolumeMute},
    {.table = &kHeadphoneTable,
     .getVolume = &Controller::getHeadphoneVolume,
     .getMute = &Controller::getHeadphoneVolumeMute},
    {.table = &kMicTable,
     .defaultVolume = 19,
     .fallbackVolume = 19,
     .getVolume = &Controller::getMicVolume,
     .getMute = &Controller::getMicVolumeMute},
};

// The position of a volume, or the table's size when it is not in the table.
int positionOf(const QList<int>& table, int volume)
{
    // The match is exact, without rounding to a neighbour: an HDMI volume of -12 lies between two
    // entries and gives 21, one past the last position.
    const qsizetype position = table.indexOf(volume);
    return int(position < 0 ? table.size() : position);
}

// A status picture keeps its tool-tip style; only its image changes.
void showPicture(QLabel* picture, const QString& image, const QString& toolTip)
{
    // Matches every url(...) in the sheet, so a label whose style sheet holds none keeps its
    // picture and gets only the new tool tip.
    static const QRegularExpression imageUrl(QStringLiteral("url\\([^)]*\\)"));
    QString sheet = picture->styleSheet();
    sheet.replace(imageUrl, QStringLiteral("url(%1)").arg(image));
    picture->setStyleSheet(sheet);
    picture->setToolTip(toolTip);
}

} // namespace

AudioMixer::AudioMixer(const Widgets& widgets, PageDevice& device, const QString& deviceId, const QString& valueText,
                       const ThreadMaker& makeThread, FormTexts::Lookup text, QWidget* page)
    : m_widgets(widgets)
    , m_device(device)
    , m_deviceId(deviceId)
    , m_valueText(valueText)
    , m_text(std::move(text))
    , m_page(page)
{
    // Appended in enum order, so that m_threads[path] is the thread of that path.
    for (int path = 0; path < PathCount; ++path)
        m_threads << makeThread(page);
}

AudioMixer::~AudioMixer()
{
    stopThreads();
}

void AudioMixer::stopThreads()
{
    // All threads are told to stop before the first wait, so their last cycles run out side by
    // side instead of one after another.
    for (MixerTaskThread* thread : m_threads)
        thread->stop();
    for (MixerTaskThread* thread : m_threads) {
        thread->quit();
        // The threads are children of the page, and destroying a QThread that still runs aborts
        // the program, so each must have ended before the page deletes it.
        thread->wait();
    }
}

void AudioMixer::takeController()
{
    for (MixerTaskThread* thread : m_threads)
        thread->setController(m_device.controller());
}

void AudioMixer::init()
{
    showInputMute();
    m_widgets.inputSlider->setRange(0, 20);
    // Must be known before readInputPaths, because the line-in mute task carries this switch along
    // with the mute.
    m_removeDuplicate = CommonSettingManager::instance()->getCloseLinein(m_deviceId);
    readInputPaths();
    // Connected only after readInputPaths has set the slider, so showing the value read does not
    // count as a user's move and is not written back.
    connectSlider(m_widgets.inputSlider, [this](int position) { onInputMoved(position); });
    QObject::connect(m_widgets.inputMute, &QCheckBox::toggled, m_page, [this](bool mute) { onInputMuteToggled(mute); });

    m_widgets.headphoneSlider->setRange(0, 20);
    readHeadsetPath(Headphone, m_widgets.headphoneSlider, m_widgets.headphoneMute);
    m_widgets.micSlider->setRange(0, 10);
    // Qt's default page step of 10 would cross this whole slider in one step.
    m_widgets.micSlider->setPageStep(1);
    readHeadsetPath(Mic, m_widgets.micSlider, m_widgets.micMute);

    m_widgets.removeDuplicate->setChecked(m_removeDuplicate);
    QObject::connect(m_widgets.removeDuplicate, &QCheckBox::toggled, m_page,
                     [this](bool remove) { onRemoveDuplicateToggled(remove); });
}

// Both inputs share one slider: the mutes go to the threads unstarted, a volume missing from
// its table is written at once, and the slider shows the plugged input.
void AudioMixer::readInputPaths()
{
    m_hdmiMute = readMute(Hdmi);
    if (m_hdmiMute)
        giveMute(Hdmi, *m_hdmiMute);
    m_lineInMute = readMute(LineIn);
    if (m_lineInMute)
        giveMute(LineIn, *m_lineInMute);
    else
        m_threads[LineIn]->setLineInRemoveTask(m_removeDuplicate);
    // A volume that cannot be read comes back as position 20, since the default 0 is the last
    // entry of both tables; nothing is given to the thread for it.
    m_lineInPosition = readInputVolume(LineIn);
    m_hdmiPosition = readInputVolume(Hdmi);
    for (const auto& [path, position] : {std::pair{LineIn, &m_lineInPosition}, std::pair{Hdmi, &m_hdmiPosition}}) {
        // Only a volume that was read but is not in the table gets here, as position 21. It is
        // clamped through the pointer, so the member itself changes, and the fallback 0 belonging
        // to position 20 is written.
        if (*position > 20) {
            *position = 20;
            giveVolume(path, kPathRows[path].fallbackVolume);
            start(path);
        }
    }
    m_widgets.inputSlider->setValue(m_controllerPlugged ? m_lineInPosition : m_hdmiPosition);
    // Sent after the replacement, so these two events report the table's value for the position
    // shown, unlike the headset events.
    sendVolumeEvent(AnalyticsKeys::HdmiInVolume, kHdmiTable[m_hdmiPosition]);
    sendVolumeEvent(AnalyticsKeys::LineInVolume, kLineInTable[m_lineInPosition]);
}

// The volume's position; a volume read is handed to the thread, one that cannot be read
// shows its default and stays unknown.
int AudioMixer::readInputVolume(Path path)
{
    const PathRow& row = kPathRows[path];
    int volume = row.defaultVolume;
    if (Controller* controller = m_device.controller(); controller && (controller->*row.getVolume)(volume) == 0)
        giveVolume(path, volume);
    return positionOf(*row.table, volume);
}

// The event reports the volume read, even one the page replaces.
void AudioMixer::readHeadsetPath(Path path, QSlider* slider, QCheckBox* mute)
{
    const PathRow& row = kPathRows[path];
    int volume = row.defaultVolume;
    if (Controller* controller = m_device.controller(); controller && (controller->*row.getVolume)(volume) == 0)
        giveVolume(path, volume);
    int position = positionOf(*row.table, volume);
    // A microphone volume of 20, for example, is not in the table and gives position 11, the
    // table's size. The thread then gets 19, the slider shows position 6, and the event below
    // still reports 20.
    if (position == row.table->size()) {
        giveVolume(path, row.fallbackVolume);
        start(path);
        position = positionOf(*row.table, row.fallbackVolume);
    }
    {
        const QSignalBlocker blocker(slider);
        slider->setValue(position);
    }
    sendVolumeEvent(path == Mic ? AnalyticsKeys::MicVolume : AnalyticsKeys::HeadphoneVolume, volume);
    connectSlider(slider, [this, path, slider, mute](int moved) {
        m_adjusting = true;
        // The position indexes the table directly, so the slider's range, set in init, must match
        // the table's length.
        giveVolume(path, (*kPathRows[path].table)[moved]);
        start(path);
        followSliderWithMute(moved, slider, mute);
    });

    const std::optional<bool> muted = readMute(path);
    if (muted)
        giveMute(path, *muted);
    {
        const QSignalBlocker blocker(mute);
        // An unknown mute is shown as unmuted, but the thread is told nothing about it until the
        // user toggles the button.
        mute->setChecked(muted.value_or(false));
    }
    QObject::connect(mute, &QCheckBox::toggled, m_page, [this, path](bool checked) {
        giveMute(path, checked);
        start(path);
    });
}

std::optional<bool> AudioMixer::readMute(Path path)
{
    bool mute = false;
    Controller* controller = m_device.controller();
    if (!controller || (controller->*kPathRows[path].getMute)(mute) != 0)
        return std::nullopt;
    return mute;
}

void AudioMixer::giveVolume(Path path, int volume)
{
    MixerTaskThread* thread = m_threads[path];
    switch (path) {
    case Hdmi:
        thread->setHdmiVolumeTask(volume);
        break;
    case LineIn:
        thread->setLineInVolumeTask(volume);
        break;
    case Headphone:
        thread->setHeadphoneVolumeTask(volume);
        break;
    // PathCount is not a path and is listed only to complete the switch; the lookup above already
    // needs one of the four real paths.
    case Mic:
    case PathCount:
        thread->setMicVolumeTask(volume);
        break;
    }
}

void AudioMixer::giveMute(Path path, bool mute)
{
    MixerTaskThread* thread = m_threads[path];
    switch (path) {
    case Hdmi:
        thread->setHdmiMuteTask(mute);
        break;
    case LineIn:
        thread->setLineInMuteTask(mute, m_removeDuplicate);
        break;
    case Headphone:
        thread->setHeadphoneMuteTask(mute);
        break;
    case Mic:
    case PathCount:
        thread->setMicMuteTask(mute);
        break;
    }
}

void AudioMixer::start(Path path)
{
    // Starting a QThread that is already running does nothing, so callers give the task first and
    // then start.
    m_threads[path]->start(QThread::InheritPriority);
}

// A release of any slider ends the adjusting; a click on a groove moves without one.
void AudioMixer::connectSlider(QSlider* slider, const std::function<void(int)>& onMoved)
{
    // The page is the context object, as the mixer is not a QObject: the connections end with the
    // page, and the mixer must exist for as long as these controls can emit.
    QObject::connect(slider, &QSlider::valueChanged, m_page, onMoved);
    QObject::connect(slider, &QSlider::sliderReleased, m_page, [this] { m_adjusting = false; });
}

void AudioMixer::onInputMoved(int position)
{
    m_adjusting = true;
    if (m_controllerPlugged) {
        // The volume is not read again after set-up, so this remembered position is what later
        // polls put back on the slider.
        m_lineInPosition = position;
        giveVolume(LineIn, kLineInTable[position]);
        start(LineIn);
    } else {
        m_hdmiPosition = position;
        giveVolume(Hdmi, kHdmiTable[position]);
        start(Hdmi);
    }
    followSliderWithMute(position, m_widgets.inputSlider, m_widgets.inputMute);
}

// The slider at its minimum mutes the path; leaving it unmutes it, through the button's own
// reaction.
void AudioMixer::followSliderWithMute(int position, const QSlider* slider, QCheckBox* mute)
{
    // Any move off the minimum clears a mute, including one the user set by hand: with the button
    // checked, going from 10 to 11 unmutes. The button's signal is left unblocked here because its
    // handler is what writes the mute.
    if (position == slider->minimum())
        mute->setChecked(true);
    else if (mute->isChecked())
        mute->setChecked(false);
}

void AudioMixer::onInputMuteToggled(bool mute)
{
    if (m_controllerPlugged) {
        // Fills in a mute that could not be read at set-up; from here on it is known, and polls
        // show it.
        m_lineInMute = mute;
        giveMute(LineIn, mute);
        start(LineIn);
    } else if (m_hdmiAudio) {
        m_hdmiMute = mute;
        giveMute(Hdmi, mute);
        start(Hdmi);
    }
}

void AudioMixer::onRemoveDuplicateToggled(bool remove)
{
    CommonSettingManager::instance()->setCloseLinein(m_deviceId, remove);
    m_removeDuplicate = remove;
    // A known mute is sent again together with the new switch; with an unknown one only the switch
    // is sent, so no mute value is invented.
    if (m_lineInMute)
        giveMute(LineIn, *m_lineInMute);
    else
        m_threads[LineIn]->setLineInRemoveTask(remove);
    start(LineIn);
}

void AudioMixer::showState(const StatePolling::StateInfo& state)
{
    // The flags come first, since the three show methods below read only these members.
    m_multiChannel = state.audioFlag != 0;
    m_controllerPlugged = state.statusBits[4] != 0;
    m_headsetPlugged = state.statusBits[5] != 0;
    m_hdmiAudio = state.width > 0 && state.height > 0;
    showPortStatus();
    showInputMute();
    showInputPosition();
}

void AudioMixer::showPortStatus()
{
    if (m_hdmiAudio)
        showPicture(m_widgets.hdmiStatus,
                    m_controllerPlugged ? QStringLiteral(":/images/port_hdmi_mute.png")
                                        : QStringLiteral(":/images/port_hdmi_on.png"),
                    m_text("LAB_HDMI_EXIST"));
    else
        showPicture(m_widgets.hdmiStatus, QStringLiteral(":/images/port_hdmi_d.png"), m_text("LAB_HDMI_NOT_EXIST"));
    showPicture(m_widgets.headsetStatus,
                m_headsetPlugged ? QStringLiteral(":/images/port_mic_on.png") : QStringLiteral(":/images/port_mic_d.png"),
                m_text(m_headsetPlugged ? "LAB_HEADSET_EXIST" : "LAB_HEADSET_NOT_EXIST"));
    showPicture(m_widgets.controllerStatus,
                m_controllerPlugged ? QStringLiteral(":/images/port_ctrler_on.png")
                                    : QStringLiteral(":/images/port_ctrler_d.png"),
                m_text(m_controllerPlugged ? "LAB_LR_EXIST" : "LAB_LR_NOT_EXIST"));

    // A controller enables the input controls whatever the HDMI audio is. Without one,
    // multi-channel HDMI disables them and shows the notice, while no input at all disables them
    // without a notice.
    const bool multiChannelInput = !m_controllerPlugged && m_hdmiAudio && m_multiChannel;
    enableInputControls(m_controllerPlugged || (m_hdmiAudio && !m_multiChannel));
    m_widgets.multiChannelNotice->setVisible(multiChannelInput);
    m_widgets.inputCaption->setText(
        m_text(m_controllerPlugged ? "LAB_LR_IN" : (m_hdmiAudio ? "LAB_HDMI_IN" : "LAB_HDMI_LR_IN")));
    for (QWidget* headset : {static_cast<QWidget*>(m_widgets.headphoneMute), static_cast<QWidget*>(m_widgets.headphoneSlider),
                             static_cast<QWidget*>(m_widgets.micMute), static_cast<QWidget*>(m_widgets.micSlider)})
        headset->setEnabled(m_headsetPlugged);
}

void AudioMixer::enableInputControls(bool enabled)
{
    m_widgets.inputMute->setEnabled(enabled);
    m_widgets.inputSlider->setEnabled(enabled);
}

// Checking the button must not scroll the page.
void AudioMixer::showInputMute()
{
    const int scrolled = m_widgets.pageScroll->value();
    // With neither input present the button keeps its last look.
    if (m_controllerPlugged || m_hdmiAudio) {
        const QSignalBlocker blocker(m_widgets.inputMute);
        m_widgets.inputMute->setChecked((m_controllerPlugged ? m_lineInMute : m_hdmiMute).value_or(false));
    }
    m_widgets.pageScroll->setValue(scrolled);
}

void AudioMixer::showInputPosition()
{
    if (!m_controllerPlugged && !m_hdmiAudio)
        return;
    // Without the blocker, a change of input, say from HDMI at 12 to line-in at 20, would run
    // onInputMoved, which marks the page as being adjusted and writes a volume.
    const QSignalBlocker blocker(m_widgets.inputSlider);
    m_widgets.inputSlider->setValue(m_controllerPlugged ? m_lineInPosition : m_hdmiPosition);
}

void AudioMixer::sendVolumeEvent(const QString& event, int value) const
{
    DelegateGoogleAnalyticsV4::instance()->logEvent(event, {{AnalyticsKeys::Value, m_valueText.arg(value)}});
}
