/*
 * Runs NetworkManager against a QHttpServer on the loopback address. initTestCase sets up the
 * routes and stores the base URL, which the tests pass to checkUrl or install through
 * NetworkEndpoints::setCurrent. That setting outlives a test, so cleanup puts the defaults back.
 * Client and server share one thread, so the server can answer a probe only while the probe's wait
 * processes events.
 */
#include "ShellTestSupport.h"

#include "services/NetworkEndpoints.h"
#include "services/NetworkManager.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QtTest>

// A local stand-in for the version service, the public site and any other host: the
// path decides the status, and every request's User-Agent is kept.
namespace {

// The probes' four sites at one address; the services they do not ask stay empty.
NetworkEndpoints probesAt(const QString& base)
{
    NetworkEndpoints endpoints;
    endpoints.makerSite = endpoints.versionService = endpoints.publicSite = endpoints.shortLinkSite = base;
    return endpoints;
}

} // namespace

class TestNetworkManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The path segment reaches the handler as an int, so /status/404 answers with 404. This is
        // the one route that records the User-Agent.
        m_server.route("/status/<arg>", [this](int status, const QHttpServerRequest& request) {
            m_userAgents << request.value("User-Agent");
            return QHttpServerResponse(QHttpServerResponder::StatusCode(status));
        });
        m_server.route("/api/v2/kyt/version/", [] { return QHttpServerResponse("ok"); });
        m_server.route("/", [] { return QHttpServerResponse("ok"); });
        // Without a port argument the system picks a free one, and 0 means that listening failed.
        // The base URL needs the port, so it is built last.
        m_port = m_server.listen(QHostAddress::LocalHost);
        QVERIFY(m_port > 0);
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    }

    void cleanup() { NetworkEndpoints::setCurrent(NetworkEndpoints::defaults()); }

    void onlyStatus200CountsAsReachable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("204") << 204 << false;
        QTest::newRow("404") << 404 << false;
    }

    void onlyStatus200CountsAsReachable()
    {
        QFETCH(int, status);
        QFETCH(bool, reachable);
        // An expected message that never arrives fails the test, so the critical message is
        // announced for the 404 row alone. The 204 row must give false without this expectation.
        if (status == 404)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl.*/status/404"));
        NetworkManager network;
        QCOMPARE(network.checkUrl(m_base + "/status/" + QString::number(status), 3500), reachable);
        // takeLast also removes the entry, so a later row cannot pass on the header of an earlier
        // request.
        QCOMPARE(m_userAgents.takeLast(), QByteArray("MyOwnBrowser 1.0"));
    }

    void probesAskTheirEndpoints()
    {
        NetworkEndpoints::setCurrent(probesAt(m_base));
        NetworkManager network;
        QVERIFY(network.pingTorvaneServer());
        QVERIFY(network.pingPublicSite());
    }

    void offlineBothProbesFailAndNameTheirUrls()
    {
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(unusedPort());
        NetworkEndpoints::setCurrent(probesAt(closed));
        // The two patterns may be met in either order, and the probes below run in the opposite
        // one. The second wants the closing quote right after the port and slash, so the version
        // URL cannot satisfy it.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl.*/api/v2/kyt/version/.*refused"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl.*:\\d+/\".*refused"));
        NetworkManager network;
        QVERIFY(!network.pingPublicSite());
        QVERIFY(!network.pingTorvaneServer());
    }

    void silentServerTimesOut()
    {
        QTcpServer silent; // accepts, never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl"));
        NetworkManager network;
        // The connection succeeds but no reply comes, so the 100 ms limit has to end the wait.
        QVERIFY(!network.checkUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()), 100));
    }

    void eventsRunWhileAProbeWaits()
    {
        bool timerRan = false;
        // A zero timer fires once control is back in an event loop. The flag is checked without
        // spinning a loop here, so checkUrl itself must have run one.
        QTimer::singleShot(0, this, [&] { timerRan = true; });
        NetworkManager network;
        QVERIFY(network.checkUrl(m_base + "/", 3500));
        QVERIFY(timerRan);
    }

    void pagesOpenOnTheMakerSite_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("path");
        QTest::newRow("home") << 0 << "/";
        QTest::newRow("FAQ") << 1 << "/gaming/support_faq/main";
        QTest::newRow("OBS occupied") << 2 << "/obs-occupied";
        QTest::newRow("privacy policy") << 3 << "/app_privacy/privacy_policy.html";
    }

    void pagesOpenOnTheMakerSite()
    {
        QFETCH(int, page);
        QFETCH(QString, path);
        UrlCatcher browser;
        NetworkManager network;
        // The page column is an index into this array, so its order must match the rows: 1 is the
        // FAQ page. The expected address uses the default endpoints, which cleanup restored.
        const std::function<void()> openers[] = {[&] { network.openHomePage(); }, [&] { network.openFaqPage(); },
                                                 [&] { network.openObsOccupiedPage(); },
                                                 [&] { network.openPrivacyPolicy(); }};
        openers[page]();
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first().toString(), NetworkEndpoints::defaults().makerSite + path);
        QCOMPARE(browser.opened.first().scheme(), QStringLiteral("https"));
    }

private:
    static quint16 unusedPort()
    {
        QTcpServer probe;
        // Listening makes the system assign a free port. Its number is read before the destructor
        // closes the socket, so a later connection to it is refused.
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort(); // closed again when probe goes
    }

    QHttpServer m_server;
    quint16 m_port = 0;
    QString m_base;
    QList<QByteArray> m_userAgents;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestNetworkManager)
#include "test_network_manager.moc"
