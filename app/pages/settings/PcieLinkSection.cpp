#include "pages/settings/PcieLinkSection.h"

#include "pages/common/FormLookup.h"
#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytPCIDeviceInfo.h"
#include "widgets/ModalRun.h"
#include "widgets/DlgPCIeDetails.h"

#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <optional>

namespace {

using Link = SettingsPageRow::PcieLink;

// The PCIe link of the device as the SDK reads it; none when the read fails.
std::optional<KYTSDK::Device::KytPCIDeviceInfo> readPCIeLink(const QString& deviceId)
{
    KYTSDK::Device::KytPCIDeviceInfo link;
    if (KYTSDK::Device::Manager::KytDeviceManager::getPCIDeviceInfo(
            deviceId.toUtf8().constData(), KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, link)
        != 0)
        return std::nullopt;
    return link;
}

// The slow links, for which the inline section tells the user what the slot gives.
bool showsLinkSection(std::uint32_t speed, std::uint32_t width)
{
    return speed == 1 || (speed == 2 && (width == 1 || width == 2)) || (speed == 3 && width == 1);
}

} // namespace

PcieLinkSection::PcieLinkSection(Link mode, QWidget& page, const QString& deviceId)
    : m_mode(mode)
    , m_page(page)
    , m_deviceId(deviceId)
{
    switch (mode) {
    case Link::None:
        delete FormLookup::find<QWidget>(page, "widgetDeviceInfo");
        break;
    case Link::Dialog:
        for (const char* inlinePart : {"label_41", "label_42", "lblCurrentGen", "lblCurrentLane"})
            delete FormLookup::find<QWidget>(page, inlinePart);
        break;
    case Link::Inline: {
        delete FormLookup::find<QWidget>(page, "btnDeviceDetails");
        auto* title = FormLookup::require<QLabel>(page, "label_39");
        title->setText(QStringLiteral("LAB_NOW_PCIE_GEN"));
        title->resize(title->width(), 24);
        m_generation = FormLookup::require<QLabel>(page, "lblCurrentGen");
        m_lanes = FormLookup::require<QLabel>(page, "lblCurrentLane");
        m_deviceSection = FormLookup::require<QWidget>(page, "widgetDeviceInfo");
        break;
    }
    }
}

void PcieLinkSection::connectDetails()
{
    if (m_mode == Link::Dialog)
        QObject::connect(FormLookup::require<QPushButton>(m_page, "btnDeviceDetails"), &QPushButton::clicked, &m_page,
                         [this] { showDetails(); });
}

// A link that cannot be read leaves the dialog's rows empty.
void PcieLinkSection::showDetails()
{
    const std::optional<KYTSDK::Device::KytPCIDeviceInfo> link = readPCIeLink(m_deviceId);
    auto* details = new DlgPCIeDetails(&m_page);
    if (link)
        details->setPCIeInfo(int(link->currentLinkSpeed), int(link->maxLinkSpeed), int(link->currentLinkWidth),
                             int(link->maxLinkWidth));
    details->activateWindow();
    details->raise();
    // It stays a child of the page; the next press builds a new one with fresh values.
    ModalRun::exec(details);
}

// A link that cannot be read leaves the labels empty and the section hidden.
bool PcieLinkSection::showLink()
{
    const std::optional<KYTSDK::Device::KytPCIDeviceInfo> link = readPCIeLink(m_deviceId);
    if (link) {
        m_generation->setText(QString::number(link->currentLinkSpeed));
        m_lanes->setText(QString::number(link->currentLinkWidth));
        if (showsLinkSection(link->currentLinkSpeed, link->currentLinkWidth))
            return true;
    }
    m_deviceSection->hide();
    return false;
}

QStringList PcieLinkSection::linkTexts() const
{
    if (m_mode != Link::Inline)
        return {};
    return {m_generation->text(), m_lanes->text()};
}

void PcieLinkSection::showLinkTexts(const QStringList& texts)
{
    if (texts.size() != 2)
        return;
    m_generation->setText(texts[0]);
    m_lanes->setText(texts[1]);
}
