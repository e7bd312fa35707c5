#pragma once

#include "services/FirmwareProduct.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;

// The client of the maker's software web service: each query posts the product's form and
// answers once, with the newest release for the user's region that is newer than the version
// the caller has (requestLatestFW or requestLatestApp), or not at all when the reply fails.
// Queries may overlap; each answer carries its own query's current version. GUI thread.
class SoftwareInfoApi : public QObject {
    Q_OBJECT

public:
    // The service's JSON lists a few releases; a reply over this is a failed query.
    static constexpr qint64 kReplyLimitBytes = 256 * 1024;

    explicit SoftwareInfoApi(QObject* parent = nullptr);
    // Replies still running are aborted and never answered.
    ~SoftwareInfoApi() override;

    void getLatestApp(QString currentVersion);
    // The firmware query of one product; the answer comes by requestLatestFW.
    void getLatestFW(FirmwareProduct product, QString currentVersion);
    // The firmware queries by model, each of its model's product.
    void getLatestFW_VX48G2(QString currentVersion);
    void getLatestFW_VX48(QString currentVersion);
    void getLatestFW_VX48Pro(QString currentVersion);
    void getLatestFW_VX85(QString currentVersion);
    void getLatestFW_VX17(QString currentVersion);
    void getLatestFW_VX19(QString currentVersion);
    void getLatestFW_VX16DUO1(QString currentVersion);
    void getLatestFW_VX18(QString currentVersion);
    void getLatestFW_VX92(QString currentVersion);
    void getLatestFW_VX62(QString currentVersion);
    void getLatestFW_VX62G2(QString currentVersion);
    void getLatestFW_VX64(QString currentVersion);
    void getLatestFW_VX64PRO(QString currentVersion);
    void getLatestFW_VX27(QString currentVersion);
    void getLatestFW_VX29(QString currentVersion);
    void getLatestFW_VX83(QString currentVersion);
    void getLatestFW_VX83V2(QString currentVersion);
    void getLatestFW_VX46G2(QString currentVersion);
    void getLatestFW_NQ24(QString currentVersion);
    void getLatestFW_NQ24G2(QString currentVersion);
    void getLatestFW_KM65(QString currentVersion);
    void getLatestFW_KM87(QString currentVersion);
    void getLatestFW_HZ40G2(QString currentVersion);

    // Aborts the queries still running: none of them answers, for an owner that is going.
    void cancelQueries();

    static std::int64_t versionToNumber(const QString& version);
    // Where the queries go now: the test server over http while the settings ask for it,
    // else the shipped service.
    static QUrl serviceUrl();

signals:
    void requestLatestApp(bool haveLatest, QStringList info);
    void requestLatestFW(bool haveLatest, QStringList info);

private:
    void queryLatestApp(const QString& currentVersion);
    void queryLatestFW(const QString& productId, const QString& currentVersion);
    void queryLatestFWCategory10(const QString& productId, const QString& currentVersion);
    void postForm(const QByteArray& body, const QString& kind, const QString& currentVersion);
    void onReplyFinished(QNetworkReply* reply, const QString& kind, const QString& currentVersion);
    void parseSoftwareInfo(const QByteArray& body, const QString& kind, const QString& currentVersion);

    QNetworkAccessManager* m_network = nullptr;
};

// True when the public site or else the maker's server answers; blocks in local event loops
// for up to two probes of 3500 ms, so the caller must expect re-entry.
bool isOnline();
