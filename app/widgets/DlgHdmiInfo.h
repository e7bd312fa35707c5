#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgHdmiInfo;
}

// Read-only hover panel about the HDMI version setting: a heading, one line of advice
// and the highest resolution each HDMI version carries. Its owner places, shows and
// hides it.
class DlgHdmiInfo : public QDialog {
    Q_OBJECT

public:
    explicit DlgHdmiInfo(QWidget* parent = nullptr);
    ~DlgHdmiInfo() override;

private:
    std::unique_ptr<Ui::DlgHdmiInfo> m_ui;
};
