#include "pages/settings/SettingsPageRow.h"

#include "online/SoftwareInfoApi.h"
#include "pages/settings/BoxRecordingRows.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "services/TorvModelTable.h"

#include <QStringList>

namespace {

using Row = SettingsPageRow;
using Form = Row::Form;
using Label = Row::VersionLabel;
using Geometry = Row::Geometry;
using Key = PageDevice::KeyAfterOpen;
using After = CompatibilityLauncherRow::AfterWrite;
using Launcher = CompatibilityLauncher;
using Api = SoftwareInfoApi;

// The dialog's start of a write lets the list ignore the re-enumeration; after it the page
// takes a fresh controller and tells the window the device is back.
CompatibilityLauncherRow announcing(const char* firmwareFloor = nullptr)
{
    return {&Launcher::relayingDialog, firmwareFloor, After::ReacquireAndAnnounce, false};
}

// The VX92's page tells the window nothing: it only takes a fresh controller after a write.
CompatibilityLauncherRow reacquiring()
{
    return {&Launcher::quietDialog, nullptr, After::Reacquire, false};
}

// A dialog that never reports a write.
CompatibilityLauncherRow quiet(const char* firmwareFloor = nullptr)
{
    return {&Launcher::quietDialog, firmwareFloor, After::Nothing, false};
}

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

// What every form places: the column's height, the help section (0: its height as the form
// has it), the consent section, the rights notice and the FAQ button (0: where the form has it).
constexpr Geometry column(int contentHeight, int help, int helpHeight, int uec, int copyRight, int faqY)
{
    Geometry geometry;
    geometry.contentHeight = contentHeight;
    geometry.helpY = help;
    geometry.helpHeight = helpHeight;
    geometry.uecY = uec;
    geometry.copyRightY = copyRight;
    geometry.faqY = faqY;
    return geometry;
}

// The group A form's column: the device section's height (0: none), the compatibility section's
// place and the feedback button's.
constexpr Geometry captureColumn(int contentHeight, int deviceInfoHeight, int trouble, int help, int helpHeight,
                                 int uec, int copyRight, int faqY, int feedbackY)
{
    Geometry geometry = column(contentHeight, help, helpHeight, uec, copyRight, faqY);
    geometry.deviceInfoHeight = deviceInfoHeight;
    geometry.troubleY = trouble;
    geometry.feedbackY = feedbackY;
    return geometry;
}

// The group B forms' column: the compatibility section's height (0: the form has none).
constexpr Geometry boxColumn(int contentHeight, int help, int helpHeight, int uec, int copyRight, int faqY,
                             int troubleHeight, bool faqTextFullWidth = false)
{
    Geometry geometry = column(contentHeight, help, helpHeight, uec, copyRight, faqY);
    geometry.troubleHeight = troubleHeight;
    geometry.faqTextFullWidth = faqTextFullWidth;
    return geometry;
}

// The webcam form's column, with or without the firmware button: the hardware section's height.
constexpr Geometry webcamColumn(int hardwareHeight, int help, int uec, int copyRight, int contentHeight)
{
    Geometry geometry = column(contentHeight, help, 0, uec, copyRight, 0);
    geometry.hardwareHeight = hardwareHeight;
    return geometry;
}

// Group A. The USB boxes: the reference column.
constexpr Geometry kBox = captureColumn(1183, 0, 525, 630, 396, 1040, 1140, 70, 343);
constexpr Geometry kBoxLowFaq = captureColumn(1183, 0, 525, 630, 396, 1040, 1140, 79, 343);
constexpr Geometry kVX17 = captureColumn(1276, 73, 628, 730, 396, 1131, 1230, 79, 343);
constexpr Geometry kVX19 = captureColumn(1300, 97, 650, 755, 396, 1155, 1260, 79, 343);
constexpr Geometry kVX19FastLink = captureColumn(1178, 0, 535, 638, 396, 1039, 1138, 79, 343);
// The cards without a recording box: a short help section.
constexpr Geometry kTwin = captureColumn(970, 0, 525, 630, 170, 830, 930, 79, 136);
constexpr Geometry kVX18 = captureColumn(1068, 73, 623, 728, 170, 928, 1028, 79, 136);

// Group B.
constexpr Geometry kFull = boxColumn(1183, 630, 396, 1040, 1140, 79, 73);
constexpr Geometry kFullVX29 = boxColumn(1170, 630, 380, 1040, 1130, 79, 75, true);
constexpr Geometry kFullNQ24G2 = boxColumn(1183, 630, 396, 1040, 1140, 70, 73);
constexpr Geometry kReduced = boxColumn(970, 630, 170, 830, 930, 79, 73);
constexpr Geometry kReducedVX46G2 = boxColumn(970, 635, 170, 835, 930, 79, 73);
constexpr Geometry kWithoutCompatibility = boxColumn(870, 535, 170, 735, 830, 79, 0);
constexpr Geometry kWithoutCompatibilityVX27 = boxColumn(860, 525, 170, 720, 810, 79, 0);
constexpr Geometry kApplicationUpdate = boxColumn(630, 313, 164, 502, 593, 79, 0);

// The webcams and microphones.
constexpr Geometry kWithFirmwareUpdate = webcamColumn(115, 525, 720, 810, 860);
constexpr Geometry kWithoutFirmwareUpdate = webcamColumn(81, 479, 676, 766, 816);

// A group A model: its device signals go out, its key stays whole after an open.
Row capture(TORV_DEVICE_TYPE type, const char* pageClass, Row::FirmwareQuery query, Label label,
            CompatibilityLauncherRow launcher, const Geometry& geometry)
{
    Row row{type, pageClass, Form::Capture};
    row.firmwareQuery = query;
    row.versionLabel = label;
    row.launcher = launcher;
    row.geometry = geometry;
    row.deviceSignals = true;
    return row;
}

Row vx48g2()
{
    Row row = capture(TORV_DEVICE_VX48G2, "WidgetVX48G2Settings", &Api::getLatestFW_VX48G2, Label::ApMainSubWithThird,
                      announcing("1.0.6.7"), kBox);
    row.recording = singlePort(TORV_DEVICE_VX48G2);
    return row;
}

Row vx85()
{
    Row row = capture(TORV_DEVICE_VX85, "WidgetVX85Settings", &Api::getLatestFW_VX85, Label::ApMainSubThird,
                      announcing(), kBoxLowFaq);
    row.keyAfterOpen = Key::CutAtInterfaceClass;
    row.recording = singlePort(TORV_DEVICE_VX85);
    return row;
}

Row vx17()
{
    Row row = capture(TORV_DEVICE_VX17, "WidgetVX17Settings", &Api::getLatestFW_VX17, Label::ApMain,
                      announcing(), kVX17);
    row.labelAfterRetranslate = Row::LabelAfterRetranslate::Version;
    row.pcieLink = Row::PcieLink::Dialog;
    row.recording = vx17Port();
    return row;
}

Row vx19()
{
    Row row = capture(TORV_DEVICE_VX19, "WidgetVX19Settings", &Api::getLatestFW_VX19, Label::ApMainSubThird,
                      announcing(), kVX19);
    row.pcieLink = Row::PcieLink::Inline;
    row.withoutLinkSection = kVX19FastLink;
    row.recording = readOnlyPort(TORV_DEVICE_VX19);
    return row;
}

Row vx18()
{
    Row row = capture(TORV_DEVICE_VX18, "WidgetVX18Settings", &Api::getLatestFW_VX18, Label::Driver,
                      announcing(), kVX18);
    row.pcieLink = Row::PcieLink::Dialog;
    return row;
}

// The VX92's page keeps its device signals to itself.
Row vx92()
{
    Row row = capture(TORV_DEVICE_VX92, "WidgetVX92Settings", &Api::getLatestFW_VX92, Label::ApMainThirdTwice,
                      reacquiring(), kBox);
    row.recording = vx92Ports();
    row.deviceSignals = false;
    return row;
}

// A group B model; the recording comes by model from its own table.
Row box(TORV_DEVICE_TYPE type, const char* pageClass, Form form, Key key, Label label, Row::FirmwareQuery query,
        const Geometry& geometry)
{
    Row row{type, pageClass, form};
    row.keyAfterOpen = key;
    row.versionLabel = label;
    row.firmwareQuery = query;
    row.geometry = geometry;
    row.recording = BoxRecordingRows::of(type);
    return row;
}

// A box whose device signals go out; the feedback form gets the label as the firmware version
// where the row says so.
Row relayingBox(TORV_DEVICE_TYPE type, const char* pageClass, Form form, Key key, Label label,
                Row::FirmwareQuery query, const Geometry& geometry, CompatibilityLauncherRow launcher,
                Row::FeedbackVersion feedback = Row::FeedbackVersion::Version)
{
    Row row = box(type, pageClass, form, key, label, query, geometry);
    row.launcher = launcher;
    row.feedbackVersion = feedback;
    row.deviceSignals = true;
    return row;
}

// The controller is taken once more after every run of the dialog, whatever it ended with.
Row vx48pro()
{
    Row row = relayingBox(TORV_DEVICE_VX48Pro, "WidgetVX48ProSettings", Form::Full, Key::WholePath, Label::ApMainSub,
                          &Api::getLatestFW_VX48Pro, kFull, announcing(), Row::FeedbackVersion::Label);
    row.launcher->reacquireAfterEveryRun = true;
    return row;
}

// The VX83V2 reports as the VX83 in the feedback form.
Row vx83v2()
{
    Row row = relayingBox(TORV_DEVICE_VX83V2, "WidgetVX83V2Settings", Form::Full, Key::CutAtInterfaceClass,
                          Label::ApMainSub, &Api::getLatestFW_VX83V2, kFull, announcing(),
                          Row::FeedbackVersion::Label);
    row.feedbackModel = "VX83";
    return row;
}

// The VX29's dialog never reports a write and needs firmware above 1.0.0.10.
Row vx29()
{
    return relayingBox(TORV_DEVICE_VX29, "WidgetVX29Settings", Form::Full, Key::CutAtInterfaceClass,
                       Label::ApMainSubThird, &Api::getLatestFW_VX29, kFullVX29, quiet("1.0.0.10"),
                       Row::FeedbackVersion::Label);
}

// The VX46G2's dialog never reports a write; its device signals stay on the page.
Row vx46g2()
{
    Row row = box(TORV_DEVICE_VX46G2, "WidgetVX46G2Settings", Form::Reduced, Key::WholePath, Label::ApSub,
                  &Api::getLatestFW_VX46G2, kReducedVX46G2);
    row.launcher = quiet();
    return row;
}

// The members without the compatibility section ask with their model's key every time.
Row withoutCompatibility(TORV_DEVICE_TYPE type, const char* pageClass, Label label, Row::FirmwareQuery query,
                         const Geometry& geometry)
{
    return box(type, pageClass, Form::WithoutCompatibility, Key::AsGiven, label, query, geometry);
}

// One key for both product ids of the VX62 (b115, b107).
Row vx62()
{
    Row row = withoutCompatibility(TORV_DEVICE_VX62, "WidgetVX62Settings", Label::ApMain, &Api::getLatestFW_VX62,
                                   kWithoutCompatibility);
    row.keyOverride = "vid_d7e3&pid_b1";
    return row;
}

Row vx27()
{
    Row row = withoutCompatibility(TORV_DEVICE_VX27, "WidgetVX27Settings", Label::ApMain, &Api::getLatestFW_VX27,
                                   kWithoutCompatibilityVX27);
    row.reread = Row::VersionReread::OnceWhenZeros;
    return row;
}

// The members that check the application themselves re-read an unread version every period.
Row applicationUpdate(TORV_DEVICE_TYPE type, const char* pageClass, Row::VersionReread reread,
                      Row::FirmwareQuery query)
{
    Row row = box(type, pageClass, Form::ApplicationUpdate, Key::AsGiven, Label::ApWithoutBlanks, query,
                  kApplicationUpdate);
    row.reread = reread;
    row.labelAfterRetranslate = Row::LabelAfterRetranslate::Version;
    return row;
}

// The VX64 sends its version as stored and shows "N/A" for an unread one after a language change.
Row vx64()
{
    Row row = applicationUpdate(TORV_DEVICE_VX64, "WidgetVX64Settings", Row::VersionReread::EveryPeriodEquals,
                                &Api::getLatestFW_VX64);
    row.sentVersion = Row::SentVersion::AsStored;
    row.labelAfterRetranslate = Row::LabelAfterRetranslate::VersionOrNotAvailable;
    return row;
}

// A webcam or microphone: the firmware button and its badge where it checks firmware.
Row webcam(TORV_DEVICE_TYPE type, const char* pageClass, Row::Controller controller, Label label,
           Row::FirmwareQuery query = nullptr)
{
    Row row{type, pageClass, Form::Webcam};
    row.controller = controller;
    row.keyAfterOpen = Key::AsGiven;
    row.versionLabel = label;
    row.firmwareQuery = query;
    row.geometry = query ? kWithFirmwareUpdate : kWithoutFirmwareUpdate;
    return row;
}

// The camera can report an all-zero version while it is still starting up.
Row km87()
{
    Row row = webcam(TORV_DEVICE_KM87, "WidgetKM87Settings", Row::Controller::Required, Label::Ap,
                     &Api::getLatestFW_KM87);
    row.reread = Row::VersionReread::OnceWhenZeros;
    return row;
}

Row km63d(TORV_DEVICE_TYPE type, const char* pageClass, const char* feedbackModel)
{
    Row row = webcam(type, pageClass, Row::Controller::Dropped, Label::UsbVideoRelease);
    row.feedbackModel = feedbackModel;
    return row;
}

// The version is shortened to its second and fourth parts.
Row hz40g2()
{
    Row row = webcam(TORV_DEVICE_HZ40G2, "WidgetHZ40G2Settings", Row::Controller::Dropped, Label::UsbAudioRelease,
                     &Api::getLatestFW_HZ40G2);
    row.versionShape = Row::VersionShape::SecondAndFourth;
    return row;
}

QList<Row> makeRows()
{
    using Controller = Row::Controller;
    return {
        vx48g2(),
        vx85(),
        vx17(),
        vx19(),
        capture(TORV_DEVICE_VX16DUO1, "WidgetVX16DUO1Settings", &Api::getLatestFW_VX16DUO1, Label::DriverAp,
                announcing(), kTwin),
        capture(TORV_DEVICE_VX16DUO2, "WidgetVX16DUO2Settings", &Api::getLatestFW_VX16DUO1, Label::DriverAp,
                announcing(), kTwin),
        vx18(),
        vx92(),
        vx48pro(),
        relayingBox(TORV_DEVICE_VX62G2, "WidgetVX62G2Settings", Form::Full, Key::WholePath, Label::ApMainSub,
                    &Api::getLatestFW_VX62G2, kFull, announcing(), Row::FeedbackVersion::Label),
        vx83v2(),
        vx29(),
        relayingBox(TORV_DEVICE_VX83, "WidgetVX83Settings", Form::Full, Key::CutAtInterfaceClass,
                    Label::ApMainSubThird, &Api::getLatestFW_VX83, kFull, announcing()),
        relayingBox(TORV_DEVICE_NQ24G2, "WidgetNQ24G2Settings", Form::Full, Key::CutAtInterfaceClass, Label::ApMain,
                    &Api::getLatestFW_NQ24G2, kFullNQ24G2, announcing()),
        vx46g2(),
        // The VX48 has no recording, but its compatibility dialog re-attaches the device.
        relayingBox(TORV_DEVICE_VX48, "WidgetVX48Settings", Form::Reduced, Key::WholePath, Label::ApMainSubThird,
                    &Api::getLatestFW_VX48, kReduced, announcing()),
        vx62(),
        withoutCompatibility(TORV_DEVICE_NQ24, "WidgetNQ24Settings", Label::Ap, &Api::getLatestFW_NQ24,
                             kWithoutCompatibility),
        vx27(),
        applicationUpdate(TORV_DEVICE_VX64PRO, "WidgetVX64PROSettings", Row::VersionReread::EveryPeriodContains,
                          &Api::getLatestFW_VX64PRO),
        vx64(),
        km87(),
        webcam(TORV_DEVICE_KM65, "WidgetKM65Settings", Controller::Required, Label::UsbVideoRelease,
               &Api::getLatestFW_KM65),
        webcam(TORV_DEVICE_KM63, "WidgetKM63Settings", Controller::Dropped, Label::UsbVideoRelease),
        webcam(TORV_DEVICE_KM60P, "WidgetKM60PSettings", Controller::Dropped, Label::UsbVideoRelease),
        km63d(TORV_DEVICE_KM63R, "WidgetKM63RSettings", "KM63D (R)"),
        km63d(TORV_DEVICE_KM63L, "WidgetKM63LSettings", "KM63D (L)"),
        webcam(TORV_DEVICE_KM89, "WidgetKM89Settings", Controller::VersionOnly, Label::Ap),
        webcam(TORV_DEVICE_HZ40, "WidgetHZ40Settings", Controller::Dropped, Label::UsbAudioRelease),
        webcam(TORV_DEVICE_HZ45, "WidgetHZ45Settings", Controller::Dropped, Label::UsbAudioRelease),
        hz40g2(),
    };
}

} // namespace

const TorvModel& SettingsPageRow::model() const
{
    return *findTorvModel(type);
}

// The group B boxes speak the group A pages' words: one catalogue context for both.
const char* SettingsPageRow::familyContext() const
{
    return form == Form::Webcam ? "WidgetKM87Settings" : "WidgetVX48G2Settings";
}

QString SettingsPageRow::deviceKey() const
{
    return keyOverride ? QString::fromLatin1(keyOverride) : model().identity.controllerKey;
}

QString SettingsPageRow::updateButtonName() const
{
    return QStringLiteral("btn%1FWUpdate").arg(model().key);
}

QString SettingsPageRow::feedbackModelName() const
{
    return feedbackModel ? QString::fromLatin1(feedbackModel) : QString(model().key);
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
