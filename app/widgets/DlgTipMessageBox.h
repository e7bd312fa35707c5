#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgTipMessageBox;
}

// A reminder with one OK button, run modally; title and message stay empty until one of
// the setters fills them. OK closes it with the rejected result, 0.
class DlgTipMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgTipMessageBox(QWidget* parent = nullptr);
    ~DlgTipMessageBox() override;

    // The caller's text, already translated, shown as plain text.
    void setMessage(const QString& message);
    // Asks to close the named application; the name is shown as plain text.
    void setCloseAppMessage(const QString& applicationName);
    void setUpdateFirmwareMessage();

private:
    void showReminder(const QString& message);

    std::unique_ptr<Ui::DlgTipMessageBox> m_ui;
};
