#pragma once

#include "services/FormTexts.h"
#include "services/UtilityToolSdkManager.h"

class WebcamForm;
class QWidget;

// What a webcam page hands the part that does what only its model does.
struct WebcamPageParts {
    QWidget* page;
    const WebcamForm& form;
    UtilityToolSdkManager::CameraController* cameraController;   // may be null
    UtilityToolSdkManager::CaptureController* featureController; // may be null
    FormTexts::Lookup text;
};

// The steps of a webcam page that one model does in its own way. The page runs them at their
// place in its construction and language change; each does nothing unless a model overrides it.
class WebcamPageHook {
public:
    virtual ~WebcamPageHook() = default;

    // Before the image sections are read (KM89: AI framing).
    virtual void initBeforeImage() {}
    // The exposure-effect box of a model whose effects go beyond automatic and manual.
    virtual void initExposureEffect() {}
    // The focus mode box of a model whose focus modes go beyond the camera's own.
    virtual void initFocusModes() {}
    // After the image sections (KM89: audio noise reduction; KM87: the video noise level).
    virtual void initAfterImage() {}
    // After a language change has put the values back, with the widgets' signals blocked.
    virtual void retranslated() {}
};
