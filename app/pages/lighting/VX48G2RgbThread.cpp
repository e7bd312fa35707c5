/*
 * Writes the latest stored value in pairs from a worker thread, with atomics in place of a lock. A
 * setter replaces kind and value and then raises the store count; run notes that count before it
 * reads the value, so a store that slips in between shows as a difference and brings one more
 * pair. The finished handler covers a store that arrives after run's last comparison.
 */
#include "pages/lighting/VX48G2RgbThread.h"

#include "platform/ProgramTime.h"

VX48G2RgbThread::VX48G2RgbThread(QObject* parent)
    : QThread(parent)
{
    // A value stored while the run was ending goes out with a run of its own.
    connect(this, &QThread::finished, this, [this] {
        if (m_stores != m_storesWritten && !isInterruptionRequested())
            start(priority());
    });
}

VX48G2RgbThread::~VX48G2RgbThread()
{
    finish();
}

void VX48G2RgbThread::finish()
{
    // Disconnected first, so that the end of this run cannot start another.
    disconnect(this, &QThread::finished, this, nullptr);
    requestInterruption();
    quit();
    wait();
}

void VX48G2RgbThread::store(TaskKind kind, std::uint32_t value)
{
    m_kind = kind;
    m_value = value;
    // Raised last, so that a run which sees the new count also finds the new value.
    ++m_stores;
}

void VX48G2RgbThread::setPattern(int pattern)
{
    store(Pattern, static_cast<std::uint32_t>(pattern));
}

void VX48G2RgbThread::setColor(int red, int green, int blue)
{
    // The mask keeps a component from spilling into its neighbour. Red 255, green 128 and blue 0
    // pack to 0xFF8000.
    const auto byte = [](int component) { return static_cast<std::uint32_t>(component) & 0xFFU; };
    store(Colour, byte(red) << 16 | byte(green) << 8 | byte(blue));
}

void VX48G2RgbThread::setSpeed(int speed)
{
    store(Speed, static_cast<std::uint32_t>(speed));
}

void VX48G2RgbThread::setBrightness(int brightness)
{
    store(Brightness, static_cast<std::uint32_t>(brightness));
}

void VX48G2RgbThread::write(Controller& controller) const
{
    // Loaded once, so that the three components unpacked below belong to the same colour.
    const std::uint32_t value = m_value;
    switch (m_kind.load()) {
    case Pattern:
        controller.setLEDPattern(static_cast<KYTSDK::Device::Controller::KytLEDPattern>(value));
        break;
    case Colour: {
        int red = static_cast<int>(value >> 16 & 0xFFU);
        int green = static_cast<int>(value >> 8 & 0xFFU);
        int blue = static_cast<int>(value & 0xFFU);
        controller.setLEDPatternColor(red, green, blue);
        break;
    }
    case Speed:
        controller.setLEDPatternSpeed(static_cast<int>(value));
        break;
    case Brightness:
        controller.setLEDPatternBrightness(static_cast<int>(value));
        break;
    }
}

void VX48G2RgbThread::run()
{
    for (;;) {
        for (int call = 0; call < 2; ++call) {
            if (call == 1)
                ProgramTime::current().pause(kPairGapMs);
            m_storesWritten = m_stores.load();
            Controller* controller = m_controller;
            // The count is already noted here, so the finished handler does not restart the thread
            // over and over while there is no controller.
            if (!controller)
                return;
            write(*controller);
        }
        if (m_stores == m_storesWritten || isInterruptionRequested())
            return;
    }
}
