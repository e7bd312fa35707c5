#pragma once

#include "pages/capture-info/CaptureInfoPage.h"

// The device-information page of the VX85: audio mixer and VRR, no multi-channel; asks the
// program to close on unusable firmware.
class WidgetVX85DevInfo : public CaptureInfoPage {
    Q_OBJECT

public:
    WidgetVX85DevInfo(QWidget* parent, const QString& deviceId);
};
