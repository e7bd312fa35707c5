#pragma once

#include "pages/settings/CompatibilityLauncherRow.h"
#include "pages/settings/TroubleshootingRecording.h"
#include "services/TorvModel.h"

#include <QList>
#include <QString>

#include <optional>

class SoftwareInfoApi;

// How one member of the capture settings page family differs from the others.
struct SettingsPageRow {
    // Which firmware texts the hardware section shows, and how.
    enum class VersionLabel {
        ApMainSub,            // "AP (main / sub)", or "AP (main / sub / third)" when there is a third
        ApMainSubThird,       // "AP (main / sub / third)" always
        ApMain,               // "AP (main)"
        ApMainThirdTwice,     // "AP (main / third)", an empty third read a second time
        DriverAp,             // "driver (AP)"
        Driver                // the driver version alone
    };
    // What the hardware label shows after a language change.
    enum class LabelAfterRetranslate { Kept, ApAlone };
    // The card's PCI Express link section.
    enum class PcieLink {
        None,
        Dialog,  // a "Details" button opens the details dialog with freshly read values
        Inline   // the current generation and lanes in the section, shown only for slow links
    };
    // Where the page's sections sit in its scrolling column (y within the column).
    struct Geometry {
        int contentHeight;
        int deviceInfoHeight;  // 0: no device section
        int trouble;
        int help;
        int helpHeight;
        int uec;
        int copyRight;
        int faqY;
        int feedbackY;
    };

    using FirmwareQuery = void (SoftwareInfoApi::*)(QString currentVersion);

    TORV_DEVICE_TYPE type;
    const char* pageClass;       // "Widget<model>Settings": the context of the page's texts
    const char* modelText;       // log folder and file, report log, feedback, "<model> latest fw"
    bool cutKey;                 // the device key is cut at "#{" after every open
    FirmwareQuery firmwareQuery;
    const char* versionKey;      // the hardware row's label
    VersionLabel versionLabel;
    LabelAfterRetranslate labelAfterRetranslate;
    CompatibilityLauncherRow launcher;
    PcieLink pcieLink;
    // The troubleshooting log recording; none: the form has no recording box.
    std::optional<TroubleshootingRecordingRow> recording;
    Geometry geometry;
    // Inline link section only: the column once a fast link hides the section.
    Geometry withoutLinkSection{};

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetVX48G2Settings";

    const TorvModel& model() const;
    // "btn<model>FWUpdate".
    QString updateButtonName() const;

    static const QList<SettingsPageRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const SettingsPageRow& of(TORV_DEVICE_TYPE type);
};
