#pragma once

#include "online/InstallerCopy.h"

#include <QElapsedTimer>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QThread>
#include <QUrl>

#include <memory>

// Downloads one queued address into the Downloads folder, 1000 ms after it was queued.
// Each transfer writes a temporary file of its own beside the final name and takes the final
// name only once complete: status 200, no error, at least one byte, and exactly the length
// the server gave, or, without a length, a chunked body. Any other end is a failure and
// leaves nothing behind. A link at the final name is refused, and so is a body over the size
// limit (kSizeLimitBytes unless set), counted over the whole body. The reply holds at most
// kReadBufferBytes that are not written yet: the network waits for the disk, so memory stays
// flat at any speed and each write is short; the complete file's sync to disk runs on a thread
// of its own before it takes its name, and a dropped file is closed and removed on one.
// A transfer that stops moving fails: any 30 s that bring less than 32 KiB end it, so a
// server that never answers, stops half way or trickles holds nobody. GUI thread.
class DownloadManager : public QObject {
    Q_OBJECT

public:
    static constexpr int kStartDelayMs = 1000;
    // dloadInfo's percent while the server gives no length.
    static constexpr int kUnknownPercent = -1;
    // Far above any installer or firmware updater of the maker's; the install check keeps to it too.
    static constexpr qint64 kSizeLimitBytes = InstallerCopy::kSizeLimitBytes;
    static constexpr qint64 kReadBufferBytes = 4 * 1024 * 1024;

    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    // The largest body a transfer may have; kSizeLimitBytes unless set.
    void setSizeLimit(qint64 bytes);
    void append(const QUrl& url);
    // Stops the transfer and drops what it received; the final name is never touched.
    void downloadStop();

    static QString sizeText(qint64 bytes);
    static QString speedText(double bytesPerSecond);
    static QString timeLeftText(int seconds);

signals:
    void dloadFinished();
    void dloadFail();
    // Without a length: kUnknownPercent and an empty time-left text.
    void dloadInfo(int percent, QString speed, QString timeLeft, QString receivedSize, QString totalSize);

public slots:
    void startNextDownload();
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFinished();
    void downloadReadyRead();
    void receiveDownloadError(QNetworkReply::NetworkError code);

private:
    bool isOversized(qint64 bytes) const;
    bool writeAvailable();
    bool isComplete() const;
    void fail();
    void releaseReply();
    void dropOutput();
    void syncInBackground();
    void commitSynced();
    void waitForSync();

    QNetworkAccessManager m_network;
    QList<QUrl> m_queue;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_fileOutput;
    qint64 m_written = 0;
    qint64 m_sizeLimit = kSizeLimitBytes;
    QElapsedTimer m_downloadTimer;
    QString m_downloadFolder;
    QThread* m_sync = nullptr;  // the completed file's sync to disk, while it runs
};
