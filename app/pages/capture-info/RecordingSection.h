#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "services/FormTexts.h"

#include "kytsdk/KytEncodeQuality.h"

#include <QList>

class PageDevice;
class QComboBox;
class QLabel;
class QObject;

// The quality of a box's own encoder and, where it records to an SD card, the codec it
// records with; every choice is written at once. Showing a device value writes nothing back.
class RecordingSection {
public:
    struct Widgets {
        QComboBox* quality;
        QComboBox* codec;  // entry 0 H.264, entry 1 H.265
        QLabel* learnMore;
    };

    // context is the page, which the connections die with.
    RecordingSection(const CaptureInfoPageRow& row, const Widgets& widgets, PageDevice& device,
                     FormTexts::Lookup text, QObject* context);

    // The quality entries the row offers: the first entry of the form (best) goes where the
    // box has only good and normal.
    static void trimQualityEntries(CaptureInfoPageRow::Recording recording, QComboBox* quality);

    // Shows the device's codec and quality and connects both combos.
    void init();
    // The learn-more link in the installed language, where the row has one.
    void showLink();

private:
    using Quality = KYTSDK::Device::Controller::KytEncodeQuality;

    bool recordsH265() const;
    void showQuality();
    void onCodecChanged(int index);
    void onQualityChanged(int index);

    const CaptureInfoPageRow& m_row;
    Widgets m_widgets;
    PageDevice& m_device;
    FormTexts::Lookup m_text;
    QObject* m_context;
    QList<Quality> m_qualities;  // by entry
};
