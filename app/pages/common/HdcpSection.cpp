/*
 * Keeps two radios in step with a device's HDCP switch and changes their captions and the advice
 * as another source device is chosen. init reads the switch, shows the first entry by a direct
 * call and only then connects the signals. From then on a radio click writes to the device, while
 * a combo change replaces texts and leaves the switch alone. Both end in usage events, and the
 * source events take ON or OFF from the radio, not from the device.
 */
#include "pages/common/HdcpSection.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "services/AnalyticsKeys.h"
#include "services/NetworkEndpoints.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>

#include <iterator>

namespace {

// The first three members are text keys, looked up through m_text at each change, so the table
// holds no translated text.
struct SourceDevice {
    const char* suggestion;
    const char* onText;
    const char* offText;
    // The fixed English name usage events carry; it differs from the combo entry.
    const char* eventName;
};

// The combo's index is the subscript into this table, so its order must match the order of the
// combo's entries.
const SourceDevice kSourceDevices[] = {
    {.suggestion = "LAB_PS4_PS5_SUGGESTION",
     .onText = "LAB_ON",
     .offText = "LAB_OFF",
     .eventName = "PS4/PS5(Default)"},
    {.suggestion = "LAB_IPHONE_IPAD_ANDROID_SUGGESTION",
     .onText = "LAB_ON",
     .offText = "LAB_OFF_SUGGESTION",
     .eventName = "iPhone/iPad/Android"},
    {.suggestion = "LAB_XBOX_SWITCH_SUGGESTION",
     .onText = "LAB_ON_SUGGESTION",
     .offText = "LAB_OFF",
     .eventName = "Switch/Xbox Series X | S"},
    {.suggestion = "LAB_OTHER_DEVICE_SUGGESTION",
     .onText = "LAB_ON_SUGGESTION",
     .offText = "LAB_OFF",
     .eventName = "Other"},
};

} // namespace

HdcpSection::HdcpSection(const Widgets& widgets, PageDevice& device, FormTexts::Lookup text, QObject* context)
    : m_widgets(widgets)
    , m_device(device)
    , m_text(std::move(text))
    , m_context(context)
{
}

// The radios show the device's setting before the first source events, so that those
// events carry it.
void HdcpSection::init()
{
    readMode();
    onSourceDeviceChanged(0);
    m_widgets.sourceDevice->setView(new QListView(m_widgets.sourceDevice));
    QObject::connect(m_widgets.sourceDevice, &QComboBox::currentIndexChanged, m_context,
                     [this](int index) { onSourceDeviceChanged(index); });
    // clicked comes from a click and not from setChecked, so readMode can move the radios without
    // writing the setting back to the device.
    QObject::connect(m_widgets.on, &QRadioButton::clicked, m_context, [this] { onModeClicked(true); });
    QObject::connect(m_widgets.off, &QRadioButton::clicked, m_context, [this] { onModeClicked(false); });
}

void HdcpSection::readMode()
{
    bool enabled = false;
    if (m_device.controller())
        m_device.controller()->getHDCPMode(enabled);
    (enabled ? m_widgets.on : m_widgets.off)->setChecked(true);
}

// The switch is written as clicked; the usage event records the choice whether or not the
// device took it.
void HdcpSection::onModeClicked(bool enable)
{
    if (m_device.controller())
        m_device.controller()->setHDCPMode(enable);
    PageRoutines::logResultEvent(AnalyticsKeys::HdcpDetection, enable ? QStringLiteral("On") : QStringLiteral("Off"));
}

void HdcpSection::onSourceDeviceChanged(int index)
{
    // A combo without a selection reports -1. Such an index leaves the texts as they are, but both
    // events still go out, under the name of entry 0.
    const bool known = index >= 0 && index < int(std::size(kSourceDevices));
    if (known) {
        const SourceDevice& source = kSourceDevices[index];
        const QString link = PageRoutines::linkText(NetworkEndpoints::current().shortLinkSite + QStringLiteral("/BVqe80"),
                                                    QStringLiteral("HDCP"));
        m_widgets.on->setText(m_text(source.onText));
        m_widgets.off->setText(m_text(source.offText));
        m_widgets.advice->setText(m_text(source.suggestion).arg(link));
    }
    const QString name = QString::fromLatin1(kSourceDevices[known ? index : 0].eventName);
    PageRoutines::logResultEvent(AnalyticsKeys::HdcpVideoAudioSource, name);
    // Index 3 with the on radio checked gives "Other X ON".
    PageRoutines::logResultEvent(AnalyticsKeys::HdcpXSource,
                                 name + QStringLiteral(" X ")
                                     + (m_widgets.on->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF")));
}
