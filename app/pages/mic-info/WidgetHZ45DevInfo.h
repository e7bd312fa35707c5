#pragma once

#include "pages/mic-info/MicrophoneInfoPage.h"

// The HZ45's information page: the logo placeholder.
class WidgetHZ45DevInfo : public MicrophoneInfoPage {
    Q_OBJECT

public:
    explicit WidgetHZ45DevInfo(QWidget* parent = nullptr);
};
