#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of channel 2 of the dual-input card VX16D.
class DlgVX16DUO2Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX16DUO2Hdmi(QWidget* parent = nullptr, QString path = {});
};
