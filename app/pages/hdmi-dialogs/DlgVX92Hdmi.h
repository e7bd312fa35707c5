#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX92, read 500 ms after it opens.
class DlgVX92Hdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX92Hdmi(QWidget* parent = nullptr, QString path = {});
};
