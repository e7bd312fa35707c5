/*
 * Holds the table of what differs between the family's members, one row per device type, and the
 * small lookups that derive values from a row. The table is built once, on the first call of
 * rows(), and shared afterwards; a page gets its row through of() and keeps a reference to it.
 * Device keys and button names come from the model table through model(), so a row repeats only
 * what that table does not give.
 */
#include "pages/settings/GroupBSettingsRow.h"

#include "OrdwellVersion.h"
#include "online/SoftwareInfoApi.h"
#include "services/TorvModelTable.h"

namespace {

using Row = GroupBSettingsRow;
using Form = Row::Form;
using Key = Row::Key;
using Label = Row::VersionLabel;
using Reread = Row::VersionReread;
using Sent = Row::SentVersion;
using Feedback = Row::FeedbackVersion;
using Api = SoftwareInfoApi;

// These two fill deviceSignals, the one flag that stands directly in a row.
constexpr bool Yes = true;
constexpr bool No = false;

// The values follow the field order of Geometry, and swapped integers would still compile. The
// sections must not overlap: here help starts at 630 and is 396 high, so it ends at 1026, above
// the consent section at 1040. Changing one height means moving what lies below it.
constexpr Row::Geometry kFull{1183, 630, 396, 1040, 1140, 79, 73, false};
constexpr Row::Geometry kFullVX29{1170, 630, 380, 1040, 1130, 79, 75, true};
constexpr Row::Geometry kFullNQ24G2{1183, 630, 396, 1040, 1140, 70, 73, false};
constexpr Row::Geometry kReduced{970, 630, 170, 830, 930, 79, 73, false};
constexpr Row::Geometry kReducedVX46G2{970, 635, 170, 835, 930, 79, 73, false};
// A troubleHeight of 0 has to go with a form for which hasCompatibility() is false.
constexpr Row::Geometry kWithoutCompatibility{870, 535, 170, 735, 830, 79, 0, false};
constexpr Row::Geometry kWithoutCompatibilityVX27{860, 525, 170, 720, 810, 79, 0, false};
constexpr Row::Geometry kApplicationUpdate{630, 313, 164, 502, 593, 79, 0, false};

// The rows are positional too, so a new field in the middle of the struct shifts each value after
// it. A row that ends at its geometry leaves keyOverride null.
QList<Row> makeRows()
{
    QList<Row> rows = {
        {TORV_DEVICE_VX48Pro, "WidgetVX48ProSettings", Form::Full, Key::MatchedPath, Label::ApMainSub, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX48Pro, "VX48Pro", Feedback::Label, Yes, kFull},
        {TORV_DEVICE_VX62G2, "WidgetVX62G2Settings", Form::Full, Key::MatchedPath, Label::ApMainSub, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX62G2, "VX62G2", Feedback::Label, Yes, kFull},
        // The VX83V2 reports as the VX83 in the feedback form.
        {TORV_DEVICE_VX83V2, "WidgetVX83V2Settings", Form::Full, Key::MatchedPathCut, Label::ApMainSub, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX83V2, "VX83", Feedback::Label, Yes, kFull},
        {TORV_DEVICE_VX29, "WidgetVX29Settings", Form::Full, Key::MatchedPathCut, Label::ApMainSubThird, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX29, "VX29", Feedback::Label, Yes, kFullVX29},
        {TORV_DEVICE_VX83, "WidgetVX83Settings", Form::Full, Key::MatchedPathCut, Label::ApMainSubThird, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX83, "VX83", Feedback::Stored, Yes, kFull},
        {TORV_DEVICE_NQ24G2, "WidgetNQ24G2Settings", Form::Full, Key::MatchedPathCut, Label::ApMain, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_NQ24G2, "NQ24G2", Feedback::Stored, Yes, kFullNQ24G2},
        {TORV_DEVICE_VX46G2, "WidgetVX46G2Settings", Form::Reduced, Key::MatchedPath, Label::ApSub, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX46G2, "VX46G2", Feedback::Stored, No, kReducedVX46G2},
        // The VX48 has no recording, but its compatibility dialog re-attaches the device.
        {TORV_DEVICE_VX48, "WidgetVX48Settings", Form::Reduced, Key::MatchedPath, Label::ApMainSubThird, Reread::None,
         Sent::Cleaned, &Api::getLatestFW_VX48, "VX48", Feedback::Stored, Yes, kReduced},
        {TORV_DEVICE_VX62, "WidgetVX62Settings", Form::ReducedWithoutCompatibility, Key::ModelKey, Label::ApMain,
         Reread::None, Sent::Cleaned, &Api::getLatestFW_VX62, "VX62", Feedback::Stored, No, kWithoutCompatibility,
         // One key for both product ids of the VX62 (b115, b107).
         "vid_d7e3&pid_b1"},
        {TORV_DEVICE_NQ24, "WidgetNQ24Settings", Form::ReducedWithoutCompatibility, Key::ModelKey, Label::Ap,
         Reread::None, Sent::Cleaned, &Api::getLatestFW_NQ24, "NQ24", Feedback::Stored, No, kWithoutCompatibility},
        {TORV_DEVICE_VX27, "WidgetVX27Settings", Form::ReducedWithoutCompatibility, Key::ModelKey, Label::ApMain,
         Reread::OnceWhenZeros, Sent::Cleaned, &Api::getLatestFW_VX27, "VX27", Feedback::Stored, No,
         kWithoutCompatibilityVX27},
        {TORV_DEVICE_VX64PRO, "WidgetVX64PROSettings", Form::ApplicationUpdate, Key::ModelKey, Label::ApWithoutBlanks,
         Reread::EveryPeriodContains, Sent::Cleaned, &Api::getLatestFW_VX64PRO, "VX64PRO", Feedback::Stored, No,
         kApplicationUpdate},
        {TORV_DEVICE_VX64, "WidgetVX64Settings", Form::ApplicationUpdate, Key::ModelKey, Label::ApWithoutBlanks,
         Reread::EveryPeriodEquals, Sent::AsStored, &Api::getLatestFW_VX64, "VX64", Feedback::Stored, No,
         kApplicationUpdate},
    };
    return rows;
}

} // namespace

QString GroupBSettingsRow::applicationVersion()
{
    return QString::fromLatin1(kOrdwellVersion);
}

// The model table must hold the row's type, because the lookup result is dereferenced directly.
const TorvModel& GroupBSettingsRow::model() const
{
    return *findTorvModel(type);
}

// Null, not emptiness, decides: any override that is set replaces the model's controller key.
QString GroupBSettingsRow::deviceKey() const
{
    return keyOverride ? QString::fromLatin1(keyOverride) : model().identity.controllerKey;
}

// Uses the model table's key rather than feedbackModel, which can name another model.
QString GroupBSettingsRow::updateButtonName() const
{
    return QStringLiteral("btn%1FWUpdate").arg(model().key);
}

bool GroupBSettingsRow::unread(const QString& apVersion) const
{
    const QString zeros = QStringLiteral("0.0.0");
    switch (reread) {
    case VersionReread::None:
        return false;
    case VersionReread::OnceWhenZeros:
        // An empty version counts as read here, unlike in the periodic modes.
        return apVersion.contains(zeros);
    case VersionReread::EveryPeriodContains:
        return apVersion.isEmpty() || apVersion.contains(zeros);
    case VersionReread::EveryPeriodEquals:
        return apVersion.isEmpty() || apVersion == zeros;
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one is not handled.
    return false;
}

// The list is const and never rebuilt, so references to its rows stay valid while the pages live.
const QList<GroupBSettingsRow>& GroupBSettingsRow::rows()
{
    // Built on first use: the rows read the model table.
    static const QList<GroupBSettingsRow> rows = makeRows();
    return rows;
}

const GroupBSettingsRow& GroupBSettingsRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(rows(), type, "group B settings page");
}
