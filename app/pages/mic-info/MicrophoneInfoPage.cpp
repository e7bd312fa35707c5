/*
 * Sets up the one form that the microphone pages share and names each page after its class.
 */
#include "pages/mic-info/MicrophoneInfoPage.h"

#include "mic-info/ui_WidgetHZ40DevInfo.h"

MicrophoneInfoPage::MicrophoneInfoPage(const char* pageClass, QWidget* parent)
    : DevicePage(parent)
    , m_ui(std::make_unique<Ui::WidgetHZ40DevInfo>())
{
    m_ui->setupUi(this);
    // Set after setupUi, which would otherwise leave the form's own name on every page.
    setObjectName(QLatin1String(pageClass));
}

MicrophoneInfoPage::~MicrophoneInfoPage() = default;
