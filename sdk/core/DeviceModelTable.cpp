#include "core/DeviceModelTable.h"

#include "core/DeviceId.h"
#include "core/ResultCode.h"
#include "kytsdk/KytDevice.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace KYTSDK {

namespace {

constexpr std::uint32_t kBusUsb = 1;
constexpr std::uint32_t kBusThunderbolt = 2;
constexpr std::uint32_t kBusPci = 4;
constexpr std::uint32_t kUsbVendorId = 0xD7E3;
constexpr std::uint32_t kPciVendorId = 0xE4B2;

// The model ids by name; the models without a product name go by their number.
namespace Model {
constexpr std::uint32_t kModel1 = 1;
constexpr std::uint32_t kModel2 = 2;
constexpr std::uint32_t kNQ24 = 3;
constexpr std::uint32_t kNQ24G2 = 4;
constexpr std::uint32_t kVX64 = 5;
constexpr std::uint32_t kVX64Pro = 6;
constexpr std::uint32_t kVX62 = 7;
constexpr std::uint32_t kVX62G2 = 8;
constexpr std::uint32_t kModel9 = 9;
constexpr std::uint32_t kVX27 = 10;
constexpr std::uint32_t kVX29 = 11;
constexpr std::uint32_t kVX83 = 12;
constexpr std::uint32_t kVX83V2 = 13;
constexpr std::uint32_t kVX85 = 14;
constexpr std::uint32_t kVX46G2 = 15;
constexpr std::uint32_t kVX48 = 16;
constexpr std::uint32_t kVX48G2 = 17;
constexpr std::uint32_t kVX48Pro = 18;
constexpr std::uint32_t kVX16D = 20;
constexpr std::uint32_t kVX17 = 21;
constexpr std::uint32_t kVX18 = 22;
constexpr std::uint32_t kVX19 = 23;
constexpr std::uint32_t kVX92 = 24;
constexpr std::uint32_t kModel25 = 25;
constexpr std::uint32_t kModel26 = 26;
constexpr std::uint32_t kKM60P = 27;
constexpr std::uint32_t kKM63 = 28;
constexpr std::uint32_t kKM63L = 29;
constexpr std::uint32_t kKM63R = 30;
constexpr std::uint32_t kKM65 = 31;
constexpr std::uint32_t kKM87 = 32;
constexpr std::uint32_t kKM89 = 33;
}  // namespace Model

// Extension-unit property sets, named after the first model that carries each.
constexpr Guid kVX27ExtensionUnit = {0x63610682, 0x5070, 0x49AB, {0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D}};
constexpr Guid kVX48ExtensionUnit = {0xC835261B, 0xFF1C, 0x4C9A, {0xB2, 0xF7, 0x93, 0xC9, 0x1F, 0xCF, 0xBE, 0x77}};
constexpr Guid kKM87ExtensionUnit = {0x366966CB, 0x266E, 0x47A0, {0x84, 0x51, 0x96, 0xEC, 0xF6, 0x03, 0x30, 0xD6}};
constexpr Guid kModel1ExtensionUnit = {0xC66D125B, 0x0480, 0x0844, {0x8C, 0x26, 0xB8, 0x36, 0x3A, 0x84, 0xDE, 0x63}};
constexpr Guid kNQ24ExtensionUnit = {0x7CA138CF, 0x71F2, 0x4EC5, {0x8D, 0x4C, 0xF0, 0x87, 0x74, 0x1C, 0xAB, 0xAE}};
constexpr Guid kKM89ExtensionUnit = {0x23E49ED0, 0x1178, 0x4F31, {0xAE, 0x52, 0xD2, 0xFB, 0x8A, 0x8D, 0x3B, 0x48}};
constexpr Guid kVX29ExtensionUnit = {0x55BE8E1C, 0x2FDB, 0x4F7A, {0xBD, 0x8D, 0xB9, 0xB1, 0x10, 0x8D, 0x20, 0xC3}};

using Flag = std::uint8_t DeviceModelRecord::*;

struct FlagModels {
    Flag flag;
    std::vector<std::uint32_t> modelIds;
};

// Which models carry each flag; every row of a model starts from the same flags.
const std::vector<FlagModels>& modelFlags()
{
    static const std::vector<FlagModels> flags = {
        {&DeviceModelRecord::deviceStateFlag, {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24}},
        {&DeviceModelRecord::colourSpaceFlag, {4, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20, 21, 22, 23}},
        {&DeviceModelRecord::bitDepthFlag, {3, 4, 8, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24}},
        {&DeviceModelRecord::hdrStateFlag, {3, 4, 8, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24}},
        {&DeviceModelRecord::signalCodeAFlag, {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 23, 24}},
        {&DeviceModelRecord::audioRateFlag, {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24}},
        {&DeviceModelRecord::statusCodeFlag, {1, 2, 3, 7, 9, 10, 11, 12, 16}},
        {&DeviceModelRecord::statusBitsFlag, {9, 10}},
        {&DeviceModelRecord::rtcFlag, {7, 9, 10, 11}},
        {&DeviceModelRecord::ledControlTypeFlag, {17, 23}},
        {&DeviceModelRecord::dynamicLightingFlag, {17, 23}},
        {&DeviceModelRecord::ledPatternFlag, {11, 14, 17, 20, 22, 23}},
        {&DeviceModelRecord::ledFlag, {3, 4, 7, 8, 9, 10, 12, 13, 15, 16, 18}},
        {&DeviceModelRecord::h264QualityFlag, {7, 9, 10, 11}},
        {&DeviceModelRecord::h265QualityFlag, {11}},
        {&DeviceModelRecord::mjpegQualityFlag, {9, 10}},
        {&DeviceModelRecord::hdcpFlag, {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23}},
        {&DeviceModelRecord::hdrToSdrFlag, {3, 8, 12, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24}},
        {&DeviceModelRecord::recordingCodecFlag, {11}},
        {&DeviceModelRecord::recordingFlag, {11}},
        {&DeviceModelRecord::apControlFlag, {11}},
        {&DeviceModelRecord::mainVersionFlag, {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 21, 23, 24, 25, 26, 33}},
        {&DeviceModelRecord::subVersionFlag, {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 23, 25, 26, 33}},
        {&DeviceModelRecord::thirdVersionFlag, {3, 7, 9, 10, 11, 12, 14, 16, 17, 23, 25, 26, 33}},
        {&DeviceModelRecord::apVersionFlag, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 32, 33}},
        {&DeviceModelRecord::driverVersionFlag, {20, 22}},
        {&DeviceModelRecord::volumeWorkerFlag, {9, 10}},
        {&DeviceModelRecord::hdmiVolumeFlag, {8, 9, 10, 13, 14, 17, 18, 21, 23}},
        {&DeviceModelRecord::lineInVolumeFlag, {9, 10, 14, 17}},
        {&DeviceModelRecord::microphoneVolumeFlag, {9, 10, 14, 17}},
        {&DeviceModelRecord::headphoneVolumeFlag, {9, 10, 11, 14, 17}},
        {&DeviceModelRecord::hdmiMuteFlag, {8, 13, 14, 17, 18, 21, 23}},
        {&DeviceModelRecord::lineInMuteFlag, {14, 17}},
        {&DeviceModelRecord::microphoneMuteFlag, {14, 17}},
        {&DeviceModelRecord::headphoneMuteFlag, {11, 14, 17}},
        {&DeviceModelRecord::colourRangeFlag, {7, 9, 10, 12, 16}},
        {&DeviceModelRecord::tz74Flag, {25, 26}},
        {&DeviceModelRecord::previewFlag, {25, 26, 33}},
        {&DeviceModelRecord::videoInfoFlag, {25, 26, 33}},
        {&DeviceModelRecord::autoFramingFlag, {25, 26, 33}},
        {&DeviceModelRecord::hdrFlag, {25, 26, 33}},
        {&DeviceModelRecord::threeDNRFlag, {25, 26, 33}},
        {&DeviceModelRecord::faceAutoFocusFlag, {25, 26, 33}},
        {&DeviceModelRecord::activeNoiseReductionFlag, {25, 26, 33}},
        {&DeviceModelRecord::horizontalMirrorFlag, {25, 26}},
        {&DeviceModelRecord::verticalMirrorFlag, {25, 26}},
        {&DeviceModelRecord::linkModeFlag, {4, 15}},
        {&DeviceModelRecord::hidEdidFlag, {12, 13, 14, 15, 16, 17, 18, 23}},
        {&DeviceModelRecord::awbFlag, {25, 26}},
        {&DeviceModelRecord::aiNrFlag, {25, 26}},
        {&DeviceModelRecord::framingPositionFlag, {25, 26}},
        {&DeviceModelRecord::factoryResetFlag, {25, 26}},
        {&DeviceModelRecord::beamformingFlag, {25}},
        {&DeviceModelRecord::colourCheckerFlag, {33}},
        {&DeviceModelRecord::realtekFlag, {4, 8, 13, 14, 17, 18, 21, 23}},
        {&DeviceModelRecord::edidTimingsFlag, {4, 8, 11, 12, 13, 14, 16, 17, 18, 20, 21, 22, 23}},
        {&DeviceModelRecord::edidSplitterFlag, {4, 8, 11, 13, 14, 15, 17, 18, 20, 21, 22, 23}},
        {&DeviceModelRecord::edidExportFlag, {4, 8, 12, 13, 14, 16, 17, 18, 20, 21, 22, 23}},
        {&DeviceModelRecord::edidImportFlag, {4, 8, 12, 13, 14, 16, 17, 18, 20, 21, 22, 23}},
        {&DeviceModelRecord::debugStateFlag, {4, 8, 11, 12, 13, 14, 17, 18, 21, 23, 24}},
        {&DeviceModelRecord::debugLevelFlag, {11, 12}},
        {&DeviceModelRecord::debugConnectFlag, {11, 12, 24}},
        {&DeviceModelRecord::fourK144Flag, {17, 23}},
        {&DeviceModelRecord::dolbyOutputFlag, {13, 17, 18, 23}},
        {&DeviceModelRecord::dolbyDeviceFlag, {13, 17, 18}},
        {&DeviceModelRecord::usbDescriptionFlag, {4, 8, 13, 14, 17, 18, 21, 23}},
        {&DeviceModelRecord::audioFormatFlag, {13, 14, 17, 18, 23}},
        {&DeviceModelRecord::hdmiVersionFlag, {4, 8, 13, 14, 17, 18, 21, 23}},
        {&DeviceModelRecord::hdmi21Flag, {14, 17, 23}},
        {&DeviceModelRecord::vrrFollowFlag, {13, 14, 17, 18, 23}},
        {&DeviceModelRecord::forceSpeedFlag, {13, 14, 17, 18, 23}},
        {&DeviceModelRecord::suffixNameFlag, {13, 14}},
        {&DeviceModelRecord::vx92FreezeFlag, {24}},
    };
    return flags;
}

// VX92 (model 24) switches inputs only on its first two outputs (b11a, b11b); those
// rows carry these flags on top of the model's own.
const std::vector<Flag>& vx92FirstOutputFlags()
{
    static const std::vector<Flag> flags = {
        &DeviceModelRecord::hdcpFlag,         &DeviceModelRecord::thirdVersionFlag, &DeviceModelRecord::edidTimingsFlag,
        &DeviceModelRecord::edidSplitterFlag, &DeviceModelRecord::hdmiVersionFlag,  &DeviceModelRecord::vx92SourceModeFlag,
    };
    return flags;
}

// The models of one flag as the flag list gives them.
const std::vector<std::uint32_t>& modelsWith(Flag flag)
{
    static const std::vector<std::uint32_t> none;
    const auto& flags = modelFlags();
    const auto found = std::find_if(flags.begin(), flags.end(), [flag](const FlagModels& entry) { return entry.flag == flag; });
    return found != flags.end() ? found->modelIds : none;
}

struct RowEntry {
    std::uint32_t modelId;
    std::uint32_t busType;
    std::uint32_t productOrDeviceId;  // USB product id, or PCI device id
    std::uint32_t subsystemId;        // PCI rows only
    const Guid* extensionUnit;        // null: no extension unit
    std::int32_t thirdVersionOffset;
    std::int32_t thirdVersionLength;
    bool vx92FirstOutput;
};

const std::vector<RowEntry>& rowEntries()
{
    static const std::vector<RowEntry> rows = {
        {Model::kVX27, kBusUsb, 0xB121, 0, &kVX27ExtensionUnit, 26, 4, false},
        {Model::kVX27, kBusUsb, 0xB116, 0, &kVX27ExtensionUnit, 26, 4, false},
        {Model::kModel9, kBusUsb, 0xB122, 0, &kVX27ExtensionUnit, 26, 4, false},
        {Model::kVX62, kBusUsb, 0xB107, 0, &kVX27ExtensionUnit, 26, 4, false},
        {Model::kVX62, kBusUsb, 0xB115, 0, &kVX27ExtensionUnit, 26, 4, false},
        {Model::kVX48, kBusUsb, 0xB103, 0, &kVX48ExtensionUnit, 26, 2, false},
        {Model::kVX83, kBusUsb, 0xB101, 0, &kVX48ExtensionUnit, 26, 2, false},
        {Model::kVX83V2, kBusUsb, 0xB109, 0, nullptr, 0, 0, false},
        {Model::kKM63, kBusUsb, 0xB111, 0, nullptr, 0, 0, false},
        {Model::kKM60P, kBusUsb, 0xB10D, 0, nullptr, 0, 0, false},
        {Model::kKM65, kBusUsb, 0xB114, 0, nullptr, 0, 0, false},
        {Model::kKM63L, kBusUsb, 0xB113, 0, nullptr, 0, 0, false},
        {Model::kKM63R, kBusUsb, 0xB112, 0, nullptr, 0, 0, false},
        {Model::kKM87, kBusUsb, 0xB118, 0, &kKM87ExtensionUnit, 0, 0, false},
        {Model::kKM87, kBusUsb, 0xB123, 0, &kKM87ExtensionUnit, 0, 0, false},
        {Model::kModel1, kBusUsb, 0xB124, 0, &kModel1ExtensionUnit, 0, 0, false},
        {Model::kModel2, kBusUsb, 0xB125, 0, &kModel1ExtensionUnit, 0, 0, false},
        {Model::kNQ24, kBusUsb, 0xB106, 0, &kNQ24ExtensionUnit, 26, 2, false},
        {Model::kNQ24G2, kBusUsb, 0xB10B, 0, nullptr, 0, 0, false},
        {Model::kKM89, kBusUsb, 0xB119, 0, &kKM89ExtensionUnit, 26, 4, false},
        {Model::kVX46G2, kBusUsb, 0xB117, 0, &kNQ24ExtensionUnit, 0, 0, false},
        {Model::kModel25, kBusUsb, 0xB126, 0, &kKM89ExtensionUnit, 26, 4, false},
        {Model::kModel26, kBusUsb, 0xB127, 0, &kKM89ExtensionUnit, 26, 4, false},
        {Model::kVX48G2, kBusUsb, 0xB10C, 0, nullptr, 5, 2, false},
        {Model::kVX19, kBusUsb, 0xB105, 0, nullptr, 5, 2, false},
        {Model::kVX85, kBusUsb, 0xB102, 0, nullptr, 5, 2, false},
        {Model::kVX48Pro, kBusUsb, 0xB10A, 0, nullptr, 0, 0, false},
        {Model::kVX62G2, kBusUsb, 0xB10E, 0, nullptr, 0, 0, false},
        {Model::kVX17, kBusUsb, 0xB104, 0, nullptr, 0, 0, false},
        {Model::kVX29, kBusUsb, 0xB108, 0, &kVX29ExtensionUnit, 25, 6, false},
        {Model::kVX18, kBusPci, 0xB11E, 0xB128E4B2, nullptr, 0, 0, false},
        {Model::kVX16D, kBusPci, 0xB11E, 0xB11FE4B2, nullptr, 0, 0, false},
        {Model::kVX64Pro, kBusUsb, 0xB110, 0, nullptr, 0, 0, false},
        {Model::kVX64, kBusUsb, 0xB10F, 0, nullptr, 0, 0, false},
        {Model::kVX92, kBusUsb, 0xB11A, 0, &kNQ24ExtensionUnit, 0, 5, true},
        {Model::kVX92, kBusUsb, 0xB11B, 0, &kNQ24ExtensionUnit, 0, 5, true},
        {Model::kVX92, kBusUsb, 0xB11C, 0, &kNQ24ExtensionUnit, 0, 0, false},
        {Model::kVX92, kBusUsb, 0xB11D, 0, &kNQ24ExtensionUnit, 0, 0, false},
    };
    return rows;
}

// What the SDK needs to know of a model beyond its flags; every model not named here keeps
// the record's defaults.
void applyModelColumns(DeviceModelRecord& record)
{
    switch (record.modelId) {
    case Model::kNQ24G2:
        record.serialLedFlag = 1;
        record.hdmi20Without100HzFlag = 1;
        break;
    case Model::kVX64:
        record.chipChannel = ChipChannel::kVX64Console;
        break;
    case Model::kVX64Pro:
        record.chipChannel = ChipChannel::kVX64ProHid;
        record.fallbackHidProductId = 0x0001;
        break;
    case Model::kVX62:
        record.cameraSettings = CameraSettings::kWithoutImageControls;
        break;
    case Model::kVX62G2:
        record.serialLedFlag = 1;
        break;
    case Model::kVX29:
        record.extensionUnitLayout = ExtensionUnitLayout::kVX29;
        record.availabilityCheck = AvailabilityCheck::kStatusCode;
        // Its video and audio open only about 800 ms after the device appears.
        record.settlingArrivalFlag = 1;
        break;
    case Model::kVX83:
        record.hidEdidChannel = HidEdidChannel::kRestoring;
        record.availabilityCheck = AvailabilityCheck::kStatusCodeThenElement;
        break;
    case Model::kVX85:
        record.sideChannelProductId = 0xB129;
        record.vx85LedFlag = 1;
        break;
    case Model::kVX48:
        record.hidEdidChannel = HidEdidChannel::kRestoringFromVersion;
        record.availabilityCheck = AvailabilityCheck::kStatusCodeThenElement;
        break;
    case Model::kVX48G2:
        record.sideChannelProductId = 0xB12A;
        break;
    case Model::kVX16D:
        record.cameraSettings = CameraSettings::kNone;
        break;
    case Model::kVX18:
        record.cardExtrasFlag = 1;
        break;
    case Model::kVX19:
        record.sideChannelProductId = 0xB12B;
        break;
    case Model::kVX92:
        record.vx92ChannelFlag = 1;
        record.sideChannelProductId = 0xB120;
        break;
    case Model::kModel25:
    case Model::kModel26:
    case Model::kKM89:
        record.versionBlock = VersionBlock::kCamera;
        break;
    case Model::kKM87:
        record.versionBlock = VersionBlock::kCameraText;
        record.availabilityCheck = AvailabilityCheck::kElementByVersion;
        record.km87NoiseReductionFlag = 1;
        break;
    default:
        break;
    }
}

// The columns that follow from the bus and the flags.
void applyDerivedColumns(DeviceModelRecord& record)
{
    if (record.busType == kBusPci)
        record.chipChannel = ChipChannel::kPcieCard;
    if (record.realtekFlag) {
        record.chipChannel = ChipChannel::kRealtek;
        record.availabilityCheck = AvailabilityCheck::kKernelStreamingTrial;
    }
    if (record.previewFlag)
        record.availabilityCheck = AvailabilityCheck::kPreviewState;
}

// KM87 shows product id b118 or b123; both variants share the container id of b118.
struct ContainerAlias {
    std::uint32_t productId;
    std::uint32_t containerProductId;
};
constexpr ContainerAlias kContainerAliases[] = {{0xB123, 0xB118}};

void applyContainerAlias(DeviceModelRecord& record)
{
    for (const ContainerAlias& alias : kContainerAliases) {
        if (record.usbProductId == alias.productId)
            record.containerProductId = alias.containerProductId;
    }
}

void applyModelFlags(DeviceModelRecord& record)
{
    for (const FlagModels& entry : modelFlags()) {
        const auto& ids = entry.modelIds;
        if (std::find(ids.begin(), ids.end(), record.modelId) != ids.end()) {
            record.*entry.flag = 1;
        }
    }
}

void applyBusIds(const RowEntry& entry, DeviceModelRecord& record)
{
    record.busType = entry.busType;
    if (entry.busType == kBusPci) {
        record.pciVendorId = kPciVendorId;
        record.pciDeviceId = entry.productOrDeviceId;
        record.pciSubsystemId = entry.subsystemId;
    } else {
        record.usbVendorId = kUsbVendorId;
        record.usbProductId = entry.productOrDeviceId;
    }
}

DeviceModelRecord recordOf(const RowEntry& entry)
{
    DeviceModelRecord record;
    record.modelId = entry.modelId;
    applyBusIds(entry, record);
    if (entry.extensionUnit != nullptr) {
        record.hasExtensionUnit = 1;
        record.extensionUnitGuid = *entry.extensionUnit;
    }
    applyModelFlags(record);
    if (entry.vx92FirstOutput) {
        for (Flag flag : vx92FirstOutputFlags()) {
            record.*flag = 1;
        }
    }
    record.thirdVersionOffset = entry.thirdVersionOffset;
    record.thirdVersionLength = entry.thirdVersionLength;
    applyModelColumns(record);
    applyDerivedColumns(record);
    applyContainerAlias(record);
    return record;
}

struct TableStorage {
    std::once_flag buildOnce;
    std::atomic<bool> built{false};
    std::vector<DeviceModelRecord> rows;
};

TableStorage& storage()
{
    static TableStorage table;
    return table;
}

// A lookup that races a first build sees an empty table rather than a half-filled one.
const std::vector<DeviceModelRecord>& builtRows()
{
    static const std::vector<DeviceModelRecord> empty;
    const TableStorage& table = storage();
    return table.built.load(std::memory_order_acquire) ? table.rows : empty;
}

template <typename Matches>
KytResult findFirst(Matches matches, DeviceModelRecord& record)
{
    const auto& rows = builtRows();
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    if (found == rows.end()) {
        return ResultCode::kNotSupported;
    }
    record = *found;
    return ResultCode::kSuccess;
}

KytResult findUsbDevice(const Device::KytDevice& device, DeviceModelRecord& record)
{
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    if (parseVIDAndPIDFromId(device.id.getString(), vendorId, productId) != ResultCode::kSuccess) {
        return ResultCode::kNotSupported;
    }
    return findDeviceModelByUSB(static_cast<std::uint32_t>(device.transport), vendorId, productId, record);
}

KytResult findPciDevice(const Device::KytDevice& device, DeviceModelRecord& record)
{
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t subsystemId = 0;
    if (parseVenAndDevAndSubsysFromId(device.id.getString(), vendorId, deviceId, subsystemId) != ResultCode::kSuccess) {
        return ResultCode::kNotSupported;
    }
    return findDeviceModelByPCI(kBusPci, vendorId, deviceId, subsystemId, record);
}

}  // namespace

void buildDeviceModelTable()
{
    TableStorage& table = storage();
    std::call_once(table.buildOnce, [&table] {
        for (const RowEntry& entry : rowEntries()) {
            table.rows.push_back(recordOf(entry));
        }
        table.built.store(true, std::memory_order_release);
    });
}

const std::vector<DeviceModelRecord>& deviceModelTable()
{
    return builtRows();
}

KytResult findDeviceModelByUSB(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t productId,
                               DeviceModelRecord& record)
{
    return findFirst(
        [=](const DeviceModelRecord& row) {
            return row.busType == busType && row.usbVendorId == vendorId && row.usbProductId == productId;
        },
        record);
}

KytResult findDeviceModelByPCI(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t deviceId,
                               std::uint32_t subsystemId, DeviceModelRecord& record)
{
    return findFirst(
        [=](const DeviceModelRecord& row) {
            return row.busType == busType && row.pciVendorId == vendorId && row.pciDeviceId == deviceId
                && row.pciSubsystemId == subsystemId;
        },
        record);
}

std::uint32_t getModelIdByUSB(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t productId)
{
    DeviceModelRecord record;
    return findDeviceModelByUSB(busType, vendorId, productId, record) == ResultCode::kSuccess ? record.modelId : 0;
}

KytResult findDeviceModel(const Device::KytDevice& device, DeviceModelRecord& record)
{
    const auto transport = static_cast<std::uint32_t>(device.transport);
    if (transport == kBusUsb || transport == kBusThunderbolt) {
        return findUsbDevice(device, record);
    }
    if (transport == kBusPci) {
        return findPciDevice(device, record);
    }
    return ResultCode::kNotSupported;
}

std::uint32_t getModelId(const Device::KytDevice& device)
{
    DeviceModelRecord record;
    return findDeviceModel(device, record) == ResultCode::kSuccess ? record.modelId : 0;
}

bool isRTKModel(std::int32_t modelId)
{
    static const std::vector<std::uint32_t>& realtekModels = modelsWith(&DeviceModelRecord::realtekFlag);
    return std::find(realtekModels.begin(), realtekModels.end(), static_cast<std::uint32_t>(modelId))
        != realtekModels.end();
}

}  // namespace KYTSDK
