#pragma once

#include "pages/lighting/LightingPage.h"

// The lighting page of the dual-input card's channel 1, the reference of the PCIe cards.
class WidgetVX16DUO1Rgb : public LightingPage {
    Q_OBJECT

public:
    WidgetVX16DUO1Rgb(QWidget* parent, const QString& devicePath);
};
