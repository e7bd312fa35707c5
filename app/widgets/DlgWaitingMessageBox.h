#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgWaitingMessageBox;
}

// Notice that an EDID or HDMI setting needs a restart, shown without blocking while the
// setting is written; the caller closes it.
class DlgWaitingMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgWaitingMessageBox(QWidget* parent = nullptr);
    ~DlgWaitingMessageBox() override;

private:
    std::unique_ptr<Ui::DlgWaitingMessageBox> m_ui;
};
