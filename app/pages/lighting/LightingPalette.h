#pragma once

#include "pages/lighting/LightingState.h"
#include "services/FormTexts.h"

#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QWidget;

// The colour part of a lighting page: ten preset and ten custom slots, the add slot that follows
// the last custom colour, the R, G and B fields with their preview bar, and the colour wheel the
// user picks from. Choosing a slot makes its colour the state's current colour and applies it.
class LightingPalette {
public:
    struct Widgets {
        QList<QAbstractButton*> slotButtons;  // slot ids 0 to 19
        QList<QLabel*> customSwatches;       // slots 10 to 19
        QAbstractButton* deleteButton;
        QLineEdit* red;
        QLineEdit* green;
        QLineEdit* blue;
        QLabel* preview;
        QLabel* wheel;
        QLabel* marker;
    };

    // What the palette asks of the page.
    struct Hooks {
        std::function<void()> applyColour;
        std::function<void(const QString& rgb)> colourAdded;
    };

    // The page's style of the add slot; a custom slot button is the add slot exactly when its
    // style sheet equals it.
    static const QString kAddStyle;
    static const QString kSlotStyle;
    // The wheel's centre and radius, and the radius it is sampled within: the disc ends at 86.
    static constexpr int kWheelCentre = 90;
    static constexpr int kWheelRadius = 90;
    static constexpr int kSampleRadius = 85;
    // During a drag every fifth move samples the wheel.
    static constexpr int kMovesPerSample = 5;

    LightingPalette(const Widgets& widgets, LightingState& state, FormTexts::Lookup text, Hooks hooks);

    // Builds the colour group, the validator and the connections; redraws the custom slots, so
    // that the add slot works from then on.
    void connectControls(QWidget* page);
    // The checked slot; -1 when none is (or the group does not exist yet).
    int checkedSlot() const;
    // Checks a slot without choosing it.
    void checkSlot(int slot);
    void redrawSwatches();
    // Restore Defaults: the default slot checked, deleting off, the marker home, the fields
    // showing the default colour.
    void showDefaultColour();
    void selectColor(int id);
    void deleteCustomColor();
    void updatePreview();
    // Colour picking on the wheel; the event always goes on to its default handling.
    void filterWheelEvent(QEvent* event);
    // The add slot's tool tip in the installed language.
    void retranslate();

private:
    QAbstractButton* customButton(int slot) const { return m_widgets.slotButtons.at(slot); }
    void makeAddSlot(int slot);
    void clearSelection();
    void pick(const QMouseEvent& event);
    void showPicked(const QColor& colour);

    Widgets m_widgets;
    LightingState& m_state;
    FormTexts::Lookup m_text;
    Hooks m_hooks;
    QButtonGroup* m_group = nullptr;
    int m_moves = 0;
};
