#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX18 card, with EDID files.
class DlgVX18Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX18Hdmi(QWidget* parent = nullptr, QString path = {});
};
