#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <optional>
#include <thread>

class VideoReader;
struct VideoType;

// Measures how many bytes of uncompressed video a second one USB video output delivers: the
// output is read in the most demanding NV12 or YUY2 type it offers, as fast as it sends, and
// the byte rate of each window of at least one second is published. The owner reads the last
// rate whenever it likes; nothing is shown or signalled. Every device access goes through the
// video-stream seam (platform/VideoStreams.h), every time reading through the time seam.
class UsbSpeedTest : public QObject {
    Q_OBJECT

public:
    // One uncompressed format the device announces, duplicates kept, in the device's order.
    struct SupportedFormat {
        int width = 0;
        int height = 0;
        float fps = 0;  // rounded to two decimals
        QString name;   // "NV12" or "YUY2"
    };

    explicit UsbSpeedTest(QObject* parent = nullptr);
    // Stops as stop does.
    ~UsbSpeedTest() override;

    // The friendly name of the output's video source, or a part of it; while no worker runs.
    void setDeviceName(const QString& name);
    // Rebuilds the format list on the calling thread, then measures on a worker of its own.
    void start();
    // Asks the worker to end after its current read, without waiting: an owner that stops
    // several meters asks every one first and then stops each, so that their reads' time-outs
    // run side by side.
    void requestStop();
    // Asks the worker to end and waits until it has; returns at once without one. The last
    // published rate stays. Refused (with a warning) on the worker's own thread.
    void stop();
    // Bytes per second of the last completed window; 0 until the first. Any thread.
    int getSpeed() const;

private:
    void querySupportedFormats();
    void run();
    std::optional<VideoType> chooseType(const QList<VideoType>& types) const;
    void measure(VideoReader& reader);

    QString m_deviceName;
    QList<SupportedFormat> m_formats;
    std::atomic<bool> m_running{true};
    std::thread m_worker;
    std::atomic<int> m_speed{0};
};
