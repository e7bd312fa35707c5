#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the second channel of the twin PCIe card, read on the GUI thread.
class WidgetVX16DUO2DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX16DUO2DevInfo(QWidget* parent, const QString& deviceId);
};
