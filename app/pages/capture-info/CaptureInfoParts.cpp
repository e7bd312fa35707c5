#include "pages/capture-info/CaptureInfoParts.h"

#include "pages/common/SignalInfoText.h"
#include "services/DeviceStateWorker.h"
#include "services/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

CaptureInfoParts::CaptureInfoParts(const CaptureInfoPageRow& row, QWidget* page, const Widgets& widgets,
                                   PageDevice& device)
    : m_row(row)
    , m_widgets(widgets)
    , m_texts(page)
    , m_occupancy(widgets.occupancy, device, textLookup(), page)
    , m_hdcp(widgets.hdcp, device, textLookup(), page)
{
    m_texts.apply(textLookup());
    m_widgets.video->setObjectName(QStringLiteral("label%1VideoFormat").arg(m_row.model().key));
    m_widgets.audio->setObjectName(QStringLiteral("label%1AudioFormat").arg(m_row.model().key));
}

void CaptureInfoParts::preparePolling(StatePolling& polling, QWidget* page) const
{
    polling.setReopenOnIdleTick(m_row.reopenOnIdleTick);
    if (m_row.stateSource == CaptureInfoPageRow::StateSource::GuiThread)
        return;
    auto* worker = new DeviceStateWorker(page);
    worker->setQueryHDMI(m_row.queryHDMI);
    polling.pollThrough(worker);
}

void CaptureInfoParts::startFirstRun(StatePolling& polling, bool opened) const
{
    if (opened || m_row.stateSource == CaptureInfoPageRow::StateSource::WorkerStartedWithoutDevice)
        polling.startWorker();
}

QString CaptureInfoParts::text(const char* key) const
{
    return uiText(m_row.pageClass, CaptureInfoPageRow::kFamilyContext, key);
}

FormTexts::Lookup CaptureInfoParts::textLookup() const
{
    return [this](const char* key) { return text(key); };
}

void CaptureInfoParts::showSignal(const StatePolling::StateInfo& state)
{
    const bool card = m_row.cardSignalText;
    m_widgets.video->setText(card ? SignalInfoText::cardVideo(state) : SignalInfoText::video(state));
    m_widgets.audio->setText(card ? SignalInfoText::cardAudio(state) : SignalInfoText::audio(state));
}

// The combo's signals stay blocked while the texts go back, so the source events are sent
// once, for the kept entry.
void CaptureInfoParts::retranslate()
{
    const QString video = m_widgets.video->text();
    const QString audio = m_widgets.audio->text();
    QComboBox* combo = m_widgets.hdcp.sourceDevice;
    const int source = combo->currentIndex();
    {
        const QSignalBlocker blocker(combo);
        m_texts.apply(textLookup());
        combo->setCurrentIndex(source);
    }
    m_hdcp.onSourceDeviceChanged(source);
    m_widgets.video->setText(video);
    m_widgets.audio->setText(audio);
    m_occupancy.query();
}
