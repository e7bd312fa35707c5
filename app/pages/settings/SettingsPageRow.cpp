#include "pages/settings/SettingsPageRow.h"

#include "pages/settings/CompatibilityLauncher.h"
#include "pages/settings/recording/BoxRecordingRows.h"
#include "services/TorvModelTable.h"

#include <QStringList>

namespace {

using Row = SettingsPageRow;
using Form = Row::Form;
using Controller = Row::Controller;
using Label = Row::VersionLabel;
using Reread = Row::VersionReread;
using Retranslate = Row::LabelAfterRetranslate;
using Feedback = Row::FeedbackVersion;
using FeedbackModel = Row::FeedbackModel;
using Link = Row::PcieLink;
using Geometry = Row::Geometry;
using Key = PageDevice::KeyAfterOpen;
using After = CompatibilityLauncherRow::AfterWrite;
using Launcher = CompatibilityLauncher;

// The dialog's start of a write lets the list ignore the re-enumeration; after it the page
// takes a fresh controller and tells the window the device is back.
CompatibilityLauncherRow announcing(CompatibilityLauncherRow launcher = {})
{
    launcher.openDialog = &Launcher::relayingDialog;
    launcher.afterWrite = After::ReacquireAndAnnounce;
    return launcher;
}

// A dialog that never reports a write.
CompatibilityLauncherRow quiet(CompatibilityLauncherRow launcher = {})
{
    launcher.openDialog = &Launcher::quietDialog;
    launcher.afterWrite = After::Nothing;
    return launcher;
}

// The model's log port, known by the product id of the model's row.
TroubleshootingRecordingRow singlePort(TORV_DEVICE_TYPE type)
{
    const TorvModel& model = torvModelOf(type);
    return {.modelCode = model.key,
            .deviceType = type,
            .sources = {{.productId = model.identity.usbProductId(), .failedLine = QStringLiteral("port not open")}}};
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
    const TorvModel& model = torvModelOf(TORV_DEVICE_VX92);
    TroubleshootingRecordingRow row{.modelCode = model.key,
                                    .deviceType = TORV_DEVICE_VX92,
                                    .modemLines = true,
                                    .entryLayout = TroubleshootingRecordingRow::EntryLayout::Tagged,
                                    .stateOrigin = TroubleshootingRecordingRow::StateOrigin::None,
                                    .resumeSetsDebugLevel = false,
                                    .switching = TroubleshootingRecordingRow::Switching::PerOutput,
                                    .waitMs = 15000,
                                    .emitsSignals = false,
                                    .noLogLine = QStringLiteral("m_logOut null")};
    const char* const tags[] = {"UVC C1-1", "UVC C1-2", "UVC C2-1", "UVC C2-2"};
    const char* const letters[] = {"A", "B", "C", "D"};
    for (int output = 0; output < 4; ++output) {
        const QString key = model.identity.outputKeys.value(output);
        row.sources.append({.productId = key.right(4).toUShort(nullptr, 16),
                            .tag = QString::fromUtf8(tags[output]),
                            .createsLogFile = output == 0,
                            .openedLine = QStringLiteral("%1 port is open").arg(QLatin1String(letters[output])),
                            .failedLine = QStringLiteral("%1 port not open").arg(QLatin1String(letters[output]))});
    }
    row.sources.append({.productId = 0xb120,
                        .tag = QStringLiteral("MCU"),
                        .createsLogFile = false,
                        .openedLine = QStringLiteral("MCU port is open"),
                        .failedLine = QStringLiteral("m_serialPortMcu port not open")});
    return row;
}

// Group A. The USB boxes: the reference column.
constexpr Geometry kBox = {.contentHeight = 1183,
                           .troubleY = 525,
                           .helpY = 630,
                           .helpHeight = 396,
                           .uecY = 1040,
                           .copyRightY = 1140,
                           .faqY = 70,
                           .feedbackY = 343};
constexpr Geometry kBoxLowFaq = {.contentHeight = 1183,
                                 .troubleY = 525,
                                 .helpY = 630,
                                 .helpHeight = 396,
                                 .uecY = 1040,
                                 .copyRightY = 1140,
                                 .faqY = 79,
                                 .feedbackY = 343};
constexpr Geometry kVX17 = {.contentHeight = 1276,
                            .deviceInfoHeight = 73,
                            .troubleY = 628,
                            .helpY = 730,
                            .helpHeight = 396,
                            .uecY = 1131,
                            .copyRightY = 1230,
                            .faqY = 79,
                            .feedbackY = 343};
constexpr Geometry kVX19 = {.contentHeight = 1300,
                            .deviceInfoHeight = 97,
                            .troubleY = 650,
                            .helpY = 755,
                            .helpHeight = 396,
                            .uecY = 1155,
                            .copyRightY = 1260,
                            .faqY = 79,
                            .feedbackY = 343};
constexpr Geometry kVX19FastLink = {.contentHeight = 1178,
                                    .troubleY = 535,
                                    .helpY = 638,
                                    .helpHeight = 396,
                                    .uecY = 1039,
                                    .copyRightY = 1138,
                                    .faqY = 79,
                                    .feedbackY = 343};
// The cards without a recording box: a short help section.
constexpr Geometry kTwin = {.contentHeight = 970,
                            .troubleY = 525,
                            .helpY = 630,
                            .helpHeight = 170,
                            .uecY = 830,
                            .copyRightY = 930,
                            .faqY = 79,
                            .feedbackY = 136};
constexpr Geometry kVX18 = {.contentHeight = 1068,
                            .deviceInfoHeight = 73,
                            .troubleY = 623,
                            .helpY = 728,
                            .helpHeight = 170,
                            .uecY = 928,
                            .copyRightY = 1028,
                            .faqY = 79,
                            .feedbackY = 136};

// Group B: the compatibility section's height where the form has one.
constexpr Geometry kFull = {.contentHeight = 1183,
                            .troubleHeight = 73,
                            .helpY = 630,
                            .helpHeight = 396,
                            .uecY = 1040,
                            .copyRightY = 1140,
                            .faqY = 79};
constexpr Geometry kFullVX29 = {.contentHeight = 1170,
                                .troubleHeight = 75,
                                .helpY = 630,
                                .helpHeight = 380,
                                .uecY = 1040,
                                .copyRightY = 1130,
                                .faqY = 79,
                                .faqTextFullWidth = true};
constexpr Geometry kFullNQ24G2 = {.contentHeight = 1183,
                                  .troubleHeight = 73,
                                  .helpY = 630,
                                  .helpHeight = 396,
                                  .uecY = 1040,
                                  .copyRightY = 1140,
                                  .faqY = 70};
constexpr Geometry kReduced = {.contentHeight = 970,
                               .troubleHeight = 73,
                               .helpY = 630,
                               .helpHeight = 170,
                               .uecY = 830,
                               .copyRightY = 930,
                               .faqY = 79};
constexpr Geometry kReducedVX46G2 = {.contentHeight = 970,
                                     .troubleHeight = 73,
                                     .helpY = 635,
                                     .helpHeight = 170,
                                     .uecY = 835,
                                     .copyRightY = 930,
                                     .faqY = 79};
constexpr Geometry kWithoutCompatibility = {.contentHeight = 870,
                                            .helpY = 535,
                                            .helpHeight = 170,
                                            .uecY = 735,
                                            .copyRightY = 830,
                                            .faqY = 79};
constexpr Geometry kWithoutCompatibilityVX27 = {.contentHeight = 860,
                                                .helpY = 525,
                                                .helpHeight = 170,
                                                .uecY = 720,
                                                .copyRightY = 810,
                                                .faqY = 79};
constexpr Geometry kApplicationUpdate = {.contentHeight = 630,
                                         .helpY = 313,
                                         .helpHeight = 164,
                                         .uecY = 502,
                                         .copyRightY = 593,
                                         .faqY = 79};

// The webcams and microphones, with or without the firmware button: the hardware section's
// height; the help section's height and the FAQ button as the form has them.
constexpr Geometry kWithFirmwareUpdate = {.contentHeight = 860,
                                          .hardwareHeight = 115,
                                          .helpY = 525,
                                          .uecY = 720,
                                          .copyRightY = 810};
constexpr Geometry kWithoutFirmwareUpdate = {.contentHeight = 816,
                                             .hardwareHeight = 81,
                                             .helpY = 479,
                                             .uecY = 676,
                                             .copyRightY = 766};

// The twin card's two channels share one page: the card's firmware, its driver version and
// its column.
Row twinChannel(TORV_DEVICE_TYPE type)
{
    return {.type = type,
            .form = Form::Capture,
            .versionLabel = Label::DriverAp,
            .deviceSignals = true,
            .geometry = kTwin,
            .launcher = announcing()};
}

// A group B model: the recording comes by model from its own table.
Row groupB(Row row)
{
    row.recording = BoxRecordingRows::of(row.type);
    return row;
}

// The members that check the application themselves ask with their model's key every time and
// show their version without blanks.
Row applicationUpdate(Row row)
{
    row = groupB(row);
    row.keyAfterOpen = Key::AsGiven;
    row.versionLabel = Label::ApWithoutBlanks;
    row.geometry = kApplicationUpdate;
    return row;
}

// A webcam or microphone asks with its model's key every time; its column has the firmware
// button where it checks firmware.
Row webcam(Row row)
{
    row.keyAfterOpen = Key::AsGiven;
    row.geometry = row.checksFirmware() ? kWithFirmwareUpdate : kWithoutFirmwareUpdate;
    return row;
}

QList<Row> makeRows()
{
    return {
        {.type = TORV_DEVICE_VX48G2,
         .form = Form::Capture,
         .versionLabel = Label::ApMainSubWithThird,
         .deviceSignals = true,
         .geometry = kBox,
         .launcher = announcing({.firmwareFloor = "1.0.6.7"}),
         .recording = singlePort(TORV_DEVICE_VX48G2)},
        {.type = TORV_DEVICE_VX85,
         .form = Form::Capture,
         .keyAfterOpen = Key::CutAtInterfaceClass,
         .versionLabel = Label::ApMainSubThird,
         .deviceSignals = true,
         .geometry = kBoxLowFaq,
         .launcher = announcing(),
         .recording = singlePort(TORV_DEVICE_VX85)},
        {.type = TORV_DEVICE_VX17,
         .form = Form::Capture,
         .versionLabel = Label::ApMain,
         .labelAfterRetranslate = Retranslate::Version,
         .deviceSignals = true,
         .geometry = kVX17,
         .pcieLink = Link::Dialog,
         .launcher = announcing(),
         .recording = vx17Port()},
        {.type = TORV_DEVICE_VX19,
         .form = Form::Capture,
         .versionLabel = Label::ApMainSubThird,
         .deviceSignals = true,
         .geometry = kVX19,
         .pcieLink = Link::Inline,
         .withoutLinkSection = kVX19FastLink,
         .launcher = announcing(),
         .recording = readOnlyPort(TORV_DEVICE_VX19)},
        twinChannel(TORV_DEVICE_VX16DUO1),
        twinChannel(TORV_DEVICE_VX16DUO2),
        {.type = TORV_DEVICE_VX18,
         .form = Form::Capture,
         .versionLabel = Label::Driver,
         .deviceSignals = true,
         .geometry = kVX18,
         .pcieLink = Link::Dialog,
         .launcher = announcing()},
        // The VX92's page keeps its device signals to itself and tells the window nothing after
        // a write: it only takes a fresh controller.
        {.type = TORV_DEVICE_VX92,
         .form = Form::Capture,
         .versionLabel = Label::ApMainThirdTwice,
         .geometry = kBox,
         .launcher = CompatibilityLauncherRow{.openDialog = &Launcher::quietDialog, .afterWrite = After::Reacquire},
         .recording = vx92Ports()},
        groupB({.type = TORV_DEVICE_VX48Pro,
                .form = Form::Full,
                .versionLabel = Label::ApMainSub,
                .feedbackVersion = Feedback::Label,
                .deviceSignals = true,
                .geometry = kFull,
                .launcher = announcing({.reacquireAfterEveryRun = true})}),
        groupB({.type = TORV_DEVICE_VX62G2,
                .form = Form::Full,
                .versionLabel = Label::ApMainSub,
                .feedbackVersion = Feedback::Label,
                .deviceSignals = true,
                .geometry = kFull,
                .launcher = announcing()}),
        // The VX83V2 reports as its tab names it, the VX83.
        groupB({.type = TORV_DEVICE_VX83V2,
                .form = Form::Full,
                .keyAfterOpen = Key::CutAtInterfaceClass,
                .versionLabel = Label::ApMainSub,
                .feedbackModel = FeedbackModel::TabLabel,
                .feedbackVersion = Feedback::Label,
                .deviceSignals = true,
                .geometry = kFull,
                .launcher = announcing()}),
        // The VX29's dialog never reports a write and needs firmware above 1.0.0.10.
        groupB({.type = TORV_DEVICE_VX29,
                .form = Form::Full,
                .keyAfterOpen = Key::CutAtInterfaceClass,
                .versionLabel = Label::ApMainSubThird,
                .feedbackVersion = Feedback::Label,
                .deviceSignals = true,
                .geometry = kFullVX29,
                .launcher = quiet({.firmwareFloor = "1.0.0.10"})}),
        groupB({.type = TORV_DEVICE_VX83,
                .form = Form::Full,
                .keyAfterOpen = Key::CutAtInterfaceClass,
                .versionLabel = Label::ApMainSubThird,
                .deviceSignals = true,
                .geometry = kFull,
                .launcher = announcing()}),
        groupB({.type = TORV_DEVICE_NQ24G2,
                .form = Form::Full,
                .keyAfterOpen = Key::CutAtInterfaceClass,
                .versionLabel = Label::ApMain,
                .deviceSignals = true,
                .geometry = kFullNQ24G2,
                .launcher = announcing()}),
        // The VX46G2's dialog never reports a write; its device signals stay on the page.
        groupB({.type = TORV_DEVICE_VX46G2,
                .form = Form::Reduced,
                .versionLabel = Label::ApSub,
                .geometry = kReducedVX46G2,
                .launcher = quiet()}),
        // The VX48 has no recording, but its compatibility dialog re-attaches the device.
        groupB({.type = TORV_DEVICE_VX48,
                .form = Form::Reduced,
                .versionLabel = Label::ApMainSubThird,
                .deviceSignals = true,
                .geometry = kReduced,
                .launcher = announcing()}),
        // The members without the compatibility section ask with their model's key every time.
        groupB({.type = TORV_DEVICE_VX62,
                .form = Form::WithoutCompatibility,
                .keyAfterOpen = Key::AsGiven,
                .versionLabel = Label::ApMain,
                .geometry = kWithoutCompatibility}),
        groupB({.type = TORV_DEVICE_NQ24,
                .form = Form::WithoutCompatibility,
                .keyAfterOpen = Key::AsGiven,
                .versionLabel = Label::Ap,
                .geometry = kWithoutCompatibility}),
        groupB({.type = TORV_DEVICE_VX27,
                .form = Form::WithoutCompatibility,
                .keyAfterOpen = Key::AsGiven,
                .versionLabel = Label::ApMain,
                .reread = Reread::OnceWhenZeros,
                .geometry = kWithoutCompatibilityVX27}),
        // The members that check the application themselves re-read an unread version every
        // period.
        applicationUpdate({.type = TORV_DEVICE_VX64PRO,
                           .form = Form::ApplicationUpdate,
                           .reread = Reread::EveryPeriodContains,
                           .labelAfterRetranslate = Retranslate::Version}),
        // The VX64 sends its version as stored and shows "N/A" for an unread one after a
        // language change.
        applicationUpdate({.type = TORV_DEVICE_VX64,
                           .form = Form::ApplicationUpdate,
                           .reread = Reread::EveryPeriodEquals,
                           .labelAfterRetranslate = Retranslate::VersionOrNotAvailable,
                           .sentVersion = Row::SentVersion::AsStored}),
        // The camera can report an all-zero version while it is still starting up.
        webcam({.type = TORV_DEVICE_KM87,
                .form = Form::Webcam,
                .versionLabel = Label::Ap,
                .reread = Reread::OnceWhenZeros}),
        webcam({.type = TORV_DEVICE_KM65,
                .form = Form::Webcam,
                .versionLabel = Label::UsbVideoRelease}),
        webcam({.type = TORV_DEVICE_KM63,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbVideoRelease}),
        webcam({.type = TORV_DEVICE_KM60P,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbVideoRelease}),
        // The two halves of the KM63D report as their tabs name them.
        webcam({.type = TORV_DEVICE_KM63R,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbVideoRelease,
                .feedbackModel = FeedbackModel::TabLabel}),
        webcam({.type = TORV_DEVICE_KM63L,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbVideoRelease,
                .feedbackModel = FeedbackModel::TabLabel}),
        webcam({.type = TORV_DEVICE_KM89,
                .form = Form::Webcam,
                .controller = Controller::VersionOnly,
                .versionLabel = Label::Ap}),
        webcam({.type = TORV_DEVICE_HZ40,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbAudioRelease}),
        webcam({.type = TORV_DEVICE_HZ45,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbAudioRelease}),
        // The version is shortened to its second and fourth parts.
        webcam({.type = TORV_DEVICE_HZ40G2,
                .form = Form::Webcam,
                .controller = Controller::Dropped,
                .versionLabel = Label::UsbAudioRelease,
                .versionShape = Row::VersionShape::SecondAndFourth}),
    };
}

} // namespace

const TorvModel& SettingsPageRow::model() const
{
    return torvModelOf(type);
}

// The group B boxes speak the group A pages' words: one catalogue context for both.
const char* SettingsPageRow::familyContext() const
{
    return form == Form::Webcam ? "WidgetKM87Settings" : "WidgetVX48G2Settings";
}

// No class for a value without its model row: the factory builds nothing.
QByteArray SettingsPageRow::pageClass() const
{
    return fromTorvModel(type, &TorvModel::settingsPageClass);
}

QString SettingsPageRow::deviceKey() const
{
    return model().identity.pageLookupKey();
}

QString SettingsPageRow::updateButtonName() const
{
    return QStringLiteral("btn%1FWUpdate").arg(model().key);
}

QString SettingsPageRow::feedbackModelName() const
{
    return QString(feedbackModel == FeedbackModel::TabLabel ? model().tabLabel : model().key);
}

bool SettingsPageRow::readsDriverVersion() const
{
    return versionLabel == VersionLabel::DriverAp || versionLabel == VersionLabel::Driver;
}

bool SettingsPageRow::rereadsEveryPeriod() const
{
    return reread == VersionReread::EveryPeriodContains || reread == VersionReread::EveryPeriodEquals;
}

bool SettingsPageRow::unread(const QString& version) const
{
    const QString zeros = QStringLiteral("0.0.0");
    switch (reread) {
    case VersionReread::None:
        return false;
    case VersionReread::OnceWhenZeros:
        return version.contains(zeros);
    case VersionReread::EveryPeriodContains:
        return version.isEmpty() || version.contains(zeros);
    case VersionReread::EveryPeriodEquals:
        return version.isEmpty() || version == zeros;
    }
    return false;
}

QString SettingsPageRow::shownVersion(const QString& read) const
{
    const QStringList parts = read.split(QLatin1Char('.'));
    if (versionShape == VersionShape::AsRead || parts.size() <= 3)
        return read;
    // A part that is no number (or out of range) reads as 0.
    return QStringLiteral("%1.%2").arg(parts[1].toInt()).arg(parts[3].toInt());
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
