#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the NQ24G2: the VX85's operations on its own members.
class DlgNQ24G2Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgNQ24G2Hdmi(QWidget* parent = nullptr, QString path = {});
};
