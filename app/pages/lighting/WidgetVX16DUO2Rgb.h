#pragma once

#include "pages/lighting/LightingPage.h"

// The lighting page of the dual-input card's channel 2; it shares channel 1's record.
class WidgetVX16DUO2Rgb : public LightingPage {
    Q_OBJECT

public:
    WidgetVX16DUO2Rgb(QWidget* parent, const QString& devicePath);
};
