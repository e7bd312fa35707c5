#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/common/HdcpSection.h"
#include "pages/common/OccupancyLine.h"
#include "pages/common/StatePolling.h"
#include "services/FormTexts.h"

#include <QString>

class PageDevice;
class QLabel;
class QWidget;

// What both forms of the capture information family show and do alike: the texts in the
// family context, the two signal lines, the "Video in Use" line and the HDCP section, and the
// way the row has the page poll.
class CaptureInfoParts {
public:
    struct Widgets {
        QLabel* video;
        QLabel* audio;
        OccupancyLine::Widgets occupancy;
        HdcpSection::Widgets hdcp;
    };

    // Takes the form's keys and sets the member's texts; the value labels take the model's
    // code in their names.
    CaptureInfoParts(const CaptureInfoPageRow& row, QWidget* page, const Widgets& widgets, PageDevice& device);
    // The look-ups the parts hold point back at this object.
    CaptureInfoParts(const CaptureInfoParts&) = delete;
    CaptureInfoParts& operator=(const CaptureInfoParts&) = delete;

    // Gives the page's polling its worker, a Qt child of the page, where the row polls through one.
    void preparePolling(StatePolling& polling, QWidget* page) const;
    // The worker's first run, where the row has a worker: with a controller, and also without
    // one where the row starts it at construction whatever.
    void startFirstRun(StatePolling& polling, bool opened) const;
    // A text of the page: the member's own entry, else the family's.
    QString text(const char* key) const;
    FormTexts::Lookup textLookup() const;
    void showSignal(const StatePolling::StateInfo& state);
    QString videoText(const StatePolling::StateInfo& state) const;
    // The texts of the installed language; the signal lines and every combo's entry stay, no
    // combo's handler runs, and the source events and the occupancy query run once.
    void retranslate();

    OccupancyLine& occupancy() { return m_occupancy; }
    HdcpSection& hdcp() { return m_hdcp; }

private:
    const CaptureInfoPageRow& m_row;
    QWidget* m_page;
    Widgets m_widgets;
    FormTexts m_texts;
    OccupancyLine m_occupancy;
    HdcpSection m_hdcp;
};
