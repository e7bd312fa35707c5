#pragma once

#include "platform/ModuleInfoApi.h"

#include <QJsonArray>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace Torvane {
class AssetManager;
}

namespace Ui {
class WidgetSoftwareUpgrade;
}

// The software panel of every settings page: this application, Flowdesk and its OBS Studio
// plug-in, each with its installed version, a "Check for Updates" button and a mark shown
// while a newer release exists. init queries all three silently; a button queries again and
// shows the result, offers the update, downloads and starts the installer, and asks the host
// page to close the application once this application's own installer has started.
class WidgetSoftwareUpgrade : public QWidget {
    Q_OBJECT

public:
    explicit WidgetSoftwareUpgrade(QWidget* parent = nullptr);
    ~WidgetSoftwareUpgrade() override;

    // Runs init once; a second call does nothing.
    void initialize();
    void retranslate();
    void querySoftwareUpdate(Torvane::ObsProduct product, bool showResult);
    // Part by part, a missing part or one that is no number counting 0.
    static bool isNewerVersion(const QString& candidate, const QString& current);

signals:
    void requestLatestApp(bool haveLatest, QString version, QString url, QString desc, Torvane::ObsProduct product);
    void notifySettingUpgradeTip(bool show);
    void notifyUpgradeApp();

public slots:
    void onResultLatestApp(bool haveLatest, QString version, QString url, QString desc, Torvane::ObsProduct product);

private:
    void init();
    void readInstalledVersions();
    void onInfoFound(Torvane::ObsProduct product, const QJsonArray& releases);
    void onUpdateButton(Torvane::ObsProduct product, const char* logLine);
    // False when the page was released while a dialog ran: nothing of it is touched after.
    bool offerUpdate(const QString& version, const QString& url, const QString& desc, Torvane::ObsProduct product);
    void setProductFlag(Torvane::ObsProduct product, bool hasNew);
    QString currentVersionOf(Torvane::ObsProduct product) const;
    static QString versionLabel(const QString& version);

    std::unique_ptr<Ui::WidgetSoftwareUpgrade> m_ui;
    Torvane::ModuleInfoApi m_moduleInfoApi;
    std::unique_ptr<Torvane::AssetManager> m_assetManager;
    QString m_currentOrdwlVersion;
    QString m_currentFDVersion;
    QString m_currentFDPlugVersion;
    bool m_hasNewApp = false;
    bool m_hasNewFD = false;
    bool m_hasNewFDPlug = false;
    bool m_showResult = false;
    bool m_initialized = false;
};
