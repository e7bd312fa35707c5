#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the NQ24: input information and HDCP, read on the GUI thread;
// a tick that cannot read asks for the controller again.
class WidgetNQ24DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetNQ24DevInfo(QWidget* parent, const QString& deviceId);
};
