#include "pages/hdmi-dialogs/HdmiDialogRow.h"

#include "services/TorvModelTable.h"

#include <utility>

namespace {

using Row = HdmiDialogRow;

constexpr const char* kSlotNames[] = {"btnExtEDID_0", "btnExtEDID_1", "btnExtEDID_2", "btnExtEDID_3", "btnExtEDID_4"};

// The four versions of the chip models with HDMI 2.1, highest first.
const QList<Row::HdmiEntry> kFourVersions = {{"2.1(144Hz)", 3}, {"2.1(120Hz)", 2}, {"2.0", 1}, {"1.4", 0}};

// A capture box on the chip: four HDMI versions with their descriptor images, modes, waits of
// 10 s (12 s after an HDMI change), each ending the dialog.
Row chipBox(TORV_DEVICE_TYPE type, const char* dialogClass, const char* modelText)
{
    return {type,
            dialogClass,
            Row::Lookup::OpenDevice,
            false,
            modelText,
            Row::Form::Reference,
            Row::ModeReload::Timings,
            kFourVersions,
            true,
            {12000, true},
            {10000, true},
            {10000, true},
            Row::FirstStep::EmitDebugState,
            true,
            Row::Preferred::PreferredOnly,
            Row::TimingReads::SupportedFirst,
            false,
            false,
            true,
            Row::CloseButtons::Done,
            0,
            {},
            {},
            {},
            {},
            0,
            false,
            false,
            false,
            false};
}

// The chip's four versions on the form without modes.
Row withoutModes(Row row)
{
    row.form = Row::Form::NoModes;
    return row;
}

// Two versions, no descriptor images, 10 s after an HDMI change, the active timings the only
// preferred ones, and close requests from the close buttons.
Row vx17()
{
    Row row = chipBox(TORV_DEVICE_VX17, "DlgVX17Hdmi", "VX17");
    row.hdmiEntries = {{"2.0", 1}, {"1.4", 0}};
    row.burnsDescriptors = false;
    row.hdmiWait = {10000, true};
    row.preferred = Row::Preferred::FirstActive;
    row.closeButtons = Row::CloseButtons::CloseRequest;
    row.placements = {{"line_6", {44, 89, 566, 1}}, {"label_20", {24, 8, 250, 37}}};
    return row;
}

// One output of the VX92, read 500 ms after the dialog opens; shorter waits of its own, Apply
// and Swap disabled first, no signal, and mode clicks that read nothing back.
Row vx92()
{
    Row row = chipBox(TORV_DEVICE_VX92, "DlgVX92Hdmi", "VX92");
    row.lookup = Row::Lookup::OpenVX92Device;
    row.modeReload = Row::ModeReload::Nothing;
    row.hdmiEntries = {{"2.0", 1}, {"1.4", 0}};
    row.burnsDescriptors = false;
    row.hdmiWait = {6000, true};
    row.applyWait = {4000, false};
    row.restoreWait = {4000, true};
    row.firstStep = Row::FirstStep::DisableApplyAndSwap;
    row.emitsDebugState = false;
    row.deferredSetupMs = 500;
    row.placements = {{"btnEDIDDefault", {165, 290, 100, 24}}};
    // The 80-pixel pictures stretched to the wider button rather than tiled.
    row.looks = {{"btnEDIDDefault",
                  "QPushButton{font-size:11px;background-image:none;"
                  "border-image:url(:/images/component_btn_black_small_c.png);}"
                  "QPushButton:hover{background-image:none;border-image:url(:/images/component_btn_black_small_m.png);}"
                  "QPushButton:pressed{background-image:none;border-image:url(:/images/component_btn_black_small_c.png);}"
                  "QPushButton:disabled{background-image:none;"
                  "border-image:url(:/images/component_btn_black_small_d.png);}"}};
    row.keys = {{"rbMerge", "LAB_MERGE_MODE_GENERAL"}, {"rbLocal", "LAB_LOCAL_MODE_DEFAULT"}};
    return row;
}

// A PCIe card's input: modes, EDID files, no HDMI section and no hover box; the card is read
// again when it answers short, and the preferred timing is always the first active one.
Row pcieCard(TORV_DEVICE_TYPE type, const char* dialogClass, const char* modelText, bool lookupByName)
{
    Row row = chipBox(type, dialogClass, modelText);
    row.lookupByName = lookupByName;
    row.form = Row::Form::PcieCard;
    row.hdmiEntries = {};
    row.burnsDescriptors = false;
    row.preferred = Row::Preferred::FirstActive;
    row.timingReads = Row::TimingReads::ActiveFirstWithRetry;
    row.fileTransfer = true;
    row.hoverBox = false;
    return row;
}

// The card's second channel: no preferred combo, and 1920x1080 at 60 Hz kept off its last three
// slots, whose fifth keeps its normal look when disabled.
Row vx16Duo2()
{
    Row row = pcieCard(TORV_DEVICE_VX16DUO2, "DlgVX16DUO2Hdmi", "VX16D DUO 2", true);
    row.preferred = Row::Preferred::None;
    row.hidesLate1080p60 = true;
    row.placements = {{"label_7", {12, 49, 252, 24}}};
    for (int slot = 0; slot < 5; ++slot)
        row.placements.append({kSlotNames[slot], {12, 74 + 25 * slot, 252, 24}});
    row.looks = {{"btnExtEDID_4", "QPushButton:disabled{background-color:rgba(255,255,255,90);}"}};
    return row;
}

Row vx18()
{
    Row row = pcieCard(TORV_DEVICE_VX18, "DlgVX18Hdmi", "VX18", false);
    row.placements = {{"label_8", {24, 0, 538, 50}}};
    return row;
}

// A group B box on the chip: two versions without descriptor images, the first active timing
// the preferred one, close requests, close buttons that work without a device, and no Swap
// for a slot or row beyond its list.
Row groupBBox(TORV_DEVICE_TYPE type, const char* dialogClass, const char* modelText)
{
    Row row = chipBox(type, dialogClass, modelText);
    row.hdmiEntries = {{"2.0", 1}, {"1.4", 0}};
    row.burnsDescriptors = false;
    row.hdmiWait = {10000, true};
    row.preferred = Row::Preferred::FirstActive;
    row.closeButtons = Row::CloseButtons::CloseRequest;
    row.closesUnopened = true;
    row.swapWithinLists = true;
    return row;
}

// The phone and tablet EDID in a scrolling form; an HDMI change reads the restarted device
// again and leaves the dialog open.
Row vx48Pro()
{
    Row row = groupBBox(TORV_DEVICE_VX48Pro, "DlgVX48ProHdmi", "VX48Pro");
    row.formSize = {658, 825};
    row.scrollHeight = 928;
    row.hdmiWait = {10000, false};
    row.hdmiChangeReloads = true;
    row.mobileMode = true;
    return row;
}

// The reference form a little taller, Apply and Close below the pages.
Row vx62G2()
{
    Row row = groupBBox(TORV_DEVICE_VX62G2, "DlgVX62G2Hdmi", "VX62G2");
    row.formSize = {658, 964};
    row.placements = {{"background", {2, 2, 654, 960}},
                      {"btnEDIDApply", {425, 908, 80, 24}},
                      {"btnClose", {530, 908, 80, 24}}};
    return row;
}

// VX83 and VX48: no HDMI section; EDID files, and a short answer read once more.
Row withFiles(TORV_DEVICE_TYPE type, const char* dialogClass, const char* modelText)
{
    Row row = groupBBox(type, dialogClass, modelText);
    row.form = Row::Form::TimingList;
    row.hdmiEntries = {};
    row.timingReads = Row::TimingReads::ActiveFirstWithRetry;
    row.fileTransfer = true;
    row.hoverBox = false;
    return row;
}

// A mode dialog: the modes behind a firmware gate, never accepted.
Row modeBox(TORV_DEVICE_TYPE type, const char* dialogClass, Row::Form form, Row::ModeGate gate)
{
    Row row = groupBBox(type, dialogClass, "");
    row.form = form;
    row.hdmiEntries = {};
    row.preferred = Row::Preferred::None;
    row.hoverBox = false;
    row.modeGate = std::move(gate);
    return row;
}

// Read 200 ms after opening behind a 4 s wait; Apply and Restore write at once and wait 4 s,
// and each mode click waits as its step says.
Row vx29()
{
    Row row = modeBox(TORV_DEVICE_VX29, "DlgVX29Hdmi", Row::Form::ModesOneTiming,
                      {"1.0.1.16", "labVX29InternalInfo", {{"line_6", {24, 98}}, {"widgeHdmiResolution", {24, 140}}}});
    row.modeSteps = {{0, 1000, 4000, true}, {1, 0, 3000, false}, {2, 1000, 4000, true}};
    row.deferredSetupMs = 200;
    row.openingWaitMs = 4000;
    row.applyWait = {4000, false};
    row.restoreWait = {4000, false};
    return row;
}

Row vx46g2()
{
    return modeBox(TORV_DEVICE_VX46G2, "DlgVX46G2Hdmi", Row::Form::ModesOnly,
                   {"1.2.6.1", "labVX46G2InternalInfo", {{"line_6", {44, 85}}}});
}

const QList<Row> kRows = {
    chipBox(TORV_DEVICE_VX48G2, "DlgVX48G2Hdmi", "VX48G2"),
    chipBox(TORV_DEVICE_VX19, "DlgVX19Hdmi", "VX19"),
    withoutModes(chipBox(TORV_DEVICE_VX85, "DlgVX85Hdmi", "VX85")),
    vx17(),
    vx92(),
    pcieCard(TORV_DEVICE_VX16DUO1, "DlgVX16DUO1Hdmi", "VX16D DUO 1", true),
    vx16Duo2(),
    vx18(),
    // Group B.
    vx48Pro(),
    vx62G2(),
    withFiles(TORV_DEVICE_VX83, "DlgVX83Hdmi", "VX83"),
    withFiles(TORV_DEVICE_VX48, "DlgVX48Hdmi", "VX48"),
    withoutModes(groupBBox(TORV_DEVICE_VX83V2, "DlgVX83V2Hdmi", "VX83")),
    withoutModes(groupBBox(TORV_DEVICE_NQ24G2, "DlgNQ24G2Hdmi", "NQ24G2")),
    vx29(),
    vx46g2(),
};

} // namespace

const TorvModel& HdmiDialogRow::model() const
{
    return *findTorvModel(type);
}

const QList<HdmiDialogRow>& HdmiDialogRow::rows()
{
    return kRows;
}

const HdmiDialogRow& HdmiDialogRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(kRows, type, "HDMI compatibility dialog");
}
