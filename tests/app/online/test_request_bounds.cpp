#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"
#include "online/SoftwareInfoApi.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/NetworkEndpoints.h"
#include "services/NetworkManager.h"
#include "services/Region.h"
#include "services/RequestLimits.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every kind of request the program sends.
enum class Kind { Feedback, FirmwareQuery, ApplicationQuery, Download, UsagePost, Probe };
// What the server does once the request is in: it keeps the connection open throughout.
enum class Hold { NeverAnswers, AnswersHalf, Trickles };

// The response's start: a status and a length of 200 bytes, of which half come, or none yet.
QByteArray firstBytes(Hold hold)
{
    const QByteArray headers = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 200\r\n\r\n";
    switch (hold) {
    case Hold::NeverAnswers:
        return {};
    case Hold::AnswersHalf:
        return headers + QByteArray(100, 'h');
    case Hold::Trickles:
        return headers;
    }
    return {};
}

// The visible top-level windows.
int windowsShown()
{
    int shown = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->isVisible() ? 1 : 0;
    return shown;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Hold)

class TestRequestBounds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_time = std::make_unique<ManualProgramTime>();
        m_server = std::make_unique<ScriptedHttpServer>();
        DownloadTarget::setDownloadFolderOverride(m_downloads.path());
        setRegionNameOverride(QStringLiteral("US"));
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        endpoints.supportService = QString::fromLatin1(m_server->base());
        endpoints.softwareService = QString::fromLatin1(m_server->base());
        NetworkEndpoints::setCurrent(endpoints);
    }

    void cleanup()
    {
        m_server.reset();
        m_time.reset();
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
        DownloadTarget::setDownloadFolderOverride(std::nullopt);
        setRegionNameOverride(std::nullopt);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // Whatever the server does, each request ends at its bound: 30 s, 3500 ms for a probe of
    // the network. Its failure is said where someone waits for it, no box stays, and nothing is
    // sent again.
    void everyRequestEndsAtItsBound_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Hold>("hold");
        QTest::addColumn<int>("boundMs");
        const QList<std::tuple<const char*, Kind, int>> kinds{
            {"feedback", Kind::Feedback, 30000},          {"firmware query", Kind::FirmwareQuery, 30000},
            {"application query", Kind::ApplicationQuery, 30000}, {"download", Kind::Download, 30000},
            {"usage post", Kind::UsagePost, 30000},       {"network probe", Kind::Probe, 3500}};
        const QList<std::pair<const char*, Hold>> holds{
            {"never answers", Hold::NeverAnswers}, {"answers half", Hold::AnswersHalf}, {"trickles", Hold::Trickles}};
        for (const auto& [kindName, kind, boundMs] : kinds) {
            for (const auto& [holdName, hold] : holds)
                QTest::addRow("%s, %s", kindName, holdName) << kind << hold << boundMs;
        }
    }

    void everyRequestEndsAtItsBound()
    {
        QFETCH(Kind, kind);
        QFETCH(Hold, hold);
        QFETCH(int, boundMs);
        for (const char* path : {"/Capvault_support/capvault_support_api.php", "/software/software_api.php",
                                 "/dl/setup.run", "/mp/collect?measurement_id=G-TEST123456&api_secret=secret", "/probe"})
            m_server->answer(path, {firstBytes(hold), true});
        const auto holdToTheBound = [this, hold, boundMs] { holdUntilTheBound(hold, boundMs); };
        switch (kind) {
        case Kind::Feedback:
            return feedback(holdToTheBound);
        case Kind::FirmwareQuery:
        case Kind::ApplicationQuery:
            return query(kind == Kind::FirmwareQuery, holdToTheBound);
        case Kind::Download:
            return download(holdToTheBound);
        case Kind::UsagePost:
            return usagePost(holdToTheBound);
        case Kind::Probe:
            return probe(holdToTheBound);
        }
    }

    // A long body that keeps moving is not cut, however long it takes, and the time for the
    // answer counts from its end: a body that stops moving, or trickles, ends within two spans
    // of 30 s; one that is out has 30 s for its answer.
    void aLongUploadIsCutOnlyWhenItStops_data()
    {
        QTest::addColumn<bool>("completes");
        QTest::addColumn<int>("trickleBytes");  // what the server reads every 15 s once the body has moved
        QTest::newRow("stops moving") << false << 0;
        QTest::newRow("trickles") << false << 4096;
        QTest::newRow("goes out whole") << true << 0;
    }

    void aLongUploadIsCutOnlyWhenItStops()
    {
        QFETCH(bool, completes);
        QFETCH(int, trickleBytes);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(server.serverPort())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        const QByteArray body(64 * 1024 * 1024, 'b');
        QNetworkReply* reply = network.post(request, body);
        QSignalSpy sent(reply, &QNetworkReply::uploadProgress);
        RequestLimits::keepSending(reply);
        RequestLimits::limitAnswer(reply);
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), kLongWaitMs);
        QTcpSocket* peer = server.nextPendingConnection();
        // The server takes what it is given a little at a time: the upload moves as it reads.
        peer->setReadBufferSize(64 * 1024);
        const auto lastSent = [&sent] { return sent.isEmpty() ? 0 : sent.last().at(0).toLongLong(); };
        // Twelve steps of 15 s: three minutes, each span bringing far more than its 32 KiB.
        for (int step = 0; step < 12; ++step) {
            const qint64 before = lastSent();
            QTRY_VERIFY_WITH_TIMEOUT((peer->read(64 * 1024), lastSent() >= before + 64 * 1024), kLongWaitMs);
            m_time->advance(15000);
            QVERIFY2(reply->isRunning(), qPrintable(QString::number(step)));
        }
        if (!completes) {
            for (int step = 0; step < 4 && reply->isRunning(); ++step) {
                peer->read(trickleBytes);
                QCoreApplication::processEvents();
                m_time->advance(15000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kLongWaitMs);
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
            return;
        }
        peer->setReadBufferSize(0);
        QTRY_VERIFY_WITH_TIMEOUT((peer->readAll(), lastSent() == body.size()), kLongWaitMs);
        m_time->advance(30000 - 1);
        QCoreApplication::processEvents();
        QVERIFY(reply->isRunning());
        m_time->advance(1);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kLongWaitMs);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    }

    // The sending watch ends once the body is out: a short body sent whole is not cut however
    // long its answer takes, since that wait is the answer's bound's alone.
    void aBodySentWholeIsNoLongerWatched()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(server.serverPort())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        const QByteArray body(1024, 'b');
        QNetworkReply* reply = network.post(request, body);
        QSignalSpy sent(reply, &QNetworkReply::uploadProgress);
        RequestLimits::keepSending(reply);
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), kLongWaitMs);
        QTcpSocket* peer = server.nextPendingConnection();
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += peer->readAll(), received.endsWith(body)), kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty() && sent.last().at(0).toLongLong() == body.size(), kLongWaitMs);
        m_time->advance(3 * 30000);
        QCoreApplication::processEvents();
        QVERIFY(reply->isRunning());
    }

    // A download that keeps moving is never cut, however long it takes: 64 KiB every 15 s
    // for two minutes, or just 32 KiB in each span of 30 s for four, ends complete; a byte less
    // in a span ends it when that span is over.
    void aSlowDownloadIsCutOnlyWhenASpanBringsTooLittle_data()
    {
        QTest::addColumn<qsizetype>("pieceBytes");  // what comes in each step
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<bool>("completes");
        QTest::newRow("64 KiB every 15 s") << qsizetype(64 * 1024) << 15000 << true;
        QTest::newRow("32 KiB every 30 s") << qsizetype(32 * 1024) << 30000 << true;
        QTest::newRow("a byte short of 32 KiB every 30 s") << qsizetype(32 * 1024 - 1) << 30000 << false;
    }

    void aSlowDownloadIsCutOnlyWhenASpanBringsTooLittle()
    {
        QFETCH(qsizetype, pieceBytes);
        QFETCH(int, stepMs);
        QFETCH(bool, completes);
        constexpr int kSteps = 8;
        const QByteArray body(kSteps * pieceBytes, 'd');
        m_server->answer("/dl/setup.run",
                         {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n", true});
        DownloadManager manager;
        QSignalSpy finished(&manager, &DownloadManager::dloadFinished);
        QSignalSpy failed(&manager, &DownloadManager::dloadFail);
        manager.append(QUrl(QString::fromLatin1(m_server->base() + "/dl/setup.run")));
        m_time->advance(1000);  // the manager's start
        // The body goes on after the answer's start, which the server sends once the request is in.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        QNetworkReply* reply = manager.findChild<QNetworkReply*>();
        QVERIFY(reply);
        QSignalSpy progress(reply, &QNetworkReply::downloadProgress);
        const auto reported = [&progress] { return progress.isEmpty() ? 0 : progress.last().at(0).toLongLong(); };
        qsizetype sent = 0;
        for (int step = 0; step < kSteps - 1; ++step) {
            m_server->continueOpen(body.mid(sent, pieceBytes - 1), false);
            sent += pieceBytes - 1;
            // The network layer reports progress at most every 150 ms: the step's last byte goes
            // once that has passed since the last report, so that a report counts the whole step.
            QElapsedTimer sinceReport;
            sinceReport.start();
            qsizetype lastReport = reported();
            QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                         if (reported() != lastReport) {
                                             lastReport = reported();
                                             sinceReport.restart();
                                         }
                                         if (sent < (step + 1) * pieceBytes && sinceReport.elapsed() >= 200)
                                             m_server->continueOpen(body.mid(sent++, 1), false);
                                         return reported() == (step + 1) * pieceBytes;
                                     }()),
                                     kLongWaitMs);
            m_time->advance(stepMs - 1);
            QCOMPARE(failed.count(), 0);
            m_time->advance(1);
            if (!completes) {
                QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kLongWaitMs);
                QCOMPARE(finished.count(), 0);
                return;
            }
            QCOMPARE(failed.count(), 0);
        }
        m_server->continueOpen(body.mid(sent), true);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kLongWaitMs);
        QCOMPARE(failed.count(), 0);
    }

private:
    // The request in, the server holds it up to a millisecond before the bound, trickling ten
    // bytes every quarter of it besides when so asked; the connection ends at the bound.
    void holdUntilTheBound(Hold hold, int boundMs)
    {
        // A trickle goes on in real time as well, so that no time-out that the next byte starts
        // anew (the network layer's own) ever ends it.
        // The connection opens before its request is read and answered: a trickle before the
        // answer's start would garble it.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        QCOMPARE(m_server->openConnections(), 1);
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, this, [this] { m_server->continueOpen("t", false); });
        if (hold == Hold::Trickles)
            trickle.start(500);
        const int step = boundMs / 4;
        for (int passed = 0; passed < 3 * step; passed += step) {
            m_time->advance(step);
            if (hold == Hold::Trickles)
                m_server->continueOpen(QByteArray(10, 't'), false);
            QCoreApplication::processEvents();
        }
        m_time->advance(boundMs - 3 * step - 1);
        QCoreApplication::processEvents();
        QCOMPARE(m_server->openConnections(), 1);
        m_time->advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, kLongWaitMs);
    }

    // Nothing goes out again once the request has ended, however long the program runs on.
    void nothingIsSentAgain()
    {
        m_time->advance(120000);
        QCoreApplication::processEvents();
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(windowsShown(), 0);
    }

    void feedback(const std::function<void()>& holdToTheBound)
    {
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        dialog.findChild<QLineEdit*>("edReportEmail")->setText("a@example.com");
        QTest::keyClick(dialog.findChild<QLineEdit*>("edReportEmail"), Qt::Key_End);
        dialog.findChild<QLineEdit*>("edReportName")->setText("Ann");
        QTest::keyClick(dialog.findChild<QLineEdit*>("edReportName"), Qt::Key_End);
        dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->setPlainText("x");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        bool failureSaid = false;
        whenModalOpens<DlgFeedbackMessageBox>("Submission Failed", "btnOk",
                                              [&failureSaid](DlgFeedbackMessageBox&) { failureSaid = true; });
        holdToTheBound();
        QTRY_VERIFY_WITH_TIMEOUT(failureSaid, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
        nothingIsSentAgain();
    }

    void query(bool firmware, const std::function<void()>& holdToTheBound)
    {
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        QSignalSpy app(&api, &SoftwareInfoApi::requestLatestApp);
        if (firmware)
            api.getLatestFW_VX48G2(QStringLiteral("1.0.8.0"));
        else
            api.getLatestApp(QStringLiteral("4.1.25"));
        holdToTheBound();
        // A failed query is never answered: its caller waits for nothing and shows nothing.
        QTRY_VERIFY_WITH_TIMEOUT(api.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        QCOMPARE(fw.count() + app.count(), 0);
        nothingIsSentAgain();
    }

    void download(const std::function<void()>& holdToTheBound)
    {
        const QUrl url(QString::fromLatin1(m_server->base() + "/dl/setup.run"));
        DlgDownloadMessageBox dialog(nullptr, url, url);
        m_time->advance(1000);  // the manager's start
        holdToTheBound();
        const auto* failure = dialog.findChild<QLabel*>("labelDownloadLeftTime");
        QTRY_COMPARE_WITH_TIMEOUT(failure->text(), QStringLiteral("Download Failed"), kLongWaitMs);
        QVERIFY(dialog.findChild<QPushButton*>("btnRefresh")->isVisibleTo(&dialog));
        QTRY_COMPARE_WITH_TIMEOUT(QDir(m_downloads.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                                  QStringList(), kLongWaitMs);
        nothingIsSentAgain();
    }

    void usagePost(const std::function<void()>& holdToTheBound)
    {
        CommonSettingManager::instance()->setFirstExecuteProgram(false);
        CommonSettingManager::instance()->setAgreeUecImprovement(true);
        DelegateGoogleAnalyticsV4::Options options;
        options.measurementId = QStringLiteral("G-TEST123456");
        options.apiSecret = QStringLiteral("secret");
        options.collectHost = QUrl(QString::fromLatin1(m_server->base()));
        DelegateGoogleAnalyticsV4 queue(options, CommonSettingManager::instance());
        queue.logEvent(QStringLiteral("HdcpDetection"), {{QStringLiteral("Result"), QStringLiteral("Off")}});
        m_time->advance(1500);  // the queue's tick
        holdToTheBound();
        QCOMPARE(queue.queuedEventCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(queue.findChildren<QNetworkReply*>().isEmpty(), kLongWaitMs);
        nothingIsSentAgain();
    }

    // The probe waits in a loop of its own: the server's hold runs inside it.
    void probe(const std::function<void()>& holdToTheBound)
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("checkUrl"));
        QTimer::singleShot(0, this, holdToTheBound);
        NetworkManager network;
        QVERIFY(!network.checkUrl(QString::fromLatin1(m_server->base() + "/probe"), 3500));
        nothingIsSentAgain();
    }

    LanguageCatalogues m_catalogues;
    QTemporaryDir m_home;
    QTemporaryDir m_downloads;
    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<ManualProgramTime> m_time;
    std::unique_ptr<ScriptedHttpServer> m_server;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestRequestBounds)
#include "test_request_bounds.moc"
