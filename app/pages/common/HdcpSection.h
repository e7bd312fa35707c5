#pragma once

#include "services/FormTexts.h"

class PageDevice;
class QComboBox;
class QLabel;
class QObject;
class QRadioButton;

// The HDCP detection switch of the capture information pages: two radios that write the
// device's switch, and a source-device combo that picks the radio texts and the advice with
// its HDCP link. Every choice of source device is counted as two usage events.
class HdcpSection {
public:
    struct Widgets {
        QRadioButton* on;
        QRadioButton* off;
        QLabel* advice;
        QComboBox* sourceDevice;
    };

    // text looks up a key in the page's texts; context is the page, which the connections
    // die with.
    HdcpSection(const Widgets& widgets, PageDevice& device, FormTexts::Lookup text, QObject* context);

    // Once the page has a controller: reads the switch, shows the first source device's texts
    // and connects the radios and the combo.
    void init();
    // Checks the radio of the device's switch; off when it cannot be read.
    void readMode();
    // Texts for the source device at index (none changed for an index outside the list), then
    // its two usage events.
    void onSourceDeviceChanged(int index);

private:
    void onModeClicked(bool enable);

    Widgets m_widgets;
    PageDevice& m_device;
    FormTexts::Lookup m_text;
    QObject* m_context;
};
