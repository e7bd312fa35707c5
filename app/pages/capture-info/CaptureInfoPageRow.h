#pragma once

#include "pages/common/PageDevice.h"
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
        GuiThread,
        // The page shows no input state and never polls.
        None
    };
    enum class Form {
        Reference,      // the collapsible form with the sections the row names
        ThreeSections,  // the collapsible form cut to input, HDCP and VRR, with wider gaps
        Fixed,          // WidgetVX17DevInfo.ui: input and HDCP at fixed places, nothing to fold
        Controls        // WidgetVX29DevInfo.ui: input, headphone, HDCP, recording and link-mode sections
    };
    enum class SignalText {
        WithRange,               // "... / 8 bit / SDR", the rate with two decimals, ".00" dropped
        Card,                    // the PCIe cards: whole-hertz rate, no audio without picture
        WithoutRange,            // "... / 8 bit", the rate as WithRange
        WithoutRangeOneDecimal   // "... / 60.0 Hz(FPS) / 8 bit"
    };
    // What offers a member's multi-channel switch.
    enum class MultiChannelGate {
        FirmwareAndHdmi,  // firmware 1.0.8.0 and an HDMI input above 1.4, from the worker's runs
        RegionalFirmware  // firmware 1.161.2.0 in region "cn", 1.1.2.0 elsewhere, read once
    };
    // The recording settings a Controls member offers.
    enum class Recording {
        None,
        H264Quality,     // the H.264 quality, good or normal
        CodecAndQuality  // the SD card's codec and its quality, best, good or normal
    };

    TORV_DEVICE_TYPE type;
    StateSource stateSource;
    Form form;
    bool wheelFilter = false;             // the mouse wheel moves no volume slider nor the source-device combo
    bool occupancyAtConstruction = true;  // else "None" until the refresh button or a language change asks
    bool reopenOnIdleTick = false;        // a tick without a controller opens the device again
    bool queryHDMI = false;               // the worker also reads the HDMI version and the multi-channel flag
    bool audioMixer = false;
    bool multiChannel = false;
    bool vrr = false;
    bool oldFirmwareTip = false;  // firmware 1.0.4.3 cannot be used: a prompt, then the program closes
    SignalText signalText = SignalText::WithRange;
    // The mixer's write-verify thread class, one object per audio path; null without a mixer.
    MixerTaskThread* (*makeMixerThread)(QObject* parent) = nullptr;
    const char* volumeValueText = nullptr;  // the volume events' parameter, "<model> (%1)"
    // The remove-duplicate box's own text is this many blanks and "11", which its area cuts
    // off: only its indicator shows.
    int removeDuplicateBlanks = 0;
    QRect multiChannelNotice{};  // where the mixer's multi-channel notice sits in the audio section
    bool removesMultiChannelSection = false;  // the form's multi-channel section is deleted, not hidden
    // The member's own form has the USB section, kept hidden with the gap above it; on a form
    // without it the column ends with the last section.
    bool usbSectionKeptHidden = false;
    // The scrolling column's minimum height with the row's sections unfolded; 0: the form's
    // height less the sections the row does not show.
    int contentHeight = 0;
    // The column's minimum height in the member's own form, which a page without a controller
    // keeps; 0: the reference form's (the form cut to three sections has its own).
    int formHeight = 0;

    // The object names of the two signal lines; null: "label<model>VideoFormat" and "...AudioFormat".
    const char* videoLabel = nullptr;
    const char* audioLabel = nullptr;
    bool reopenOnFailedRead = false;  // a failed read on the GUI thread opens the device again
    // Where the device gives no value, a control keeps what the form shows (else the form's
    // defaults of group A: VRR off).
    bool keepFormOnFailedRead = false;
    bool inputSection = true;         // the signal lines and the "Video in Use" line
    // The cache first closes every capture controller, and the page opens its own this long
    // after construction; 0: at once.
    int freshControllerDelayMs = 0;
    bool headphone = false;           // the headphone volume and mute, confirmed by a task thread
    Recording recording = Recording::None;
    const char* recordingTitle = nullptr;  // the recording section's title key
    bool learnMoreLink = false;            // the recording section links to the maker's help on it
    bool linkMode = false;                 // relink or scaling, from firmware 1.1.3.0 on
    int hdcpSectionHeight = 137;           // what folding the HDCP section takes off the column
    // Where a member's recording section stands otherwise than on the VX29's form, in pixels.
    struct RecordingPlace {
        int gapAbove = 0;
        int height = 0;  // fixed
        int noteTop = 0;
        int learnMoreTop = 0;  // 0: no learn-more link
    };
    // Null: as on the VX29's form.
    const RecordingPlace* recordingPlace = nullptr;
    MultiChannelGate multiChannelGate = MultiChannelGate::FirmwareAndHdmi;
    // The troubleshooting log's switches stop and resume the page's polling (onCdcState); else
    // the page keeps polling through them.
    bool followsCdcState = true;

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetVX48G2DevInfo";

    // The model's own row: its identity and the code that names the signal value labels.
    const TorvModel& model() const;
    // "Widget<model>DevInfo": only the context of the page's texts.
    QByteArray pageClass() const;

    // The key the page's device is first looked up by.
    QString lookupKey() const;
    // The device the member's page talks to.
    PageDevice pageDevice(const QString& deviceId) const;

    // The family's rows, keyed by model.
    static const QList<CaptureInfoPageRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const CaptureInfoPageRow& of(TORV_DEVICE_TYPE type);
};
