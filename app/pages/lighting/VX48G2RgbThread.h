#pragma once

#include "kytsdk/KytKYTDeviceController.h"

#include <QThread>

#include <atomic>
#include <cstdint>

// Carries one part of the VX48G2's lighting to the device off the GUI thread: each run writes
// it, waits 200 ms and writes it again, each call with the value stored at that moment. A value
// stored after the second call read its value gets one more pair, unless interruption was
// requested. The setters and setController run on the GUI thread, also during a run; every
// value is read and written whole, the colour as one word.
class VX48G2RgbThread : public QThread {
public:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    // The pause between the two writes of a pair, in ms.
    static constexpr int kPairGapMs = 200;

    explicit VX48G2RgbThread(QObject* parent);
    // Waits for the pair under way; a queued pair is dropped.
    ~VX48G2RgbThread() override;

    // As the destructor: the pair under way ends and nothing more is written.
    void finish();

    void setController(Controller* controller) { m_controller = controller; }
    void setPattern(int pattern);
    void setColor(int red, int green, int blue);
    void setSpeed(int speed);
    void setBrightness(int brightness);

protected:
    void run() override;

private:
    enum TaskKind { Pattern, Colour, Speed, Brightness };

    void store(TaskKind kind, std::uint32_t value);
    void write(Controller& controller) const;

    std::atomic<Controller*> m_controller{nullptr};
    std::atomic<int> m_kind{Pattern};
    // The part's value; the colour packs red, green and blue in its low three bytes.
    std::atomic<std::uint32_t> m_value{0};
    // Counts the setters' stores, so that a run knows whether a value came after its last read.
    std::atomic<std::uint32_t> m_stores{0};
    std::atomic<std::uint32_t> m_storesWritten{0};
};
