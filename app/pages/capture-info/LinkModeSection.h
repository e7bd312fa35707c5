#pragma once

#include <QString>

#include <functional>

class PageDevice;
class QLabel;
class QRadioButton;
class QWidget;
class StatePolling;

// The link mode of a USB box, from firmware 1.1.3.0 on: relink passes the source's own
// timing, scaling converts it to one the box supports. A switch is refused while the maker's
// capture applications run; otherwise the box restarts: polling stops behind a wait box, the
// mode is written after 300 ms, the page opens the device again after 10 s and the box closes
// after 13 s.
class LinkModeSection {
public:
    struct Widgets {
        QWidget* setting;    // the two radios and their descriptions
        QLabel* firmwareNote;
        QRadioButton* relink;
        QRadioButton* scaling;
    };

    // announceSwitch raises the page's notifyLinkModeChanged; page is the parent of the boxes
    // and the context of the connections and shots.
    LinkModeSection(const Widgets& widgets, PageDevice& device, StatePolling& polling,
                    std::function<void()> announceSwitch, QWidget* page);

    // With older firmware the control stays greyed with its note; else it shows the device's
    // mode, connects the radios and counts the mode as a usage event.
    void init();

private:
    void switchTo(int mode);
    void checkModeInForce();

    Widgets m_widgets;
    PageDevice& m_device;
    StatePolling& m_polling;
    std::function<void()> m_announceSwitch;
    QWidget* m_page;
    int m_modeInForce = -1;  // the mode of the radio checked before a click; -1 neither
};
