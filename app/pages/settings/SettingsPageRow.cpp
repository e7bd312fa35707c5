#include "pages/settings/SettingsPageRow.h"

#include "online/SoftwareInfoApi.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "services/TorvModelTable.h"

namespace {

using Key = PageDevice::KeyAfterOpen;

// The dialog's start of a write lets the list ignore the re-enumeration; after it the page
// takes a fresh controller and tells the window the device is back.
CompatibilityLauncherRow announcing(Key key, const char* firmwareFloor = nullptr)
{
    return {&CompatibilityLauncher::relayingDialog, firmwareFloor,
            CompatibilityLauncherRow::AfterWrite::ReacquireAndAnnounce, key, false};
}

// The VX92's page tells the window nothing: it only takes a fresh controller after a write.
CompatibilityLauncherRow silent(Key key)
{
    return {&CompatibilityLauncher::quietDialog, nullptr, CompatibilityLauncherRow::AfterWrite::Reacquire, key,
            false};
}

using Label = SettingsPageRow::VersionLabel;
using After = SettingsPageRow::LabelAfterRetranslate;
using Link = SettingsPageRow::PcieLink;
using Api = SoftwareInfoApi;

// The model's log port, known by the product id of the model's row.
TroubleshootingRecordingRow singlePort(TORV_DEVICE_TYPE type)
{
    const TorvModel& model = *findTorvModel(type);
    TroubleshootingRecordingRow row;
    row.modelCode = model.key;
    row.deviceType = type;
    row.sources = {{model.identity.productId.toUShort(nullptr, 16), {}, true, {}, QStringLiteral("port not open")}};
    return row;
}

// The PCIe-bridged boxes read their port only and say nothing when it does not open.
TroubleshootingRecordingRow readOnlyPort(TORV_DEVICE_TYPE type)
{
    TroubleshootingRecordingRow row = singlePort(type);
    row.openMode = QIODevice::ReadOnly;
    return row;
}

// The VX17 keeps its recording state in the settings store and switches on the controller it
// holds.
TroubleshootingRecordingRow vx17Port()
{
    TroubleshootingRecordingRow row = readOnlyPort(TORV_DEVICE_VX17);
    row.sources.first().failedLine.clear();
    row.stateOrigin = TroubleshootingRecordingRow::StateOrigin::SettingsStore;
    row.resumeSetsDebugLevel = false;
    row.reacquireBeforeSwitch = false;
    return row;
}

// The VX92: a port per USB output and the micro-controller's, all in one tagged log that the
// first output's port starts; each output switched in turn, and nobody told.
TroubleshootingRecordingRow vx92Ports()
{
    const TorvModel& model = *findTorvModel(TORV_DEVICE_VX92);
    TroubleshootingRecordingRow row;
    row.modelCode = model.key;
    row.deviceType = TORV_DEVICE_VX92;
    const char* const tags[] = {"UVC C1-1", "UVC C1-2", "UVC C2-1", "UVC C2-2"};
    const char* const letters[] = {"A", "B", "C", "D"};
    for (int output = 0; output < 4; ++output) {
        const QString key = model.identity.outputKeys.value(output);
        row.sources.append(TroubleshootingLogSource{key.right(4).toUShort(nullptr, 16), QString::fromUtf8(tags[output]), output == 0,
                            QStringLiteral("%1 port is open").arg(QLatin1String(letters[output])),
                            QStringLiteral("%1 port not open").arg(QLatin1String(letters[output]))});
    }
    row.sources.append(TroubleshootingLogSource{0xb120, QStringLiteral("MCU"), false, QStringLiteral("MCU port is open"),
                        QStringLiteral("m_serialPortMcu port not open")});
    row.modemLines = true;
    row.entryLayout = TroubleshootingRecordingRow::EntryLayout::Tagged;
    row.stateOrigin = TroubleshootingRecordingRow::StateOrigin::None;
    row.resumeSetsDebugLevel = false;
    row.switching = TroubleshootingRecordingRow::Switching::PerOutput;
    row.waitMs = 15000;
    row.emitsSignals = false;
    row.noLogLine = QStringLiteral("m_logOut null");
    return row;
}

constexpr const char* kFirmware = "LAB_FIRMWARE_VERSION";
constexpr const char* kDriver = "LAB_DRIVER_VERSION";

// The USB boxes: the reference column.
constexpr SettingsPageRow::Geometry kBox{1183, 0, 525, 630, 396, 1040, 1140, 70, 343};
constexpr SettingsPageRow::Geometry kBoxLowFaq{1183, 0, 525, 630, 396, 1040, 1140, 79, 343};
constexpr SettingsPageRow::Geometry kVX17{1276, 73, 628, 730, 396, 1131, 1230, 79, 343};
constexpr SettingsPageRow::Geometry kVX19{1300, 97, 650, 755, 396, 1155, 1260, 79, 343};
constexpr SettingsPageRow::Geometry kVX19FastLink{1178, 0, 535, 638, 396, 1039, 1138, 79, 343};
// The cards without a recording box: a short help section.
constexpr SettingsPageRow::Geometry kTwin{970, 0, 525, 630, 170, 830, 930, 79, 136};
constexpr SettingsPageRow::Geometry kVX18{1068, 73, 623, 728, 170, 928, 1028, 79, 136};

QList<SettingsPageRow> makeRows()
{
    return {
    {TORV_DEVICE_VX48G2, "WidgetVX48G2Settings", "VX48G2", false, &Api::getLatestFW_VX48G2, kFirmware,
     Label::ApMainSub, After::Kept, announcing(Key::WholePath, "1.0.6.7"), Link::None,
     singlePort(TORV_DEVICE_VX48G2), kBox},
    {TORV_DEVICE_VX85, "WidgetVX85Settings", "VX85", true, &Api::getLatestFW_VX85, kFirmware,
     Label::ApMainSubThird, After::Kept, announcing(Key::CutAtInterfaceClass), Link::None,
     singlePort(TORV_DEVICE_VX85), kBoxLowFaq},
    {TORV_DEVICE_VX17, "WidgetVX17Settings", "VX17", false, &Api::getLatestFW_VX17, kFirmware,
     Label::ApMain, After::ApAlone, announcing(Key::WholePath), Link::Dialog, vx17Port(), kVX17},
    {TORV_DEVICE_VX19, "WidgetVX19Settings", "VX19", false, &Api::getLatestFW_VX19, kFirmware,
     Label::ApMainSubThird, After::Kept, announcing(Key::WholePath), Link::Inline,
     readOnlyPort(TORV_DEVICE_VX19), kVX19, kVX19FastLink},
    {TORV_DEVICE_VX16DUO1, "WidgetVX16DUO1Settings", "VX16DUO1", false, &Api::getLatestFW_VX16DUO1, kDriver,
     Label::DriverAp, After::Kept, announcing(Key::WholePath), Link::None, std::nullopt, kTwin},
    {TORV_DEVICE_VX16DUO2, "WidgetVX16DUO2Settings", "VX16DUO2", false, &Api::getLatestFW_VX16DUO1, kDriver,
     Label::DriverAp, After::Kept, announcing(Key::WholePath), Link::None, std::nullopt, kTwin},
    {TORV_DEVICE_VX18, "WidgetVX18Settings", "VX18", false, &Api::getLatestFW_VX18, kDriver,
     Label::Driver, After::Kept, announcing(Key::WholePath), Link::Dialog, std::nullopt, kVX18},
    {TORV_DEVICE_VX92, "WidgetVX92Settings", "VX92", false, &Api::getLatestFW_VX92, kFirmware,
     Label::ApMainThirdTwice, After::Kept, silent(Key::WholePath), Link::None, vx92Ports(), kBox},
    };
}

} // namespace

const TorvModel& SettingsPageRow::model() const
{
    return *findTorvModel(type);
}

QString SettingsPageRow::updateButtonName() const
{
    return QStringLiteral("btn%1FWUpdate").arg(QLatin1String(modelText));
}

const QList<SettingsPageRow>& SettingsPageRow::rows()
{
    // Built on first use: the rows read the model table.
    static const QList<SettingsPageRow> rows = makeRows();
    return rows;
}

const SettingsPageRow& SettingsPageRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(rows(), type, "settings page");
}
