#include "pages/lighting/LightingState.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Custom slot keys: "customColor10" to "customColor19".
QString customKey(int slot)
{
    return QStringLiteral("customColor%1").arg(slot);
}

// A member that is missing or no number reads as 0.
int integerOf(const QJsonObject& record, const char* key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : 0;
}

// The position of value among the steps; a value that is no step takes the middle step where
// the device needs one of them.
int placeOn(const LightingSteps& steps, int& value)
{
    const int position = steps.positionOf(value);
    if (position >= 0 || steps.keepsOtherValues)
        return position;
    value = steps.values.value(LightingSteps::kMiddle);
    return LightingSteps::kMiddle;
}

// Nothing stored: the state stays as it is.
LightingRecord nothingStored(const LightingRecord::Rules& rules, const LightingState& state)
{
    LightingRecord loaded;
    loaded.speedPosition = rules.speed.positionOf(state.speed);
    loaded.brightnessPosition = rules.brightness.positionOf(state.brightness);
    return loaded;
}

} // namespace

QList<QColor> LightingState::freshColours()
{
    QList<QColor> colours = {QColor(0xFF0000), QColor(0xFF9800), QColor(0x00FF00), QColor(0x00FF8C),
                             QColor(0x00F2EA), QColor(0x0098FF), QColor(0x0000FF), QColor(0x9600FF),
                             QColor(0xFF00FF), QColor(0xFF7DFF)};
    while (colours.size() < kSlotCount)
        colours.append(emptySlot());
    return colours;
}

void LightingState::takeColourOf(int slot)
{
    const QColor& colour = colours.at(slot);
    red = colour.red();
    green = colour.green();
    blue = colour.blue();
}

LightingRecord LightingRecord::load(const QString& text, const Rules& rules, LightingState& state)
{
    if (text.isEmpty())
        return nothingStored(rules, state);
    // Text that is no JSON object reads as an object without members.
    const QJsonObject record = QJsonDocument::fromJson(text.toUtf8()).object();
    const int effectId = integerOf(record, "effectId");
    if (rules.readsEffect && !rules.effects.contains(effectId))
        return nothingStored(rules, state);
    LightingRecord loaded;
    loaded.stored = true;
    if (rules.readsEffect)
        state.effectId = effectId;
    state.speed = integerOf(record, "speed");
    state.brightness = integerOf(record, "brightness");
    loaded.speedPosition = placeOn(rules.speed, state.speed);
    loaded.brightnessPosition = placeOn(rules.brightness, state.brightness);
    state.direction = integerOf(record, "direction");
    for (int slot = LightingState::kFirstCustomSlot; slot < LightingState::kSlotCount; ++slot)
        state.colours[slot] = QColor::fromString(record.value(customKey(slot)).toString());
    // The last slot alone counts as empty when its member is missing; the others read black.
    if (record.value(customKey(LightingState::kSlotCount - 1)).toString().isEmpty())
        state.colours.last() = LightingState::emptySlot();
    const int slot = integerOf(record, "colorId");
    loaded.selectedSlot = slot >= 0 && slot < LightingState::kSlotCount ? slot : LightingState::kDefaultSlot;
    state.takeColourOf(loaded.selectedSlot);
    return loaded;
}

QString LightingRecord::save(const LightingState& state, int checkedSlot)
{
    QJsonObject record;
    record.insert(QStringLiteral("effectId"), state.effectId);
    record.insert(QStringLiteral("colorId"), checkedSlot);
    record.insert(QStringLiteral("speed"), state.speed);
    record.insert(QStringLiteral("brightness"), state.brightness);
    record.insert(QStringLiteral("direction"), state.direction);
    for (int slot = LightingState::kFirstCustomSlot; slot < LightingState::kSlotCount; ++slot)
        record.insert(customKey(slot), state.colours.at(slot).name());
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented));
}
