#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormTexts.h"
#include "pages/common/HdcpSection.h"
#include "pages/common/OccupancyLine.h"
#include "pages/common/SectionToggles.h"

#include <QString>

#include <memory>

namespace Ui {
class WidgetVX48G2DevInfo;
}

// The device-information page of a group A capture model: polls the device's input state
// every 3500 ms and shows the signal, the application that holds the video, and the HDCP
// detection switch with advice for the kind of source. Every member Widget<model>DevInfo is
// this class reading its row; the member keeps its own class name (the context of its
// texts) and declares its own signals, which this class raises by name.
class CaptureInfoPage : public DevicePage {
    Q_OBJECT

public:
    ~CaptureInfoPage() override;

    void retranslate() override;

protected:
    CaptureInfoPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void queryOccupyName();
    void onNotifyDeviceState();

private:
    struct Section;

    QList<Section> sections() const;
    void keepRowSections();
    void closeGapAfter(QWidget* content);
    void startWithController();
    void checkFirmware();
    void showOldFirmwareTip();
    void initSectionToggles();
    void showSignalInfo(const StatePolling::StateInfo& state);
    void raiseSignal(const char* name);
    // A text of the page: the member's own entry, else the family's.
    QString text(const char* key) const;
    FormTexts::Lookup textLookup() const;
    void applyFormTexts();

    const CaptureInfoPageRow& m_row;
    std::unique_ptr<Ui::WidgetVX48G2DevInfo> m_ui;
    FormTexts m_texts;
    SectionToggles m_toggles;
    OccupancyLine m_occupancy;
    HdcpSection m_hdcp;
};
