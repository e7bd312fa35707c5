#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX19.
class DlgVX19Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX19Hdmi(QWidget* parent = nullptr, QString path = {});
};
