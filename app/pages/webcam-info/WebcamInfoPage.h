#pragma once

#include "pages/common/DevicePage.h"
#include "services/FormTexts.h"
#include "pages/common/OccupancyLine.h"
#include "pages/common/PageDevice.h"
#include "pages/common/SectionToggles.h"
#include "pages/webcam-info/WebcamForm.h"
#include "pages/webcam-info/WebcamInfoPageRow.h"
#include "pages/webcam-info/WebcamPageHook.h"
#include "services/FormTexts.h"
#include "services/UtilityToolSdkManager.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>

// The device-information page of the webcams: reads the camera's image settings once when it
// is built, writes each change at once, restores a section's defaults and names the
// application that holds the camera. Every member is this class reading its row; there is no
// timer and no thread, every camera request is made on the GUI thread.
class WebcamInfoPage : public DevicePage {
    Q_OBJECT

public:
    ~WebcamInfoPage() override;

    // Sets the texts of the installed language again, keeping every value; writes nothing.
    void retranslate() override;

protected:
    WebcamInfoPage(const WebcamInfoPageRow& row, QWidget* parent, const QString& deviceId);

private slots:
    void queryOccupyName();

private:
    void openControllers();
    void initSections();
    void initVideoGeneral();
    void initVideoAdvance();
    void initVideoFocus();
    void initFocusModes();
    void initNoiseReduction();

    void bind(const WebcamControl& control);
    void bindSlider(const WebcamControl& control);
    void bindAntiFlicker(const WebcamControl& control);
    void bindWhiteBalanceMode();
    void initExposureModes();
    void onExposureEffectChanged(int index);
    void setExposureRowsEnabled(bool enabled);
    void resend(const char* slider);
    void showValue(const WebcamControl& control, int position);
    void scaleByRange(const WebcamControl& control);
    void connectRestore(const char* button, const QList<WebcamRestoreStep>& steps);
    void restore(const QList<WebcamRestoreStep>& steps);
    QString text(const char* key) const;

    const WebcamInfoPageRow& m_row;
    UtilityToolSdkManager::CameraController* m_cameraController = nullptr;
    UtilityToolSdkManager::CaptureController* m_featureController = nullptr;
    QString m_deviceId;
    QString m_deviceKey;
    std::unique_ptr<WebcamForm> m_form;
    std::unique_ptr<FormTexts> m_texts;
    std::unique_ptr<PageDevice> m_device;
    std::unique_ptr<OccupancyLine> m_occupancy;
    std::unique_ptr<SectionToggles> m_toggles;
    std::unique_ptr<WebcamPageParts> m_parts;
    std::unique_ptr<WebcamPageHook> m_hook;
    // A range-scaled slider's conversions and restore position, fixed at construction.
    struct RangeScale {
        WebcamFormula toCamera;
        WebcamFormula toSlider;
        int fallback;
        int restorePosition;
    };
    QHash<QString, RangeScale> m_rangeScales;
};
