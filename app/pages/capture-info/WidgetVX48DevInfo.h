#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX48: input information and HDCP, read on the GUI thread;
// a tick that finds no controller or cannot read asks for the controller again.
class WidgetVX48DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX48DevInfo(QWidget* parent, const QString& deviceId);
};
