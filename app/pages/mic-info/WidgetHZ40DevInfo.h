#pragma once

#include "pages/mic-info/MicrophoneInfoPage.h"

// The HZ40's information page: the logo placeholder.
class WidgetHZ40DevInfo : public MicrophoneInfoPage {
    Q_OBJECT

public:
    explicit WidgetHZ40DevInfo(QWidget* parent = nullptr);
};
