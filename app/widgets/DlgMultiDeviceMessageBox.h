#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgMultiDeviceMessageBox;
}

// Tells that only one VX92 may be connected at a time. No buttons: the VX92 page shows
// and closes it as devices come and go.
class DlgMultiDeviceMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgMultiDeviceMessageBox(QWidget* parent = nullptr);
    ~DlgMultiDeviceMessageBox() override;

    void retranslate();

private:
    std::unique_ptr<Ui::DlgMultiDeviceMessageBox> m_ui;
};
