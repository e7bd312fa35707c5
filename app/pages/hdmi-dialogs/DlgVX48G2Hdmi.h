#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX48G2, the family's reference.
class DlgVX48G2Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX48G2Hdmi(QWidget* parent = nullptr, QString path = {});
};
