/*
 * Shows the device's noise reduction level in its combo box, then sends each later index change
 * back as the new level.
 */
#include "pages/webcam-info/KM87NoiseReductionLevel.h"

#include "pages/webcam-info/WebcamForm.h"

#include <QComboBox>
#include <QSignalBlocker>

using KYTSDK::Device::Controller::KytKM87NR;

// A failed read keeps the form's Off.
void KM87NoiseReductionLevel::initAfterImage()
{
    QComboBox* levels = m_parts.form.combo(QStringLiteral("cbVideoNRLevel"));
    KytKM87NR level = KytKM87NR(levels->currentIndex());
    if (m_parts.featureController)
        m_parts.featureController->getKM87NoiseReductionMode(level);
    {
        // Keeps slots already connected to the box from taking the level just read for a user's
        // choice.
        const QSignalBlocker blocker(levels);
        levels->setCurrentIndex(level);
    }
    QObject::connect(levels, &QComboBox::currentIndexChanged, m_parts.page, [this](int index) {
        if (m_parts.featureController)
            m_parts.featureController->setKM87NoiseReductionMode(KytKM87NR(index));
    });
}
