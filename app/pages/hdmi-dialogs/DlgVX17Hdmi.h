#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX17, with two HDMI versions.
class DlgVX17Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX17Hdmi(QWidget* parent = nullptr, QString path = {});
};
