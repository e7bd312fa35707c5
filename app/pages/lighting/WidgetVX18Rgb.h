#pragma once

#include "pages/lighting/LightingPage.h"

// The lighting page of the VX18 card: the PCIe cards' page with one effect more.
class WidgetVX18Rgb : public LightingPage {
    Q_OBJECT

public:
    WidgetVX18Rgb(QWidget* parent, const QString& devicePath);
};
