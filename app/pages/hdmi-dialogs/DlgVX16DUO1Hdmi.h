#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of channel 1 of the dual-input card VX16D, with EDID files.
class DlgVX16DUO1Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX16DUO1Hdmi(QWidget* parent = nullptr, QString path = {});
};
