#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM63R webcam: image controls with gamma, and three focus
// modes with Refocus, which drive its focus chip.
class WidgetKM63RDevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM63RDevInfo(QWidget* parent, const QString& deviceId);
};
