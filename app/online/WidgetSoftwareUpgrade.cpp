/*
 * Compares the installed versions of three products with the published releases and marks the ones
 * that can be updated. The first initialize reads the versions, connects the signals and starts
 * three silent queries; a button starts a query that also shows its result. Both kinds take the
 * same path: onInfoFound picks a release and emits requestLatestApp, and onResultLatestApp sets
 * the product's flag and mark and, if m_showResult is set, opens the dialogs. The dialogs run
 * nested, so a failed answer from them ends the handler before the panel is used again.
 */
#include "online/WidgetSoftwareUpgrade.h"

#include "ui_WidgetSoftwareUpgrade.h"

#include "OrdwellVersion.h"
#include "online/DlgDownloadMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/ReleaseVersion.h"
#include "online/SoftwareInfoApi.h"
#include "platform/AssetManager.h"
#include "platform/SoftwareInfoPrivate.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/Region.h"
#include "widgets/ModalRun.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcSoftwareUpgrade, "ordwell.online.upgrade", QtInfoMsg)

}  // namespace

WidgetSoftwareUpgrade::WidgetSoftwareUpgrade(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WidgetSoftwareUpgrade>())
{
    m_ui->setupUi(this);
    // The marks stay hidden until a query reports a newer release.
    m_ui->imgUpdateAppTip->hide();
    m_ui->imgUpdateAppTip_2->hide();
    m_ui->imgUpdateAppTip_3->hide();
}

// Both unique_ptr members point to types the header only declares, so the destructor has to stand
// where they are complete.
WidgetSoftwareUpgrade::~WidgetSoftwareUpgrade() = default;

void WidgetSoftwareUpgrade::initialize()
{
    // Without this guard a second call would connect the buttons and signals again, and one click
    // would start two queries.
    if (m_initialized)
        return;
    m_initialized = true;
    init();
}

void WidgetSoftwareUpgrade::init()
{
    m_currentOrdwlVersion = QString::fromLatin1(kOrdwellVersion);
    m_ui->labelSoftwareVersion->setText(versionLabel(m_currentOrdwlVersion));
    // Set before the first query below, so that the silent queries already run with it.
    m_moduleInfoApi.setDebugEnabled(CommonSettingManager::instance()->isTestServer());
    // readInstalledVersions asks this manager, so it must exist and have been given the program's
    // folder first.
    m_assetManager = std::make_unique<Torvane::AssetManager>(nullptr, nullptr);
    m_assetManager->init(QCoreApplication::applicationDirPath());
    readInstalledVersions();
    // Only an empty version becomes "N/A". One that is present but not readable as a version is
    // still shown, though its button is disabled below.
    m_ui->labelFDVersion->setText(m_currentFDVersion.isEmpty() ? QStringLiteral("N/A") : versionLabel(m_currentFDVersion));
    m_ui->labelFDPlugVersion->setText(m_currentFDPlugVersion.isEmpty() ? QStringLiteral("N/A")
                                                                       : versionLabel(m_currentFDPlugVersion));
    // A product not installed, or one whose version cannot be read, has no version a release
    // could update: its button offers nothing to press rather than saying it is up to date.
    m_ui->btnFDUpdate->setEnabled(ReleaseVersion::isReadable(m_currentFDVersion));
    m_ui->btnFDPlugUpdate->setEnabled(ReleaseVersion::isReadable(m_currentFDPlugVersion));
    // This connection and the next are made before the queries start, or an early answer would
    // reach nobody.
    connect(this, &WidgetSoftwareUpgrade::requestLatestApp, this, &WidgetSoftwareUpgrade::onResultLatestApp);
    // infoFound comes from the library's worker threads: the panel as context moves the call
    // into the panel's thread.
    connect(&m_moduleInfoApi, &Torvane::ModuleInfoApi::infoFound, this, &WidgetSoftwareUpgrade::onInfoFound);
    // With false these queries set marks and the host's tip but open no dialog.
    querySoftwareUpdate(Torvane::Ordwell, false);
    querySoftwareUpdate(Torvane::Flowdesk, false);
    querySoftwareUpdate(Torvane::FlowdeskObsPlugin, false);
    connect(m_ui->btnSoftwareUpdate, &QPushButton::clicked, this,
            [this] { onUpdateButton(Torvane::Ordwell, "btnSoftwareUpdate click!!!"); });
    connect(m_ui->btnFDUpdate, &QPushButton::clicked, this,
            [this] { onUpdateButton(Torvane::Flowdesk, "btnFDUpdate click!!!"); });
    connect(m_ui->btnFDPlugUpdate, &QPushButton::clicked, this,
            [this] { onUpdateButton(Torvane::FlowdeskObsPlugin, "btnFDPlugUpdate click!!!"); });
}

// Fills the versions of Flowdesk and its plug-in from the asset manager; this application's own
// version is the built-in constant that init has already stored.
void WidgetSoftwareUpgrade::readInstalledVersions()
{
    const QByteArray appName = Torvane::ModuleInfoApi::findSpec(Torvane::Ordwell).moduleName;
    const QByteArray flowdeskName = Torvane::ModuleInfoApi::findSpec(Torvane::Flowdesk).moduleName;
    const QByteArray pluginName = Torvane::ModuleInfoApi::findSpec(Torvane::FlowdeskObsPlugin).moduleName;
    // The arguments of a debug line are evaluated only when its category has debug output on, so
    // no later step may depend on these calls.
    qCDebug(lcSoftwareUpgrade) << "isKytApp" << m_assetManager->isKytApp(appName) << m_assetManager->isKytApp(flowdeskName)
                               << "isObsPlugin" << m_assetManager->isObsPlugin(pluginName);
    for (const QByteArray& name : {appName, flowdeskName, pluginName}) {
        const Torvane::AssetSpec asset = m_assetManager->spec(name);
        qCDebug(lcSoftwareUpgrade) << "asset" << asset.moduleName << asset.version << asset.folder;
    }
    m_currentFDVersion = m_assetManager->version(flowdeskName);
    m_currentFDPlugVersion = m_assetManager->version(pluginName);
    qCDebug(lcSoftwareUpgrade) << "versions" << m_currentOrdwlVersion << m_currentFDVersion << m_currentFDPlugVersion;
}

// Checks the connection first, so that being offline gives the network message instead of a query.
// The local flag is captured by reference and read only after run has returned; when run answers
// false, the handler ends without using the panel.
void WidgetSoftwareUpgrade::onUpdateButton(Torvane::ObsProduct product, const char* logLine)
{
    qCDebug(lcSoftwareUpgrade) << logLine;
    bool online = false;
    if (!ModalRun::run(this, [&online] { online = isOnline(); }))
        return;
    if (online)
        return querySoftwareUpdate(product, true);
    auto* box = new DlgNetworkMessageBox(this);
    box->setNetworkError();
    box->show();
}

void WidgetSoftwareUpgrade::querySoftwareUpdate(Torvane::ObsProduct product, bool showResult)
{
    qCDebug(lcSoftwareUpgrade) << "WidgetSoftwareUpgrade::querySoftwareUpdate()";
    // The answer arrives through infoFound, which carries no such flag, so the panel keeps it
    // until onResultLatestApp reads it.
    m_showResult = showResult;
    m_moduleInfoApi.downloadLatestInfo(product, 3, {});
}

void WidgetSoftwareUpgrade::onInfoFound(Torvane::ObsProduct product, const QJsonArray& releases)
{
    const QString region = getCountryCode();
    qCDebug(lcSoftwareUpgrade) << "infoFound" << Torvane::ModuleInfoApi::findSpec(product).moduleName << releases.size();
    const QString current = currentVersionOf(product);
    for (const QJsonValue& element : releases) {
        const Torvane::SoftwareInfo release = Torvane::SoftwareInfoPrivate::fromJson(element.toObject());
        const bool shown = Torvane::SoftwareInfoPrivate::visible(release, QString());
        const QString url = region == QLatin1String("cn") ? release.mirrorUrl : release.globalUrl;
        qCDebug(lcSoftwareUpgrade) << "version" << release.version << "visible" << shown << "country"
                                   << release.countries << "url" << url << release.releaseDate;
        // The country match is case-sensitive: a release listing "US" is passed over for the
        // region "us".
        if (shown && isNewerVersion(release.version, current) && release.countries.contains(region, Qt::CaseSensitive)) {
            // Full encoding makes the address plain ASCII, a space becoming %20, before it travels
            // on as a string.
            emit requestLatestApp(true, release.version, QUrl(url).toString(QUrl::FullyEncoded), release.description,
                                  product);
            return;
        }
    }
    // An empty array ends here as well. The answer is sent even without a release, because it is
    // what clears an earlier mark.
    emit requestLatestApp(false, QString(), QString(), QString(), product);
}

void WidgetSoftwareUpgrade::onResultLatestApp(bool haveLatest, QString version, QString url, QString desc,
                                              Torvane::ObsProduct product)
{
    qCDebug(lcSoftwareUpgrade) << "App latest" << haveLatest << "version" << version << "url" << url;
    if (haveLatest) {
        // A silent query skips the offer and goes straight to the mark. After an offer the mark is
        // set whether the user accepted or declined.
        if (m_showResult && !offerUpdate(version, url, desc, product))
            return;
        setProductFlag(product, true);
        qCDebug(lcSoftwareUpgrade) << "send notifySettingUpgradeTip true";
        emit notifySettingUpgradeTip(true);
        return;
    }
    if (m_showResult) {
        auto* box = new DlgNetworkMessageBox(this);
        box->setNoUpdateRequired();
        box->show();
    }
    setProductFlag(product, false);
    // The host's tip stands for all three products. If Flowdesk still has a newer release, an
    // up-to-date plug-in clears its own mark only and the tip stays.
    if (!m_hasNewApp && !m_hasNewFD && !m_hasNewFDPlug) {
        qCDebug(lcSoftwareUpgrade) << "send notifySettingUpgradeTip false";
        emit notifySettingUpgradeTip(false);
    }
}

// The note and the closing request follow the product being installed, not the last button
// pressed: only this application's installer needs the application closed.
bool WidgetSoftwareUpgrade::offerUpdate(const QString& version, const QString& url, const QString& desc,
                                        Torvane::ObsProduct product)
{
    // Counted once an update is offered, so a check that finds nothing newer adds nothing.
    DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::CheckAppUpdateCount, {});
    auto* question = new DlgNewVersionMessageBox(this);
    question->setContent(version, desc);
    const std::optional<int> accepted = ModalRun::execOnce(question);
    // No value means the page is gone and gives false. Any answer other than 1 declines the update
    // but gives true, since the caller may go on using the page.
    if (!accepted)
        return false;
    if (*accepted != 1)
        return true;
    const bool isThisApplication = product == Torvane::Ordwell;
    auto* download = new DlgDownloadMessageBox(this, QUrl(url), QUrl(url));
    download->setShowAutoCloseNotice(isThisApplication);
    download->setIsApp(true);
    download->setRelease(version, currentVersionOf(product));
    const std::optional<int> result = ModalRun::exec(download);
    if (!result)
        return false;
    if (*result == 1 && isThisApplication)
        emit notifyUpgradeApp();
    return true;
}

// Changes a product's flag and its mark together: the user sees the mark, while onResultLatestApp
// tests the flags before it clears the shared tip.
void WidgetSoftwareUpgrade::setProductFlag(Torvane::ObsProduct product, bool hasNew)
{
    switch (product) {
    case Torvane::Ordwell:
        m_hasNewApp = hasNew;
        m_ui->imgUpdateAppTip->setVisible(hasNew);
        break;
    case Torvane::Flowdesk:
        m_hasNewFD = hasNew;
        m_ui->imgUpdateAppTip_2->setVisible(hasNew);
        break;
    case Torvane::FlowdeskObsPlugin:
        m_hasNewFDPlug = hasNew;
        m_ui->imgUpdateAppTip_3->setVisible(hasNew);
        break;
    }
}

// A product other than the two Flowdesk ones gets this application's version.
QString WidgetSoftwareUpgrade::currentVersionOf(Torvane::ObsProduct product) const
{
    if (product == Torvane::FlowdeskObsPlugin)
        return m_currentFDPlugVersion;
    if (product == Torvane::Flowdesk)
        return m_currentFDVersion;
    return m_currentOrdwlVersion;
}

bool WidgetSoftwareUpgrade::isNewerVersion(const QString& candidate, const QString& current)
{
    return ReleaseVersion::isNewer(candidate, current);
}

// retranslateUi writes the form's own texts into the labels again, so the two run-time versions,
// "N/A" included, are saved before it and put back after. This application's version is rebuilt
// from the constant, which also works before init has run.
void WidgetSoftwareUpgrade::retranslate()
{
    const QString flowdesk = m_ui->labelFDVersion->text();
    const QString plugin = m_ui->labelFDPlugVersion->text();
    m_ui->retranslateUi(this);
    m_ui->labelSoftwareVersion->setText(versionLabel(QString::fromLatin1(kOrdwellVersion)));
    m_ui->labelFDVersion->setText(flowdesk);
    m_ui->labelFDPlugVersion->setText(plugin);
}

QString WidgetSoftwareUpgrade::versionLabel(const QString& version)
{
    return QStringLiteral("v%1").arg(version);
}
