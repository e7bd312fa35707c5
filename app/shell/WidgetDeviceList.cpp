#include "shell/WidgetDeviceList.h"

#include "shell/ui_WidgetDeviceList.h"

#include "online/DlgNetworkMessageBox.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/DeviceListEntryRow.h"
#include "shell/PageFactory.h"
#include "shell/ShellLog.h"
#include "shell/WidgetDeviceListCell.h"

#include "kytsdk/KytDeviceManager.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QLocale>
#include <QScrollBar>

#include <memory>

using KYTSDK::Device::KytDeviceEvent;
using KYTSDK::Device::KytDeviceType;
using KYTSDK::Device::Manager::KytDeviceManager;

namespace {

constexpr QSize kEntrySize(265, 65);
constexpr QSize kIconSize(103, 75);
constexpr int kArrowsFromDevices = 3;

QString picture(const QString& file)
{
    return QStringLiteral(":/images/") + file;
}

QIcon entryIcon(const DeviceListEntryRow& entry)
{
    QIcon icon;
    icon.addFile(picture(entry.normalPicture), {}, QIcon::Normal, QIcon::Off);
    icon.addFile(picture(entry.selectedPicture), {}, QIcon::Selected, QIcon::Off);
    icon.addFile(picture(entry.disabledPicture), {}, QIcon::Disabled, QIcon::Off);
    return icon;
}

QString systemCountryName()
{
    return QLocale::territoryToString(QLocale::system().territory());
}

} // namespace

WidgetDeviceList::WidgetDeviceList(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WidgetDeviceList>())
{
    m_ui->setupUi(this);
    QListWidget* strip = m_ui->listWidgetDeviceList;
    strip->setFocusPolicy(Qt::NoFocus);
    strip->setFlow(QListView::LeftToRight);
    connect(strip, &QListWidget::clicked, this, &WidgetDeviceList::onListViewSelected);
    connect(m_ui->btnPosBack, &QPushButton::clicked, this,
            [strip] { strip->horizontalScrollBar()->setValue(strip->horizontalScrollBar()->value() - 1); });
    connect(m_ui->btnPosNext, &QPushButton::clicked, this,
            [strip] { strip->horizontalScrollBar()->setValue(strip->horizontalScrollBar()->value() + 1); });

    m_hotplugId = KytDeviceManager::registerHotplugCallback(&WidgetDeviceList::hotplugCallback, this);
    m_deviceMap = UtilityToolSdkManager::instance()->getDeviceMap();
    showFirstDevice();
    refreshList();
    initUEC();
}

WidgetDeviceList::~WidgetDeviceList()
{
    shutDown();
}

void WidgetDeviceList::shutDown()
{
    m_shutDown = true;
    if (m_hotplugId > 0)
        KytDeviceManager::deregisterHotplugCallback(m_hotplugId);
    m_hotplugId = 0;
    delete m_debounceTimer;
    releaseCurrentPage();
}

void WidgetDeviceList::hotplugCallback(KytDeviceType, KytDeviceEvent event, const char* deviceId, void* userData)
{
    const bool arrived = event == KYTSDK::Device::KYT_DEVICE_EVENT_ARRIVED;
    qCDebug(lcShell) << (arrived ? "device insert" : "device remove") << deviceId;
    QMetaObject::invokeMethod(static_cast<WidgetDeviceList*>(userData),
                              arrived ? &WidgetDeviceList::onDeviceInsert : &WidgetDeviceList::onDeviceRemove,
                              Qt::QueuedConnection);
}

void WidgetDeviceList::onDeviceInsert()
{
    restartDebounce("onDeviceInsert");
}

void WidgetDeviceList::onDeviceRemove()
{
    restartDebounce("onDeviceRemove");
}

// A burst is handled once, whatever kind its last event was. A timer that has fired is
// forgotten before its handling runs: an event that comes while the handling waits somewhere
// starts a timer of its own, which the next event can still cancel.
void WidgetDeviceList::restartDebounce(const char* eventName)
{
    qCDebug(lcShell) << eventName << m_busy;
    if (m_shutDown)
        return;
    if (m_busy) {
        m_lookOwed = true;
        return;
    }
    delete m_debounceTimer;
    m_debounceTimer = ProgramTime::current().startSingleShot(DebounceMs, this, [this] {
        m_debounceTimer.clear();
        handleHotplugBurst();
    });
}

// The shown device stays while it is listed. One that left is replaced though another device
// arrived after it (a cable moved to the next port), as its page would go on polling nothing.
// One that left and came back keeps its pages: the registry reopens the controllers they hold.
// One away inside a busy window of its own re-enumerates for it: it is looked at again when
// that window ends.
void WidgetDeviceList::handleHotplugBurst()
{
    m_lookOwed = false;
    UtilityToolSdkManager* registry = UtilityToolSdkManager::instance();
    const DeviceRecognition::DeviceMap listed = registry->getDeviceMap();
    if (!listed.contains(m_currentDeviceId) && inOwnBusyWindow(m_currentDeviceId)) {
        m_lookOwed = true;
        return;
    }
    m_deviceMap = listed;
    if (m_deviceMap.contains(m_currentDeviceId)) {
        registry->reopenLostControllers();
    } else if (m_deviceMap.isEmpty()) {
        stopStateTimer();
        m_currentDeviceId.clear();
        emit onTorvDeviceInsertorRemove();
    } else {
        stopStateTimer();
        emit onTorvDeviceInsertorRemove();
        showFirstDevice();
    }
    refreshList();
}

bool WidgetDeviceList::inOwnBusyWindow(const QString& deviceId) const
{
    return !deviceId.isEmpty() && m_busyWindowDevices.contains(deviceId);
}

void WidgetDeviceList::showFirstDevice()
{
    if (!m_deviceMap.isEmpty())
        showDeviceInfo(m_deviceMap.first(), m_deviceMap.firstKey());
}

// Windows do not extend each other: the first end that comes clears the busy state. Each
// window belongs to the device shown when it opened. The look owed for the events a window
// dropped is made when a window ends, as after a burst, so that a device that left inside it is
// not shown for good; a pending handling makes it itself.
void WidgetDeviceList::openBusyWindow(int ms, const char* endText)
{
    m_busy = true;
    const QString deviceId = m_currentDeviceId;
    m_busyWindowDevices.append(deviceId);
    ProgramTime::current().startSingleShot(ms, this, [this, endText, deviceId] {
        qCDebug(lcShell) << endText;
        m_busyWindowDevices.removeOne(deviceId);
        m_busy = false;
        if (m_lookOwed && !m_debounceTimer && !m_shutDown)
            handleHotplugBurst();
    });
}

void WidgetDeviceList::onChangedUsbSpeed()
{
    qCDebug(lcShell) << "Enter onChangedUsbSpeed()";
    openBusyWindow(UsbSpeedBusyMs, "Exit onChangedUsbSpeed()");
}

void WidgetDeviceList::onMultiChannelChanged()
{
    qCDebug(lcShell) << "Enter onMultiChannelChanged()";
    openBusyWindow(ReenumerationBusyMs, "Exit onMultiChannelChanged()");
}

void WidgetDeviceList::updateDebugState()
{
    openBusyWindow(ReenumerationBusyMs, "Enter updateDebugState()");
}

void WidgetDeviceList::onUpgradeFW()
{
    emit notifyUpgradeFW();
}

void WidgetDeviceList::onExitApp()
{
    emit notifyExitApp();
}

// The pick names the device of the entry clicked: the strip and the map may change before its
// step runs.
void WidgetDeviceList::onListViewSelected(const QModelIndex& index)
{
    if (m_shutDown)
        return;
    const bool stopsPolling = m_pickStoppedPolling || (m_currentPage && m_currentPage->pollsState());
    stopStateTimer();
    m_pickStoppedPolling = stopsPolling;
    QListWidget* strip = m_ui->listWidgetDeviceList;
    for (int row = 0; row < strip->count(); ++row) {
        if (auto* cell = cellAt(row))
            cell->setCurrent(false);
    }
    const QListWidgetItem* item = strip->item(index.row());
    const QString deviceId = item ? item->whatsThis() : QString();
    if (!m_waitingBox) {
        m_waitingBox = new DlgNetworkMessageBox(this);
        m_waitingBox->setWaiting();
    }
    m_waitingBox->show();
    ++m_picksPending;
    ProgramTime::current().startSingleShot(PickDelayMs, this, [this, deviceId] { showPicked(deviceId); });
}

// The pick looks at the devices listed now: inside a busy window the map is not read again. A
// device that has left since the pick shows nothing, and the page shown polls again if a pick
// stopped it. A rebuild of the strip since the pick selected the device shown then: the picked
// one is selected again. The waiting box stays until the pages of the last pick stand.
void WidgetDeviceList::showPicked(const QString& deviceId)
{
    --m_picksPending;
    if (!m_shutDown)
        showListed(deviceId);
    if (m_picksPending > 0)
        return;
    m_pickStoppedPolling = false;
    if (m_waitingBox)
        m_waitingBox->close();
}

void WidgetDeviceList::showListed(const QString& deviceId)
{
    const DeviceRecognition::DeviceMap listed = UtilityToolSdkManager::instance()->getDeviceMap();
    if (!listed.contains(deviceId)) {
        if (m_pickStoppedPolling)
            restartStateTimer();
        return;
    }
    const TORV_DEVICE_TYPE type = listed.value(deviceId);
    emit onTorvDeviceChanged(type, deviceId);
    showDeviceInfo(type, deviceId);
    selectCurrentRow();
}

WidgetDeviceListCell* WidgetDeviceList::cellAt(int row) const
{
    QListWidgetItem* item = m_ui->listWidgetDeviceList->item(row);
    return item ? qobject_cast<WidgetDeviceListCell*>(m_ui->listWidgetDeviceList->itemWidget(item)) : nullptr;
}

void WidgetDeviceList::initUEC()
{
    if (!CommonSettingManager::instance()->getAgreeUecImprovement())
        return;
    DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::User, {{AnalyticsKeys::Country, systemCountryName()}});
    connect(&m_systemInfoThread, &QThread::finished, this, [this] {
        qCDebug(lcShell) << "Prepare to upload GA";
        DelegateGoogleAnalyticsV4::instance()->logEvent(m_systemInfoThread.m_eventName, m_systemInfoThread.m_params);
    });
    m_systemInfoThread.start(QThread::InheritPriority);
}

void WidgetDeviceList::logDeviceModels()
{
    for (auto device = m_deviceMap.cbegin(); device != m_deviceMap.cend(); ++device) {
        if (const DeviceListEntryRow* entry = findDeviceListEntryRow(device.value())) {
            const QString result = QStringLiteral("%1 (%2)").arg(entry->usageName, systemCountryName());
            DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::CaptureCardModel,
                                                            {{AnalyticsKeys::Result, result}});
        }
    }
}

// The strip's rebuild deletes its cells: while a cell's rename box runs, the rebuild waits
// until the box has ended, so that the box and what the user typed stay while its device is
// listed. The box of a device that has left ends.
void WidgetDeviceList::refreshList()
{
    m_refreshAfterRename = renameBoxOpen();
    if (m_refreshAfterRename) {
        endRenameBoxesOfDevicesGone();
        return;
    }
    QListWidget* strip = m_ui->listWidgetDeviceList;
    strip->clear();
    strip->setSpacing(1);
    QHash<int, int> entriesOfModel;
    for (auto device = m_deviceMap.cbegin(); device != m_deviceMap.cend(); ++device) {
        const DeviceListEntryRow* entry = findDeviceListEntryRow(device.value());
        if (!entry)
            continue;
        const int index = entriesOfModel[device.value()]++;
        if (entry->cell)
            addCell(device.key(), device.value(), index);
        else
            addEntry(device.key(), device.value(), index);
    }
    strip->setIconSize(kIconSize);
    selectCurrentRow();
    logDeviceModels();
    const bool arrows = m_deviceMap.size() >= kArrowsFromDevices;
    m_ui->btnPosBack->setVisible(arrows);
    m_ui->btnPosNext->setVisible(arrows);
}

void WidgetDeviceList::addEntry(const QString& deviceId, TORV_DEVICE_TYPE type, int index)
{
    const DeviceListEntryRow& entry = *findDeviceListEntryRow(type);
    auto* item = new QListWidgetItem(entryIcon(entry), entry.entryText(index));
    item->setSizeHint(kEntrySize);
    item->setWhatsThis(deviceId);
    item->setTextAlignment(Qt::AlignTop);
    m_ui->listWidgetDeviceList->addItem(item);
}

// The cell shows the device's own name, which the user may have given it: plain text only.
void WidgetDeviceList::addCell(const QString& deviceId, TORV_DEVICE_TYPE type, int index)
{
    const DeviceListEntryRow& entry = *findDeviceListEntryRow(type);
    auto* item = new QListWidgetItem;
    item->setSizeHint(kEntrySize);
    item->setWhatsThis(deviceId);
    const QString name = UtilityToolSdkManager::instance()->getDeviceNameById(deviceId);
    auto* cell = new WidgetDeviceListCell(this, picture(entry.selectedPicture), picture(entry.normalPicture),
                                          entry.numberedCode(index), name);
    connect(cell, &WidgetDeviceListCell::notifyDeviceNameChanged, this,
            [this, type, deviceId](const QString& newName) { renameDevice(deviceId, type, newName); });
    connect(cell, &WidgetDeviceListCell::notifyDeviceDeleted, this, [this, type] { deleteDevice(type); });
    // Queued: the rebuild deletes the cell, whose own call is still returning.
    connect(cell, &WidgetDeviceListCell::renameBoxEnded, this, &WidgetDeviceList::refreshAfterRename,
            Qt::QueuedConnection);
    m_ui->listWidgetDeviceList->addItem(item);
    m_ui->listWidgetDeviceList->setItemWidget(item, cell);
    cell->setCurrent(false);
}

// Ids are Base64 texts, one of which can contain another: compare whole ids.
void WidgetDeviceList::selectCurrentRow()
{
    QListWidget* strip = m_ui->listWidgetDeviceList;
    for (int row = 0; row < strip->count(); ++row) {
        if (strip->item(row)->whatsThis() != m_currentDeviceId)
            continue;
        strip->setCurrentRow(row);
        if (auto* cell = cellAt(row))
            cell->setCurrent(true);
    }
}

bool WidgetDeviceList::renameBoxOpen() const
{
    for (int row = 0; row < m_ui->listWidgetDeviceList->count(); ++row) {
        if (const WidgetDeviceListCell* cell = cellAt(row); cell && cell->renameBoxOpen())
            return true;
    }
    return false;
}

void WidgetDeviceList::endRenameBoxesOfDevicesGone()
{
    QListWidget* strip = m_ui->listWidgetDeviceList;
    for (int row = 0; row < strip->count(); ++row) {
        WidgetDeviceListCell* cell = cellAt(row);
        if (cell && cell->renameBoxOpen() && !m_deviceMap.contains(strip->item(row)->whatsThis()))
            cell->endRenameBox();
    }
}

void WidgetDeviceList::refreshAfterRename()
{
    if (m_refreshAfterRename && !m_shutDown)
        refreshList();
}

// Only the shown device's cell enables its buttons, so the cached controller is that device's;
// a name typed while the shown device changed or the window closed goes nowhere.
void WidgetDeviceList::renameDevice(const QString& deviceId, TORV_DEVICE_TYPE type, const QString& newName)
{
    if (m_shutDown || deviceId != m_currentDeviceId)
        return;
    UtilityToolSdkManager::CaptureController* controller = UtilityToolSdkManager::instance()->getCurrentController();
    if (!controller)
        return;
    KYTSDK::KytU16String name;
    name.setString(reinterpret_cast<const char16_t*>(newName.utf16()));
    if (controller->setSuffixName(name) != 0)
        return;
    if (const TorvModel* model = findTorvModel(type))
        emit notifyRenameDevice(model->identity.wizardProductId());
}

// A model without its row opens no wizard: findTorvModel's warning names it.
void WidgetDeviceList::deleteDevice(TORV_DEVICE_TYPE type)
{
    if (const TorvModel* model = findTorvModel(type))
        emit notifyDeleteDevice(model->identity.wizardProductId());
}

// A page is never reused for another device: each device gets a page of its own.
void WidgetDeviceList::showDeviceInfo(TORV_DEVICE_TYPE type, QString deviceId)
{
    releaseCurrentPage();
    m_currentDeviceId = deviceId;
    m_currentType = type;
    const DeviceInfoPageRow* row = findDeviceInfoPageRow(type);
    if (!row)
        return;
    QStringList ids;
    if (row->arguments != DeviceInfoPageRow::Arguments::None)
        ids << deviceId;
    // The page rows are made from the model rows: a value with a page row has its model row.
    if (row->arguments == DeviceInfoPageRow::Arguments::DeviceIdAndSecondOutput)
        ids << UtilityToolSdkManager::instance()->getDeviceIdByPid(torvModelOf(type).identity.outputKeys.value(1));
    DevicePage* page = PageFactory::create({row->pageClass(), m_ui->widgetDeviceInfo, ids});
    if (!page)
        return;
    page->setGeometry(m_ui->widgetDeviceInfo->rect());
    page->show();
    m_currentPage = page;
    for (const DeviceInfoPageRow::Connection& connection : row->connections)
        connect(page, connection.pageSignal, this, connection.listSlot, Qt::UniqueConnection);
}

void WidgetDeviceList::releaseCurrentPage()
{
    if (DevicePage* page = m_currentPage)
        page->releasePage();
    m_currentPage.clear();
}

// A stop for another reason is not undone by a pick.
void WidgetDeviceList::stopStateTimer()
{
    m_pickStoppedPolling = false;
    if (DevicePage* page = m_currentPage)
        page->stopStateTimer();
}

void WidgetDeviceList::restartStateTimer()
{
    if (DevicePage* page = m_currentPage)
        page->restartStateTimer();
}

void WidgetDeviceList::onCdcState(TORV_DEVICE_TYPE, DEVICE_CDC_STATE state)
{
    if (DevicePage* page = m_currentPage)
        page->onCdcState(state);
}

void WidgetDeviceList::retranslate()
{
    if (DevicePage* page = m_currentPage)
        page->retranslate();
}
