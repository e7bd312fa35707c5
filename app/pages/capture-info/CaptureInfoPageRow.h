#pragma once

// How one member of the capture device-information page family differs from the others.
struct CaptureInfoPageRow {
    enum class StateSource {
        Worker,    // a DeviceStateWorker reads the state off the GUI thread; the page shows its last run
        GuiThread  // the page reads the state itself on each tick
    };

    const char* pageClass;     // "Widget<model>DevInfo": also the context of the page's texts
    const char* modelCode;     // names the two signal value labels: label<code>VideoFormat
    const char* pidKey;        // the path fragment the controller cache matches at first
    const char* nameFragment;  // part of the display name that tells twin channels apart; "" for none
    StateSource stateSource;
    bool queryHDMI;            // the worker also reads the HDMI version and the multi-channel flag
    bool audioMixer;
    bool multiChannel;
    bool vrr;
    bool oldFirmwareTip;       // firmware 1.0.4.3 cannot be used: a prompt, then the program closes
    bool cardSignalText;       // the PCIe cards' form of the signal lines: whole-hertz rate, no audio without picture

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetVX48G2DevInfo";

    // The row of a page class; the program stops on a class the family does not hold.
    static const CaptureInfoPageRow& of(const char* pageClass);
};
