#include "services/TorvModelTable.h"

#include "services/ServiceLog.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr TorvPageFamily A = TorvPageFamily::CaptureGroupA;
constexpr TorvPageFamily B = TorvPageFamily::CaptureGroupB;
constexpr TorvPageFamily Webcam = TorvPageFamily::Webcam;
constexpr TorvPageFamily Mic = TorvPageFamily::Microphone;
constexpr TorvExtraPage Lighting = TorvExtraPage::Lighting;
constexpr TorvExtraPage PerfTest = TorvExtraPage::PerformanceTest;
constexpr TorvInfoPageSignal ExitApp = TorvInfoPageSignal::ExitApp;
constexpr TorvInfoPageSignal UsbSpeed = TorvInfoPageSignal::UsbSpeed;
constexpr TorvInfoPageSignal MultiChannel = TorvInfoPageSignal::MultiChannel;
constexpr TorvInfoPageSignal Hdcp = TorvInfoPageSignal::Hdcp;
constexpr TorvInfoPageSignal LinkMode = TorvInfoPageSignal::LinkMode;

constexpr QLatin1StringView kVendorId = "d7e3"_L1;

// The product numbers the software service keeps the firmware under: the boxes', webcams' and
// microphones' releases, or the PCIe cards' list, compared with their driver version.
constexpr FirmwareProduct firmware(const char* productId)
{
    return {productId};
}

constexpr FirmwareProduct cardFirmware(const char* productId)
{
    return {productId, FirmwareProduct::Category::PcieCards};
}

// The twin card's two channels are one card with one firmware.
constexpr FirmwareProduct kTwinCardFirmware = cardFirmware("24");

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

// The VX62 comes with either of two product ids; its pages look it up by the key both begin
// with.
TorvIdentity vx62()
{
    TorvIdentity identity = usbBox({"b115"_L1, "b107"_L1});
    identity.pageKey = usbKey("b1"_L1);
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

// The VX64 is known by its console port in the SDK's serial list; its pages open that port by
// the USB key its path holds.
TorvIdentity serialConsole(QLatin1StringView productId)
{
    TorvIdentity identity;
    identity.list = TorvDeviceList::Serial;
    identity.productId = productId;
    identity.pageKey = usbKey(productId);
    return identity;
}

// A model's device-information page is connected to the device list for the signals it names.
// The VX48G2 and VX85 pages never raise notifyChangedUsbSpeed (their USB transfer speed section
// stays hidden), nor the VX46G2 page notifyHdcpChanged (the list treats the reconnection after an
// HDCP change as a hot-plug); the VX85 page is wired as the VX48G2 page, less the multi-channel
// switch it lacks.
// Microphone labels are padded with spaces so that the short name sits centred under the
// tab's picture; the two-line labels start with a line break for the same reason.
const QList<TorvModel> kModelRows = {
    {.type = TORV_DEVICE_VX48, .key = "VX48"_L1, .pageFamily = B,
     .productName = "Brightrun Zenith"_L1, .identity = usbBox({"b103"_L1}), .recognitionRule = 12,
     .firmwareProduct = firmware("2")},
    {.type = TORV_DEVICE_VX18, .key = "VX18"_L1, .pageFamily = A, .extraPage = Lighting,
     .productName = "Brightrun Vista"_L1, .identity = pciCard("ven_e4b2&dev_b11e"_L1), .recognitionRule = 18,
     .firmwareProduct = cardFirmware("1")},
    {.type = TORV_DEVICE_VX16DUO1, .key = "VX16DUO1"_L1, .pageFamily = A, .extraPage = Lighting,
     .tabLabel = "VX16D-1"_L1, .productName = "Brightrun Twin - 1"_L1,
     .identity = pciCard("subsys_b11fe4b2"_L1, "Brightrun Twin - 1"_L1), .recognitionRule = 15,
     .firmwareProduct = kTwinCardFirmware},
    {.type = TORV_DEVICE_VX16DUO2, .key = "VX16DUO2"_L1, .pageFamily = A, .extraPage = Lighting,
     .tabLabel = "VX16D-2"_L1, .productName = "Brightrun Twin - 2"_L1,
     .identity = pciCard("subsys_b11fe4b2"_L1, "Brightrun Twin - 2"_L1), .recognitionRule = 16,
     .firmwareProduct = kTwinCardFirmware},
    {.type = TORV_DEVICE_VX48G2, .key = "VX48G2"_L1, .pageFamily = A, .extraPage = Lighting,
     .productName = "Brightrun Zenith Neo"_L1, .identity = usbBox({"b10c"_L1}), .recognitionRule = 13,
     .firmwareProduct = firmware("43"),
     .infoPageSignals = {ExitApp, UsbSpeed, MultiChannel}, .extraPageCdcState = true},
    {.type = TORV_DEVICE_VX19, .key = "VX19"_L1, .pageFamily = A, .extraPage = Lighting,
     .productName = "Brightrun Vista Neo"_L1, .identity = usbOnly("b105"_L1), .recognitionRule = 19,
     .firmwareProduct = firmware("45")},
    {.type = TORV_DEVICE_VX17, .key = "VX17"_L1, .pageFamily = A,
     .productName = "Echovane Clear"_L1, .identity = usbOnly("b104"_L1), .recognitionRule = 17,
     .firmwareProduct = firmware("44")},
    {.type = TORV_DEVICE_VX83, .key = "VX83"_L1, .pageFamily = B,
     .productName = "Halvard"_L1, .identity = usbBox({"b101"_L1}), .recognitionRule = 8,
     .firmwareProduct = firmware("49")},
    {.type = TORV_DEVICE_VX83V2, .key = "VX83V2"_L1, .pageFamily = B,
     .code = "VX83"_L1, .identity = usbBox({"b109"_L1}), .recognitionRule = 9, .firmwareProduct = firmware("56")},
    {.type = TORV_DEVICE_VX85, .key = "VX85"_L1, .pageFamily = A,
     .identity = usbBox({"b102"_L1}), .recognitionRule = 10,
     .firmwareProduct = firmware("48"), .infoPageSignals = {ExitApp, UsbSpeed}},
    {.type = TORV_DEVICE_VX64PRO, .key = "VX64PRO"_L1, .pageFamily = B,
     .productName = "Sorrel VX64Pro"_L1, .identity = usbBox({"b110"_L1}), .recognitionRule = 5,
     .firmwareProduct = firmware("53")},
    {.type = TORV_DEVICE_VX64, .key = "VX64"_L1, .pageFamily = B,
     .productName = "Kelpa VX64"_L1, .identity = serialConsole("b10f"_L1), .firmwareProduct = firmware("52")},
    {.type = TORV_DEVICE_VX29, .key = "VX29"_L1, .pageFamily = B,
     .productName = "VX29 Quenby"_L1, .identity = usbBox({"b108"_L1}), .recognitionRule = 7,
     .firmwareProduct = firmware("50")},
    {.type = TORV_DEVICE_VX48Pro, .key = "VX48Pro"_L1, .pageFamily = B,
     .tabLabel = "\nVX48Pro"_L1, .productName = "Brightrun Crest"_L1,
     .identity = usbBox({"b10a"_L1}), .recognitionRule = 14, .firmwareProduct = firmware("54"),
     .infoPageSignals = {MultiChannel}},
    {.type = TORV_DEVICE_VX62, .key = "VX62"_L1, .pageFamily = B,
     .productName = "Brightrun Pocket"_L1, .identity = vx62(), .recognitionRule = 3, .firmwareProduct = firmware("4")},
    {.type = TORV_DEVICE_VX62G2, .key = "VX62G2"_L1, .pageFamily = B,
     .tabLabel = "\nVX62G2"_L1, .productName = "Tidewick"_L1, .identity = usbBox({"b10e"_L1}), .recognitionRule = 4,
     .firmwareProduct = firmware("57")},
    {.type = TORV_DEVICE_VX46G2, .key = "VX46G2"_L1, .pageFamily = B,
     .productName = "Brightrun Apex"_L1, .identity = usbBox({"b117"_L1}), .recognitionRule = 11,
     .firmwareProduct = firmware("39"), .infoPageSignals = {Hdcp}},
    {.type = TORV_DEVICE_VX92, .key = "VX92"_L1, .pageFamily = A, .extraPage = PerfTest,
     .productName = "Ambrel"_L1, .identity = vx92(), .recognitionRule = 20, .firmwareProduct = firmware("59")},
    {.type = TORV_DEVICE_NQ24, .key = "NQ24"_L1, .pageFamily = B,
     .productName = "Echovane Grab"_L1, .identity = usbBox({"b106"_L1}), .recognitionRule = 1,
     .firmwareProduct = firmware("35")},
    {.type = TORV_DEVICE_NQ24G2, .key = "NQ24G2"_L1, .pageFamily = B,
     .productName = "Pixforge"_L1, .identity = usbBox({"b10b"_L1}), .recognitionRule = 2,
     .firmwareProduct = firmware("55"), .infoPageSignals = {LinkMode}},
    {.type = TORV_DEVICE_KM87, .key = "KM87"_L1, .pageFamily = Webcam,
     .productName = "Torvane KM87"_L1, .identity = usbBox({"b118"_L1}), .recognitionRule = 26,
     .firmwareProduct = firmware("28")},
    {.type = TORV_DEVICE_KM89, .key = "KM89"_L1, .pageFamily = Webcam,
     .productName = "Torvane KM89"_L1, .identity = usbBox({"b119"_L1}), .recognitionRule = 27},
    {.type = TORV_DEVICE_KM65, .key = "KM65"_L1, .pageFamily = Webcam,
     .productName = "Torvane KM65"_L1, .identity = usbBox({"b114"_L1}), .recognitionRule = 25,
     .firmwareProduct = firmware("29")},
    {.type = TORV_DEVICE_KM63, .key = "KM63"_L1, .pageFamily = Webcam,
     .productName = "Echovane Lens"_L1, .identity = usbBox({"b111"_L1}), .recognitionRule = 22},
    {.type = TORV_DEVICE_KM60P, .key = "KM60P"_L1, .pageFamily = Webcam,
     .productName = "Torvane KM60P"_L1, .identity = usbBox({"b10d"_L1}), .recognitionRule = 21},
    {.type = TORV_DEVICE_KM63R, .key = "KM63R"_L1, .pageFamily = Webcam,
     .tabLabel = "KM63D (R)"_L1, .productName = "Torvane KM63D (R)"_L1,
     .identity = usbBox({"b112"_L1}), .recognitionRule = 24},
    {.type = TORV_DEVICE_KM63L, .key = "KM63L"_L1, .pageFamily = Webcam,
     .tabLabel = "KM63D (L)"_L1, .productName = "Torvane KM63D (L)"_L1,
     .identity = usbBox({"b113"_L1}), .recognitionRule = 23},
    {.type = TORV_DEVICE_VX27, .key = "VX27"_L1, .pageFamily = B,
     .productName = "Brightrun Travel"_L1, .identity = usbBox({"b116"_L1}), .recognitionRule = 6,
     .firmwareProduct = firmware("12"), .listed = false},
    // "HZ40G2" contains "HZ40": a name that holds both brands and "HZ40G2" is an HZ40, whose rule
    // comes first.
    {.type = TORV_DEVICE_HZ40, .key = "HZ40"_L1, .pageFamily = Mic,
     .tabLabel = "                        HZ40"_L1, .productName = "HZ40 USB Microphone"_L1,
     .identity = microphone("Torvane"_L1, "HZ40"_L1, "HZ40"_L1), .recognitionRule = 1},
    {.type = TORV_DEVICE_HZ45, .key = "HZ45"_L1, .pageFamily = Mic,
     .tabLabel = "                        HZ45"_L1, .productName = "Echovane Voice Duo"_L1,
     .identity = microphone("Echovane Voice"_L1, "Duo"_L1, "Voice Duo"_L1), .recognitionRule = 3},
    {.type = TORV_DEVICE_HZ40G2, .key = "HZ40G2"_L1, .pageFamily = Mic,
     .tabLabel = "                                 HZ40G2"_L1, .productName = "Plumora go HZ40G2"_L1,
     .identity = microphone("Plumora"_L1, "HZ40G2"_L1, "HZ40G2"_L1), .recognitionRule = 2,
     .firmwareProduct = firmware("51")},
};

// A row with the code and tab label it leaves to its key.
TorvModel withKeyDefaults(TorvModel model)
{
    if (model.code.isEmpty())
        model.code = model.key;
    if (model.tabLabel.isEmpty())
        model.tabLabel = model.code;
    return model;
}

const QList<TorvModel>& models()
{
    static const QList<TorvModel> filled = [] {
        QList<TorvModel> all;
        for (const TorvModel& model : kModelRows)
            all << withKeyDefaults(model);
        return all;
    }();
    return filled;
}

// By the row's own type: a row left out must not lend a value its neighbour's row.
const TorvModel* rowOfValue(int type)
{
    return findModelRow(models(), type);
}

QString lackingRow(int type)
{
    return torvValueName(type)
           + QStringLiteral(" has no model row: each value up to TORV_DEVICE_COUNT has its row in kModelRows, "
                            "app/services/TorvModelTable.cpp");
}

// The values as their header spells them (generated from app/services/TorvDeviceType.h).
constexpr std::pair<int, const char*> kValueNames[] = {
#include "TorvDeviceValueNames.inc"
};

}  // namespace

bool TorvIdentity::namedBy(const QString& text) const
{
    return !productId.isEmpty() && text.contains(kVendorId) && text.contains(productId);
}

quint16 TorvIdentity::usbVendorId()
{
    return QString(kVendorId).toUShort(nullptr, 16);
}

quint16 TorvIdentity::usbProductId() const
{
    return productId.toUShort(nullptr, 16);
}

QByteArray TorvModel::extraPageClass() const
{
    switch (extraPage) {
    case TorvExtraPage::Lighting:
        return lightingPageClass();
    case TorvExtraPage::PerformanceTest:
        return performanceTestPageClass();
    case TorvExtraPage::None:
        break;
    }
    return {};
}

QByteArray TorvModel::className(const char* prefix, const char* suffix) const
{
    return prefix + QByteArray(key.data(), key.size()) + suffix;
}

const QList<TorvModel>& torvModelTable()
{
    return models();
}

QString torvValueName(int type)
{
    for (const auto& [value, name] : kValueNames) {
        if (value == type)
            return QStringLiteral("%1 (%2)").arg(QLatin1StringView(name)).arg(type);
    }
    return QStringLiteral("value %1").arg(type);
}

const TorvModel* findTorvModel(int type)
{
    const TorvModel* model = rowOfValue(type);
    if (!model)
        qCWarning(lcServices).noquote() << lackingRow(type);
    return model;
}

const TorvModel& torvModelOf(int type)
{
    const TorvModel* model = rowOfValue(type);
    if (!model)
        qFatal("%s", qPrintable(lackingRow(type)));
    return *model;
}
