#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The EDID and HDMI dialog of the VX83V2: the VX83's timing lists with HDMI 2.0 and 1.4
// and no EDID files.
class DlgVX83V2Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX83V2Hdmi(QWidget* parent = nullptr, QString path = {});
};
