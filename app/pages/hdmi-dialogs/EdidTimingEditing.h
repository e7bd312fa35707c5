#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"

#include <QList>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The widgets of an EDID dialog's form, found by their object names, so that every form with
// these names (group A's three, group B's) is served by the same routines. A widget the form
// does not have is null.
struct EdidWidgets {
    std::array<QPushButton*, 5> activeSlots{};  // btnExtEDID_0..4
    std::array<QPushButton*, 5> copySlots{};    // btnCopyEDID_0..4, the copy page's
    QListWidget* replaceableList = nullptr;
    QPushButton* swap = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* restore = nullptr;
    QPushButton* close = nullptr;
    QPushButton* closeDialog = nullptr;
    QPushButton* importFile = nullptr;
    QPushButton* exportFile = nullptr;
    QComboBox* monitorSize = nullptr;
    QLineEdit* screenWidth = nullptr;
    QLineEdit* screenHeight = nullptr;
    QComboBox* preferred = nullptr;
    QComboBox* hdmiVersion = nullptr;
    QLabel* hdmiInfo = nullptr;
    QLabel* addRes = nullptr;
    QRadioButton* merge = nullptr;
    QRadioButton* copy = nullptr;
    QRadioButton* local = nullptr;
    QStackedWidget* pages = nullptr;

    static EdidWidgets find(QWidget* root);
};

// The fields of an EDID dialog that the timing routines read and change, under whatever names
// the dialog gives them.
struct EdidFields {
    QList<EdidDialogHelpers::Timing>& activeTimings;
    QList<EdidDialogHelpers::Timing>& supportedTimings;
    int& checkedSlot;
    int& selectedRow;
    bool& hasVrr;
    int& screenWidthCm;
    int& screenHeightCm;
};

// Timing slots, the replaceable list, swap and the screen size, shared by the EDID dialogs.
namespace EdidTimingEditing {

// Which active timings stay off the slot buttons.
enum class SlotRule {
    ShowFirstFive,
    // 1920x1080 at 60 Hz is left off the third to fifth slot (the card's second channel).
    HideLate1080p60
};

void updateActiveTimingButtons(const EdidWidgets& widgets, const EdidFields& fields,
                               SlotRule rule = SlotRule::ShowFirstFive);
void updateReplaceableTimingList(const EdidWidgets& widgets, const EdidFields& fields);

// Swap is enabled exactly when a slot and a row are chosen.
void updateSwap(const EdidWidgets& widgets, const EdidFields& fields);
void clearSlotChecks(const EdidWidgets& widgets, const EdidFields& fields);
void onActiveSlotClicked(const EdidWidgets& widgets, const EdidFields& fields, int slot);
void onReplaceableRowClicked(const EdidWidgets& widgets, const EdidFields& fields, int row);
// Exchanges the checked slot's timing and the chosen row's; false, and nothing changed, when
// either index lies outside its list (a row remembered from a longer list, a slot of a device
// that reported fewer timings).
bool exchangeChosenTimings(const EdidFields& fields);
// After a swap: the row chosen again, Apply as the two size fields say.
void reselectRow(const EdidWidgets& widgets, const EdidFields& fields);
// Apply is enabled when both size fields hold at least 1 cm.
void enableApplyForSizes(const EdidWidgets& widgets);

// Prepares the screen-size combo and selects the entry of the stored size ("Custom" when none
// matches); Apply ends disabled. Connects the three size handlers once to context, however
// often it runs.
void initMonitorSizeCombo(const EdidWidgets& widgets, const EdidFields& fields, QObject* context);
void onMonitorSizeChanged(const EdidWidgets& widgets, const EdidFields& fields, int index);
// A typed size: 256 cm or more becomes "255 cm", the most the EDID's one-byte field holds.
void onSizeEdited(const EdidWidgets& widgets, QLineEdit* field, const QString& text);

} // namespace EdidTimingEditing
