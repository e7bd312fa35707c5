#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The steps of a lighting slider: slider position i (0 to 4) stands for the device value
// values[i]. A stored value that is not a step falls back to the middle step, except where the
// device takes any value (the Realtek chip's speed, whose slider shows it clamped).
struct LightingSteps {
    QList<int> values;
    bool keepsOtherValues = false;

    static constexpr int kMiddle = 2;

    // The position of the first step equal to value; -1 when there is none.
    int positionOf(int value) const { return int(values.indexOf(value)); }
};

// The lighting a page shows and writes: the effect, the current colour, speed and brightness as
// the device takes them, a stored direction, and twenty colour slots (ten presets, ten custom
// colours filled from slot 10 on).
struct LightingState {
    static constexpr int kSlotCount = 20;
    static constexpr int kFirstCustomSlot = 10;
    // #0098FF, the default colour.
    static constexpr int kDefaultSlot = 5;

    int effectId = 0;
    int red = 0;
    int green = 152;
    int blue = 255;
    int speed = 0;
    int brightness = 0;
    int direction = 1;
    QList<QColor> colours = freshColours();

    static QList<QColor> freshColours();
    // A custom slot is empty exactly when its colour is this dark grey, so a colour of 51, 51, 51
    // cannot be told from an empty slot.
    static bool isEmptySlot(const QColor& colour) { return colour.name() == QLatin1String("#333333"); }
    static QColor emptySlot() { return QColor(51, 51, 51); }

    void takeColourOf(int slot);
};

// How a page reads its stored record, and what the record gave it.
struct LightingRecord {
    struct Rules {
        LightingSteps speed;
        LightingSteps brightness;
        // The PCIe cards' pages take their effect from the card, never from the record.
        bool readsEffect = true;
        // The effects a record that names its effect may hold: the device refuses any other,
        // so a record with another (damaged, or written by hand) reads as none.
        QList<int> effects = {};
    };

    bool stored = false;  // false: no usable record, and the state stayed as it was
    int selectedSlot = LightingState::kDefaultSlot;
    int speedPosition = LightingSteps::kMiddle;
    int brightnessPosition = LightingSteps::kMiddle;

    // Replaces the state by the record's members with every fallback of the stored form;
    // an empty text, or a record naming an effect outside the rules' list, keeps the state
    // and selects the default slot.
    static LightingRecord load(const QString& text, const Rules& rules, LightingState& state);
    // The fifteen members as indented JSON text; checkedSlot -1 when no colour is chosen.
    static QString save(const LightingState& state, int checkedSlot);
};
