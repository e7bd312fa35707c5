#pragma once

#include "services/AnalyticsEvent.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class CommonSettingManager;
class PageTimer;
class QNetworkAccessManager;

// The usage-statistics queue: takes events while the user agrees, lets a fixed list of
// names through once per day, and posts one event per tick to the Measurement Protocol
// collect endpoint. On a first run it holds every post until the consent dialog has been
// answered, and sends what it holds only when the answer is yes. The user's answer, once given
// in this run, is kept in memory and decides from then on: a store that cannot be written
// still reads the old consent or the absent default. Until then the store is read when an
// event is queued and at the first-run answer, never on a tick.
class DelegateGoogleAnalyticsV4 : public QObject {
    Q_OBJECT

public:
    // Where and how the queue sends. An empty measurement id or API secret switches
    // sending off: the program carries no key of its own.
    struct Options {
        QString measurementId;
        QString apiSecret;
        QUrl collectHost;
        int sendIntervalMs = 1500;
        std::function<QDateTime()> now = &QDateTime::currentDateTime;
    };

    // The one queue of the process: measurement id and API secret from the settings store,
    // the collect host the build was configured with.
    static DelegateGoogleAnalyticsV4* instance();

    DelegateGoogleAnalyticsV4(Options options, CommonSettingManager* settings);
    ~DelegateGoogleAnalyticsV4() override;

    void logEvent(QString name, EventParams params);

    int queuedEventCount() const { return int(m_queue.size()); }
    // The events waiting to be posted, oldest first.
    const QList<AnalyticsEvent>& queuedEvents() const { return m_queue; }
    bool isSendTimerActive() const;
    int sendTimerInterval() const;

    // The consent in force: the user's answer of this run, else the stored one. What a page
    // shows of the consent is this, so that it never differs from what is sent.
    bool consented() const;

    static bool isOncePerDayEvent(const QString& name);
    // The day check: the stored day list when it is today's, else a new one of today's date.
    // The queue runs it once, at its creation, so a run keeps the day it started on.
    void refreshDayList();

public slots:
    // The first-run consent dialog has been answered: the consent given decides about the
    // events held until now.
    void firstRunConsentAnswered();
    // The user's answer, for the rest of the run. A no drops what is queued, except the events
    // held for the first-run answer: they wait for it, since the dialog says no while it asks.
    void consentGiven(bool agreed);

private slots:
    void sendGoogleAnalytics();

private:
    static Options builtInOptions();

    bool sendingConfigured() const;
    void startSending();
    void loadClientId();
    QUrl collectUrl() const;
    QByteArray requestBody(const AnalyticsEvent& event) const;

    Options m_options;
    QString m_clientId;
    QNetworkAccessManager* m_network;
    PageTimer* m_sendTimer;
    QList<AnalyticsEvent> m_queue;
    CommonSettingManager* m_settings;
    QStringList m_dayList;
    bool m_awaitingFirstRunAnswer = false;
    std::optional<bool> m_answer;
};
