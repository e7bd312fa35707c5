#pragma once

#include "services/TorvDeviceType.h"
#include "services/TorvModel.h"

#include <QList>
#include <QString>

class SoftwareInfoApi;

// How one member of the group B settings page family differs from the others.
struct GroupBSettingsRow {
    // The four forms. Full: the recording box and the compatibility section; Reduced: neither
    // recording nor report row, with the compatibility section; ReducedWithoutCompatibility:
    // without it as well; ApplicationUpdate: the application's own update row in place of the
    // update panel, and neither recording nor compatibility.
    enum class Form { Full, Reduced, ReducedWithoutCompatibility, ApplicationUpdate };
    // What the key becomes after an open: the matched path (member), that path cut before its
    // "#{" (member, cut), or the model's key as it was (a local of the constructor).
    enum class Key { MatchedPath, MatchedPathCut, ModelKey };
    // The firmware texts of the hardware label, in order; AP alone without blanks on the
    // members that check the application themselves.
    enum class VersionLabel { ApMainSub, ApMainSubThird, ApMain, ApSub, Ap, ApWithoutBlanks };
    // When the AP version counts as unread and is read again.
    enum class VersionReread {
        None,
        OnceWhenZeros,        // contains "0.0.0": one more read 3000 ms later, label only
        EveryPeriodContains,  // empty or contains "0.0.0": every 3000 ms until read, then checked
        EveryPeriodEquals     // empty or equal to "0.0.0": likewise
    };
    // The text the firmware query sends.
    enum class SentVersion { Cleaned, AsStored };
    // Which text the feedback form gets as the firmware version.
    enum class FeedbackVersion { Label, Stored };

    // Where the sections and the help texts sit (y within the scrolling column).
    struct Geometry {
        int contentHeight;
        int help;
        int helpHeight;
        int uec;
        int copyRight;
        int faqY;
        int troubleHeight;      // 0: the form has no compatibility section
        bool faqTextFullWidth;  // the FAQ text runs from the section's left edge
    };

    using FirmwareQuery = void (SoftwareInfoApi::*)(QString currentVersion);

    TORV_DEVICE_TYPE type;
    const char* pageClass;      // "Widget<model>Settings": the context of the page's texts
    Form form;
    Key key;
    VersionLabel versionLabel;
    VersionReread reread;
    SentVersion sentVersion;
    FirmwareQuery firmwareQuery;
    const char* feedbackModel;  // the model name the feedback form receives
    FeedbackVersion feedbackVersion;
    // notifyDebugState and notifyCdcState go to the main window.
    bool deviceSignals;
    Geometry geometry;
    // The device key where it is not the model's own; null: the model's.
    const char* keyOverride = nullptr;

    // The family's texts are those of the group A settings pages: one form of words, one
    // catalogue context.
    static constexpr const char* kFamilyContext = "WidgetVX48G2Settings";
    static constexpr int kRereadDelayMs = 3000;
    // The version of this program, which the application query sends.
    static QString applicationVersion();

    const TorvModel& model() const;
    QString deviceKey() const;
    // "btn<model>FWUpdate".
    QString updateButtonName() const;
    bool hasRecording() const { return form == Form::Full; }
    bool hasCompatibility() const { return form == Form::Full || form == Form::Reduced; }
    bool checksApplication() const { return form == Form::ApplicationUpdate; }
    // The AP version still holds no real version and is read again.
    bool unread(const QString& apVersion) const;

    static const QList<GroupBSettingsRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const GroupBSettingsRow& of(TORV_DEVICE_TYPE type);
};
