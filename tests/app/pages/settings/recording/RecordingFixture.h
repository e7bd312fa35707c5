#pragma once

#include "AppBench.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "pages/settings/recording/TroubleshootingRecording.h"
#include "platform/sim/SimLogPorts.h"
#include "shell/LanguageCatalogues.h"

#include "sim/Bytes.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <utility>

// The recording box of a settings page, as its form lays it out.
class RecordingBox : public QWidget {
public:
    RecordingBox();

    TroubleshootingRecordingWidgets widgets();

    QWidget* widgetRecording;
    QWidget* widgetReport;
    QPushButton* btnStart;
    QPushButton* btnStop;
    QPushButton* btnCancel;
    QPushButton* btnReportInfo;
    QPushButton* btnReportDelete;
    QPushButton* btnFeedback;
    QLabel* lblDebguMsg;
};

// One recording at a time on bench devices: the box, the device's controller as a page holds
// it, the program's time in virtual time, log ports from the bench and a private
// application-data folder.
class RecordingFixture {
public:
    static constexpr const char* kVX48G2 = "RC48A1";
    static constexpr const char* kSecondVX48G2 = "RC48B1";
    static constexpr const char* kVX17 = "RC17A1";
    static constexpr const char* kVX92 = "RC92A1";
    // A box that answers setDebugLevel and setDebugConnect, which the SDK sends no group A
    // capture model's device: the row's resume shows in the call log there.
    static constexpr const char* kVX83 = "RC83A1";
    static constexpr quint16 kVX83ProductId = 0xb101;
    // How long a test waits for what crosses a log port in real time (a chunk reaching the log,
    // a hang-up being seen): far more than it takes on a machine however loaded.
    static constexpr int kPortWaitMs = 60000;

    static TroubleshootingRecordingRow vx48g2Row();
    static TroubleshootingRecordingRow vx17Row();
    static TroubleshootingRecordingRow vx92Row();
    static const QStringList& vx92OutputKeys();

    // Before the SDK starts: the group A bench, or a bench of the given (model, serial) devices.
    using Devices = std::initializer_list<std::pair<const char*, const char*>>;
    void setUp();
    void setUp(Devices devices);
    // Before each test: fresh time, bench state, folders and queue.
    void reset();
    void tearDown();

    Sim::Bench& bench() const;
    ManualProgramTime& time() const { return *m_time; }
    RecordingBox& box() const { return *m_box; }
    // The controller the recording holds now.
    TroubleshootingRecordingHost::Controller* controller() const { return m_controller; }
    TroubleshootingRecording& recording() const { return *m_recording; }

    // Builds the recording of the device as its page does; resumes it as the page's init does.
    TroubleshootingRecording& build(const TroubleshootingRecordingRow& row, const char* serial);
    // The same without the resume, for a test that watches it.
    TroubleshootingRecording& construct(const TroubleshootingRecordingRow& row, const char* serial);
    // Start, with its reminder answered.
    void start();
    // Builds and starts the model's recording on its device, past the start's wait, and writes
    // text into its port; the log file once the text is in it, empty when no log took it.
    QString startWithLog(TORV_DEVICE_TYPE type, const char* serial, quint16 productId, const QByteArray& text);
    // Moves the program's time and the bench's on by ms. A box that left the bus on a switch is
    // first gone from the SDK's list, and once back on the bench listed again, before the
    // program's waits that end meanwhile run; false when the SDK did not follow.
    [[nodiscard]] bool advance(int ms);
    // The output state the last troubleshooting switch that reached the box set, -1 for none.
    int lastSwitchOf(const char* serial) const;

    static QString idOf(const char* serial);
    void setCdc(const char* serial, int on) const;
    // Every log output of the bench device off.
    void switchLogOutputsOff(const char* serial) const;
    // A byte of the device's settings block (selector 11).
    void setSettingsByte(const char* serial, std::size_t index, int value) const;
    // Whether the bench device's log port of the product id is listed.
    bool logPortListed(const char* serial, std::uint16_t productId) const;
    // The name of the device's log port; the port must be listed.
    QString portNameOf(const char* serial) const;
    // How the program's listing shows the bench's ports: as they are, as a system lists USB
    // serial ports that name no serial number, or without that and without the USB device each
    // lies below (as where sysfs does not tell it).
    enum class PortListing { AsTheyAre, WithoutSerials, WithoutSerialsOrUsbDevices };
    void listPorts(PortListing listing);
    // Writes the device's log bytes into its port.
    void sendLog(const char* serial, std::uint16_t productId, const Sim::Bytes& bytes) const;
    // The path the program opens for the device's log port; the port must be listed.
    QString portPathOf(const char* serial) const;
    // The access modes (O_RDONLY, O_WRONLY, O_RDWR) of this process's open files on the path.
    static QList<int> accessModesOn(const QString& path);
    // The names of the "*.log" files in the folder, oldest name first.
    static QStringList logsIn(const QString& folder);
    static QByteArray contentOf(const QString& file);
    QString appData() const;

    // Diagnostic lines of the recording since the last reset.
    static QStringList diagnostics();

private:
    SettingsFolder m_settings;
    QTemporaryDir m_data;
    LanguageCatalogues m_catalogues;
    std::unique_ptr<AppBench> m_bench;
    std::unique_ptr<SimLogPorts> m_ports;
    std::unique_ptr<LogPorts> m_portsWithoutSerials;
    std::unique_ptr<LogPorts> m_portsWithoutSerialsOrUsbDevices;
    std::unique_ptr<ManualProgramTime> m_time;
    std::unique_ptr<RecordingBox> m_box;
    std::unique_ptr<TroubleshootingRecording> m_recording;
    QString m_key;
    QString m_deviceId;
    TroubleshootingRecordingHost::Controller* m_controller = nullptr;
};
