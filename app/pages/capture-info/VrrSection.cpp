#include "pages/capture-info/VrrSection.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "services/AnalyticsKeys.h"
#include "services/NetworkEndpoints.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// The FAQ entry on VRR, on the maker's web site.
constexpr auto kVrrFaqPath = "/tw/support/faq/1jBZ4P27";

} // namespace

VrrSection::VrrSection(const Widgets& widgets, PageDevice& device, FormTexts::Lookup text, QObject* context)
    : m_widgets(widgets)
    , m_device(device)
    , m_text(std::move(text))
    , m_context(context)
{
}

void VrrSection::showLink()
{
    const QString link = PageRoutines::linkText(NetworkEndpoints::current().makerSite + QLatin1String(kVrrFaqPath),
                                                QStringLiteral("FAQ"));
    m_widgets.suggestion->setText(m_text("LAB_VRR_SUGGESTION").arg(link));
}

void VrrSection::init(bool keepForm)
{
    bool enabled = keepForm && m_widgets.on->isChecked();
    if (PageDevice::Controller* controller = m_device.controller())
        controller->getVRRFollowMode(enabled);
    (enabled ? m_widgets.on : m_widgets.off)->setChecked(true);
    QObject::connect(m_widgets.on, &QRadioButton::clicked, m_context, [this] { onModeClicked(true); });
    QObject::connect(m_widgets.off, &QRadioButton::clicked, m_context, [this] { onModeClicked(false); });
}

// The mode is written as clicked, also on the radio already checked; the usage event records
// the choice whether or not the device took it.
void VrrSection::onModeClicked(bool enable)
{
    if (PageDevice::Controller* controller = m_device.controller())
        controller->setVRRFollowMode(enable);
    PageRoutines::logResultEvent(AnalyticsKeys::VRRDetection, enable ? QStringLiteral("On") : QStringLiteral("Off"));
}
