#pragma once

#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

#include "pages/settings/recording/TroubleshootingLogWriter.h"

#include "kytsdk/KytKYTDeviceController.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;
class DlgDebugMessageBox;
class OutputsDebugSwitch;
class TroubleshootingPort;
struct LogPortInfo;

// One serial port whose troubleshooting output a page records.
struct TroubleshootingLogSource {
    // USB product id that recognises the port.
    quint16 productId = 0;
    // Text of the entry tag ("UVC C1-1", "MCU"); empty on a page with one source.
    QString tag = {};
    // Whether this port's opening names the log folder, trims it and starts the log file.
    bool createsLogFile = true;
    // Debug lines after the port opened and when it did not open; empty writes nothing.
    QString openedLine = {};
    QString failedLine = {};
};

// How a page records its device's troubleshooting output: the logging and debug-switching
// columns of the settings family's row.
struct TroubleshootingRecordingRow {
    // Where the recording state comes from when the page is built.
    enum class StateOrigin { Device, SettingsStore, None };
    // One setDebugState on the page's controller, or every present output in turn.
    enum class Switching { Single, PerOutput };
    // Single: LF, time, LF, data, a leading LF of the data dropped. Tagged: LF, tag, time, LF,
    // data, a leading LF kept. Raw: the data as received, a file beginning with the time of its
    // first data and a LF.
    enum class EntryLayout { Single, Tagged, Raw };

    // Names the log folder "<model>_<port>" and the files "<model>_yyyyMMdd_hhmmss.log".
    QString modelCode = {};
    // Carried by every notifyCdcState.
    TORV_DEVICE_TYPE deviceType = TORV_DEVICE_VX48G2;
    QList<TroubleshootingLogSource> sources = {};
    QIODevice::OpenMode openMode = QIODevice::ReadWrite;
    // Data Terminal Ready and Request To Send switched on after opening (results ignored).
    bool modemLines = false;
    EntryLayout entryLayout = EntryLayout::Single;
    StateOrigin stateOrigin = StateOrigin::Device;
    // A resume at construction sends setDebugLevel(0) and setDebugConnect(true).
    bool resumeSetsDebugLevel = true;
    // Start, Stop and Cancel re-acquire the controller before setDebugState.
    bool reacquireBeforeSwitch = true;
    Switching switching = Switching::Single;
    // The please-wait time of Start and Stop, and of Cancel unless it has its own.
    int waitMs = 13000;
    std::optional<int> cancelWaitMs = {};
    // Cancel sends switching off at once and off after its wait; without, it sends no state.
    bool cancelSendsCdcStates = true;
    // Cancel's end switches the debug state and the debug connection off once more.
    bool cancelEndSwitchesOff = false;
    // The start's end, after the ports opened, sets this debug level and connects the debug
    // output.
    std::optional<int> startDebugLevel = {};
    // Stop disconnects the debug output before switching the debug state off; Cancel
    // disconnects it after.
    bool switchOffDisconnects = false;
    // Start, Stop and Cancel are disabled while a switch's wait runs.
    bool buttonsWaitForSwitch = true;
    // notifyCdcState and notifyDebugState are emitted.
    bool emitsSignals = true;
    // Debug line of a receive while no log file is open; empty writes nothing.
    QString noLogLine = {};
    TroubleshootingLogWriter::LineEnds lineEnds = TroubleshootingLogWriter::LineEnds::Lf;
    TroubleshootingLogWriter::TakenName takenName = TroubleshootingLogWriter::TakenName::Numbered;
};

// The recording box's widgets, all of the page's form.
struct TroubleshootingRecordingWidgets {
    // The form's widgets of these names.
    static TroubleshootingRecordingWidgets of(const QWidget& form);

    QAbstractButton* btnStart = nullptr;
    QAbstractButton* btnStop = nullptr;
    QAbstractButton* btnCancel = nullptr;
    QAbstractButton* btnReportInfo = nullptr;
    QAbstractButton* btnReportDelete = nullptr;
    QAbstractButton* btnFeedback = nullptr;
    QWidget* widgetRecording = nullptr;
    QWidget* widgetReport = nullptr;
    QWidget* lblDebguMsg = nullptr;
};

// What the recording needs of its page.
struct TroubleshootingRecordingHost {
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    // Parent of the reminder, the please-wait box and the report dialog.
    QWidget* page = nullptr;
    // The device id the page was built with: the "serial" of notifyDebugState, the prefix of
    // the "<id>debugMode" setting and, by its third field, the port of this device.
    QString deviceId;
    // Translation context of the page (its class name) and of its family, for the reminder.
    QByteArray textContext;
    const char* familyContext = "";
    // The page's current controller (null when the device was not found).
    std::function<Controller*()> controller;
    // Opens the page's controller again, the page's own way, and returns it (null: not found).
    std::function<Controller*()> reacquire;
    // Per-output switching: the initial keys of the outputs in their order (the first one is
    // the page's own output); each is looked up and opened as the VX92's outputs are.
    QList<QString> outputKeys;
};

// The troubleshooting log recording of a settings page: the record-error switch with its
// please-wait time, the log ports, the rotating log files and the error report. The page
// builds it once its controller is open, calls resumeAtStart() from its init and relays the
// two notify signals as its own.
class TroubleshootingRecording : public QObject {
    Q_OBJECT

public:
    using Controller = TroubleshootingRecordingHost::Controller;

    // Puts the box into its idle state and connects Start, Stop, Cancel, Error Report and
    // Remove. Nothing is opened yet.
    TroubleshootingRecording(TroubleshootingRecordingRow row,
                             TroubleshootingRecordingWidgets widgets,
                             TroubleshootingRecordingHost host, QObject* parent);
    ~TroubleshootingRecording() override;

    // The page's init: reads the recording state from the row's origin; when it is on, shows
    // the recording controls and opens the ports at once (no box, no wait, no signal).
    // Returns the state, which also sets lblDebguMsg's visibility.
    bool resumeAtStart();

    void startRecordError();
    void stopRecordError();
    void cancelRecordError();
    void showErrorReport();
    void removeErrorReport();

    // Finds and opens the row's ports and starts a log file.
    void openSerialLog();
    // Ends the capture: a character a port left incomplete goes into the log as U+FFFD, then
    // every port (its signals blocked) and the log file close.
    void closeSerialLog();
    // The page lets its device go: the pending wait is dropped, its box closed and the capture
    // ended.
    void release();

    // Name of the port of the current recording ("ttyACM0"), empty until one opened: the log
    // folder, the report dialog and the feedback take it.
    QString portName() const;
    // The error report is offered (widgetReport shown): the feedback's report flag.
    bool reportOffered() const;
    // A switch's please-wait time is running; Start, Stop and Cancel are disabled meanwhile
    // where the row says so.
    bool isSwitching() const;
    // The folder of the current recording under the application-data folder.
    QString logFolder() const;

signals:
    void notifyCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    void notifyDebugState(QString serial, bool enable);

private:
    enum class Ending { Start, Stop, Cancel };

    void showRecordingControls();
    void showSwitchedOffControls(bool offerReport);
    // False when the page was released meanwhile.
    bool showReminder();
    void showDebugBox();
    void closeDebugBox();
    void beginWait(Ending ending);
    void finishWait(Ending ending);
    void finishStart(Controller* controller);
    void finishCancel(Controller* controller);
    void switchDevice(Ending ending, std::function<void()> then);
    void switchOff(Controller& controller, Ending ending);
    void switchEnded();
    void updateSwitchButtons();
    void emitCdcState(DEVICE_CDC_STATE state);
    void emitDebugState(bool enable);
    Controller* reacquireController();
    QList<Controller*> outputControllers();
    QList<qsizetype> portsToOpen(const QList<LogPortInfo>& listed) const;
    static void sayPortUntold(const QList<LogPortInfo>& listed, quint16 productId);
    void openPort(TroubleshootingPort& port, const LogPortInfo& info);
    void receiveLogData(TroubleshootingPort& port);
    // Closes the port, its last incomplete character written as U+FFFD.
    void endPort(TroubleshootingPort& port);
    void portFailed(TroubleshootingPort& port, const QString& reason);
    void lookAgainLater();
    void lookForLostPorts();
    void endPortLook();
    void logFailed();
    QString recordHeader(const TroubleshootingPort& port) const;
    static QString timeStamp();

    TroubleshootingRecordingRow m_row;
    TroubleshootingRecordingWidgets m_widgets;
    TroubleshootingRecordingHost m_host;
    std::unique_ptr<TroubleshootingLogWriter> m_writer;
    std::vector<std::unique_ptr<TroubleshootingPort>> m_ports;
    OutputsDebugSwitch* m_switch = nullptr;
    // The outputs' keys, each a device path once its output was opened.
    QList<QString> m_outputKeys;
    QString m_portName;
    QPointer<DlgDebugMessageBox> m_debugBox;
    // The one wait of the page: a new switch replaces it, so an old end never runs late.
    QPointer<QObject> m_wait;
    // Lost ports are looked for this often.
    static constexpr int kPortLookMs = 1000;
    QPointer<QObject> m_portLook;
    int m_looksLeft = 0;
    QList<TroubleshootingPort*> m_lostPorts;
    bool m_switchRunning = false;
    bool m_cancelEnabled = false;
};
