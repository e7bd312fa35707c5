#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/capture-info/CaptureInfoParts.h"
#include "pages/capture-info/VrrSection.h"
#include "pages/common/DevicePage.h"
#include "pages/common/SectionToggles.h"

#include <QString>

#include <memory>

class AudioMixer;
class MultiChannelSection;

namespace Ui {
class WidgetVX48G2DevInfo;
}

// The device-information page of a group A capture model on the collapsible form: polls the
// device's input state every 3500 ms and shows the signal, the application that holds the
// video, and the HDCP detection switch with advice for the kind of source; where its row says
// so, also the audio mixer, the VRR follow-mode switch and the multi-channel audio switch.
// Every member Widget<model>DevInfo of this form is this class reading its row; the member
// keeps its own class name (the context of its texts).
class CaptureInfoPage : public DevicePage {
    Q_OBJECT

public:
    ~CaptureInfoPage() override;

    void retranslate() override;

public slots:
    // One tick of the state timer: shows the input state as read.
    void onNotifyDeviceState();

protected:
    CaptureInfoPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void queryOccupyName();

private:
    struct Section;

    QList<Section> sections() const;
    void keepRowSections();
    void removeMultiChannelSection();
    void buildMixer(const QString& deviceId);
    void buildMultiChannel();
    // Opens the device again and hands the controller to the mixer's threads.
    void reacquireController();
    void closeGapAfter(QWidget* content);
    void widenThreeSectionGaps();
    void startWithController();
    void deviceReopened() override;
    void deviceReleased() override;
    void checkFirmware();
    void showOldFirmwareTip();
    void initSectionToggles();
    void showSignalInfo(const StatePolling::StateInfo& state);

    const CaptureInfoPageRow& m_row;
    std::unique_ptr<Ui::WidgetVX48G2DevInfo> m_ui;
    CaptureInfoParts m_parts;
    SectionToggles m_toggles;
    VrrSection m_vrr;
    std::unique_ptr<AudioMixer> m_mixer;
    std::unique_ptr<MultiChannelSection> m_multiChannel;
};
