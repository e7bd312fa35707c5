/*
 * Runs a DelegateGoogleAnalyticsV4 against an HTTP server on the loopback interface and checks
 * which events it queues, holds, drops and posts, down to the bytes of a post. Each test gets its
 * own settings folder, collector and fixed clock; makeQueue() builds the queue on them, and
 * calling it again stands for a restart of the program on the same store. Client id and day list
 * follow m_now, which the tests move by hand. A test either sends with tick() or passes a short
 * interval and lets the real timer run.
 */
#include "LongWait.h"
#include "SettingsFolder.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

struct CollectedRequest {
    QByteArray method;
    // Path and query as they stood on the request line, with any percent-encoding left in place.
    QByteArray target;
    QByteArray contentType;
    QByteArray body;
};

// A collect endpoint on 127.0.0.1 that records each request and answers 204.
class LocalCollector : public QObject {
public:
    LocalCollector()
    {
        // No port is given, so the system picks a free one; host() reads it back from the server.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every connection that is pending, so the handler does not rely on one signal
            // for each connection.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    QUrl host() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    QList<CollectedRequest> requests;

private:
    // Runs for each chunk that arrives. Until the head and the whole body are there it returns and
    // leaves the bytes in the socket's buffer, so a request split over several chunks is recorded
    // once, when complete.
    void read(QTcpSocket* socket)
    {
        // A reference into the hash: the changes below stay for the next call. A socket seen for
        // the first time starts with an empty buffer.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Splitting at the line feed leaves a carriage return at the end of the lines; the
        // trimmed() calls below remove it.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        CollectedRequest request;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        // Stays 0 for a request without a Content-Length header, which then counts as having no
        // body.
        qsizetype length = 0;
        for (const QByteArray& line : lines) {
            // The request line passes through here too; without a colon it gives a name that
            // matches neither header. Names are compared in lower case because HTTP header names
            // ignore case.
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            if (name == "content-length")
                length = line.mid(colon + 1).trimmed().toLongLong();
            if (name == "content-type")
                request.contentType = line.mid(colon + 1).trimmed();
        }
        // The 4 is the blank line that ends the head. With a head of 150 bytes and a body of 120,
        // the request is complete at 274 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Bytes past this request are the start of the next one on the same connection, which the
        // collector does not close after its answer.
        buffer = buffer.mid(headerEnd + 4 + length);
        requests.append(request);
        socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Has milliseconds because the client id ends in them: year to millisecond gives 17 digits, the
// last three being 589.
const QDateTime kMorning(QDate(2026, 3, 14), QTime(9, 26, 53, 589));

}  // namespace

class TestUsageQueue : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<SettingsFolder>();
        m_now = kMorning;
        // Without this the queue would treat the run as a first run and hold the events. Consent
        // is not set here: the tests rely on the store's default, which agrees.
        store().setFirstExecuteProgram(false);
        m_collector = std::make_unique<LocalCollector>();
    }

    void cleanup()
    {
        // The queue goes first because it uses the store and posts to the collector.
        m_queue.reset();
        m_collector.reset();
        m_folder.reset();
    }

    void clientIdIsMadeOnceFromTheLocalTime()
    {
        makeQueue();
        QCOMPARE(store().getGAV4Uuid(), "20260314092653589");
        m_now = m_now.addDays(3);
        // The second queue finds the id in the store and keeps it, although the clock has moved
        // on.
        makeQueue();
        QCOMPARE(store().getGAV4Uuid(), "20260314092653589");
    }

    void eventIsPostedExactly()
    {
        makeQueue();
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {{QStringLiteral("Result"), QStringLiteral("Off")}});
        tick();
        QVERIFY(waitForRequests(1));
        const CollectedRequest& request = m_collector->requests.first();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.target, "/mp/collect?measurement_id=G-TEST123456&api_secret=secret_with-chars_0123");
        QCOMPARE(request.contentType, "application/json");
        // Parsed and written again, so the layout and key order of this literal do not matter,
        // while the posted body must match the indented form byte for byte. The queue adds
        // engagement_time_msec itself, as a string.
        const QByteArray expected = QJsonDocument::fromJson(R"({"client_id": "20260314092653589",
            "events": [{"name": "HdcpDetection", "params": {"Result": "Off", "engagement_time_msec": "100"}}]})")
                                        .toJson(QJsonDocument::Indented);
        QCOMPARE(request.body, expected);
    }

    void eventWithoutParametersHasNoParams()
    {
        makeQueue();
        m_queue->logEvent(QStringLiteral("ClickFAQCount"), {});
        tick();
        QVERIFY(waitForRequests(1));
        const QJsonObject event = QJsonDocument::fromJson(m_collector->requests.first().body)["events"][0].toObject();
        // The whole object is compared: without parameters there is no params key, and so no
        // engagement_time_msec either.
        QCOMPARE(event, (QJsonObject{{"name", "ClickFAQCount"}}));
    }

    void oneEventPerTickThenTheTimerStops()
    {
        makeQueue(25);
        // The loop number travels as Result, so the check below also proves that events leave in
        // the order they were queued.
        for (int event = 0; event < 3; ++event)
            m_queue->logEvent(QStringLiteral("HdcpDetection"), {{QStringLiteral("Result"), QString::number(event)}});
        QVERIFY(m_queue->isSendTimerActive());
        QVERIFY(waitForRequests(3));
        // The timer may still be active when the third request is in, so its stop is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!m_queue->isSendTimerActive(), kLongWaitMs);
        for (int event = 0; event < 3; ++event) {
            const QJsonObject params =
                QJsonDocument::fromJson(m_collector->requests.at(event).body)["events"][0]["params"].toObject();
            QCOMPARE(params["Result"].toString(), QString::number(event));
        }
    }

    void withoutConsentNothingIsQueuedOrStored()
    {
        store().setAgreeUecImprovement(false);
        makeQueue();
        // Taken after makeQueue(), since a new queue may itself write the day to the list.
        // AppVersion is a once-per-day name that would be added to it with consent.
        const QStringList dayList = store().getGAV4OneDay();
        m_queue->logEvent(QStringLiteral("AppVersion"), {{QStringLiteral("Result"), QStringLiteral("4.1.25")}});
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {});
        QCOMPARE(m_queue->queuedEventCount(), 0);
        QCOMPARE(store().getGAV4OneDay(), dayList);
    }

    // Held events wait without a timer: nothing polls the store for the answer. The dialog
    // withdraws consent while it asks, so its answer is the consent stored when it closes.
    void eventsWaitUntilTheFirstRunIsAnswered_data()
    {
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<int>("sent");
        QTest::newRow("answered yes") << true << 2;
        QTest::newRow("answered no") << false << 0;
    }

    void eventsWaitUntilTheFirstRunIsAnswered()
    {
        QFETCH(bool, agreed);
        store().setFirstExecuteProgram(true);
        makeQueue(25);
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {});
        m_queue->logEvent(QStringLiteral("VRRDetection"), {});
        QVERIFY(!m_queue->isSendTimerActive());
        store().setFirstExecuteProgram(false);
        m_queue->consentGiven(false);
        // With the first run answered, the same call empties the queue, as
        // withdrawnConsentEmptiesTheQueue() shows. Here it is the dialog's interim no, and both
        // events must survive it.
        QCOMPARE(m_queue->queuedEventCount(), 2);
        store().setAgreeUecImprovement(agreed);
        m_queue->consentGiven(agreed);
        // Only this call settles the held events: a yes starts the timer for them, a no drops
        // them.
        m_queue->firstRunConsentAnswered();
        QFETCH(int, sent);
        QCOMPARE(m_queue->isSendTimerActive(), agreed);
        QTRY_VERIFY_WITH_TIMEOUT(!m_queue->isSendTimerActive(), kLongWaitMs);
        QCOMPARE(m_queue->queuedEventCount(), 0);
        QVERIFY(waitForRequests(sent));
        // waitForRequests() is content with more than it asked for, and at once with 0, so the
        // exact number is checked here.
        QCOMPARE(m_collector->requests.size(), sent);
    }

    // A tick posts what is queued whatever the file says by now: consent counts when an event is
    // queued, and the first-run answer arrives as a call.
    void aTickReadsNothingFromTheStore()
    {
        makeQueue();
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {});
        m_folder->writeFile("FirstExecuteProgram=true\nAgreeUecImprovement=false\n");
        tick();
        QVERIFY(waitForRequests(1));
        QCOMPARE(m_queue->queuedEventCount(), 0);
    }

    void withdrawnConsentEmptiesTheQueue()
    {
        makeQueue();
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {});
        m_queue->logEvent(QStringLiteral("VRRDetection"), {});
        store().setAgreeUecImprovement(false);
        m_queue->consentGiven(false);
        tick();
        QCOMPARE(m_queue->queuedEventCount(), 0);
        QVERIFY(!m_queue->isSendTimerActive());
        // Gives a wrongly sent post a chance to arrive before the collector is checked for being
        // empty.
        QCoreApplication::processEvents();
        QVERIFY(m_collector->requests.isEmpty());
    }

    void oncePerDayNamesPassOncePerDay()
    {
        makeQueue();
        m_queue->logEvent(QStringLiteral("AppVersion"), {});
        m_queue->logEvent(QStringLiteral("AppVersion"), {});
        QCOMPARE(m_queue->queuedEventCount(), 1);
        QCOMPARE(store().getGAV4OneDay(), (QStringList{"20260314", "AppVersion"}));

        makeQueue();  // a restart on the same day
        m_queue->logEvent(QStringLiteral("AppVersion"), {});
        QCOMPARE(m_queue->queuedEventCount(), 0);

        m_now = m_now.addDays(1);  // the same run, past midnight: the day of the start holds
        m_queue->logEvent(QStringLiteral("AppVersion"), {});
        QCOMPARE(m_queue->queuedEventCount(), 0);
        QCOMPARE(store().getGAV4OneDay(), (QStringList{"20260314", "AppVersion"}));

        makeQueue();  // a restart on the later day
        // Starting on another day replaces the list with the new day alone, before an event is
        // logged.
        QCOMPARE(store().getGAV4OneDay(), QStringList{"20260315"});
        m_queue->logEvent(QStringLiteral("AppVersion"), {});
        QCOMPARE(m_queue->queuedEventCount(), 1);
        QCOMPARE(store().getGAV4OneDay(), (QStringList{"20260315", "AppVersion"}));
    }

    // The device list queues the model at every refresh; a store that cannot keep the day
    // list must not let it through each time. A folder where the file should be cannot be
    // written, not even by root.
    void aStoreThatCannotBeWrittenStillPassesANameOncePerDay()
    {
        QVERIFY(QFile::remove(m_folder->settingsFile()));
        QVERIFY(QDir().mkpath(m_folder->settingsFile()));
        makeQueue();
        for (int refresh = 0; refresh < 3; ++refresh)
            m_queue->logEvent(QStringLiteral("CaptureCardModel"), {{QStringLiteral("Result"), QStringLiteral("VX48G2 (us)")}});
        // The store cannot report the name as passed, so the queue has to remember it for the run.
        QCOMPARE(m_queue->queuedEventCount(), 1);
    }

    // The user's answer holds for the run where the store cannot keep it (a folder where the
    // file should be; a read-only folder or a full disk read the same): the store then reads
    // its absent defaults, a first run that agrees. After a no nothing is sent, neither what was
    // held for the first-run answer nor what comes later; a yes sends. The sentinel, queued
    // after a last yes, shows when the posts are in.
    void theAnswerHoldsWhereTheStoreCannotKeepIt_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QStringList>("posted");  // sorted
        const QStringList all{"ClickFAQCount", "HdcpDetection", "Sentinel", "VRRDetection"};
        QTest::newRow("no at the first run") << true << false << QStringList{"Sentinel"};
        QTest::newRow("yes at the first run") << true << true << all;
        QTest::newRow("no by unticking later") << false << false << QStringList{"Sentinel"};
        QTest::newRow("yes later") << false << true << all;
    }

    void theAnswerHoldsWhereTheStoreCannotKeepIt()
    {
        QFETCH(bool, firstRun);
        QFETCH(bool, agreed);
        QFETCH(QStringList, posted);
        QVERIFY(QFile::remove(m_folder->settingsFile()));
        QVERIFY(QDir().mkpath(m_folder->settingsFile()));
        makeQueue(25);
        // The unwritable store reads as a first run, so the rows about a later change first go
        // through an answered yes.
        if (!firstRun) {
            m_queue->consentGiven(true);
            m_queue->firstRunConsentAnswered();
        }
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {});
        if (firstRun)
            m_queue->consentGiven(false);  // the dialog says no while it asks
        // The test runs no event loop between queuing HdcpDetection and this answer, so the timer
        // cannot post the event first. In the row for unticking later, this call empties the
        // queue.
        m_queue->consentGiven(agreed);
        m_queue->logEvent(QStringLiteral("VRRDetection"), {});
        if (firstRun)
            m_queue->firstRunConsentAnswered();
        m_queue->logEvent(QStringLiteral("ClickFAQCount"), {});
        m_queue->consentGiven(true);
        m_queue->logEvent(QStringLiteral("Sentinel"), {});
        QTRY_VERIFY_WITH_TIMEOUT(postedNames().contains(QStringLiteral("Sentinel")), kLongWaitMs);
        // Retried until the lists match, because an earlier event may come in after Sentinel.
        QTRY_COMPARE_WITH_TIMEOUT(postedNames(), posted, kLongWaitMs);
    }

    void emptyKeysSwitchSendingOff()
    {
        makeQueue(1500, QString());
        m_queue->logEvent(QStringLiteral("HdcpDetection"), {});
        QCOMPARE(m_queue->queuedEventCount(), 0);
        QVERIFY(!m_queue->isSendTimerActive());
    }

private:
    static CommonSettingManager& store() { return *CommonSettingManager::instance(); }

    // The default interval leaves time for a test to call tick() before the timer fires; tests
    // that wait for the timer itself pass 25.
    void makeQueue(int intervalMs = 1500, QString apiSecret = QStringLiteral("secret_with-chars_0123"))
    {
        DelegateGoogleAnalyticsV4::Options options;
        options.measurementId = QStringLiteral("G-TEST123456");
        options.apiSecret = std::move(apiSecret);
        options.collectHost = m_collector->host();
        options.sendIntervalMs = intervalMs;
        // Reads m_now at each call, so a test can move the time of a queue that already runs.
        options.now = [this] { return m_now; };
        // Ends the old queue before the new one is built; the assignment alone would have both
        // alive on the same store for a moment.
        m_queue.reset();
        m_queue = std::make_unique<DelegateGoogleAnalyticsV4>(options, &store());
    }

    // The names of the events the collector received, sorted.
    QStringList postedNames() const
    {
        QStringList names;
        for (const CollectedRequest& request : m_collector->requests)
            names << QJsonDocument::fromJson(request.body)["events"][0]["name"].toString();
        names.sort();
        return names;
    }

    // One tick of the send timer, without waiting for it.
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_queue.get(), "sendGoogleAnalytics")); }

    bool waitForRequests(int count)
    {
        // Runs the event loop while it waits, which the queue and the collector need, as both live
        // in this thread.
        return QTest::qWaitFor([&] { return m_collector->requests.size() >= count; }, kLongWaitMs);
    }

    std::unique_ptr<SettingsFolder> m_folder;
    std::unique_ptr<LocalCollector> m_collector;
    std::unique_ptr<DelegateGoogleAnalyticsV4> m_queue;
    QDateTime m_now;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestUsageQueue)
#include "test_usage_queue.moc"
