#pragma once

#include "online/KytSystemInfoV4Thread.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class DlgFeedbackMessageBox;
class PageTimer;
class QNetworkAccessManager;
class QNetworkReply;
class ZipThread;

namespace Ui {
class DlgFeedback;
}

// The feedback form: a category, the matter, a name and an e-mail address, optionally the
// PC's description and the packed troubleshooting logs, sent as one form-encoded POST to the
// maker's support service. From its opening it gathers, in the background, the system
// information, a USB tree report and the archive to attach. Shown modeless. Each Submit
// sends anew, with a sending box of its own that its answer closes; a request that is not
// answered in time fails, and one still on its way when the form ends ends with it.
class DlgFeedback : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPackUsbDelayMs = 10000;
    static constexpr int kPackLogDelayMs = 12000;
    static constexpr int kPercentageTickMs = 100;
    static constexpr qint64 kAttachmentLimitBytes = 5242880;

    explicit DlgFeedback(QWidget* parent = nullptr, QString modelName = {}, QString portName = {},
                         QString fwVersion = {}, bool hasDebugLog = true);
    // Waits for the system-information thread.
    ~DlgFeedback() override;

    bool isInputValid() const;
    static QString getCountryName();
    QString getDeviceParamString() const;
    // The request's form body, items in their fixed order.
    QByteArray requestBody();
    static bool isSupportedFile(const QString& path);
    // An allowed suffix and at most kAttachmentLimitBytes; a missing file counts as empty.
    static bool passesAttachmentCheck(const QString& path);
    // The file's suffix in lower case, a comma, and its Base64 text percent-encoded.
    static QString getUploadFileString(const QString& path);
    QString getLogFolderName() const;
    QString uploadFilePath() const { return m_uploadFilePath; }
    // The private folder the archives are written into.
    QString archiveFolder() const { return m_archiveFolder.path(); }

    // Ends the requests still on their way, with their sending boxes, before the form goes.
    void done(int result) override;

public slots:
    void onUploadPercentage();

private:
    void buildForm();
    void onCategoryChanged(int index);
    void updateSendButton();
    void sendFeedback();
    void onReplyFinished(QNetworkReply* reply);
    void endRequests();
    void onCloseRequested();
    void collectUsbData();
    void packUsbData();
    void collectLogData();
    void pack(const QString& sourceFolder);
    void onAttachmentPacked();
    DlgFeedbackMessageBox* newMessageBox(int state);

    QString m_modelName;
    QString m_portName;
    QString m_fwVersion;
    QString m_uploadFilePath;
    bool m_hasDebugLog;
    std::unique_ptr<Ui::DlgFeedback> m_ui;
    PageTimer* m_progressTimer = nullptr;
    int m_progress = 0;
    QNetworkAccessManager* m_networkManager = nullptr;
    KytSystemInfoV4Thread m_systemInfoThread;
    // Each request on its way and its sending box, which its answer alone closes.
    QHash<QNetworkReply*, QPointer<DlgFeedbackMessageBox>> m_sendingBoxes;
    // On Linux the temporary folder is shared between users: the archives go into one of
    // the dialog's own, readable by the owner only.
    QTemporaryDir m_archiveFolder;
    // The packing under way or just ended; a dialog destroyed meanwhile interrupts it before
    // its folder goes.
    std::unique_ptr<ZipThread> m_zipThread;
};
