/*
 * Runs the recording of a device's log from the page's buttons. Each button changes the controls,
 * starts a timed wait and switches the device; the end of the wait opens the ports after a start
 * and completes a stop or cancel. The wait (m_wait) and a switch over several outputs
 * (m_switchRunning) run side by side, and isSwitching covers both. Port data passes through
 * receiveLogData into the writer, which starts a new file past its limit. A lost port is looked
 * for until it is back or the looks run out, which ends the recording as Stop does.
 */
#include "pages/settings/recording/TroubleshootingRecording.h"

#include "pages/common/FormLookup.h"
#include "pages/settings/recording/OutputsDebugSwitch.h"
#include "pages/settings/recording/OwnLogPort.h"
#include "pages/settings/recording/TroubleshootingLog.h"
#include "pages/settings/recording/TroubleshootingLogWriter.h"
#include "pages/settings/recording/TroubleshootingPort.h"

#include "online/DlgReportLog.h"
#include "platform/LogPorts.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgTipMessageBox.h"
#include "widgets/ModalRun.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

TroubleshootingRecordingWidgets TroubleshootingRecordingWidgets::of(const QWidget& form)
{
    const auto button = [&form](const char* name) { return FormLookup::require<QAbstractButton>(form, name); };
    const auto widget = [&form](const char* name) { return FormLookup::require<QWidget>(form, name); };
    // The values fill the struct by position, and two buttons swapped here would still compile.
    return {button("btnStart"), button("btnStop"), button("btnCancel"), button("btnReportInfo"),
            button("btnReportDelete"), button("btnFeedback"), widget("widgetRecording"), widget("widgetReport"),
            widget("lblDebguMsg")};
}

TroubleshootingRecording::TroubleshootingRecording(TroubleshootingRecordingRow row,
                                                   TroubleshootingRecordingWidgets widgets,
                                                   TroubleshootingRecordingHost host, QObject* parent)
    : QObject(parent)
    , m_row(std::move(row))
    , m_widgets(widgets)
    , m_host(std::move(host))
    , m_writer(std::make_unique<TroubleshootingLogWriter>(m_row.modelCode, m_row.lineEnds, m_row.takenName))
    , m_outputKeys(m_host.outputKeys)
{
    for (const TroubleshootingLogSource& source : m_row.sources) {
        // The callbacks keep the port's index, as the port does not exist yet while they are made;
        // m_ports follows the order of m_row.sources.
        const std::size_t index = m_ports.size();
        m_ports.push_back(std::make_unique<TroubleshootingPort>(
            source, [this, index] { receiveLogData(*m_ports[index]); },
            [this, index](const QString& reason) { portFailed(*m_ports[index], reason); }));
    }
    // switchDevice takes a null m_switch as the sign to use the host's single controller.
    if (m_row.switching == TroubleshootingRecordingRow::Switching::PerOutput)
        m_switch = new OutputsDebugSwitch(this);

    m_widgets.widgetReport->hide();
    m_widgets.btnStart->show();
    m_widgets.btnStop->hide();
    m_widgets.btnCancel->setEnabled(false);
    connect(m_widgets.btnStart, &QAbstractButton::clicked, this, &TroubleshootingRecording::startRecordError);
    connect(m_widgets.btnStop, &QAbstractButton::clicked, this, &TroubleshootingRecording::stopRecordError);
    connect(m_widgets.btnCancel, &QAbstractButton::clicked, this, &TroubleshootingRecording::cancelRecordError);
    connect(m_widgets.btnReportInfo, &QAbstractButton::clicked, this, &TroubleshootingRecording::showErrorReport);
    connect(m_widgets.btnReportDelete, &QAbstractButton::clicked, this, &TroubleshootingRecording::removeErrorReport);
}

TroubleshootingRecording::~TroubleshootingRecording()
{
    // The box is made for the page and not as a child of this object, so it has to be let go here.
    if (m_debugBox)
        m_debugBox->deleteLater();
}

// Picks up the capture of a device that is already in debug mode: the ports open at once, without
// reminder, wait or switch. Without a controller, or for a row with no state origin, the state
// counts as off and the result is false.
bool TroubleshootingRecording::resumeAtStart()
{
    bool on = false;
    Controller* const controller = m_host.controller ? m_host.controller() : nullptr;
    switch (m_row.stateOrigin) {
    case TroubleshootingRecordingRow::StateOrigin::Device:
        if (controller)
            controller->getDebugState(on);
        break;
    case TroubleshootingRecordingRow::StateOrigin::SettingsStore:
        on = CommonSettingManager::instance()->getDebugMode(m_host.deviceId);
        break;
    case TroubleshootingRecordingRow::StateOrigin::None:
        break;
    }
    m_widgets.lblDebguMsg->setVisible(on);
    if (!on)
        return false;
    showRecordingControls();
    openSerialLog();
    if (m_row.resumeSetsDebugLevel && controller) {
        controller->setDebugLevel(static_cast<KYTSDK::Device::Controller::KytDebugLevel>(0));
        controller->setDebugConnect(true);
    }
    return true;
}

void TroubleshootingRecording::startRecordError()
{
    if (!showReminder())
        return;
    showRecordingControls();
    emitCdcState(DEVICE_CDC_SWITCHING_ON);
    emitDebugState(true);
    showDebugBox();
    // The wait is pending before the device is switched. An empty output list ends its switch
    // inside the call, and switchEnded then still finds the wait and keeps the buttons disabled in
    // rows that ask for it.
    beginWait(Ending::Start);
    CommonSettingManager::instance()->setDebugMode(m_host.deviceId, true);
    switchDevice(Ending::Start, [] {
        DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::EnableDebugModeCount, {});
    });
}

void TroubleshootingRecording::stopRecordError()
{
    showSwitchedOffControls(true);
    CommonSettingManager::instance()->setDebugMode(m_host.deviceId, false);
    emitCdcState(DEVICE_CDC_SWITCHING_OFF);
    emitDebugState(false);
    showDebugBox();
    beginWait(Ending::Stop);
    // The ports close in the callback, once the off commands are out, so with several outputs the
    // log goes on being recorded while they are switched one by one.
    switchDevice(Ending::Stop, [this] { closeSerialLog(); });
}

void TroubleshootingRecording::cancelRecordError()
{
    showSwitchedOffControls(false);
    CommonSettingManager::instance()->setDebugMode(m_host.deviceId, false);
    if (m_row.cancelSendsCdcStates)
        emitCdcState(DEVICE_CDC_SWITCHING_OFF);
    emitDebugState(false);
    showDebugBox();
    beginWait(Ending::Cancel);
    // This closes the log but leaves its files; finishCancel removes them when the wait is over.
    switchDevice(Ending::Cancel, [this] { closeSerialLog(); });
}

void TroubleshootingRecording::showErrorReport()
{
    auto* dialog = new DlgReportLog(m_host.page, m_row.modelCode, m_portName);
    dialog->raise();
    dialog->activateWindow();
    dialog->show();
}

void TroubleshootingRecording::removeErrorReport()
{
    // Takes the whole folder of the last port, not just the newest file. Before a port was chosen
    // the name is empty and the folder is the model code with "_".
    QDir folder(m_writer->folderOf(m_portName));
    if (folder.exists())
        folder.removeRecursively();
    m_widgets.widgetRecording->show();
    m_widgets.widgetReport->hide();
}

void TroubleshootingRecording::openSerialLog()
{
    const QList<LogPortInfo> listed = LogPorts::current().availablePorts();
    for (const LogPortInfo& info : listed) {
        qCDebug(lcTroubleshooting) << "portName" << info.portName;
        qCDebug(lcTroubleshooting) << "productIdentifier" << info.productId;
    }
    const QList<qsizetype> chosen = portsToOpen(listed);
    for (std::size_t source = 0; source < m_ports.size(); ++source) {
        if (chosen[qsizetype(source)] < 0)
            sayPortUntold(listed, m_ports[source]->source().productId);
    }
    // The listed ports form the outer loop, so ports open in the system's order and not in that of
    // the sources.
    for (qsizetype index = 0; index < listed.size(); ++index) {
        for (std::size_t source = 0; source < m_ports.size(); ++source) {
            if (chosen[qsizetype(source)] == index)
                openPort(*m_ports[source], listed[index]);
        }
    }
}

// Per source, the listed port it records, -1 for none: only this device's own, so that a
// recording never takes, or goes on with, another device's port.
QList<qsizetype> TroubleshootingRecording::portsToOpen(const QList<LogPortInfo>& listed) const
{
    const OwnLogPort own(m_host.deviceId);
    // One entry for each port in the order of m_ports, -1 included, because the callers index this
    // list by source.
    QList<qsizetype> chosen;
    for (const auto& port : m_ports)
        chosen.append(own.find(listed, port->source().productId).value_or(-1));
    return chosen;
}

// Ports of the product id are listed, but none is this device's as far as can be told: nothing
// is recorded.
void TroubleshootingRecording::sayPortUntold(const QList<LogPortInfo>& listed, quint16 productId)
{
    QStringList names;
    for (const LogPortInfo& info : listed) {
        if (info.hasProductId && info.productId == productId)
            names.append(info.portName);
    }
    // When no port of the product id is listed there is nothing to name, and the log stays silent.
    if (!names.isEmpty())
        qCWarning(lcTroubleshooting).noquote()
            << QStringLiteral("no port known to be this device's among %1: nothing recorded").arg(names.join(u", "));
}

void TroubleshootingRecording::openPort(TroubleshootingPort& port, const LogPortInfo& info)
{
    const TroubleshootingLogSource& source = port.source();
    // Set before the opening, so that after a failed one the report and its removal still refer to
    // this port's folder.
    if (source.createsLogFile)
        m_portName = info.portName;
    if (!port.open(info, m_row.openMode, m_row.modemLines)) {
        if (!source.failedLine.isEmpty())
            qCDebug(lcTroubleshooting).noquote() << source.failedLine;
        return;
    }
    if (!source.openedLine.isEmpty())
        qCDebug(lcTroubleshooting).noquote() << source.openedLine;
    if (source.createsLogFile) {
        m_portName = info.portName;
        // Old files go before the new one is made: of six, the loop removes 6 - 4 = 2, and the
        // four that stay and the new file make five.
        m_writer->removeOldLogs(m_portName);
        m_writer->createLogFile(m_portName);
    }
}

void TroubleshootingRecording::closeSerialLog()
{
    // The look ends first so that it cannot reopen a port, and the writer closes last because
    // endPort may still write the end of a text.
    endPortLook();
    for (const auto& port : m_ports)
        endPort(*port);
    m_writer->close();
}

void TroubleshootingRecording::endPort(TroubleshootingPort& port)
{
    // Once the port is closed, nothing can complete a held character. Its replacement is written
    // as a bare chunk, in rows with record headers too, and is dropped when no log is open.
    const QString tail = port.finishText();
    if (!tail.isEmpty() && m_writer->isOpen())
        m_writer->writeChunk(timeStamp(), tail);
    port.close();
}

// The device reset or left: its port is closed and looked for until it is back, into the same
// log file; a port that stays away a whole switch's wait (the time a device is given to come
// back with its port) ends the recording as Stop does.
void TroubleshootingRecording::portFailed(TroubleshootingPort& port, const QString& reason)
{
    qCWarning(lcTroubleshooting).noquote() << QStringLiteral("port %1 lost: %2").arg(port.portName(), reason);
    // The writer stays open here, which is what lets a returning port go on in the same file.
    endPort(port);
    // A switch under way closes the ports and ends the capture itself.
    if (isSwitching())
        return;
    m_lostPorts.append(&port);
    if (!m_portLook) {
        // Whole looks that fit into the wait: 5500 ms at 1000 ms a look would give 5. A wait
        // shorter than one look gives 0 and still gets one, as the count is checked after looking.
        // A second port lost meanwhile shares the looks that are left.
        m_looksLeft = m_row.waitMs / kPortLookMs;
        lookAgainLater();
    }
}

void TroubleshootingRecording::lookAgainLater()
{
    m_portLook = ProgramTime::current().startSingleShot(kPortLookMs, this, [this] { lookForLostPorts(); });
}

void TroubleshootingRecording::lookForLostPorts()
{
    // The shot that called this has fired. Its pointer is cleared first, since stopRecordError
    // below reaches endPortLook, which deletes whatever the pointer holds.
    m_portLook = nullptr;
    const QList<LogPortInfo> listed = LogPorts::current().availablePorts();
    const QList<qsizetype> chosen = portsToOpen(listed);
    for (std::size_t source = 0; source < m_ports.size(); ++source) {
        TroubleshootingPort& port = *m_ports[source];
        const qsizetype index = chosen[qsizetype(source)];
        // The order of the tests matters: -1 must not index the list, and open closes a port
        // first, so one that is still recording must not get that far. openPort is not used, as it
        // would start a new log file.
        if (index < 0 || !m_lostPorts.contains(&port) || !port.open(listed[index], m_row.openMode, m_row.modemLines))
            continue;
        qCInfo(lcTroubleshooting).noquote() << QStringLiteral("port %1 back").arg(port.portName());
        m_lostPorts.removeAll(&port);
    }
    if (m_lostPorts.isEmpty())
        return;
    // Reached while at least one port is still away; the ports that came back go on recording
    // during the further looks.
    if (--m_looksLeft > 0) {
        lookAgainLater();
        return;
    }
    qCWarning(lcTroubleshooting) << "port not back, recording stopped";
    stopRecordError();
}

void TroubleshootingRecording::endPortLook()
{
    // Deleting the shot cancels it, and deleting null is harmless when no look is pending. The
    // list is emptied with it, so that the next capture does not wait for ports lost in this one.
    delete m_portLook;
    m_lostPorts.clear();
}

// A log that cannot take the text (a full disk, a folder that cannot be made) ends the
// recording as Stop does, so the page no longer says it is recording. Queued: the ports are
// not closed inside their own read handling.
void TroubleshootingRecording::logFailed()
{
    // Said before the close, because closing a Qt device resets its error text.
    qCWarning(lcTroubleshooting).noquote()
        << QStringLiteral("log %1 not written: %2").arg(m_writer->fileName(), m_writer->errorString());
    // Closing at once makes receiveLogData turn away further data, so the same failure is not
    // reported again for each chunk until the queued stop runs.
    m_writer->close();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Stop or Cancel may have been pressed before this runs, and both hide the button.
            // isHidden tells that even while the page itself is not on screen, where isVisible
            // would be false anyway.
            if (!m_widgets.btnStop->isHidden())
                stopRecordError();
        },
        Qt::QueuedConnection);
}

void TroubleshootingRecording::release()
{
    // The wait goes first: its end would open the ports again after they are closed here. Nothing
    // is sent to the device.
    delete m_wait;
    closeDebugBox();
    closeSerialLog();
}

void TroubleshootingRecording::receiveLogData(TroubleshootingPort& port)
{
    // Data are left unread in the port when no log is open; the port's limited read buffer keeps
    // them from piling up in memory.
    if (!m_writer->isOpen()) {
        if (!m_row.noLogLine.isEmpty())
            qCDebug(lcTroubleshooting).noquote() << m_row.noLogLine;
        return;
    }
    bool written = false;
    if (m_row.entryLayout == TroubleshootingRecordingRow::EntryLayout::Raw) {
        const QString stamp = timeStamp();
        // The stamp reaches the file just when it is still empty, so a raw log has one time at its
        // top and then the text as it came.
        written = m_writer->writeChunk(stamp, port.read(m_row.entryLayout));
    } else {
        const QString header = recordHeader(port);
        written = m_writer->writeRecord(header, port.read(m_row.entryLayout));
    }
    // Checked after the write, so a file may pass the limit of 18 MiB by its last piece, and a
    // chunk is not divided between two files. The full file is the newest by then and is among the
    // four kept.
    if (written && m_writer->isPastLimit()) {
        m_writer->removeOldLogs(m_portName);
        written = m_writer->createLogFile(m_portName);
    }
    if (!written)
        logFailed();
}

QString TroubleshootingRecording::recordHeader(const TroubleshootingPort& port) const
{
    const QString time = timeStamp();
    if (m_row.entryLayout != TroubleshootingRecordingRow::EntryLayout::Tagged)
        return time;
    // With the tag "A", a record starts with the tag in corner brackets, a space and the time, so
    // that the sources sharing a file can be told apart.
    return QStringLiteral("\u300C%1\u300D %2").arg(port.source().tag, time);
}

QString TroubleshootingRecording::timeStamp()
{
    // September 5 at 2:03:07 in the afternoon gives "[09/05 14:03:07]". The year is not in the
    // text, only in the file's name.
    return QDateTime::currentDateTime().toString(QStringLiteral("[MM/dd hh:mm:ss]"));
}

QString TroubleshootingRecording::portName() const
{
    return m_portName;
}

bool TroubleshootingRecording::reportOffered() const
{
    // Asks for the widget's own hidden flag, so the answer holds while the page is not on screen.
    return !m_widgets.widgetReport->isHidden();
}

bool TroubleshootingRecording::isSwitching() const
{
    // Either part may end last, so both are asked; the buttons come back with the later one.
    return !m_wait.isNull() || m_switchRunning;
}

QString TroubleshootingRecording::logFolder() const
{
    return m_writer->folderOf(m_portName);
}

void TroubleshootingRecording::showRecordingControls()
{
    m_widgets.btnStart->hide();
    m_widgets.lblDebguMsg->show();
    m_widgets.btnStop->show();
    // Remembers what the button should be apart from any switch, as updateSwitchButtons may
    // disable it for a while and needs this to restore it.
    m_cancelEnabled = true;
    m_widgets.btnCancel->setEnabled(true);
    m_widgets.btnFeedback->setEnabled(false);
}

void TroubleshootingRecording::showSwitchedOffControls(bool offerReport)
{
    // Stop passes true and offers the report in place of the recording controls; Cancel passes
    // false and keeps them, as its files are going to be removed.
    m_widgets.widgetRecording->setVisible(!offerReport);
    m_widgets.widgetReport->setVisible(offerReport);
    m_widgets.btnStart->show();
    m_widgets.btnStop->hide();
    m_widgets.lblDebguMsg->hide();
    m_cancelEnabled = false;
    m_widgets.btnCancel->setEnabled(false);
    m_widgets.btnFeedback->setEnabled(true);
}

// A page released while the reminder runs has let go of its device: nothing is switched.
bool TroubleshootingRecording::showReminder()
{
    auto* reminder = new DlgTipMessageBox(m_host.page);
    reminder->setMessage(uiText(m_host.textContext.constData(), m_host.familyContext, "LAB_CLOSE_FD_AND_OBS"));
    // Whether there is a result decides, not which one it is.
    return ModalRun::execOnce(reminder).has_value();
}

// A box that an earlier switch left open is closed: nothing else would close it.
void TroubleshootingRecording::showDebugBox()
{
    closeDebugBox();
    m_debugBox = new DlgDebugMessageBox(m_host.page);
    m_debugBox->activateWindow();
    m_debugBox->raise();
    m_debugBox->show();
}

void TroubleshootingRecording::closeDebugBox()
{
    if (!m_debugBox)
        return;
    m_debugBox->close();
    m_debugBox->deleteLater();
}

// A switch replaces the pending wait, so the end of an earlier switch never follows a later
// one: a start's end would open the capture of a device already switched off and send "on"
// after "switching off". It ends the look for lost ports too. Group A's rows also keep the
// buttons disabled meanwhile.
void TroubleshootingRecording::beginWait(Ending ending)
{
    endPortLook();
    delete m_wait;
    // A row without a cancel wait of its own uses the common one: with waitMs at 8000 and no
    // cancelWaitMs, a cancel waits 8000 ms too.
    const int waitMs = ending == Ending::Cancel ? m_row.cancelWaitMs.value_or(m_row.waitMs) : m_row.waitMs;
    m_wait = ProgramTime::current().startSingleShot(waitMs, this, [this, ending] { finishWait(ending); });
    updateSwitchButtons();
}

void TroubleshootingRecording::finishWait(Ending ending)
{
    // Cleared before anything else, so that isSwitching no longer counts this wait when the
    // buttons are updated at the end.
    m_wait = nullptr;
    closeDebugBox();
    // The controller is fetched again and not carried over the wait, during which the device may
    // have gone and come back. It may be null, and the endings that use it check for that.
    Controller* const controller = reacquireController();
    switch (ending) {
    case Ending::Start:
        finishStart(controller);
        break;
    case Ending::Stop:
        emitCdcState(DEVICE_CDC_OFF);
        break;
    case Ending::Cancel:
        finishCancel(controller);
        break;
    }
    updateSwitchButtons();
}

void TroubleshootingRecording::finishStart(Controller* controller)
{
    // The ports open before the debug level is set, so that what the device prints because of it
    // meets an open port.
    openSerialLog();
    if (m_row.startDebugLevel && controller) {
        controller->setDebugLevel(static_cast<KYTSDK::Device::Controller::KytDebugLevel>(*m_row.startDebugLevel));
        controller->setDebugConnect(true);
    }
    emitCdcState(DEVICE_CDC_ON);
}

// The whole folder of the model and port goes, earlier recordings with it.
void TroubleshootingRecording::finishCancel(Controller* controller)
{
    if (m_row.cancelEndSwitchesOff && controller) {
        controller->setDebugState(false);
        controller->setDebugConnect(false);
    }
    if (m_row.cancelSendsCdcStates)
        emitCdcState(DEVICE_CDC_OFF);
    // The writer keeps the name after closing, so the folder can still be found. Both tests stand
    // before the recursive removal, because an empty name would resolve to the current directory
    // and not to a log folder.
    const QFileInfo file(m_writer->fileName());
    if (!m_writer->fileName().isEmpty() && file.exists())
        file.absoluteDir().removeRecursively();
}

void TroubleshootingRecording::switchDevice(Ending ending, std::function<void()> then)
{
    const bool on = ending == Ending::Start;
    if (!m_switch) {
        Controller* controller = m_row.reacquireBeforeSwitch ? reacquireController()
                                 : m_host.controller          ? m_host.controller()
                                                              : nullptr;
        if (controller && on)
            controller->setDebugState(true);
        else if (controller)
            switchOff(*controller, ending);
        // Runs without a controller too, so that a stop or cancel closes the ports even when the
        // device is gone.
        then();
        return;
    }
    // Set before start, which runs its callback at once for an empty list; set afterwards, the
    // flag would stay true and the buttons disabled. A start that drops a running sequence leaves
    // it true until the new one ends.
    m_switchRunning = true;
    m_switch->start(outputControllers(), on, [this, then = std::move(then)] {
        then();
        switchEnded();
    });
}

void TroubleshootingRecording::switchOff(Controller& controller, Ending ending)
{
    // The order depends on the ending: Stop disconnects before it switches the state off, Cancel
    // afterwards. Rows without the flag send the state alone.
    const bool disconnects = m_row.switchOffDisconnects;
    if (disconnects && ending == Ending::Stop)
        controller.setDebugConnect(false);
    controller.setDebugState(false);
    if (disconnects && ending == Ending::Cancel)
        controller.setDebugConnect(false);
}

void TroubleshootingRecording::switchEnded()
{
    m_switchRunning = false;
    updateSwitchButtons();
}

void TroubleshootingRecording::updateSwitchButtons()
{
    // In the other rows a button can be pressed during a wait; beginWait copes with that by
    // replacing the wait.
    if (!m_row.buttonsWaitForSwitch)
        return;
    const bool idle = !isSwitching();
    m_widgets.btnStart->setEnabled(idle);
    m_widgets.btnStop->setEnabled(idle);
    m_widgets.btnCancel->setEnabled(idle && m_cancelEnabled);
}

void TroubleshootingRecording::emitCdcState(DEVICE_CDC_STATE state)
{
    if (m_row.emitsSignals)
        emit notifyCdcState(m_row.deviceType, state);
}

void TroubleshootingRecording::emitDebugState(bool enable)
{
    if (m_row.emitsSignals)
        emit notifyDebugState(m_host.deviceId, enable);
}

TroubleshootingRecording::Controller* TroubleshootingRecording::reacquireController()
{
    // Null when the host gave no such function, so the callers check before use.
    return m_host.reacquire ? m_host.reacquire() : nullptr;
}

// The outputs present now, in their order; the initial keys find them, the kept keys (device
// paths after the first open) open them.
QList<TroubleshootingRecording::Controller*> TroubleshootingRecording::outputControllers()
{
    QList<Controller*> outputs;
    UtilityToolSdkManager* const manager = UtilityToolSdkManager::instance();
    for (qsizetype index = 0; index < m_host.outputKeys.size(); ++index) {
        const QString id = manager->getDeviceIdByPid(m_host.outputKeys[index]);
        // An absent output is skipped, so the result may be shorter than the keys or empty. The
        // two key lists run in parallel, m_outputKeys having started as a copy, and one index must
        // go on fitting both.
        if (id.isEmpty())
            continue;
        if (Controller* output = manager->openVX92Device(m_outputKeys[index], id))
            outputs.append(output);
    }
    return outputs;
}
