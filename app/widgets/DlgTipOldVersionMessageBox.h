#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgTipOldVersionMessageBox;
}

// Tells that the firmware is old. Run modally: OK opens the download page in the browser
// and ends with 1, Cancel (or Escape) ends with 0.
class DlgTipOldVersionMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgTipOldVersionMessageBox(QWidget* parent = nullptr);
    ~DlgTipOldVersionMessageBox() override;

private:
    void openDownloadPage();

    std::unique_ptr<Ui::DlgTipOldVersionMessageBox> m_ui;
};
