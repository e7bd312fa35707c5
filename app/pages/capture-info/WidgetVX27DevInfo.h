#pragma once

#include "pages/capture-info/CaptureInfoControlsPage.h"

// The device-information page of the VX27: input information, HDCP and the quality of its
// recordings without a computer. Recognition never reports this model.
class WidgetVX27DevInfo : public CaptureInfoControlsPage {
    Q_OBJECT

public:
    WidgetVX27DevInfo(QWidget* parent, const QString& deviceId);
};
