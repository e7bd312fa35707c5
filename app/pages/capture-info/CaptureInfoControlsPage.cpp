#include "pages/capture-info/CaptureInfoControlsPage.h"

#include "capture-info/ui_WidgetVX29DevInfo.h"

#include "pages/capture-info/HeadphoneSection.h"
#include "pages/capture-info/LinkModeSection.h"
#include "pages/capture-info/RecordingSection.h"

#include <QEvent>

namespace {

// What folding each section takes off the column, in pixels; the HDCP section's is the row's.
constexpr int kInputHeight = 54;
constexpr int kHeadphoneHeight = 60;
constexpr int kRecordingHeight = 161;
constexpr int kLinkModeHeight = 136;

// The form before the family takes its texts: the row's recording title and quality entries.
std::unique_ptr<Ui::WidgetVX29DevInfo> buildForm(QWidget* page, const CaptureInfoPageRow& row)
{
    auto form = std::make_unique<Ui::WidgetVX29DevInfo>();
    form->setupUi(page);
    if (row.recordingTitle)
        form->label_23->setText(QString::fromLatin1(row.recordingTitle));
    RecordingSection::trimQualityEntries(row.recording, form->cbPcFreeQuality);
    return form;
}

CaptureInfoParts::Widgets partsOf(const Ui::WidgetVX29DevInfo& form)
{
    return {form.labelVX29VideoFormat,
            form.labelVX29AudioFormat,
            {form.lblOccupied, form.btnHelp, form.btnRefresh},
            {form.rbHDCPOn, form.rbHDCPOff, form.lblHdcpInfo, form.cbSourceDevice}};
}

// The fixed gap at that place in the column, if one stands there.
void setGapHeight(QLayout* column, int index, int height)
{
    if (QSpacerItem* gap = column->itemAt(index)->spacerItem())
        gap->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

} // namespace

// One section of the form; a member without it (not in its row) does not show it at all.
struct CaptureInfoControlsPage::Section {
    QWidget* title;
    SectionToggles::Section toggle;
    bool inRow;
};

CaptureInfoControlsPage::CaptureInfoControlsPage(const CaptureInfoPageRow& row, QWidget* parent,
                                                 const QString& deviceId)
    : DevicePage(parent, row.pageDevice(deviceId), row.followsCdcState)
    , m_row(row)
    , m_ui(buildForm(this, row))
    , m_parts(row, this, partsOf(*m_ui), device())
    , m_toggles(m_ui->scrollAreaWidgetContents, row.contentHeight)
{
    Q_ASSERT(row.form == CaptureInfoPageRow::Form::Controls);
    keepRowSections();
    if (m_row.headphone)
        m_headphone = std::make_unique<HeadphoneSection>(
            HeadphoneSection::Widgets{m_ui->sliderHeadphone, m_ui->ckbHeadphoneMute}, device(), this);
    if (m_row.recording != CaptureInfoPageRow::Recording::None)
        m_recording = std::make_unique<RecordingSection>(
            m_row, RecordingSection::Widgets{m_ui->cbPcFreeQuality, m_ui->cbCompressionFormat, m_ui->lblHelp}, device(),
            m_parts.textLookup(), this);
    if (m_row.linkMode)
        m_linkMode = std::make_unique<LinkModeSection>(
            LinkModeSection::Widgets{m_ui->widgetLinkSetting, m_ui->labRelinkScalingInfo, m_ui->rbRelink,
                                     m_ui->rbScaling},
            device(), polling(), [this] { emit notifyLinkModeChanged(); }, this);
    m_parts.preparePolling(polling(), this);
    device().reopen();
    m_parts.startFirstRun(polling(), device().controller() != nullptr);
    if (device().controller())
        startWithController();
    polling().startTimer([this] { onNotifyDeviceState(); });
    if (m_row.wheelFilter) {
        for (QWidget* watched : {static_cast<QWidget*>(m_ui->sliderHeadphone),
                                 static_cast<QWidget*>(m_ui->cbSourceDevice),
                                 static_cast<QWidget*>(m_ui->cbPcFreeQuality)})
            watched->installEventFilter(this);
    }
}

CaptureInfoControlsPage::~CaptureInfoControlsPage() = default;

QList<CaptureInfoControlsPage::Section> CaptureInfoControlsPage::sections() const
{
    const bool recording = m_row.recording != CaptureInfoPageRow::Recording::None;
    return {
        {m_ui->widgetCurrentlUsedInfoTitle,
         {m_ui->ckbExpandCurrentlUsedInfo, m_ui->ckbExpandDownCurrentlUsedInfo, m_ui->widgetCurrentlUsedInfo,
          kInputHeight},
         true},
        {m_ui->widgetAudioSettingTitle,
         {m_ui->ckbExpandAudioSetting, m_ui->ckbExpandDownAudioSetting, m_ui->widgetAudioSetting, kHeadphoneHeight},
         m_row.headphone},
        {m_ui->widgetHdcpTitle,
         {m_ui->ckbExpandHdcp, m_ui->ckbExpandDownHdcp, m_ui->widgetHdcp, m_row.hdcpSectionHeight},
         true},
        {m_ui->widgetQualityTitle,
         {m_ui->ckbExpandQuality, m_ui->ckbExpandDownQuality, m_ui->widgetQuality, kRecordingHeight},
         recording},
        {m_ui->widgetLinkTitle, {m_ui->ckbExpandLink, m_ui->ckbExpandDownLink, m_ui->widgetLink, kLinkModeHeight},
         m_row.linkMode},
    };
}

// A member without a section shows none of it, nor the gap after it, and its column ends with
// its last section; the recording section shows the codec and the learn-more link only where the
// row has them.
void CaptureInfoControlsPage::keepRowSections()
{
    QLayout* column = m_ui->scrollAreaWidgetContents->layout();
    QWidget* lastBody = nullptr;
    for (const Section& section : sections()) {
        if (section.inRow) {
            lastBody = section.toggle.body;
            continue;
        }
        for (QWidget* part : {section.title, static_cast<QWidget*>(section.toggle.expandBox), section.toggle.body})
            part->hide();
        setGapHeight(column, column->indexOf(section.toggle.body) + 1, 0);
    }
    setGapHeight(column, column->indexOf(lastBody) + 1, 0);
    if (m_row.recording != CaptureInfoPageRow::Recording::CodecAndQuality)
        m_ui->widgetCompressionFormat->hide();
    if (!m_row.learnMoreLink)
        m_ui->lblHelp->hide();
    if (m_row.recordingPlace)
        placeRecordingSection(*m_row.recordingPlace);
    m_ui->scrollAreaWidgetContents->setMinimumHeight(m_row.contentHeight);
}

// A box without the codec row has its note where the row would be, and a shorter section.
void CaptureInfoControlsPage::placeRecordingSection(const CaptureInfoPageRow::RecordingPlace& place)
{
    QLayout* column = m_ui->scrollAreaWidgetContents->layout();
    setGapHeight(column, column->indexOf(m_ui->widgetQualityTitle) - 1, place.gapAbove);
    m_ui->widgetQuality->setFixedHeight(place.height);
    m_ui->lblHdcpInfo_2->move(m_ui->lblHdcpInfo_2->x(), place.noteTop);
    if (place.learnMoreTop > 0)
        m_ui->lblHelp->move(m_ui->lblHelp->x(), place.learnMoreTop);
    column->invalidate();
}

// The headphone controls take their enabled state from a first reading at once.
void CaptureInfoControlsPage::startWithController()
{
    QList<SectionToggles::Section> toggles;
    for (const Section& section : sections()) {
        if (section.inRow)
            toggles << section.toggle;
    }
    m_toggles.wire(toggles, this);
    m_parts.occupancy().wire();
    queryOccupyName();
    if (m_headphone) {
        onNotifyDeviceState();
        m_headphone->init();
    }
    m_parts.hdcp().init();
    if (m_recording)
        m_recording->init();
    if (m_linkMode)
        m_linkMode->init();
}

// The headphone thread ends with the worker, before the next page may open the device.
void CaptureInfoControlsPage::deviceReleased()
{
    if (m_headphone)
        m_headphone->stopThread();
}

void CaptureInfoControlsPage::queryOccupyName()
{
    m_parts.occupancy().query();
}

void CaptureInfoControlsPage::onNotifyDeviceState()
{
    const auto state = polling().take();
    if (!state)
        return;
    m_parts.showSignal(*state);
    if (m_headphone)
        m_headphone->showState(*state);
}

void CaptureInfoControlsPage::retranslate()
{
    m_parts.retranslate();
    if (m_recording)
        m_recording->showLink();
}

bool CaptureInfoControlsPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool guarded =
        watched == m_ui->sliderHeadphone || watched == m_ui->cbSourceDevice || watched == m_ui->cbPcFreeQuality;
    if (event->type() == QEvent::Wheel && guarded)
        return true;
    return DevicePage::eventFilter(watched, event);
}
