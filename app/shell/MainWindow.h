#pragma once

#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"
#include "shell/LanguageCatalogues.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class DeviceCleanupWizard;
class DevicePage;
class DlgDeviceDeleteTutorial;
class DlgDeviceRenameTutorial;
class DlgNoDeviceMessageBox;
class ModelTaskbar;
class WindowBoxes;
class QStackedWidget;
class WidgetDeviceList;

namespace Ui {
class MainWindow;
}

// The program's one window: frameless, 800 x 600, its own title bar, the tab bar of the
// shown device's model on the left and that device's stacked pages on the right (0 the
// device list with the device-information page, then the extra page where the model has
// one, then settings). Shut-down (hot-plug callback deregistered, pages released, SDK
// stopped) runs once, however the window goes: Close button, close event, end of the
// application, destruction.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // When the start (SDK, device list, pages, start-up usage event) runs: at once in the
    // constructor, or right after the window's first frame has been painted, so that the
    // program's window is on screen before the slow part of the start.
    enum class StartMoment { AtOnce, AfterFirstPaint };

    static constexpr int MaskDelayMs = 2000;
    static constexpr int NoDeviceRequestDelayMs = 200;
    static constexpr int NoDevicePromptDelayMs = 1000;
    static constexpr int CloseDelayMs = 100;

    // startSdk starts the SDK and reports success; by default the device registry's initSdk.
    explicit MainWindow(QWidget* parent = nullptr, std::function<bool()> startSdk = {},
                        StartMoment startMoment = StartMoment::AtOnce);
    ~MainWindow() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

protected slots:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_btnTorvaneLogo_clicked();
    void switchTaskbar(TORV_DEVICE_TYPE taskbar, QString deviceId);
    void switchContent(int index);
    void removeAllStackedWidget();
    void torvDeviceChanged(TORV_DEVICE_TYPE type, QString deviceId);
    void on_btnClose_clicked();
    void on_btnMinimum_clicked();
    void updateDeviceList();
    void showNoDeviceDialog();
    void onUpgradeTip(bool show);
    void onTranslateUpdate();
    void onDebugState(QString serial, bool enable);
    void onCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    void showDeviceRenameTutorial(QString pid);
    void showDeviceDeleteTutorial(QString pid);
    // The first-run consent, then the end-of-service notice, each while its flag is set.
    void showUEIandEndofServiceNotice();
    // The first failed save of the run, in the tip box: the user would else take every later
    // change for kept.
    void onSettingsSaveFailed(QString fileName, QString reason);

private:
    void finishStart();
    void init();
    void resetDebugSwitches();
    void createUserUuid();
    void showSdkStartFailure();
    void runNoDevicePrompt();
    bool refreshDeviceList();
    void buildPages(TORV_DEVICE_TYPE type, const QString& deviceId);
    void createDeviceList();
    void addPage(DevicePage* page, int position);
    void connectSettingsPage(DevicePage* page);
    DevicePage* pageAt(int position) const;
    void loadLanguages();
    void installLanguage(int languageIndex);
    void applyRegionLanguage();
    void retranslateUi();
    void shutDown();
    // Each wizard is made once, hidden when it closes and reused; it is not modal.
    void connectCleanupWizard(DeviceCleanupWizard* wizard);
    void showCleanupWizard(DeviceCleanupWizard* wizard, const QString& pid);
    void onCleanupWizardClosed(DeviceCleanupWizard* wizard);
    bool cleanupWizardShown() const;
    void scheduleFirstRunNotices();

    std::unique_ptr<Ui::MainWindow> m_ui;
    std::function<bool()> m_startSdk;
    bool m_startWaitsForPaint = false;
    QStackedWidget* m_stackedPages = nullptr;
    QWidget* m_taskbarArea = nullptr;
    QPointer<ModelTaskbar> m_taskbar;
    QWidget* m_contentArea = nullptr;
    QPointer<DlgNoDeviceMessageBox> m_noDeviceBox;
    LanguageCatalogues m_catalogues;
    int m_dragX = -1;
    int m_dragY = -1;
    TORV_DEVICE_TYPE m_currentModel = TORV_DEVICE_COUNT;
    QPointer<WidgetDeviceList> m_deviceList;
    QStringList m_switchedSerials;
    bool m_noDeviceBoxClosedByArrival = false;
    bool m_sdkStarted = false;
    bool m_shutDown = false;
    bool m_settingsSaveFailureShown = false;
    QPointer<DlgDeviceRenameTutorial> m_renameWizard;
    QPointer<DlgDeviceDeleteTutorial> m_deleteWizard;
    WindowBoxes* m_boxes = nullptr;
};
