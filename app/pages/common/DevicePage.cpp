/*
 * Runs the life of a page's optional device and polling, from construction through log switches to
 * removal. The timer calls do nothing on a page built without a device.
 */
#include "pages/common/DevicePage.h"

#include "widgets/ModalRun.h"
#include "platform/ProgramWaits.h"

DevicePage::DevicePage(QWidget* parent)
    : QWidget(parent)
{
}

DevicePage::DevicePage(QWidget* parent, const PageDevice& device, bool followsCdcState, int statePeriodMs)
    : QWidget(parent)
    , m_device(device)
    , m_followsCdcState(followsCdcState)
{
    // Created in the body, once m_device holds the page's copy, because polling is given that copy
    // and not the caller's device.
    m_polling.emplace(this, *m_device, statePeriodMs);
}

void DevicePage::stopStateTimer()
{
    if (m_polling)
        m_polling->stop();
}

void DevicePage::restartStateTimer()
{
    if (m_polling)
        m_polling->restart();
}

bool DevicePage::pollsState() const
{
    return m_polling && m_polling->isRunning();
}

void DevicePage::onCdcState(DEVICE_CDC_STATE state)
{
    if (!m_polling || !m_followsCdcState)
        return;
    if (state == DEVICE_CDC_SWITCHING_ON || state == DEVICE_CDC_SWITCHING_OFF) {
        m_polling->stop();
    } else if (state == DEVICE_CDC_ON || state == DEVICE_CDC_OFF) {
        // The device reopens first, so deviceReopened sees the result before ticks resume.
        m_device->reopen();
        deviceReopened();
        m_polling->restart();
    }
}

void DevicePage::releaseDevice()
{
    // The page's own threads get their stop hook before polling is released.
    deviceReleased();
    if (m_polling)
        m_polling->release();
}

void DevicePage::releasePage()
{
    hide();
    setParent(nullptr);
    ProgramWaits::cancel(this);
    releaseDevice();
    ModalRun::deleteWhenFree(this);
}
