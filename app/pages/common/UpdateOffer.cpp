#include "pages/common/UpdateOffer.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/SoftwareInfoApi.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

UpdateOffer::Outcome UpdateOffer::offer(QWidget* page, Item item, const QStringList& info)
{
    const bool application = item == Item::Application;
    DelegateGoogleAnalyticsV4::instance()->logEvent(
        application ? AnalyticsKeys::CheckAppUpdateCount : AnalyticsKeys::CheckFwUpdateCount, {});
    // Each dialog runs its own loop, in which the page may be deleted along with its children.
    const QPointer<QWidget> alive(page);
    const QPointer<DlgNewVersionMessageBox> confirmation = new DlgNewVersionMessageBox(page);
    confirmation->setContent(info.value(0), info.value(3));
    const int choice = confirmation->exec();
    if (!alive)
        return Outcome::PageGone;
    delete confirmation;
    if (choice != 1)
        return Outcome::Declined;
    const QPointer<DlgDownloadMessageBox> download =
        new DlgDownloadMessageBox(page, QUrl(info.value(1), QUrl::TolerantMode), QUrl(info.value(2), QUrl::TolerantMode));
    download->setIsApp(application);
    const int started = download->exec();
    if (!alive)
        return Outcome::PageGone;
    delete download;
    return started == 1 ? Outcome::InstallerStarted : Outcome::Declined;
}

void UpdateOffer::showNoUpdateRequired(QWidget* page)
{
    auto* box = new DlgNetworkMessageBox(page);
    box->setNoUpdateRequired();
    box->show();
}

UpdateOffer::Reach UpdateOffer::reachService(QWidget* page)
{
    const QPointer<QWidget> alive(page);
    const bool online = isOnline();
    if (!alive)
        return Reach::PageGone;
    if (online)
        return Reach::Online;
    showNetworkError(page);
    return Reach::Offline;
}

void UpdateOffer::showNetworkError(QWidget* page)
{
    auto* box = new DlgNetworkMessageBox(page);
    box->setNetworkError();
    box->show();
}
