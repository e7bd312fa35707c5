/*
 * Checks how a stored JSON lighting record is turned into a LightingState and written back as
 * text. Each test that loads fills a state with the fresh values of a model's page row, then hands
 * it to LightingRecord::load together with the row's rules. Load changes that state in place and
 * returns what the state does not hold: whether a record counted as stored, the two slider
 * positions and the selected slot. The table test runs one-member changes of a complete record
 * against two models whose rules differ; the later tests cover the empty-slot colour and the way
 * through save and load again.
 */
#include "ModelSets.h"

#include "pages/lighting/LightingPageRow.h"
#include "pages/lighting/LightingState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// A complete record: effect 15, slot 11, speed 1, brightness 6, direction 1, slots 10 to 12
// filled and the rest empty.
QJsonObject completeRecord()
{
    QJsonObject record{{"effectId", 15}, {"colorId", 11}, {"speed", 1}, {"brightness", 6}, {"direction", 1}};
    // All ten custom slots get the empty colour first. The three inserts below replace the value
    // under an existing key, so the record keeps ten slots and not thirteen.
    for (int slot = 10; slot < 20; ++slot)
        record.insert(QStringLiteral("customColor%1").arg(slot), QStringLiteral("#333333"));
    // Upper case here and lower case in slot 11, so that the saving test can see that the colours
    // come back in lower case.
    record.insert(QStringLiteral("customColor10"), QStringLiteral("#FF0000"));
    record.insert(QStringLiteral("customColor11"), QStringLiteral("#12ab34"));
    record.insert(QStringLiteral("customColor12"), QStringLiteral("#00FF00"));
    return record;
}

// The complete record with members changed (a null value removes the member).
QString recordWith(const QJsonObject& changes, const QJsonObject& base = completeRecord())
{
    QJsonObject record = base;
    // Walks the changes and not the record, so a key that the base lacks is added as well. With
    // {"speed", 7} the record keeps its other fourteen members and speed goes from 1 to 7.
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change.value().isNull())
            record.remove(change.key());
        else
            record.insert(change.key(), change.value());
    }
    return QString::fromUtf8(QJsonDocument(record).toJson());
}

// The state a page starts from before any record is read. Effect, speed and brightness come from
// the model's row; direction, colour and slots keep what LightingState's own constructor gives
// them.
LightingState freshState(const LightingPageRow& row)
{
    LightingState state;
    state.effectId = row.freshEffect;
    state.speed = row.freshSpeed;
    state.brightness = row.freshBrightness;
    return state;
}

// Stands for "take this member out" in recordWith. A record holding a real JSON null can therefore
// not be built with that helper.
const QJsonValue kMissing = QJsonValue::Null;

} // namespace

class TestLightingState : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name, which then runs once per row. The values
    // of a row are streamed in the order of the columns and must match their types exactly, so a
    // new column needs a value at the same place in each row.
    void loadingFallsBackMemberByMember_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("speedPosition");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("brightnessPosition");
        QTest::addColumn<int>("direction");
        // The slot number the record ends up with, while "current" is the colour that belongs to
        // it. "slot" below is a different thing: the index of the one stored colour that the row
        // looks at.
        QTest::addColumn<int>("selected");
        QTest::addColumn<QColor>("current");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("slotName");
        const int a = TORV_DEVICE_VX48G2;
        const int b = TORV_DEVICE_VX16DUO1;
        const QColor blue(0, 152, 255);
        const QColor red(255, 0, 0);
        const QColor slot11(0x12, 0xab, 0x34);
        QTest::newRow("A nothing stored") << a << QString() << false << 18 << 0 << 2 << 3 << 2 << 1 << 5 << blue << 10
                                          << "#333333";
        QTest::newRow("A complete") << a << recordWith({}) << true << 15 << 1 << 3 << 6 << 3 << 1 << 11 << slot11 << 10
                                    << "#ff0000";
        // A record's effect must be one of the model's: the device refuses any other. Text
        // that is no JSON object has none.
        QTest::newRow("A not JSON") << a << "{effectId: 15" << false << 18 << 0 << 2 << 3 << 2 << 1 << 5 << blue << 12
                                    << "#333333";
        // A refused effect drops the whole record, not just the effect: slot 10 reads #333333 here
        // although the record has #FF0000 in it, and speed goes back to 0.
        QTest::newRow("A effect 27") << a << recordWith({{"effectId", 27}}) << false << 18 << 0 << 2 << 3 << 2 << 1 << 5
                                     << blue << 10 << "#333333";
        QTest::newRow("A no effect") << a << recordWith({{"effectId", kMissing}}) << false << 18 << 0 << 2 << 3 << 2 << 1
                                     << 5 << blue << 11 << "#333333";
        // Brightness 5 is between steps, so the value falls back to 3 at position 2. The rest of
        // the record still counts, as effect 15 and slot 11 show.
        QTest::newRow("A brightness not a step") << a << recordWith({{"brightness", 5}}) << true << 15 << 1 << 3 << 3
                                                 << 2 << 1 << 11 << slot11 << 12 << "#00ff00";
        // A missing number reads as 0. On this model 0 is a step of its own, at position 0, so the
        // fallback to 3 does not apply.
        QTest::newRow("A no brightness") << a << recordWith({{"brightness", kMissing}}) << true << 15 << 1 << 3 << 0 << 0
                                         << 1 << 11 << slot11 << 12 << "#00ff00";
        // Unlike brightness, a speed without a slider position keeps its value, and position -1
        // says that the slider has no place for it.
        QTest::newRow("A speed beyond the slider is kept") << a << recordWith({{"speed", 7}}) << true << 15 << 7 << -1
                                                           << 6 << 3 << 1 << 11 << slot11 << 12 << "#00ff00";
        QTest::newRow("A slot 25") << a << recordWith({{"colorId", 25}}) << true << 15 << 1 << 3 << 6 << 3 << 1 << 5
                                   << blue << 12 << "#00ff00";
        QTest::newRow("A slot -1") << a << recordWith({{"colorId", -1}}) << true << 15 << 1 << 3 << 6 << 3 << 1 << 5
                                   << blue << 12 << "#00ff00";
        // A missing colorId reads as 0, which is a real slot, the red one. It differs from -1 and
        // 25, which are out of range and lead to slot 5.
        QTest::newRow("A no slot") << a << recordWith({{"colorId", kMissing}}) << true << 15 << 1 << 3 << 6 << 3 << 1
                                   << 0 << red << 12 << "#00ff00";
        QTest::newRow("A an empty slot") << a << recordWith({{"colorId", 14}}) << true << 15 << 1 << 3 << 6 << 3 << 1
                                         << 14 << QColor(51, 51, 51) << 14 << "#333333";
        // The missing colour reads as #000000 and not as the empty #333333, so the slot counts as
        // filled.
        QTest::newRow("A no customColor12") << a << recordWith({{"customColor12", kMissing}}) << true << 15 << 1 << 3
                                            << 6 << 3 << 1 << 11 << slot11 << 12 << "#000000";
        QTest::newRow("A no customColor19") << a << recordWith({{"customColor19", kMissing}}) << true << 15 << 1 << 3
                                            << 6 << 3 << 1 << 11 << slot11 << 19 << "#333333";
        // A missing direction reads as 0, whereas a model with no stored record at all starts with
        // direction 1.
        QTest::newRow("A no direction") << a << recordWith({{"direction", kMissing}}) << true << 15 << 1 << 3 << 6 << 3
                                        << 0 << 11 << slot11 << 12 << "#00ff00";
        // The PCIe cards' pages read no effect: text that is no JSON object is a record without members.
        QTest::newRow("B not JSON") << b << "{effectId: 15" << true << 19 << 0 << 0 << 150 << 2 << 0 << 0 << red << 12
                                    << "#000000";
        // The PCIe cards: speed 2 is the step at position 1, brightness 6 no step at all.
        QTest::newRow("B complete, its effect from the card") << b << recordWith({{"speed", 2}, {"brightness", 200}})
                                                              << true << 19 << 2 << 1 << 200 << 3 << 1 << 11 << slot11
                                                              << 12 << "#00ff00";
        // Speed 3 is no step on this card and becomes 4, at position 2.
        QTest::newRow("B speed 3") << b << recordWith({{"speed", 3}, {"brightness", 200}}) << true << 19 << 4 << 2
                                   << 200 << 3 << 1 << 11 << slot11 << 12 << "#00ff00";
        // Here 0 is not a brightness step, so both a stored 0 and a missing member end at 150,
        // position 2. On the other model 0 is kept.
        QTest::newRow("B brightness 0") << b << recordWith({{"speed", 2}, {"brightness", 0}}) << true << 19 << 2 << 1
                                        << 150 << 2 << 1 << 11 << slot11 << 12 << "#00ff00";
        QTest::newRow("B no brightness") << b << recordWith({{"speed", 2}, {"brightness", kMissing}}) << true << 19 << 2
                                         << 1 << 150 << 2 << 1 << 11 << slot11 << 12 << "#00ff00";
        QTest::newRow("B no speed") << b << recordWith({{"speed", kMissing}, {"brightness", 200}}) << true << 19 << 0
                                    << 0 << 200 << 3 << 1 << 11 << slot11 << 12 << "#00ff00";
    }

    void loadingFallsBackMemberByMember()
    {
        QFETCH(int, model);
        QFETCH(QString, text);
        QFETCH(bool, stored);
        const LightingPageRow& row = ModelSets::lightingPageRowOf(TORV_DEVICE_TYPE(model));
        // The state must hold the fresh values before load runs, because load leaves them in place
        // where no record is accepted: "A nothing stored" expects 18, 0 and 3 back.
        LightingState state = freshState(row);
        const LightingRecord loaded = LightingRecord::load(text, row.rules, state);
        QCOMPARE(loaded.stored, stored);
        QTEST(state.effectId, "effect");
        QTEST(state.speed, "speed");
        QTEST(loaded.speedPosition, "speedPosition");
        QTEST(state.brightness, "brightness");
        QTEST(loaded.brightnessPosition, "brightnessPosition");
        QTEST(state.direction, "direction");
        QTEST(loaded.selectedSlot, "selected");
        QTEST(QColor(state.red, state.green, state.blue), "current");
        QFETCH(int, slot);
        // name() gives lower-case #rrggbb, so the expected texts are in lower case even where the
        // record has capitals. It also gives #000000 for an invalid colour.
        QTEST(state.colours.at(slot).name(), "slotName");
    }

    // A black slot read from a record without it is a filled slot; only #333333 is empty.
    void onlyTheDarkGreyIsAnEmptySlot()
    {
        QVERIFY(LightingState::isEmptySlot(QColor(51, 51, 51)));
        // An invalid QColor has black channels, so it must not be taken for the empty grey.
        QVERIFY(!LightingState::isEmptySlot(QColor()));
        QVERIFY(!LightingState::isEmptySlot(QColor(0, 0, 0)));
    }

    // Saving right after loading gives the fifteen members back, the colours in lower case,
    // in the indented layout.
    void savingAfterLoadingGivesTheRecordBack()
    {
        const LightingPageRow& row = ModelSets::lightingPageRowOf(TORV_DEVICE_VX48G2);
        LightingState state = freshState(row);
        const LightingRecord loaded = LightingRecord::load(recordWith({}), row.rules, state);
        const QString saved = LightingRecord::save(state, loaded.selectedSlot);
        // Comparing the parsed objects below says nothing about layout, so the line break and four
        // spaces are checked on the text itself.
        QVERIFY(saved.contains(QStringLiteral("\n    \"effectId\": 15")));
        QJsonObject expected = completeRecord();
        expected.insert(QStringLiteral("customColor10"), QStringLiteral("#ff0000"));
        expected.insert(QStringLiteral("customColor12"), QStringLiteral("#00ff00"));
        QCOMPARE(QJsonDocument::fromJson(saved.toUtf8()).object(), expected);
    }

    // No colour chosen is stored as -1, which the next load turns into the default slot.
    void noChosenColourIsStoredAsMinusOne()
    {
        const LightingPageRow& row = ModelSets::lightingPageRowOf(TORV_DEVICE_VX16DUO1);
        LightingState state = freshState(row);
        const QString saved = LightingRecord::save(state, -1);
        // toInt() gives 0 for a missing member, so -1 proves that the member was really written.
        QCOMPARE(QJsonDocument::fromJson(saved.toUtf8()).object().value(QStringLiteral("colorId")).toInt(), -1);
        QCOMPARE(LightingRecord::load(saved, row.rules, state).selectedSlot, LightingState::kDefaultSlot);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLightingState)
#include "test_lighting_state.moc"
