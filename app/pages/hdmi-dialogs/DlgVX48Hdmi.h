#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX48, the VX83's for another device.
class DlgVX48Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX48Hdmi(QWidget* parent = nullptr, QString path = {});
};
