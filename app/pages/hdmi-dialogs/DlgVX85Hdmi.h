#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX85, without an EDID mode.
class DlgVX85Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX85Hdmi(QWidget* parent = nullptr, QString path = {});
};
