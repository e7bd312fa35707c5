#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgEDIDMessageBox;
}

// The modal box of the EDID dialogs of both capture groups: it asks before the default EDID
// is restored and reports how an EDID file went. exec gives 1 for OK, 0 for Cancel, the
// title-bar button and Escape. The caller sets one look, runs it once and lets it go.
class DlgEDIDMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgEDIDMessageBox(QWidget* parent = nullptr);
    ~DlgEDIDMessageBox() override;

    void setRestoreQuestion();
    void setLoadResult(bool loaded);
    // A file that could not be used: the warning picture, the title and the message, OK only.
    void setFailure(const QString& title, const QString& message);

private slots:
    void on_btnOk_clicked();
    void on_btnCancle_clicked();
    void on_btnClose_clicked();

private:
    void setLook(const QString& title, const QString& picture, const QString& message);

    std::unique_ptr<Ui::DlgEDIDMessageBox> m_ui;
};
