/*
 * Runs one settings form for a family of capture devices, with a SettingsPageRow deciding which
 * parts stay, where they sit and which versions are read. The constructor shapes the form, applies
 * the texts and opens the device, and stops there when no controller comes. Otherwise it builds
 * the upgrade panel, the launcher and, where the row has one, the recorder, then reads the
 * versions and asks for newer firmware. The answer arrives in onResultLatestFW, which shares one
 * update mark with the upgrade panel through m_firmwareMarked and m_upgradeTipShown.
 */
#include "pages/settings/CaptureSettingsPage.h"

#include "ui_WidgetVX48G2Settings.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytPCIDeviceInfo.h"
#include "kytsdk/KytString.h"
#include "online/UsageConsent.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/common/ModalRun.h"
#include "pages/common/SettingsPageKit.h"
#include "pages/common/UpdateOffer.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "pages/settings/TroubleshootingRecording.h"
#include "services/CommonSettingManager.h"
#include "services/UiText.h"
#include "shell/DlgPCIeDetails.h"

#include <QDebug>
#include <QVBoxLayout>

#include <iterator>
#include <optional>

namespace {

using Controller = PageDevice::Controller;
using Row = SettingsPageRow;
using KYTSDK::KytResult;
using KYTSDK::KytString;

// Each read gets a text of its own, so a failed read shows an empty text, never the text of
// the read before it.
QString readVersion(Controller* controller, KytResult (Controller::*read)(KytString&))
{
    KytString version;
    (controller->*read)(version);
    return QString::fromUtf8(version.getString());
}

PageDevice::KeyAfterOpen keyAfterOpen(const Row& row)
{
    return row.cutKey ? PageDevice::KeyAfterOpen::CutAtInterfaceClass : PageDevice::KeyAfterOpen::WholePath;
}

PageDevice::Store storeOf(const Row& row)
{
    return row.model().identity.outputKeys.isEmpty() ? PageDevice::Store::Capture : PageDevice::Store::VX92Outputs;
}

// The PCIe link of the device as the SDK reads it; none when the read fails.
std::optional<KYTSDK::Device::KytPCIDeviceInfo> readPCIeLink(const QString& deviceId)
{
    KYTSDK::Device::KytPCIDeviceInfo link;
    // A result of 0 means success. The temporary UTF-8 array lives until the whole condition is
    // evaluated, so its pointer stays valid for the call.
    if (KYTSDK::Device::Manager::KytDeviceManager::getPCIDeviceInfo(
            deviceId.toUtf8().constData(), KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, link)
        != 0)
        return std::nullopt;
    return link;
}

// The slow links, for which the inline section tells the user what the slot gives.
bool showsLinkSection(std::uint32_t speed, std::uint32_t width)
{
    // Speed 1 counts at any width, speed 2 at widths 1 and 2, speed 3 at width 1 alone. So 2 with
    // 2 gives true, 2 with 4 gives false, and speed 4 gives false even at width 1.
    return speed == 1 || (speed == 2 && (width == 1 || width == 2)) || (speed == 3 && width == 1);
}

} // namespace

CaptureSettingsPage::CaptureSettingsPage(const SettingsPageRow& row, QWidget* parent, const QString& deviceId)
    : DevicePage(parent)
    , m_row(row)
    , m_ui(std::make_unique<Ui::WidgetVX48G2Settings>())
    , m_deviceId(deviceId)
    , m_device(row.model().identity.controllerKey, deviceId, row.model().identity.nameFragment, storeOf(row),
               keyAfterOpen(row))
{
    m_ui->setupUi(this);
    setObjectName(QLatin1String(m_row.pageClass));
    // Has to run before the texts are applied: it deletes widgets and writes text keys into
    // labels, which the text pass then turns into words.
    shapeForm();
    m_texts = std::make_unique<FormTexts>(this);
    m_texts->apply([this](const char* key) { return text(key); });
    m_ui->btnLearnMore->installEventFilter(this);
    m_ui->cbSoftwareLanguage->installEventFilter(this);
    updateController();
    // Without a controller the page stays a shaped, translated form with no panel, launcher or
    // recorder, which is why later methods test those pointers before using them.
    if (!controller())
        return;
    initWidgets();
    init();
    // The lookup works because shapeForm has already given the button this row's name.
    connect(findChild<QPushButton*>(m_row.updateButtonName()), &QPushButton::clicked, this,
            &CaptureSettingsPage::checkFirmwareUpdate);
    // Connected before the first query below, so that its answer finds the slot in place.
    connect(&m_versionClient, &SoftwareInfoApi::requestLatestFW, this, &CaptureSettingsPage::onResultLatestFW);
    checkFirmwareUpdate();
    m_upgradeWidget->initialize();
}

CaptureSettingsPage::~CaptureSettingsPage() = default;

// The one form carries every member's parts; a member keeps those its row names, in its places.
void CaptureSettingsPage::shapeForm()
{
    m_ui->btnVX48G2FWUpdate->setObjectName(m_row.updateButtonName());
    m_ui->label_25->setText(QLatin1String(m_row.versionKey));
    if (!m_row.recording)
        delete m_ui->widgetRecordingBox;
    // A deleted part leaves its pointer in m_ui behind, so code that touches one of these widgets
    // must first check the same row field, as initWidgets, init and retranslate do.
    switch (m_row.pcieLink) {
    case Row::PcieLink::None:
        delete m_ui->widgetDeviceInfo;
        break;
    case Row::PcieLink::Dialog:
        for (QWidget* inlinePart : {static_cast<QWidget*>(m_ui->label_41), static_cast<QWidget*>(m_ui->label_42),
                                    static_cast<QWidget*>(m_ui->lblCurrentGen),
                                    static_cast<QWidget*>(m_ui->lblCurrentLane)})
            delete inlinePart;
        break;
    case Row::PcieLink::Inline:
        delete m_ui->btnDeviceDetails;
        // This is a key, not the shown text; the constructor's text pass replaces it.
        m_ui->label_39->setText(QStringLiteral("LAB_NOW_PCIE_GEN"));
        m_ui->label_39->resize(m_ui->label_39->width(), 24);
        break;
    }
    placeSections(m_row.geometry);
}

// Called first from shapeForm and, when the link section is hidden, again from showPCIeLink.
// Positions are absolute, so the second call simply overrides the first and needs no undoing.
void CaptureSettingsPage::placeSections(const SettingsPageRow::Geometry& geometry)
{
    // With absolute positions no layout reports how tall the sections are together, so the row's
    // content height has to be set by hand.
    m_ui->scrollAreaWidgetContents->setMinimumHeight(geometry.contentHeight);
    m_ui->scrollAreaWidgetContents->resize(m_ui->scrollAreaWidgetContents->width(), geometry.contentHeight);
    // A row without the PCIe section must give 0 here, since shapeForm has already deleted
    // widgetDeviceInfo for it.
    if (geometry.deviceInfoHeight > 0)
        m_ui->widgetDeviceInfo->resize(m_ui->widgetDeviceInfo->width(), geometry.deviceInfoHeight);
    m_ui->widgetTrouble->move(0, geometry.trouble);
    m_ui->widgetHelp->setGeometry(0, geometry.help, m_ui->widgetHelp->width(), geometry.helpHeight);
    m_ui->widgetUEC->move(0, geometry.uec);
    m_ui->labelCopyRight->move(0, geometry.copyRight);
    m_ui->btnFAQ->move(m_ui->btnFAQ->x(), geometry.faqY);
    m_ui->btnFeedback->move(m_ui->btnFeedback->x(), geometry.feedbackY);
}

QString CaptureSettingsPage::text(const char* key) const
{
    return uiText(m_row.pageClass, Row::kFamilyContext, key);
}

void CaptureSettingsPage::initWidgets()
{
    m_upgradeWidget = new WidgetSoftwareUpgrade(this);
    // addWidget moves the panel under widgetSoftwareItem, so it is still deleted along with the
    // page.
    auto* layout = new QVBoxLayout(m_ui->widgetSoftwareItem);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_upgradeWidget);
    // Goes through a slot of the page instead of straight out, because the firmware answer drives
    // the same mark and the two have to be combined.
    connect(m_upgradeWidget, &WidgetSoftwareUpgrade::notifySettingUpgradeTip, this,
            &CaptureSettingsPage::notifyUpgradeTipFromWidget);
    connect(m_upgradeWidget, &WidgetSoftwareUpgrade::notifyUpgradeApp, this, &CaptureSettingsPage::onUpgradeApp);
    hostLauncher();
    if (m_row.pcieLink == Row::PcieLink::Dialog)
        connect(m_ui->btnDeviceDetails, &QPushButton::clicked, this, &CaptureSettingsPage::showPCIeDetails);
    if (m_row.recording)
        hostRecording();
}

void CaptureSettingsPage::hostLauncher()
{
    CompatibilityLauncherHost host;
    host.page = this;
    host.deviceId = m_deviceId;
    host.type = m_row.type;
    // The launcher is a child object and is destroyed after the page's own members, so its
    // destructor must not use this pointer.
    host.device = &m_device;
    // Passed as a function because readVersions fills m_fwVersion later, in init(); a copy taken
    // here would miss it.
    host.firmwareVersion = [this] { return m_fwVersion; };
    auto* launcher = new CompatibilityLauncher(m_row.launcher, host, this);
    connect(launcher, &CompatibilityLauncher::dialogWriting, this, &CaptureSettingsPage::onStopRelink);
    connect(launcher, &CompatibilityLauncher::notifyCdcState, this, &CaptureSettingsPage::notifyCdcState);
    connect(m_ui->btnVideoSetting, &QPushButton::clicked, launcher, &CompatibilityLauncher::openVideoSourceSetting);
}

// Needs a row with a recording entry, which is dereferenced below; initWidgets checks that before
// calling.
void CaptureSettingsPage::hostRecording()
{
    TroubleshootingRecordingHost host;
    host.page = this;
    host.deviceId = m_deviceId;
    host.textContext = m_row.pageClass;
    host.familyContext = Row::kFamilyContext;
    // Asked anew at each use, as a controller pointer kept from before a reacquire could be out of
    // date.
    host.controller = [this] { return controller(); };
    host.reacquire = [this] {
        updateController();
        return controller();
    };
    host.outputKeys = m_row.model().identity.outputKeys;
    m_recording = new TroubleshootingRecording(*m_row.recording, TroubleshootingRecordingWidgets::of(*this), host, this);
    connect(m_recording, &TroubleshootingRecording::notifyCdcState, this, &CaptureSettingsPage::notifyCdcState);
    connect(m_recording, &TroubleshootingRecording::notifyDebugState, this, &CaptureSettingsPage::notifyDebugState);
}

void CaptureSettingsPage::init()
{
    SettingsPageKit::startLanguageCombo(m_ui->cbSoftwareLanguage, this,
                                        [this](int index) { onSoftwareLanguageChanged(index); });
    updateUecImprovement();
    readVersions();
    if (m_recording)
        m_ui->lblDebguMsg->setVisible(m_recording->resumeAtStart());
    if (m_row.pcieLink == Row::PcieLink::Inline)
        showPCIeLink();
}

// Needs an open controller, since readVersion dereferences it; the constructor returns before
// init() when there is none.
void CaptureSettingsPage::readVersions()
{
    Controller* device = controller();
    const bool driver = m_row.versionLabel == Row::VersionLabel::DriverAp || m_row.versionLabel == Row::VersionLabel::Driver;
    // Driver rows keep the driver version here, the others the AP version. The same value later
    // goes into the firmware query, the feedback form and the launcher, so changing the choice
    // affects more than the label.
    m_fwVersion = readVersion(device, driver ? &Controller::getDriverVersion : &Controller::getAPVersion);
    QString label;
    switch (m_row.versionLabel) {
    case Row::VersionLabel::ApMainSub:
    case Row::VersionLabel::ApMainSubThird: {
        const QString main = readVersion(device, &Controller::getMainVersion);
        const QString sub = readVersion(device, &Controller::getSubVersion);
        const QString third = readVersion(device, &Controller::getThirdVersion);
        // An ApMainSub row gains the third part once the device reports one: "1.2 (3 / 4)" becomes
        // "1.2 (3 / 4 / 5)". An ApMainSubThird row shows it even when empty, as "1.2 (3 / 4 / )".
        const bool withThird = m_row.versionLabel == Row::VersionLabel::ApMainSubThird || !third.isEmpty();
        label = withThird ? QStringLiteral("%1 (%2 / %3 / %4)").arg(m_fwVersion, main, sub, third)
                          : QStringLiteral("%1 (%2 / %3)").arg(m_fwVersion, main, sub);
        break;
    }
    case Row::VersionLabel::ApMain:
        label = QStringLiteral("%1 (%2)").arg(m_fwVersion, readVersion(device, &Controller::getMainVersion));
        break;
    case Row::VersionLabel::ApMainThirdTwice: {
        const QString main = readVersion(device, &Controller::getMainVersion);
        QString third = readVersion(device, &Controller::getThirdVersion);
        // An empty third version is read a second time; if that is empty too, the label shows the
        // gap.
        if (third.isEmpty())
            third = readVersion(device, &Controller::getThirdVersion);
        label = QStringLiteral("%1 (%2 / %3)").arg(m_fwVersion, main, third);
        break;
    }
    case Row::VersionLabel::DriverAp:
        label = QStringLiteral("%1 (%2)").arg(m_fwVersion, readVersion(device, &Controller::getAPVersion));
        break;
    case Row::VersionLabel::Driver:
        label = m_fwVersion;
        break;
    }
    m_ui->lblFwVersion->setText(label);
}

void CaptureSettingsPage::retranslate()
{
    // Saved first because applying the texts again rewrites the form's labels, and these two hold
    // values read from the device. Dialog rows have deleted both labels, so the list stays empty
    // for them.
    const QStringList link = m_row.pcieLink == Row::PcieLink::Inline
                                 ? QStringList{m_ui->lblCurrentGen->text(), m_ui->lblCurrentLane->text()}
                                 : QStringList{};
    SettingsPageKit::retranslate(m_ui->cbSoftwareLanguage, m_ui->lblFwVersion,
                                 [this] { m_texts->apply([this](const char* key) { return text(key); }); });
    // Such a row loses the bracketed part after a language change: "1.2 (3 / 4)" becomes "1.2".
    if (m_row.labelAfterRetranslate == Row::LabelAfterRetranslate::ApAlone)
        m_ui->lblFwVersion->setText(m_fwVersion);
    // For an Inline row the list holds two entries even if both texts are empty, so the blanks of
    // an unreadable link are restored as well.
    if (!link.isEmpty()) {
        m_ui->lblCurrentGen->setText(link[0]);
        m_ui->lblCurrentLane->setText(link[1]);
    }
    if (m_upgradeWidget)
        m_upgradeWidget->retranslate();
}

void CaptureSettingsPage::updateUecImprovement()
{
    SettingsPageKit::updateUecImprovement(m_ui->cbAgreeUecImprovement);
}

bool CaptureSettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (SettingsPageKit::filterEvent(this, m_ui->btnLearnMore, m_ui->cbSoftwareLanguage, watched, event))
        return true;
    return DevicePage::eventFilter(watched, event);
}

void CaptureSettingsPage::checkFirmwareUpdate()
{
    // Also leaves when the page went away during the probes, so nothing of the page may be read
    // before this test. Without a query m_silentFwCheck keeps its value for the next answer.
    if (UpdateOffer::reachService(this) != UpdateOffer::Reach::Online)
        return;
    (m_versionClient.*m_row.firmwareQuery)(SettingsPageKit::queriedVersion(m_fwVersion));
}

void CaptureSettingsPage::onResultLatestFW(bool haveLatest, QStringList info)
{
    qDebug().noquote() << QStringLiteral("%1 latest fw").arg(QLatin1String(m_row.modelText)) << haveLatest << info;
    // The silent flag covers a single answer: it is copied and cleared at once. A silent answer
    // still sets or hides the badge but opens neither the offer nor the "no update" message.
    const bool silent = m_silentFwCheck;
    m_silentFwCheck = false;
    // Set before the offer opens, so a tip from the panel arriving meanwhile already takes the
    // firmware into account.
    m_firmwareMarked = haveLatest;
    if (haveLatest) {
        // A false result means the page is gone, so the return must come before any further member
        // access. With every other outcome the badge goes up, whether or not the user accepted.
        if (!silent && !offerFirmware(info))
            return;
        m_upgradeTipShown = true;
        m_ui->imgUpdateFWTip->show();
        emit notifyUpgradeTip(true);
        return;
    }
    m_ui->imgUpdateFWTip->hide();
    if (!silent)
        UpdateOffer::showNoUpdateRequired(this);
    // If the panel has reported a tip, the badge above is hidden but the shared mark stays.
    if (!m_upgradeTipShown)
        emit notifyUpgradeTip(false);
}

bool CaptureSettingsPage::offerFirmware(const QStringList& info)
{
    const UpdateOffer::Outcome outcome = UpdateOffer::offer(this, UpdateOffer::Item::Firmware, info);
    // A started firmware installer is announced by the same signal as an upgrade begun in the
    // panel.
    if (outcome == UpdateOffer::Outcome::InstallerStarted)
        emit notifyUpgradeApp();
    return outcome != UpdateOffer::Outcome::PageGone;
}

// The panel's "no update" clears the tab's mark only while no newer firmware is marked.
void CaptureSettingsPage::notifyUpgradeTipFromWidget(bool show)
{
    // For show false with firmware marked, the flag stays true and no signal goes out; with none
    // marked, the flag turns false and the signal carries false.
    m_upgradeTipShown = show || m_firmwareMarked;
    if (show || !m_firmwareMarked)
        emit notifyUpgradeTip(show);
}

void CaptureSettingsPage::onUpgradeApp()
{
    emit notifyUpgradeApp();
}

void CaptureSettingsPage::onSoftwareLanguageChanged(int index)
{
    // Stored before the signal, so that whoever retranslates in response reads the new language.
    CommonSettingManager::instance()->setSoftwareLanguage(index);
    emit notifyTranslateUpdate();
}

void CaptureSettingsPage::on_btnFAQ_clicked()
{
    SettingsPageKit::openFaq();
}

void CaptureSettingsPage::on_btnFeedback_clicked()
{
    const QString port = m_recording ? m_recording->portName() : QString();
    const bool report = m_recording && m_recording->reportOffered();
    SettingsPageKit::showFeedback(this, QLatin1String(m_row.modelText), port, m_fwVersion, report);
}

void CaptureSettingsPage::on_cbAgreeUecImprovement_clicked(bool checked)
{
    // Qt emits clicked for a user's press and not for setChecked, so filling the box from the
    // stored setting does not write the consent back.
    storeUsageConsent(checked);
}

void CaptureSettingsPage::on_btnLearnMore_clicked()
{
    openPrivacyPolicyPage();
}

void CaptureSettingsPage::onStopRelink()
{
    // Runs on the launcher's dialogWriting and reports the debug state of this device as off.
    emit notifyDebugState(m_deviceId, false);
}

// A link that cannot be read leaves the dialog's rows empty.
void CaptureSettingsPage::showPCIeDetails()
{
    const std::optional<KYTSDK::Device::KytPCIDeviceInfo> link = readPCIeLink(m_deviceId);
    auto* details = new DlgPCIeDetails(this);
    if (link)
        details->setPCIeInfo(int(link->currentLinkSpeed), int(link->maxLinkSpeed), int(link->currentLinkWidth),
                             int(link->maxLinkWidth));
    details->activateWindow();
    details->raise();
    // It stays a child of the page; the next press builds a new one with fresh values.
    ModalRun::exec(details);
}

// A link that cannot be read leaves the labels empty and the section hidden.
void CaptureSettingsPage::showPCIeLink()
{
    const std::optional<KYTSDK::Device::KytPCIDeviceInfo> link = readPCIeLink(m_deviceId);
    if (link) {
        m_ui->lblCurrentGen->setText(QString::number(link->currentLinkSpeed));
        m_ui->lblCurrentLane->setText(QString::number(link->currentLinkWidth));
        // A slow link keeps the section visible, in the geometry that shapeForm has already
        // applied.
        if (showsLinkSection(link->currentLinkSpeed, link->currentLinkWidth))
            return;
    }
    // Reached by an unreadable link and by a fast one: speed 3 at width 4 fills both labels, yet
    // the section is hidden and the rest takes the places of the row's layout without it.
    m_ui->widgetDeviceInfo->hide();
    placeSections(m_row.withoutLinkSection);
}

// Runs in the constructor before the controller is tested, and again whenever the recorder calls
// reacquire; fetch controller() afresh afterwards.
void CaptureSettingsPage::updateController()
{
    m_device.reopen();
}
