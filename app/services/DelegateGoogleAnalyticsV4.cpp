/*
 * Turns usage events into JSON posts, one per timer tick. logEvent filters by configuration,
 * consent and the day list, then queues the event and starts the timer; sendGoogleAnalytics takes
 * the oldest event off the queue until none is left. The first-run flag keeps the timer from
 * starting, so events pile up until firstRunConsentAnswered. The day list and client id are loaded
 * at construction and written back to the settings store when they change.
 */
#include "services/DelegateGoogleAnalyticsV4.h"

#include "platform/PageTimer.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/RequestLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The day is compared as text, so a new format makes a stored list count as another day's.
const QString kDayFormat = u"yyyyMMdd"_s;
// Seventeen digits down to the millisecond; hh counts 24 hours because the format has no AM/PM
// mark.
const QString kClientIdFormat = u"yyyyMMddhhmmsszzz"_s;
// The service counts an event as engaged only with an engagement time.
const QString kEngagementTimeKey = u"engagement_time_msec"_s;
// Text like the other parameter values, so the JSON holds it in quotes.
const QString kEngagementTime = u"100"_s;

}  // namespace

DelegateGoogleAnalyticsV4* DelegateGoogleAnalyticsV4::instance()
{
    // The first call must come after CommonSettingManager::initDefaults: the constructor may write
    // the settings file, and initDefaults skips the first-run values once that file exists.
    static DelegateGoogleAnalyticsV4* const queue =
        new DelegateGoogleAnalyticsV4(builtInOptions(), CommonSettingManager::instance());
    return queue;
}

DelegateGoogleAnalyticsV4::Options DelegateGoogleAnalyticsV4::builtInOptions()
{
    Options options;
    // Read once, so a key put into the file later takes effect at the next start.
    options.measurementId = CommonSettingManager::instance()->getGAV4MeasurementId();
    options.apiSecret = CommonSettingManager::instance()->getGAV4ApiSecret();
    options.collectHost = QUrl(QStringLiteral(ORDWELL_GA4_COLLECT_HOST));
    return options;
}

DelegateGoogleAnalyticsV4::DelegateGoogleAnalyticsV4(Options options, CommonSettingManager* settings)
    : m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
    , m_sendTimer(new PageTimer(nullptr))
    , m_settings(settings)
{
    connect(m_sendTimer, &PageTimer::timeout, this, &DelegateGoogleAnalyticsV4::sendGoogleAnalytics);
    refreshDayList();
    loadClientId();
    // A snapshot: changing the stored flag later does not release the queue, only
    // firstRunConsentAnswered does.
    m_awaitingFirstRunAnswer = m_settings->getFirstExecuteProgram();
}

DelegateGoogleAnalyticsV4::~DelegateGoogleAnalyticsV4()
{
    // The timer is made without a parent, so nothing else deletes it; the network manager is a
    // child of this object.
    delete m_sendTimer;
}

bool DelegateGoogleAnalyticsV4::isSendTimerActive() const
{
    return m_sendTimer->isActive();
}

int DelegateGoogleAnalyticsV4::sendTimerInterval() const
{
    return m_sendTimer->interval();
}

bool DelegateGoogleAnalyticsV4::isOncePerDayEvent(const QString& name)
{
    return AnalyticsKeys::OncePerDayEvents.contains(name);
}

bool DelegateGoogleAnalyticsV4::sendingConfigured() const
{
    return !m_options.measurementId.isEmpty() && !m_options.apiSecret.isEmpty() && m_options.collectHost.isValid();
}

bool DelegateGoogleAnalyticsV4::consented() const
{
    return m_answer ? *m_answer : m_settings->getAgreeUecImprovement();
}

void DelegateGoogleAnalyticsV4::refreshDayList()
{
    m_dayList = m_settings->getGAV4OneDay();
    const QString today = m_options.now().date().toString(kDayFormat);
    // The first entry is the date and the names passed that day follow. Yesterday's date with User
    // becomes today's date alone, so User passes again.
    if (m_dayList.isEmpty() || m_dayList.first() != today) {
        m_dayList = QStringList{today};
        m_settings->setGAV4OneDay(m_dayList);
    }
}

void DelegateGoogleAnalyticsV4::loadClientId()
{
    m_clientId = m_settings->getGAV4Uuid();
    if (!m_clientId.isEmpty())
        return;
    // Stored at once so that later runs report the same client; if the write fails, this run still
    // uses the id.
    m_clientId = m_options.now().toString(kClientIdFormat);
    m_settings->setGAV4Uuid(m_clientId);
}

void DelegateGoogleAnalyticsV4::logEvent(QString name, EventParams params)
{
    // Checked before the day list is marked, so an event turned away here can still pass later the
    // same day.
    if (!sendingConfigured() || !consented())
        return;
    if (isOncePerDayEvent(name)) {
        // The list in memory decides: a store that cannot be written would otherwise let the
        // name through again at every queuing. It is marked before the send, so a post that
        // fails is not made again that day.
        if (m_dayList.contains(name))
            return;
        m_dayList.append(name);
        m_settings->setGAV4OneDay(m_dayList);
    }
    m_queue.append({std::move(name), std::move(params)});
    startSending();
}

void DelegateGoogleAnalyticsV4::startSending()
{
    // Nothing stops the timer here; the tick that finds the queue empty does. Three queued events
    // take three ticks, and the fourth stops it.
    if (!m_awaitingFirstRunAnswer && !m_queue.isEmpty())
        m_sendTimer->start(m_options.sendIntervalMs);
}

void DelegateGoogleAnalyticsV4::firstRunConsentAnswered()
{
    if (!m_awaitingFirstRunAnswer)
        return;
    m_awaitingFirstRunAnswer = false;
    // consentGiven has to come before this call, otherwise the stored consent decides instead of
    // the user's answer.
    if (!consented())
        m_queue.clear();
    startSending();
}

void DelegateGoogleAnalyticsV4::consentGiven(bool agreed)
{
    m_answer = agreed;
    // A yes needs no start, since logEvent starts the timer with the next event it queues.
    if (agreed || m_awaitingFirstRunAnswer)
        return;
    m_queue.clear();
    m_sendTimer->stop();
}

void DelegateGoogleAnalyticsV4::sendGoogleAnalytics()
{
    if (m_queue.isEmpty()) {
        m_sendTimer->stop();
        return;
    }
    QNetworkRequest request(collectUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    QNetworkReply* reply = m_network->post(request, requestBody(m_queue.first()));
    // A post that the service holds would keep its connection while the next ones queue behind.
    RequestLimits::limitAnswer(reply);
    // finished comes after success and failure alike; without this, replies would pile up under
    // the network manager.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Removed whatever the outcome, so a failed post is not repeated.
    m_queue.removeFirst();
}

QUrl DelegateGoogleAnalyticsV4::collectUrl() const
{
    QUrl url = m_options.collectHost;
    // Replaces any path the configured host carries.
    url.setPath(u"/mp/collect"_s);
    QUrlQuery query;
    query.addQueryItem(u"measurement_id"_s, m_options.measurementId);
    // The finished URL contains the API secret, so it must stay out of the log.
    query.addQueryItem(u"api_secret"_s, m_options.apiSecret);
    url.setQuery(query);
    return url;
}

QByteArray DelegateGoogleAnalyticsV4::requestBody(const AnalyticsEvent& event) const
{
    QJsonObject eventObject{{u"name"_s, event.name}};
    if (!event.params.isEmpty()) {
        QJsonObject params;
        for (auto parameter = event.params.cbegin(); parameter != event.params.cend(); ++parameter)
            params.insert(parameter.key(), parameter.value());
        // Inserted after the loop, so it replaces an event parameter of the same name.
        params.insert(kEngagementTimeKey, kEngagementTime);
        eventObject.insert(u"params"_s, params);
    }
    const QJsonObject body{{u"client_id"_s, m_clientId}, {u"events"_s, QJsonArray{eventObject}}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}
