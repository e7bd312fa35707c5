#include "pages/settings/SettingsPage.h"

#include "settings/ui_WidgetKM87Settings.h"
#include "settings/ui_WidgetVX46G2Settings.h"
#include "settings/ui_WidgetVX48G2Settings.h"
#include "settings/ui_WidgetVX48ProSettings.h"
#include "settings/ui_WidgetVX62Settings.h"
#include "settings/ui_WidgetVX64PROSettings.h"

#include "online/ReleaseVersion.h"
#include "online/UsageConsent.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/common/SettingsPageKit.h"
#include "pages/settings/ApplicationUpdate.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "pages/settings/FirmwareVersionReader.h"
#include "pages/settings/PcieLinkSection.h"
#include "pages/settings/SettingsLog.h"
#include "pages/settings/recording/TroubleshootingRecording.h"
#include "platform/PageTimer.h"
#include "platform/ProgramTime.h"
#include "platform/ProgramWaits.h"
#include "services/RunLanguage.h"
#include "services/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Row = SettingsPageRow;

// The form object only builds the widgets: they belong to the page, and the texts are set
// again through the page's FormTexts.
template <class Form>
void build(QWidget* page)
{
    Form form;
    form.setupUi(page);
}

void buildForm(Row::Form form, QWidget* page)
{
    switch (form) {
    case Row::Form::Capture:
        build<Ui::WidgetVX48G2Settings>(page);
        break;
    case Row::Form::Full:
        build<Ui::WidgetVX48ProSettings>(page);
        break;
    case Row::Form::Reduced:
        build<Ui::WidgetVX46G2Settings>(page);
        break;
    case Row::Form::WithoutCompatibility:
        build<Ui::WidgetVX62Settings>(page);
        break;
    case Row::Form::ApplicationUpdate:
        build<Ui::WidgetVX64PROSettings>(page);
        break;
    case Row::Form::Webcam:
        build<Ui::WidgetKM87Settings>(page);
        break;
    }
}

// The VX92's outputs stay open side by side in a store of their own.
PageDevice::Store storeOf(const Row& row)
{
    return row.model().identity.outputKeys.isEmpty() ? PageDevice::Store::Capture : PageDevice::Store::VX92Outputs;
}

} // namespace

SettingsPage::SettingsPage(const SettingsPageRow& row, QWidget* parent, const QString& deviceId)
    : DevicePage(parent)
    , m_row(row)
    , m_deviceId(deviceId)
    , m_device(row.deviceKey(), deviceId, row.model().identity.nameFragment, storeOf(row), row.keyAfterOpen)
{
    buildForm(m_row.form, this);
    setObjectName(QString::fromLatin1(m_row.pageClass()));
    shapeForm();
    m_texts = std::make_unique<FormTexts>(this);
    m_texts->apply([this](const char* key) { return text(key); });
    m_learnMore->installEventFilter(this);
    m_language->installEventFilter(this);
    if (m_row.checksApplication()) {
        m_application = std::make_unique<ApplicationUpdate>(*this, m_softwareInfoApi);
        m_applicationAnswers.badge = m_application->badge();
    }
    m_device.reopen();
    if (m_row.controller == Row::Controller::Required && !controller()) {
        // The rest stays as the form builds it, but the consent box tells the truth: an
        // unticked box over a stored consent would hide that usage data is sent.
        updateUecImprovement();
        return;
    }
    if (m_row.controller == Row::Controller::Dropped)
        m_device.forget();
    buildParts();
    init();
    if (m_row.checksFirmware()) {
        connect(m_firmwareButton, &QPushButton::clicked, this, [this] { checkLatestFW(Asker::User); });
        connect(&m_softwareInfoApi, &SoftwareInfoApi::requestLatestFW, this, &SettingsPage::onResultLatestFW);
    }
    queueUpdateChecks();
}

// The probes wait in a local loop that runs whatever the user or a device does meanwhile: they
// start once the window has built its pages and holds this one, where a release ends them, and
// never inside the window's build. Releasing the page first cancels them.
void SettingsPage::queueUpdateChecks()
{
    QObject* start = ProgramWaits::mark(new QObject(this));
    QMetaObject::invokeMethod(
        start,
        [this, start] {
            start->deleteLater();
            runUpdateChecks();
        },
        Qt::QueuedConnection);
}

void SettingsPage::runUpdateChecks()
{
    if (m_row.checksFirmware() && !checkLatestFW())
        return;
    if (m_panel)
        m_panel->initialize();
}

SettingsPage::~SettingsPage() = default;

// The firmware button takes the member's name, or goes with its badge where the member checks
// no firmware; the parts the row does not name go; the sections sit where the row says.
void SettingsPage::shapeForm()
{
    m_language = require<QComboBox>("cbSoftwareLanguage");
    m_consent = require<QCheckBox>("cbAgreeUecImprovement");
    m_versionLabel = require<QLabel>("lblFwVersion");
    m_firmwareAnswers.badge = require<QLabel>("imgUpdateFWTip");
    m_learnMore = require<QPushButton>("btnLearnMore");
    auto* button = require<QWidget>("widgetHardwareInfo")->findChildren<QPushButton*>().constFirst();
    if (m_row.checksFirmware()) {
        button->setObjectName(m_row.updateButtonName());
        m_firmwareButton = button;
    } else {
        delete button;
        delete m_firmwareAnswers.badge;
        m_firmwareAnswers.badge = nullptr;
    }
    if (m_row.readsDriverVersion())
        require<QLabel>("label_25")->setText(QStringLiteral("LAB_DRIVER_VERSION"));
    if (!m_row.recording)
        delete FormLookup::find<QWidget>(*this, "widgetRecordingBox");
    m_report = FormLookup::find<QWidget>(*this, "widgetReport");
    m_pcie = std::make_unique<PcieLinkSection>(m_row.pcieLink, *this, m_deviceId);
    placeSections(m_row.geometry);
}

void SettingsPage::placeSections(const SettingsPageRow::Geometry& geometry)
{
    auto* contents = require<QWidget>("scrollAreaWidgetContents");
    contents->setMinimumHeight(geometry.contentHeight);
    contents->resize(contents->width(), geometry.contentHeight);
    if (geometry.hardwareHeight > 0) {
        auto* hardware = require<QWidget>("widgetHardwareInfo");
        hardware->resize(hardware->width(), geometry.hardwareHeight);
    }
    if (geometry.deviceInfoHeight > 0) {
        auto* device = require<QWidget>("widgetDeviceInfo");
        device->resize(device->width(), geometry.deviceInfoHeight);
    }
    if (auto* trouble = FormLookup::find<QWidget>(*this, "widgetTrouble")) {
        if (geometry.troubleY > 0)
            trouble->move(0, geometry.troubleY);
        if (geometry.troubleHeight > 0)
            trouble->resize(trouble->width(), geometry.troubleHeight);
    }
    auto* help = require<QWidget>("widgetHelp");
    if (geometry.helpHeight > 0)
        help->setGeometry(0, geometry.helpY, help->width(), geometry.helpHeight);
    else
        help->move(0, geometry.helpY);
    require<QWidget>("widgetUEC")->move(0, geometry.uecY);
    require<QWidget>("labelCopyRight")->move(0, geometry.copyRightY);
    if (geometry.faqY > 0) {
        auto* faq = require<QWidget>("btnFAQ");
        faq->move(faq->x(), geometry.faqY);
    }
    if (geometry.feedbackY > 0) {
        auto* feedback = require<QWidget>("btnFeedback");
        feedback->move(feedback->x(), geometry.feedbackY);
    }
    if (geometry.faqTextFullWidth)
        require<QWidget>("label_28")->setGeometry(0, 28, 566, 51);
}

QString SettingsPage::text(const char* key) const
{
    return uiText(m_row.pageClass().constData(), m_row.familyContext(), key);
}

// The members that check the application themselves have no update panel and no part of the
// device's own.
void SettingsPage::buildParts()
{
    if (m_application) {
        m_firmwareAnswers.badge->hide();
        m_applicationAnswers.badge->hide();
        return;
    }
    hostPanel();
    if (m_row.launcher)
        hostLauncher();
    m_pcie->connectDetails();
    if (m_row.recording)
        hostRecording();
}

void SettingsPage::hostPanel()
{
    m_panel = new WidgetSoftwareUpgrade(this);
    auto* layout = new QVBoxLayout(require<QWidget>("widgetSoftwareItem"));
    layout->addWidget(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(m_panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip, this, &SettingsPage::notifyUpgradeTipFromWidget);
    connect(m_panel, &WidgetSoftwareUpgrade::notifyUpgradeApp, this, &SettingsPage::onUpgradeApp);
}

void SettingsPage::hostLauncher()
{
    CompatibilityLauncherHost host;
    host.page = this;
    host.deviceId = m_deviceId;
    host.type = m_row.type;
    host.device = &m_device;
    host.firmwareVersion = [this] { return m_version; };
    auto* launcher = new CompatibilityLauncher(*m_row.launcher, host, this);
    connect(launcher, &CompatibilityLauncher::dialogWriting, this, &SettingsPage::onStopRelink);
    connect(launcher, &CompatibilityLauncher::notifyCdcState, this, &SettingsPage::relayCdcState);
    connect(require<QPushButton>("btnVideoSetting"), &QPushButton::clicked, launcher,
            &CompatibilityLauncher::openVideoSourceSetting);
}

void SettingsPage::hostRecording()
{
    TroubleshootingRecordingHost host;
    host.page = this;
    host.deviceId = m_deviceId;
    host.textContext = m_row.pageClass();
    host.familyContext = m_row.familyContext();
    host.controller = [this] { return controller(); };
    host.reacquire = [this] {
        m_device.reopen();
        return controller();
    };
    host.outputKeys = m_row.model().identity.outputKeys;
    m_recording =
        new TroubleshootingRecording(*m_row.recording, TroubleshootingRecordingWidgets::of(*this), host, this);
    connect(m_recording, &TroubleshootingRecording::notifyCdcState, this, &SettingsPage::relayCdcState);
    connect(m_recording, &TroubleshootingRecording::notifyDebugState, this, &SettingsPage::relayDebugState);
}

void SettingsPage::init()
{
    SettingsPageKit::startLanguageCombo(m_language, this, [this](int index) { onSoftwareLanguageChanged(index); });
    if (m_application) {
        connect(&m_softwareInfoApi, &SoftwareInfoApi::requestLatestApp, this, &SettingsPage::onResultLatestApp);
        m_application->start();
    }
    updateUecImprovement();
    readVersions();
    if (m_recording)
        require<QWidget>("lblDebguMsg")->setVisible(m_recording->resumeAtStart());
    if (m_row.pcieLink == Row::PcieLink::Inline && !m_pcie->showLink())
        placeSections(m_row.withoutLinkSection);
    startReread();
}

void SettingsPage::readVersions()
{
    const FirmwareVersionReader::Reading reading = FirmwareVersionReader::read(m_row, controller(), m_deviceId);
    m_version = reading.version;
    m_versionLabel->setText(reading.label);
}

// A device may report an all-zero version while it is still starting up.
void SettingsPage::startReread()
{
    if (!m_row.unread(m_version))
        return;
    if (!m_row.rereadsEveryPeriod()) {
        ProgramTime::current().startSingleShot(Row::kRereadDelayMs, this, [this] {
            readVersions();
            checkAwaitedVersion();
        });
        return;
    }
    m_rereadTimer = new PageTimer(this);
    connect(m_rereadTimer, &PageTimer::timeout, this, &SettingsPage::onUpdateFwVersion);
    m_rereadTimer->start(Row::kRereadDelayMs);
}

// A device that came up without its version is asked again each period, through a fresh
// controller; the version, once read, is checked, and the next period ends the timer (a call
// by name on a page that reads no more has nothing to end).
void SettingsPage::onUpdateFwVersion()
{
    if (!m_row.unread(m_version)) {
        if (m_rereadTimer) {
            m_rereadTimer->stop();
            m_rereadTimer->deleteLater();
            m_rereadTimer = nullptr;
        }
        return;
    }
    m_device.reopen();
    if (!controller())
        return;
    readVersions();
    if (!m_row.unread(m_version))
        checkLatestFW();
}

void SettingsPage::retranslate()
{
    const QStringList link = m_pcie->linkTexts();
    SettingsPageKit::retranslate(m_language, m_versionLabel,
                                 [this] { m_texts->apply([this](const char* key) { return text(key); }); });
    switch (m_row.labelAfterRetranslate) {
    case Row::LabelAfterRetranslate::Kept:
        break;
    case Row::LabelAfterRetranslate::Version:
        m_versionLabel->setText(m_version);
        break;
    case Row::LabelAfterRetranslate::VersionOrNotAvailable:
        m_versionLabel->setText(m_version.isEmpty() ? QStringLiteral("N/A") : m_version);
        break;
    }
    m_pcie->showLinkTexts(link);
    if (m_application)
        m_application->showVersion();
    if (m_panel)
        m_panel->retranslate();
}

void SettingsPage::updateUecImprovement()
{
    SettingsPageKit::updateUecImprovement(m_consent);
}

void SettingsPage::releaseDevice()
{
    if (m_rereadTimer)
        m_rereadTimer->stop();
    if (m_recording)
        m_recording->release();
    // An update answer still to come would mark the window's tab for a page it has let go.
    m_softwareInfoApi.cancelQueries();
    m_device.forget();
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (SettingsPageKit::filterEvent(this, m_learnMore, m_language, watched, event))
        return true;
    return DevicePage::eventFilter(watched, event);
}

bool SettingsPage::checkLatestFW(Asker asker)
{
    const UpdateOffer::Reach reach = UpdateOffer::reachService(this);
    if (reach != UpdateOffer::Reach::Online)
        return reach == UpdateOffer::Reach::Offline;
    if (!firmwareVersionKnown()) {
        endCheckWithoutVersion(asker);
        return true;
    }
    m_checkAwaitsVersion = false;
    m_softwareInfoApi.getLatestFW(m_row.firmwareProduct(), queriedFirmwareVersion());
    return true;
}

// Without the device's firmware version no query is sent and no update is known: the badge and
// the firmware's part of the tab's mark go, and a click says that nothing is offered. This is no
// answer, so the first real answer stays silent.
void SettingsPage::endCheckWithoutVersion(Asker asker)
{
    m_checkAwaitsVersion = true;
    if (asker == Asker::User)
        UpdateOffer::showNoUpdateRequired(this);
    m_firmwareUpdate = false;
    if (m_firmwareAnswers.badge)
        m_firmwareAnswers.badge->hide();
    showUpdateMark(false);
}

void SettingsPage::checkAwaitedVersion()
{
    if (m_checkAwaitsVersion && firmwareVersionKnown())
        checkLatestFW();
}

QString SettingsPage::queriedFirmwareVersion() const
{
    return m_row.sentVersion == Row::SentVersion::Cleaned ? SettingsPageKit::queriedVersion(m_version) : m_version;
}

// A failed read leaves an empty text; it, or a text that names no release ("0.0.0.0"), is no
// version an updater may replace: every release would count as newer. The members that re-read
// their version wait for it to be read.
bool SettingsPage::firmwareVersionKnown() const
{
    if (m_row.rereadsEveryPeriod() && m_row.unread(m_version))
        return false;
    return ReleaseVersion::isReadable(queriedFirmwareVersion());
}

bool SettingsPage::checkLatestApp()
{
    return m_application && m_application->check();
}

void SettingsPage::onResultLatestFW(bool haveLatest, QStringList info)
{
    qCDebug(lcSettings).noquote() << QStringLiteral("%1 latest fw").arg(m_row.model().key) << haveLatest << "url"
                                  << info;
    takeAnswer(UpdateOffer::Item::Firmware, haveLatest, info, m_firmwareAnswers);
}

void SettingsPage::onResultLatestApp(bool haveLatest, const QStringList& info)
{
    qCDebug(lcSettings) << "App latest" << haveLatest << "url" << info;
    takeAnswer(UpdateOffer::Item::Application, haveLatest, info, m_applicationAnswers);
}

// The first answer of each kind opens no dialog: it only marks the badge and the tab.
void SettingsPage::takeAnswer(UpdateOffer::Item item, bool haveLatest, const QStringList& info, Answers& answers)
{
    (item == UpdateOffer::Item::Firmware ? m_firmwareUpdate : m_applicationUpdate) = haveLatest;
    if (haveLatest) {
        if (!answers.silent) {
            const QString replaces =
                item == UpdateOffer::Item::Firmware ? queriedFirmwareVersion() : ApplicationUpdate::version();
            const UpdateOffer::Outcome outcome = UpdateOffer::offer(this, item, info, replaces);
            if (outcome == UpdateOffer::Outcome::PageGone)
                return;
            // The program closes for the installer, also when this page was released meanwhile.
            if (outcome == UpdateOffer::Outcome::InstallerStarted)
                emit notifyUpgradeApp();
        }
        answers.silent = false;
        if (answers.badge)
            answers.badge->show();
        showUpdateMark(true);
        return;
    }
    if (!answers.silent)
        UpdateOffer::showNoUpdateRequired(this);
    answers.silent = false;
    if (answers.badge)
        answers.badge->hide();
    showUpdateMark(false);
}

void SettingsPage::notifyUpgradeTipFromWidget(bool show)
{
    m_applicationUpdate = show;
    showUpdateMark(show);
}

// A "none" while the other source has an update leaves the mark on, and says nothing.
void SettingsPage::showUpdateMark(bool found)
{
    const bool mark = m_firmwareUpdate || m_applicationUpdate;
    if (found == mark)
        emit notifyUpgradeTip(mark);
}

void SettingsPage::onUpgradeApp()
{
    emit notifyUpgradeApp();
}

void SettingsPage::onStopRelink()
{
    relayDebugState(m_deviceId, false);
}

void SettingsPage::relayDebugState(const QString& serial, bool enable)
{
    if (m_row.deviceSignals)
        emit notifyDebugState(serial, enable);
}

void SettingsPage::relayCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
{
    if (m_row.deviceSignals)
        emit notifyCdcState(type, state);
}

void SettingsPage::onSoftwareLanguageChanged(int index)
{
    RunLanguage::pick(index);
    emit notifyTranslateUpdate();
}

void SettingsPage::on_btnFAQ_clicked()
{
    SettingsPageKit::openFaq();
}

// A page without its device has no recording: the form's report row counts as it shows.
void SettingsPage::on_btnFeedback_clicked()
{
    const bool label = m_row.feedbackVersion == Row::FeedbackVersion::Label;
    const bool report = m_recording ? m_recording->reportOffered() : m_report && !m_report->isHidden();
    SettingsPageKit::showFeedback(this, m_row.feedbackModelName(), m_recording ? m_recording->portName() : QString(),
                                  label ? m_versionLabel->text() : m_version, report);
}

void SettingsPage::on_cbAgreeUecImprovement_clicked(bool checked)
{
    storeUsageConsent(checked);
}

void SettingsPage::on_btnLearnMore_clicked()
{
    openPrivacyPolicyPage();
}
