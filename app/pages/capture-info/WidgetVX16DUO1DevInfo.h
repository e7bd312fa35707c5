#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the first channel of the twin PCIe card, read on the GUI thread.
class WidgetVX16DUO1DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX16DUO1DevInfo(QWidget* parent, const QString& deviceId);
};
