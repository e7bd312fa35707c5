/*
 * Keeps a recording quality combo, and on some rows a codec combo, in step with the capture
 * device. The constructor fixes which quality each entry stands for, and init() shows the device's
 * values before connecting the combos. From then on a codec change is written first and the
 * quality is read again for the new codec, while a quality change is written for the codec shown.
 * Both paths choose the H.264 or H.265 calls through recordsH265().
 */
#include "pages/capture-info/RecordingSection.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "services/NetworkEndpoints.h"

#include "kytsdk/KytMediaCodec.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>

namespace {

using KYTSDK::KytMediaCodec;
using namespace KYTSDK::Device::Controller;

// The maker's help on the quality of recordings made without a computer.
constexpr auto kLearnMorePath = "/McmV2I";

} // namespace

RecordingSection::RecordingSection(const CaptureInfoPageRow& row, const Widgets& widgets, PageDevice& device,
                                   FormTexts::Lookup text, QObject* context)
    : m_row(row)
    , m_widgets(widgets)
    , m_device(device)
    , m_text(std::move(text))
    , m_context(context)
{
    // Positions must match the combo's entries: index 1 means good in the list of three but normal
    // in the list of two.
    if (row.recording == CaptureInfoPageRow::Recording::CodecAndQuality)
        m_qualities = {KYT_ENCODE_QUALITY_BEST, KYT_ENCODE_QUALITY_GOOD, KYT_ENCODE_QUALITY_NORMAL};
    else
        m_qualities = {KYT_ENCODE_QUALITY_GOOD, KYT_ENCODE_QUALITY_NORMAL};
}

void RecordingSection::trimQualityEntries(CaptureInfoPageRow::Recording recording, QComboBox* quality)
{
    // Removes whatever is first at the time, so a second call on the same combo would drop good as
    // well.
    if (recording == CaptureInfoPageRow::Recording::H264Quality)
        quality->removeItem(0);
}

// A codec the device does not report leaves both combos as they are, quality included.
void RecordingSection::init()
{
    m_widgets.quality->setView(new QListView(m_widgets.quality));
    m_widgets.codec->setView(new QListView(m_widgets.codec));
    if (m_row.recording == CaptureInfoPageRow::Recording::CodecAndQuality) {
        // Starts from the codec shown; the result is used only if the read returns 0.
        KytMediaCodec codec = recordsH265() ? KYTSDK::KYT_MEDIA_CODEC_H265 : KYTSDK::KYT_MEDIA_CODEC_H264;
        if (m_device.controller()->getRecordCodec(codec) == 0
            && (codec == KYTSDK::KYT_MEDIA_CODEC_H264 || codec == KYTSDK::KYT_MEDIA_CODEC_H265)) {
            const QSignalBlocker blocker(m_widgets.codec);
            m_widgets.codec->setCurrentIndex(codec == KYTSDK::KYT_MEDIA_CODEC_H265 ? 1 : 0);
            // Must follow setCurrentIndex(), because the codec combo decides which codec's quality
            // is read.
            showQuality();
        }
        QObject::connect(m_widgets.codec, &QComboBox::currentIndexChanged, m_context,
                         [this](int index) { onCodecChanged(index); });
    } else {
        showQuality();
    }
    QObject::connect(m_widgets.quality, &QComboBox::currentIndexChanged, m_context,
                     [this](int index) { onQualityChanged(index); });
    showLink();
}

void RecordingSection::showLink()
{
    if (!m_row.learnMoreLink)
        return;
    const QString address = NetworkEndpoints::current().shortLinkSite + QLatin1String(kLearnMorePath);
    m_widgets.learnMore->setText(PageRoutines::linkText(address, m_text("LAB_LEARN_MORE")));
}

bool RecordingSection::recordsH265() const
{
    // The row is checked first, so a row without a codec choice uses the H.264 calls whatever the
    // codec combo holds.
    return m_row.recording == CaptureInfoPageRow::Recording::CodecAndQuality && m_widgets.codec->currentIndex() == 1;
}

// The quality the device keeps for the codec shown; a value outside the entries shows the
// first, and a failed read keeps the entry shown.
void RecordingSection::showQuality()
{
    // With no entry selected the index is -1, and value() falls back to the first quality.
    Quality quality = m_qualities.value(m_widgets.quality->currentIndex(), m_qualities.first());
    if (PageDevice::Controller* controller = m_device.controller()) {
        if (recordsH265())
            controller->getH265EncodingQuality(quality);
        else
            controller->getH264EncodingQuality(quality);
    }
    const QSignalBlocker blocker(m_widgets.quality);
    // If the device reports best and the list holds only good and normal, indexOf() gives -1 and
    // qMax() selects entry 0, good.
    m_widgets.quality->setCurrentIndex(qMax(0, int(m_qualities.indexOf(quality))));
}

void RecordingSection::onCodecChanged(int index)
{
    if (PageDevice::Controller* controller = m_device.controller())
        controller->setRecordCodec(index == 1 ? KYTSDK::KYT_MEDIA_CODEC_H265 : KYTSDK::KYT_MEDIA_CODEC_H264);
    // The combo already holds the new index here, so this reads the quality of the codec just
    // chosen.
    showQuality();
}

void RecordingSection::onQualityChanged(int index)
{
    PageDevice::Controller* controller = m_device.controller();
    // A combo that loses its selection signals -1, which has no quality to write.
    if (!controller || index < 0 || index >= m_qualities.size())
        return;
    const Quality quality = m_qualities[index];
    if (recordsH265())
        controller->setH265EncodingQuality(quality);
    else
        controller->setH264EncodingQuality(quality);
}
