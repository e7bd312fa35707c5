#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"

#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The download's bound is 4 × 1024³ bytes: a server that announces exactly that length is
// taken at its word, one byte more is refused before anything is written. The body sent is
// short and its connection closed, so that each download fails in the end; what tells the
// two apart is whether the refusal for size came.
class TestDownloadBound : public QObject {
    Q_OBJECT

private slots:
    void init() { DownloadTarget::setDownloadFolderOverride(m_downloads.path()); }
    void cleanup() { DownloadTarget::setDownloadFolderOverride(std::nullopt); }

    void anAnnouncedLengthAtTheBound_data()
    {
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<bool>("refused");
        QTest::newRow("exactly 4 GiB") << QByteArray("4294967296") << false;
        QTest::newRow("one byte more") << QByteArray("4294967297") << true;
    }

    void anAnnouncedLengthAtTheBound()
    {
        QFETCH(QByteArray, length);
        QFETCH(bool, refused);
        const QRegularExpression refusal(QStringLiteral("announced size over the bound"));
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, refusal);
        else
            QTest::failOnWarning(refusal);
        ScriptedHttpServer server;
        server.answer("/dl/setup.run", {"HTTP/1.1 200 OK\r\nContent-Length: " + length
                                            + "\r\nConnection: close\r\n\r\n" + QByteArray(1000, 'i')});
        ManualProgramTime time;
        DownloadManager manager;
        QSignalSpy failed(&manager, &DownloadManager::dloadFail);
        manager.append(QUrl(QString::fromLatin1(server.base() + "/dl/setup.run")));
        time.advance(DownloadManager::kStartDelayMs);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kLongWaitMs);
    }

private:
    QTemporaryDir m_downloads;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDownloadBound)
#include "test_download_bound.moc"
