#include "pages/lighting/LightingPageRow.h"

#include "services/TorvModelTable.h"

#include <algorithm>

namespace {

using Row = LightingPageRow;
using Group = Row::Group;

constexpr Row::Groups kColours = Group::ColourEditor | Group::Presets | Group::CustomColours;
constexpr Row::Groups kAll = kColours | Group::Speed | Group::Brightness;

// Group A: who drives the lights is the user's choice, the record is kept per device, and the
// fifteen effects 14 to 29.
Row groupA(TORV_DEVICE_TYPE type, const char* pageClass, Row::FormDifferences differences, int startDelayMs,
           Row::Writing writing)
{
    Row row{type,
            pageClass,
            Row::Form::GroupA,
            differences,
            "",
            startDelayMs,
            false,
            writing,
            writing == Row::Writing::Paced,
            true,
            {{14, "btnStatic"},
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
             {29, "btnRainbowWave"}},
            {{{-2, -1, 0, 1, 2}, true}, {{0, 2, 3, 6, 8}, false}, true},
            18,
            0,
            3,
            {{{14}, Group::Speed | Group::Brightness, false},
             {{16, 28}, Group::Brightness, false},
             {{17, 18, 19, 21, 23, 24, 25, 26, 29}, kColours, true}}};
    for (const Row::Effect& effect : row.effects)
        row.rules.effects << effect.id;
    return row;
}

// Group B: the PCIe cards share one record under the dual-input card's name, take the effect
// from the card, and write on the GUI thread.
Row groupB(TORV_DEVICE_TYPE type, const char* pageClass, QList<Row::Effect> extraEffects = {},
           QList<int> extraOff = {})
{
    QList<Row::Effect> effects = {{11, "btnOff"},          {14, "btnStatic"}, {15, "btnBreath"},
                                  {19, "btnRainbowBreath"}, {30, "btnBlink"}, {31, "btnRainbowBlink"},
                                  {24, "btnWave"}};
    effects += extraEffects;
    Row row{type,
            pageClass,
            Row::Form::GroupB,
            {"label_2", "", false, false},
            "Brightrun Twin",
            1000,
            true,
            Row::Writing::Paced,
            true,
            false,
            effects,
            {{{0, 2, 4, 8, 9}, false}, {{50, 100, 150, 200, 255}, false}, false},
            19,
            4,
            150,
            {{QList<int>{11} + extraOff, kAll, false},
             {{14}, Group::Speed, false},
             {{19, 24, 31}, kColours | Group::Brightness, false}}};
    return row;
}

constexpr Row::FormDifferences kReferenceForm{"lblLdState", "color:rgb(255,255,255);font-size:14px;", false, false};
constexpr Row::FormDifferences kVX19Form{"label_2", "color:rgb(255,255,255);font-size:13px;", true, true};

} // namespace

const QList<LightingPageRow>& LightingPageRow::table()
{
    static const QList<LightingPageRow> rows = {
        groupA(TORV_DEVICE_VX48G2, "WidgetVX48G2Rgb", kReferenceForm, 4500, Writing::Threads),
        groupA(TORV_DEVICE_VX19, "WidgetVX19Rgb", kVX19Form, 3000, Writing::Paced),
        groupB(TORV_DEVICE_VX16DUO1, "WidgetVX16DUO1Rgb"),
        groupB(TORV_DEVICE_VX16DUO2, "WidgetVX16DUO2Rgb"),
        // The VX18 has one effect more, which leaves no group usable, as Off does.
        groupB(TORV_DEVICE_VX18, "WidgetVX18Rgb", {{32, "btnRainbowWave"}}, {32}),
    };
    return rows;
}

const LightingPageRow& LightingPageRow::of(TORV_DEVICE_TYPE type)
{
    const QList<LightingPageRow>& rows = table();
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [type](const Row& each) { return each.type == type; });
    Q_ASSERT(row != rows.cend());
    return *row;
}

const TorvModel& LightingPageRow::model() const
{
    return *findTorvModel(type);
}

LightingPageRow::Greying LightingPageRow::greyingOf(int effectId) const
{
    for (const Greying& each : greying) {
        if (each.effects.contains(effectId))
            return each;
    }
    return {};
}
