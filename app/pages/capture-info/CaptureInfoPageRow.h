#pragma once

#include "services/TorvModel.h"

#include <QList>
#include <QRect>

class MixerTaskThread;
class QObject;

// How one member of the capture device-information page family differs from the others.
struct CaptureInfoPageRow {
    enum class StateSource {
        // A DeviceStateWorker reads the state off the GUI thread, once the page has a
        // controller; the page shows its last run.
        Worker,
        // As Worker, and its first run starts at construction, controller or not.
        WorkerStartedWithoutDevice,
        // The page reads the state itself on each tick.
        GuiThread
    };
    enum class Form {
        Reference,      // the collapsible form with the sections the row names
        ThreeSections,  // the collapsible form cut to input, HDCP and VRR, with wider gaps
        Fixed           // WidgetVX17DevInfo.ui: input and HDCP at fixed places, nothing to fold
    };

    TORV_DEVICE_TYPE type;
    const char* pageClass;     // "Widget<model>DevInfo": only the context of the page's texts
    StateSource stateSource;
    Form form;
    bool wheelFilter;              // the mouse wheel moves no volume slider nor the source-device combo
    bool occupancyAtConstruction;  // else "None" until the refresh button or a language change asks
    bool reopenOnIdleTick;         // a tick without a controller opens the device again
    bool queryHDMI;            // the worker also reads the HDMI version and the multi-channel flag
    bool audioMixer;
    bool multiChannel;
    bool vrr;
    bool oldFirmwareTip;       // firmware 1.0.4.3 cannot be used: a prompt, then the program closes
    bool cardSignalText;       // the PCIe cards' form of the signal lines: whole-hertz rate, no audio without picture
    // The mixer's write-verify thread class, one object per audio path; null without a mixer.
    MixerTaskThread* (*makeMixerThread)(QObject* parent) = nullptr;
    const char* volumeValueText = nullptr;  // the volume events' parameter, "<model> (%1)"
    // The remove-duplicate box's own text is this many blanks and "11", which its area cuts
    // off: only its indicator shows.
    int removeDuplicateBlanks = 0;
    QRect multiChannelNotice{};  // where the mixer's multi-channel notice sits in the audio section
    bool removesMultiChannelSection = false;  // the form's multi-channel section is deleted, not hidden
    // The scrolling column's minimum height with the row's sections unfolded; 0: the form's
    // height less the sections the row does not show.
    int contentHeight = 0;

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetVX48G2DevInfo";

    // The model's own row: its identity and the code that names the signal value labels.
    const TorvModel& model() const;

    // The family's rows, keyed by model.
    static const QList<CaptureInfoPageRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const CaptureInfoPageRow& of(TORV_DEVICE_TYPE type);
};
