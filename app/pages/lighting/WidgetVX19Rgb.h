#pragma once

#include "pages/lighting/LightingPage.h"

// The lighting page of the VX19: the VX48G2's page writing on the GUI thread, 50 ms apart.
class WidgetVX19Rgb : public LightingPage {
    Q_OBJECT

public:
    WidgetVX19Rgb(QWidget* parent, const QString& devicePath);
};
