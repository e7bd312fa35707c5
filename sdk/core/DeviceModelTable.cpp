/*
 * Holds the supported models as compile-time records and looks them up by bus ids. Families are
 * built first, models add their differences, and each entry of kRows adds the ids of one product.
 * buildDeviceModelTable copies these rows into a shared vector once; until then the lookups that
 * use the vector find nothing, so it has to run before devices are identified. A lookup for a
 * device reads the ids out of its id text, then takes the first row that matches the bus type and
 * all of those ids.
 */
#include "core/DeviceModelTable.h"

#include "core/DeviceId.h"
#include "core/DeviceModelRowBuilder.h"
#include "core/ResultCode.h"
#include "kytsdk/KytDevice.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace KYTSDK {

namespace {

// Compared with a device's transport cast to an integer, while the row builder takes a row's
// busType from the KytTransportType enumeration, so the numbers here must agree with that
// enumeration.
constexpr std::uint32_t kBusUsb = 1;
constexpr std::uint32_t kBusThunderbolt = 2;
constexpr std::uint32_t kBusPci = 4;

// Extension-unit property sets, named after the first model that carries each.
constexpr Guid kVX27ExtensionUnit = {0x63610682, 0x5070, 0x49AB, {0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D}};
// Reaches VX48 and VX83 through kVX48Family.
constexpr Guid kVX48ExtensionUnit = {0xC835261B, 0xFF1C, 0x4C9A, {0xB2, 0xF7, 0x93, 0xC9, 0x1F, 0xCF, 0xBE, 0x77}};
constexpr Guid kKM87ExtensionUnit = {0x366966CB, 0x266E, 0x47A0, {0x84, 0x51, 0x96, 0xEC, 0xF6, 0x03, 0x30, 0xD6}};
constexpr Guid kModel1ExtensionUnit = {0xC66D125B, 0x0480, 0x0844, {0x8C, 0x26, 0xB8, 0x36, 0x3A, 0x84, 0xDE, 0x63}};
// Shared by NQ24, VX46G2 and the VX92 records, so a change here affects all of them.
constexpr Guid kNQ24ExtensionUnit = {0x7CA138CF, 0x71F2, 0x4EC5, {0x8D, 0x4C, 0xF0, 0x87, 0x74, 0x1C, 0xAB, 0xAE}};
// Reaches KM89 and models 25 and 26 through kKM89Family.
constexpr Guid kKM89ExtensionUnit = {0x23E49ED0, 0x1178, 0x4F31, {0xAE, 0x52, 0xD2, 0xFB, 0x8A, 0x8D, 0x3B, 0x48}};
constexpr Guid kVX29ExtensionUnit = {0x55BE8E1C, 0x2FDB, 0x4F7A, {0xBD, 0x8D, 0xB9, 0xB1, 0x10, 0x8D, 0x20, 0xC3}};

using Row = DeviceModelRecord;
using RowBuilder = DeviceModelRowBuilder;

// Capture boxes on a Realtek chip. Whether another application holds their video shows only in
// a trial pipeline on the kernel-streaming source.
constexpr Row kRealtekCapture =
    RowBuilder()
        .with({&Row::deviceStateFlag, &Row::colourSpaceFlag, &Row::bitDepthFlag, &Row::hdrStateFlag,
               &Row::signalCodeAFlag, &Row::audioRateFlag, &Row::hdcpFlag, &Row::mainVersionFlag, &Row::apVersionFlag,
               &Row::realtekFlag, &Row::edidTimingsFlag, &Row::edidSplitterFlag, &Row::edidExportFlag,
               &Row::edidImportFlag, &Row::debugStateFlag, &Row::usbDescriptionFlag, &Row::hdmiVersionFlag})
        .set(&Row::chipChannel, ChipChannel::kRealtek)
        .set(&Row::availabilityCheck, AvailabilityCheck::kKernelStreamingTrial);

// The Realtek boxes that also convert HDR, report the four-valued input code and the HDMI audio
// format, and follow VRR.
constexpr Row kRealtekHidEdidCapture =
    RowBuilder(kRealtekCapture)
        .with({&Row::hdrToSdrFlag, &Row::subVersionFlag, &Row::hdmiVolumeFlag, &Row::hdmiMuteFlag, &Row::hidEdidFlag,
               &Row::audioFormatFlag, &Row::vrrFollowFlag, &Row::forceSpeedFlag});

// Each setter returns a reference to the temporary builder; the conversion to Row copies the
// record before that temporary ends. Repeated calls to with add up, so splitting the flags over
// two calls changes nothing in the result.
constexpr Row kNQ24G2 = RowBuilder(kRealtekCapture)
                            .model(4)
                            .with({&Row::ledFlag, &Row::linkModeFlag})
                            .with({&Row::serialLedFlag, &Row::hdmi20Without100HzFlag});

// Starts from the plain Realtek record and names four of the features that kRealtekHidEdidCapture
// adds, because the other four (four-valued input code, HDMI audio format, VRR follow and forced
// speed) must stay 0 here.
constexpr Row kVX62G2 = RowBuilder(kRealtekCapture)
                            .model(8)
                            .with({&Row::ledFlag, &Row::hdrToSdrFlag, &Row::subVersionFlag, &Row::hdmiVolumeFlag,
                                   &Row::hdmiMuteFlag})
                            .with({&Row::serialLedFlag});

// Adds HDMI volume and mute to the plain Realtek record and nothing else, so this model has
// neither a lighting flag nor a sub version number.
constexpr Row kVX17 = RowBuilder(kRealtekCapture).model(21).with({&Row::hdmiVolumeFlag, &Row::hdmiMuteFlag});

// Unlike VX83, this model has no extension unit and is driven through the Realtek chip. Its
// hidEdidFlag comes from the family, but hidEdidChannel stays kNone: the flag and the channel are
// separate settings.
constexpr Row kVX83V2 =
    RowBuilder(kRealtekHidEdidCapture)
        .model(13)
        .with({&Row::ledFlag, &Row::dolbyOutputFlag, &Row::dolbyDeviceFlag, &Row::suffixNameFlag});

// thirdVersion stores only the position, here bytes 5 and 6 of the version block; thirdVersionFlag
// has to be named as well, or the model counts as having no third version. The side-channel
// product id has no row of its own in kRows, so looking it up as a device finds no model.
constexpr Row kVX85 = RowBuilder(kRealtekHidEdidCapture)
                          .model(14)
                          .thirdVersion(5, 2)
                          .with({&Row::ledPatternFlag, &Row::thirdVersionFlag, &Row::lineInVolumeFlag,
                                 &Row::microphoneVolumeFlag, &Row::headphoneVolumeFlag, &Row::lineInMuteFlag,
                                 &Row::microphoneMuteFlag, &Row::headphoneMuteFlag, &Row::hdmi21Flag,
                                 &Row::suffixNameFlag})
                          .with({&Row::vx85LedFlag})
                          .set(&Row::sideChannelProductId, 0xB129);

// Has the same line-in, microphone and headphone flags as VX85, but its lighting differs: it adds
// the control type and dynamic lighting and leaves out vx85LedFlag.
constexpr Row kVX48G2 = RowBuilder(kRealtekHidEdidCapture)
                            .model(17)
                            .thirdVersion(5, 2)
                            .with({&Row::ledControlTypeFlag, &Row::dynamicLightingFlag, &Row::ledPatternFlag,
                                   &Row::thirdVersionFlag, &Row::lineInVolumeFlag, &Row::microphoneVolumeFlag,
                                   &Row::headphoneVolumeFlag, &Row::lineInMuteFlag, &Row::microphoneMuteFlag,
                                   &Row::headphoneMuteFlag, &Row::fourK144Flag, &Row::dolbyOutputFlag,
                                   &Row::dolbyDeviceFlag, &Row::hdmi21Flag})
                            .set(&Row::sideChannelProductId, 0xB12A);

// Uses the simple LED state rather than patterns, and therefore names no side channel. It also
// reports no third version, so the offset and length stay 0.
constexpr Row kVX48Pro = RowBuilder(kRealtekHidEdidCapture)
                             .model(18)
                             .with({&Row::ledFlag, &Row::dolbyOutputFlag, &Row::dolbyDeviceFlag});

// VX48G2's feature set without the line-in, microphone and headphone flags and without the Dolby
// device switch. HDMI volume and mute remain, since they come from the family.
constexpr Row kVX19 = RowBuilder(kRealtekHidEdidCapture)
                          .model(23)
                          .thirdVersion(5, 2)
                          .with({&Row::ledControlTypeFlag, &Row::dynamicLightingFlag, &Row::ledPatternFlag,
                                 &Row::thirdVersionFlag, &Row::fourK144Flag, &Row::dolbyOutputFlag, &Row::hdmi21Flag})
                          .set(&Row::sideChannelProductId, 0xB12B);

// The capture models on the VX27 extension unit.
constexpr Row kVX27Family =
    RowBuilder()
        .extensionUnit(kVX27ExtensionUnit)
        .thirdVersion(26, 4)
        .with({&Row::deviceStateFlag, &Row::colourSpaceFlag, &Row::signalCodeAFlag, &Row::audioRateFlag,
               &Row::statusCodeFlag, &Row::rtcFlag, &Row::ledFlag, &Row::h264QualityFlag, &Row::hdcpFlag,
               &Row::mainVersionFlag, &Row::subVersionFlag, &Row::thirdVersionFlag, &Row::apVersionFlag,
               &Row::colourRangeFlag});

// Differs from the family only in the image controls it offers: white balance, exposure, focus and
// low-light compensation are left out.
constexpr Row kVX62 =
    RowBuilder(kVX27Family).model(7).set(&Row::cameraSettings, CameraSettings::kWithoutImageControls);

// Adds four volume controls and the worker that serves them, but no mute flags, so muting these
// inputs counts as not supported. kModel9 is built from this record, so a flag added here reaches
// model 9 too.
constexpr Row kVX27 = RowBuilder(kVX27Family)
                          .model(10)
                          .with({&Row::statusBitsFlag, &Row::mjpegQualityFlag, &Row::volumeWorkerFlag,
                                 &Row::hdmiVolumeFlag, &Row::lineInVolumeFlag, &Row::microphoneVolumeFlag,
                                 &Row::headphoneVolumeFlag});

// Model 9 can do what VX27 can, under an id of its own.
constexpr Row kModel9 = RowBuilder(kVX27).model(9);

// The capture models on the VX48 extension unit, with the HID EDID controller beside it.
// Their availability is the status code, and the element's when that is not idle.
constexpr Row kVX48Family =
    RowBuilder()
        .extensionUnit(kVX48ExtensionUnit)
        .thirdVersion(26, 2)
        .with({&Row::deviceStateFlag, &Row::colourSpaceFlag, &Row::bitDepthFlag, &Row::hdrStateFlag,
               &Row::signalCodeAFlag, &Row::audioRateFlag, &Row::statusCodeFlag, &Row::ledFlag, &Row::hdcpFlag,
               &Row::hdrToSdrFlag, &Row::mainVersionFlag, &Row::subVersionFlag, &Row::thirdVersionFlag,
               &Row::apVersionFlag, &Row::colourRangeFlag, &Row::hidEdidFlag, &Row::edidTimingsFlag,
               &Row::edidExportFlag, &Row::edidImportFlag})
        .set(&Row::availabilityCheck, AvailabilityCheck::kStatusCodeThenElement);

// The family leaves hidEdidChannel at kNone, so each member has to choose it. This model uses the
// newer restore sequence from a certain firmware version on, VX83 at every version.
constexpr Row kVX48 =
    RowBuilder(kVX48Family).model(16).set(&Row::hidEdidChannel, HidEdidChannel::kRestoringFromVersion);

// The three debug flags are what VX83 can do beyond the family; VX48 has none of them.
constexpr Row kVX83 = RowBuilder(kVX48Family)
                          .model(12)
                          .with({&Row::debugStateFlag, &Row::debugLevelFlag, &Row::debugConnectFlag})
                          .set(&Row::hidEdidChannel, HidEdidChannel::kRestoring);

// VX29 keeps its reports in an extension-unit layout of its own, and its video and audio open
// only about 800 ms after the device appears.
constexpr Row kVX29 =
    RowBuilder()
        .model(11)
        .extensionUnit(kVX29ExtensionUnit)
        .thirdVersion(25, 6)
        .with({&Row::deviceStateFlag, &Row::colourSpaceFlag, &Row::signalCodeAFlag, &Row::audioRateFlag,
               &Row::statusCodeFlag, &Row::rtcFlag, &Row::ledPatternFlag, &Row::h264QualityFlag,
               &Row::h265QualityFlag, &Row::hdcpFlag, &Row::recordingCodecFlag, &Row::recordingFlag,
               &Row::apControlFlag, &Row::mainVersionFlag, &Row::subVersionFlag, &Row::thirdVersionFlag,
               &Row::apVersionFlag, &Row::headphoneVolumeFlag, &Row::headphoneMuteFlag, &Row::edidTimingsFlag,
               &Row::edidSplitterFlag, &Row::debugStateFlag, &Row::debugLevelFlag, &Row::debugConnectFlag})
        .with({&Row::settlingArrivalFlag})
        .set(&Row::extensionUnitLayout, ExtensionUnitLayout::kVX29)
        .set(&Row::availabilityCheck, AvailabilityCheck::kStatusCode);

// Shares its property set with VX46G2 and VX92 but no family record, because their flags differ
// too much to inherit. colourSpaceFlag stays 0 although the device state is read, so the colour
// space is not reported for this model.
constexpr Row kNQ24 =
    RowBuilder()
        .model(3)
        .extensionUnit(kNQ24ExtensionUnit)
        .thirdVersion(26, 2)
        .with({&Row::deviceStateFlag, &Row::bitDepthFlag, &Row::hdrStateFlag, &Row::signalCodeAFlag,
               &Row::audioRateFlag, &Row::statusCodeFlag, &Row::ledFlag, &Row::hdcpFlag, &Row::hdrToSdrFlag,
               &Row::mainVersionFlag, &Row::subVersionFlag, &Row::thirdVersionFlag, &Row::apVersionFlag});

// Names neither mainVersionFlag nor thirdVersionFlag: of the version numbers, only the sub version
// and the AP version are offered.
constexpr Row kVX46G2 =
    RowBuilder()
        .model(15)
        .extensionUnit(kNQ24ExtensionUnit)
        .with({&Row::deviceStateFlag, &Row::bitDepthFlag, &Row::hdrStateFlag, &Row::signalCodeAFlag,
               &Row::audioRateFlag, &Row::ledFlag, &Row::hdcpFlag, &Row::hdrToSdrFlag, &Row::subVersionFlag,
               &Row::apVersionFlag, &Row::linkModeFlag, &Row::hidEdidFlag, &Row::edidSplitterFlag});

// VX92's HID controller serves beside its extension unit.
constexpr Row kVX92 =
    RowBuilder()
        .model(24)
        .extensionUnit(kNQ24ExtensionUnit)
        .with({&Row::deviceStateFlag, &Row::bitDepthFlag, &Row::hdrStateFlag, &Row::signalCodeAFlag,
               &Row::audioRateFlag, &Row::hdrToSdrFlag, &Row::mainVersionFlag, &Row::apVersionFlag,
               &Row::debugStateFlag, &Row::debugConnectFlag, &Row::vx92FreezeFlag})
        .with({&Row::vx92ChannelFlag})
        .set(&Row::sideChannelProductId, 0xB120);

// VX92 switches inputs only on its first two outputs (b11a, b11b).
constexpr Row kVX92FirstOutput = RowBuilder(kVX92)
                                     .thirdVersion(0, 5)
                                     .with({&Row::hdcpFlag, &Row::thirdVersionFlag, &Row::edidTimingsFlag,
                                            &Row::edidSplitterFlag, &Row::hdmiVersionFlag, &Row::vx92SourceModeFlag});

// Holds what models 1 and 2 have in common; HDCP is left out because model 2 lacks it.
constexpr Row kModel1Family =
    RowBuilder()
        .extensionUnit(kModel1ExtensionUnit)
        .with({&Row::deviceStateFlag, &Row::statusCodeFlag, &Row::mainVersionFlag, &Row::subVersionFlag,
               &Row::apVersionFlag});

constexpr Row kModel1 = RowBuilder(kModel1Family).model(1).with({&Row::hdcpFlag});

// The same as model 1 apart from the HDCP switch.
constexpr Row kModel2 = RowBuilder(kModel1Family).model(2);

// The cards have no extension unit, so chipChannel is what tells how their commands are carried.
// They report a driver version in place of a main or sub version.
constexpr Row kPcieCard =
    RowBuilder()
        .with({&Row::deviceStateFlag, &Row::colourSpaceFlag, &Row::bitDepthFlag, &Row::hdrStateFlag,
               &Row::audioRateFlag, &Row::ledPatternFlag, &Row::hdcpFlag, &Row::hdrToSdrFlag, &Row::apVersionFlag,
               &Row::driverVersionFlag, &Row::edidTimingsFlag, &Row::edidSplitterFlag, &Row::edidExportFlag,
               &Row::edidImportFlag})
        .set(&Row::chipChannel, ChipChannel::kPcieCard);

// VX18 and VX16D have the same PCI vendor and device id; the subsystem id in their rows is what
// tells them apart.
constexpr Row kVX18 = RowBuilder(kPcieCard).model(22).with({&Row::cardExtrasFlag});

// Does without the card extras and offers no camera image controls at all.
constexpr Row kVX16D = RowBuilder(kPcieCard).model(20).set(&Row::cameraSettings, CameraSettings::kNone);

// With the AP version as its single flag, nearly every optional operation counts as not supported
// on this model.
constexpr Row kVX64 =
    RowBuilder().model(5).with({&Row::apVersionFlag}).set(&Row::chipChannel, ChipChannel::kVX64Console);

// Some VX64PRO firmware presents HID product id 0001 instead of its own.
constexpr Row kVX64Pro = RowBuilder()
                             .model(6)
                             .with({&Row::hdcpFlag, &Row::apVersionFlag})
                             .set(&Row::chipChannel, ChipChannel::kVX64ProHid)
                             .set(&Row::fallbackHidProductId, 0x0001);

// The framing webcams on the KM89 extension unit. Whether another application holds their
// video is their preview state.
constexpr Row kKM89Family =
    RowBuilder()
        .extensionUnit(kKM89ExtensionUnit)
        .thirdVersion(26, 4)
        .with({&Row::mainVersionFlag, &Row::subVersionFlag, &Row::thirdVersionFlag, &Row::apVersionFlag,
               &Row::previewFlag, &Row::videoInfoFlag, &Row::autoFramingFlag, &Row::hdrFlag, &Row::threeDNRFlag,
               &Row::faceAutoFocusFlag, &Row::activeNoiseReductionFlag})
        .set(&Row::versionBlock, VersionBlock::kCamera)
        .set(&Row::availabilityCheck, AvailabilityCheck::kPreviewState);

// The colour-checker calibration belongs to this model alone, so it is kept out of the family,
// from which models 25 and 26 are built too.
constexpr Row kKM89 = RowBuilder(kKM89Family).model(33).with({&Row::colourCheckerFlag});

constexpr Row kModel26 = RowBuilder(kKM89Family)
                             .model(26)
                             .with({&Row::tz74Flag, &Row::horizontalMirrorFlag, &Row::verticalMirrorFlag,
                                    &Row::awbFlag, &Row::aiNrFlag, &Row::framingPositionFlag, &Row::factoryResetFlag});

// Built from model 26 rather than the family, so it has all of that model's flags plus
// beamforming. The second call to model replaces the inherited 26.
constexpr Row kModel25 = RowBuilder(kModel26).model(25).with({&Row::beamformingFlag});

// Of the version numbers only the AP version is offered, and kCameraText has the camera block read
// as one text instead of three numbers.
constexpr Row kKM87 = RowBuilder()
                          .model(32)
                          .extensionUnit(kKM87ExtensionUnit)
                          .with({&Row::apVersionFlag})
                          .with({&Row::km87NoiseReductionFlag})
                          .set(&Row::versionBlock, VersionBlock::kCameraText)
                          .set(&Row::availabilityCheck, AvailabilityCheck::kElementByVersion);

// The webcams that only the camera-property controller drives: no flag, no extension unit.
constexpr Row kKM60P = RowBuilder().model(27);
// These records differ in their model id alone. The defaults give them all image controls and the
// element's availability property.
constexpr Row kKM63 = RowBuilder().model(28);
constexpr Row kKM63L = RowBuilder().model(29);
constexpr Row kKM63R = RowBuilder().model(30);
constexpr Row kKM65 = RowBuilder().model(31);

// One row per USB product id or PCI id triple, in table order.
constexpr Row kRows[] = {
    RowBuilder(kVX27).usb(0xB121),
    RowBuilder(kVX27).usb(0xB116),
    RowBuilder(kModel9).usb(0xB122),
    RowBuilder(kVX62).usb(0xB107),
    RowBuilder(kVX62).usb(0xB115),
    RowBuilder(kVX48).usb(0xB103),
    RowBuilder(kVX83).usb(0xB101),
    RowBuilder(kVX83V2).usb(0xB109),
    RowBuilder(kKM63).usb(0xB111),
    RowBuilder(kKM60P).usb(0xB10D),
    RowBuilder(kKM65).usb(0xB114),
    RowBuilder(kKM63L).usb(0xB113),
    RowBuilder(kKM63R).usb(0xB112),
    RowBuilder(kKM87).usb(0xB118),
    // The second KM87 variant shares the container id of the first.
    RowBuilder(kKM87).usb(0xB123).set(&Row::containerProductId, 0xB118),
    RowBuilder(kModel1).usb(0xB124),
    RowBuilder(kModel2).usb(0xB125),
    RowBuilder(kNQ24).usb(0xB106),
    RowBuilder(kNQ24G2).usb(0xB10B),
    RowBuilder(kKM89).usb(0xB119),
    RowBuilder(kVX46G2).usb(0xB117),
    RowBuilder(kModel25).usb(0xB126),
    RowBuilder(kModel26).usb(0xB127),
    RowBuilder(kVX48G2).usb(0xB10C),
    RowBuilder(kVX19).usb(0xB105),
    RowBuilder(kVX85).usb(0xB102),
    RowBuilder(kVX48Pro).usb(0xB10A),
    RowBuilder(kVX62G2).usb(0xB10E),
    RowBuilder(kVX17).usb(0xB104),
    RowBuilder(kVX29).usb(0xB108),
    RowBuilder(kVX18).pci(0xB11E, 0xB128E4B2),
    RowBuilder(kVX16D).pci(0xB11E, 0xB11FE4B2),
    RowBuilder(kVX64Pro).usb(0xB110),
    RowBuilder(kVX64).usb(0xB10F),
    RowBuilder(kVX92FirstOutput).usb(0xB11A),
    RowBuilder(kVX92FirstOutput).usb(0xB11B),
    RowBuilder(kVX92).usb(0xB11C),
    RowBuilder(kVX92).usb(0xB11D),
};

// rows is filled once, before built turns true, and is not changed afterwards, which is why
// readers need no lock.
struct TableStorage {
    std::once_flag buildOnce;
    std::atomic<bool> built{false};
    std::vector<DeviceModelRecord> rows;
};

// A local static is constructed on first use, and the language makes that thread-safe, so lookups
// work even while other static objects are still being initialised.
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
    // The acquire load pairs with the release store in buildDeviceModelTable: whoever sees true
    // also sees every row.
    return table.built.load(std::memory_order_acquire) ? table.rows : empty;
}

// Searches in table order, so the earlier of two matching rows wins. The row is copied out, and
// record keeps its old content when nothing matches.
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
        // An id that cannot be read is reported as an unsupported device here, so callers of
        // findDeviceModel get one failure code for both cases.
        return ResultCode::kNotSupported;
    }
    // The device's own transport goes in as the bus type, and a row has to carry the same number
    // to match.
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
    // Three ids are needed because the cards differ only in the third: 0xB128E4B2 leads to VX18
    // and 0xB11FE4B2 to VX16D.
    return findDeviceModelByPCI(kBusPci, vendorId, deviceId, subsystemId, record);
}

}  // namespace

void buildDeviceModelTable()
{
    TableStorage& table = storage();
    // Concurrent callers wait here until the first has finished, so the table is complete whenever
    // this function returns normally. If the copy throws, the flag stays unset and a later call
    // tries again.
    std::call_once(table.buildOnce, [&table] {
        table.rows.assign(std::begin(kRows), std::end(kRows));
        // Has to follow the assignment: set any earlier, it would let a lookup read the vector
        // while it is being filled.
        table.built.store(true, std::memory_order_release);
    });
}

// Before the build this refers to a separate empty vector that stays empty. A reference taken then
// will not show the rows later, so fetch it again after building.
const std::vector<DeviceModelRecord>& deviceModelTable()
{
    return builtRows();
}

KytResult findDeviceModelByUSB(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t productId,
                               DeviceModelRecord& record)
{
    return findFirst(
        [=](const DeviceModelRecord& row) {
            // The bus type matters beside the ids because PCI rows hold 0 in both USB fields;
            // without it, a query for 0 and 0 would match a card.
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

// Maps a product id to the one its container id is formed with: 0xB123 gives 0xB118, while 0xB121
// has no such entry and comes back unchanged. Unknown ids also come back as they are, and so does
// every id before the table is built.
std::uint32_t containerProductIdOf(std::uint32_t productId)
{
    DeviceModelRecord record;
    const KytResult found = findFirst(
        [=](const DeviceModelRecord& row) {
            return row.busType == static_cast<std::uint32_t>(Device::KYT_TRANSPORT_TYPE_USB)
                && row.usbProductId == productId && row.containerProductId != 0;
        },
        record);
    return found == ResultCode::kSuccess ? record.containerProductId : productId;
}

std::uint32_t getModelIdByUSB(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t productId)
{
    DeviceModelRecord record;
    // 0 can stand for "no model" because the ids in the rows start at 1.
    return findDeviceModelByUSB(busType, vendorId, productId, record) == ResultCode::kSuccess ? record.modelId : 0;
}

KytResult findDeviceModel(const Device::KytDevice& device, DeviceModelRecord& record)
{
    const auto transport = static_cast<std::uint32_t>(device.transport);
    // The transport decides how the id text is read: two leading numbers for USB and Thunderbolt,
    // three for PCI. Other transports are refused without looking at the id.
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

// Read from the rows in code rather than the built table, so it answers before the build too.
bool isRTKModel(std::int32_t modelId)
{
    return std::any_of(std::begin(kRows), std::end(kRows), [modelId](const Row& row) {
        // Tests realtekFlag, not chipChannel, so a new Realtek record needs both; kRealtekCapture
        // sets them together. A negative modelId turns into a huge unsigned number that no row
        // carries, and the answer is false.
        return row.realtekFlag != 0 && row.modelId == static_cast<std::uint32_t>(modelId);
    });
}

}  // namespace KYTSDK
