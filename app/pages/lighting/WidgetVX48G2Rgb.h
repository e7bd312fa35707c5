#pragma once

#include "pages/lighting/LightingPage.h"

// The lighting page of the VX48G2, the reference of the Realtek chip's pages: four write threads,
// and the reopen rounds it announces to the information page.
class WidgetVX48G2Rgb : public LightingPage {
    Q_OBJECT

public:
    WidgetVX48G2Rgb(QWidget* parent, const QString& devicePath);
};
