/*
 * Checks how SoftwareInfoApi asks a release service for the newest version and what it makes of
 * the reply, using scripted HTTP servers on the local machine. init() points the service addresses
 * at a fresh server and fixes the region; a test then scripts a reply, calls a query method and
 * runs the event loop until requestLatestApp or requestLatestFW arrives. Queries that must stay
 * unanswered are followed through the QNetworkReply children of the api object instead, since no
 * signal tells their end. cleanup() puts the process-wide settings back. The last tests cover
 * versionToNumber() and isOnline(), which need no api object.
 */
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"

#include "online/SoftwareInfoApi.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <limits>
#include <memory>

using Query = void (SoftwareInfoApi::*)(QString);
// Data columns are carried by metatype, so the member function pointer has to be declared as one
// for addColumn and QFETCH. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Query)

namespace {

// Used both to script the server and to check the path of a request. shippedServiceIsHttps()
// writes the path out again, so a wrong value here does not go unnoticed.
const QByteArray kServicePath = "/software/software_api.php";

// One release entry of the service's answer.
QByteArray entry(const QByteArray& version, const QByteArray& country, const QByteArray& tag = "a")
{
    // The tag ends both addresses and the notes, so a test can tell which of several entries was
    // picked: tag "first" gives the description "notes first". The texts are pasted in without
    // escaping, so they must hold no quotes or backslashes.
    return "{\"country\":\"" + country + "\",\"version\":\"" + version + "\",\"download_global\":\"https://g/" + tag
         + "\",\"download_ftp\":\"ftp://m/" + tag + "\",\"description\":\"notes " + tag + "\"}";
}

QByteArray array(std::initializer_list<QByteArray> entries)
{
    // The copy is needed for join(), which QByteArrayList has and an initializer_list has not. No
    // entries give "[]".
    QByteArrayList list(entries);
    return "[" + list.join(',') + "]";
}

// Gives a port where nothing listens: the system picks a free one for the probe, whose destructor
// closes it on return. The number has to be read while the probe still listens, as a closed server
// reports port 0.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each data row. A slot ending in _data fills the rows for the slot whose name it extends.
class TestSoftwareInfoApi : public QObject {
    Q_OBJECT

private slots:
    // Both service addresses lead to the same server, so a query reaches it whichever one the
    // settings select. The region is fixed because entries are filtered by it; tests about other
    // regions override it again.
    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_server = std::make_unique<ScriptedHttpServer>();
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        endpoints.softwareService = QString::fromLatin1(m_server->base());
        endpoints.softwareTestService = QString::fromLatin1(m_server->base());
        NetworkEndpoints::setCurrent(endpoints);
        setRegionNameOverride(QStringLiteral("US"));
    }

    // Endpoints and region belong to the process, not to this object. Qt Test calls this after a
    // failed test too, so the overrides do not outlast the test that set them.
    void cleanup()
    {
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
        setRegionNameOverride(std::nullopt);
    }

    // init() has already pointed the addresses at the local server, so the defaults must come back
    // before they can be checked.
    void shippedServiceIsHttps()
    {
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
        QCOMPARE(SoftwareInfoApi::serviceUrl().toString(),
                 QStringLiteral("https://software.torvane.com/software/software_api.php"));
        // No api object is built here: serviceUrl() is static, and the setting written now shows
        // in its next result. The test host is expected over plain http, unlike the ordinary one.
        m_settings->writeFile("isTestServer=true\n");
        QCOMPARE(SoftwareInfoApi::serviceUrl().toString(),
                 QStringLiteral("http://software-test.torvane.com/software/software_api.php"));
    }

    // Rows hold the query method, the exact form body it must post, and whether the answer is due
    // on the firmware signal instead of the application one.
    void postsTheProductForm_data()
    {
        QTest::addColumn<Query>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("firmware");
        // Builds the body of a firmware query: id 43 and category 20 give
        // "os=6&p_id=43&p_category_s=20&p_category=1&torvane_api=capvault_express". The order of
        // the fields matters, because the test compares the body byte for byte.
        const auto firmware = [](const char* id, const char* category) {
            return QByteArray("os=6&p_id=") + id + "&p_category_s=" + category + "&p_category=1&torvane_api=capvault_express";
        };
        // The application query posts no p_id and has its own category values, so its body is
        // written out in full.
        QTest::newRow("application") << Query(&SoftwareInfoApi::getLatestApp)
                                     << QByteArray("os=6&p_category_s=45&p_category=2&torvane_api=capvault_express")
                                     << false;
        // A new firmware query needs a row here, or its id and category go unchecked. The model
        // only names the row; VX16DUO1 and VX18 are the two in category 10, the rest are in 20.
        const struct {
            const char* model;
            Query query;
            const char* id;
            const char* category;
        } rows[] = {
            {"VX48G2", &SoftwareInfoApi::getLatestFW_VX48G2, "43", "20"},
            {"VX48", &SoftwareInfoApi::getLatestFW_VX48, "2", "20"},
            {"VX48Pro", &SoftwareInfoApi::getLatestFW_VX48Pro, "54", "20"},
            {"VX85", &SoftwareInfoApi::getLatestFW_VX85, "48", "20"},
            {"VX17", &SoftwareInfoApi::getLatestFW_VX17, "44", "20"},
            {"VX19", &SoftwareInfoApi::getLatestFW_VX19, "45", "20"},
            {"VX16DUO1", &SoftwareInfoApi::getLatestFW_VX16DUO1, "24", "10"},
            {"VX18", &SoftwareInfoApi::getLatestFW_VX18, "1", "10"},
            {"VX92", &SoftwareInfoApi::getLatestFW_VX92, "59", "20"},
            {"VX62", &SoftwareInfoApi::getLatestFW_VX62, "4", "20"},
            {"VX62G2", &SoftwareInfoApi::getLatestFW_VX62G2, "57", "20"},
            {"VX64", &SoftwareInfoApi::getLatestFW_VX64, "52", "20"},
            {"VX64PRO", &SoftwareInfoApi::getLatestFW_VX64PRO, "53", "20"},
            {"VX27", &SoftwareInfoApi::getLatestFW_VX27, "12", "20"},
            {"VX29", &SoftwareInfoApi::getLatestFW_VX29, "50", "20"},
            {"VX83", &SoftwareInfoApi::getLatestFW_VX83, "49", "20"},
            {"VX83V2", &SoftwareInfoApi::getLatestFW_VX83V2, "56", "20"},
            {"VX46G2", &SoftwareInfoApi::getLatestFW_VX46G2, "39", "20"},
            {"NQ24", &SoftwareInfoApi::getLatestFW_NQ24, "35", "20"},
            {"NQ24G2", &SoftwareInfoApi::getLatestFW_NQ24G2, "55", "20"},
            {"KM65", &SoftwareInfoApi::getLatestFW_KM65, "29", "20"},
            {"KM87", &SoftwareInfoApi::getLatestFW_KM87, "28", "20"},
            {"HZ40G2", &SoftwareInfoApi::getLatestFW_HZ40G2, "51", "20"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.model) << row.query << firmware(row.id, row.category) << true;
    }

    void postsTheProductForm()
    {
        QFETCH(Query, query);
        QFETCH(QByteArray, body);
        QFETCH(bool, firmware);
        // An empty list is still an answered query, so a signal comes without an entry that fits
        // the product.
        m_server->answer(kServicePath, ScriptedHttpServer::reply(200, "[]"));
        SoftwareInfoApi api;
        QSignalSpy app(&api, &SoftwareInfoApi::requestLatestApp);
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        (api.*query)(QStringLiteral("1.0.0.0"));
        // The counts are summed so that a signal of the wrong kind ends the wait at once and fails
        // in the next check, instead of running into the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(app.count() + fw.count(), 1, kLongWaitMs);
        QCOMPARE(fw.count(), firmware ? 1 : 0);
        // Checked before first(), which needs a list that is not empty. It also shows that one
        // query makes one request.
        QCOMPARE(m_server->requests.size(), 1);
        const ScriptedHttpServer::Request& request = m_server->requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kServicePath);
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.body, body);
    }

    // The test service is given an https address although its server speaks plain HTTP, so the
    // request can arrive only if the query goes out over http. The server from init() must stay
    // unasked, which shows that the setting picked the other host.
    void testServerTakesPlainHttpToItsHost()
    {
        ScriptedHttpServer testServer;
        NetworkEndpoints endpoints = NetworkEndpoints::current();
        endpoints.softwareTestService = QString::fromLatin1(testServer.base()).replace("http:", "https:");
        NetworkEndpoints::setCurrent(endpoints);
        m_settings->writeFile("isTestServer=true\n");
        testServer.answer(kServicePath, ScriptedHttpServer::reply(200, array({entry("1.0.9.0", "us")})));
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        QTRY_COMPARE_WITH_TIMEOUT(fw.count(), 1, kLongWaitMs);
        QCOMPARE(fw.first().at(0).toBool(), true);
        QCOMPARE(testServer.requests.size(), 1);
        QVERIFY(m_server->requests.isEmpty());
    }

    // The answer column is the second argument of the signal: version, both addresses and notes.
    // An empty list stands for "nothing newer", and the first argument must then be false.
    void answersTheNewestReleaseOfTheRegion_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("answer");
        const QStringList none;
        QTest::newRow("the current version") << "US" << "1.0.9.0" << array({entry("1.0.9.0", "us")}) << none;
        QTest::newRow("newer") << "US" << "1.0.8.0" << array({entry("1.0.9.0", "tw,us")})
                               << QStringList{"1.0.9.0", "https://g/a", "ftp://m/a", "notes a"};
        // Both entries count 1000900. A later entry may replace the best one so far only if it is
        // strictly higher, otherwise "second" would be answered.
        QTest::newRow("two equal highest: the first") << "US" << "1.0.8.0"
                                                      << array({entry("1.0.9.0", "us", "first"), entry("1.0.9.0", "us", "second")})
                                                      << QStringList{"1.0.9.0", "https://g/first", "ftp://m/first", "notes first"};
        // HK is looked for as "cn", so an entry that lists cn alone is offered there; the next row
        // expects the same for MO.
        QTest::newRow("hk counts as cn") << "HK" << "1.0.8.0" << array({entry("1.0.9.0", "cn")})
                                         << QStringList{"1.0.9.0", "https://g/a", "ftp://m/a", "notes a"};
        QTest::newRow("mo counts as cn") << "MO" << "1.0.8.0" << array({entry("1.0.9.0", "cn")})
                                         << QStringList{"1.0.9.0", "https://g/a", "ftp://m/a", "notes a"};
        // The jp,kr entry has the higher version, so this row fails if the highest release is
        // picked before the regions are filtered.
        QTest::newRow("other regions ignored") << "US" << "1.0.8.0"
                                               << array({entry("2.0.0.0", "jp,kr"), entry("1.0.9.0", "us", "us")})
                                               << QStringList{"1.0.9.0", "https://g/us", "ftp://m/us", "notes us"};
        // A plain substring: "th" is found inside "others".
        QTest::newRow("th matches others") << "TH" << "1.0.8.0" << array({entry("1.0.9.0", "others")})
                                           << QStringList{"1.0.9.0", "https://g/a", "ftp://m/a", "notes a"};
        // The region is put in lower case but the entry's country text is not: "cn" is not found
        // in "CN".
        QTest::newRow("case counts") << "CN" << "1.0.8.0" << array({entry("1.0.9.0", "CN")}) << none;
        QTest::newRow("7 parts beat 4") << "US" << "1.0.8.0" << array({entry("1.0.2.3.4.5.6", "us")})
                                        << QStringList{"1.0.2.3.4.5.6", "https://g/a", "ftp://m/a", "notes a"};
        // Both numbers need more than 32 bits: 1.0.24.9.9.9.9 counts 1002409090909 and
        // 1.0.25.0.0.0.1 counts 1002500000001.
        QTest::newRow("7 parts at their full value") << "US" << "1.0.24.9.9.9.9"
                                                     << array({entry("1.0.25.0.0.0.1", "us")})
                                                     << QStringList{"1.0.25.0.0.0.1", "https://g/a", "ftp://m/a", "notes a"};
        // A successful reply with an unusable body still ends in a signal, with false and an empty
        // list. That differs from a failed reply, which gives no signal.
        QTest::newRow("no JSON") << "US" << "1.0.8.0" << QByteArray("<html>busy</html>") << none;
        QTest::newRow("an object at the top") << "US" << "1.0.8.0" << QByteArray("{\"version\":\"9.0.0.0\",\"country\":\"us\"}")
                                              << none;
        // A number where a text is due is not taken for a version, and the query still gets its
        // "nothing newer" answer.
        QTest::newRow("fields that are no texts")
            << "US" << "1.0.8.0" << QByteArray("[{\"country\":\"us\",\"version\":2,\"download_global\":[]}]") << none;
    }

    void answersTheNewestReleaseOfTheRegion()
    {
        QFETCH(QString, region);
        QFETCH(QString, current);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, answer);
        setRegionNameOverride(region);
        m_server->answer(kServicePath, ScriptedHttpServer::reply(200, reply));
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.getLatestFW_VX48G2(current);
        QTRY_COMPARE_WITH_TIMEOUT(fw.count(), 1, kLongWaitMs);
        QCOMPARE(fw.first().at(0).toBool(), !answer.isEmpty());
        QCOMPARE(fw.first().at(1).toStringList(), answer);
    }

    void aRedirectIsParsedNotFollowed()
    {
        m_server->answer(kServicePath, ScriptedHttpServer::reply(302, "moved", "Location: /elsewhere\r\n"));
        m_server->answer("/elsewhere", ScriptedHttpServer::reply(200, array({entry("9.0.0.0", "us")})));
        SoftwareInfoApi api;
        QSignalSpy app(&api, &SoftwareInfoApi::requestLatestApp);
        api.getLatestApp(QStringLiteral("4.1.25"));
        QTRY_COMPARE_WITH_TIMEOUT(app.count(), 1, kLongWaitMs);
        QCOMPARE(app.first().at(0).toBool(), false);
        QCOMPARE(m_server->requests.size(), 1);
    }

    void failedRepliesAreNeverAnswered_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("404") << false;
        QTest::newRow("refused connection") << true;
    }

    void failedRepliesAreNeverAnswered()
    {
        QFETCH(bool, refused);
        // The 404 carries a list with a newer release, so parsing the body of a failed reply would
        // show up as a signal.
        m_server->answer(kServicePath, ScriptedHttpServer::reply(404, array({entry("9.0.0.0", "us")})));
        if (refused) {
            NetworkEndpoints endpoints = NetworkEndpoints::current();
            // Replaces the address from init(), so the connection is refused and the scripted 404
            // is not reached.
            endpoints.softwareService = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
            NetworkEndpoints::setCurrent(endpoints);
        }
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        QSignalSpy app(&api, &SoftwareInfoApi::requestLatestApp);
        api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        // A failed query gives no signal, so its end is read from the children of the api object.
        // The reply has to be seen first; without this wait, the next one could pass before the
        // query has begun.
        QTRY_VERIFY_WITH_TIMEOUT(!api.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        // The reply is released once it has ended.
        QTRY_VERIFY_WITH_TIMEOUT(api.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        QCOMPARE(fw.count() + app.count(), 0);
    }

    // A reply over the bound fails the query, with or without a length; one just under it is
    // answered.
    void aReplyOverTheBoundIsAFailedQuery_data()
    {
        QTest::addColumn<bool>("length");
        QTest::addColumn<int>("padding");  // bytes of the reply beyond the bound
        QTest::addColumn<bool>("answered");
        QTest::newRow("at the bound") << true << 0 << true;
        QTest::newRow("one byte over") << true << 1 << false;
        QTest::newRow("far over") << true << 4 * 1024 * 1024 << false;
        QTest::newRow("far over, no length") << false << 4 * 1024 * 1024 << false;
    }

    void aReplyOverTheBoundIsAFailedQuery()
    {
        QFETCH(bool, length);
        QFETCH(int, padding);
        QFETCH(bool, answered);
        const QByteArray newer = array({entry("9.0.0.0", "us")});
        // Fills a valid answer up with blanks, which JSON allows after its end, to exactly
        // kReplyLimitBytes + padding bytes. The content stays good at any size, so only the length
        // can make the query fail.
        const QByteArray body = newer + QByteArray(SoftwareInfoApi::kReplyLimitBytes + padding - newer.size(), ' ');
        // Without a Content-Length, the close of the connection marks the end of the body. The
        // size is then not known beforehand, and the bound has to be kept while the bytes come in.
        m_server->answer(kServicePath, length ? ScriptedHttpServer::reply(200, body)
                                              : ScriptedHttpServer::Response{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body});
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        // Waits for the reply object rather than the signal, because the rows over the bound must
        // give none.
        QTRY_VERIFY_WITH_TIMEOUT(!api.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(api.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        QCOMPARE(fw.count(), answered ? 1 : 0);
    }

    // A service that never answers, or answers a little at a time, fails the query at the time
    // limit, 30 s after it was sent: the connection is closed and nothing is answered.
    void aQueryEndsAtTheTimeLimit_data()
    {
        QTest::addColumn<QByteArray>("sent");  // what the server sends, then holds the connection
        QTest::newRow("never answers") << QByteArray();
        // Announces 5000 bytes and sends two, so the reply has begun but cannot complete.
        QTest::newRow("trickles") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n[{");
    }

    void aQueryEndsAtTheTimeLimit()
    {
        QFETCH(QByteArray, sent);
        // The second value keeps the connection open after the bytes are sent, so closing it is
        // left to the client.
        m_server->answer(kServicePath, {sent, true});
        // Program time moves only through advance(), so the limit can pass without a real wait. It
        // is set up before the query, whose wait must run on it.
        ManualProgramTime time;
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        // The query counts as sent once the service has read it, not once its connection is open.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        QCOMPARE(m_server->openConnections(), 1);
        // One millisecond short of the limit the connection must still be open, and the last
        // millisecond must close it. A limit that is too short fails the first check, one that is
        // too long the second.
        time.advance(30000 - 1);
        // Gives an abort that came too early the chance to take effect before the connections are
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(m_server->openConnections(), 1);
        time.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(api.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        QCOMPARE(fw.count(), 0);
        QCOMPARE(time.pending(), 0);
    }

    // The wait goes with an answered reply.
    void anAnsweredQueryLeavesNoWait()
    {
        m_server->answer(kServicePath, ScriptedHttpServer::reply(200, array({entry("9.0.0.0", "us")})));
        ManualProgramTime time;
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        QTRY_COMPARE_WITH_TIMEOUT(fw.count(), 1, kLongWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(time.pending(), 0, kLongWaitMs);
        // The full limit passes after the answer; a wait that was still running would end here and
        // could act on a query that is already over.
        time.advance(30000);
        QCOMPARE(fw.count(), 1);
    }

    void destroyedWithAReplyPendingAnswersNothing()
    {
        QTcpServer silent;  // accepts, never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        NetworkEndpoints endpoints = NetworkEndpoints::current();
        endpoints.softwareService = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        NetworkEndpoints::setCurrent(endpoints);
        auto api = std::make_unique<SoftwareInfoApi>();
        QSignalSpy fw(api.get(), &SoftwareInfoApi::requestLatestFW);
        api->getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        // The object has to go while its query is under way, so the test first waits for the
        // connection to arrive.
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), kLongWaitMs);
        api.reset();
        QCoreApplication::processEvents();
        QCOMPARE(fw.count(), 0);
    }

    void overlappingQueriesKeepTheirOwnVersion()
    {
        m_server->answer(kServicePath, ScriptedHttpServer::reply(200, array({entry("1.0.9.0", "us")})));
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        api.getLatestFW_VX48G2(QStringLiteral("1.0.9.0"));
        QTRY_COMPARE_WITH_TIMEOUT(fw.count(), 2, kLongWaitMs);
        // The replies may come back in either order, so the flags are sorted, false before true.
        QList<bool> answers{fw.at(0).at(0).toBool(), fw.at(1).at(0).toBool()};
        std::sort(answers.begin(), answers.end());
        QCOMPARE(answers, (QList<bool>{false, true}));
    }

    void versionToNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("number");
        QTest::newRow("4 parts") << "1.0.8.0" << qint64(1000800);
        QTest::newRow("3 parts") << "4.1.25" << qint64(40125);
        QTest::newRow("2 parts") << "1.2" << qint64(102);
        QTest::newRow("7 parts") << "1.0.2.3.4.5.6" << qint64(1000203040506);
        QTest::newRow("8 parts, the eighth ignored") << "1.0.2.3.4.5.6.7" << qint64(1000203040506);
        QTest::newRow("1 part") << "2" << qint64(0);
        QTest::newRow("5 parts") << "1.0.8.0.1" << qint64(0);
        // The third part is "0-beta", which is no number and counts 0, leaving 1000000 + 3.
        QTest::newRow("a suffix counts 0") << "1.0.0-beta.3" << qint64(1000003);
        // The first part times 1000000 does not fit in 64 bits. The result stays at the limit, as
        // wrapping round could make a huge version look old.
        QTest::newRow("too large: saturated") << "92233720368547758.0.0.0" << std::numeric_limits<qint64>::max();
        QTest::newRow("too small: saturated") << "-92233720368547758.0.0.0" << std::numeric_limits<qint64>::min();
        // The first part alone is too large for 64 bits and counts 0, so 0 * 100 + 1 is left.
        QTest::newRow("a part beyond 64 bits counts 0") << "99999999999999999999.1" << qint64(1);
        // 922337203685477 * 10000 + 58 * 100 + 7 is exactly 9223372036854775807, the largest value
        // there is.
        QTest::newRow("largest in range unchanged") << "922337203685477.58.7" << std::numeric_limits<qint64>::max();
    }

    void versionToNumber()
    {
        QFETCH(QString, version);
        QFETCH(qint64, number);
        QCOMPARE(SoftwareInfoApi::versionToNumber(version), number);
    }

    void isOnlineTriesThePublicSiteThenTheMaker_data()
    {
        QTest::addColumn<bool>("publicAnswers");
        QTest::addColumn<bool>("makerAnswers");
        QTest::addColumn<bool>("online");
        QTest::newRow("public site") << true << false << true;
        QTest::newRow("maker after the public site") << false << true << true;
        QTest::newRow("neither") << false << false << false;
    }

    void isOnlineTriesThePublicSiteThenTheMaker()
    {
        QFETCH(bool, publicAnswers);
        QFETCH(bool, makerAnswers);
        QFETCH(bool, online);
        // Debug output of this category must be on: a message announced with ignoreMessage() that
        // never comes fails the test.
        QLoggingCategory::setFilterRules(QStringLiteral("ordwell.online.software.debug=true"));
        ScriptedHttpServer publicSite;
        ScriptedHttpServer maker;
        // The failing case is a 503, so the connection itself succeeds and the status has to be
        // judged.
        publicSite.answer("/", ScriptedHttpServer::reply(publicAnswers ? 200 : 503, "x"));
        maker.answer("/api/v2/kyt/version/", ScriptedHttpServer::reply(makerAnswers ? 200 : 503, "x"));
        NetworkEndpoints endpoints = NetworkEndpoints::current();
        endpoints.publicSite = QString::fromLatin1(publicSite.base());
        endpoints.versionService = QString::fromLatin1(maker.base());
        NetworkEndpoints::setCurrent(endpoints);
        // Expects one critical and one debug message for a failed probe, and only for probes that
        // are made: the maker's pair is due when the public site has failed too.
        if (!publicAnswers) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl"));
            QTest::ignoreMessage(QtDebugMsg, "isOnline Ping Google Fail");
            if (!makerAnswers) {
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl"));
                QTest::ignoreMessage(QtDebugMsg, "isOnline Ping Torvane Fail");
            }
        }
        const bool answer = isOnline();
        // Put back before the comparisons, because a failing QCOMPARE leaves the function at once.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(answer, online);
        // The maker is a fallback and must not be asked when the public site has answered.
        QCOMPARE(maker.requests.size(), publicAnswers ? 0 : 1);
    }

private:
    // Held by pointer so that init() can replace both before the next test or data row.
    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<ScriptedHttpServer> m_server;
};

#include "QtTestRegistry.h"
// The class with Q_OBJECT stands in a source file, so its generated moc code has to be included
// here, after the class.
ORDWELL_QTEST_MAIN(TestSoftwareInfoApi)
#include "test_software_info_api.moc"
