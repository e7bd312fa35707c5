#include "online/DlgDownloadMessageBox.h"

#include "ui_DlgDownloadMessageBox.h"

#include "online/BackgroundRelease.h"
#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"
#include "online/InstallerCopy.h"
#include "online/InstallerSignature.h"
#include "online/InstallerStart.h"
#include "online/StoppableReader.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/Region.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"
#include "widgets/ModalRun.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QThread>

namespace {

Q_LOGGING_CATEGORY(lcDownloadDialog, "ordwell.online.download", QtInfoMsg)

// Archives and disk images are handed to the desktop, which opens them; the program runs none.
bool isArchive(const QString& filePath)
{
    const QString suffix = QFileInfo(filePath).suffix();
    return suffix == QLatin1String("zip") || suffix == QLatin1String("dmg") || suffix == QLatin1String("pkg");
}

QUrl signatureUrlOf(QUrl url)
{
    url.setPath(url.path(QUrl::FullyEncoded) + QStringLiteral(".minisig"), QUrl::StrictMode);
    return url;
}

}  // namespace

DlgDownloadMessageBox::DlgDownloadMessageBox(QWidget* parent, QUrl downloadUrl, QUrl mirrorUrl)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgDownloadMessageBox>())
    , m_downloadUrl(std::move(downloadUrl))
    , m_mirrorUrl(std::move(mirrorUrl))
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    m_ui->btnClose->setStyleSheet(DialogStyle::windowCloseButton());
    m_ui->lblTitle->setText(uiText(this, "LAB_FW_DOWNLOADING"));
    m_ui->lblDownloadStatus->setText(uiText(this, "LAB_FW_DOWNLOADING"));
    m_ui->labelInstallerInfo->setText(uiText(this, "LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED"));
    m_ui->btnCancel->setText(uiText(this, "LAB_BTN_CANCEL"));
    setWindowTitle(uiText(this, "LAB_FW_DOWNLOADING"));
    startDownload();
}

DlgDownloadMessageBox::~DlgDownloadMessageBox()
{
    abortSignature();
    abandonCheck();
    // Asked to stop, the check ends within a block.
    if (m_check)
        m_check->wait();
    if (m_downloadManager)
        m_downloadManager->deleteLater();
}

void DlgDownloadMessageBox::setIsApp(bool isApp)
{
    m_isApp = isApp;
}

void DlgDownloadMessageBox::setRelease(const QString& version, const QString& replaces)
{
    m_releaseVersion = version;
    m_replacedVersion = replaces;
}

void DlgDownloadMessageBox::setShowAutoCloseNotice(bool show)
{
    m_showAutoCloseNotice = show;
    if (m_complete)
        m_ui->labelInstallerInfo->setVisible(show);
}

void DlgDownloadMessageBox::startDownload()
{
    m_ui->btnRefresh->hide();
    m_ui->labelDownloadLeftTime->show();
    m_ui->labelInstallerInfo->hide();
    const QString folder = DownloadTarget::downloadFolder();
    m_chosenUrl = getCountryCode() == QLatin1String("cn") ? m_mirrorUrl : m_downloadUrl;
    if (const std::optional<QString> name = DownloadTarget::fileNameOf(m_chosenUrl)) {
        m_filePath = QDir(folder).absoluteFilePath(*name);
        m_fileName = QFileInfo(m_filePath).fileName();
    }
    m_ui->labelDownloadPath->setText(uiText(this, "LAB_FILELOCATION") + QStringLiteral(" : ") + folder);
    m_ui->labelDownloadFileName->setText(uiText(this, "LAB_PLUGIN_TITLE") + QStringLiteral(" : ") + m_fileName);
    // Only a regular file counts as downloaded: a folder of that name is no installer, and a
    // link could point anywhere (the manager refuses it).
    const QFileInfo existing(m_filePath);
    if (!m_filePath.isEmpty() && !existing.isSymLink() && existing.isFile()) {
        m_ui->progressBarPercent->setValue(100);
        m_ui->labelDownloadPercent->setText(QStringLiteral("100 %"));
        showComplete();
        return;
    }
    startManager();
}

void DlgDownloadMessageBox::startManager()
{
    stopManager();
    m_downloadManager = new DownloadManager();
    m_downloadManager->append(m_chosenUrl);
    connect(m_downloadManager, &DownloadManager::dloadFinished, this, &DlgDownloadMessageBox::downloadFinish);
    connect(m_downloadManager, &DownloadManager::dloadFail, this, &DlgDownloadMessageBox::downloadFail);
    connect(m_downloadManager, &DownloadManager::dloadInfo, this, &DlgDownloadMessageBox::downloadInfo);
}

void DlgDownloadMessageBox::stopManager()
{
    if (!m_downloadManager)
        return;
    m_downloadManager->downloadStop();
    m_downloadManager->deleteLater();
    m_downloadManager = nullptr;
}

void DlgDownloadMessageBox::showComplete()
{
    m_complete = true;
    m_ui->btnCancel->setText(uiText(this, "LAB_BTN_INSTALL"));
    m_ui->lblTitle->setText(uiText(this, "LAB_DOWNLOAD_FIN"));
    m_ui->lblDownloadStatus->setText(uiText(this, "LAB_DOWNLOAD_FIN"));
    m_ui->labelDownloadLeftTime->hide();
    m_ui->labelInstallerInfo->setVisible(m_showAutoCloseNotice);
}

void DlgDownloadMessageBox::showFailed()
{
    // A busy bar, left from a report without a length, would say the download goes on.
    m_ui->progressBarPercent->setRange(0, 100);
    m_ui->labelDownloadLeftTime->setText(uiText(this, "LAB_DOWNLOAD_FAILED"));
    m_ui->labelDownloadLeftTime->show();
    m_ui->btnRefresh->show();
}

void DlgDownloadMessageBox::downloadFinish()
{
    m_downloadedHere = true;
    m_ui->progressBarPercent->setRange(0, 100);
    m_ui->progressBarPercent->setValue(100);
    m_ui->labelDownloadPercent->setText(QStringLiteral("100 %"));
    showComplete();
    DelegateGoogleAnalyticsV4::instance()->logEvent(
        m_isApp ? AnalyticsKeys::CheckAppDownloadCount : AnalyticsKeys::CheckFwDownloadCount, {});
}

void DlgDownloadMessageBox::downloadFail()
{
    showFailed();
}

void DlgDownloadMessageBox::downloadInfo(int percent, QString /*speedUnit*/, QString leftTime,
                                         QString /*receivedFileSize*/, QString /*totalFileSize*/)
{
    const bool lengthKnown = percent != DownloadManager::kUnknownPercent;
    // A busy bar while the server gives no length.
    m_ui->progressBarPercent->setRange(0, lengthKnown ? 100 : 0);
    m_ui->progressBarPercent->setValue(lengthKnown ? percent : 0);
    m_ui->labelDownloadPercent->setText(lengthKnown ? QStringLiteral("%1 %").arg(percent) : QString());
    m_ui->labelDownloadLeftTime->setText(leftTime);
    m_ui->btnRefresh->hide();
}

void DlgDownloadMessageBox::on_btnRefresh_clicked()
{
    startManager();
}

void DlgDownloadMessageBox::on_btnClose_clicked()
{
    done(0);
}

void DlgDownloadMessageBox::on_btnCancel_clicked()
{
    if (m_complete)
        return install();
    done(0);
}

void DlgDownloadMessageBox::done(int result)
{
    stopManager();
    abortSignature();
    abandonCheck();
    delete m_endWait;
    QDialog::done(m_started ? 1 : result);
}

void DlgDownloadMessageBox::abortSignature()
{
    delete m_signatureTimeLimit;
    QNetworkReply* reply = m_signatureReply;
    if (!reply)
        return;
    m_signatureReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_installing = false;
}

void DlgDownloadMessageBox::install()
{
    if (m_installing)
        return;
    m_installing = true;
    DelegateGoogleAnalyticsV4::instance()->logEvent(
        m_isApp ? AnalyticsKeys::CheckAppInstallCount : AnalyticsKeys::CheckFwInstallCount, {});
    if (isArchive(m_filePath)) {
        (void)QDesktopServices::openUrl(QUrl::fromLocalFile(m_filePath));
        return endAfterInstall();
    }
    if (InstallerSignature::publicKey().isEmpty()) {
        qCWarning(lcDownloadDialog) << "no public key is built in: the installer is not started";
        return refuseInstall(false);
    }
    QNetworkRequest request(signatureUrlOf(m_chosenUrl));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_signatureNetwork.get(request);
    m_signatureReply = reply;
    // The abort ends the reply with an error: the failed state.
    m_signatureTimeLimit = ProgramTime::current().startSingleShot(kSignatureTimeLimitMs, this, [this] {
        m_signatureTimeLimit = nullptr;
        if (QNetworkReply* running = m_signatureReply)
            running->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kSignatureLimitBytes || total > kSignatureLimitBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        m_signatureReply = nullptr;
        delete m_signatureTimeLimit;
        const bool fetched = reply->error() == QNetworkReply::NoError
                          && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        if (!fetched) {
            qCWarning(lcDownloadDialog) << "no signature for the installer:" << reply->errorString();
            return refuseInstall(false);
        }
        verifyAndStart(reply->readAll());
    });
}

// What is checked is a private copy, and the copy is what starts. The copy and its check run
// on a thread of their own: an installer takes seconds to copy and hash. Once the dialog has
// used the copy, or has gone, the copy (gigabytes of memory, maybe) is freed off this thread.
void DlgDownloadMessageBox::verifyAndStart(const QByteArray& signatureText)
{
    auto checked = std::make_shared<CheckedCopy>();
    m_checkStop = std::stop_source();
    const InstallerSignature::Release release{m_fileName, m_releaseVersion, m_replacedVersion};
    QThread* check = QThread::create([checked, filePath = m_filePath, release, signatureText, stop = m_checkStop.get_token()] {
        checked->copy = InstallerCopy::make(filePath, stop);
        if (!checked->copy)
            return;
        StoppableReader copy(checked->copy->file(), stop);
        checked->verdict = InstallerSignature::verifyFile(copy, release, signatureText);
    });
    m_check = check;
    connect(check, &QThread::finished, this, [this, checked, signatureText] {
        m_check = nullptr;
        startChecked(*checked, signatureText);
    });
    connect(check, &QThread::finished, check, [checked] { releaseInBackground(std::move(checked->copy)); });
    connect(check, &QThread::finished, check, &QObject::deleteLater);
    check->start();
}

void DlgDownloadMessageBox::startChecked(const CheckedCopy& checked, const QByteArray& signatureText)
{
    if (!checked.copy)
        return refuseInstall(false);
    if (checked.verdict != InstallerSignature::Verdict::Verified) {
        qCWarning(lcDownloadDialog) << "the installer's signature does not verify:" << static_cast<int>(checked.verdict);
        return refuseInstall(checked.verdict != InstallerSignature::Verdict::NoKey);
    }
    if (!InstallerStart::start(*checked.copy, m_filePath, signatureText)) {
        qCWarning(lcDownloadDialog) << "the installer could not be started";
        return refuseInstall(false);
    }
    endAfterInstall();
}

// A check still running when the dialog ends starts nothing, and stops.
void DlgDownloadMessageBox::abandonCheck()
{
    if (!m_check)
        return;
    m_check->disconnect(this);
    m_checkStop.request_stop();
    m_installing = false;
}

// The failed state: the failure text and the retry button. A file that failed its check is
// removed only when this dialog downloaded it: one that was there before is left as it is.
void DlgDownloadMessageBox::refuseInstall(bool failedCheck)
{
    m_installing = false;
    if (failedCheck && m_downloadedHere)
        QFile::remove(m_filePath);
    m_complete = false;
    m_ui->btnCancel->setText(uiText(this, "LAB_BTN_CANCEL"));
    m_ui->labelInstallerInfo->hide();
    showFailed();
}

// The notice has told the user that the program closes for the installer: from here on the
// caller's close belongs to the outcome, whatever happens to the page meanwhile.
void DlgDownloadMessageBox::endAfterInstall()
{
    m_started = true;
    if (m_showAutoCloseNotice)
        ModalRun::markOutcomeBegun(this);
    m_endWait = ProgramTime::current().startSingleShot(kEndAfterInstallMs, this, [this] {
        m_endWait = nullptr;
        done(1);
    });
}
