#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX83: timing lists, screen size and EDID files.
class DlgVX83Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX83Hdmi(QWidget* parent = nullptr, QString path = {});
};
