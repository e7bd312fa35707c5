/*
 * Builds and runs the settings page of the group B models, with the row choosing the form, the
 * device key, the version label and the update queries. The constructor shapes the form, opens the
 * device, wires the optional parts, reads the versions and then asks for newer firmware; without a
 * controller it stops early. Members that check the application themselves query it here and poll
 * for a missing version, while the others host an update panel and, where a row exists, a launcher
 * and a recording. Answers of both kinds meet in takeAnswer, which drives the badges and the tab's
 * mark.
 */
#include "pages/settings/GroupBSettingsPage.h"

#include "ui_WidgetVX46G2Settings.h"
#include "ui_WidgetVX48ProSettings.h"
#include "ui_WidgetVX62Settings.h"
#include "ui_WidgetVX64PROSettings.h"

#include "kytsdk/KytString.h"
#include "online/UsageConsent.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/common/SettingsPageKit.h"
#include "pages/settings/BoxRecordingRows.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "pages/settings/TroubleshootingRecording.h"
#include "platform/PageTimer.h"
#include "platform/ProgramTime.h"
#include "services/CommonSettingManager.h"
#include "services/UiText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Row = GroupBSettingsRow;
using Controller = PageDevice::Controller;
using KYTSDK::KytResult;
using KYTSDK::KytString;

// The form object only builds the widgets: they belong to the page, and the texts are set
// again through the page's FormTexts.
template <class Form>
void build(QWidget* page)
{
    Form form;
    form.setupUi(page);
}

// The forms do not hold the same widgets, so code after this looks the parts up by object name and
// tests the optional ones for null.
void buildForm(Row::Form form, QWidget* page)
{
    switch (form) {
    case Row::Form::Full:
        build<Ui::WidgetVX48ProSettings>(page);
        break;
    case Row::Form::Reduced:
        build<Ui::WidgetVX46G2Settings>(page);
        break;
    case Row::Form::ReducedWithoutCompatibility:
        build<Ui::WidgetVX62Settings>(page);
        break;
    case Row::Form::ApplicationUpdate:
        build<Ui::WidgetVX64PROSettings>(page);
        break;
    }
}

PageDevice::KeyAfterOpen keyAfterOpen(Row::Key key)
{
    switch (key) {
    case Row::Key::MatchedPath:
        return PageDevice::KeyAfterOpen::WholePath;
    case Row::Key::MatchedPathCut:
        return PageDevice::KeyAfterOpen::CutAtInterfaceClass;
    // Leaves the switch for the return below. Without a default label, a compiler that warns about
    // unhandled enum values can still point out a new key.
    case Row::Key::ModelKey:
        break;
    }
    return PageDevice::KeyAfterOpen::AsGiven;
}

// Each read gets a text of its own, so a failed read shows an empty text.
QString readVersion(Controller* controller, KytResult (Controller::*read)(KytString&))
{
    // The controller must not be null here, since the call goes straight through it; the
    // constructor and the two re-reads test for that before they get this far.
    KytString version;
    (controller->*read)(version);
    return QString::fromUtf8(version.getString());
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

GroupBSettingsPage::GroupBSettingsPage(const GroupBSettingsRow& row, QWidget* parent, const QString& deviceId)
    : DevicePage(parent)
    , m_row(row)
    , m_deviceId(deviceId)
    , m_device(row.deviceKey(), deviceId, QString(), PageDevice::Store::Capture, keyAfterOpen(row.key))
{
    // The form comes first because everything after it finds widgets by object name. The page's
    // own name is set after setupUi, so the row's name is the one that stays.
    buildForm(m_row.form, this);
    setObjectName(QLatin1String(m_row.pageClass));
    shapeForm();
    m_texts = std::make_unique<FormTexts>(this);
    m_texts->apply([this](const char* key) { return text(key); });
    m_learnMore->installEventFilter(this);
    m_language->installEventFilter(this);
    if (auto* update = part<QPushButton>("btnSoftwareUpdate"))
        connect(update, &QPushButton::clicked, this, &GroupBSettingsPage::checkLatestApp);
    m_device.reopen();
    if (!controller()) {
        // The rest stays as the form builds it, but the consent box tells the truth: an
        // unticked box over a stored consent would hide that usage data is sent.
        updateUecImprovement();
        return;
    }
    // With no update panel on these members, the page drives both badges itself, and they stay
    // hidden until an answer brings an update.
    if (m_row.checksApplication()) {
        m_fwBadge->hide();
        m_appBadge->hide();
    } else {
        // Has to run before init(), which asks m_recording whether a recording is to be resumed.
        initConnections();
    }
    init();
    // The button is found under the name that shapeForm gave it, so shaping must come earlier.
    connect(part<QPushButton>(qPrintable(m_row.updateButtonName())), &QPushButton::clicked, this,
            &GroupBSettingsPage::checkLatestFW);
    // Connected before the first check below, so that its answer finds a receiver.
    connect(&m_softwareInfoApi, &SoftwareInfoApi::requestLatestFW, this, &GroupBSettingsPage::onResultLatestFW);
    // False means that the service was neither online nor offline for this page; no member, the
    // panel included, is touched after that. Being offline gives true, and the panel still starts.
    if (!checkLatestFW())
        return;
    if (m_softwareUpgrade)
        m_softwareUpgrade->initialize();
}

GroupBSettingsPage::~GroupBSettingsPage() = default;

// The form's firmware button takes the member's name; the member's sections sit where its
// row says.
void GroupBSettingsPage::shapeForm()
{
    m_language = part<QComboBox>("cbSoftwareLanguage");
    m_consent = part<QCheckBox>("cbAgreeUecImprovement");
    m_fwVersion = part<QLabel>("lblFwVersion");
    m_fwBadge = part<QLabel>("imgUpdateFWTip");
    m_appBadge = part<QLabel>("imgUpdateAppTip");
    m_appVersion = part<QLabel>("labelSoftwareVersion");
    m_learnMore = part<QPushButton>("btnLearnMore");
    m_report = part<QWidget>("widgetReport");
    auto* hardware = part<QWidget>("widgetHardwareInfo");
    // The search takes the first push button under the hardware widget, at any depth, as the
    // firmware button. Every form needs one there, because constFirst must not be called on an
    // empty list. A button added before it in a form would get the name instead.
    hardware->findChildren<QPushButton*>().constFirst()->setObjectName(m_row.updateButtonName());

    const Row::Geometry& geometry = m_row.geometry;
    auto* contents = part<QWidget>("scrollAreaWidgetContents");
    // The minimum height keeps the contents from being squeezed later, and the resize applies the
    // height at once while leaving the width alone.
    contents->setMinimumHeight(geometry.contentHeight);
    contents->resize(contents->width(), geometry.contentHeight);
    auto* help = part<QWidget>("widgetHelp");
    help->setGeometry(0, geometry.help, help->width(), geometry.helpHeight);
    part<QWidget>("widgetUEC")->move(0, geometry.uec);
    part<QWidget>("labelCopyRight")->move(0, geometry.copyRight);
    auto* faq = part<QWidget>("btnFAQ");
    faq->move(faq->x(), geometry.faqY);
    // Not every form needs to have this section, so a missing one is skipped.
    if (auto* trouble = part<QWidget>("widgetTrouble"))
        trouble->resize(trouble->width(), geometry.troubleHeight);
    if (geometry.faqTextFullWidth)
        part<QWidget>("label_28")->setGeometry(0, 28, 566, 51);
}

QString GroupBSettingsPage::text(const char* key) const
{
    // The first texts and every later retranslation come through here, so both use the same pair
    // of contexts.
    return uiText(m_row.pageClass, Row::kFamilyContext, key);
}

void GroupBSettingsPage::initConnections()
{
    m_softwareUpgrade = new WidgetSoftwareUpgrade(this);
    auto* layout = new QVBoxLayout(part<QWidget>("widgetSoftwareItem"));
    // Adding the panel to this layout makes it a child of widgetSoftwareItem, and the zero margins
    // let it fill that widget.
    layout->addWidget(m_softwareUpgrade);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(m_softwareUpgrade, &WidgetSoftwareUpgrade::notifySettingUpgradeTip, this,
            &GroupBSettingsPage::takePanelUpgradeTip);
    connect(m_softwareUpgrade, &WidgetSoftwareUpgrade::notifyUpgradeApp, this, &GroupBSettingsPage::relayUpgradeApp);
    // A model without a row gets no launcher, and likewise no recording below; m_recording then
    // stays null, which its users test for.
    if (const CompatibilityLauncherRow* launcher = CompatibilityLauncherRow::ofGroupB(m_row.type))
        hostLauncher(*launcher);
    if (const std::optional<TroubleshootingRecordingRow> recording = BoxRecordingRows::of(m_row.type))
        hostRecording(*recording);
}

void GroupBSettingsPage::hostRecording(const TroubleshootingRecordingRow& row)
{
    TroubleshootingRecordingHost host;
    host.page = this;
    host.deviceId = m_deviceId;
    host.textContext = m_row.pageClass;
    host.familyContext = Row::kFamilyContext;
    // Handed over as a function rather than a pointer, because a reopen can replace the controller
    // between two uses.
    host.controller = [this] { return controller(); };
    // Reopens the page's own device, so the page and the recording go on with the same controller,
    // and returns null when the reopen fails to give one.
    host.reacquire = [this] {
        m_device.reopen();
        return controller();
    };
    m_recording = new TroubleshootingRecording(row, TroubleshootingRecordingWidgets::of(*this), host, this);
    connect(m_recording, &TroubleshootingRecording::notifyCdcState, this, &GroupBSettingsPage::relayCdcState);
    connect(m_recording, &TroubleshootingRecording::notifyDebugState, this, &GroupBSettingsPage::relayDebugState);
}

void GroupBSettingsPage::hostLauncher(const CompatibilityLauncherRow& row)
{
    CompatibilityLauncherHost host;
    host.page = this;
    host.deviceId = m_deviceId;
    host.type = m_row.type;
    host.device = &m_device;
    // Asked at the click, so the launcher's floor is compared with the latest read and not with
    // the version known when the launcher was made.
    host.firmwareVersion = [this] { return m_apVersion; };
    auto* launcher = new CompatibilityLauncher(row, host, this);
    // The launcher only says that a write begins; stopRelink adds the device id and passes it on
    // as a debug state of false.
    connect(launcher, &CompatibilityLauncher::dialogWriting, this, &GroupBSettingsPage::stopRelink);
    connect(launcher, &CompatibilityLauncher::notifyCdcState, this, &GroupBSettingsPage::relayCdcState);
    connect(part<QPushButton>("btnVideoSetting"), &QPushButton::clicked, launcher,
            &CompatibilityLauncher::openVideoSourceSetting);
}

// Needs a controller, which the constructor has tested. Both branches handle a version that cannot
// be read yet, in different ways: the application members repeat the read on a timer, the others
// read once more after the same delay.
void GroupBSettingsPage::init()
{
    SettingsPageKit::startLanguageCombo(m_language, this, [this](int index) { onSoftwareLanguageChanged(index); });
    if (m_row.checksApplication()) {
        initApplicationUpdate();
        updateUecImprovement();
        showApVersion();
        // The timer exists only while a version is wanted; its slot removes it, and a null pointer
        // means that no polling is due.
        if (!m_fwVersionTimer && m_row.unread(m_apVersion)) {
            m_fwVersionTimer = new PageTimer(this);
            connect(m_fwVersionTimer, &PageTimer::timeout, this, &GroupBSettingsPage::rereadFirmwareVersion);
            m_fwVersionTimer->start(Row::kRereadDelayMs);
        }
        return;
    }
    updateUecImprovement();
    readVersions();
    // A recording may carry on from before this page was built; resumeAtStart tells whether the
    // message about it is to show.
    if (m_recording)
        part<QWidget>("lblDebguMsg")->setVisible(m_recording->resumeAtStart());
    // The device may report an all-zero version while it is still starting up.
    if (m_row.unread(m_apVersion))
        ProgramTime::current().startSingleShot(Row::kRereadDelayMs, this, [this] { rereadOnce(); });
}

void GroupBSettingsPage::initApplicationUpdate()
{
    const QString version = Row::applicationVersion();
    // The "v" is for display only: a version 3.1 shows as "v3.1", but the query below sends "3.1".
    m_appVersion->setText(QLatin1Char('v') + version);
    // Connected here and not in the constructor, because the query follows at once and its answer
    // needs a receiver.
    connect(&m_softwareInfoApi, &SoftwareInfoApi::requestLatestApp, this,
            &GroupBSettingsPage::takeApplicationAnswer);
    m_softwareInfoApi.getLatestApp(version);
}

void GroupBSettingsPage::readVersions()
{
    Controller* device = controller();
    // The AP text is kept as read, since the firmware query, the launcher's floor and the feedback
    // use it; the other versions go into the label only.
    m_apVersion = readVersion(device, &Controller::getAPVersion);
    using Label = Row::VersionLabel;
    const bool withMain = m_row.versionLabel != Label::Ap && m_row.versionLabel != Label::ApSub;
    const QString main = withMain ? readVersion(device, &Controller::getMainVersion) : QString();
    // The sub version is read only for the labels that show it, ApSub being the one that shows it
    // without the main version.
    const bool withSub = m_row.versionLabel == Label::ApMainSub || m_row.versionLabel == Label::ApMainSubThird
                         || m_row.versionLabel == Label::ApSub;
    const QString sub = withSub ? readVersion(device, &Controller::getSubVersion) : QString();
    QString label;
    // With AP 1.2, main 3 and sub 4, ApMainSub gives "1.2 (3 / 4)" and ApSub gives "1.2 (4)". A
    // failed read leaves its place empty, as in "1.2 (3 / )".
    switch (m_row.versionLabel) {
    case Label::ApMainSub:
        label = QStringLiteral("%1 (%2 / %3)").arg(m_apVersion, main, sub);
        break;
    case Label::ApMainSubThird:
        label = QStringLiteral("%1 (%2 / %3 / %4)")
                    .arg(m_apVersion, main, sub, readVersion(device, &Controller::getThirdVersion));
        break;
    case Label::ApMain:
        label = QStringLiteral("%1 (%2)").arg(m_apVersion, main);
        break;
    case Label::ApSub:
        label = QStringLiteral("%1 (%2)").arg(m_apVersion, sub);
        break;
    case Label::Ap:
    case Label::ApWithoutBlanks:
        label = m_apVersion;
        break;
    }
    m_fwVersion->setText(label);
}

// The AP version alone, without blanks: the members that check the application themselves.
void GroupBSettingsPage::showApVersion()
{
    // The kept version itself loses its blanks, so the label, the unread test and the firmware
    // query all work on the same text.
    m_apVersion = withoutBlanks(readVersion(controller(), &Controller::getAPVersion));
    m_fwVersion->setText(m_apVersion);
}

// One more read of the AP and main versions, whatever it gives; no check follows.
void GroupBSettingsPage::rereadOnce()
{
    Controller* device = controller();
    // The device may have been released during the delay, and the read below needs a controller.
    if (!device)
        return;
    m_apVersion = readVersion(device, &Controller::getAPVersion);
    m_fwVersion->setText(QStringLiteral("%1 (%2)").arg(m_apVersion, readVersion(device, &Controller::getMainVersion)));
}

// A device that came up without its version is asked again each period, through a fresh
// controller; the version, once read, is checked, and the next period ends the timer.
void GroupBSettingsPage::rereadFirmwareVersion()
{
    // The stop comes one period after success. If period 1 still reads nothing usable and period 2
    // reads the version and checks it, period 3 finds it read and ends the timer.
    if (!m_row.unread(m_apVersion)) {
        m_fwVersionTimer->stop();
        // This slot runs inside the timer's own signal, so the timer is deleted later and not
        // while it is still emitting.
        m_fwVersionTimer->deleteLater();
        // Cleared at once, because releaseDevice() tests this pointer and would otherwise reach a
        // timer that is already gone.
        m_fwVersionTimer = nullptr;
        return;
    }
    m_device.reopen();
    // The timer keeps running, so a device that could not be opened is tried again in the next
    // period.
    if (!controller())
        return;
    showApVersion();
    // Kept as the last step: the check's result is dropped here, and after a false one no member
    // may be touched.
    if (!m_row.unread(m_apVersion))
        checkLatestFW();
}

void GroupBSettingsPage::retranslate()
{
    SettingsPageKit::retranslate(m_language, m_fwVersion,
                                 [this] { m_texts->apply([this](const char* key) { return text(key); }); });
    // The form's own texts have just been applied, so the versions are written again from what the
    // page holds, without asking the device.
    if (m_row.checksApplication()) {
        m_appVersion->setText(QLatin1Char('v') + Row::applicationVersion());
        // Only the members that re-read by EveryPeriodEquals show "N/A", and only for an empty
        // version; an all-zero one is shown as it was read.
        const bool notAvailable = m_row.reread == Row::VersionReread::EveryPeriodEquals && m_apVersion.isEmpty();
        m_fwVersion->setText(notAvailable ? QStringLiteral("N/A") : m_apVersion);
    }
    // The application members have no panel, nor does a page that found no controller.
    if (m_softwareUpgrade)
        m_softwareUpgrade->retranslate();
}

void GroupBSettingsPage::updateUecImprovement()
{
    SettingsPageKit::updateUecImprovement(m_consent);
}

void GroupBSettingsPage::releaseDevice()
{
    // The timer stops first, because its next period would open the device again after it was
    // given up.
    if (m_fwVersionTimer)
        m_fwVersionTimer->stop();
    // The recording gets its controller through the page, so it is released while the page still
    // has one.
    if (m_recording)
        m_recording->release();
    m_device.forget();
}

bool GroupBSettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    // An event that the kit handles goes no further; the rest takes the normal way through the
    // base class.
    if (SettingsPageKit::filterEvent(this, m_learnMore, m_language, watched, event))
        return true;
    return DevicePage::eventFilter(watched, event);
}

// The result tells whether the page may still be used, not whether a query was sent: being offline
// or waiting for a version also gives true. An answer arrives later in onResultLatestFW.
bool GroupBSettingsPage::checkLatestFW()
{
    const UpdateOffer::Reach reach = UpdateOffer::reachService(this);
    if (reach != UpdateOffer::Reach::Online)
        return reach == UpdateOffer::Reach::Offline;
    // The members that re-read their version ask nothing until it is read.
    const bool rereadsEveryPeriod = m_row.reread == Row::VersionReread::EveryPeriodContains
                                    || m_row.reread == Row::VersionReread::EveryPeriodEquals;
    // A query with an unread version would compare against nothing useful; rereadFirmwareVersion
    // calls this again once the version is there.
    if (rereadsEveryPeriod && m_row.unread(m_apVersion))
        return true;
    // The row decides whether the version goes out cleaned or as kept, and its firmwareQuery, a
    // pointer to a SoftwareInfoApi method, decides which request carries it.
    const QString sent =
        m_row.sentVersion == Row::SentVersion::Cleaned ? SettingsPageKit::queriedVersion(m_apVersion) : m_apVersion;
    (m_softwareInfoApi.*m_row.firmwareQuery)(sent);
    return true;
}

// Follows the same rule for its result as checkLatestFW, but sends the program's version, so it
// does not wait for the device.
bool GroupBSettingsPage::checkLatestApp()
{
    const UpdateOffer::Reach reach = UpdateOffer::reachService(this);
    if (reach != UpdateOffer::Reach::Online)
        return reach == UpdateOffer::Reach::Offline;
    m_softwareInfoApi.getLatestApp(Row::applicationVersion());
    return true;
}

void GroupBSettingsPage::onResultLatestFW(bool haveLatest, QStringList info)
{
    qDebug().noquote() << QStringLiteral("%1 latest fw").arg(m_row.model().key) << haveLatest << "url" << info;
    // Each kind passes its own silent flag and badge, so the first firmware answer does not use up
    // the silence of the first application answer.
    takeAnswer(UpdateOffer::Item::Firmware, haveLatest, info, m_silentFwCheck, m_fwBadge);
}

void GroupBSettingsPage::takeApplicationAnswer(bool haveLatest, const QStringList& info)
{
    qDebug() << "App latest" << haveLatest << "url" << info;
    takeAnswer(UpdateOffer::Item::Application, haveLatest, info, m_silentAppCheck, m_appBadge);
}

// The first answer of each kind opens no dialog: it only marks the badge and the tab. Once
// either kind announced an update, a later "none" keeps the tab's mark.
void GroupBSettingsPage::takeAnswer(UpdateOffer::Item item, bool haveLatest, const QStringList& info, bool& silent,
                                    QLabel* badge)
{
    if (haveLatest) {
        if (!silent) {
            // The offer runs a dialog during which the page can be deleted. The silent flag is a
            // reference to one of its members, so after PageGone neither it nor the badge may be
            // used.
            const UpdateOffer::Outcome outcome = UpdateOffer::offer(this, item, info);
            if (outcome == UpdateOffer::Outcome::PageGone)
                return;
            if (outcome == UpdateOffer::Outcome::InstallerStarted)
                emit notifyUpgradeApp();
        }
        // With two answers that both bring an update, the first finds the flag set and only marks,
        // and the second opens the offer. An answer of "none" clears the flag as well.
        silent = false;
        m_hasUpgradeTip = true;
        badge->show();
        emit notifyUpgradeTip(true);
        return;
    }
    if (!silent)
        UpdateOffer::showNoUpdateRequired(this);
    silent = false;
    badge->hide();
    // If the application had an update and the firmware has none, the firmware badge goes but the
    // tab stays marked for the application.
    if (!m_hasUpgradeTip)
        emit notifyUpgradeTip(false);
}

void GroupBSettingsPage::takePanelUpgradeTip(bool show)
{
    // The panel's word replaces the remembered mark in both directions; after a false, the next
    // firmware answer of "none" may clear the tab again.
    emit notifyUpgradeTip(show);
    m_hasUpgradeTip = show;
}

void GroupBSettingsPage::relayUpgradeApp()
{
    emit notifyUpgradeApp();
}

void GroupBSettingsPage::stopRelink()
{
    // Uses the same path as the recording's debug states, so the row's deviceSignals setting holds
    // for both.
    relayDebugState(m_deviceId, false);
}

void GroupBSettingsPage::relayDebugState(const QString& serial, bool enable)
{
    // Rows without deviceSignals keep this to the page: the launcher and the recording still emit,
    // but nothing is passed on.
    if (m_row.deviceSignals)
        emit notifyDebugState(serial, enable);
}

void GroupBSettingsPage::relayCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
{
    if (m_row.deviceSignals)
        emit notifyCdcState(type, state);
}

void GroupBSettingsPage::onSoftwareLanguageChanged(int index)
{
    // The language is stored before the signal, so those who retranslate on it already find the
    // new one.
    CommonSettingManager::instance()->setSoftwareLanguage(index);
    emit notifyTranslateUpdate();
}

// No connect() here names this slot or the other on_ slots: Qt ties them by object and signal name
// when the form is set up, so renaming a widget or a slot cuts the link without a build error.
void GroupBSettingsPage::on_btnFAQ_clicked()
{
    SettingsPageKit::openFaq();
}

void GroupBSettingsPage::on_btnFeedback_clicked()
{
    // The label variant sends the whole shown text, such as "1.2 (3 / 4)", where the other sends
    // just the AP version "1.2".
    const bool label = m_row.feedbackVersion == Row::FeedbackVersion::Label;
    // A page without its device has no recording: the form's report row counts as it shows.
    const bool report = m_recording ? m_recording->reportOffered() : m_row.hasRecording() && !m_report->isHidden();
    SettingsPageKit::showFeedback(this, QLatin1String(m_row.feedbackModel),
                                  m_recording ? m_recording->portName() : QString(),
                                  label ? m_fwVersion->text() : m_apVersion, report);
}

void GroupBSettingsPage::on_cbAgreeUecImprovement_clicked(bool checked)
{
    // Qt emits clicked for the user's action and not for setChecked, so a box updated by code does
    // not store the consent again.
    storeUsageConsent(checked);
}

void GroupBSettingsPage::on_btnLearnMore_clicked()
{
    openPrivacyPolicyPage();
}
