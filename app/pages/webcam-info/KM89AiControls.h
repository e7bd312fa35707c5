#pragma once

#include "pages/webcam-info/WebcamPageHook.h"

class QCheckBox;
class QComboBox;
class QLabel;

// The KM89's camera features that exclude one another in part: the exposure effects (auto,
// manual, face exposure, high dynamic range), AI framing with its sensitivity, detection and
// reminder icon, the field of view that framing and HDR take over, and the microphone's noise
// reduction. Face exposure, HDR, framing and noise reduction go through the feature controller.
class KM89AiControls : public WebcamPageHook {
public:
    explicit KM89AiControls(WebcamPageParts& parts);

    void initBeforeImage() override;
    void initExposureEffect() override;
    void initAfterImage() override;
    void retranslated() override;

    static WebcamPageHook* make(WebcamPageParts& parts) { return new KM89AiControls(parts); }

private:
    void onExposureEffectChanged(int index);
    void onAiFramingToggled(bool on);
    void onSensitivityChanged(int index);
    void onAiFramingDetectClicked();
    void onAudioNoiseReductionToggled(bool on);
    void showEffectNotice(int index);
    void showDetection();
    void setFieldOfViewFree();

    WebcamPageParts& m_parts;
    QCheckBox* m_framing;
    QCheckBox* m_reminder;
    QCheckBox* m_noiseReduction;
    QComboBox* m_effects;
    QComboBox* m_sensitivity;
    QLabel* m_effectNotice;
};
