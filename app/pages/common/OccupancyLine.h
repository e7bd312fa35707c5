#pragma once

#include "services/FormTexts.h"

class PageDevice;
class QLabel;
class QObject;
class QPushButton;

// The "Video in Use" line of the information pages: which application holds the device's
// video, a help button shown only while one does, and a button that asks again.
class OccupancyLine {
public:
    struct Widgets {
        QLabel* occupied;
        QPushButton* help;
        QPushButton* refresh;
    };

    // text looks up a key in the page's texts; context is the page, which the connections
    // die with.
    OccupancyLine(const Widgets& widgets, const PageDevice& device, FormTexts::Lookup text, QObject* context);

    // Hides the help button until an application is found and connects both buttons.
    void wire();
    // Asks the occupancy checker for the device's pid key and shows its answer; each
    // application found is counted as a usage event.
    void query();
    // The application that holds the video device whose path contains pidKey; empty when none.
    static QString occupyingApplication(const QString& pidKey);
    // Shows an answer of the checker, counting a named application as a usage event.
    void show(const QString& application);

private:
    Widgets m_widgets;
    const PageDevice& m_device;
    FormTexts::Lookup m_text;
    QObject* m_context;
};
