#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX18 PCIe card, read on the GUI thread.
class WidgetVX18DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX18DevInfo(QWidget* parent, const QString& deviceId);
};
