/*
 * Asks the maker's web service for the newest application or firmware and passes the answer on as
 * a signal. A query builds its form body, posts it with the kind and the caller's version bound to
 * that reply, and the finished reply is read, bounded and handed to SoftwareReleases, which picks
 * the release. The kind decides which of the two signals is emitted. Queries share only the
 * network manager, so they can overlap without mixing their versions. A failed or oversized reply
 * emits nothing, so callers can't count on one signal for each query.
 */
#include "online/SoftwareInfoApi.h"

#include "online/SoftwareReleases.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"
#include "services/NetworkManager.h"
#include "services/Region.h"
#include "services/RequestLimits.h"
#include "services/TorvModelTable.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

// The category starts at the info level, so the qCDebug lines below stay silent until debug output
// is enabled for it.
Q_LOGGING_CATEGORY(lcSoftwareInfo, "ordwell.online.software", QtInfoMsg)

const QString kApplicationKind = QStringLiteral("Application");
// The kind never goes to the service. It travels with the reply, and parseSoftwareInfo takes
// whatever is not the application kind as firmware.
const QString kFirmwareKind = QStringLiteral("Firmware");
const QString kServicePath = QStringLiteral("/software/software_api.php");

// Field 5 names the calling application to the service; the same in every query.
QByteArray formBody(const QList<std::pair<QString, QString>>& fields)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("6"));
    for (const auto& [key, value] : fields)
        query.addQueryItem(key, value);
    query.addQueryItem(QStringLiteral("torvane_api"), QStringLiteral("capvault_express"));
    // Full encoding leaves only ASCII characters in the text, so toLatin1 loses nothing.
    return query.toString(QUrl::FullyEncoded).toLatin1();
}

// For product "7" and category "10" the body is
// os=6&p_id=7&p_category_s=10&p_category=1&torvane_api=capvault_express.
QByteArray firmwareForm(const QString& productId, const QString& category)
{
    return formBody({{QStringLiteral("p_id"), productId},
                     {QStringLiteral("p_category_s"), category},
                     {QStringLiteral("p_category"), QStringLiteral("1")}});
}

// The firmware product of a model with a query of its own; one without is a fault of the
// model table.
FirmwareProduct productOf(TORV_DEVICE_TYPE type)
{
    // A missing product ends the program through qFatal, before a request is made, so a model must
    // have its product in the table before it gets a wrapper below.
    const TorvModel& model = torvModelOf(type);
    if (!model.firmwareProduct)
        qFatal("Model %s has no firmware product", model.key.data());
    return *model.firmwareProduct;
}

}  // namespace

SoftwareInfoApi::SoftwareInfoApi(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

SoftwareInfoApi::~SoftwareInfoApi()
{
    // Deleting the manager now aborts its replies before this object's signals go.
    delete m_network;
    // The deleted manager has already taken itself off this object's children, so the QObject
    // destructor does not free it a second time.
    m_network = nullptr;
}

void SoftwareInfoApi::cancelQueries()
{
    // The replies are found as children of the manager, so no list of running queries has to be
    // kept in step.
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>()) {
        // The abort finishes the reply, and a reply already in would answer from its finish.
        // The manager frees them: a reply may be the one whose answer is running now.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

// clang-format off
void SoftwareInfoApi::getLatestApp(QString currentVersion) { queryLatestApp(currentVersion); }
// Each of these wrappers differs only in the model it looks up; the category of the product found,
// not the wrapper, decides which form is sent.
void SoftwareInfoApi::getLatestFW_VX48G2(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX48G2), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX48(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX48), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX48Pro(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX48Pro), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX85(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX85), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX17(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX17), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX19(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX19), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX16DUO1(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX16DUO1), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX18(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX18), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX92(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX92), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX62(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX62), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX62G2(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX62G2), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX64(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX64), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX64PRO(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX64PRO), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX27(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX27), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX29(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX29), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX83(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX83), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX83V2(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX83V2), currentVersion); }
void SoftwareInfoApi::getLatestFW_VX46G2(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_VX46G2), currentVersion); }
void SoftwareInfoApi::getLatestFW_NQ24(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_NQ24), currentVersion); }
void SoftwareInfoApi::getLatestFW_NQ24G2(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_NQ24G2), currentVersion); }
void SoftwareInfoApi::getLatestFW_KM65(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_KM65), currentVersion); }
void SoftwareInfoApi::getLatestFW_KM87(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_KM87), currentVersion); }
void SoftwareInfoApi::getLatestFW_HZ40G2(QString currentVersion) { getLatestFW(productOf(TORV_DEVICE_HZ40G2), currentVersion); }
// clang-format on

void SoftwareInfoApi::getLatestFW(FirmwareProduct product, QString currentVersion)
{
    const QString productId = QString::fromLatin1(product.productId);
    // PCIe cards are asked for under category "10", every other product under "20"; the rest of
    // the form is the same.
    if (product.category == FirmwareProduct::Category::PcieCards)
        queryLatestFWCategory10(productId, currentVersion);
    else
        queryLatestFW(productId, currentVersion);
}

std::int64_t SoftwareInfoApi::versionToNumber(const QString& version)
{
    return SoftwareReleases::versionToNumber(version);
}

QUrl SoftwareInfoApi::serviceUrl()
{
    // Endpoints and the test setting are read anew for each query, so a changed setting counts
    // from the next query on and leaves running ones alone.
    const NetworkEndpoints& endpoints = NetworkEndpoints::current();
    if (!CommonSettingManager::instance()->isTestServer())
        return QUrl(endpoints.softwareService + kServicePath);
    QUrl url(endpoints.softwareTestService + kServicePath);
    url.setScheme(QStringLiteral("http"));
    return url;
}

void SoftwareInfoApi::queryLatestApp(const QString& currentVersion)
{
    // The application form carries no p_id: the two category fields alone select it.
    postForm(formBody({{QStringLiteral("p_category_s"), QStringLiteral("45")},
                       {QStringLiteral("p_category"), QStringLiteral("2")}}),
             kApplicationKind, currentVersion);
}

void SoftwareInfoApi::queryLatestFW(const QString& productId, const QString& currentVersion)
{
    postForm(firmwareForm(productId, QStringLiteral("20")), kFirmwareKind, currentVersion);
}

void SoftwareInfoApi::queryLatestFWCategory10(const QString& productId, const QString& currentVersion)
{
    postForm(firmwareForm(productId, QStringLiteral("10")), kFirmwareKind, currentVersion);
}

void SoftwareInfoApi::postForm(const QByteArray& body, const QString& kind, const QString& currentVersion)
{
    QNetworkRequest request(serviceUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // A redirect is not followed: the redirecting response itself finishes the query.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_network->post(request, body);
    // Stops a reply over the bound as it comes in, so it never fills memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 while the service has announced no length, so the received count has to
        // be tested too. With a length of 300000 announced, the first progress signal already
        // stops the reply, as the bound is 262144 bytes. The abort finishes the reply with an
        // error, which onReplyFinished drops.
        if (received > kReplyLimitBytes || total > kReplyLimitBytes)
            reply->abort();
    });
    // A service that does not answer in time, or trickles its answer, fails the query, which
    // would else hold one of the host's few connections for ever.
    RequestLimits::limitAnswer(reply);
    // The receiver has to be this object, because cancelQueries cuts the connections by receiver.
    // The kind and the version are captured by value, as the caller's strings may be gone when the
    // reply finishes.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, kind, currentVersion] { onReplyFinished(reply, kind, currentVersion); });
}

void SoftwareInfoApi::onReplyFinished(QNetworkReply* reply, const QString& kind, const QString& currentVersion)
{
    // An error ends the query without a signal, unlike a reply that holds nothing newer, which is
    // answered with false.
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcSoftwareInfo) << "software query failed" << kind << reply->error();
        reply->deleteLater();
        return;
    }
    // Asking for one byte more than allowed tells a body of exactly the bound, which is parsed,
    // from a longer one, which is dropped whole and not cut short.
    const QByteArray body = reply->read(kReplyLimitBytes + 1);
    if (body.size() > kReplyLimitBytes)
        qCDebug(lcSoftwareInfo) << "software reply over the bound" << kind;
    else
        parseSoftwareInfo(body, kind, currentVersion);
    // Freed later and not deleted here, since this code runs inside the reply's own finished
    // signal.
    reply->deleteLater();
}

void SoftwareInfoApi::parseSoftwareInfo(const QByteArray& body, const QString& kind, const QString& currentVersion)
{
    const std::optional<QStringList> latest = SoftwareReleases::latestRelease(body, getCountryCode(), currentVersion);
    // False with an empty list means that the service answered but offered no matching newer
    // release; a body that is no JSON array ends the same way.
    const bool haveLatest = latest.has_value();
    const QStringList info = latest.value_or(QStringList());
    if (kind == kApplicationKind)
        emit requestLatestApp(haveLatest, info);
    else
        emit requestLatestFW(haveLatest, info);
}

bool isOnline()
{
    NetworkManager network;
    // The second probe runs only when the first fails, so the full wait of 2 x 3500 ms falls on a
    // machine that reaches neither.
    if (network.pingPublicSite())
        return true;
    qCDebug(lcSoftwareInfo) << "isOnline Ping Google Fail";
    if (network.pingTorvaneServer())
        return true;
    qCDebug(lcSoftwareInfo) << "isOnline Ping Torvane Fail";
    return false;
}
