#pragma once

#include "pages/lighting/LightingState.h"
#include "services/TorvDeviceType.h"

#include <QFlags>
#include <QList>
#include <QString>

struct TorvModel;

// What the members of the lighting family do differently. The device key and friendly name
// come from the model's row.
struct LightingPageRow {
    // The two forms: the lights behind the Realtek chip (VX48G2, VX19) and the PCIe cards'
    // (VX16DUO1, VX16DUO2, VX18).
    enum class Form { RealtekChip, PcieCard };
    // Four threads writing each part twice, or writes on the GUI thread, 50 ms apart.
    enum class Writing { Threads, Paced };

    // The five groups of controls that an effect can leave unusable.
    enum class Group {
        ColourEditor = 0x1,
        Presets = 0x2,
        CustomColours = 0x4,
        Speed = 0x8,
        Brightness = 0x10,
    };
    Q_DECLARE_FLAGS(Groups, Group)

    struct Effect {
        int id;  // the pattern written to the device
        const char* button;
    };

    // The groups that the listed effects disable (their tick marks greyed with them), and
    // whether the cover is raised over the colour rows.
    struct Greying {
        QList<int> effects;
        Groups disabled;
        bool covered = false;
    };

    // Where a member's Realtek chip form differs from the reference's.
    struct FormDifferences {
        const char* controlTitle;               // object name of the lighting-control title
        const char* effectTitleStyle;           // style sheet of the lighting-effect title
        bool plainFirstBrightnessTick = false;  // line_18 plain, 2 pixels wide
        bool customRowOnTop = false;            // the custom colour row stacked over every other group
    };

    static constexpr const char* kRealtekChipContext = "WidgetVX48G2Rgb";
    static constexpr const char* kPcieCardContext = "WidgetVX16DUO1Rgb";

    TORV_DEVICE_TYPE type;
    Form form = Form::RealtekChip;
    FormDifferences formDifferences = {};
    // The settings prefix of the record; empty: the device path, one record per device.
    const char* recordPrefix = "";
    int startDelayMs = 0;
    // Loading takes the effect from the card instead of the record.
    bool effectFromCard = false;
    Writing writing = Writing::Paced;
    // The pattern's changed flag, once set, stays set: every write writes the pattern first.
    bool keepsPatternFlag = false;
    // The LED control type radios, the Windows Dynamic Lighting notice and Restore Defaults.
    bool controlType = false;
    // The effect buttons, in the order they join the effect group.
    QList<Effect> effects = {};
    LightingRecord::Rules rules = {};
    int freshEffect = 0;
    int freshSpeed = 0;
    int freshBrightness = 0;
    QList<Greying> greying = {};

    const TorvModel& model() const;
    // "Widget<model>Rgb": the page's object name and the context of its own texts.
    QByteArray pageClass() const;
    // The context that holds the texts of the member's form.
    const char* familyContext() const { return form == Form::RealtekChip ? kRealtekChipContext : kPcieCardContext; }
    // The greying of an effect; none for an effect without a row.
    Greying greyingOf(int effectId) const;

    static const LightingPageRow& of(TORV_DEVICE_TYPE type);
    static const QList<LightingPageRow>& table();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LightingPageRow::Groups)
