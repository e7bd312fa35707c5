#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX17: input information and HDCP only.
class WidgetVX17DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX17DevInfo(QWidget* parent, const QString& deviceId);
};
