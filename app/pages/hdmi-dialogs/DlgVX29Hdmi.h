#pragma once

#include "pages/hdmi-dialogs/EdidModeDialog.h"

// The HDMI compatibility dialog of the VX29: EDID mode from firmware 1.0.1.16 on, screen size
// and one preferred resolution.
class DlgVX29Hdmi : public EdidModeDialog {
    Q_OBJECT

public:
    explicit DlgVX29Hdmi(QWidget* parent = nullptr, QString path = {});
};
