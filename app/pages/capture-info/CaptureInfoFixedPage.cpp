#include "pages/capture-info/CaptureInfoFixedPage.h"

#include "capture-info/ui_WidgetVX17DevInfo.h"

#include "platform/ProgramTime.h"
#include "services/UtilityToolSdkManager.h"

#include <QEvent>

namespace {

std::unique_ptr<Ui::WidgetVX17DevInfo> buildForm(QWidget* page)
{
    auto form = std::make_unique<Ui::WidgetVX17DevInfo>();
    form->setupUi(page);
    return form;
}

CaptureInfoParts::Widgets partsOf(const Ui::WidgetVX17DevInfo& form)
{
    return {form.labelVX17VideoFormat,
            form.labelVX17AudioFormat,
            {form.lblOccupied, form.btnHelp, form.btnRefresh},
            {form.rbHDCPOn, form.rbHDCPOff, form.lblHdcpInfo, form.cbSourceDevice}};
}

} // namespace

// The page shows nothing of the worker's first run before the first tick.
CaptureInfoFixedPage::CaptureInfoFixedPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId)
    : DevicePage(parent, row.pageDevice(deviceId), row.followsCdcState)
    , m_row(row)
    , m_ui(buildForm(this))
    , m_parts(row, this, partsOf(*m_ui), device())
{
    Q_ASSERT(row.form == CaptureInfoPageRow::Form::Fixed);
    if (!m_row.inputSection)
        removeInputSection();
    m_parts.preparePolling(polling(), this);
    if (m_row.freshControllerDelayMs > 0) {
        ProgramTime::current().startSingleShot(m_row.freshControllerDelayMs, this, [this] { openFreshController(); });
    } else {
        device().reopen();
        m_parts.startFirstRun(polling(), device().controller() != nullptr);
        if (device().controller())
            startWithController();
    }
    if (m_row.stateSource != CaptureInfoPageRow::StateSource::None)
        polling().startTimer([this] { onNotifyDeviceState(); });
    if (m_row.wheelFilter)
        m_ui->cbSourceDevice->installEventFilter(this);
}

CaptureInfoFixedPage::~CaptureInfoFixedPage() = default;

// The HDCP section takes the input section's place at the top.
void CaptureInfoFixedPage::removeInputSection()
{
    m_ui->widgetCurrentlUsedInfo->hide();
    m_ui->widgetHDCP->move(0, 0);
}

// A controller another page left open may hold the device in a state this model cannot use:
// the cache closes all of them first, and the page opens its own. There is no retry.
void CaptureInfoFixedPage::openFreshController()
{
    UtilityToolSdkManager::instance()->closeDevices();
    device().reopen();
    if (device().controller())
        startWithController();
}

void CaptureInfoFixedPage::startWithController()
{
    if (m_row.inputSection) {
        m_parts.occupancy().wire();
        if (m_row.occupancyAtConstruction)
            queryOccupyName();
    }
    m_parts.hdcp().init();
}

void CaptureInfoFixedPage::queryOccupyName()
{
    m_parts.occupancy().query();
}

void CaptureInfoFixedPage::onNotifyDeviceState()
{
    if (const auto state = polling().take())
        m_parts.showSignal(*state);
}

void CaptureInfoFixedPage::retranslate()
{
    m_parts.retranslate();
}

bool CaptureInfoFixedPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && watched == m_ui->cbSourceDevice)
        return true;
    return DevicePage::eventFilter(watched, event);
}
