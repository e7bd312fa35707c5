#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgNoDeviceMessageBox;
}

// Says that no supported device is connected. Run modally: Detect ends with 1, Close,
// the title-bar close button and Escape with 0. The page host recognises an open box by
// this class name.
class DlgNoDeviceMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgNoDeviceMessageBox(QWidget* parent = nullptr);
    ~DlgNoDeviceMessageBox() override;

    void setMessage(const QString& message);

private slots:
    void on_btnCloseApp_clicked();
    void on_btnDeviceDetect_clicked();
    void on_btnClose_clicked();

private:
    std::unique_ptr<Ui::DlgNoDeviceMessageBox> m_ui;
};
