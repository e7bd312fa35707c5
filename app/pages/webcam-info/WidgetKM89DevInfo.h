#pragma once

#include "pages/webcam-info/WebcamInfoPage.h"

// The device-information page of the KM89 webcam, the family's reference: image controls, focus, AI framing with its exposure effects, and the microphone's noise reduction.
class WidgetKM89DevInfo : public WebcamInfoPage {
    Q_OBJECT

public:
    WidgetKM89DevInfo(QWidget* parent, const QString& deviceId);
};
