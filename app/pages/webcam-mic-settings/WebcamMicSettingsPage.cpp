/*
 * Runs the settings page of a webcam or microphone: language, firmware version, update checks,
 * usage consent and help. One form serves several models, and a WebcamMicSettingsRow decides its
 * shape, where the version is read and whether firmware can be queried. The constructor shapes the
 * form, opens the device, fills the settings and only then asks for new firmware, because the
 * query sends the version just read. Answers arrive later in onResultLatestFW, which shares
 * m_upgradeTip with the embedded software upgrade widget.
 */
#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

#include "ui_WidgetKM87Settings.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytUSBDeviceInfo.h"
#include "online/UsageConsent.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/common/SettingsPageKit.h"
#include "pages/common/UpdateOffer.h"
#include "pages/webcam-mic-settings/WebcamMicSettingsLog.h"
#include "platform/ProgramTime.h"
#include "services/CommonSettingManager.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

using Row = WebcamMicSettingsRow;

// Where the sections sit in the scrolling column of each form.
struct FormGeometry {
    int hardwareHeight;
    int help;
    int uec;
    int copyRight;
    int contentHeight;
};

constexpr FormGeometry kWithUpdate{115, 525, 720, 810, 860};
constexpr FormGeometry kWithoutUpdate{81, 479, 676, 766, 816};

KYTSDK::Device::KytDeviceType deviceTypeOf(Row::VersionSource source)
{
    // Any source but UsbAudioSource maps to video. ApVersion doesn't get this far, since
    // readFirmwareVersion handles it first.
    return source == Row::VersionSource::UsbAudioSource ? KYTSDK::Device::KYT_DEVICE_TYPE_AUDIO_SOURCE
                                                        : KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
}

} // namespace

WebcamMicSettingsPage::WebcamMicSettingsPage(const WebcamMicSettingsRow& row, QWidget* parent,
                                             const QString& deviceId)
    : DevicePage(parent)
    , m_row(row)
    , m_ui(std::make_unique<Ui::WidgetKM87Settings>())
    , m_deviceId(deviceId)
{
    // setupUi has to come first: it creates the widgets that shapeForm moves or deletes. FormTexts
    // is made after shapeForm, so it can't pick up a widget that is about to be deleted.
    m_ui->setupUi(this);
    setObjectName(QLatin1String(m_row.pageClass));
    shapeForm();
    m_texts = std::make_unique<FormTexts>(this);
    m_texts->apply([this](const char* key) { return text(key); });
    m_ui->btnLearnMore->installEventFilter(this);
    m_ui->cbSoftwareLanguage->installEventFilter(this);
    QString key = m_row.model().identity.controllerKey;
    m_controller = UtilityToolSdkManager::instance()->openDevice(key, m_deviceId, QString());
    if (m_row.controller == Row::Controller::Required && !m_controller) {
        // The rest of the page stays as the form builds it, but the consent box tells the truth:
        // an unticked box over a stored consent would hide that usage data is sent.
        updateUecImprovement();
        return;
    }
    // The device has been opened all the same, but the page keeps no controller, so reading an
    // ApVersion would give an empty text.
    if (m_row.controller == Row::Controller::Dropped)
        m_controller = nullptr;
    initSoftwareUpgrade();
    initSettings();
    if (m_row.firmwareQuery) {
        // Finds the button by the name shapeForm gave it, so a row with a firmware query needs the
        // form that keeps the button.
        connect(findChild<QPushButton*>(m_row.updateButtonName()), &QPushButton::clicked, this,
                &WebcamMicSettingsPage::checkFirmwareUpdate);
        // Connected before the first check so that its answer has a receiver.
        connect(&m_softwareInfoApi, &SoftwareInfoApi::requestLatestFW, this, &WebcamMicSettingsPage::onResultLatestFW);
        if (!checkFirmwareUpdate())
            return;
    }
    m_softwareUpgrade->initialize();
}

// Defined here, where the included form header makes Ui::WidgetKM87Settings complete, as the
// unique_ptr needs in order to delete it.
WebcamMicSettingsPage::~WebcamMicSettingsPage() = default;

// The form carries the firmware button and its badge; the members without them lose both and
// their sections move up.
void WebcamMicSettingsPage::shapeForm()
{
    const bool withUpdate = m_row.form == Row::Form::WithFirmwareUpdate;
    if (withUpdate) {
        m_ui->btnKM87FWUpdate->setObjectName(m_row.updateButtonName());
        m_updateBadge = m_ui->imgUpdateFWTip;
    } else {
        // Deleting a child also takes it out of its parent. The two m_ui pointers dangle from here
        // on, so later code goes through m_updateBadge, which it tests for null.
        delete m_ui->btnKM87FWUpdate;
        delete m_ui->imgUpdateFWTip;
    }
    const FormGeometry& geometry = withUpdate ? kWithUpdate : kWithoutUpdate;
    m_ui->widgetHardwareInfo->resize(m_ui->widgetHardwareInfo->width(), geometry.hardwareHeight);
    m_ui->widgetHelp->move(0, geometry.help);
    m_ui->widgetUEC->move(0, geometry.uec);
    m_ui->labelCopyRight->move(0, geometry.copyRight);
    m_ui->scrollAreaWidgetContents->setMinimumHeight(geometry.contentHeight);
    m_ui->scrollAreaWidgetContents->resize(m_ui->scrollAreaWidgetContents->width(), geometry.contentHeight);
}

QString WebcamMicSettingsPage::text(const char* key) const
{
    return uiText(m_row.pageClass, Row::kFamilyContext, key);
}

void WebcamMicSettingsPage::initSoftwareUpgrade()
{
    // Adding the widget to the layout moves it under widgetSoftwareItem, which then owns it.
    m_softwareUpgrade = new WidgetSoftwareUpgrade(this);
    auto* layout = new QVBoxLayout(m_ui->widgetSoftwareItem);
    layout->addWidget(m_softwareUpgrade);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(m_softwareUpgrade, &WidgetSoftwareUpgrade::notifySettingUpgradeTip, this,
            &WebcamMicSettingsPage::notifyUpgradeTipFromWidget);
    connect(m_softwareUpgrade, &WidgetSoftwareUpgrade::notifyUpgradeApp, this, &WebcamMicSettingsPage::onUpgradeApp);
}

void WebcamMicSettingsPage::initSettings()
{
    SettingsPageKit::startLanguageCombo(m_ui->cbSoftwareLanguage, this,
                                        [this](int index) { onSoftwareLanguageChanged(index); });
    updateUecImprovement();
    showFirmwareVersion();
    // The camera can report an all-zero version while it is still starting up.
    if (m_row.rereadsZeroVersion && m_fwVersion.contains(QStringLiteral("0.0.0")))
        ProgramTime::current().startSingleShot(Row::kRereadDelayMs, this, [this] { showFirmwareVersion(); });
}

void WebcamMicSettingsPage::showFirmwareVersion()
{
    // m_fwVersion holds the version as shown, not as read. The zero-version test, the update query
    // and the feedback form all start from it.
    m_fwVersion = m_row.shownVersion(readFirmwareVersion());
    m_ui->lblFwVersion->setText(m_fwVersion);
}

// Each read fills a record of its own, so a failed read gives an empty text.
QString WebcamMicSettingsPage::readFirmwareVersion() const
{
    if (m_row.versionSource == Row::VersionSource::ApVersion) {
        if (!m_controller)
            return {};
        KYTSDK::KytString version;
        m_controller->getAPVersion(version);
        return QString::fromUtf8(version.getString());
    }
    KYTSDK::Device::KytUSBDeviceInfo info;
    // The temporary UTF-8 copy of the id lives until the call returns, which is as long as the
    // pointer is needed here.
    KYTSDK::Device::Manager::KytDeviceManager::getUSBDeviceInfo(m_deviceId.toUtf8().constData(),
                                                                deviceTypeOf(m_row.versionSource), info);
    return QString::fromUtf8(info.version.getString());
}

void WebcamMicSettingsPage::retranslate()
{
    // The upgrade widget below doesn't exist if the constructor stopped for want of a required
    // controller, hence the test.
    SettingsPageKit::retranslate(m_ui->cbSoftwareLanguage, m_ui->lblFwVersion,
                                 [this] { m_texts->apply([this](const char* key) { return text(key); }); });
    if (m_softwareUpgrade)
        m_softwareUpgrade->retranslate();
}

void WebcamMicSettingsPage::updateUecImprovement()
{
    SettingsPageKit::updateUecImprovement(m_ui->cbAgreeUecImprovement);
}

bool WebcamMicSettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (SettingsPageKit::filterEvent(this, m_ui->btnLearnMore, m_ui->cbSoftwareLanguage, watched, event))
        return true;
    return DevicePage::eventFilter(watched, event);
}

bool WebcamMicSettingsPage::checkFirmwareUpdate()
{
    // Offline counts as handled and gives true without a query. Any result other than Online or
    // Offline gives false, and the constructor then stops without touching the page further.
    const UpdateOffer::Reach reach = UpdateOffer::reachService(this);
    if (reach != UpdateOffer::Reach::Online)
        return reach == UpdateOffer::Reach::Offline;
    (m_softwareInfoApi.*m_row.firmwareQuery)(SettingsPageKit::queriedVersion(m_fwVersion));
    return true;
}

// The first answer (the check at construction) opens no dialog: it only marks the badge and
// the tab.
void WebcamMicSettingsPage::onResultLatestFW(bool haveLatest, QStringList info)
{
    // Stays silent at the category's default level; debug output has to be enabled for it.
    qCDebug(lcWebcamMicSettings) << m_row.firmwareDebugText << haveLatest << "url" << info;
    // While silent, offerFirmware isn't called at all. When it is called and returns false, the
    // page is gone, so the method leaves without touching a member.
    const bool silent = m_firstCheck;
    if (haveLatest) {
        if (!silent && !offerFirmware(info))
            return;
        m_firstCheck = false;
        m_upgradeTip = true;
        if (m_updateBadge)
            m_updateBadge->show();
        emit notifyUpgradeTip(true);
        return;
    }
    if (!silent)
        UpdateOffer::showNoUpdateRequired(this);
    m_firstCheck = false;
    if (m_updateBadge)
        m_updateBadge->hide();
    // The tab's mark also stands for software updates. With m_upgradeTip set, finding no firmware
    // update doesn't clear the mark.
    if (!m_upgradeTip)
        emit notifyUpgradeTip(false);
}

bool WebcamMicSettingsPage::offerFirmware(const QStringList& info)
{
    // The outcome is kept in a local, so it can still be read and returned if the page was
    // destroyed while the offer was open.
    const UpdateOffer::Outcome outcome = UpdateOffer::offer(this, UpdateOffer::Item::Firmware, info);
    // The installer runs: the main window closes the program.
    if (outcome == UpdateOffer::Outcome::InstallerStarted)
        emit notifyUpgradeApp();
    return outcome != UpdateOffer::Outcome::PageGone;
}

void WebcamMicSettingsPage::notifyUpgradeTipFromWidget(bool show)
{
    // The widget's state is passed on and remembered, so that a later firmware answer can take it
    // into account.
    emit notifyUpgradeTip(show);
    m_upgradeTip = show;
}

void WebcamMicSettingsPage::onUpgradeApp()
{
    emit notifyUpgradeApp();
}

void WebcamMicSettingsPage::onSoftwareLanguageChanged(int index)
{
    // Stored before the signal, so a receiver that reads the setting finds the new language.
    CommonSettingManager::instance()->setSoftwareLanguage(index);
    emit notifyTranslateUpdate();
}

// The on_..._clicked slots are connected by name in setupUi, so renaming one, or its widget in the
// form, breaks the link without a compile error.
void WebcamMicSettingsPage::on_btnFAQ_clicked()
{
    SettingsPageKit::openFaq();
}

void WebcamMicSettingsPage::on_btnFeedback_clicked()
{
    SettingsPageKit::showFeedback(this, QLatin1String(m_row.feedbackModel), QString(), m_fwVersion, false);
}

void WebcamMicSettingsPage::on_cbAgreeUecImprovement_clicked(bool checked)
{
    // Qt sends clicked for a user's click but not for setChecked, so a change made to the box that
    // way isn't stored as consent.
    storeUsageConsent(checked);
}

void WebcamMicSettingsPage::on_btnLearnMore_clicked()
{
    openPrivacyPolicyPage();
}
