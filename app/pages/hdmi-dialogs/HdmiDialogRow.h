#pragma once

#include "services/TorvModel.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// How one member of the HDMI compatibility dialog family differs from the others.
struct HdmiDialogRow {
    enum class Lookup {
        OpenDevice,     // the controller cache's capture controller, by key, device id and name
        OpenVX92Device  // one of the VX92's outputs, by key and device id
    };
    enum class Form {
        Reference,  // DlgVX48G2Hdmi.ui: mode row, copy and merge pages
        NoModes,    // DlgVX85Hdmi.ui: the three merge-page sections on the dialog itself
        PcieCard,   // DlgVX16DUO1Hdmi.ui: modes and EDID files, no HDMI section
        // Group B's forms.
        TimingList,      // DlgVX83Hdmi.ui: screen size, timings and EDID files, no HDMI section
        ModesOneTiming,  // DlgVX29Hdmi.ui: gated modes, screen size and one preferred timing
        ModesOnly        // DlgVX46G2Hdmi.ui: the gated mode row alone
    };
    // What a click on a mode radio reads again after it has written the mode.
    enum class ModeReload {
        Timings,  // the timings; merge and internal also the size and preferred combos
        Nothing
    };
    // Where the preferred timing comes from.
    enum class Preferred {
        PreferredOnly,  // the device's preferred-only timings are offered beside the active ones
        FirstActive,    // always the first active timing
        None            // the form has no preferred combo
    };
    enum class TimingReads {
        SupportedFirst,       // supported, then active, once each
        ActiveFirstWithRetry  // active, then supported; each read once more when it came back short
    };
    // What the first step of Apply and Restore Defaults is.
    enum class FirstStep { EmitDebugState, DisableApplyAndSwap };
    enum class CloseButtons {
        Done,         // end the dialog with 0
        CloseRequest  // a close request, which a modal dialog answers with 0
    };

    struct HdmiEntry {
        const char* text;  // shown as it stands; also the "HdmiVersion" event's value
        int version;       // KytHDMIVersion
    };
    struct Wait {
        int ms;
        bool endsDialog = true;  // else only the waiting box closes
    };
    struct Placement {
        const char* objectName;
        QRect geometry;
    };
    struct Look {
        const char* objectName;
        const char* styleSheet;  // appended to the form's
    };
    struct Key {
        const char* objectName;
        const char* key;  // the text key the member shows there in place of the form's
    };
    struct Move {
        const char* objectName;
        QPoint position;
    };
    // Group B: what a mode dialog's firmware gate and mode radios do.
    struct ModeGate {
        const char* firmware = nullptr;  // the first AP firmware that offers the modes; null: no gate
        const char* note = nullptr;      // the label that asks for that firmware, hidden once it is met
        QList<Move> moves = {};          // the rows below the note move up once it is hidden
    };
    struct ModeStep {
        int mode;               // KytEDIDSplitterMode
        int reloadMs = 0;       // the timings are read again this long after the click; 0: never
        int endMs;              // the waiting box closes this long after the click
        bool showsResolutions = false;  // the resolution area at the end
    };

    TORV_DEVICE_TYPE type;
    Lookup lookup = Lookup::OpenDevice;
    const char* modelText = nullptr;  // the %1 of LAB_ADD_RES_FREQ; null: the model's key
    Form form = Form::Reference;
    ModeReload modeReload = ModeReload::Timings;
    QList<HdmiEntry> hdmiEntries = {};  // in combo order; empty: no HDMI section
    bool burnsDescriptors = false;      // an HDMI change writes the two USB descriptor images
    Wait hdmiWait = {.ms = 10000};
    Wait applyWait = {.ms = 10000};
    Wait restoreWait = {.ms = 10000};
    FirstStep firstStep = FirstStep::EmitDebugState;
    bool emitsDebugState = true;  // notifyDebugState() before each write that ends the dialog
    Preferred preferred = Preferred::FirstActive;
    TimingReads timingReads = TimingReads::SupportedFirst;
    bool hidesLate1080p60 = false;  // 1920x1080 at 60 Hz stays off the third to fifth slot
    bool fileTransfer = false;      // EDID import and export
    CloseButtons closeButtons = CloseButtons::Done;
    int deferredSetupMs = 0;  // the device is read this long after construction; 0: at once
    QList<Placement> placements = {};  // geometry that differs from the form's
    QList<Look> looks = {};
    QList<Key> keys = {};
    // The forms of the group B boxes.
    QSize formSize = {};            // the dialog's size where it differs from its form's; empty: the form's
    int scrollHeight = 0;           // > 0: below the title strip everything scrolls, the contents this high
    bool hdmiChangeReloads = false;  // the HDMI wait ends by reopening the device and reading it again
    bool closesUnopened = false;     // the close buttons close the dialog also when no device was opened
    bool swapWithinLists = false;    // Swap is enabled only while the chosen slot and row both name a timing
    bool mobileMode = false;         // the phone and tablet EDID row with its timing detection
    // Group B's mode dialogs.
    ModeGate modeGate = {};
    QList<ModeStep> modeSteps = {};  // empty: a mode click only writes the mode
    int openingWaitMs = 0;           // the waiting box shown from construction on; 0: none

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "DlgVX48G2Hdmi";

    const TorvModel& model() const;
    // "Dlg<model>Hdmi": the context of the member's own texts.
    QByteArray dialogClass() const;
    QString modelName() const;
    // The HDMI information box over lblHdmiInfo, which only the HDMI section has.
    bool hoverBox() const { return !hdmiEntries.isEmpty(); }

    static const QList<HdmiDialogRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const HdmiDialogRow& of(TORV_DEVICE_TYPE type);
};
