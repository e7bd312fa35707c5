/*
 * Finds the widgets of an EDID form and carries out the editing steps that dialogs share: showing
 * timings on slot buttons and in a list, exchanging two of them, and choosing a screen size. The
 * functions keep no state; the dialog passes its widgets and an EdidFields, whose references let
 * them change the dialog's own members. A click records a slot or row, exchangeChosenTimings then
 * swaps the two list entries, and the dialog redraws. For the size, initMonitorSizeCombo connects
 * the handlers that fill the fields and switch Apply.
 */
#include "pages/hdmi-dialogs/EdidTimingEditing.h"

#include "pages/common/FormLookup.h"
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using EdidDialogHelpers::cmTextToInt;
using EdidDialogHelpers::screenSizeFromInches;
using EdidDialogHelpers::Timing;
using EdidDialogHelpers::timingText;

namespace {

// Must equal the length of the two slot arrays in EdidWidgets, which are indexed up to it.
constexpr int kSlotCount = 5;
// Counted from 0: the fifth slot, which shows the VRR text instead of a timing when the device
// reports VRR.
constexpr int kVrrSlot = 4;
constexpr auto kVrrText = "VRR(Variable Refresh Rate)";
// The screen diagonals of the size combo's entries in inches; -1 is "Custom".
constexpr int kScreenInches[] = {22, 23, 24, 25, 27, 28, 29, 32, 34, 39, 42, 46, 48, 55, 64, -1};
// The index of the last value in kScreenInches; it keeps the loop that sets the item data inside
// the table.
constexpr int kCustomEntry = 15;
constexpr int kLargestSizeCm = 255;
// Counted from 0, so the third slot is the first one the rule applies to.
constexpr int kFirstHiddenPosition = 2;

// Each form has only some of the widgets: the routines test what they use.
template <class Widget>
Widget* child(QWidget* root, const char* name)
{
    // The lookup gives null for a missing widget, and EdidWidgets passes that on to its users.
    return FormLookup::find<Widget>(*root, name);
}

// Compares the displayed text, so a change to timingText's format would silently switch the rule
// off. The same timing stays visible at positions 0 and 1.
bool hidden(EdidTimingEditing::SlotRule rule, int position, const Timing& timing)
{
    return rule == EdidTimingEditing::SlotRule::HideLate1080p60 && position >= kFirstHiddenPosition
        && timingText(timing) == QLatin1String("1920x1080P@60HZ (FPS)");
}

} // namespace

EdidWidgets EdidWidgets::find(QWidget* root)
{
    EdidWidgets widgets;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        widgets.activeSlots[slot] = child<QPushButton>(root, qPrintable(QStringLiteral("btnExtEDID_%1").arg(slot)));
        widgets.copySlots[slot] = child<QPushButton>(root, qPrintable(QStringLiteral("btnCopyEDID_%1").arg(slot)));
    }
    widgets.replaceableList = child<QListWidget>(root, "listWidgetAllExtEDID");
    widgets.swap = child<QPushButton>(root, "btnEDIDSwitch");
    widgets.apply = child<QPushButton>(root, "btnEDIDApply");
    widgets.restore = child<QPushButton>(root, "btnEDIDDefault");
    widgets.close = child<QPushButton>(root, "btnClose");
    widgets.closeDialog = child<QPushButton>(root, "btnCloseDialog");
    widgets.importFile = child<QPushButton>(root, "btnEDIDImport");
    widgets.exportFile = child<QPushButton>(root, "btnEDIDExport");
    widgets.monitorSize = child<QComboBox>(root, "cbMonitorSize");
    widgets.screenWidth = child<QLineEdit>(root, "edScreenW");
    widgets.screenHeight = child<QLineEdit>(root, "edScreenH");
    widgets.preferred = child<QComboBox>(root, "cbPerferResolution");
    widgets.hdmiVersion = child<QComboBox>(root, "cbHdmiVersion");
    widgets.hdmiInfo = child<QLabel>(root, "lblHdmiInfo");
    widgets.addRes = child<QLabel>(root, "lblAddRes");
    widgets.merge = child<QRadioButton>(root, "rbMerge");
    widgets.copy = child<QRadioButton>(root, "rbCopy");
    widgets.local = child<QRadioButton>(root, "rbLocal");
    widgets.pages = child<QStackedWidget>(root, "stackedWidget");
    return widgets;
}

namespace EdidTimingEditing {

void updateActiveTimingButtons(const EdidWidgets& widgets, const EdidFields& fields, SlotRule rule)
{
    // The five slot buttons are used untested, so the form must have them. Blanking them first
    // leaves slots without a timing empty and disabled: with three active timings, the last two
    // stay so.
    for (QPushButton* slot : widgets.activeSlots) {
        slot->setText(QString());
        slot->setEnabled(false);
    }
    if (fields.hasVrr)
        widgets.activeSlots[kVrrSlot]->setText(QLatin1String(kVrrText));
    // Timings beyond the fifth remain in the list but get no button.
    const int shown = std::min<int>(kSlotCount, fields.activeTimings.size());
    for (int position = 0; position < shown; ++position) {
        const Timing& timing = fields.activeTimings.at(position);
        // The position stays blank instead of the next timing moving up, so a slot's number
        // remains the index into activeTimings.
        if (hidden(rule, position, timing))
            continue;
        const QString text = timingText(timing);
        if (QPushButton* copy = widgets.copySlots[position])
            copy->setText(text);
        // Comes after the copy page's text, so that page still shows the fifth timing, while the
        // slot button keeps the VRR text and stays disabled.
        if (position == kVrrSlot && fields.hasVrr)
            continue;
        widgets.activeSlots[position]->setText(text);
        widgets.activeSlots[position]->setEnabled(true);
    }
}

void updateReplaceableTimingList(const EdidWidgets& widgets, const EdidFields& fields)
{
    QListWidget* list = widgets.replaceableList;
    // Goes backwards so that removing a row does not shift those still to be removed. takeItem
    // hands over the item, which must then be deleted here.
    for (int row = list->count() - 1; row >= 0; --row) {
        list->removeItemWidget(list->item(row));
        delete list->takeItem(row);
    }
    // Rows follow the order of supportedTimings, since selectedRow is used as an index into it.
    for (const Timing& timing : fields.supportedTimings) {
        auto* item = new QListWidgetItem(timingText(timing));
        item->setSizeHint(QSize(160, 24));
        item->setForeground(QBrush(QColor(255, 255, 255, 180)));
        item->setTextAlignment(Qt::AlignVCenter);
        list->addItem(item);
    }
}

void updateSwap(const EdidWidgets& widgets, const EdidFields& fields)
{
    // Tests only for -1, the value for "none chosen", not whether the indexes fit the current
    // lists.
    widgets.swap->setEnabled(fields.checkedSlot != -1 && fields.selectedRow != -1);
}

void clearSlotChecks(const EdidWidgets& widgets, const EdidFields& fields)
{
    // Despite the call's place here, checkedSlot is not reset: only the buttons lose their checks,
    // and Swap follows the indexes as they are.
    updateSwap(widgets, fields);
    for (QPushButton* slot : widgets.activeSlots)
        slot->setChecked(false);
}

void onActiveSlotClicked(const EdidWidgets& widgets, const EdidFields& fields, int slot)
{
    // Recorded before clearSlotChecks, which sets Swap from it. The clicked button is checked
    // again last, so a second click on the same slot leaves it checked.
    fields.checkedSlot = slot;
    clearSlotChecks(widgets, fields);
    widgets.activeSlots[slot]->setChecked(true);
}

void onReplaceableRowClicked(const EdidWidgets& widgets, const EdidFields& fields, int row)
{
    fields.selectedRow = row;
    updateSwap(widgets, fields);
}

bool exchangeChosenTimings(const EdidFields& fields)
{
    const int slot = fields.checkedSlot;
    const int row = fields.selectedRow;
    if (slot < 0 || slot >= fields.activeTimings.size() || row < 0 || row >= fields.supportedTimings.size())
        return false;
    // With slot 1 and row 3, active entry 1 and supported entry 3 change places. Both indexes
    // stay, so a second swap undoes the first. The widgets are not touched; the caller redraws
    // them.
    std::swap(fields.activeTimings[slot], fields.supportedTimings[row]);
    return true;
}

void reselectRow(const EdidWidgets& widgets, const EdidFields& fields)
{
    // Rebuilding the list loses its current row, so this has to run after
    // updateReplaceableTimingList.
    widgets.replaceableList->setCurrentRow(fields.selectedRow);
    widgets.apply->setEnabled(cmTextToInt(widgets.screenWidth->text()) > 0
                              && cmTextToInt(widgets.screenHeight->text()) > 0);
}

void enableApplyForSizes(const EdidWidgets& widgets)
{
    widgets.apply->setEnabled(cmTextToInt(widgets.screenWidth->text()) >= 1
                              && cmTextToInt(widgets.screenHeight->text()) >= 1);
}

void initMonitorSizeCombo(const EdidWidgets& widgets, const EdidFields& fields, QObject* context)
{
    QComboBox* combo = widgets.monitorSize;
    combo->setView(new QListView);
    // The item data holds the inches that onMonitorSizeChanged reads back, so it must be set
    // before any entry is selected.
    for (int entry = 0; entry < combo->count() && entry <= kCustomEntry; ++entry)
        combo->setItemData(entry, kScreenInches[entry]);
    {
        // Resetting to -1 silently makes the selection at the end a real change, so the size
        // handler runs even when the same entry is chosen again.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
    }
    // The dialogs call this at every reload; without the disconnects each edit would run its
    // handler once more per reload.
    QObject::disconnect(combo, &QComboBox::currentIndexChanged, context, nullptr);
    QObject::disconnect(widgets.screenWidth, &QLineEdit::textEdited, context, nullptr);
    QObject::disconnect(widgets.screenHeight, &QLineEdit::textEdited, context, nullptr);
    // The captured copy of fields still refers to the dialog's members, so the context must not
    // outlive them.
    QObject::connect(combo, &QComboBox::currentIndexChanged, context,
                     [widgets, fields](int index) { onMonitorSizeChanged(widgets, fields, index); });
    // textEdited reports typing only, so the setText calls of the handlers do not come back here.
    QObject::connect(widgets.screenWidth, &QLineEdit::textEdited, context,
                     [widgets](const QString& text) { onSizeEdited(widgets, widgets.screenWidth, text); });
    QObject::connect(widgets.screenHeight, &QLineEdit::textEdited, context,
                     [widgets](const QString& text) { onSizeEdited(widgets, widgets.screenHeight, text); });
    const QList<int> stored{fields.screenWidthCm, fields.screenHeightCm};
    // The last entry stands in when no diagonal gives exactly the stored width and height.
    int chosen = combo->count() - 1;
    for (int entry = 0; entry < combo->count(); ++entry) {
        if (screenSizeFromInches(combo->itemData(entry).toInt()) == stored) {
            chosen = entry;
            break;
        }
    }
    combo->setCurrentIndex(chosen);
    // Has to come last: the selection above runs onMonitorSizeChanged, which can enable Apply
    // although the user has changed nothing.
    widgets.apply->setEnabled(false);
}

void onMonitorSizeChanged(const EdidWidgets& widgets, const EdidFields& fields, int index)
{
    widgets.apply->setEnabled(true);
    const int inches = widgets.monitorSize->itemData(index).toInt();
    QLineEdit* width = widgets.screenWidth;
    QLineEdit* height = widgets.screenHeight;
    // A listed diagonal fills and locks both fields; only "Custom" opens them for typing, starting
    // from the size in the dialog's fields.
    if (inches != -1) {
        const QList<int> size = screenSizeFromInches(inches);
        width->setText(QString::number(size.at(0)));
        height->setText(QString::number(size.at(1)));
        width->setEnabled(false);
        height->setEnabled(false);
        return;
    }
    width->setEnabled(true);
    width->clear();
    width->setFocus();
    width->setText(QString::number(fields.screenWidthCm));
    width->setCursorPosition(0);
    height->setEnabled(true);
    height->clear();
    height->setText(QString::number(fields.screenHeightCm));
    // A stored size with a zero side cannot be applied, so Apply waits until the user types one.
    widgets.apply->setEnabled(fields.screenWidthCm >= 1 && fields.screenHeightCm >= 1);
}

void onSizeEdited(const EdidWidgets& widgets, QLineEdit* field, const QString& text)
{
    const int value = cmTextToInt(text);
    // Typing 300 turns the field into "255 cm", while 255 stays as typed. setText does not emit
    // textEdited, so this does not call itself.
    if (value > kLargestSizeCm) {
        field->setText(QStringLiteral("%1 cm").arg(kLargestSizeCm));
        widgets.apply->setEnabled(true);
    } else {
        widgets.apply->setEnabled(value >= 1);
    }
}

} // namespace EdidTimingEditing
