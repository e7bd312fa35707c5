/*
 * Runs the dialogs around a release check: the reachability test, the offer with its download, and
 * the notices that need no answer. Steps that wait for the user or the network go through
 * ModalRun, whose empty or false result means the page is gone, so each result is checked before
 * the page is used again.
 */
#include "pages/common/UpdateOffer.h"

#include "widgets/ModalRun.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/SoftwareInfoApi.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"

#include <QUrl>
#include <QWidget>

UpdateOffer::Outcome UpdateOffer::offer(QWidget* page, Item item, const QStringList& info, const QString& replaces)
{
    const bool application = item == Item::Application;
    DelegateGoogleAnalyticsV4::instance()->logEvent(
        application ? AnalyticsKeys::CheckAppUpdateCount : AnalyticsKeys::CheckFwUpdateCount, {});
    auto* confirmation = new DlgNewVersionMessageBox(page);
    // value() gives an empty string for an index past the end, so a short list leaves blanks
    // instead of failing an assertion.
    confirmation->setContent(info.value(0), info.value(3));
    const std::optional<int> choice = ModalRun::execOnce(confirmation);
    if (!choice)
        return Outcome::PageGone;
    if (*choice != 1)
        return Outcome::Declined;
    // The page is still there: an empty choice has already returned above.
    auto* download =
        new DlgDownloadMessageBox(page, QUrl(info.value(1), QUrl::TolerantMode), QUrl(info.value(2), QUrl::TolerantMode));
    download->setIsApp(application);
    download->setRelease(info.value(0), replaces);
    const std::optional<int> started = ModalRun::execOnce(download);
    if (!started)
        return Outcome::PageGone;
    return *started == 1 ? Outcome::InstallerStarted : Outcome::Declined;
}

void UpdateOffer::showNoUpdateRequired(QWidget* page)
{
    auto* box = new DlgNetworkMessageBox(page);
    box->setNoUpdateRequired();
    box->show();
}

UpdateOffer::Reach UpdateOffer::reachService(QWidget* page)
{
    bool online = false;
    if (!ModalRun::run(page, [&online] { online = isOnline(); }))
        return Reach::PageGone;
    if (online)
        return Reach::Online;
    // Safe to parent a box here only because PageGone has already returned.
    showNetworkError(page);
    return Reach::Offline;
}

void UpdateOffer::showNetworkError(QWidget* page)
{
    auto* box = new DlgNetworkMessageBox(page);
    box->setNetworkError();
    box->show();
}
