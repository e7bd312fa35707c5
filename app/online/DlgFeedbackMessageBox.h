#pragma once

#include <QDialog>

class QPushButton;

#include <memory>

namespace Ui {
class DlgFeedbackMessageBox;
}

// The feedback form's box for one moment: 0 hint before leaving, 1 sending, 2 done, 3 failed.
// Modal runs give -1 when the user confirms (OK in 0, 2 and 3; any button in 2 and 3) and 0
// when the user declines the hint. The sending box has no button and Escape does not end it:
// its owner ends it with done().
class DlgFeedbackMessageBox : public QDialog {
    Q_OBJECT

public:
    enum State { Hint = 0, Sending = 1, Done = 2, Failed = 3 };
    static constexpr int kConfirmed = -1;

    explicit DlgFeedbackMessageBox(QWidget* parent = nullptr);
    ~DlgFeedbackMessageBox() override;

    // Once per box, right after it is made.
    void setState(int state);

    void reject() override;

private:
    void showState(const char* icon, const char* titleKey, const QString& message);
    void showButton(QPushButton* button, const char* key, int x);

    std::unique_ptr<Ui::DlgFeedbackMessageBox> m_ui;
    int m_state = -1;
};
