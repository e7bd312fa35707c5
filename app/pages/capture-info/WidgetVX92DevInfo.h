#pragma once

#include "pages/common/DevicePage.h"
#include "services/FormTexts.h"
#include "pages/common/HdcpSection.h"
#include "pages/common/OccupancyLine.h"
#include "pages/common/PageDevice.h"
#include "pages/common/SectionToggles.h"
#include "services/FormTexts.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class WidgetVX92DevInfo;
}

class DeviceStateWorker;
class DlgMultiDeviceMessageBox;
class PageTimer;
class QLabel;

// The device-information page of the VX92, a box with two HDMI inputs and four USB video
// outputs, rows A to D (C1-1, C1-2, C2-1, C2-2). Two workers poll the first two outputs every
// 1200 ms; the page shows which input each output carries with that input's signal, and sets
// the source mode, the frozen frame and HDCP detection. While a second VX92 is connected the
// page only shows the multi-device box.
class WidgetVX92DevInfo : public DevicePage {
    Q_OBJECT

public:
    // firstOutputId, secondOutputId: the device ids of outputs C1-1 and C1-2.
    WidgetVX92DevInfo(QWidget* parent, const QString& firstOutputId, const QString& secondOutputId);
    ~WidgetVX92DevInfo() override;

    // Sets the texts of the installed language again, keeping the signal of rows A and B.
    void retranslate() override;
    // Stops the timers and both workers at once, for a page taken off the screen before it
    // is deleted: the next page may open the same outputs.
    void releaseDevice() override;

public slots:
    // Shows which application holds the output whose key is pid.
    void queryOccupyNameByPid(QString pid);
    void onNotifyDeviceState();

private:
    // One output: its device, its labels and its occupancy line.
    struct Row {
        PageDevice device;
        QLabel* name;
        QLabel* input;
        QLabel* video;
        QLabel* audio;
        OccupancyLine occupancy;
    };

    std::array<Row, 4> buildRows(const QStringList& firstIds);
    void openControllers();
    void initSectionToggles();
    void initOccupancy();
    void initHdcpSection();
    void initSourceAndFrozenFrame();
    void startWorkers();
    bool showWorkerState(DeviceStateWorker* worker, Row& row);
    void showSourceMode(int mode, bool engine);
    void showRowNames(bool engine);
    void updateSourceRows(int mode, bool engine);
    void followOutputC();
    void onSourceModeClicked(int mode);
    void refreshAfterSourceModeSet();
    void onFrozenFrameClicked(KYTSDK::Device::Controller::KytVX92FreezeScreenMode mode);
    void showMultiDeviceBox();
    static void copySignal(const Row& from, Row& to);
    FormTexts::Lookup textLookup() const;

    std::unique_ptr<Ui::WidgetVX92DevInfo> m_ui;
    FormTexts m_texts;
    std::array<Row, 4> m_rows;
    DeviceStateWorker* m_workerA = nullptr;
    DeviceStateWorker* m_workerB = nullptr;
    PageTimer* m_timer = nullptr;
    DlgMultiDeviceMessageBox* m_multiDeviceBox = nullptr;
    // Context of the 300 ms holds after source-mode clicks, during which the ticks leave the
    // radios alone; deleting it cancels them.
    QObject* m_sourceModeHolds = nullptr;
    bool m_sourceModeJustSet = false;
    SectionToggles m_toggles;
    HdcpSection m_hdcp;
};
