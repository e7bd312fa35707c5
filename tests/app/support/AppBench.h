#pragma once

#include "services/DeviceRecognition.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

class InstalledBench;
class ManualProgramTime;

namespace Sim {
class Bench;
struct ModelInfo;
}

// The process's device bench for shell tests that plug and unplug devices at run time:
// a bench of the given (model, serial) pairs, chosen before the SDK first starts, with the
// bench's GStreamer provider as the only one.
class AppBench {
public:
    // Real: the bench file is read as the program would, on the system clock. Virtual: the
    // bench is installed on a clock that moves on by itself whenever the SDK waits, so the
    // pacing of device commands costs no time. Virtual unless a test needs the file read as
    // the program reads it: on the system clock a window test spends minutes in the chip's
    // command gaps.
    enum class Time { Real, Virtual };

    // The device list rescans once the hot-plug events have stopped for this long.
    static constexpr int kHotplugDebounceMs = 2500;

    // host: the bench file's "host" section; empty for none.
    explicit AppBench(std::initializer_list<std::pair<const char*, const char*>> devices, Time time = Time::Virtual,
                      const QJsonObject& host = {});
    ~AppBench();

    Sim::Bench& bench() const;
    // displayName: null keeps the model's.
    void plug(const char* model, const char* serial, const char* displayName = nullptr) const;
    void unplug(const char* serial) const;

    // Virtual time only: moves the bench's clock on by ms, on which a device re-enumerating
    // after a troubleshooting switch comes back. A device that left the bench is first gone
    // from the SDK's list, and one that came back on the way listed again before this returns;
    // false when the SDK did not follow.
    [[nodiscard]] bool advanceClock(int ms) const;
    // advanceClock, then the program's time by as much: a box back on the bus is listed before
    // the program's waits that end on the way run.
    [[nodiscard]] bool advanceWith(ManualProgramTime& time, int ms) const;
    // Moves the program's time on by stepMs at a time, the other threads running between, until
    // reached holds; false when it did not within kLongWaitMs. A page's tick starts a run of its
    // worker only once the last run ended: on a loaded machine a run can outlast every tick of
    // one advance, and the read the test waits for comes at a tick after them.
    [[nodiscard]] static bool advanceUntil(ManualProgramTime& time, int stepMs, const std::function<bool()>& reached);

    // The ids in the registry's map now.
    static DeviceRecognition::DeviceMap deviceMap();
    // The bench's model of that name; a name the bench lacks stops the test, naming it.
    static const Sim::ModelInfo& catalogueModel(const char* name);
    // The registry's id of the bench device with that serial as a device of the model; empty while
    // the registry lists none. A serial the bench lacks stops the test, naming the model.
    static QString deviceIdOf(Sim::Bench& bench, const char* serial, TORV_DEVICE_TYPE type);
    // The one id that the registry lists now and did not list in before; empty when none.
    static QString newId(const DeviceRecognition::DeviceMap& before);

    // Counts the SDK's hot-plug events from its creation on. Create it after the code under
    // test has registered its own callback: the SDK calls callbacks in order of registration,
    // so once the probe has seen an event, the earlier callbacks have handled it.
    class HotplugProbe {
    public:
        HotplugProbe();
        ~HotplugProbe();
        // Waits until count events have come in all, then delivers the queued calls that the
        // earlier callbacks posted for them.
        bool waitForEvents(int count);

    private:
        std::atomic<int> m_events{0};
        std::int32_t m_id;
    };

private:
    void installVirtualBench(const QString& benchFile);
    // Waits until the SDK lists a video source of the device with the serial (listed) or lists
    // none any more, then delivers the queued calls that the hot-plug callbacks posted.
    static bool waitUntilListed(const std::string& serial, bool listed);

    QTemporaryDir m_folder;
    std::unique_ptr<InstalledBench> m_installed;
    int m_subscription = 0;
    // Serials of the devices unplugged from the bench and not plugged again since; the bench
    // brings devices back on any thread that moves its clock.
    mutable std::mutex m_awayMutex;
    std::set<std::string> m_away;
};
