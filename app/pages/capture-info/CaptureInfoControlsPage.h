#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/capture-info/CaptureInfoParts.h"
#include "pages/common/DevicePage.h"
#include "pages/common/SectionToggles.h"

#include <QString>

#include <memory>

class HeadphoneSection;
class LinkModeSection;
class RecordingSection;

namespace Ui {
class WidgetVX29DevInfo;
}

// The device-information page of a group B box on the form of foldable sections with the
// box's own controls: the input information and the HDCP section of the family, and where its
// row says so the headphone volume, the recording quality (and codec) and the link mode. Every
// member Widget<model>DevInfo of this form is this class reading its row.
class CaptureInfoControlsPage : public DevicePage {
    Q_OBJECT

public:
    ~CaptureInfoControlsPage() override;

    void retranslate() override;

public slots:
    // One tick of the state timer: shows the input state as read.
    void onNotifyDeviceState();

protected:
    CaptureInfoControlsPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void queryOccupyName();

private:
    struct Section;

    QList<Section> sections() const;
    void keepRowSections();
    void placeRecordingSection(const CaptureInfoPageRow::RecordingPlace& place);
    void startWithController();
    void deviceReleased() override;

    const CaptureInfoPageRow& m_row;
    std::unique_ptr<Ui::WidgetVX29DevInfo> m_ui;
    CaptureInfoParts m_parts;
    SectionToggles m_toggles;
    std::unique_ptr<HeadphoneSection> m_headphone;
    std::unique_ptr<RecordingSection> m_recording;
    std::unique_ptr<LinkModeSection> m_linkMode;
};
