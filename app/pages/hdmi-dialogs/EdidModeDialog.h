#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"
#include "pages/hdmi-dialogs/EdidTimingEditing.h"
#include "pages/hdmi-dialogs/HdmiCompatibilityDialog.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "services/FormTexts.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class DlgDebugMessageBox;
class HdmiDialogForm;
class QComboBox;

// The group B dialogs whose form leads with the EDID mode, offered only from the firmware the
// row's gate names: the VX46G2's mode row alone, and the VX29's with the screen size and one
// preferred timing. A mode click writes at once; where the row gives the mode a step, the
// dialog then waits behind its one "Please wait" box, which every later wait shows again.
// The dialog never accepts: every way out ends it with 0.
class EdidModeDialog : public HdmiCompatibilityDialog {
    Q_OBJECT

public:
    ~EdidModeDialog() override;

protected:
    // path: the settings page's device id.
    EdidModeDialog(const HdmiDialogRow& row, QWidget* parent, const QString& path);
    // The wait box is a window of its own: a closed dialog takes it along.
    void hideEvent(QHideEvent* event) override;

private:
    using Timing = EdidDialogHelpers::Timing;
    using TimingList = EdidDialogHelpers::TimingList;

    QString text(const char* key) const;
    EdidFields fields();
    const HdmiDialogRow::ModeStep* stepOf(int mode) const;
    QWidget* require(const char* name) const;

    void connectControls();
    void initEdidMode();
    void onModeClicked(int mode);
    void finishModeChange(bool showsResolutions);

    void reloadTimings();
    void loadTimings();
    void onResolutionChanged(int index);
    void applyTimings();
    void restoreDefaults();

    void showWaitBox();
    void closeWaitBox();
    void after(int ms, std::function<void()> action);

    const HdmiDialogRow& m_row;

    QString deviceId;
    int widthCm = 0;
    int heightCm = 0;
    TimingList active;
    TimingList supported;
    EdidDialogHelpers::Controller* controller = nullptr;
    DlgDebugMessageBox* waitBox = nullptr;  // a Qt child, made on first use
    std::unique_ptr<HdmiDialogForm> ui;

    EdidWidgets m_widgets;
    std::unique_ptr<FormTexts> m_texts;
    QWidget* m_resolutions = nullptr;  // the size and resolution area; null on the mode row alone
    QComboBox* m_resolution = nullptr;
    // The size routines' fields that this form has no slots and no replaceable list for.
    QList<Timing> m_noTimings;
    QList<Timing> m_noReplaceable;
    int m_noSlot = -1;
    int m_noRow = -1;
    bool m_noVrr = false;
};
