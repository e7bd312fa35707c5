#include "pages/capture-info/CaptureInfoPage.h"

#include "capture-info/ui_WidgetVX48G2DevInfo.h"

#include "pages/capture-info/AudioMixer.h"
#include "pages/capture-info/MultiChannelSection.h"
#include "widgets/ModalRun.h"
#include "widgets/DlgTipOldVersionMessageBox.h"
#include "platform/ProgramTime.h"

#include "kytsdk/KytString.h"

#include <QEvent>
#include <QScrollBar>

#include <cstring>

namespace {

// This firmware cannot be used with the program.
constexpr auto kUnusableFirmware = "1.0.4.3";
// The scrolling column's minimum height with every section of the form shown, in pixels;
// the form cut to three sections has its own.
constexpr int kContentHeight = 1072;
constexpr int kThreeSectionsHeight = 450;
// The three-section form's gaps around the help button and between the radios, in pixels.
constexpr int kThreeSectionsHelpGap = 18;
constexpr int kThreeSectionsRadioGap = 60;

// The form before the family takes its texts: a member offered multi-channel by region
// shows the switch on and the requirement of the other regions until it has read its device.
std::unique_ptr<Ui::WidgetVX48G2DevInfo> buildForm(QWidget* page, const CaptureInfoPageRow& row)
{
    auto form = std::make_unique<Ui::WidgetVX48G2DevInfo>();
    form->setupUi(page);
    if (row.multiChannel && row.multiChannelGate == CaptureInfoPageRow::MultiChannelGate::RegionalFirmware) {
        form->lblMultiAudioInfo1->setText(QStringLiteral("LAB_MULTI_AUDIO_INFO_3"));
        form->ckbMultiAudio->setChecked(true);
        form->widgetHdmiVersion->hide();
        // No requirement is known met before the firmware is read.
        form->imgFwVersion->clear();
    }
    return form;
}

CaptureInfoParts::Widgets partsOf(const Ui::WidgetVX48G2DevInfo& form)
{
    return {form.labelVX48G2VideoFormat,
            form.labelVX48G2AudioFormat,
            {form.lblOccupied, form.btnHelp, form.btnRefresh},
            {form.rbHDCPOn, form.rbHDCPOff, form.lblHdcpInfo, form.cbSourceDevice}};
}

int contentHeightOf(CaptureInfoPageRow::Form form)
{
    return form == CaptureInfoPageRow::Form::ThreeSections ? kThreeSectionsHeight : kContentHeight;
}

// The column's height before the section toggles take it over, as the member's own form has
// it; 0: the reference form's.
int formHeightOf(const CaptureInfoPageRow& row)
{
    return row.form == CaptureInfoPageRow::Form::ThreeSections ? kThreeSectionsHeight : row.formHeight;
}

} // namespace

// One section of the form; a member without it (not in its row) does not show it at all.
struct CaptureInfoPage::Section {
    QWidget* title;
    SectionToggles::Section toggle;
    bool inRow;
};

CaptureInfoPage::CaptureInfoPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId)
    : DevicePage(parent, row.pageDevice(deviceId), row.followsCdcState)
    , m_row(row)
    , m_ui(buildForm(this, row))
    , m_parts(row, this, partsOf(*m_ui), device())
    , m_toggles(m_ui->scrollAreaWidgetContents, contentHeightOf(row.form))
    , m_vrr({m_ui->rbVRROn, m_ui->rbVRROff, m_ui->lblVRRInfo}, device(), m_parts.textLookup(), this)
{
    Q_ASSERT(row.form != CaptureInfoPageRow::Form::Fixed);
    keepRowSections();
    if (m_row.removesMultiChannelSection)
        removeMultiChannelSection();
    if (m_row.form == CaptureInfoPageRow::Form::ThreeSections)
        widenThreeSectionGaps();
    if (m_row.wheelFilter) {
        for (QWidget* watched : {static_cast<QWidget*>(m_ui->sliderHdmi), static_cast<QWidget*>(m_ui->sliderHeadphone),
                                 static_cast<QWidget*>(m_ui->sliderMic), static_cast<QWidget*>(m_ui->cbSourceDevice)})
            watched->installEventFilter(this);
    }
    m_parts.preparePolling(polling(), this);
    if (m_row.makeMixerThread)
        buildMixer(deviceId);
    if (m_row.multiChannel)
        buildMultiChannel();
    device().reopen();
    m_parts.startFirstRun(polling(), device().controller() != nullptr);
    if (device().controller())
        startWithController();
    polling().startTimer([this] { onNotifyDeviceState(); });
}

CaptureInfoPage::~CaptureInfoPage() = default;

void CaptureInfoPage::buildMixer(const QString& deviceId)
{
    m_ui->ckbClosePcLinein->setText(QString(m_row.removeDuplicateBlanks, u' ') + QStringLiteral("11"));
    m_ui->lblMultiChannelInfo->setGeometry(m_row.multiChannelNotice);
    const AudioMixer::Widgets widgets{
        m_ui->sliderHdmi,      m_ui->ckbHdmiMute,      m_ui->lblHdmiLinein,        m_ui->lblMultiChannelInfo,
        m_ui->sliderHeadphone, m_ui->ckbHeadphoneMute, m_ui->sliderMic,            m_ui->ckbMicMute,
        m_ui->ckbClosePcLinein, m_ui->imgHdmiStatus,   m_ui->imgHeadphoneOutStatus, m_ui->imgLineinStatus,
        m_ui->scrollArea->verticalScrollBar()};
    m_mixer = std::make_unique<AudioMixer>(widgets, device(), deviceId, QString::fromLatin1(m_row.volumeValueText),
                                           m_row.makeMixerThread, m_parts.textLookup(), this);
}

void CaptureInfoPage::buildMultiChannel()
{
    const MultiChannelSection::Widgets widgets{m_ui->widgetMultiAudioMethod, m_ui->ckbMultiAudio,
                                               m_ui->imgFwVersion,           m_ui->lblMultiAudioInfo1,
                                               m_ui->imgHdmiVersion,         m_ui->lblMultiAudioInfo2};
    const MultiChannelSection::Hooks hooks{[this] { emit notifyMultiChannelChanged(); },
                                           [this] { reacquireController(); }};
    m_multiChannel = std::make_unique<MultiChannelSection>(m_row.multiChannelGate, widgets, device(), polling(), hooks,
                                                           m_parts.textLookup(), this);
}

// A page whose worker waits for a device shows a first reading at once; one whose worker
// starts without it shows the form's texts until the first tick.
void CaptureInfoPage::startWithController()
{
    if (m_mixer)
        m_mixer->takeController();
    checkFirmware();
    initSectionToggles();
    if (m_row.stateSource == CaptureInfoPageRow::StateSource::Worker)
        onNotifyDeviceState();
    if (m_mixer)
        m_mixer->init();
    m_parts.hdcp().init();
    if (m_row.vrr) {
        m_vrr.showLink();
        m_vrr.init(m_row.keepFormOnFailedRead);
    }
    if (m_multiChannel) {
        m_multiChannel->init();
        m_multiChannel->connectSwitch();
    }
}

void CaptureInfoPage::reacquireController()
{
    device().reopen();
    deviceReopened();
}

void CaptureInfoPage::deviceReopened()
{
    if (m_mixer)
        m_mixer->takeController();
}

// The mixer's threads end with the worker, before the next page may open the device.
void CaptureInfoPage::deviceReleased()
{
    if (m_mixer)
        m_mixer->stopThreads();
}

QList<CaptureInfoPage::Section> CaptureInfoPage::sections() const
{
    // In the order the toggles are wired: the multi-channel step is 66, not its 76 px.
    QList<Section> sections = {
        {m_ui->widgetCurrentlUsedInfoTitle,
         {m_ui->ckbExpandCurrentlUsedInfo, m_ui->ckbExpandDownCurrentlUsedInfo, m_ui->widgetCurrentlUsedInfo, 54},
         true},
        {m_ui->widgetAudioSettingTitle,
         {m_ui->ckbExpandAudioSetting, m_ui->ckbExpandDownAudioSetting, m_ui->widgetAudioSetting, 395},
         m_row.audioMixer},
        {m_ui->widgetHdcpTitle, {m_ui->ckbExpandHdcp, m_ui->ckbExpandDownHdcp, m_ui->widgetHdcp, 137}, true},
        {m_ui->widgetVRRTitle, {m_ui->ckbExpandVRR, m_ui->ckbExpandDownVRR, m_ui->widgetVRR, 77}, m_row.vrr},
        {m_ui->widgetMultiAudioTitle,
         {m_ui->ckbExpandMultiAudio, m_ui->ckbExpandDownMultiAudio, m_ui->widgetMultiAudio, 66},
         m_row.multiChannel},
        {m_ui->widgetUsbTitle, {m_ui->ckbExpandUsb, m_ui->ckbExpandDownUsb, m_ui->widgetUsb, 28}, false},
    };
    sections.removeIf([](const Section& section) { return !section.title; });
    return sections;
}

// A member without a section shows none of it, and its page is shorter by the section's
// title, content and gap; the form cut to three sections has a height of its own. This holds
// from construction on, whether or not the device is there.
void CaptureInfoPage::keepRowSections()
{
    // A reference row gives its column's height: the form's less what the row does not show.
    if (m_row.contentHeight > 0)
        m_toggles.shrink(kContentHeight - m_row.contentHeight);
    if (const int formHeight = formHeightOf(m_row); formHeight > 0)
        m_ui->scrollAreaWidgetContents->setMinimumHeight(formHeight);
    QLayout* column = m_ui->scrollAreaWidgetContents->layout();
    QWidget* lastBody = nullptr;
    for (const Section& section : sections()) {
        if (section.inRow) {
            if (!lastBody || column->indexOf(section.toggle.body) > column->indexOf(lastBody))
                lastBody = section.toggle.body;
            continue;
        }
        for (QWidget* part : {section.title, static_cast<QWidget*>(section.toggle.expandBox), section.toggle.body})
            part->hide();
        // The USB section is no member's, but its toggles still count its height.
        if (section.title != m_ui->widgetUsbTitle)
            closeGapAfter(section.toggle.body);
    }
    // The reference form keeps the gap above its hidden USB section; a member's own form ends
    // with its last section.
    if (!m_row.usbSectionKeptHidden)
        closeGapAfter(lastBody);
}

// The member's form has no multi-channel section at all: none of its widgets exist.
void CaptureInfoPage::removeMultiChannelSection()
{
    delete m_ui->widgetMultiAudioTitle;
    delete m_ui->ckbExpandDownMultiAudio;
    delete m_ui->widgetMultiAudio;  // with the switch, the requirements and the collapse box
    m_ui->widgetMultiAudioTitle = nullptr;
    m_ui->ckbExpandDownMultiAudio = nullptr;
    m_ui->widgetMultiAudio = nullptr;
    m_ui->ckbExpandMultiAudio = nullptr;
}

// The fixed gap that follows a section in the column goes with it.
void CaptureInfoPage::closeGapAfter(QWidget* content)
{
    QLayout* column = m_ui->scrollAreaWidgetContents->layout();
    if (QSpacerItem* gap = column->itemAt(column->indexOf(content) + 1)->spacerItem())
        gap->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void CaptureInfoPage::widenThreeSectionGaps()
{
    for (QSpacerItem* gap : {m_ui->spacerOccupied1, m_ui->spacerOccupied2})
        gap->changeSize(kThreeSectionsHelpGap, gap->sizeHint().height(), QSizePolicy::Fixed, QSizePolicy::Minimum);
    for (QSpacerItem* gap : {m_ui->spacerHdcp2, m_ui->spacerVrr2})
        gap->changeSize(kThreeSectionsRadioGap, gap->sizeHint().height(), QSizePolicy::Fixed, QSizePolicy::Minimum);
    for (QLabel* setting : {m_ui->label_3, m_ui->label_15})
        setting->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget* row : {m_ui->widgetOccupy, m_ui->widgetHDCPSetting, m_ui->widgetVRRSetting})
        row->layout()->invalidate();
}

void CaptureInfoPage::checkFirmware()
{
    if (!m_row.oldFirmwareTip)
        return;
    KYTSDK::KytString version;
    if (device().controller()->getAPVersion(version) == 0 && std::strcmp(version.getString(), kUnusableFirmware) == 0)
        ProgramTime::current().startSingleShot(1000, this, [this] { showOldFirmwareTip(); });
}

// Whichever button closes the prompt, the program closes after it; a page released meanwhile
// no longer speaks for the window.
void CaptureInfoPage::showOldFirmwareTip()
{
    auto* tip = new DlgTipOldVersionMessageBox(this);
    tip->activateWindow();
    tip->raise();
    if (ModalRun::execOnce(tip))
        emit notifyExitApp();
}

void CaptureInfoPage::initSectionToggles()
{
    QList<SectionToggles::Section> toggles;
    for (const Section& section : sections())
        toggles << section.toggle;
    m_toggles.wire(toggles, this);
    m_parts.occupancy().wire();
    if (m_row.occupancyAtConstruction)
        queryOccupyName();
}

void CaptureInfoPage::queryOccupyName()
{
    m_parts.occupancy().query();
}

// While a slider is held the page does not refresh, so that the slider is not moved under the
// user's hand.
void CaptureInfoPage::onNotifyDeviceState()
{
    if (m_mixer && m_mixer->adjusting())
        return;
    const auto state = polling().take();
    if (m_mixer)
        m_mixer->takeController();
    if (!state)
        return;
    showSignalInfo(*state);
    if (m_mixer)
        m_mixer->showState(*state);
    if (m_multiChannel)
        m_multiChannel->showState();
}

void CaptureInfoPage::showSignalInfo(const StatePolling::StateInfo& state)
{
    m_parts.showSignal(state);
}

void CaptureInfoPage::retranslate()
{
    m_parts.retranslate();
    if (m_mixer)
        m_mixer->showPortStatus();
    if (m_row.vrr)
        m_vrr.showLink();
    if (m_multiChannel)
        m_multiChannel->showGate();
}

bool CaptureInfoPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool guarded = watched == m_ui->sliderHdmi || watched == m_ui->sliderHeadphone
        || watched == m_ui->sliderMic || watched == m_ui->cbSourceDevice;
    if (event->type() == QEvent::Wheel && guarded)
        return true;
    return QWidget::eventFilter(watched, event);
}
