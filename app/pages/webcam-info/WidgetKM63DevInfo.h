#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM63 webcam: image controls with gamma and a wide backlight compensation.
class WidgetKM63DevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM63DevInfo(QWidget* parent, const QString& deviceId);
};
