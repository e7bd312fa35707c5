#pragma once

#include "online/InstallerSignature.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <stop_token>

class DownloadManager;
class InstallerCopy;
class QNetworkReply;
class QThread;

namespace Ui {
class DlgDownloadMessageBox;
}

// Downloads an installer or firmware updater into the Downloads folder with progress, cancel
// and retry, and on Install opens an archive or starts the file once its signature verifies
// and names the release offered (setRelease): without one, no file starts.
// Run modally: 1 (3500 ms after the file was opened or started), 0 after cancel or close.
// The download starts at construction, from the mirror address for region "cn", else from
// the download address; retries use the same address, so Install finds the same file.
// However the dialog ends, nothing it started goes on: the transfer and the signature fetch
// are aborted, the installer's check stops at its next block, and no installer starts after
// its end.
class DlgDownloadMessageBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int kEndAfterInstallMs = 3500;
    // A .minisig file is a few hundred bytes; anything far larger is no signature.
    static constexpr qint64 kSignatureLimitBytes = 8192;
    // A signature server that does not answer in time leaves the install refused.
    static constexpr int kSignatureTimeLimitMs = 30000;

    DlgDownloadMessageBox(QWidget* parent, QUrl downloadUrl, QUrl mirrorUrl);
    ~DlgDownloadMessageBox() override;

    // Selects the usage events of an application installer.
    void setIsApp(bool isApp);
    // The version offered, which the signature must name, and the version it replaces (the
    // program's own for its installer, the device's firmware for an updater), which the
    // release must be newer than.
    void setRelease(const QString& version, const QString& replaces);
    void setShowAutoCloseNotice(bool show);

    // Every end (Cancel, close, Escape, the end after the start) comes here. Once an installer
    // has started the result is 1 however the dialog ends, so the caller closes the program.
    void done(int result) override;

public slots:
    void downloadFinish();
    void downloadFail();
    void downloadInfo(int percent, QString speedUnit, QString leftTime, QString receivedFileSize,
                      QString totalFileSize);

private slots:
    void on_btnCancel_clicked();
    void on_btnClose_clicked();
    void on_btnRefresh_clicked();

private:
    void startDownload();
    void startManager();
    void showComplete();
    void showFailed();
    void install();
    struct CheckedCopy {
        std::unique_ptr<InstallerCopy> copy;
        InstallerSignature::Verdict verdict = InstallerSignature::Verdict::Unreadable;
    };
    void verifyAndStart(const QByteArray& signatureText);
    void startChecked(const CheckedCopy& checked, const QByteArray& signatureText);
    void abandonCheck();
    void refuseInstall(bool failedCheck);
    void endAfterInstall();
    void stopManager();
    void abortSignature();

    std::unique_ptr<Ui::DlgDownloadMessageBox> m_ui;
    QUrl m_downloadUrl;
    QUrl m_mirrorUrl;
    QUrl m_chosenUrl;
    QString m_fileName;
    QString m_filePath;
    QString m_releaseVersion;  // empty until set: no signature names it
    QString m_replacedVersion;
    bool m_complete = false;
    bool m_showAutoCloseNotice = true;
    bool m_isApp = false;
    bool m_installing = false;
    bool m_downloadedHere = false;  // the file at m_filePath came from this dialog's download
    bool m_started = false;  // the file was opened or started
    QPointer<DownloadManager> m_downloadManager;
    QNetworkAccessManager m_signatureNetwork;
    QPointer<QNetworkReply> m_signatureReply;
    QPointer<QObject> m_signatureTimeLimit;
    QPointer<QObject> m_endWait;
    QPointer<QThread> m_check;  // the copy and check of the installer, while it runs
    std::stop_source m_checkStop;  // asked when the dialog ends: the check stops at its next block
};
