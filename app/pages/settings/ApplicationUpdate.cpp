/*
 * Fills the application's own update row and sends the version query, once from start() and again
 * on each button press. start() asks without a reachability probe, while check() probes first. The
 * answer is not handled here.
 */
#include "pages/settings/ApplicationUpdate.h"

#include "OrdwellVersion.h"
#include "online/SoftwareInfoApi.h"
#include "pages/common/FormLookup.h"
#include "pages/common/UpdateOffer.h"

#include <QLabel>
#include <QPushButton>

ApplicationUpdate::ApplicationUpdate(QWidget& page, SoftwareInfoApi& api)
    : m_page(page)
    , m_api(api)
    , m_version(FormLookup::require<QLabel>(page, "labelSoftwareVersion"))
    , m_badge(FormLookup::require<QLabel>(page, "imgUpdateAppTip"))
{
    QObject::connect(FormLookup::require<QPushButton>(page, "btnSoftwareUpdate"), &QPushButton::clicked, &page,
                     [this] { check(); });
}

QString ApplicationUpdate::version()
{
    return QString::fromLatin1(kOrdwellVersion);
}

void ApplicationUpdate::start()
{
    showVersion();
    m_api.getLatestApp(version());
}

bool ApplicationUpdate::check()
{
    const UpdateOffer::Reach reach = UpdateOffer::reachService(&m_page);
    // Offline still yields true because the page exists and merely no query went out; after the
    // remaining result no member may be touched.
    if (reach != UpdateOffer::Reach::Online)
        return reach == UpdateOffer::Reach::Offline;
    m_api.getLatestApp(version());
    return true;
}

void ApplicationUpdate::showVersion()
{
    m_version->setText(QLatin1Char('v') + version());
}
