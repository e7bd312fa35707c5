#pragma once

#include "pages/hdmi-dialogs/HdmiDialog.h"

// The HDMI compatibility dialog of the VX48Pro, with the phone and tablet EDID.
class DlgVX48ProHdmi : public HdmiDialog {
    Q_OBJECT

public:
    explicit DlgVX48ProHdmi(QWidget* parent = nullptr, QString path = {});

public slots:
    // One tick of the detection of the timings a phone or tablet locks on.
    void onLockedDetailedTiming();
};
