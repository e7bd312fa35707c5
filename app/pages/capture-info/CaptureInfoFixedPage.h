#pragma once

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/capture-info/CaptureInfoParts.h"
#include "pages/common/DevicePage.h"

#include <QString>

#include <memory>

namespace Ui {
class WidgetVX17DevInfo;
}

// The device-information page of a capture model on the fixed form: the input information
// and the HDCP section at fixed places, nothing to fold, no mixer, VRR or multi-channel; a
// member without input information shows the HDCP section alone and polls nothing. Every
// member Widget<model>DevInfo of this form is this class reading its row.
class CaptureInfoFixedPage : public DevicePage {
    Q_OBJECT

public:
    ~CaptureInfoFixedPage() override;

    void retranslate() override;

public slots:
    // One tick of the state timer: shows the input state as read.
    void onNotifyDeviceState();

protected:
    CaptureInfoFixedPage(const CaptureInfoPageRow& row, QWidget* parent, const QString& deviceId);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void queryOccupyName();

private:
    void removeInputSection();
    void openFreshController();
    void startWithController();

    const CaptureInfoPageRow& m_row;
    std::unique_ptr<Ui::WidgetVX17DevInfo> m_ui;
    CaptureInfoParts m_parts;
};
