/*
 * Runs the main window from SDK start to shut-down and keeps its tab bar and stacked pages in step
 * with the connected devices. finishStart() starts the SDK and reaches updateDeviceList(), which
 * leads through switchTaskbar() to buildPages() or, with no device, through two timers to a modal
 * prompt. Tab clicks and page signals come back to slots here. Timers and dialogs let other events
 * in between, so several steps test m_shutDown or a QPointer again before they act. shutDown()
 * sets m_shutDown, ends the boxes, releases the pages, and then closes the controllers and the
 * SDK.
 */
#include "shell/MainWindow.h"

#include "shell/ui_MainWindow.h"

#include "OrdwellVersion.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "online/DlgUEImproveMessageBox.h"
#include "pages/common/DevicePage.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/NetworkManager.h"
#include "services/Region.h"
#include "services/RunLanguage.h"
#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DeviceListEntryRow.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "shell/ModelPageStack.h"
#include "shell/ModelTaskbars.h"
#include "shell/PageFactory.h"
#include "shell/ShellLog.h"
#include "shell/WidgetDeviceList.h"
#include "shell/WindowBoxes.h"
#include "widgets/DlgTipMessageBox.h"

#include "kytsdk/KytCore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QUuid>

namespace {

// TORV_DEVICE_COUNT fails this test, which is why it can serve as the "no model yet" start value
// of m_currentModel.
bool isModel(int type)
{
    return type >= 0 && type < TORV_DEVICE_COUNT;
}

} // namespace

MainWindow::MainWindow(QWidget* parent, std::function<bool()> startSdk, StartMoment startMoment)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_startSdk(startSdk ? std::move(startSdk) : [] { return UtilityToolSdkManager::instance()->initSdk(); })
    , m_boxes(new WindowBoxes(this))
{
    m_ui->setupUi(this);
    // Needs setupUi() first: that call gives the window the size frozen here.
    setFixedSize(size());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resetDebugSwitches();
    loadLanguages();
    m_taskbarArea = m_ui->widgetTaskbar;
    m_contentArea = m_ui->widgetContent;
    m_stackedPages = new QStackedWidget(m_contentArea);
    m_stackedPages->setObjectName(QStringLiteral("stackedPages"));
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::shutDown);
    connect(CommonSettingManager::instance(), &CommonSettingManager::saveFailed, this,
            &MainWindow::onSettingsSaveFailed);
    if (startMoment == StartMoment::AtOnce)
        finishStart();
    else
        m_startWaitsForPaint = true;
}

MainWindow::~MainWindow()
{
    // Called here because shutDown() still uses the boxes, the stacked pages and the device list,
    // which are gone once the base class destructor has deleted the child widgets.
    shutDown();
}

// The queued start runs once the first frame has been painted and flushed to the screen.
bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && m_startWaitsForPaint) {
        // Cleared before the call is queued, so that a second paint does not queue a second start.
        m_startWaitsForPaint = false;
        QMetaObject::invokeMethod(this, &MainWindow::finishStart, Qt::QueuedConnection);
    }
    return handled;
}

// A window closed before its start never starts the SDK it would have to stop again.
void MainWindow::finishStart()
{
    if (m_shutDown)
        return;
    init();
    connect(QGuiApplication::primaryScreen(), &QScreen::logicalDotsPerInchChanged, this, [this] {
        repaint();
        move(1, 1);
    });
    const QString version = QString::fromLatin1(kOrdwellVersion);
    DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::AppVersion, {{AnalyticsKeys::Result, version}});
}

// Debug mode lasts for one run: onDebugState() stores the serials it switched, and the next start
// turns each of them off and then empties the stored list.
void MainWindow::resetDebugSwitches()
{
    CommonSettingManager* settings = CommonSettingManager::instance();
    const QStringList serials = settings->getDebugSerial();
    if (serials.isEmpty())
        return;  // an empty list reads back as no value, so storing it again would rewrite the file
    for (const QString& serial : serials)
        settings->setDebugMode(serial, false);
    settings->setDebugSerial({});
}

void MainWindow::init()
{
    createUserUuid();
    // Kept for shutDown(), which closes controllers and stops the SDK only if this start
    // succeeded.
    m_sdkStarted = m_startSdk();
    if (!m_sdkStarted) {
        qCWarning(lcShell) << "SDK Init fail";
        showSdkStartFailure();
        return;
    }
    // Hidden before the devices are read, because updateDeviceList() shows the mask again when
    // there is none.
    m_ui->bgMask->hide();
    updateDeviceList();
    scheduleFirstRunNotices();
}

// Shown only with a supported device connected: otherwise at a later start that has one.
void MainWindow::scheduleFirstRunNotices()
{
    constexpr int kNoticeDelayMs = 2000;
    CommonSettingManager* settings = CommonSettingManager::instance();
    // One flag is enough to start the timer; showUEIandEndofServiceNotice() tests each flag again
    // on its own.
    const bool pending = settings->getFirstExecuteProgram() || settings->getEndofServiceNotice();
    if (pending && !UtilityToolSdkManager::instance()->getDeviceMap().isEmpty())
        ProgramTime::current().startSingleShot(kNoticeDelayMs, this, [this] { showUEIandEndofServiceNotice(); });
}

// A notice that shut-down ended counts as not shown, and nothing opens after it.
void MainWindow::showUEIandEndofServiceNotice()
{
    CommonSettingManager* settings = CommonSettingManager::instance();
    if (settings->getFirstExecuteProgram()) {
        std::optional<int> answered;
        {
            DlgUEImproveMessageBox consent(nullptr);
            answered = m_boxes->exec(&consent);
        }
        // No answer means that the box was ended from outside. Returning here leaves the flag set,
        // so the consent is asked for at a later start, and skips the second notice too.
        if (!answered)
            return;
        // The flag also steers loadLanguages(): as long as it is set, each start takes the
        // language from the country code and overwrites the stored one.
        settings->setFirstExecuteProgram(false);
        // Looked up only after the box has returned, since the shown device may have changed
        // meanwhile. Without a list, a page stack or a built settings page there is nothing to
        // refresh, and the answer is kept all the same.
        const WidgetDeviceList* list = m_deviceList;
        const ModelPageStack* pages = list ? findModelPageStack(list->currentType()) : nullptr;
        if (DevicePage* page = pages ? pageAt(pages->settingsPosition()) : nullptr)
            page->updateUecImprovement();
    }
    if (settings->getEndofServiceNotice()) {
        DlgSoftwareServiceNotice notice(nullptr);
        if (m_boxes->exec(&notice))
            settings->setEndofServiceNotice(false);
    }
}

void MainWindow::createUserUuid()
{
    CommonSettingManager* settings = CommonSettingManager::instance();
    // Made only with consent and only while none is stored, so a user keeps the same identifier
    // from one start to the next.
    if (settings->getAgreeUecImprovement() && settings->getUserUuid().isEmpty())
        settings->setUserUuid(QUuid::createUuid().toString(QUuid::WithBraces));
}

// Without this box the window would stay dimmed and empty with no word of the cause.
void MainWindow::showSdkStartFailure()
{
    auto* box = new QMessageBox(QMessageBox::Critical, uiText(this, "Ordwell"), uiText(this, "LAB_SDK_START_FAILED"),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("sdkStartFailureBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_boxes->open(box);
}

void MainWindow::onSettingsSaveFailed(QString fileName, QString reason)
{
    if (m_settingsSaveFailureShown)
        return;
    m_settingsSaveFailureShown = true;
    auto* box = new DlgTipMessageBox(this);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the file name is not
    // taken for the place of the reason.
    box->setMessage(uiText(this, "LAB_SETTINGS_NOT_SAVED").arg(QDir::toNativeSeparators(fileName), reason));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_boxes->open(box);
}

// After shut-down nothing builds pages, opens devices or asks for one again.
void MainWindow::updateDeviceList()
{
    if (m_shutDown)
        return;
    if (refreshDeviceList()) {
        // A mask left from a time without devices stays 2000 ms longer while the new pages settle.
        ProgramTime::current().startSingleShot(MaskDelayMs, this, [this] { m_ui->bgMask->hide(); });
        return;
    }
    m_ui->bgMask->show();
    // The prompt comes 200 + 1000 ms after the device list was found empty: showNoDeviceDialog()
    // runs after the first wait and starts the second.
    ProgramTime::current().startSingleShot(NoDeviceRequestDelayMs, this, [this] { showNoDeviceDialog(); });
}

void MainWindow::showNoDeviceDialog()
{
    // A wizard on screen only puts the prompt off, as onCleanupWizardClosed() calls this again if
    // there is still no device. A prompt already open is enough.
    if (m_shutDown || cleanupWizardShown() || m_noDeviceBox)
        return;
    UtilityToolSdkManager::instance()->closeDevices();
    UtilityToolSdkManager::instance()->closeKMDevices();
    ProgramTime::current().startSingleShot(NoDevicePromptDelayMs, this, [this] { runNoDevicePrompt(); });
}

void MainWindow::runNoDevicePrompt()
{
    // Tested again because the window may have shut down, or another pending timer may have opened
    // the prompt, during the 1000 ms wait.
    if (m_shutDown || m_noDeviceBox)
        return;
    // An empty key is in every path: without the VX92's row no source is its third output.
    const QString thirdVX92Output =
        fromTorvModel(TORV_DEVICE_VX92, [](const TorvModel& model) { return model.identity.outputKeys.value(2); });
    const bool onlyThirdVX92Output =
        !thirdVX92Output.isEmpty() && UtilityToolSdkManager::instance()->hasDevice(thirdVX92Output);
    // The box is a child of the content area and can be deleted with it while exec() is still
    // running; the QPointer then turns null and the box is not touched again. m_noDeviceBox tells
    // the other steps that a prompt is open.
    QPointer<DlgNoDeviceMessageBox> box = new DlgNoDeviceMessageBox(m_contentArea);
    m_noDeviceBox = box;
    box->setMessage(uiText(this, onlyThirdVX92Output ? "LAB_VX92_ONLY_PLUGIN_C2" : "LAB_DETECT_OR_CLOSE"));
    const std::optional<int> result = m_boxes->exec(box);
    if (!box)
        return;
    // Without a result the box was ended from outside, so the user chose neither to look again nor
    // to close the program.
    if (!result) {
        delete box;
        return;
    }
    // Result 1 reads the devices again. Another result closes the program after 100 ms, unless
    // refreshDeviceList() closed the box because a device had arrived.
    if (*result == 1) {
        updateDeviceList();
    } else {
        if (!m_noDeviceBoxClosedByArrival)
            ProgramTime::current().startSingleShot(CloseDelayMs, this, [this] { on_btnClose_clicked(); });
        m_noDeviceBoxClosedByArrival = false;
    }
    // Deleting the box also nulls m_noDeviceBox; while that is set, no further prompt opens. After
    // result 1 with still no device, the box is gone before the 200 ms timer can fire, so the user
    // is asked again.
    delete box;
}

bool MainWindow::refreshDeviceList()
{
    // Done before the test for devices, so that unplugging the last one takes its pages away too.
    removeAllStackedWidget();
    const DeviceRecognition::DeviceMap devices = UtilityToolSdkManager::instance()->getDeviceMap();
    if (devices.isEmpty())
        return false;
    if (auto* box = qobject_cast<DlgNoDeviceMessageBox*>(QApplication::activeModalWidget())) {
        // Set before close(), because runNoDevicePrompt() reads it once exec() returns and would
        // otherwise take the closing for the user's wish to quit.
        m_noDeviceBoxClosedByArrival = true;
        box->close();
    }
    const QString firstId = devices.keys().value(0);
    if (isModel(devices.value(firstId)))
        switchTaskbar(devices.value(firstId), firstId);
    // A new tab bar starts with its first tab checked, so the stack goes back to the device list
    // to match it.
    m_stackedPages->setCurrentIndex(0);
    return true;
}

// Replaces the tab bar and the pages together. The old pages go first, then the old bar; a value
// that is no model ends there, with neither bar nor pages.
void MainWindow::switchTaskbar(TORV_DEVICE_TYPE taskbar, QString deviceId)
{
    if (m_shutDown)
        return;
    removeAllStackedWidget();
    if (m_taskbar) {
        m_taskbar->hide();
        m_taskbar->deleteLater();
    }
    // deleteLater() leaves the old bar alive until the event loop runs again. Clearing the pointer
    // now keeps onUpgradeTip() and onTranslateUpdate() from reaching it in the meantime.
    m_taskbar.clear();
    m_currentModel = taskbar;
    if (!isModel(taskbar))
        return;
    ModelTaskbar* bar = createModelTaskbar(taskbar, m_taskbarArea);
    // A model whose tab bar member is missing shows no tabs and no pages; its warning names it.
    if (!bar)
        return;
    bar->setGeometry(m_taskbarArea->rect());
    bar->show();
    connect(bar, &ModelTaskbar::taskbarClicked, this, &MainWindow::switchContent);
    m_taskbar = bar;
    buildPages(taskbar, deviceId);
}

void MainWindow::buildPages(TORV_DEVICE_TYPE type, const QString& deviceId)
{
    m_stackedPages->setGeometry(m_contentArea->rect());
    // The device list is made with the first model and then kept: removeAllStackedWidget() stops
    // at position 1, so a change of model rebuilds only the pages after it.
    if (!m_deviceList)
        createDeviceList();
    // Dereferenced without a test because switchTaskbar() calls this only for a value that passed
    // isModel().
    const ModelPageStack& pages = *findModelPageStack(type);
    const QString extraPageClass = pages.extraPageClass();
    if (!extraPageClass.isEmpty()) {
        // The device id is passed only to a page class that takes arguments; one that takes none
        // gets an empty list.
        const bool takesDevice = PageFactory::argumentsOf(extraPageClass) != PageArguments::None;
        const QStringList ids = takesDevice ? QStringList{deviceId} : QStringList{};
        DevicePage* extra = PageFactory::create({extraPageClass, this, ids});
        if (extra && pages.extraPageCdcState)
            connect(extra, &DevicePage::notifyCdcState, this, &MainWindow::onCdcState, Qt::UniqueConnection);
        addPage(extra, 1);
    }
    DevicePage* settings = PageFactory::create({pages.settingsPageClass(), this, {deviceId}});
    if (settings)
        connectSettingsPage(settings);
    addPage(settings, pages.settingsPosition());
    if (findDeviceListEntryRow(type)->cell) {
        // The device list outlives the rebuilds, and this code runs at each of them. Without
        // UniqueConnection one signal would call the slot once for every build so far.
        connect(m_deviceList, &WidgetDeviceList::notifyRenameDevice, this, &MainWindow::showDeviceRenameTutorial,
                Qt::UniqueConnection);
        connect(m_deviceList, &WidgetDeviceList::notifyDeleteDevice, this, &MainWindow::showDeviceDeleteTutorial,
                Qt::UniqueConnection);
    }
}

void MainWindow::createDeviceList()
{
    m_deviceList = new WidgetDeviceList(m_contentArea);
    m_deviceList->setGeometry(m_contentArea->rect());
    // Position 0 belongs to the device list; the loops that remove or retranslate pages start from
    // 1 and rely on it.
    m_stackedPages->insertWidget(0, m_deviceList);
    connect(m_deviceList, &WidgetDeviceList::onTorvDeviceChanged, this, &MainWindow::torvDeviceChanged);
    connect(m_deviceList, &WidgetDeviceList::onTorvDeviceInsertorRemove, this, &MainWindow::updateDeviceList);
    connect(m_deviceList, &WidgetDeviceList::notifyExitApp, this, &MainWindow::on_btnClose_clicked);
}

void MainWindow::addPage(DevicePage* page, int position)
{
    // The factory may give no page for a class; the stack then simply lacks it.
    if (!page)
        return;
    page->setGeometry(m_contentArea->rect());
    // A position past the end appends the page: with only the device list in the stack, a page
    // meant for 2 lands at 1.
    m_stackedPages->insertWidget(position, page);
}

// A settings page raises its device signals only where its row lets them out.
void MainWindow::connectSettingsPage(DevicePage* page)
{
    connect(page, &DevicePage::notifyUpgradeTip, this, &MainWindow::onUpgradeTip, Qt::UniqueConnection);
    connect(page, &DevicePage::notifyUpgradeApp, this, &MainWindow::on_btnClose_clicked, Qt::UniqueConnection);
    connect(page, &DevicePage::notifyTranslateUpdate, this, &MainWindow::onTranslateUpdate, Qt::UniqueConnection);
    connect(page, &DevicePage::notifyDebugState, this, &MainWindow::onDebugState, Qt::UniqueConnection);
    connect(page, &DevicePage::notifyCdcState, this, &MainWindow::onCdcState, Qt::UniqueConnection);
}

// Every position from 1 holds a page the factory built.
DevicePage* MainWindow::pageAt(int position) const
{
    // Null for a position outside the stack, as widget() returns null there and qobject_cast
    // passes it on.
    return qobject_cast<DevicePage*>(m_stackedPages->widget(position));
}

// Pages may be inside a modal dialog or local loop of their own: they leave the screen and
// let go of their device now, and are deleted once the last such loop has returned.
void MainWindow::removeAllStackedWidget()
{
    // From the last position down, because each removal moves the later pages one place forward;
    // counting up would skip every second page.
    for (int position = m_stackedPages->count() - 1; position >= 1; --position) {
        DevicePage* page = pageAt(position);
        // removeWidget() takes the page out of the stack but does not delete it, so releasePage()
        // has to follow.
        m_stackedPages->removeWidget(page);
        page->releasePage();
    }
}

void MainWindow::switchContent(int index)
{
    // A tab whose page was not built has no position in the stack, and a click on it changes
    // nothing.
    if (index >= 0 && index < m_stackedPages->count())
        m_stackedPages->setCurrentIndex(index);
}

void MainWindow::torvDeviceChanged(TORV_DEVICE_TYPE type, QString deviceId)
{
    switchTaskbar(type, deviceId);
}

// A page that closed the program for its installer still marks its update: not after Close.
void MainWindow::onUpgradeTip(bool show)
{
    if (!m_shutDown && isModel(m_currentModel) && m_taskbar)
        m_taskbar->showUpgradeTip(show);
}

void MainWindow::onDebugState(QString serial, bool enable)
{
    if (m_deviceList)
        m_deviceList->updateDebugState();
    // Holds the serials switched in this run, whether on or off. One switched twice is listed
    // twice, which only makes resetDebugSwitches() turn it off twice.
    m_switchedSerials.append(serial);
    CommonSettingManager::instance()->setDebugMode(serial, enable);
    CommonSettingManager::instance()->setDebugSerial(m_switchedSerials);
}

void MainWindow::onCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
{
    if (m_deviceList)
        m_deviceList->onCdcState(type, state);
}

void MainWindow::loadLanguages()
{
    if (CommonSettingManager::instance()->getFirstExecuteProgram())
        applyRegionLanguage();
    else
        installLanguage(CommonSettingManager::instance()->getSoftwareLanguage());
}

void MainWindow::installLanguage(int languageIndex)
{
    // The translator has to be in place first, since the form's texts are looked up at the moment
    // retranslateUi() sets them.
    m_catalogues.install(languageIndex);
    retranslateUi();
}

void MainWindow::applyRegionLanguage()
{
    const int languageIndex = LanguageCatalogues::languageIndexOfCountryCode(getCountryCode());
    // Stored as well as installed, so that a later start, once the first-run flag is cleared,
    // reads the same index back.
    CommonSettingManager::instance()->setSoftwareLanguage(languageIndex);
    installLanguage(languageIndex);
}

void MainWindow::retranslateUi()
{
    m_ui->retranslateUi(this);
}

void MainWindow::onTranslateUpdate()
{
    installLanguage(RunLanguage::current());
    // Before the first model there is no tab bar and no page, and the form's own texts are already
    // done.
    if (!isModel(m_currentModel))
        return;
    if (m_taskbar)
        m_taskbar->retranslate();
    if (m_deviceList)
        m_deviceList->retranslate();
    // Starts at 1 because the device list at position 0 was retranslated just above.
    for (int position = 1; position < m_stackedPages->count(); ++position)
        pageAt(position)->retranslate();
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    const int y = int(event->position().y());
    if (m_ui->widgetTitleBar->geometry().contains(x, y)) {
        // The point grabbed, in window coordinates; -1 in either field means that the title bar
        // has not been pressed yet.
        m_dragX = x;
        m_dragY = y;
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragX == -1 || m_dragY == -1 || !m_ui->widgetTitleBar->underMouse())
        return;
    // Moves the window by the pointer's distance from the grabbed point: grabbed at x 50 and now
    // at 58, a window at 300 goes to 308, which puts the pointer back at 50 within it.
    move(x() + int(event->position().x()) - m_dragX, y() + int(event->position().y()) - m_dragY);
}

void MainWindow::on_btnTorvaneLogo_clicked()
{
    NetworkManager().openHomePage();
}

void MainWindow::on_btnMinimum_clicked()
{
    showMinimized();
}

void MainWindow::on_btnClose_clicked()
{
    // The close event that close() sends finds shut-down already done and only accepts.
    shutDown();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    shutDown();
    event->accept();
}

// Pages and the device list let go of their devices and threads first, then the SDK stops;
// the hot-plug callback is gone before the SDK's threads are.
void MainWindow::shutDown()
{
    if (m_shutDown)
        return;
    // Set before the rest, so that whatever comes back to this method or to a slot that tests the
    // flag, while boxes end and pages are released, returns at once.
    m_shutDown = true;
    m_boxes->endAll();
    removeAllStackedWidget();
    if (m_deviceList)
        m_deviceList->shutDown();
    // After a failed or skipped start there are no controllers to close and no SDK to stop.
    if (!m_sdkStarted)
        return;
    UtilityToolSdkManager::instance()->closeAllControllers();
    KYTSDK::KytCore::uninit();
}

void MainWindow::showDeviceRenameTutorial(QString pid)
{
    if (!m_renameWizard) {
        m_renameWizard = new DlgDeviceRenameTutorial(this, pid);
        // Connected only when the wizard is made: UniqueConnection does not work with a lambda,
        // and a second connection would handle each closing twice.
        connectCleanupWizard(m_renameWizard);
    }
    showCleanupWizard(m_renameWizard, pid);
}

void MainWindow::showDeviceDeleteTutorial(QString pid)
{
    if (!m_deleteWizard) {
        m_deleteWizard = new DlgDeviceDeleteTutorial(this, pid);
        connectCleanupWizard(m_deleteWizard);
    }
    showCleanupWizard(m_deleteWizard, pid);
}

void MainWindow::connectCleanupWizard(DeviceCleanupWizard* wizard)
{
    connect(wizard, &DeviceCleanupWizard::notifyClose, this, [this, wizard] { onCleanupWizardClosed(wizard); });
}

void MainWindow::showCleanupWizard(DeviceCleanupWizard* wizard, const QString& pid)
{
    // A reused wizard still holds the state of its last showing, so the pid, the texts (the
    // language may have changed while it was hidden) and its progress are set anew before it
    // appears.
    wizard->setPid(pid);
    wizard->retranslate();
    wizard->reset();
    m_boxes->show(wizard);
}

void MainWindow::onCleanupWizardClosed(DeviceCleanupWizard* wizard)
{
    // Hidden before the prompt is asked for, because showNoDeviceDialog() does nothing while
    // cleanupWizardShown() is true.
    wizard->hide();
    if (UtilityToolSdkManager::instance()->getDeviceMap().isEmpty())
        showNoDeviceDialog();
}

// While a wizard is on screen, unplugging the device, as the rename wizard asks, brings no prompt.
bool MainWindow::cleanupWizardShown() const
{
    const QWidget* const wizards[] = {m_renameWizard.data(), m_deleteWizard.data()};
    for (const QWidget* wizard : wizards) {
        // A wizard pointer is null until its first use; after that the wizard is only hidden, so
        // the pointer alone does not tell whether it is on screen.
        if (wizard && !wizard->isHidden())
            return true;
    }
    return false;
}
