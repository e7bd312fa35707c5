#pragma once

#include "pages/webcam-info/WebcamFormula.h"
#include "services/TorvDeviceType.h"

#include "kytsdk/KytDeviceSetting.h"

#include <QByteArray>
#include <QList>

class WebcamPageHook;
class WebcamPageParts;

// The collapsible sections a webcam page can show, top to bottom.
enum class WebcamSectionId { CurrentInfo, VideoGeneral, VideoAdvance, VideoFocus, AiFraming, NoiseReduction };

struct WebcamSection {
    WebcamSectionId id;
    int bodyHeight;
    int spacerHeight;     // the gap after the section; the last one expands
    int collapseStep;     // what collapsing takes off the column's minimum height
    int bodyMaximumHeight = 0;  // 0: the body height
};

// One control bound to a camera setting: a slider row, the anti-flicker box or the white
// balance mode box.
struct WebcamControl {
    enum class Kind { Slider, AntiFlicker, WhiteBalanceMode };
    // What a slider's value label shows: the position, 100 - position and a degree sign (the
    // field of view), or nothing (the focus slider has no label).
    enum class Label { Position, FieldOfView, None };

    Kind kind = Kind::Slider;
    const char* widget = nullptr;  // object name of the slider or box
    KYTSDK::Device::Controller::KytDeviceSetting setting = {};
    int fallback = 0;  // the value a failed read leaves
    WebcamFormula toCamera{};
    WebcamFormula toSlider{};
    int minimum = 0;
    int maximum = 100;
    int formValue = 50;
    Label label = Label::Position;
    const char* nameLabel = nullptr;  // a name label other than the row's usual one
    // The slider's 100 steps cover the span of the range the camera reports: the camera's
    // default gives the fallback and the restore position (the formulas above are not used).
    bool scaledByRange = false;
};

// One step of a restore button: a widget set to a value with its signals live, so that its
// own handler writes the camera.
struct WebcamRestoreStep {
    enum class When {
        Always,
        UnlessAiFraming,  // skipped while AI framing is switched on
        Silently          // with the widget's signals blocked (a combo emptied so that its next choice signals)
    };
    // The restore position a range-scaled slider computed from the camera's default.
    static constexpr int kRangeRestorePosition = -1000000;

    const char* widget;
    int value;           // slider position, combo index, or 1 checked / 0 unchecked, or kRangeRestorePosition
    When when = When::Always;
};

// How one member of the webcam device-information family differs from the others.
struct WebcamInfoPageRow {
    enum class ExposureEffect { AutoManual, WithFaceAndHdr };
    enum class AntiFlicker {
        Hertz,       // "50 Hz" and "60 Hz" write 1 and 2
        OffAndHertz  // "Disable", "50 Hz", "60 Hz": the index is the camera value
    };
    enum class NoiseReduction { None, Audio, VideoLevel };
    enum class FocusModes {
        ManualAuto,      // the camera's focus mode alone
        WithFixedFocus   // also one-shot autofocus, through the focus chip (the page's hook)
    };

    TORV_DEVICE_TYPE type;
    int minimumPageHeight = 0;
    QList<WebcamSection> sections = {};
    bool featureController = false;  // the page also opens the device-feature controller
    ExposureEffect exposureEffect = ExposureEffect::AutoManual;
    AntiFlicker antiFlicker = AntiFlicker::OffAndHertz;
    NoiseReduction noiseReduction = NoiseReduction::None;
    QList<int> basicRowTops = {12, 50, 94, 138, 182};  // where the five basic rows stand in their body
    int advancedColumnHeight = 0;                      // the advanced body's inner column
    QList<WebcamControl> general = {};
    QList<WebcamControl> advanced = {};  // in the order the page reads and the form stacks them
    QList<WebcamControl> focus = {};     // the focus slider; empty without a focus section
    int focusGap = 20;                   // the gap between the focus mode box and its slider
    FocusModes focusModes = FocusModes::ManualAuto;
    QList<WebcamRestoreStep> restoreGeneral = {};
    QList<WebcamRestoreStep> restoreAdvanced = {};
    QList<WebcamRestoreStep> restoreFocus = {};
    QList<WebcamRestoreStep> restoreNoiseReduction = {};
    // What only this model does, built over the page's parts; null for none.
    WebcamPageHook* (*makeHook)(WebcamPageParts& parts) = nullptr;

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetKM89DevInfo";

    bool shows(WebcamSectionId id) const;
    // "Widget<model>DevInfo": the page's object name and the context of its own texts.
    QByteArray pageClass() const;

    // The family's rows, keyed by model.
    static const QList<WebcamInfoPageRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const WebcamInfoPageRow& of(TORV_DEVICE_TYPE type);
};
