#include "services/TorvModelTable.h"

#include "services/ServiceLog.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

constexpr TorvPageFamily A = TorvPageFamily::CaptureGroupA;
constexpr TorvPageFamily B = TorvPageFamily::CaptureGroupB;
constexpr TorvPageFamily Webcam = TorvPageFamily::Webcam;
constexpr TorvPageFamily Mic = TorvPageFamily::Microphone;
constexpr TorvExtraPage NoExtra = TorvExtraPage::None;
constexpr TorvExtraPage Lighting = TorvExtraPage::Lighting;
constexpr TorvExtraPage PerfTest = TorvExtraPage::PerformanceTest;

constexpr QLatin1StringView kVendorId = "d7e3"_L1;

QString usbKey(const QString& productId)
{
    return QStringLiteral("vid_%1&pid_%2").arg(kVendorId, productId);
}

// A USB box: hosts that bridge it over PCIe report vendor and product id run together, USB
// hosts the interface form; the controller cache matches the interface form of the first id.
TorvIdentity usbBox(std::initializer_list<QLatin1StringView> productIds)
{
    TorvIdentity identity;
    for (const QLatin1StringView productId : productIds)
        identity.pathKeys << QString(kVendorId) + productId;
    for (const QLatin1StringView productId : productIds)
        identity.pathKeys << usbKey(productId);
    identity.productId = *productIds.begin();
    identity.controllerKey = usbKey(identity.productId);
    return identity;
}

// A USB box that is never bridged: only the interface form marks it.
TorvIdentity usbOnly(QLatin1StringView productId)
{
    TorvIdentity identity;
    identity.productId = productId;
    identity.controllerKey = usbKey(productId);
    identity.pathKeys << identity.controllerKey;
    return identity;
}

// A PCIe card, by its ids in the path; a dual-input card shows one source per input, told
// apart by the display name.
TorvIdentity pciCard(QLatin1StringView pathKey, QLatin1StringView nameFragment = {})
{
    TorvIdentity identity;
    identity.pathKeys << pathKey;
    identity.controllerKey = pathKey;
    identity.nameFragment = nameFragment;
    return identity;
}

// The VX92 shows one source per USB output; the first stands for the whole unit.
TorvIdentity vx92()
{
    TorvIdentity identity = usbBox({"b11a"_L1});
    for (const QLatin1StringView output : {"b11a"_L1, "b11b"_L1, "b11c"_L1, "b11d"_L1})
        identity.outputKeys << usbKey(output);
    return identity;
}

// Microphones have no product id of their own in the lists: their audio name holds both
// fragments. The registry finds a microphone's audio source by a name key of its own.
TorvIdentity microphone(QLatin1StringView brand, QLatin1StringView model, QLatin1StringView nameKey)
{
    TorvIdentity identity;
    identity.list = TorvDeviceList::Audio;
    identity.audioNameFragments = {brand, model};
    identity.controllerKey = nameKey;
    return identity;
}

// The VX64 is known by its console port in the SDK's serial list.
TorvIdentity serialConsole(QLatin1StringView productId)
{
    TorvIdentity identity;
    identity.list = TorvDeviceList::Serial;
    identity.productId = productId;
    return identity;
}

// Microphone labels are padded with spaces so that the short name sits centred under the
// tab's picture; the two-line labels start with a line break for the same reason.
const QList<TorvModel> kModels = {
    {TORV_DEVICE_VX48, "VX48"_L1, B, NoExtra, "VX48"_L1,
     "Brightrun Zenith"_L1, usbBox({"b103"_L1})},
    {TORV_DEVICE_VX18, "VX18"_L1, A, Lighting, "VX18"_L1,
     "Brightrun Vista"_L1, pciCard("ven_e4b2&dev_b11e"_L1)},
    {TORV_DEVICE_VX16DUO1, "VX16DUO1"_L1, A, Lighting, "VX16D-1"_L1,
     "Brightrun Twin - 1"_L1, pciCard("subsys_b11fe4b2"_L1, "Brightrun Twin - 1"_L1)},
    {TORV_DEVICE_VX16DUO2, "VX16DUO2"_L1, A, Lighting, "VX16D-2"_L1,
     "Brightrun Twin - 2"_L1, pciCard("subsys_b11fe4b2"_L1, "Brightrun Twin - 2"_L1)},
    {TORV_DEVICE_VX48G2, "VX48G2"_L1, A, Lighting, "VX48G2"_L1,
     "Brightrun Zenith Neo"_L1, usbBox({"b10c"_L1})},
    {TORV_DEVICE_VX19, "VX19"_L1, A, Lighting, "VX19"_L1,
     "Brightrun Vista Neo"_L1, usbOnly("b105"_L1)},
    {TORV_DEVICE_VX17, "VX17"_L1, A, NoExtra, "VX17"_L1,
     "Echovane Clear"_L1, usbOnly("b104"_L1)},
    {TORV_DEVICE_VX83, "VX83"_L1, B, NoExtra, "VX83"_L1,
     "Halvard"_L1, usbBox({"b101"_L1})},
    {TORV_DEVICE_VX83V2, "VX83V2"_L1, B, NoExtra, "VX83"_L1,
     ""_L1, usbBox({"b109"_L1})},
    {TORV_DEVICE_VX85, "VX85"_L1, A, NoExtra, "VX85"_L1,
     ""_L1, usbBox({"b102"_L1})},
    {TORV_DEVICE_VX64PRO, "VX64PRO"_L1, B, NoExtra, "VX64PRO"_L1,
     "Sorrel VX64Pro"_L1, usbBox({"b110"_L1})},
    {TORV_DEVICE_VX64, "VX64"_L1, B, NoExtra, "VX64"_L1,
     "Kelpa VX64"_L1, serialConsole("b10f"_L1)},
    {TORV_DEVICE_VX29, "VX29"_L1, B, NoExtra, "VX29"_L1,
     "VX29 Quenby"_L1, usbBox({"b108"_L1})},
    {TORV_DEVICE_VX48Pro, "VX48Pro"_L1, B, NoExtra, "\nVX48Pro"_L1,
     "Brightrun Crest"_L1, usbBox({"b10a"_L1})},
    {TORV_DEVICE_VX62, "VX62"_L1, B, NoExtra, "VX62"_L1,
     "Brightrun Pocket"_L1, usbBox({"b115"_L1, "b107"_L1})},
    {TORV_DEVICE_VX62G2, "VX62G2"_L1, B, NoExtra, "\nVX62G2"_L1,
     "Tidewick"_L1, usbBox({"b10e"_L1})},
    {TORV_DEVICE_VX46G2, "VX46G2"_L1, B, NoExtra, "VX46G2"_L1,
     "Brightrun Apex"_L1, usbBox({"b117"_L1})},
    {TORV_DEVICE_VX92, "VX92"_L1, A, PerfTest, "VX92"_L1,
     "Ambrel"_L1, vx92()},
    {TORV_DEVICE_NQ24, "NQ24"_L1, B, NoExtra, "NQ24"_L1,
     "Echovane Grab"_L1, usbBox({"b106"_L1})},
    {TORV_DEVICE_NQ24G2, "NQ24G2"_L1, B, NoExtra, "NQ24G2"_L1,
     "Pixforge"_L1, usbBox({"b10b"_L1})},
    {TORV_DEVICE_KM87, "KM87"_L1, Webcam, NoExtra, "KM87"_L1,
     "Torvane KM87"_L1, usbBox({"b118"_L1})},
    {TORV_DEVICE_KM89, "KM89"_L1, Webcam, NoExtra, "KM89"_L1,
     "Torvane KM89"_L1, usbBox({"b119"_L1})},
    {TORV_DEVICE_KM65, "KM65"_L1, Webcam, NoExtra, "KM65"_L1,
     "Torvane KM65"_L1, usbBox({"b114"_L1})},
    {TORV_DEVICE_KM63, "KM63"_L1, Webcam, NoExtra, "KM63"_L1,
     "Echovane Lens"_L1, usbBox({"b111"_L1})},
    {TORV_DEVICE_KM60P, "KM60P"_L1, Webcam, NoExtra, "KM60P"_L1,
     "Torvane KM60P"_L1, usbBox({"b10d"_L1})},
    {TORV_DEVICE_KM63R, "KM63R"_L1, Webcam, NoExtra, "KM63D (R)"_L1,
     "Torvane KM63D (R)"_L1, usbBox({"b112"_L1})},
    {TORV_DEVICE_KM63L, "KM63L"_L1, Webcam, NoExtra, "KM63D (L)"_L1,
     "Torvane KM63D (L)"_L1, usbBox({"b113"_L1})},
    {TORV_DEVICE_VX27, "VX27"_L1, B, NoExtra, "VX27"_L1,
     "Brightrun Travel"_L1, usbBox({"b116"_L1})},
    {TORV_DEVICE_HZ40, "HZ40"_L1, Mic, NoExtra, "                        HZ40"_L1,
     "HZ40 USB Microphone"_L1, microphone("Torvane"_L1, "HZ40"_L1, "HZ40"_L1)},
    {TORV_DEVICE_HZ45, "HZ45"_L1, Mic, NoExtra, "                        HZ45"_L1,
     "Echovane Voice Duo"_L1, microphone("Echovane Voice"_L1, "Duo"_L1, "Voice Duo"_L1)},
    {TORV_DEVICE_HZ40G2, "HZ40G2"_L1, Mic, NoExtra, "                                 HZ40G2"_L1,
     "Plumora go HZ40G2"_L1, microphone("Plumora"_L1, "HZ40G2"_L1, "HZ40G2"_L1)},
};

}  // namespace

bool TorvIdentity::namedBy(const QString& text) const
{
    return !productId.isEmpty() && text.contains(kVendorId) && text.contains(productId);
}

const QList<TorvModel>& torvModelTable()
{
    return kModels;
}

const TorvModel* findTorvModel(int type)
{
    if (type < 0 || type >= kModels.size()) {
        qCWarning(lcServices) << "No model with type" << type;
        return nullptr;
    }
    return &kModels.at(type);
}
