#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgNetworkMessageBox;
}

// A one-message notice: no update required, network error, or please wait. Callers create it
// with their page as parent, set one mode and show it without blocking; a closed box is only
// hidden. In the waiting mode it has no button: its owner closes it.
class DlgNetworkMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgNetworkMessageBox(QWidget* parent = nullptr);
    ~DlgNetworkMessageBox() override;

    // A later mode replaces icon, title and message; buttons an earlier mode hid stay hidden.
    void setNoUpdateRequired();
    void setNetworkError();
    void setWaiting();

private slots:
    void on_btnOk_clicked();
    void on_btnCancle_clicked();
    void on_btnClose_clicked();

private:
    void showMode(const char* icon, const char* titleKey, const char* messageKey);

    std::unique_ptr<Ui::DlgNetworkMessageBox> m_ui;
};
