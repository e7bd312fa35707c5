#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM65 webcam: image controls with gamma.
class WidgetKM65DevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM65DevInfo(QWidget* parent, const QString& deviceId);
};
