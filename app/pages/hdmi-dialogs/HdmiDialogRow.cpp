#include "pages/hdmi-dialogs/HdmiDialogRow.h"

#include "services/TorvModelTable.h"

namespace {

using Row = HdmiDialogRow;

constexpr const char* kSlotNames[] = {"btnExtEDID_0", "btnExtEDID_1", "btnExtEDID_2", "btnExtEDID_3", "btnExtEDID_4"};

// The four versions of the chip models with HDMI 2.1, highest first.
const QList<Row::HdmiEntry> kFourVersions = {{"2.1(144Hz)", 3}, {"2.1(120Hz)", 2}, {"2.0", 1}, {"1.4", 0}};
const QList<Row::HdmiEntry> kTwoVersions = {{"2.0", 1}, {"1.4", 0}};

// A capture box on the chip with HDMI 2.1: four versions with their descriptor images, 12 s
// after an HDMI change, and the device's preferred-only timings on offer.
Row fourVersionChip(Row row)
{
    row.hdmiEntries = kFourVersions;
    row.burnsDescriptors = true;
    row.hdmiWait = {.ms = 12000};
    row.preferred = Row::Preferred::PreferredOnly;
    return row;
}

// A PCIe card's input: modes and EDID files, no HDMI section; the card is read again when it
// answers short.
Row pcieCard(Row row)
{
    row.form = Row::Form::PcieCard;
    row.timingReads = Row::TimingReads::ActiveFirstWithRetry;
    row.fileTransfer = true;
    return row;
}

// A group B box: close requests, close buttons that work without a device, and no Swap for a
// slot or row beyond its list.
Row groupB(Row row)
{
    row.closeButtons = Row::CloseButtons::CloseRequest;
    row.closesUnopened = true;
    row.swapWithinLists = true;
    return row;
}

// The 80-pixel pictures stretched to the VX92's wider button rather than tiled.
constexpr const char* kStretchedDefaultButton =
    "QPushButton{font-size:11px;background-image:none;"
    "border-image:url(:/images/component_btn_black_small_c.png);}"
    "QPushButton:hover{background-image:none;border-image:url(:/images/component_btn_black_small_m.png);}"
    "QPushButton:pressed{background-image:none;border-image:url(:/images/component_btn_black_small_c.png);}"
    "QPushButton:disabled{background-image:none;"
    "border-image:url(:/images/component_btn_black_small_d.png);}";

// The second channel's slots sit in one column below its label.
QList<Row::Placement> vx16Duo2Placements()
{
    QList<Row::Placement> placements = {{"label_7", {12, 49, 252, 24}}};
    for (int slot = 0; slot < 5; ++slot)
        placements.append({kSlotNames[slot], {12, 74 + 25 * slot, 252, 24}});
    return placements;
}

const QList<Row> kRows = {
    fourVersionChip({.type = TORV_DEVICE_VX48G2}),
    fourVersionChip({.type = TORV_DEVICE_VX19}),
    fourVersionChip({.type = TORV_DEVICE_VX85, .form = Row::Form::NoModes}),
    // The active timings the only preferred ones, and close requests from the close buttons.
    {.type = TORV_DEVICE_VX17,
     .hdmiEntries = kTwoVersions,
     .closeButtons = Row::CloseButtons::CloseRequest,
     .placements = {{"line_6", {44, 89, 566, 1}}, {"label_20", {24, 8, 250, 37}}}},
    // One output of the VX92, read 500 ms after the dialog opens; shorter waits of its own, Apply
    // and Swap disabled first, no signal, and mode clicks that read nothing back.
    {.type = TORV_DEVICE_VX92,
     .lookup = Row::Lookup::OpenVX92Device,
     .modeReload = Row::ModeReload::Nothing,
     .hdmiEntries = kTwoVersions,
     .hdmiWait = {.ms = 6000},
     .applyWait = {.ms = 4000, .endsDialog = false},
     .restoreWait = {.ms = 4000},
     .firstStep = Row::FirstStep::DisableApplyAndSwap,
     .emitsDebugState = false,
     .preferred = Row::Preferred::PreferredOnly,
     .deferredSetupMs = 500,
     .placements = {{"btnEDIDDefault", {165, 290, 100, 24}}},
     .looks = {{"btnEDIDDefault", kStretchedDefaultButton}},
     .keys = {{"rbMerge", "LAB_MERGE_MODE_GENERAL"}, {"rbLocal", "LAB_LOCAL_MODE_DEFAULT"}}},
    pcieCard({.type = TORV_DEVICE_VX16DUO1, .modelText = "VX16D DUO 1"}),
    // The card's second channel: no preferred combo, and 1920x1080 at 60 Hz kept off its last
    // three slots, whose fifth keeps its normal look when disabled.
    pcieCard({.type = TORV_DEVICE_VX16DUO2,
              .modelText = "VX16D DUO 2",
              .preferred = Row::Preferred::None,
              .hidesLate1080p60 = true,
              .placements = vx16Duo2Placements(),
              .looks = {{"btnExtEDID_4", "QPushButton:disabled{background-color:rgba(255,255,255,90);}"}}}),
    pcieCard({.type = TORV_DEVICE_VX18, .placements = {{"label_8", {24, 0, 538, 50}}}}),
    // Group B. The VX48Pro: the phone and tablet EDID in a scrolling form; an HDMI change reads
    // the restarted device again and leaves the dialog open.
    groupB({.type = TORV_DEVICE_VX48Pro,
            .hdmiEntries = kTwoVersions,
            .hdmiWait = {.ms = 10000, .endsDialog = false},
            .formSize = {658, 825},
            .scrollHeight = 928,
            .hdmiChangeReloads = true,
            .mobileMode = true}),
    // The reference form a little taller, Apply and Close below the pages.
    groupB({.type = TORV_DEVICE_VX62G2,
            .hdmiEntries = kTwoVersions,
            .placements = {{"background", {2, 2, 654, 960}},
                           {"btnEDIDApply", {425, 908, 80, 24}},
                           {"btnClose", {530, 908, 80, 24}}},
            .formSize = {658, 964}}),
    // No HDMI section; EDID files, and a short answer read once more.
    groupB({.type = TORV_DEVICE_VX83,
            .form = Row::Form::TimingList,
            .timingReads = Row::TimingReads::ActiveFirstWithRetry,
            .fileTransfer = true}),
    groupB({.type = TORV_DEVICE_VX48,
            .form = Row::Form::TimingList,
            .timingReads = Row::TimingReads::ActiveFirstWithRetry,
            .fileTransfer = true}),
    groupB({.type = TORV_DEVICE_VX83V2,
            .modelText = "VX83",
            .form = Row::Form::NoModes,
            .hdmiEntries = kTwoVersions}),
    groupB({.type = TORV_DEVICE_NQ24G2,
            .form = Row::Form::NoModes,
            .hdmiEntries = kTwoVersions}),
    // The mode dialogs, never accepted. The VX29's is read 200 ms after opening behind a 4 s wait;
    // Apply and Restore write at once and wait 4 s, and each mode click waits as its step says.
    groupB({.type = TORV_DEVICE_VX29,
            .form = Row::Form::ModesOneTiming,
            .applyWait = {.ms = 4000, .endsDialog = false},
            .restoreWait = {.ms = 4000, .endsDialog = false},
            .preferred = Row::Preferred::None,
            .deferredSetupMs = 200,
            .modeGate = {.firmware = "1.0.1.16",
                         .note = "labVX29InternalInfo",
                         .moves = {{"line_6", {24, 98}}, {"widgeHdmiResolution", {24, 140}}}},
            .modeSteps = {{.mode = 0, .reloadMs = 1000, .endMs = 4000, .showsResolutions = true},
                          {.mode = 1, .endMs = 3000},
                          {.mode = 2, .reloadMs = 1000, .endMs = 4000, .showsResolutions = true}},
            .openingWaitMs = 4000}),
    groupB({.type = TORV_DEVICE_VX46G2,
            .form = Row::Form::ModesOnly,
            .preferred = Row::Preferred::None,
            .modeGate = {.firmware = "1.2.6.1", .note = "labVX46G2InternalInfo", .moves = {{"line_6", {44, 85}}}}}),
};

} // namespace

const TorvModel& HdmiDialogRow::model() const
{
    return torvModelOf(type);
}

// No class for a value without its model row: nothing is built.
QByteArray HdmiDialogRow::dialogClass() const
{
    return fromTorvModel(type, &TorvModel::hdmiDialogClass);
}

QString HdmiDialogRow::modelName() const
{
    return modelText ? QString::fromLatin1(modelText) : QString(model().key);
}

const QList<HdmiDialogRow>& HdmiDialogRow::rows()
{
    return kRows;
}

const HdmiDialogRow& HdmiDialogRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(kRows, type, "HDMI compatibility dialog");
}
