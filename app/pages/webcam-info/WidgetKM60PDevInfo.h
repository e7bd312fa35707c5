#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM60P webcam: image controls and focus, contrast and gamma scaled to the ranges the camera reports.
class WidgetKM60PDevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM60PDevInfo(QWidget* parent, const QString& deviceId);
};
