/*
 * Holds the fixed description of each lighting page as one table row per device type. An entry in
 * table() names just what sets its device apart; realtekChip() or pcieCard() receives that partial
 * row by value, fills in what the form shares and returns it. The effect, step and greying lists
 * in a row depend on each other through the effect ids, so an id added to one usually needs a look
 * at the others. Pages read their row through of() and ask greyingOf() which controls an effect
 * leaves usable.
 */
#include "pages/lighting/LightingPageRow.h"

#include "services/TorvModelTable.h"

#include <algorithm>

namespace {

using Row = LightingPageRow;
using Group = Row::Group;

// The flags combine bit by bit: the colour groups give 0x1 | 0x2 | 0x4 = 0x7, and kAll adds 0x8
// and 0x10 to reach 0x1f.
constexpr Row::Groups kColours = Group::ColourEditor | Group::Presets | Group::CustomColours;
constexpr Row::Groups kAll = kColours | Group::Speed | Group::Brightness;

// Behind the Realtek chip: who drives the lights is the user's choice, the record is kept per
// device, and the fifteen effects 14 to 29.
Row realtekChip(Row row)
{
    // The fields assigned here replace whatever the caller passed; type, formDifferences,
    // startDelayMs, writing and keepsPatternFlag come through untouched.
    row.form = Row::Form::RealtekChip;
    row.controlType = true;
    row.effects = {{14, "btnStatic"},
                   {15, "btnBreath"},
                   {16, "btnStrobing"},
                   {17, "btnCycle"},
                   {18, "btnRainbow"},
                   {19, "btnRainbowBreath"},
                   {20, "btnComet"},
                   {21, "btnRainbowComet"},
                   {22, "btnDanceFlash"},
                   {23, "btnRainbowFlash"},
                   {24, "btnWave"},
                   {25, "btnGlowingYoyo"},
                   {26, "btnStarry"},
                   {28, "btnFastFlash"},
                   {29, "btnRainbowWave"}};
    // A stored speed of 7 stays 7 and has slider position -1, while a stored brightness of 5 is no
    // step and becomes 3, the middle one.
    row.rules = {.speed = {.values = {-2, -1, 0, 1, 2}, .keepsOtherValues = true},
                 .brightness = {.values = {0, 2, 3, 6, 8}}};
    // Readable effects are taken from the buttons, so the two lists cannot drift apart. A record
    // naming 27, which has no button, is treated as not stored.
    for (const Row::Effect& effect : row.effects)
        row.rules.effects << effect.id;
    row.freshEffect = 18;
    // Fresh speed and brightness are both the middle step, values[2] of their lists.
    row.freshSpeed = 0;
    row.freshBrightness = 3;
    // Effects 15, 20 and 22 are in no entry, so they leave every group usable.
    row.greying = {{.effects = {14}, .disabled = Group::Speed | Group::Brightness},
                   {.effects = {16, 28}, .disabled = Group::Brightness},
                   {.effects = {17, 18, 19, 21, 23, 24, 25, 26, 29}, .disabled = kColours, .covered = true}};
    return row;
}

// The PCIe cards share one record under the dual-input card's name, take the effect
// from the card, and write on the GUI thread. A member's own effects and their greying follow
// the seven the cards share.
Row pcieCard(Row row)
{
    row.form = Row::Form::PcieCard;
    row.formDifferences = {.controlTitle = "label_2", .effectTitleStyle = ""};
    row.recordPrefix = "Brightrun Twin";
    row.startDelayMs = 1000;
    row.effectFromCard = true;
    row.writing = Row::Writing::Paced;
    row.keepsPatternFlag = true;
    // The right-hand side still reads the member's own effects, so they land behind the shared
    // ones: the VX18's 32 becomes the eighth button. The list type is spelled out because a bare
    // braced list has no operator+.
    row.effects = QList<Row::Effect>{{11, "btnOff"},           {14, "btnStatic"}, {15, "btnBreath"},
                                     {19, "btnRainbowBreath"}, {30, "btnBlink"}, {31, "btnRainbowBlink"},
                                     {24, "btnWave"}}
                  + row.effects;
    // With readsEffect off, load() skips the effect check, so rules.effects can stay empty. Both
    // sliders fall back to the middle step: a stored speed of 5 becomes 4, a brightness of 120
    // becomes 150.
    row.rules = {.speed = {.values = {0, 2, 4, 8, 9}},
                 .brightness = {.values = {50, 100, 150, 200, 255}},
                 .readsEffect = false};
    row.freshEffect = 19;
    row.freshSpeed = 4;
    row.freshBrightness = 150;
    // Shared entries come first and greyingOf() stops at the first match, so a member's own entry
    // for a shared id such as 14 would have no effect.
    row.greying = QList<Row::Greying>{{.effects = {11}, .disabled = kAll},
                                      {.effects = {14}, .disabled = Group::Speed},
                                      {.effects = {19, 24, 31}, .disabled = kColours | Group::Brightness}}
                  + row.greying;
    return row;
}

constexpr Row::FormDifferences kReferenceForm{.controlTitle = "lblLdState",
                                              .effectTitleStyle = "color:rgb(255,255,255);font-size:14px;"};
constexpr Row::FormDifferences kVX19Form{.controlTitle = "label_2",
                                         .effectTitleStyle = "color:rgb(255,255,255);font-size:13px;",
                                         .plainFirstBrightnessTick = true,
                                         .customRowOnTop = true};

} // namespace

const QList<LightingPageRow>& LightingPageRow::table()
{
    // Built once, on the first call, and constant afterwards, so references to its rows stay valid
    // while the program runs. Designated initialisers have to follow the order in which the struct
    // declares its fields.
    static const QList<LightingPageRow> rows = {
        realtekChip({.type = TORV_DEVICE_VX48G2,
                     .formDifferences = kReferenceForm,
                     .startDelayMs = 4500,
                     .writing = Writing::Threads}),
        realtekChip({.type = TORV_DEVICE_VX19,
                     .formDifferences = kVX19Form,
                     .startDelayMs = 3000,
                     .writing = Writing::Paced,
                     .keepsPatternFlag = true}),
        pcieCard({.type = TORV_DEVICE_VX16DUO1}),
        pcieCard({.type = TORV_DEVICE_VX16DUO2}),
        // The VX18 has one effect more, which leaves no group usable, as Off does.
        pcieCard({.type = TORV_DEVICE_VX18,
                  .effects = {{32, "btnRainbowWave"}},
                  .greying = {{.effects = {32}, .disabled = kAll}}}),
    };
    return rows;
}

const LightingPageRow& LightingPageRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(table(), type, "lighting page");
}

const TorvModel& LightingPageRow::model() const
{
    return torvModelOf(type);
}

// No class for a value without its model row: the factory builds nothing.
QByteArray LightingPageRow::pageClass() const
{
    return fromTorvModel(type, &TorvModel::lightingPageClass);
}

// Scans the entries in order and returns a copy of the first that lists the id. On a Realtek row
// 28 gives Brightness alone, while 15 matches nothing and gives a default Greying: no group
// disabled, no cover.
LightingPageRow::Greying LightingPageRow::greyingOf(int effectId) const
{
    for (const Greying& each : greying) {
        if (each.effects.contains(effectId))
            return each;
    }
    return {};
}
