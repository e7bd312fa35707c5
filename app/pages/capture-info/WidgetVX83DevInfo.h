#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX83: input information and HDCP, read on the GUI thread.
class WidgetVX83DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX83DevInfo(QWidget* parent, const QString& deviceId);
};
