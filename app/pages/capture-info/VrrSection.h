#pragma once

#include "services/FormTexts.h"

class PageDevice;
class QLabel;
class QObject;
class QRadioButton;

// The VRR follow-mode switch of the capture information pages: two radios read once from the
// device and written on every click, and the suggestion line with the maker's FAQ link.
class VrrSection {
public:
    struct Widgets {
        QRadioButton* on;
        QRadioButton* off;
        QLabel* suggestion;
    };

    // context is the page, which the connections die with.
    VrrSection(const Widgets& widgets, PageDevice& device, FormTexts::Lookup text, QObject* context);

    // The suggestion with its link, in the installed language.
    void showLink();
    // Checks the device's mode and connects the radios. When the mode cannot be read the radios
    // stay as the form shows them where keepForm is set, else off is checked.
    void init(bool keepForm);

private:
    void onModeClicked(bool enable);

    Widgets m_widgets;
    PageDevice& m_device;
    FormTexts::Lookup m_text;
    QObject* m_context;
};
