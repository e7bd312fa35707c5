#pragma once

#include "kytsdk/KytKYTDeviceController.h"

#include <QThread>

#include <atomic>

// One audio path of a capture box's mixer, confirmed off the GUI thread: each cycle writes the
// wanted volume and mute, waits, reads both back, and the run ends once the device has
// reported the wanted pair as often as the member asks since the path's last setter call (not
// necessarily in a row); a failed read-back is no match. The page calls the setters on the GUI
// thread, also while a run goes on; the loop reads every value afresh where it uses it, and a
// value set after the run's last comparison starts the thread again. A value the page could
// not read from the device is unknown: the thread reads it before it writes, so that it never
// writes a made-up value.
class MixerTaskThread : public QThread {
public:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    // The path a run serves; any other kind ends a run at once.
    enum Kind { NoPath = 0, HdmiPath = 1, LineInPath = 2, MicPath = 4, HeadphonePath = 32 };
    // The SDK calls and log words of one path.
    struct Calls;

    // Stops the run under way (within one cycle) and waits for it.
    ~MixerTaskThread() override;

    // Not owned; read at every cycle, so a run moves on to a controller handed over meanwhile.
    void setController(Controller* controller);
    void setHdmiVolumeTask(int volume);
    void setHdmiMuteTask(bool mute);
    void setLineInVolumeTask(int volume);
    // removeFromComputer keeps the line-in out of the sound sent to the computer; it is
    // written with the mute and never read back.
    void setLineInMuteTask(bool mute, bool removeFromComputer);
    // Only the remove flag changed; the line-in mute stays as the thread knows it.
    void setLineInRemoveTask(bool removeFromComputer);
    void setHeadphoneVolumeTask(int volume);
    void setHeadphoneMuteTask(bool mute);
    void setMicVolumeTask(int volume);
    void setMicMuteTask(bool mute);

    // Asks the run to end and wakes it from its pause.
    void stop();

protected:
    // How a member's device confirms a path.
    struct Confirmation {
        int matches = 3;                  // reports of the wanted pair that end a run
        bool writesMuteFirst = false;     // the mute before the volume
        bool headsetPausesAfterReadBack = true;  // the headset jack's paths settle after the read-back too
    };

    explicit MixerTaskThread(QObject* parent);
    MixerTaskThread(QObject* parent, const Confirmation& confirmation);

    void run() override;

private:
    // What the page wants of one path, and the matches counted since its last setter call.
    struct Wanted {
        std::atomic<int> volume{0};
        std::atomic<bool> volumeKnown{false};
        std::atomic<bool> mute{false};
        std::atomic<bool> muteKnown{false};
        std::atomic<int> matches{0};
    };

    Wanted& wantedOf(Kind kind);
    void setVolume(Kind kind, int volume);
    void setMute(Kind kind, bool mute);
    bool learnUnknown(Controller& controller, const Calls& calls, Wanted& wanted) const;
    void write(Controller& controller, const Calls& calls, const Wanted& wanted) const;
    void writeMute(Controller& controller, const Calls& calls, const Wanted& wanted) const;
    bool readBackMatches(Controller& controller, const Calls& calls, const Wanted& wanted) const;
    bool pause(int ms);
    bool stopRequested() const;
    void restartIfChangedAfterConfirming();

    const Confirmation m_confirmation;

    std::atomic<int> m_kind{NoPath};
    Wanted m_paths[4];
    std::atomic<bool> m_removeFromComputer{false};
    std::atomic<Controller*> m_controller{nullptr};
    std::atomic<bool> m_stop{false};
    // Setter calls so far, and how many a run had seen when it confirmed the wanted pair.
    std::atomic<int> m_changes{0};
    std::atomic<int> m_confirmedChanges{0};
    std::atomic<bool> m_endedConfirmed{false};
};
