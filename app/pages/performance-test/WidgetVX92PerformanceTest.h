#pragma once

#include "pages/common/DevicePage.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QMovie;
class UsbSpeedTest;

namespace Ui {
class WidgetVX92PerformanceTest;
}

// The VX92 performance test: measures the video throughput of every present USB output of the
// unit at the same time for about seven seconds, paced by a loading animation, judges the chosen
// output against 2,651 Mbit/s and shows which application holds it, the recommendations, and
// the recording modes the measured bandwidth carries in each pixel format. Each entry of the
// channel box carries its output (0 to 3) as item data, and everything shown for a channel
// goes through that output.
class WidgetVX92PerformanceTest : public DevicePage {
    Q_OBJECT

public:
    static constexpr int kOutputs = 4;

    explicit WidgetVX92PerformanceTest(QWidget* parent);
    ~WidgetVX92PerformanceTest() override;

    // A language change: the texts again, and once a run has started the channels, the format
    // and the result view too, without usage events.
    void retranslate() override;
    // The mean of a sample list; 0 for an empty one.
    static qint64 getMeanSpeed(const QList<qint64>& samples);

    // Stops every meter at once: no worker is left reading a device.
    void releaseDevice() override;

public slots:
    // Starts one run 100 ms later; later calls do nothing.
    void startPerformanceTest();

private:
    void initUi();
    void retranslateUi();
    void startTest();
    void onLoadingFrameChanged(int frame);
    void endRun();
    void takeSamples();
    void initUsbChannels();
    void releaseMeters();
    void queryOccupyNameByPid(const QString& key);
    void onEncoderTypeChanged(int index);
    void selectChannelAfterTest();
    void updateTestResult();
    void showOccupancy(int output);
    void fillResultTable(qint64 mean);

    // The output of the selected channel; -1 with none selected.
    int selectedOutput() const;
    bool isOccupied(int output) const;
    QString noOccupierText() const;

    std::array<QList<qint64>, kOutputs> m_speedSamples;
    std::unique_ptr<QMovie> m_loadingMovie;
    bool m_autoStarted = false;
    const std::array<QString, kOutputs> m_usbKeys;
    std::array<std::unique_ptr<UsbSpeedTest>, kOutputs> m_speedTests;
    QList<QString> m_occupyNames;
    std::unique_ptr<Ui::WidgetVX92PerformanceTest> m_ui;
};
