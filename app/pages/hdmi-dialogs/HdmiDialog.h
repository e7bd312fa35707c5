#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"
#include "pages/hdmi-dialogs/EdidTimingEditing.h"
#include "pages/hdmi-dialogs/HdmiCompatibilityDialog.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "services/FormTexts.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DlgHdmiInfo;
class HdmiDialogForm;
class QRadioButton;
class MobileEdidMode;

// The "HDMI Compatibility" dialog of the group A capture models: EDID mode, screen size, HDMI
// version, the extended timings and their preferred one, restore and, on the PCIe cards, EDID
// files. One implementation for the family; each member passes its row.
//
// Result 1 once a write has made the device restart its EDID (the opener reopens it), else 0.
// From the first write that ends the dialog until it ends, nothing ends it with 0: the close
// buttons, Escape and a window close are ignored, so the opener always learns of the write.
// It ends once; a question, file chooser or result box still open then ends with it.
class HdmiDialog : public HdmiCompatibilityDialog {
    Q_OBJECT

public:
    ~HdmiDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

protected:
    // path: the settings page's device id.
    HdmiDialog(const HdmiDialogRow& row, QWidget* parent, const QString& path);

    // The phone and tablet EDID of a member whose row has it, else null.
    MobileEdidMode* mobileMode() const { return m_mobile.get(); }

private:
    // It drives the dialog's own reads and widgets.
    friend class MobileEdidMode;

    using Timing = EdidDialogHelpers::Timing;
    using TimingList = EdidDialogHelpers::TimingList;

    void adaptForm();
    void openController();
    // False, once the load's failure box has been answered, when the last reopen found no device.
    bool reachesDevice();
    QString text(const char* key) const;
    EdidFields fields();
    void raiseDebugState();

    void initFromDevice();
    void connectSignals();
    void connectCloseButtons();
    void keepSwapWithinLists();
    void initEDIDMode();
    QList<QRadioButton*> modeRadios() const;
    void readHdmiVersion();
    void onModeClicked(int mode);

    void loadTimings();
    void readTimings();
    // The views of what was read: slots, list, slot 0 chosen, Apply and Swap off.
    void showTimings();
    void initSizeAndPreferred();
    void reload();
    void updateActiveTimingButtons();
    void updatePreferredCombo();
    void initPreferredCombo();
    void syncTimingLists();
    void setPreferredTiming(int index);
    void swapTimings();
    void onApplyClicked();
    void applyTimings();
    void onRestoreClicked();
    void onHdmiVersionChanged(int index);
    void applyHdmiVersion(int index);
    void reloadAfterHdmiChange();
    void importEDIDFile();
    void exportEDIDFile();

    // The first step of Apply and Restore Defaults: the signal, or Apply and Swap disabled.
    void takeFirstStep();
    QDialog* showWaitingBox();
    // A device write 200 ms from now; the dialog does not end while one is still to be sent. A
    // device lost meanwhile gets nothing, and the dialog says so.
    void scheduleWrite(std::function<void()> write);
    // The wait after a write: its end closes the box and, when it ends the dialog, ends it once
    // no other such wait runs and no write is still to be sent.
    void startWait(const HdmiDialogRow::Wait& wait, QDialog* box);
    void finishWaiting(const QPointer<QDialog>& box, bool endsDialog);
    void endWhenDue();

    const HdmiDialogRow& m_row;

    // The fields every member declares, under their names in the family.
    QString devicePath;  // the settings page's device id, compared with the record's id
    int checkedSlot = -1;
    int selectedRow = -1;
    bool hasVrr = false;
    int screenWidthCm = 0;
    int screenHeightCm = 0;
    DlgHdmiInfo* hdmiInfoBox = nullptr;
    EdidDialogHelpers::Controller* controller = nullptr;
    TimingList activeList;
    TimingList supportedList;
    TimingList preferredList;
    TimingList preferredCandidates;
    TimingList preferredOnlyList;
    QList<Timing> activeTimings;
    QList<Timing> supportedTimings;
    std::unique_ptr<HdmiDialogForm> ui;

    EdidWidgets m_widgets;
    std::unique_ptr<FormTexts> m_texts;
    std::unique_ptr<MobileEdidMode> m_mobile;
    bool m_endsWithWrite = false;  // a write that ends the dialog has been started
    bool m_endDue = false;         // a wait that ends the dialog has run out, or an import was sent
    int m_endingWaits = 0;
    int m_unsentWrites = 0;
    bool m_ended = false;
    // What the mode radios and the HDMI versions show as the device's, for a click it never got.
    int m_shownMode = 0;
    int m_shownHdmiEntry = 0;
};
