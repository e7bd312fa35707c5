#pragma once

#include "pages/capture-info/CaptureInfoControlsPage.h"

// The device-information page of the NQ24G2: input information, HDCP and the link mode.
class WidgetNQ24G2DevInfo : public CaptureInfoControlsPage {
    Q_OBJECT

public:
    WidgetNQ24G2DevInfo(QWidget* parent, const QString& deviceId);
};
