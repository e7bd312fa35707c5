#pragma once

#include "pages/common/StatePolling.h"
#include "services/FormTexts.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class MixerTaskThread;
class PageDevice;
class QCheckBox;
class QLabel;
class QScrollBar;
class QSlider;
class QWidget;

// The capture box's audio mixer on its information page: one slider and mute for the HDMI or
// controller input (whichever is plugged), one each for the headset's headphones and
// microphone, the remove-duplicate switch and the jack pictures. Every change is carried out
// by the path's write-verify thread; the controls show the wanted state at once. A value that
// could not be read at set-up stays unknown to the threads, so no write makes one up.
class AudioMixer {
public:
    struct Widgets {
        QSlider* inputSlider;
        QCheckBox* inputMute;
        QLabel* inputCaption;
        QLabel* multiChannelNotice;
        QSlider* headphoneSlider;
        QCheckBox* headphoneMute;
        QSlider* micSlider;
        QCheckBox* micMute;
        QCheckBox* removeDuplicate;
        QLabel* hdmiStatus;
        QLabel* headsetStatus;
        QLabel* controllerStatus;
        QScrollBar* pageScroll;
    };
    // Makes one of the page's four threads, a Qt child of the page.
    using ThreadMaker = std::function<MixerTaskThread*(QWidget* page)>;

    // valueText: the volume events' parameter, "<model> (%1)".
    AudioMixer(const Widgets& widgets, PageDevice& device, const QString& deviceId, const QString& valueText,
               const ThreadMaker& makeThread, FormTexts::Lookup text, QWidget* page);
    // Stops the four threads and waits for them.
    ~AudioMixer();

    // Once the page has a controller and has shown its first state: reads the device's values,
    // writes at once a volume missing from its table, queues the four volume events and
    // connects the controls.
    void init();
    // For a page being released: stops the four threads for good and waits for them, each
    // within one cycle.
    void stopThreads();
    // Hands the page's controller, or null, to the four threads.
    void takeController();
    // The flags of a poll, then pictures, enabling and the input controls from them.
    void showState(const StatePolling::StateInfo& state);
    // Pictures, tool tips and the input caption in the installed language.
    void showPortStatus();
    // A slider is being dragged, or was clicked without a release: the page does not refresh.
    bool adjusting() const { return m_adjusting; }

private:
    enum Path { Hdmi, LineIn, Headphone, Mic, PathCount };

    void readInputPaths();
    int readInputVolume(Path path);
    void readHeadsetPath(Path path, QSlider* slider, QCheckBox* mute);
    std::optional<bool> readMute(Path path);
    void giveVolume(Path path, int volume);
    void giveMute(Path path, bool mute);
    void start(Path path);
    void connectSlider(QSlider* slider, const std::function<void(int)>& onMoved);
    void onInputMoved(int position);
    void onInputMuteToggled(bool mute);
    void onRemoveDuplicateToggled(bool remove);
    static void followSliderWithMute(int position, const QSlider* slider, QCheckBox* mute);
    void showInputMute();
    void showInputPosition();
    void enableInputControls(bool enabled);
    void sendVolumeEvent(const QString& event, int value) const;

    Widgets m_widgets;
    PageDevice& m_device;
    QString m_deviceId;
    QString m_valueText;
    FormTexts::Lookup m_text;
    QWidget* m_page;
    QList<MixerTaskThread*> m_threads;
    int m_hdmiPosition = 20;
    int m_lineInPosition = 20;
    std::optional<bool> m_hdmiMute;
    std::optional<bool> m_lineInMute;
    bool m_removeDuplicate = false;
    bool m_hdmiAudio = false;
    bool m_controllerPlugged = false;
    bool m_headsetPlugged = false;
    bool m_multiChannel = false;
    bool m_adjusting = false;
};
