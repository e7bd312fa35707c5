#pragma once

#include "pages/capture-info/CaptureInfoPage.h"

// The device-information page of the VX48G2 (Brightrun Zenith Neo), the family's reference:
// audio mixer, multi-channel and VRR; asks the program to close on unusable firmware.
class WidgetVX48G2DevInfo : public CaptureInfoPage {
    Q_OBJECT

public:
    WidgetVX48G2DevInfo(QWidget* parent, const QString& deviceId);
};
