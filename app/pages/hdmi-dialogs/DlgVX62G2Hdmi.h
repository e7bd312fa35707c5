#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX62G2.
class DlgVX62G2Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX62G2Hdmi(QWidget* parent = nullptr, QString path = {});
};
