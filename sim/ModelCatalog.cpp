/*
 * Holds the table of models and answers lookups in it by name or id. Small builder functions fill
 * a ModelInfo for each kind of hardware, so a row states only what sets its model apart, and
 * fields a builder skips keep ModelInfo's own defaults. The table is built on first use and not
 * changed afterwards, which lets both lookups return pointers straight into it. They scan from the
 * top, so a repeated name or id would hide the later row.
 */
#include "ModelCatalog.h"

#include <algorithm>

namespace Sim {

namespace {

constexpr std::uint16_t kMakerUsbVendorId = 0xd7e3;
// Appears again as the low half of both cards' subsystem ids, so a change here has to be made in
// those rows too.
constexpr std::uint16_t kMakerPciVendorId = 0xe4b2;
// The two PCIe cards share one device id and differ in their subsystem id.
constexpr std::uint16_t kCardPciDeviceId = 0xb11e;

// Extension-unit property sets, one per chip generation.
constexpr const char* kGuid6361 = "{63610682-5070-49AB-B8CC-B3855E8D221D}";
constexpr const char* kGuidC835 = "{C835261B-FF1C-4C9A-B2F7-93C91FCFBE77}";
constexpr const char* kGuid3669 = "{366966CB-266E-47A0-8451-96ECF60330D6}";
constexpr const char* kGuidC66D = "{C66D125B-0480-0844-8C26-B8363A84DE63}";
// Used across families: the NQ24 and VX46G2 rows are UvcCapture, while the VX92 has a family of
// its own.
constexpr const char* kGuid7CA1 = "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}";
constexpr const char* kGuid23E4 = "{23E49ED0-1178-4F31-AE52-D2FB8A8D3B48}";
constexpr const char* kGuid55BE = "{55BE8E1C-2FDB-4F7A-BD8D-B9B1108D20C3}";

// Without a startingState argument a row stays at FamilyOnly, as VX83V2 and NQ24G2 do. An empty
// guid marks a row that names no extension-unit property set.
ModelInfo usbModel(std::string name, int modelId, Family family,
                   std::vector<std::vector<std::uint16_t>> productIdSets, std::string guid,
                   std::string displayName, StartingState startingState = StartingState::FamilyOnly)
{
    ModelInfo model;
    model.name = std::move(name);
    model.modelId = modelId;
    model.family = family;
    model.bus = Bus::Usb;
    model.vendorId = kMakerUsbVendorId;
    // The outer list holds alternatives and each inner list the ids present together. VX27 has two
    // sets of one id, VX92 one set of four. Order matters, because a description without product
    // ids takes the first set: 0xb121 for VX27.
    model.usbProductIdSets = std::move(productIdSets);
    model.extensionUnitGuid = std::move(guid);
    model.displayName = std::move(displayName);
    model.startingState = startingState;
    return model;
}

// A Realtek box whose lights answer through a HID side channel of their own.
ModelInfo withLights(ModelInfo model, std::uint16_t sideChannelProductId)
{
    // Replaces the FamilyOnly that usbModel() left in the row, so a starting state passed to
    // usbModel() would be lost here.
    model.startingState = StartingState::RealtekLighting;
    // A separate id from the box's own: VX48G2 is 0xb10c and its side channel 0xb12a.
    model.sideChannelProductId = sideChannelProductId;
    return model;
}

// The subsystem id is given whole, its high half telling the cards apart: 0xb128 for VX18 and
// 0xb11f for VX16D, both over 0xe4b2.
ModelInfo pciModel(std::string name, int modelId, std::uint32_t subsystemId, std::string displayName)
{
    ModelInfo model;
    model.name = std::move(name);
    model.modelId = modelId;
    model.family = Family::Pcie;
    model.bus = Bus::Pci;
    model.vendorId = kMakerPciVendorId;
    model.pciDeviceId = kCardPciDeviceId;
    model.pciSubsystemId = subsystemId;
    model.displayName = std::move(displayName);
    return model;
}

// The system recognises its microphones by their audio source name alone.
ModelInfo microphone(std::string name, std::string displayName)
{
    // Model id, bus and vendor id are not set, so code that goes by the bus has to check the
    // family first.
    ModelInfo model;
    model.name = std::move(name);
    model.family = Family::Microphone;
    model.displayName = std::move(displayName);
    return model;
}

// Non-zero ids must stay unique and so must non-empty names, or the lookups find only the first of
// them. An empty name is allowed to repeat: ids 1, 2, 9, 25 and 26 have none and are reached by
// id.
std::vector<ModelInfo> buildCatalog()
{
    using F = Family;
    using S = StartingState;
    // Each row names the starting state of the model it is like (StartingStates.cpp).
    return {
        usbModel("VX27", 10, F::UvcCapture, {{0xb121}, {0xb116}}, kGuid6361, "Brightrun Travel", S::Vx27),
        usbModel("", 9, F::UvcCapture, {{0xb122}}, kGuid6361, "", S::Vx27),
        usbModel("VX62", 7, F::UvcCapture, {{0xb107}, {0xb115}}, kGuid6361, "Brightrun Pocket", S::Vx62),
        usbModel("VX48", 16, F::UvcCapture, {{0xb103}}, kGuidC835, "Brightrun Zenith", S::Vx48),
        usbModel("VX83", 12, F::UvcCapture, {{0xb101}}, kGuidC835, "Halvard", S::Vx83),
        usbModel("VX83V2", 13, F::Realtek, {{0xb109}}, "", "VX83V2"),
        usbModel("KM63", 28, F::Webcam, {{0xb111}}, "", "Echovane Lens", S::Km63),
        usbModel("KM60P", 27, F::Webcam, {{0xb10d}}, "", "Torvane KM60P", S::Km60P),
        usbModel("KM65", 31, F::Webcam, {{0xb114}}, "", "Torvane KM65", S::Km65),
        usbModel("KM63L", 29, F::Webcam, {{0xb113}}, "", "Torvane KM63D (L)", S::Km63L),
        usbModel("KM63R", 30, F::Webcam, {{0xb112}}, "", "Torvane KM63D (R)", S::Km63R),
        usbModel("KM87", 32, F::Webcam, {{0xb118}, {0xb123}}, kGuid3669, "Torvane KM87", S::Km87),
        usbModel("", 1, F::UvcCapture, {{0xb124}}, kGuidC66D, "", S::Model1),
        usbModel("", 2, F::UvcCapture, {{0xb125}}, kGuidC66D, "", S::Model2),
        usbModel("NQ24", 3, F::UvcCapture, {{0xb106}}, kGuid7CA1, "Echovane Grab", S::Nq24),
        usbModel("NQ24G2", 4, F::Realtek, {{0xb10b}}, "", "Pixforge"),
        usbModel("KM89", 33, F::Webcam, {{0xb119}}, kGuid23E4, "Torvane KM89", S::Km89),
        usbModel("VX46G2", 15, F::UvcCapture, {{0xb117}}, kGuid7CA1, "Brightrun Apex", S::Nq24),
        usbModel("", 25, F::Webcam, {{0xb126}}, kGuid23E4, "", S::Model26),
        usbModel("", 26, F::Webcam, {{0xb127}}, kGuid23E4, "", S::Model26),
        withLights(usbModel("VX48G2", 17, F::Realtek, {{0xb10c}}, "", "Brightrun Zenith Neo"), 0xb12a),
        withLights(usbModel("VX19", 23, F::Realtek, {{0xb105}}, "", "Brightrun Vista Neo"), 0xb12b),
        withLights(usbModel("VX85", 14, F::Realtek, {{0xb102}}, "", "VX85"), 0xb129),
        usbModel("VX48Pro", 18, F::Realtek, {{0xb10a}}, "", "Brightrun Crest"),
        usbModel("VX62G2", 8, F::Realtek, {{0xb10e}}, "", "Tidewick"),
        usbModel("VX17", 21, F::Realtek, {{0xb104}}, "", "Echovane Clear"),
        usbModel("VX29", 11, F::UvcCapture, {{0xb108}}, kGuid55BE, "VX29 Quenby", S::Vx29),
        pciModel("VX18", 22, 0xb128e4b2, "Brightrun Vista"),
        // The dual-input card shows one video source per input, "Brightrun Twin - 1" and "- 2".
        pciModel("VX16D", 20, 0xb11fe4b2, "Brightrun Twin"),
        usbModel("VX64PRO", 6, F::Vx64Pro, {{0xb110}}, "", "Sorrel VX64Pro"),
        usbModel("VX64", 5, F::Vx64, {{0xb10f}}, "", "Kelpa VX64"),
        usbModel("VX92", 24, F::Vx92, {{0xb11a, 0xb11b, 0xb11c, 0xb11d}}, kGuid7CA1, "Ambrel", S::Vx92),
        microphone("HZ40", "Torvane HZ40 USB Microphone"),
        microphone("HZ45", "Echovane Voice Duo"),
        microphone("HZ40G2", "Plumora go HZ40G2"),
    };
}

}  // namespace

const std::vector<ModelInfo>& ModelCatalog::all()
{
    // A function-local static is initialised once, even when several threads make the first call,
    // and its elements keep their addresses until the program exits.
    static const std::vector<ModelInfo> catalog = buildCatalog();
    return catalog;
}

const ModelInfo* ModelCatalog::findByName(std::string_view name)
{
    // Several rows have an empty name, so without this check an empty search would return the
    // first of them, id 9.
    if (name.empty())
        return nullptr;
    const auto& models = all();
    const auto found = std::find_if(models.begin(), models.end(),
                                    [&](const ModelInfo& model) { return model.name == name; });
    return found == models.end() ? nullptr : &*found;
}

const ModelInfo* ModelCatalog::findById(int modelId)
{
    // Zero stands for "no id" and must not match a row that was given none, such as a microphone.
    if (modelId == 0)
        return nullptr;
    const auto& models = all();
    const auto found = std::find_if(models.begin(), models.end(),
                                    [&](const ModelInfo& model) { return model.modelId == modelId; });
    return found == models.end() ? nullptr : &*found;
}

}  // namespace Sim
