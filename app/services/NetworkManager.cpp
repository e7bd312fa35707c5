/*
 * Probes an address with one GET and opens the maker's pages in the user's browser. Both pings go
 * through checkUrl, which starts the request, waits in a local event loop until the reply ends or
 * fails, and turns the outcome into a bool. Pings and pages read NetworkEndpoints::current() at
 * each call, so a changed set counts from the next one.
 */
#include "services/NetworkManager.h"

#include "services/NetworkEndpoints.h"
#include "services/RequestLimits.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "ordwell.services.network", QtInfoMsg)

constexpr int kProbeTimeoutMs = 3500;

// makerSite has no trailing slash, so path must begin with one. The result is dropped: a page that
// does not open goes unreported.
void openMakerPage(const QString& path)
{
    (void)QDesktopServices::openUrl(QUrl(NetworkEndpoints::current().makerSite + path, QUrl::TolerantMode));
}

} // namespace

NetworkManager::NetworkManager(QObject* parent)
    : QObject(parent)
{
}

NetworkManager::~NetworkManager() = default;

bool NetworkManager::checkUrl(const QString& url, int timeoutMs)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setRawHeader("User-Agent", "MyOwnBrowser 1.0");
    request.setTransferTimeout(timeoutMs);

    QEventLoop loop;
    QNetworkAccessManager access;
    QNetworkReply* reply = access.get(request);
    // The transfer time-out counts from the last byte: a site that trickles its page would hold
    // the caller for ever.
    RequestLimits::limitAnswer(reply, timeoutMs);
    const auto errorConnection = connect(reply, &QNetworkReply::errorOccurred, &loop, &QEventLoop::quit);
    const auto finishedConnection = connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    qCDebug(lcNetwork) << "[CheckNetworkState] ENTER QEventLoop" << url;
    // A reply that has already finished sends no further signal, and the loop would then wait for
    // ever.
    if (reply->isRunning())
        loop.exec();
    qCDebug(lcNetwork) << "[CheckNetworkState] LEAVE QEventLoop" << url;

    bool reachable = false;
    if (reply->error() != QNetworkReply::NoError) {
        qCCritical(lcNetwork) << "checkUrl" << url << reply->errorString();
    } else {
        // A reply without a status gives 0, and other successes such as 204 count as unreachable
        // too.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCDebug(lcNetwork) << "checkUrl" << url << status;
        reachable = status == 200;
    }

    // Cut from the loop first, since abort can emit these signals for a reply that has not
    // finished yet.
    disconnect(errorConnection);
    disconnect(finishedConnection);
    reply->abort();
    reply->deleteLater();
    return reachable;
}

bool NetworkManager::pingTorvaneServer()
{
    return checkUrl(NetworkEndpoints::current().versionService + QStringLiteral("/api/v2/kyt/version/"),
                    kProbeTimeoutMs);
}

bool NetworkManager::pingPublicSite()
{
    return checkUrl(NetworkEndpoints::current().publicSite + QStringLiteral("/"), kProbeTimeoutMs);
}

void NetworkManager::openHomePage()
{
    openMakerPage(QStringLiteral("/"));
}

void NetworkManager::openFaqPage()
{
    openMakerPage(QStringLiteral("/gaming/support_faq/main"));
}

void NetworkManager::openObsOccupiedPage()
{
    openMakerPage(QStringLiteral("/obs-occupied"));
}

void NetworkManager::openPrivacyPolicy()
{
    openMakerPage(QStringLiteral("/app_privacy/privacy_policy.html"));
}
