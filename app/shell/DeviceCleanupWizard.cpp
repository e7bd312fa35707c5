#include "shell/DeviceCleanupWizard.h"

#include "shell/ui_DlgDeviceRenameTutorial.h"

#include "platform/PageTimer.h"
#include "platform/StaleDeviceCleanup.h"
#include "services/FormTexts.h"
#include "services/RunLanguage.h"
#include "services/UiText.h"
#include "shell/ShellLog.h"
#include "widgets/DialogStyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kLastPage = 2;
// Previous, its gaps and Next lead the footer row, ahead of its stretch.
constexpr int kNavigationFooterItems = 4;

const char* const kConsentPictures[] = {":/images/img_uac_us.png", ":/images/img_uac_tw.png",
                                        ":/images/img_uac_jp.png", ":/images/img_uac_cn.png"};

// Every entry of the maker's USB devices under this product id, whatever follows it.
QString instancePatternOf(const QString& pidText)
{
    return QStringLiteral("USB\\VID_D7E3&") + pidText + QLatin1Char('*');
}

}  // namespace

DeviceCleanupWizard::DeviceCleanupWizard(QWidget* parent, const QString& pid, const DeviceCleanupWizardRow& row)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgDeviceRenameTutorial>())
    , m_row(row)
    , m_pidText(pid)
    , m_pollTimer(new PageTimer(this))
{
    DialogStyle::makeFrameless(this);
    setObjectName(QLatin1String(m_row.context));
    m_ui->setupUi(this);
    if (m_row.pagesRemoveAndInsert) {
        m_ui->btnPrevious->setEnabled(false);
        connect(m_ui->btnPrevious, &QPushButton::clicked, this, &DeviceCleanupWizard::goPrevious);
        connect(m_ui->btnNext, &QPushButton::clicked, this, &DeviceCleanupWizard::goNext);
    } else {
        keepCommandPageOnly();
    }
    m_texts = std::make_unique<FormTexts>(this);
    connect(m_ui->btnUninstallCmd, &QPushButton::clicked, this, &DeviceCleanupWizard::startCleanup);
    // Close, Escape and the system's close command all end the dialog: each tells the window.
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::close);
    connect(this, &QDialog::finished, this, &DeviceCleanupWizard::notifyClose);
    connect(m_pollTimer, &PageTimer::timeout, this, &DeviceCleanupWizard::onNotifyCleanup);
    retranslate();
}

DeviceCleanupWizard::~DeviceCleanupWizard() = default;

// The clean-up wizard is the command page and Close alone.
void DeviceCleanupWizard::keepCommandPageOnly()
{
    for (QWidget* page : {m_ui->pageRemoveDevice, m_ui->pageInsertDevice}) {
        m_ui->stackedWidget->removeWidget(page);
        delete page;
    }
    for (int item = 0; item < kNavigationFooterItems; ++item) {
        QLayoutItem* taken = m_ui->footerLayout->takeAt(0);
        delete taken->widget();
        delete taken;
    }
    m_ui->pageRemoveDevice = nullptr;
    m_ui->pageInsertDevice = nullptr;
    m_ui->btnPrevious = nullptr;
    m_ui->btnNext = nullptr;
}

void DeviceCleanupWizard::setPid(const QString& pid)
{
    m_pidText = pid;
}

void DeviceCleanupWizard::retranslate()
{
    m_texts->apply([this](const char* key) { return text(key); });
    m_ui->imgUninstall->setPixmap(QPixmap(consentPicture(RunLanguage::current())));
}

void DeviceCleanupWizard::reset()
{
    m_ui->btnUninstallCmd->setEnabled(true);
    if (m_row.resetEmptiesStatus)
        m_ui->lblCmdResult->clear();
    if (!m_row.pagesRemoveAndInsert)
        return;
    m_pageIndex = 0;
    showPage(m_pageIndex);
    m_ui->btnPrevious->setEnabled(false);
    m_ui->btnNext->setEnabled(true);
}

QString DeviceCleanupWizard::markerPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::toNativeSeparators(folder + QStringLiteral("/deviceCleanupDone.txt"));
}

QString DeviceCleanupWizard::consentPicture(int languageIndex)
{
    const bool own = languageIndex >= 0 && languageIndex < int(std::size(kConsentPictures));
    return QLatin1String(kConsentPictures[own ? languageIndex : 0]);
}

void DeviceCleanupWizard::showPage(int index)
{
    m_ui->stackedWidget->setCurrentIndex(index);
}

void DeviceCleanupWizard::goNext()
{
    if (m_pageIndex >= kLastPage)
        return;
    showPage(++m_pageIndex);
    m_ui->btnPrevious->setEnabled(true);
    if (m_pageIndex == kLastPage)
        m_ui->btnNext->setEnabled(false);
}

void DeviceCleanupWizard::goPrevious()
{
    if (m_pageIndex <= 0)
        return;
    showPage(--m_pageIndex);
    m_ui->btnNext->setEnabled(true);
    if (m_pageIndex == 0)
        m_ui->btnPrevious->setEnabled(false);
}

// A click while a clean-up waits starts afresh: the old marker goes, so only the new
// clean-up's end can end the new poll. Where the system keeps no entries of disconnected
// devices, none tells that the device is unplugged, and there is none to remove: the rename
// wizard's check would refuse every clean-up, so it is not made.
void DeviceCleanupWizard::startCleanup()
{
    showStatus("LAB_PLEASE_WAIT");
    StaleDeviceCleanup& cleanup = StaleDeviceCleanup::current();
    if (m_row.checksUnplugged && cleanup.keepsDisconnectedEntries()
        && !entriesListed(cleanup.listDisconnectedDevices())) {
        showStatus("LAB_ALREADY_REMOVE_DEVICE");
        return;
    }
    m_markerPath = markerPath();
    if (!removeOldMarker()) {
        m_pollTimer->stop();
        showStatus("LAB_UNINSTALL_DEVICE_FAIL");
        return;
    }
    qCDebug(lcShell) << "Device clean-up started for" << m_pidText;
    cleanup.startCleanup(instancePatternOf(m_pidText), m_markerPath);
    m_pollTimer->start(PollPeriodMs);
}

// An old marker that stays would end the new poll at its first look, before the clean-up ran;
// a link to nothing at its name would keep the new one from being written.
bool DeviceCleanupWizard::removeOldMarker() const
{
    const QFileInfo old(m_markerPath);
    if ((!old.exists() && !old.isSymLink()) || QFile::remove(m_markerPath))
        return true;
    qCWarning(lcShell) << "No clean-up started: cannot delete the old marker" << m_markerPath;
    return false;
}

void DeviceCleanupWizard::onNotifyCleanup()
{
    if (!QFile::exists(m_markerPath))
        return;
    m_pollTimer->stop();
    const bool removed = entriesGone(StaleDeviceCleanup::current().listDisconnectedDevices());
    showStatus(removed ? "LAB_UNINSTALL_DEVICE_SUCCESS" : "LAB_UNINSTALL_DEVICE_FAIL");
    m_ui->btnUninstallCmd->setEnabled(!removed);
}

// Device instance ids compare without regard to case, as the system that keeps them does.
bool DeviceCleanupWizard::listsDevice(const DisconnectedDeviceListing& listing) const
{
    return std::any_of(listing.instanceIds.cbegin(), listing.instanceIds.cend(),
                       [this](const QString& id) { return id.contains(m_pidText, Qt::CaseInsensitive); });
}

bool DeviceCleanupWizard::entriesListed(const DisconnectedDeviceListing& listing) const
{
    return listing.outcome == DisconnectedDeviceListing::Outcome::Listed && listsDevice(listing);
}

bool DeviceCleanupWizard::entriesGone(const DisconnectedDeviceListing& listing) const
{
    return listing.outcome == DisconnectedDeviceListing::Outcome::Listed && !listsDevice(listing);
}

void DeviceCleanupWizard::showStatus(const char* key)
{
    m_ui->lblCmdResult->setText(text(key));
}

QString DeviceCleanupWizard::text(const char* key) const
{
    return uiText(m_row.context, DeviceCleanupWizardRow::kFamilyContext, key);
}
