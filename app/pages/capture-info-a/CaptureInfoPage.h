#pragma once

#include "pages/capture-info-a/CaptureInfoPageRow.h"
#include "shell/DeviceCdcState.h"

#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytKYTDeviceController.h"

#include <QString>
#include <QWidget>

#include <memory>

class DeviceStateWorker;
class FormTexts;
class PageTimer;
namespace Ui {
class WidgetVX48G2DevInfo;
}

// The device-information page of a group A capture model: polls the device's input state
// every 3500 ms and shows the signal, the application that holds the video, and the HDCP
// detection switch with advice for the kind of source. Every member Widget<model>DevInfo is
// this class reading its row; the member keeps its own class name (the context of its
// texts) and declares its own signals, which this class raises by name.
class CaptureInfoPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStatePeriodMs = 3500;

    ~CaptureInfoPage() override;

    Q_INVOKABLE void stopStateTimer();
    Q_INVOKABLE void onCdcState(DEVICE_CDC_STATE state);
    Q_INVOKABLE void retranslate();
    // Stops polling and the worker at once, for a page that is taken off the screen before it
    // is deleted: the next page may open the same device.
    Q_INVOKABLE void releaseDevice();

protected:
    CaptureInfoPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void queryOccupyName();
    void onNotifyDeviceState();

private:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;
    using StateInfo = KYTSDK::Device::Controller::KytDeviceStateInfo;
    struct Section;

    QList<Section> sections() const;
    void keepRowSections();
    void closeGapAfter(QWidget* content);
    void updateController();
    void startWithController();
    void checkFirmware();
    void showOldFirmwareTip();
    void initSectionToggles();
    void initHdcpSection();
    void readHdcpMode();
    void onHdcpClicked(bool enable);
    void onSourceDeviceChanged(int index);
    void setContentHeight(int height);
    StateInfo takeState();
    StateInfo takeWorkerState();
    void showSignalInfo(StateInfo state);
    void raiseSignal(const char* name);
    // A text of the page: the member's own entry, else the family's.
    QString text(const char* key) const;
    void applyFormTexts();

    const CaptureInfoPageRow& m_row;
    std::unique_ptr<Ui::WidgetVX48G2DevInfo> m_ui;
    std::unique_ptr<FormTexts> m_texts;
    DeviceStateWorker* m_worker = nullptr;
    PageTimer* m_stateTimer = nullptr;
    Controller* m_controller = nullptr;
    QString m_pidKey;
    QString m_deviceId;
    int m_contentHeight = 1072;
    StateInfo m_lastState{};
};
