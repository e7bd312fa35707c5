#include "controller/KYTDeviceControllerImpl.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

// The capture boxes keep their versions in selector 12, the cameras in selector 20.
constexpr std::uint32_t kCaptureVersionSelector = 12;
constexpr std::uint32_t kCameraVersionSelector = 20;


enum class VersionFormat {
    HexBytes,             // each byte in lower-case hexadecimal, joined by "."
    DecimalBytes,         // each byte in decimal, joined by "."
    MajorMinorBuild,      // two bytes and a 16-bit little-endian build number: "%u.%u.%u"
    Text,                 // the block's bytes up to the first zero byte
    FromVX92Controller,   // the VX92's microcontroller answers it, not the block
};

// One version inside the version block.
struct VersionField {
    VersionKind kind;
    std::size_t first;
    std::size_t count;
    VersionFormat format;
    // The camera boxes with a TZ74 report the accessory's firmware as their AP version once it
    // is attached: these bytes replace the field's when any of them is non-zero. 0: none.
    std::size_t replacementFirst = 0;
};

std::size_t lastByteOf(const VersionField& field)
{
    const std::size_t first = std::max(field.first, field.replacementFirst);
    return field.count == 0 ? first : first + field.count - 1;
}

bool hasByteRange(std::int32_t first, std::int32_t count)
{
    return first >= 1 && count >= 1;
}

std::uint32_t selectorOf(const DeviceModelRecord& model)
{
    return model.versionBlock != VersionBlock::kCapture ? kCameraVersionSelector : kCaptureVersionSelector;
}

std::string joinedBytes(const ExtensionBlock& block, std::size_t first, std::size_t count, bool hexadecimal)
{
    std::string text;
    char piece[4];
    for (std::size_t index = first; index < first + count; ++index) {
        std::snprintf(piece, sizeof piece, hexadecimal ? "%x" : "%u", static_cast<unsigned>(block[index]));
        text += text.empty() ? piece : std::string(".") + piece;
    }
    return text;
}

std::string majorMinorBuild(const ExtensionBlock& block, std::size_t first)
{
    const unsigned build = block[first + 2] | block[first + 3] << 8;
    return std::to_string(block[first]) + "." + std::to_string(block[first + 1]) + "." + std::to_string(build);
}

// A text version never runs past the block, and ends at its first zero byte.
std::string textOf(const ExtensionBlock& block)
{
    const std::uint8_t* begin = block.data();
    const std::uint8_t* end = std::find(begin, begin + block.size(), 0);
    return std::string(begin, end);
}

bool anyNonZero(const ExtensionBlock& block, std::size_t first, std::size_t count)
{
    for (std::size_t index = first; index < first + count; ++index) {
        if (block[index] != 0)
            return true;
    }
    return false;
}

std::string decodeField(const ExtensionBlock& block, const VersionField& field)
{
    switch (field.format) {
    case VersionFormat::HexBytes:
    case VersionFormat::DecimalBytes:
        return joinedBytes(block, field.first, field.count, field.format == VersionFormat::HexBytes);
    case VersionFormat::MajorMinorBuild:
        if (field.replacementFirst != 0 && anyNonZero(block, field.replacementFirst, field.count))
            return majorMinorBuild(block, field.replacementFirst);
        return majorMinorBuild(block, field.first);
    case VersionFormat::Text:
        return textOf(block);
    case VersionFormat::FromVX92Controller:
        break;
    }
    return {};
}

// The versions of the model's block in the order they are decoded; a flag-gated version the
// model lacks is not in the list.
std::vector<VersionField> versionFields(const DeviceModelRecord& model)
{
    using K = VersionKind;
    if (model.versionBlock == VersionBlock::kCameraText)
        return {{K::AP, 0, 0, VersionFormat::Text}};
    if (model.versionBlock == VersionBlock::kCamera) {
        return {{K::AP, 14, 4, VersionFormat::MajorMinorBuild, model.tz74Flag ? std::size_t{26} : 0},
                {K::Main, 18, 4, VersionFormat::MajorMinorBuild},
                {K::Sub, 22, 4, VersionFormat::MajorMinorBuild},
                {K::Third, 26, 4, VersionFormat::MajorMinorBuild}};
    }
    std::vector<VersionField> fields;
    const auto addIf = [&fields](bool present, VersionKind kind, std::int32_t first, std::int32_t count,
                                 VersionFormat format) {
        if (present)
            fields.push_back({kind, static_cast<std::size_t>(first), static_cast<std::size_t>(count), format});
    };
    const bool hasThirdRange = hasByteRange(model.thirdVersionOffset, model.thirdVersionLength);
    if (model.extensionUnitLayout == ExtensionUnitLayout::kVX29) {
        addIf(model.apVersionFlag, K::AP, 14, 4, VersionFormat::HexBytes);
        addIf(model.mainVersionFlag, K::Main, 18, 4, VersionFormat::HexBytes);
        addIf(model.subVersionFlag, K::Sub, 22, 3, VersionFormat::DecimalBytes);
        addIf(hasThirdRange, K::Third, model.thirdVersionOffset, model.thirdVersionLength, VersionFormat::HexBytes);
        return fields;
    }
    const bool vx92 = model.vx92ChannelFlag != 0;
    addIf(model.mainVersionFlag, K::Main, 14, 4, VersionFormat::DecimalBytes);
    addIf(model.subVersionFlag, K::Sub, 18, 4, VersionFormat::DecimalBytes);
    addIf(model.thirdVersionFlag && !vx92 && hasThirdRange, K::Third, model.thirdVersionOffset,
          model.thirdVersionLength, VersionFormat::DecimalBytes);
    addIf(model.thirdVersionFlag && vx92, K::Third, 0, 0, VersionFormat::FromVX92Controller);
    addIf(hasByteRange(model.fourthVersionOffset, model.fourthVersionLength), K::Fourth, model.fourthVersionOffset,
          model.fourthVersionLength, VersionFormat::DecimalBytes);
    addIf(model.apVersionFlag, K::AP, 22, 4, VersionFormat::DecimalBytes);
    return fields;
}

}  // namespace

KytResult KYTDeviceControllerImpl::getMainVersion(KytString& version)
{
    return answerVersion(
        __func__, &DeviceModelRecord::mainVersionFlag, VersionKind::Main,
        [](KYTDeviceControllerBase& chip, KytString& text) { return chip.getMainVersion(text); },
        "Failed to get main version", version);
}

KytResult KYTDeviceControllerImpl::getSubVersion(KytString& version)
{
    return answerVersion(
        __func__, &DeviceModelRecord::subVersionFlag, VersionKind::Sub,
        [](KYTDeviceControllerBase& chip, KytString& text) { return chip.getSubVersion(text); },
        "Failed to get sub version", version);
}

KytResult KYTDeviceControllerImpl::getThirdVersion(KytString& version)
{
    return answerVersion(
        __func__, [](const DeviceModelRecord& row) { return row.thirdVersionLength != 0; }, VersionKind::Third,
        [this](KYTDeviceControllerBase& chip, KytString& text) {
            return chip.getThirdVersion(text, model().thirdVersionOffset, model().thirdVersionLength);
        },
        "Failed to get third version", version);
}

KytResult KYTDeviceControllerImpl::getFourthVersion(KytString& version)
{
    return answerVersion(
        __func__, [](const DeviceModelRecord& row) { return row.fourthVersionLength != 0; }, VersionKind::Fourth,
        [this](KYTDeviceControllerBase& chip, KytString& text) {
            return chip.getFourthVersion(text, model().fourthVersionOffset, model().fourthVersionLength);
        },
        "Failed to get fourth version", version);
}

KytResult KYTDeviceControllerImpl::getAPVersion(KytString& version)
{
    return answerVersion(
        __func__, &DeviceModelRecord::apVersionFlag, VersionKind::AP,
        [](KYTDeviceControllerBase& chip, KytString& text) { return chip.getAPVersion(text); },
        "Failed to get ap version", version);
}

KytResult KYTDeviceControllerImpl::getDriverVersion(KytString& version)
{
    return answerVersion(
        __func__, &DeviceModelRecord::driverVersionFlag, VersionKind::Driver,
        [](KYTDeviceControllerBase& chip, KytString& text) { return chip.getDriverVersion(text); },
        "Failed to get driver version", version);
}

// Versions never change while a device is connected: the first answer is kept for the life of
// the controller object, across close and reopen.
KytResult KYTDeviceControllerImpl::answerVersion(const char* function, const Gate& gate, VersionKind kind,
                                                 const VersionCall& chipCall, const char* chipFailureText,
                                                 KytString& version)
{
    std::string& cache = versionCache(kind);
    const auto answer = [&] {
        version.setString(cache.c_str());
        return ResultCode::kSuccess;
    };
    const auto fromChip = [&](KYTDeviceControllerBase& chip) {
        if (cache.empty()) {
            KytString text;
            const KytResult result = chipCall(chip, text);
            if (result != ResultCode::kSuccess) {
                KYT_LOG_AS(Log::WARNING, kTag, function, "%s", chipFailureText);
                return result;
            }
            cache = text.getString();
        }
        return answer();
    };
    const auto fromExtensionUnit = [&] {
        if (cache.empty()) {
            const KytResult result = getVersion(kind);
            if (result != ResultCode::kSuccess) {
                KYT_LOG_AS(Log::WARNING, kTag, function, "Failed to get version data");
                return result;
            }
        }
        return answer();
    };
    return routeWhere(function, gate, fromChip, fromExtensionUnit);
}

// One read of the version block fills every version of the model's layout that the block
// holds, so the other getters answer without a transfer. The block must reach the asked
// version's last byte; the others are taken only where the device's block is long enough.
KytResult KYTDeviceControllerImpl::getVersion(VersionKind kind)
{
    const std::vector<VersionField> fields = versionFields(model());
    const auto asked = std::find_if(fields.begin(), fields.end(),
                                    [kind](const VersionField& field) { return field.kind == kind; });
    ExtensionBlock block;
    // The version block is read straight from the transport: its getters have passed their gates.
    const KytResult read = readBlockDirect(__func__, selectorOf(model()), asked == fields.end() ? 0 : lastByteOf(*asked),
                                           "Failed to get version data", block);
    if (read != ResultCode::kSuccess)
        return read;
    for (const VersionField& field : fields) {
        std::string& cache = versionCache(field.kind);
        if (field.format == VersionFormat::FromVX92Controller) {
            KytString text;
            const KytResult result = m_vx92->getThirdVersion(text, 0, 0);
            if (result != ResultCode::kSuccess)
                return result;
            cache = text.getString();
        } else if (block.reaches(lastByteOf(field))) {
            cache = decodeField(block, field);
        }
    }
    return ResultCode::kSuccess;
}

std::string& KYTDeviceControllerImpl::versionCache(VersionKind kind)
{
    switch (kind) {
    case VersionKind::Main:
        return m_mainVersion;
    case VersionKind::Sub:
        return m_subVersion;
    case VersionKind::Third:
        return m_thirdVersion;
    case VersionKind::Fourth:
        return m_fourthVersion;
    case VersionKind::AP:
        return m_apVersion;
    case VersionKind::Driver:
        break;
    }
    return m_driverVersion;
}

}  // namespace KYTSDK
