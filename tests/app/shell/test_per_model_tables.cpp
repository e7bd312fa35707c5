/*
 * Holds the tables of per-model rows against what a model's pages need of them. For one model,
 * tablesOf() works out which tables must have a row and collects a TableRows for each; rowsIn()
 * counts the rows there and passes the one found to the lacking() overload for its type.
 * problemOf() turns a TableRows into one message or an empty string, and problemsOf() gathers the
 * messages for the test to show together. The remaining tests feed the same chain with rows spoilt
 * on purpose, build pages through the factory, and ask rows whose type has no model for their
 * names.
 */
#include "ModelSets.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/common/DevicePage.h"
#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "pages/lighting/LightingPageRow.h"
#include "pages/settings/SettingsPageRow.h"
#include "pages/settings/recording/BoxRecordingRows.h"
#include "pages/webcam-info/WebcamInfoPageRow.h"
#include "services/TorvModelTable.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/DeviceListEntryRow.h"
#include "shell/ModelPageStack.h"
#include "shell/ModelTaskbar.h"
#include "shell/ModelTaskbarRow.h"
#include "shell/PageFactory.h"

#include "SettingsFolder.h"

#include <QHash>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Counts by scanning the whole list, where a lookup hands back one row: a type entered twice gives
// 2 here, which problemOf() reports, while a lookup alone would hide it.
template <typename Row>
int rowsOf(const QList<Row>& table, TORV_DEVICE_TYPE type)
{
    return int(std::count_if(table.cbegin(), table.cend(), [type](const Row& row) { return row.type == type; }));
}

// The model must have a page stack row, since the lookup's result is dereferenced unchecked. The
// caller gets here only after problemsOf() came back empty, which proves that row exists.
QStringList pageClassesOf(const TorvModel& model)
{
    const ModelPageStack& pages = *findModelPageStack(model.type);
    QStringList classes{ModelSets::deviceInfoPageRowOf(model.type).pageClass(), pages.settingsPageClass()};
    if (model.extraPage != TorvExtraPage::None)
        classes << pages.extraPageClass();
    return classes;
}

// A place of its own in its list's recognition order: two models on one place would leave a
// composite device to the table's order.
bool hasRecognitionRuleOfItsOwn(const TorvModel& model)
{
    const QList<TorvModel>& all = torvModelTable();
    // The model is itself in the table, so a count of 1 means no other model shares its place.
    // Among Video models with the rules 1, 2 and 2, the first passes and both others are named.
    // The same number in another list does not clash, and a rule of 0 or less counts as not set.
    return model.recognitionRule > 0 && std::count_if(all.cbegin(), all.cend(), [&model](const TorvModel& other) {
        return other.identity.list == model.identity.list && other.recognitionRule == model.recognitionRule;
    }) == 1;
}

// The fields of a row that are missing, or say something other than what the rest of the row
// or the model gives: each named as the table's struct names it.
QStringList lacking(const TorvModel& model)
{
    const TorvIdentity& identity = model.identity;
    QStringList lacks;
    if (model.key.isEmpty())
        lacks << "key";
    // Trimmed only for this test: a label padded with blanks is allowed, one made of blanks alone
    // is not.
    if (model.tabLabel.trimmed().isEmpty())
        lacks << "tabLabel";
    // The list a model is found in decides which identity fields it needs: the video and audio
    // lists also need a controller key, the serial list only a product id. There is no default
    // branch, so a new list needs a case here or its fields go unchecked.
    switch (identity.list) {
    case TorvDeviceList::Video:
        if (identity.pathKeys.isEmpty())
            lacks << "identity.pathKeys";
        if (identity.controllerKey.isEmpty())
            lacks << "identity.controllerKey";
        break;
    case TorvDeviceList::Audio:
        if (identity.audioNameFragments.isEmpty())
            lacks << "identity.audioNameFragments";
        if (identity.controllerKey.isEmpty())
            lacks << "identity.controllerKey";
        break;
    case TorvDeviceList::Serial:
        if (identity.productId.isEmpty())
            lacks << "identity.productId";
        break;
    }
    // Serial models are left out, so theirs may stay unset or be shared.
    if (identity.list != TorvDeviceList::Serial && !hasRecognitionRuleOfItsOwn(model))
        lacks << "recognitionRule";
    return lacks;
}

QStringList lacking(const DeviceListEntryRow& entry)
{
    QStringList lacks;
    if (entry.code.isEmpty())
        lacks << "code";
    if (entry.normalPicture.isEmpty())
        lacks << "normalPicture";
    if (entry.selectedPicture.isEmpty())
        lacks << "selectedPicture";
    // An entry with a cell may go without a disabled picture; the other pictures are asked for
    // either way.
    if (!entry.cell && entry.disabledPicture.isEmpty())
        lacks << "disabledPicture";
    if (entry.usageName.isEmpty())
        lacks << "usageName";
    return lacks;
}

QStringList lacking(const ModelTaskbarRow& tab)
{
    QStringList lacks;
    if (tab.look.normal.isEmpty())
        lacks << "look.normal";
    if (tab.look.hover.isEmpty())
        lacks << "look.hover";
    if (tab.look.checked.isEmpty())
        lacks << "look.checked";
    return lacks;
}

QStringList lacking(const CaptureInfoPageRow& row)
{
    QStringList lacks;
    // These four fields are asked for only with an audio mixer; a row without one may leave them
    // unset.
    if (row.audioMixer) {
        if (!row.makeMixerThread)
            lacks << "makeMixerThread";
        if (!row.volumeValueText)
            lacks << "volumeValueText";
        if (row.removeDuplicateBlanks <= 0)
            lacks << "removeDuplicateBlanks";
        if (row.multiChannelNotice.isEmpty())
            lacks << "multiChannelNotice";
    }
    if (row.recording != CaptureInfoPageRow::Recording::None && !row.recordingTitle)
        lacks << "recordingTitle";
    if (row.form == CaptureInfoPageRow::Form::Controls && row.contentHeight <= 0)
        lacks << "contentHeight";
    // The negations reduce both labels to set or unset, so the test is true when exactly one of
    // them is set, and the unset one is named. With a video label and no audio label it compares
    // false with true and reports "audioLabel"; with both or neither it reports nothing.
    if (!row.videoLabel != !row.audioLabel)
        lacks << (row.videoLabel ? "audioLabel" : "videoLabel");
    return lacks;
}

QStringList lacking(const HdmiDialogRow& row)
{
    QStringList lacks;
    // The class name is worked out from the row's type, so a row moved to another model is looked
    // up under that model's dialog, as the KM87 case below shows.
    if (!HdmiDialogRegistry::find(row.dialogClass()))
        lacks << QStringLiteral("a registration of %1").arg(QLatin1String(row.dialogClass()));
    // Either flag alone is enough to call for entries; a row with neither may have an empty list.
    if ((row.burnsDescriptors || row.hdmiChangeReloads) && row.hdmiEntries.isEmpty())
        lacks << "hdmiEntries";
    using Form = HdmiDialogRow::Form;
    // Only these two forms need the firmware and the note of the mode gate.
    const bool modeDialog = row.form == Form::ModesOneTiming || row.form == Form::ModesOnly;
    if (modeDialog && !row.modeGate.firmware)
        lacks << "modeGate.firmware";
    if (modeDialog && !row.modeGate.note)
        lacks << "modeGate.note";
    if (row.mobileMode && row.scrollHeight <= 0)
        lacks << "scrollHeight";
    return lacks;
}

QStringList lacking(const LightingPageRow& row)
{
    QStringList lacks;
    if (!row.formDifferences.controlTitle)
        lacks << "formDifferences.controlTitle";
    if (!row.formDifferences.effectTitleStyle)
        lacks << "formDifferences.effectTitleStyle";
    if (row.startDelayMs <= 0)
        lacks << "startDelayMs";
    // Kept in the row's order, because rules.effects is compared with this list as a whole: the
    // same ids in another order count as a difference.
    QList<int> effects;
    for (const LightingPageRow::Effect& effect : row.effects)
        effects << effect.id;
    if (effects.isEmpty())
        lacks << "effects";
    // Speed and brightness each need exactly five values; four or six are reported alike.
    if (row.rules.speed.values.size() != 5)
        lacks << "rules.speed";
    if (row.rules.brightness.values.size() != 5)
        lacks << "rules.brightness";
    // The rules' own list of effects matters only when the rules read the effect, so a row that
    // does not read it may leave the list empty.
    if (row.rules.readsEffect && row.rules.effects != effects)
        lacks << "rules.effects";
    if (!effects.contains(row.freshEffect))
        lacks << "freshEffect";
    // Greying may only name effects the row offers. Each unknown id adds an entry of its own with
    // its number, so several can come from one row.
    for (const LightingPageRow::Greying& greying : row.greying) {
        for (int effect : greying.effects) {
            if (!effects.contains(effect))
                lacks << QStringLiteral("effects: %1 of greying").arg(effect);
        }
    }
    return lacks;
}

QStringList lacking(const WebcamInfoPageRow& row)
{
    QStringList lacks;
    if (row.minimumPageHeight <= 0)
        lacks << "minimumPageHeight";
    if (row.sections.isEmpty())
        lacks << "sections";
    if (row.advancedColumnHeight <= 0)
        lacks << "advancedColumnHeight";
    // The two lists go together by position, one top for each general control. Five controls with
    // four tops are reported as "general", whichever of the two is wrong.
    if (row.general.size() != row.basicRowTops.size())
        lacks << "general";
    if (row.advanced.isEmpty())
        lacks << "advanced";
    // Adds "widget" once for each control without one, so the word can be repeated in the message;
    // the list a control came from is not told.
    for (const QList<WebcamControl>* controls : {&row.general, &row.advanced, &row.focus}) {
        for (const WebcamControl& control : *controls) {
            if (!control.widget)
                lacks << "widget";
        }
    }
    if (row.restoreGeneral.isEmpty())
        lacks << "restoreGeneral";
    if (row.restoreAdvanced.isEmpty())
        lacks << "restoreAdvanced";
    // The focus fields are needed only when the row shows the focus section; without it they may
    // be empty.
    if (row.shows(WebcamSectionId::VideoFocus)) {
        if (row.focus.isEmpty())
            lacks << "focus";
        if (row.restoreFocus.isEmpty())
            lacks << "restoreFocus";
    }
    const bool noiseReduction = row.noiseReduction != WebcamInfoPageRow::NoiseReduction::None;
    // The setting and the section must come together, and the message names the missing side. A
    // row set to None that still shows the section reports "noiseReduction"; a row with a setting
    // but no section reports "sections: NoiseReduction".
    if (noiseReduction != row.shows(WebcamSectionId::NoiseReduction))
        lacks << (noiseReduction ? "sections: NoiseReduction" : "noiseReduction");
    if (noiseReduction && row.restoreNoiseReduction.isEmpty())
        lacks << "restoreNoiseReduction";
    if (row.focusModes == WebcamInfoPageRow::FocusModes::WithFixedFocus && !row.makeHook)
        lacks << "makeHook";
    return lacks;
}

QStringList lacking(const TroubleshootingRecordingRow& row)
{
    QStringList lacks;
    if (row.modelCode.isEmpty())
        lacks << "modelCode";
    // The emptiness test comes first because first() must not be called on an empty list. Only the
    // first source has its product id checked.
    if (row.sources.isEmpty() || row.sources.first().productId == 0)
        lacks << "sources";
    return lacks;
}

// What one table holds of one model, against what the model's pages need of it.
struct TableRows {
    // Not owned: the callers pass string literals, which outlive the struct.
    const char* table;
    bool needed;
    int rows;
    // Also empty when no row was found, so it says nothing by itself; rows tells whether there was
    // one to check.
    QStringList lacking;
};

// The check runs only on a row that was found. Without one the list stays empty and the count of 0
// carries the news. With a doubled row only the one the lookup gives is checked, and the count
// reports the doubling.
template <typename Row, typename Lacking>
TableRows rowsIn(const char* table, const QList<Row>& rows, TORV_DEVICE_TYPE type, bool needed, Lacking lacks)
{
    const Row* row = findModelRow(rows, type);
    return {table, needed, rowsOf(rows, type), row ? lacks(*row) : QStringList()};
}

// The lambda is needed because lacking is a set of overloads, which cannot be passed as one
// argument; inside it the row's type picks the overload.
template <typename Row>
TableRows rowsIn(const char* table, const QList<Row>& rows, TORV_DEVICE_TYPE type, bool needed)
{
    return rowsIn(table, rows, type, needed, [](const Row& row) { return lacking(row); });
}

// For tables that have no lacking() overload: presence and count are still checked, the fields are
// not.
template <typename Row>
TableRows rowsWithoutChecks(const char* table, const QList<Row>& rows, TORV_DEVICE_TYPE type, bool needed)
{
    return rowsIn(table, rows, type, needed, [](const Row&) { return QStringList(); });
}

// Reports only the first problem that applies, so the order matters. Two rows that nothing needs
// are reported as unneeded, not as doubled, and missing fields are named only for a single row
// that is needed. An empty result means no problem, which problemsOf() relies on.
QString problemOf(const TableRows& held, QLatin1StringView model)
{
    if (held.needed && held.rows == 0)
        return QStringLiteral("%1 table: no row for %2").arg(QLatin1String(held.table), model);
    if (!held.needed && held.rows > 0)
        return QStringLiteral("%1 table: a row for %2, whose pages use none").arg(QLatin1String(held.table), model);
    if (held.rows > 1)
        return QStringLiteral("%1 table: %2 rows for %3").arg(QLatin1String(held.table)).arg(held.rows).arg(model);
    if (!held.lacking.isEmpty())
        return QStringLiteral("%1 table, %2: lacks %3").arg(QLatin1String(held.table), model, held.lacking.join(u", "));
    return {};
}

// Every table a model's pages read, with whether they need a row of it.
QList<TableRows> tablesOf(const TorvModel& model)
{
    const TORV_DEVICE_TYPE type = model.type;
    const TorvPageFamily family = model.pageFamily;
    const bool groupA = family == TorvPageFamily::CaptureGroupA;
    const bool groupB = family == TorvPageFamily::CaptureGroupB;
    const bool webcam = family == TorvPageFamily::Webcam;
    // The capture family's members take the shown device's id alone; the VX64 (a picture) and
    // the VX92 (two outputs) have pages of their own.
    const DeviceInfoPageRow* info = findDeviceInfoPageRow(type);
    // Without a device-information row this is false rather than a crash; the missing row itself
    // is reported by that table's own entry below.
    const bool captureMember = (groupA || groupB) && info && info->arguments == DeviceInfoPageRow::Arguments::DeviceId;
    const SettingsPageRow* settings = findModelRow(SettingsPageRow::rows(), type);
    // Group A members need a dialog row in any case, group B members only when their settings row
    // says so. A group B model without a settings row is taken to need neither this nor the
    // recording box, and the settings table's entry reports the gap.
    const bool compatibility = groupA || (groupB && settings && settings->hasCompatibility());
    const bool recordingBox = groupB && settings && settings->form == SettingsPageRow::Form::Full;

    // This table is counted through its list of types and read through of(), so its TableRows is
    // put together by hand instead of by rowsIn().
    const auto recordingRows = int(BoxRecordingRows::types().count(type));
    const std::optional<TroubleshootingRecordingRow> recordingRow = BoxRecordingRows::of(type);

    // The order here is the order of the messages. The model's own entry is set to one needed row,
    // since the caller already holds that row; only its fields can be found lacking.
    return {
        {"model", true, 1, lacking(model)},
        rowsWithoutChecks("page stack", modelPageStacks(), type, true),
        rowsWithoutChecks("device-information page", deviceInfoPageRows(), type, true),
        rowsIn("device-list entry", deviceListEntryRows(), type, true),
        rowsIn("tab bar", modelTaskbarRows(), type, true),
        rowsIn("capture device-information page", CaptureInfoPageRow::rows(), type, captureMember),
        rowsIn("webcam device-information page", WebcamInfoPageRow::rows(), type, webcam),
        rowsIn("lighting page", LightingPageRow::table(), type, model.extraPage == TorvExtraPage::Lighting),
        rowsWithoutChecks("settings page", SettingsPageRow::rows(), type,
                          groupA || groupB || webcam || family == TorvPageFamily::Microphone),
        rowsIn("HDMI compatibility dialog", HdmiDialogRow::rows(), type, compatibility),
        {"box recording", recordingBox, recordingRows, recordingRow ? lacking(*recordingRow) : QStringList()},
    };
}

// One table gives at most one message, but the walk goes on after a problem, so a new model with
// several gaps has them reported in one run.
QStringList problemsOf(const TorvModel& model)
{
    QStringList problems;
    for (const TableRows& held : tablesOf(model)) {
        const QString problem = problemOf(held, model.key);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

// A value of the enumeration that has no model row: the count's, which a new model takes only
// as it raises the count.
constexpr TORV_DEVICE_TYPE kNoRow = TORV_DEVICE_COUNT;

// The first row of a family's table, given the value without a model row.
template <typename Row>
Row withoutModel(const QList<Row>& rows)
{
    // A copy, so the program's table keeps its type for the other tests. The list must not be
    // empty.
    Row row = rows.first();
    row.type = kNoRow;
    return row;
}

}  // namespace

// Every table that says how one model differs is keyed by the model, not by its position:
// a row that is missing, doubled or moved shows here, not as another model's look. A row
// that lacks a field its other fields or its model call for is named with the field.
class TestPerModelTables : public QObject {
    Q_OBJECT

private slots:
    void everyModelHasTheRowsItsPagesRead_data()
    {
        // The type goes through as an int, since QFETCH has to name the column's exact type. The
        // row is tagged with the model's key, so a failure says which model it is.
        QTest::addColumn<int>("type");
        for (const TorvModel& model : torvModelTable())
            QTest::newRow(model.key.data()) << int(model.type);
    }

    void everyModelHasTheRowsItsPagesRead()
    {
        QFETCH(int, type);
        const TorvModel& model = ModelSets::modelOf(type);
        const QStringList problems = problemsOf(model);
        // Has to come before the rest: QVERIFY2 leaves the function on failure, so the lookups
        // below dereference only rows that are known to exist.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; ")));
        // These three catch a lookup that goes by position: it would still give a row, but one of
        // another type.
        QCOMPARE(findModelPageStack(type)->type, model.type);
        QCOMPARE(ModelSets::deviceInfoPageRowOf(type).type, model.type);
        QCOMPARE(ModelSets::deviceListEntryRowOf(type).type, model.type);
        // A class must be registered exactly once: 0 means the page cannot be built, 2 that two
        // registrations claim the name.
        const QStringList registered = PageFactory::pageClasses();
        for (const QString& pageClass : pageClassesOf(model))
            QVERIFY2(registered.count(pageClass) == 1, qPrintable(pageClass));
        QVERIFY2(TaskbarRegistry::classNames().count(model.taskbarClass()) == 1, model.taskbarClass().constData());
        // Models without a dialog row are skipped here; whether they should have had one was
        // settled by problemsOf() above.
        if (findModelRow(HdmiDialogRow::rows(), type))
            QVERIFY2(HdmiDialogRegistry::classNames().count(model.hdmiDialogClass()) == 1,
                     model.hdmiDialogClass().constData());
    }

    // The names a model shows and reports under come from its key unless its rows say otherwise.
    void aModelsNamesDefaultFromItsKey_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tabLabel");
        QTest::addColumn<QString>("listCode");
        QTest::addColumn<QString>("usageName");
        // The plain case: the four names are the same. Each of the next three rows has at least
        // one name that departs from the others.
        QTest::newRow("VX48") << int(TORV_DEVICE_VX48) << "VX48" << "VX48" << "VX48" << "VX48";
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << "VX83" << "VX83" << "VX83" << "VX83V2";
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << "VX16DUO1" << "VX16D-1" << "VX16D" << "VX16 DUO-1";
        QTest::newRow("KM63R") << int(TORV_DEVICE_KM63R) << "KM63R" << "KM63D (R)" << "KM63D" << "KM63R";
        // The leading blanks belong to the label and are compared exactly, so trimming it would
        // fail here.
        QTest::newRow("HZ40G2") << int(TORV_DEVICE_HZ40G2) << "HZ40G2" << "                                 HZ40G2"
                                << "HZ40G2" << "HZ40G2";
    }

    void aModelsNamesDefaultFromItsKey()
    {
        QFETCH(int, type);
        const TorvModel& model = ModelSets::modelOf(type);
        const DeviceListEntryRow& look = ModelSets::deviceListEntryRowOf(type);
        // Turned into QString because QTEST compares with the column of that name and needs its
        // type.
        QTEST(QString(model.code), "code");
        QTEST(QString(model.tabLabel), "tabLabel");
        QTEST(QString(look.code), "listCode");
        QTEST(QString(look.usageName), "usageName");
    }

    // The walk names the table, the model and the field: rows of the program's tables with
    // one part taken away.
    void aRowLackingAFieldIsNamed_data()
    {
        // The message is worked out here, while the data rows are made, and the test itself only
        // compares two strings. Each case spoils a copy, so the program's tables stay whole.
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("expected");

        // The list made from the copy is a one-row table. Only the thread maker is taken away, so
        // the expected message also shows that the row lacks nothing else.
        CaptureInfoPageRow mixer = ModelSets::captureInfoPageRowOf(TORV_DEVICE_VX48G2);
        mixer.makeMixerThread = nullptr;
        QTest::newRow("mixer without its thread")
            << problemOf(rowsIn("capture", QList{mixer}, mixer.type, true), "VX48G2"_L1)
            << "capture table, VX48G2: lacks makeMixerThread";

        // Two fields are emptied to show that one message carries both, in the order in which
        // lacking() checks them.
        WebcamInfoPageRow focus = ModelSets::webcamInfoPageRowOf(TORV_DEVICE_KM60P);
        focus.focus.clear();
        focus.restoreFocus.clear();
        QTest::newRow("focus section without its slider")
            << problemOf(rowsIn("webcam", QList{focus}, focus.type, true), "KM60P"_L1)
            << "webcam table, KM60P: lacks focus, restoreFocus";

        // The VX29's row on a model whose dialog no member registers.
        HdmiDialogRow dialog = ModelSets::hdmiDialogRowOf(TORV_DEVICE_VX29);
        // Changing the type changes the class name the row gives, so the registration is reported
        // first and the cleared note after it.
        dialog.type = TORV_DEVICE_KM87;
        dialog.modeGate.note = nullptr;
        QTest::newRow("mode dialog without its creator and note")
            << problemOf(rowsIn("HDMI", QList{dialog}, dialog.type, true), "KM87"_L1)
            << "HDMI table, KM87: lacks a registration of DlgKM87Hdmi, modeGate.note";

        // An empty table gives a count of 0 and no row to check, which leads to the "no row"
        // message.
        QTest::newRow("model with a settings page but no settings row")
            << problemOf(rowsWithoutChecks("settings page", QList<SettingsPageRow>{}, TORV_DEVICE_VX19, true),
                         "VX19"_L1)
            << "settings page table: no row for VX19";

        // Uses the real table, where VX18 does have a row, and claims that it is not needed; this
        // reaches the message for a superfluous row.
        QTest::newRow("row for a model whose pages use none")
            << problemOf(rowsIn("lighting page", LightingPageRow::table(), TORV_DEVICE_VX18, false), "VX18"_L1)
            << "lighting page table: a row for VX18, whose pages use none";
    }

    void aRowLackingAFieldIsNamed()
    {
        QFETCH(QString, problem);
        QFETCH(QString, expected);
        QCOMPARE(problem, expected);
    }

    // A family's table holds its own members only, once each, and the factory builds each
    // member's page from the family's registration.
    void theCaptureFamilyHoldsEachMemberOnce()
    {
        const QList<CaptureInfoPageRow>& rows = CaptureInfoPageRow::rows();
        QVERIFY(!rows.isEmpty());
        for (const CaptureInfoPageRow& row : rows) {
            QCOMPARE(rowsOf(rows, row.type), 1);
            // Compares addresses, not contents: of() must give the very row in the table. This
            // works because rows and row are references; a copied list would fail here.
            QCOMPARE(&CaptureInfoPageRow::of(row.type), &row);
            QCOMPARE(QString::fromLatin1(row.pageClass()), ModelSets::deviceInfoPageRowOf(row.type).pageClass());
            // Either capture group will do, since both share this table; a row for a webcam or a
            // microphone would fail.
            const TorvPageFamily family = row.model().pageFamily;
            QVERIFY(family == TorvPageFamily::CaptureGroupA || family == TorvPageFamily::CaptureGroupB);
        }
    }

    // The settings rows derive their class from the model's key: it is the class the window asks
    // the factory for, the factory builds it, and the page built is the one of that row.
    void theSettingsFamilyHoldsEachMemberOnce()
    {
        const QList<SettingsPageRow>& rows = SettingsPageRow::rows();
        QVERIFY(!rows.isEmpty());
        for (const SettingsPageRow& row : rows) {
            QCOMPARE(rowsOf(rows, row.type), 1);
            QCOMPARE(&SettingsPageRow::of(row.type), &row);
            const QString pageClass = QString::fromLatin1(row.pageClass());
            QCOMPARE(pageClass, findModelPageStack(row.type)->settingsPageClass());
            // The id belongs to no device, so the page has to be built without one. The pointer
            // deletes the page at the end of each turn, and also when a check below leaves the
            // function early.
            std::unique_ptr<QWidget> page(PageFactory::create({pageClass, nullptr, {QStringLiteral("no-such-device")}}));
            QVERIFY2(page, qPrintable(pageClass));
            // The name comes from the object that was built, so a factory entry that builds
            // another row's page is caught even though a page did come back.
            QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pageClass);
            QCOMPARE(page->objectName(), pageClass);
        }
    }

    void tablesHoldNoRowForAValueOutsideTheEnumeration()
    {
        // One value below the range, the first one past it and one far beyond: a lookup that used
        // the value as an index would read outside its table, so each must give null.
        for (int type : {-1, int(TORV_DEVICE_COUNT), 255}) {
            QCOMPARE(findModelPageStack(type), nullptr);
            QCOMPARE(findDeviceInfoPageRow(type), nullptr);
            QCOMPARE(findDeviceListEntryRow(type), nullptr);
        }
    }

    // A row whose value has no model row names no class, so that nothing is built for it, and
    // shows no product name; the warning names the value and the table that lacks its row.
    void aRowWithoutItsModelGivesNothingOfIt_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("given");
        // These parts are class names, and each is expected to be empty.
        for (const char* part : {"device-information page", "extra page", "settings page", "capture page",
                                 "webcam page", "family's settings page", "lighting page", "HDMI dialog"})
            QTest::newRow(part) << QString::fromLatin1(part) << QString();
        // The code is a field of the row itself and stays; the product name comes from the model
        // and is left blank. Since withoutModel() takes the first row of the table, this text also
        // depends on that row having the code VX48.
        QTest::newRow("entry text") << QStringLiteral("entry text") << QStringLiteral("\n VX48\n ");
    }

    void aRowWithoutItsModelGivesNothingOfIt()
    {
        QFETCH(QString, part);
        QFETCH(QString, given);
        // Holds functions rather than results, so that only the part under test runs, and only
        // after its warning has been announced. A name missing from this map would give an empty
        // function, and calling that throws, so the names here must match those of the data rows.
        const QHash<QString, std::function<QString()>> partOf{
            {"device-information page",
             [] { return DeviceInfoPageRow{kNoRow, DeviceInfoPageRow::Arguments::DeviceId, {}}.pageClass(); }},
            {"extra page", [] { return ModelPageStack{kNoRow, false}.extraPageClass(); }},
            {"settings page", [] { return ModelPageStack{kNoRow, false}.settingsPageClass(); }},
            {"capture page", [] { return QString(withoutModel(CaptureInfoPageRow::rows()).pageClass()); }},
            {"webcam page", [] { return QString(withoutModel(WebcamInfoPageRow::rows()).pageClass()); }},
            {"family's settings page", [] { return QString(withoutModel(SettingsPageRow::rows()).pageClass()); }},
            {"lighting page", [] { return QString(withoutModel(LightingPageRow::table()).pageClass()); }},
            {"HDMI dialog", [] { return QString(withoutModel(HdmiDialogRow::rows()).dialogClass()); }},
            {"entry text", [] { return withoutModel(deviceListEntryRows()).entryText(0); }},
        };
        // Has to come before the call that warns. The text must match exactly, and Qt Test also
        // fails the case if the warning never comes, so this checks the message as well as
        // silencing it.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(ModelSets::countName()
                                                      + " has no model row: each value up to TORV_DEVICE_COUNT has its "
                                                        "row in kModelRows, app/services/TorvModelTable.cpp"));
        QCOMPARE(partOf.value(part)(), given);
    }

private:
    // The settings pages read the usage-statistics consent.
    SettingsFolder m_settings;
};

#include "QtTestRegistry.h"
// The moc output included below holds the meta-object code of a Q_OBJECT class declared in a
// source file, so it has to stay after the class.
ORDWELL_QTEST_MAIN(TestPerModelTables)
#include "test_per_model_tables.moc"
