#include "online/DownloadManager.h"

#include "online/BackgroundRelease.h"
#include "online/DownloadTarget.h"
#include "platform/ProgramTime.h"
#include "services/RequestLimits.h"
#include "services/UiText.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QThread>

#include <cmath>
#include <limits>

#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcDownload, "ordwell.online.download", QtInfoMsg)

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;
constexpr qint64 kGiB = 1024 * kMiB;
constexpr qint64 kWriteBlockBytes = 256 * kKiB;

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

QString text(const char* key)
{
    return uiText("DownloadManager", key);
}

int secondsLeft(qint64 remainingBytes, double bytesPerSecond)
{
    const double seconds = std::ceil(static_cast<double>(remainingBytes) / bytesPerSecond);
    if (!std::isfinite(seconds) || seconds < std::numeric_limits<int>::min() || seconds > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

}  // namespace

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , m_network(this)
    , m_downloadFolder(DownloadTarget::downloadFolder())
{
}

DownloadManager::~DownloadManager()
{
    waitForSync();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void DownloadManager::setSizeLimit(qint64 bytes)
{
    m_sizeLimit = bytes;
}

bool DownloadManager::isOversized(qint64 bytes) const
{
    return bytes > m_sizeLimit;
}

void DownloadManager::append(const QUrl& url)
{
    if (m_queue.isEmpty())
        ProgramTime::current().startSingleShot(kStartDelayMs, this, [this] { startNextDownload(); });
    m_queue.append(url);
}

void DownloadManager::startNextDownload()
{
    if (m_queue.isEmpty())
        return;
    const QUrl url = m_queue.takeFirst();
    const std::optional<QString> name = DownloadTarget::fileNameOf(url);
    if (!name) {
        qCWarning(lcDownload) << "[DownloadManager] refused address" << url.toDisplayString();
        return fail();
    }
    const QString target = QDir(m_downloadFolder).absoluteFilePath(*name);
    // QSaveFile writes through a link, even a dangling one, to wherever it points.
    if (QFileInfo(target).isSymLink()) {
        qCWarning(lcDownload) << "[DownloadManager] refused a link at" << target;
        return fail();
    }
    m_fileOutput = std::make_unique<QSaveFile>(target);
    m_written = 0;
    if (!m_fileOutput->open(QIODevice::WriteOnly)) {
        qCWarning(lcDownload) << "[DownloadManager] cannot write" << m_fileOutput->fileName()
                              << m_fileOutput->errorString();
        return fail();
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    // A server that never answers, stops half way or trickles fails the download; the end comes
    // as any error's, through the reply's finish.
    RequestLimits::keepReceiving(m_reply);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DownloadManager::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadManager::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadManager::downloadReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &DownloadManager::receiveDownloadError);
    m_downloadTimer.start();
}

void DownloadManager::downloadReadyRead()
{
    if (!m_reply)
        return;
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return fail();
    if (isOversized(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong())) {
        qCWarning(lcDownload) << "[DownloadManager] announced size over the bound";
        return fail();
    }
    if (!writeAvailable())
        fail();
}

// Writes what the reply holds, block by block: at most its read buffer, since what comes on
// meanwhile waits for this thread's event loop.
bool DownloadManager::writeAvailable()
{
    while (m_reply->bytesAvailable() > 0) {
        const QByteArray block = m_reply->read(kWriteBlockBytes);
        if (isOversized(m_written + block.size())) {
            qCWarning(lcDownload) << "[DownloadManager] body over the bound";
            return false;
        }
        if (!m_fileOutput || m_fileOutput->write(block) != block.size()) {
            qCWarning(lcDownload) << "[DownloadManager] write failed";
            return false;
        }
        m_written += block.size();
    }
    return true;
}

void DownloadManager::downloadFinished()
{
    if (!m_reply)
        return;
    if (!writeAvailable() || !isComplete() || !m_fileOutput->flush())
        return fail();
    releaseReply();
    syncInBackground();
}

// The commit syncs the file to disk, which for a large installer takes a second or more (0.7 s
// for 512 MiB here) and would hold the window: the file's data goes to disk on a thread of its
// own first, so the commit's own sync on this thread finds next to nothing left.
void DownloadManager::syncInBackground()
{
    const int handle = m_fileOutput->handle();
    QThread* sync = QThread::create([handle] {
        if (handle >= 0)
            ::fdatasync(handle);
    });
    m_sync = sync;
    connect(sync, &QThread::finished, this, [this, sync] {
        if (sync == m_sync)
            commitSynced();
    });
    connect(sync, &QThread::finished, sync, &QObject::deleteLater);
    sync->start();
}

void DownloadManager::commitSynced()
{
    m_sync = nullptr;
    if (!m_fileOutput->commit())
        return fail();
    m_fileOutput.reset();
    if (m_queue.isEmpty())
        emit dloadFinished();
}

// The file is not dropped under a running sync; a stop during it waits for the sync to end.
void DownloadManager::waitForSync()
{
    if (m_sync)
        m_sync->wait();
    m_sync = nullptr;
}

// The body's end must be known: its length, or the chunked coding's last chunk, which the
// network layer checks. A body that only the connection's close ends cannot be told from one
// that a network fault cut, since the network layer takes both as the end.
bool DownloadManager::isComplete() const
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const bool statusOk = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    const bool chunked = m_reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    const bool lengthOk = length.isValid() ? length.toLongLong() == m_written : chunked;
    return statusOk && m_reply->error() == QNetworkReply::NoError && m_fileOutput && m_written > 0 && lengthOk;
}

void DownloadManager::receiveDownloadError(QNetworkReply::NetworkError code)
{
    qCWarning(lcDownload).noquote() << "[DownloadManager][receiveDownloadError][error]"
                                    << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    if (code == QNetworkReply::OperationCanceledError)
        return;
    fail();
}

void DownloadManager::downloadStop()
{
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    qCDebug(lcDownload) << "[DownloadManager][downloadStop]";
    const bool dropped = m_fileOutput != nullptr;
    dropOutput();
    qCDebug(lcDownload) << "[DownloadManager][downloadStop][fileOutput.remove()]" << dropped;
}

void DownloadManager::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (!m_reply || m_reply->error() != QNetworkReply::NoError
        || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    const QString received = sizeText(bytesReceived);
    const double elapsedMs = static_cast<double>(m_downloadTimer.elapsed());
    const double speed = elapsedMs > 0 ? bytesReceived * 1000.0 / elapsedMs : 0.0;
    // No length from the server: Qt gives -1 (or 0), which would make a nonsense percentage, and
    // at the reply's end the bytes received as the total, which would show 100 % of a body that
    // only the connection's close ended and that a cut cannot be told from.
    if (bytesTotal <= 0 || !m_reply->header(QNetworkRequest::ContentLengthHeader).isValid()) {
        emit dloadInfo(kUnknownPercent, speedText(speed), QString(), received, QString());
        return;
    }
    const int percent = static_cast<int>(bytesReceived * 100 / bytesTotal);
    emit dloadInfo(percent, speedText(speed), timeLeftText(secondsLeft(bytesTotal - bytesReceived, speed)), received,
                   sizeText(bytesTotal));
}

void DownloadManager::fail()
{
    dropOutput();
    releaseReply();
    emit dloadFail();
}

void DownloadManager::releaseReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
}

// Closing and removing gigabytes written takes a second or more: the file goes on a thread of
// its own.
void DownloadManager::dropOutput()
{
    waitForSync();
    if (m_fileOutput)
        m_fileOutput->cancelWriting();
    releaseInBackground(std::move(m_fileOutput));
}

QString DownloadManager::sizeText(qint64 bytes)
{
    if (bytes < kKiB)
        return QStringLiteral("%1 bytes").arg(number(static_cast<double>(bytes)));
    if (bytes < kMiB)
        return QStringLiteral("%1 Kb").arg(number(static_cast<double>(bytes) / kKiB));
    if (bytes < kGiB)
        return QStringLiteral("%1 Mb").arg(number(static_cast<double>(bytes) / kMiB));
    return QStringLiteral("%1 Gb").arg(number(static_cast<double>(bytes) / kGiB));
}

QString DownloadManager::speedText(double bytesPerSecond)
{
    const QString second = text("LAB_UNIT_SECOND");
    if (bytesPerSecond < 1024.0)
        return QStringLiteral("%1 bytes / %2").arg(number(bytesPerSecond), second);
    if (bytesPerSecond < 1048576.0)
        return QStringLiteral("%1 KB / %2").arg(number(bytesPerSecond / 1024), second);
    return QStringLiteral("%1 MB / %2").arg(number(bytesPerSecond / 1048576), second);
}

QString DownloadManager::timeLeftText(int seconds)
{
    if (seconds <= 0)
        return text("LAB_UPLOAD_COMPLETE");
    const QString hours = QStringLiteral(" %1 ") + text("LAB_UNIT_HOUR");
    const QString minutes = QStringLiteral(" %1 ") + text("LAB_UNIT_MIMUTE");
    const QString secondsText = QStringLiteral(" %1 ") + text("LAB_UNIT_SECOND");
    QString left = text("LAB_REAMIN");
    if (seconds < 60)
        return left + secondsText.arg(seconds);
    if (seconds >= 3600) {
        left += hours.arg(seconds / 3600);
        if ((seconds % 3600) / 60 > 0)
            left += minutes.arg((seconds % 3600) / 60);
    } else {
        left += minutes.arg(seconds / 60);
    }
    if (seconds % 60 > 0)
        left += secondsText.arg(seconds % 60);
    return left;
}
