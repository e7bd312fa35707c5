#pragma once

#include "pages/mic-info/MicrophoneInfoPage.h"

// The HZ40G2's information page: the logo placeholder.
class WidgetHZ40G2DevInfo : public MicrophoneInfoPage {
    Q_OBJECT

public:
    explicit WidgetHZ40G2DevInfo(QWidget* parent = nullptr);
};
