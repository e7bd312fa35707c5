#include "pages/capture-info/CaptureInfoFixedPage.h"

#include "ui_WidgetVX17DevInfo.h"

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

// The page shows nothing of the worker's first run before the first tick. The form has no
// slider and its members leave the wheel to the combo.
CaptureInfoFixedPage::CaptureInfoFixedPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId)
    : DevicePage(parent, PageDevice(row.model().identity.controllerKey, deviceId, row.model().identity.nameFragment))
    , m_row(row)
    , m_ui(buildForm(this))
    , m_parts(row, this, partsOf(*m_ui), device())
{
    Q_ASSERT(row.form == CaptureInfoPageRow::Form::Fixed && !row.wheelFilter);
    m_parts.preparePolling(polling(), this);
    device().reopen();
    m_parts.startFirstRun(polling(), device().controller() != nullptr);
    if (device().controller())
        startWithController();
    polling().startTimer([this] { onNotifyDeviceState(); });
}

CaptureInfoFixedPage::~CaptureInfoFixedPage() = default;

void CaptureInfoFixedPage::startWithController()
{
    m_parts.occupancy().wire();
    if (m_row.occupancyAtConstruction)
        queryOccupyName();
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
