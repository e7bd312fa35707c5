#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgDebugMessageBox;
}

// Please-wait notice shown while a device carries out a slow change; the caller shows it
// without blocking and closes it when its own timer ends.
class DlgDebugMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgDebugMessageBox(QWidget* parent = nullptr);
    ~DlgDebugMessageBox() override;

private:
    std::unique_ptr<Ui::DlgDebugMessageBox> m_ui;
};
