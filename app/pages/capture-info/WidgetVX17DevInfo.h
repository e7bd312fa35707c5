#pragma once

#include "pages/capture-info/CaptureInfoPage.h"

// The device-information page of the VX17: input information and HDCP only.
class WidgetVX17DevInfo : public CaptureInfoPage {
    Q_OBJECT

public:
    WidgetVX17DevInfo(QWidget* parent, const QString& deviceId);
};
