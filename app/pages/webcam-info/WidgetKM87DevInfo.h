#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM87 webcam: image controls and its video noise-reduction level.
class WidgetKM87DevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM87DevInfo(QWidget* parent, const QString& deviceId);
};
