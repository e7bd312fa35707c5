#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM63L webcam: image controls with gamma, and two focus modes.
class WidgetKM63LDevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM63LDevInfo(QWidget* parent, const QString& deviceId);
};
