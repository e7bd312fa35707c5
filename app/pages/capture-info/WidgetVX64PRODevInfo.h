#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX64PRO: the HDCP section alone.
class WidgetVX64PRODevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX64PRODevInfo(QWidget* parent, const QString& deviceId);
};
