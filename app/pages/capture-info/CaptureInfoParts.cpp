/*
 * Carries what the forms of a capture information page share, steered by the page's row instead of
 * by subclasses. The constructor sets texts and label names. After it preparePolling has to come
 * before startFirstRun, which starts the worker that preparePolling hands over. A state given to
 * showSignal becomes the two signal lines in the row's text style, and retranslate rewrites the
 * form's texts around that live content.
 */
#include "pages/capture-info/CaptureInfoParts.h"

#include "pages/common/SignalInfoText.h"
#include "services/DeviceStateWorker.h"
#include "services/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <memory>
#include <vector>

// Members are initialised in the order of their declaration, so m_row is set before textLookup()
// goes to the two sections; a look-up reads nothing else of this object. The row is kept by
// reference and has to outlive the parts.
CaptureInfoParts::CaptureInfoParts(const CaptureInfoPageRow& row, QWidget* page, const Widgets& widgets,
                                   PageDevice& device)
    : m_row(row)
    , m_page(page)
    , m_widgets(widgets)
    , m_texts(page)
    , m_occupancy(widgets.occupancy, device, textLookup(), page)
    , m_hdcp(widgets.hdcp, device, textLookup(), page)
{
    m_texts.apply(textLookup());
    m_widgets.video->setObjectName(m_row.videoLabel ? QString::fromLatin1(m_row.videoLabel)
                                                    : QStringLiteral("label%1VideoFormat").arg(m_row.model().key));
    m_widgets.audio->setObjectName(m_row.audioLabel ? QString::fromLatin1(m_row.audioLabel)
                                                    : QStringLiteral("label%1AudioFormat").arg(m_row.model().key));
}

void CaptureInfoParts::preparePolling(StatePolling& polling, QWidget* page) const
{
    // Both reopen rules are set ahead of the early return, so that rows without a worker get them
    // too.
    polling.setReopenOnIdleTick(m_row.reopenOnIdleTick);
    polling.setReopenOnFailedRead(m_row.reopenOnFailedRead);
    if (m_row.stateSource == CaptureInfoPageRow::StateSource::GuiThread
        || m_row.stateSource == CaptureInfoPageRow::StateSource::None)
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
    // The pointer into the temporary QByteArray is valid only until this call returns.
    return uiText(m_row.pageClass().constData(), CaptureInfoPageRow::kFamilyContext, key);
}

FormTexts::Lookup CaptureInfoParts::textLookup() const
{
    return [this](const char* key) { return text(key); };
}

void CaptureInfoParts::showSignal(const StatePolling::StateInfo& state)
{
    m_widgets.video->setText(videoText(state));
    // The card style changes both lines; the other styles differ in the video line alone and share
    // one audio text.
    const bool card = m_row.signalText == CaptureInfoPageRow::SignalText::Card;
    m_widgets.audio->setText(card ? SignalInfoText::cardAudio(state) : SignalInfoText::audio(state));
}

QString CaptureInfoParts::videoText(const StatePolling::StateInfo& state) const
{
    switch (m_row.signalText) {
    case CaptureInfoPageRow::SignalText::Card: return SignalInfoText::cardVideo(state);
    case CaptureInfoPageRow::SignalText::WithoutRange: return SignalInfoText::videoWithoutRange(state);
    case CaptureInfoPageRow::SignalText::WithoutRangeOneDecimal: return SignalInfoText::videoWithoutRangeOneDecimal(state);
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumeration.
    case CaptureInfoPageRow::SignalText::WithRange: break;
    }
    return SignalInfoText::video(state);
}

// Every combo's signals stay blocked while the texts go back, so that a language change writes
// nothing to the device and the source events are sent once, for the kept entry.
void CaptureInfoParts::retranslate()
{
    // The two lines hold the last reading, which applying the form's texts could overwrite.
    const QString video = m_widgets.video->text();
    const QString audio = m_widgets.audio->text();
    QList<QComboBox*> combos = m_page->findChildren<QComboBox*>();
    QList<int> entries;
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QComboBox* combo : combos) {
        // A combo without a selection gives -1, and setting -1 later clears the selection again.
        entries << combo->currentIndex();
        blockers.push_back(std::make_unique<QSignalBlocker>(combo));
    }
    m_texts.apply(textLookup());
    for (qsizetype index = 0; index < combos.size(); ++index)
        combos[index]->setCurrentIndex(entries[index]);
    // The blocks end before the handler is called directly, so signals raised by its work get
    // through. The call replaces the one the blocked source combo could not cause.
    blockers.clear();
    m_hdcp.onSourceDeviceChanged(m_widgets.hdcp.sourceDevice->currentIndex());
    m_widgets.video->setText(video);
    m_widgets.audio->setText(audio);
    if (m_row.inputSection)
        m_occupancy.query();
}
