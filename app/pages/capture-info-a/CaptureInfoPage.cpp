/*
 * Shows a capture device's signal state, HDCP setting and occupying application, with one form
 * serving several models whose differences come from m_row. The constructor sets the texts, hides
 * the sections the row lacks, tries to open the device and starts a timer. Each tick either tries
 * again to open the device or takes a state, directly or from the worker, and shows it.
 * updateController may replace m_controller or leave it null, so code that runs after it tests the
 * pointer. releaseDevice ends the timer and the worker.
 */
#include "pages/capture-info-a/CaptureInfoPage.h"

#include "ui_WidgetVX48G2DevInfo.h"

#include "pages/capture-info-a/FormTexts.h"
#include "pages/capture-info-a/PageRoutines.h"
#include "pages/capture-info-a/SignalInfoText.h"
#include "platform/PageTimer.h"
#include "platform/ProgramTime.h"
#include "shell/AnalyticsKeys.h"
#include "shell/DelegateGoogleAnalyticsV4.h"
#include "shell/DeviceStateWorker.h"
#include "shell/DlgTipOldVersionMessageBox.h"
#include "shell/NetworkEndpoints.h"
#include "shell/UiText.h"
#include "shell/UtilityToolSdkManager.h"

#include "kytsdk/KytString.h"

#include <QEvent>
#include <QListView>
#include <QSignalBlocker>

#include <cstring>
#include <iterator>

namespace {

// The size of both name buffers given to the SDK and the limit bufferText scans to, so the two
// have to agree.
constexpr std::size_t kOccupancyBufferSize = 260;
// This firmware cannot be used with the program.
constexpr auto kUnusableFirmware = "1.0.4.3";

// The text keys for one entry of the source combo: the hint and the labels of the two HDCP radios.
struct SourceDevice {
    const char* suggestion;
    const char* onText;
    const char* offText;
    // The fixed English name usage events carry; it differs from the combo entry.
    const char* eventName;
};

// Looked up by the combo's index, so the rows must stay in the order of its entries: index 1 gives
// the iPhone/iPad/Android texts.
const SourceDevice kSourceDevices[] = {
    {"LAB_PS4_PS5_SUGGESTION", "LAB_ON", "LAB_OFF", "PS4/PS5(Default)"},
    {"LAB_IPHONE_IPAD_ANDROID_SUGGESTION", "LAB_ON", "LAB_OFF_SUGGESTION", "iPhone/iPad/Android"},
    {"LAB_XBOX_SWITCH_SUGGESTION", "LAB_ON_SUGGESTION", "LAB_OFF", "Switch/Xbox Series X | S"},
    {"LAB_OTHER_DEVICE_SUGGESTION", "LAB_ON_SUGGESTION", "LAB_OFF", "Other"},
};

void logEvent(const QString& name, const QString& result)
{
    DelegateGoogleAnalyticsV4::instance()->logEvent(name, {{AnalyticsKeys::Result, result}});
}

// The bounded length keeps the read inside the buffer even when a name fills all 260 bytes and
// leaves no terminator.
QString bufferText(const char* buffer)
{
    return QString::fromUtf8(buffer, qsizetype(strnlen(buffer, kOccupancyBufferSize)));
}

} // namespace

// One collapsible section: a click on the box collapses it, a click on the bar expands it.
struct CaptureInfoPage::Section {
    QWidget* title;
    QCheckBox* bar;
    QWidget* content;
    QCheckBox* box;
    // Pixels the page loses when the section collapses and regains when it expands.
    int step;
    // Whether this model has the section; keepRowSections hides most of those it lacks.
    bool inRow;
};

CaptureInfoPage::CaptureInfoPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId)
    : QWidget(parent)
    , m_row(row)
    , m_ui(std::make_unique<Ui::WidgetVX48G2DevInfo>())
    , m_pidKey(QString::fromLatin1(row.pidKey))
    , m_deviceId(deviceId)
{
    m_ui->setupUi(this);
    m_texts = std::make_unique<FormTexts>(this);
    applyFormTexts();
    // Only the object name follows the model: a code of "VX64" gives "labelVX64VideoFormat", while
    // the form's member keeps its name.
    m_ui->labelVX48G2VideoFormat->setObjectName(QStringLiteral("label%1VideoFormat").arg(m_row.modelCode));
    m_ui->labelVX48G2AudioFormat->setObjectName(QStringLiteral("label%1AudioFormat").arg(m_row.modelCode));
    // Has to come before startWithController, whose initSectionToggles applies the height reduced
    // here.
    keepRowSections();
    for (QWidget* watched : {static_cast<QWidget*>(m_ui->sliderHdmi), static_cast<QWidget*>(m_ui->sliderHeadphone),
                             static_cast<QWidget*>(m_ui->sliderMic), static_cast<QWidget*>(m_ui->cbSourceDevice)})
        watched->installEventFilter(this);
    if (m_row.stateSource == CaptureInfoPageRow::StateSource::Worker) {
        m_worker = new DeviceStateWorker(this);
        m_worker->setQueryHDMI(m_row.queryHDMI);
    }
    updateController();
    if (m_controller)
        startWithController();
    // Started even when no device could be opened, since a tick without a controller tries to open
    // it again.
    m_stateTimer = new PageTimer(this);
    connect(m_stateTimer, &PageTimer::timeout, this, &CaptureInfoPage::onNotifyDeviceState);
    m_stateTimer->start(kStatePeriodMs);
}

CaptureInfoPage::~CaptureInfoPage()
{
    releaseDevice();
}

// May run more than once. Both pointers are cleared so that takeWorkerState, stopStateTimer and
// onCdcState can tell that the timer or worker is gone.
void CaptureInfoPage::releaseDevice()
{
    if (m_stateTimer) {
        m_stateTimer->stop();
        m_stateTimer->deleteLater();
        m_stateTimer = nullptr;
    }
    delete m_worker;  // interrupts, quits and waits for the run under way
    m_worker = nullptr;
}

void CaptureInfoPage::startWithController()
{
    if (m_worker) {
        // The worker starts first so that its run is already under way when onNotifyDeviceState
        // asks for a state below; starting a thread that still runs does nothing.
        m_worker->setController(m_controller);
        m_worker->start(QThread::InheritPriority);
    }
    checkFirmware();
    initSectionToggles();
    // A failed reading can replace m_controller or leave it null, which is why the HDCP methods
    // that follow test it.
    onNotifyDeviceState();
    initHdcpSection();
}

QList<CaptureInfoPage::Section> CaptureInfoPage::sections() const
{
    // In the order the toggles are wired: the multi-channel step is 66, not its 76 px.
    return {
        {m_ui->widgetCurrentlUsedInfoTitle, m_ui->ckbExpandDownCurrentlUsedInfo, m_ui->widgetCurrentlUsedInfo,
         m_ui->ckbExpandCurrentlUsedInfo, 54, true},
        {m_ui->widgetAudioSettingTitle, m_ui->ckbExpandDownAudioSetting, m_ui->widgetAudioSetting,
         m_ui->ckbExpandAudioSetting, 395, m_row.audioMixer},
        {m_ui->widgetHdcpTitle, m_ui->ckbExpandDownHdcp, m_ui->widgetHdcp, m_ui->ckbExpandHdcp, 137, true},
        {m_ui->widgetVRRTitle, m_ui->ckbExpandDownVRR, m_ui->widgetVRR, m_ui->ckbExpandVRR, 77, m_row.vrr},
        {m_ui->widgetMultiAudioTitle, m_ui->ckbExpandDownMultiAudio, m_ui->widgetMultiAudio, m_ui->ckbExpandMultiAudio,
         66, m_row.multiChannel},
        {m_ui->widgetUsbTitle, m_ui->ckbExpandDownUsb, m_ui->widgetUsb, m_ui->ckbExpandUsb, 28, false},
    };
}

// A member without a section shows none of it, and its page is shorter by the section's
// title, content and gap.
void CaptureInfoPage::keepRowSections()
{
    constexpr int kTitleAndGap = 24 + 20;
    for (const Section& section : sections()) {
        // The USB section is left out here although no row has it: initSectionToggles hides it for
        // every model, and no height is taken off for it.
        if (section.inRow || section.title == m_ui->widgetUsbTitle)
            continue;
        // Content 76 px high takes 24 + 20 + 76 = 120 px off the page.
        m_contentHeight -= kTitleAndGap + section.content->minimumHeight();
        for (QWidget* part : {section.title, static_cast<QWidget*>(section.bar), section.content})
            part->hide();
        closeGapAfter(section.content);
    }
}

// The fixed gap that follows a section in the column goes with it.
void CaptureInfoPage::closeGapAfter(QWidget* content)
{
    // The content must lie in this column with another item after it; that item is shrunk only if
    // it is a spacer.
    QLayout* column = m_ui->scrollAreaWidgetContents->layout();
    if (QSpacerItem* gap = column->itemAt(column->indexOf(content) + 1)->spacerItem())
        gap->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// The row's full key goes into the first open only. Later opens and queryOccupyName use what
// cutPidKey returned, so the key must not be cut before that first call.
void CaptureInfoPage::updateController()
{
    m_controller = UtilityToolSdkManager::instance()->openDevice(m_pidKey, m_deviceId,
                                                                QString::fromUtf8(m_row.nameFragment));
    m_pidKey = PageRoutines::cutPidKey(m_pidKey);
}

void CaptureInfoPage::checkFirmware()
{
    if (!m_row.oldFirmwareTip)
        return;
    KYTSDK::KytString version;
    if (m_controller->getAPVersion(version) == 0 && std::strcmp(version.getString(), kUnusableFirmware) == 0)
        ProgramTime::current().startSingleShot(1000, this, [this] { showOldFirmwareTip(); });
}

// Whichever button closes the prompt, the program closes after it.
void CaptureInfoPage::showOldFirmwareTip()
{
    auto* tip = new DlgTipOldVersionMessageBox(this);
    tip->activateWindow();
    tip->raise();
    tip->exec();
    tip->deleteLater();
    raiseSignal("notifyExitApp");
}

// Looks the signal up by name in the page's actual class, so the compiler does not check the name;
// an unknown one is not raised and Qt only logs a warning. The direct connection delivers it
// before this method returns.
void CaptureInfoPage::raiseSignal(const char* name)
{
    QMetaObject::invokeMethod(this, name, Qt::DirectConnection);
}

void CaptureInfoPage::initSectionToggles()
{
    setContentHeight(m_contentHeight);
    m_ui->widgetUsb->hide();
    m_ui->widgetUsbTitle->hide();
    m_ui->ckbExpandDownUsb->hide();
    for (const Section& section : sections()) {
        // The section is captured by value because the list that sections returned is gone once
        // the loop ends.
        connect(section.box, &QCheckBox::clicked, this, [this, section] {
            section.content->hide();
            section.bar->show();
            // On a page 900 px high, collapsing the HDCP section leaves 900 - 137 = 763, and
            // expanding it gives 900 again.
            setContentHeight(m_contentHeight - section.step);
        });
        // The sections start expanded, so the bars that would expand them are hidden.
        section.bar->hide();
        connect(section.bar, &QCheckBox::clicked, this, [this, section] {
            section.content->show();
            section.bar->hide();
            setContentHeight(m_contentHeight + section.step);
        });
    }
    m_ui->btnHelp->hide();
    connect(m_ui->btnHelp, &QPushButton::clicked, this, &PageRoutines::openOccupiedHelp);
    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &CaptureInfoPage::queryOccupyName);
    queryOccupyName();
}

// Keeps the member equal to the height in use, because the toggles work out the next height from
// it.
void CaptureInfoPage::setContentHeight(int height)
{
    m_contentHeight = height;
    m_ui->scrollAreaWidgetContents->setMinimumHeight(height);
}

// The radios show the device's setting before the first source events, so that those
// events carry it.
void CaptureInfoPage::initHdcpSection()
{
    readHdcpMode();
    // A combo raises no change signal for the entry it already shows, so the first texts and
    // events need a direct call.
    onSourceDeviceChanged(0);
    m_ui->cbSourceDevice->setView(new QListView(m_ui->cbSourceDevice));
    connect(m_ui->cbSourceDevice, &QComboBox::currentIndexChanged, this, &CaptureInfoPage::onSourceDeviceChanged);
    // Unlike toggled, clicked is not raised by setChecked, so showing the device's setting in
    // readHdcpMode does not write it back.
    connect(m_ui->rbHDCPOn, &QRadioButton::clicked, this, [this] { onHdcpClicked(true); });
    connect(m_ui->rbHDCPOff, &QRadioButton::clicked, this, [this] { onHdcpClicked(false); });
}

void CaptureInfoPage::readHdcpMode()
{
    // Starts as false so that without a controller the Off radio is checked.
    bool enabled = false;
    if (m_controller)
        m_controller->getHDCPMode(enabled);
    (enabled ? m_ui->rbHDCPOn : m_ui->rbHDCPOff)->setChecked(true);
}

// The switch is written as clicked; the usage event records the choice whether or not the
// device took it.
void CaptureInfoPage::onHdcpClicked(bool enable)
{
    if (m_controller)
        m_controller->setHDCPMode(enable);
    logEvent(AnalyticsKeys::HdcpDetection, enable ? QStringLiteral("On") : QStringLiteral("Off"));
}

// An index outside the table, such as -1 for no selection, leaves the texts as they are, but its
// events still go out under the first entry's name. Index 0 with HDCP on sends "PS4/PS5(Default) X
// ON".
void CaptureInfoPage::onSourceDeviceChanged(int index)
{
    const bool known = index >= 0 && index < int(std::size(kSourceDevices));
    if (known) {
        const SourceDevice& source = kSourceDevices[index];
        const QString link = PageRoutines::linkText(NetworkEndpoints::current().shortLinkSite + QStringLiteral("/BVqe80"),
                                                    QStringLiteral("HDCP"));
        m_ui->rbHDCPOn->setText(text(source.onText));
        m_ui->rbHDCPOff->setText(text(source.offText));
        m_ui->lblHdcpInfo->setText(text(source.suggestion).arg(link));
    }
    const QString name = QString::fromLatin1(kSourceDevices[known ? index : 0].eventName);
    logEvent(AnalyticsKeys::HdcpVideoAudioSource, name);
    logEvent(AnalyticsKeys::HdcpXSource,
             name + QStringLiteral(" X ") + (m_ui->rbHDCPOn->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF")));
}

// Prefers the first name and falls back to the second. Both buffers start zeroed, so one the call
// leaves untouched reads as empty.
void CaptureInfoPage::queryOccupyName()
{
    char occupying[kOccupancyBufferSize] = {};
    char users[kOccupancyBufferSize] = {};
    UtilityToolSdkManager::instance()->getOccupyAppName(m_pidKey, occupying, users);
    QString application = bufferText(occupying);
    if (application.isEmpty())
        application = bufferText(users);
    if (application.isEmpty()) {
        m_ui->lblOccupied->setText(text("LAB_NO_VIDEO_OCCUPIED"));
        m_ui->btnHelp->hide();
        return;
    }
    m_ui->lblOccupied->setText(application);
    m_ui->btnHelp->show();
    // Sent for each query that finds an application, so a refresh or a language change sends it
    // again.
    logEvent(AnalyticsKeys::OccupyApp, application);
}

void CaptureInfoPage::onNotifyDeviceState()
{
    // This tick only opens the device; the first reading comes with the next one.
    if (!m_controller) {
        updateController();
        return;
    }
    showSignalInfo(takeState());
}

// A failed run or read makes the cache probe and, where needed, reopen the device before the
// next one; the last reading stays shown meanwhile.
CaptureInfoPage::StateInfo CaptureInfoPage::takeState()
{
    if (m_row.stateSource == CaptureInfoPageRow::StateSource::Worker)
        return takeWorkerState();
    // Read into a local, so that a failed call which has filled part of it leaves m_lastState
    // whole.
    StateInfo reading{};
    if (m_controller->getDeviceState(reading) == 0)
        m_lastState = reading;
    else
        updateController();
    return m_lastState;
}

// The worker's record is that of its previous completed run; the run started here shows one
// tick later.
CaptureInfoPage::StateInfo CaptureInfoPage::takeWorkerState()
{
    if (!m_worker)
        return m_lastState;
    if (!m_worker->isValid())
        updateController();
    // Handed over at each tick because updateController may just have replaced the pointer. With
    // none, no run is started and the worker's existing record is shown.
    m_worker->setController(m_controller);
    if (m_controller)
        m_worker->start(QThread::InheritPriority);
    m_lastState = m_worker->getDeviceState();
    return m_lastState;
}

void CaptureInfoPage::showSignalInfo(StateInfo state)
{
    const bool card = m_row.cardSignalText;
    m_ui->labelVX48G2VideoFormat->setText(card ? SignalInfoText::cardVideo(state) : SignalInfoText::video(state));
    m_ui->labelVX48G2AudioFormat->setText(card ? SignalInfoText::cardAudio(state) : SignalInfoText::audio(state));
}

void CaptureInfoPage::stopStateTimer()
{
    if (m_stateTimer)
        m_stateTimer->stop();
}

// Readings pause while the device switches. Once it has settled, the device is opened again before
// the timer restarts, so the next tick uses the new controller; other states change nothing.
void CaptureInfoPage::onCdcState(DEVICE_CDC_STATE state)
{
    if (state == DEVICE_CDC_SWITCHING_ON || state == DEVICE_CDC_SWITCHING_OFF) {
        stopStateTimer();
    } else if (state == DEVICE_CDC_ON || state == DEVICE_CDC_OFF) {
        updateController();
        if (m_stateTimer)
            m_stateTimer->start(kStatePeriodMs);
    }
}

// The combo's signals stay blocked while the texts go back, so the source events are sent
// once, for the kept entry.
QString CaptureInfoPage::text(const char* key) const
{
    return uiText(m_row.pageClass, CaptureInfoPageRow::kFamilyContext, key);
}

void CaptureInfoPage::applyFormTexts()
{
    m_texts->apply([this](const char* key) { return text(key); });
}

// The two format labels hold the last signal reading rather than form text, so they are saved and
// put back. The source and occupancy texts are made at run time and are built again in the new
// language.
void CaptureInfoPage::retranslate()
{
    const QString video = m_ui->labelVX48G2VideoFormat->text();
    const QString audio = m_ui->labelVX48G2AudioFormat->text();
    const int source = m_ui->cbSourceDevice->currentIndex();
    {
        const QSignalBlocker blocker(m_ui->cbSourceDevice);
        applyFormTexts();
        m_ui->cbSourceDevice->setCurrentIndex(source);
    }
    onSourceDeviceChanged(source);
    m_ui->labelVX48G2VideoFormat->setText(video);
    m_ui->labelVX48G2AudioFormat->setText(audio);
    queryOccupyName();
}

// Swallows the wheel over the sliders and the source combo, so that scrolling the page with the
// pointer on one of them does not change its value.
bool CaptureInfoPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool guarded = watched == m_ui->sliderHdmi || watched == m_ui->sliderHeadphone
        || watched == m_ui->sliderMic || watched == m_ui->cbSourceDevice;
    if (event->type() == QEvent::Wheel && guarded)
        return true;
    return QWidget::eventFilter(watched, event);
}
