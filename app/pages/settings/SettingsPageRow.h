#pragma once

#include "pages/common/PageDevice.h"
#include "pages/settings/CompatibilityLauncherRow.h"
#include "pages/settings/recording/TroubleshootingRecording.h"
#include "services/TorvModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// How one member of the settings page differs from the others: the capture models of both
// groups, the webcams and the USB microphones. The parts that only some members have (the
// compatibility launcher, the troubleshooting recording, the PCIe link section, the
// application's own update row, the version's re-read) are columns that name them or say none.
struct SettingsPageRow {
    // The form a member builds; the forms name their shared widgets alike.
    enum class Form {
        Capture,      // WidgetVX48G2Settings.ui: the group A models; the recording box and the
                      // device section stay where the row names them
        Full,         // WidgetVX48ProSettings.ui: the recording and the compatibility section
        Reduced,      // WidgetVX46G2Settings.ui: the compatibility section, no recording
        WithoutCompatibility,  // WidgetVX62Settings.ui: neither
        ApplicationUpdate,     // WidgetVX64PROSettings.ui: the application's own update row in
                               // place of the update panel, neither recording nor compatibility
        Webcam        // WidgetKM87Settings.ui; without the firmware button and its badge where
                      // the member checks no firmware, the sections below moved up
    };
    // What the page does with the controller the registry hands out for its key.
    enum class Controller {
        Required,     // kept; without it the page stops after the lookup
        VersionOnly,  // kept to read the version; everything runs without it
        Dropped       // looked up, not kept
    };
    // Which texts the hardware label shows, and which the page keeps as its firmware version
    // (the first one named). Each read goes into a text of its own.
    enum class VersionLabel {
        ApMainSubWithThird,  // "AP (main / sub)", or "AP (main / sub / third)" when there is a third
        ApMainSubThird,      // "AP (main / sub / third)" always
        ApMainSub,           // "AP (main / sub)", the third not read
        ApMain,              // "AP (main)"
        ApMainThirdTwice,    // "AP (main / third)", an empty third read a second time
        ApSub,               // "AP (sub)"
        Ap,                  // the AP version alone; empty without a controller
        ApWithoutBlanks,     // the AP version alone, without blanks
        DriverAp,            // "driver (AP)", under the driver version's label
        Driver,              // the driver version alone, under the driver version's label
        UsbVideoRelease,     // the release number of the USB device behind the video source
        UsbAudioRelease      // the same behind the audio source
    };
    enum class VersionShape {
        AsRead,
        SecondAndFourth  // "%1.%2" of the second and fourth parts, when there are more than three
    };
    // When the version counts as unread and is read again.
    enum class VersionReread {
        None,
        OnceWhenZeros,        // contains "0.0.0": read and shown once more 3000 ms later, no check
        EveryPeriodContains,  // empty or contains "0.0.0": every 3000 ms until read, then checked
        EveryPeriodEquals     // empty or equal to "0.0.0": likewise
    };
    // What the hardware label shows after a language change.
    enum class LabelAfterRetranslate {
        Kept,
        Version,                // the firmware version alone
        VersionOrNotAvailable   // the same, or "N/A" while it is empty
    };
    // The text the firmware query sends.
    enum class SentVersion { Cleaned, AsStored };
    // The model name the feedback form gets: the model's key, or the label of its tab.
    enum class FeedbackModel { Key, TabLabel };
    // Which text the feedback form gets as the firmware version.
    enum class FeedbackVersion { Version, Label };
    // The card's PCI Express link section (the group A form only).
    enum class PcieLink {
        None,
        Dialog,  // a "Details" button opens the details dialog with freshly read values
        Inline   // the current generation and lanes in the section, shown only for slow links
    };
    // Where the sections sit in the scrolling column (y within the column); 0 leaves a place or
    // a height as the form has it.
    struct Geometry {
        int contentHeight = 0;
        int hardwareHeight = 0;
        int deviceInfoHeight = 0;
        int troubleY = 0;
        int troubleHeight = 0;
        int helpY = 0;
        int helpHeight = 0;
        int uecY = 0;
        int copyRightY = 0;
        int faqY = 0;
        int feedbackY = 0;
        bool faqTextFullWidth = false;  // the FAQ text runs from the section's left edge
    };

    TORV_DEVICE_TYPE type;
    Form form;
    Controller controller = Controller::Required;
    // What the page's key keeps after each open, its own and the compatibility launcher's.
    PageDevice::KeyAfterOpen keyAfterOpen = PageDevice::KeyAfterOpen::WholePath;
    VersionLabel versionLabel = VersionLabel::ApMainSubThird;
    VersionShape versionShape = VersionShape::AsRead;
    VersionReread reread = VersionReread::None;
    LabelAfterRetranslate labelAfterRetranslate = LabelAfterRetranslate::Kept;
    SentVersion sentVersion = SentVersion::Cleaned;
    FeedbackModel feedbackModel = FeedbackModel::Key;
    FeedbackVersion feedbackVersion = FeedbackVersion::Version;
    // notifyDebugState and notifyCdcState go out to the main window.
    bool deviceSignals = false;
    Geometry geometry{};
    PcieLink pcieLink = PcieLink::None;
    // Inline link section only: the column once a fast link hides the section.
    Geometry withoutLinkSection{};
    // The compatibility launcher of btnVideoSetting; none: the form has no compatibility row.
    std::optional<CompatibilityLauncherRow> launcher{};
    // The troubleshooting log recording; none: the form has no recording box.
    std::optional<TroubleshootingRecordingRow> recording{};

    static constexpr int kRereadDelayMs = 3000;

    const TorvModel& model() const;
    // "Widget<model>Settings": the member's class, the page's object name and the context of
    // its texts.
    QByteArray pageClass() const;
    // The context of the texts the member's family shares.
    const char* familyContext() const;
    // The key the page first looks its device up by: the model identity's.
    QString deviceKey() const;
    // "btn<model>FWUpdate".
    QString updateButtonName() const;
    QString feedbackModelName() const;
    // The page checks for firmware updates where its model has a firmware product, always
    // that one; without it the form has no firmware button.
    bool checksFirmware() const { return model().firmwareProduct.has_value(); }
    const FirmwareProduct& firmwareProduct() const { return *model().firmwareProduct; }
    bool hasRecording() const { return recording.has_value(); }
    bool hasCompatibility() const { return launcher.has_value(); }
    bool checksApplication() const { return form == Form::ApplicationUpdate; }
    bool readsDriverVersion() const;
    // The version is read again every period until it holds a real version.
    bool rereadsEveryPeriod() const;
    // The version still holds no real version and is read again.
    bool unread(const QString& version) const;
    // The version as this member shows and sends it.
    QString shownVersion(const QString& read) const;

    static const QList<SettingsPageRow>& rows();
    // The row of a model; the program stops on a model the page does not hold.
    static const SettingsPageRow& of(TORV_DEVICE_TYPE type);
};
