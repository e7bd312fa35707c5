#include "pages/common/DevicePage.h"

DevicePage::DevicePage(QWidget* parent, const PageDevice& device, int statePeriodMs)
    : QWidget(parent)
    , m_device(device)
    , m_polling(this, m_device, statePeriodMs)
{
}

void DevicePage::stopStateTimer()
{
    m_polling.stop();
}

void DevicePage::onCdcState(DEVICE_CDC_STATE state)
{
    if (state == DEVICE_CDC_SWITCHING_ON || state == DEVICE_CDC_SWITCHING_OFF) {
        m_polling.stop();
    } else if (state == DEVICE_CDC_ON || state == DEVICE_CDC_OFF) {
        m_device.reopen();
        deviceReopened();
        m_polling.restart();
    }
}

void DevicePage::releaseDevice()
{
    deviceReleased();
    m_polling.release();
}
