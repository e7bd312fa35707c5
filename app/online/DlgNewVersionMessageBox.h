#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgNewVersionMessageBox;
}

// Asks whether to update to the version the software web service offered, with its release
// notes. Run modally: 1 after OK, 0 after Cancel or the close button.
class DlgNewVersionMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgNewVersionMessageBox(QWidget* parent = nullptr);
    ~DlgNewVersionMessageBox() override;

    // The description is read as HTML and shown as its plain text.
    void setContent(QString version, QString description);

private:
    std::unique_ptr<Ui::DlgNewVersionMessageBox> m_ui;
};
