#pragma once

#include "pages/common/DevicePage.h"

#include <QWidget>

#include <memory>

namespace Ui {
class WidgetHZ40DevInfo;
}

// The information page of a USB microphone: the maker's logo and nothing else. It never
// touches the device, has no timer and no text to translate.
class MicrophoneInfoPage : public DevicePage {
    Q_OBJECT

public:
    ~MicrophoneInfoPage() override;

protected:
    // pageClass: the member's class name, the page's object name.
    MicrophoneInfoPage(const char* pageClass, QWidget* parent);

private:
    std::unique_ptr<Ui::WidgetHZ40DevInfo> m_ui;
};
