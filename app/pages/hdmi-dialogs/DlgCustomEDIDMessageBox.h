#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgCustomEDIDMessageBox;
}

// The box through which the VX48Pro's dialog speaks while it switches to the phone and tablet
// EDID: the agreement question, the switch, the check of the three candidate timings row by
// row, Stop, and how it ended. It holds no logic: the dialog sets each state and decides when
// the box is shown, run or closed. exec gives 1 for OK and 0 for Cancel or Escape.
class DlgCustomEDIDMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgCustomEDIDMessageBox(QWidget* parent = nullptr);
    ~DlgCustomEDIDMessageBox() override;

    // Full states: each sets the title, the message and what is shown of the candidate list
    // and the three buttons.
    void showAgreeQuestion();
    void showSwitching();
    void showChecking();  // also empties the warning and enables Stop, which stays hidden
    void showChangeFailed();
    void showRestoreDefault();

    // Partial operations: each changes only what it names.
    void clearEDIDStates();
    void showEDIDStates();       // the candidate list, warning emptied
    void showScreenOnWarning();  // the candidate list with the wake-up warning
    void setEDIDState1(const QString& state);
    void setEDIDState2(const QString& state);
    void setEDIDState3(const QString& state);
    void showStopButton();  // shown, enabled, "Stop"
    void showPleaseWait();  // shown, "Please wait"; enabled as it was

signals:
    // Stop was clicked; Stop stays disabled until showStopButton or showChecking.
    void notifyStop();

private:
    struct FullState;
    void apply(const FullState& state);
    void setRowState(int row, const QString& state);
    QString text(const char* key) const;

    std::unique_ptr<Ui::DlgCustomEDIDMessageBox> m_ui;
};
