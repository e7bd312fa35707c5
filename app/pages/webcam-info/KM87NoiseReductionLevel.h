#pragma once

#include "pages/webcam-info/WebcamPageHook.h"

// The KM87's video noise-reduction level (off, low, medium, high): the box's index is the
// level, read once and written through the feature controller.
class KM87NoiseReductionLevel : public WebcamPageHook {
public:
    explicit KM87NoiseReductionLevel(WebcamPageParts& parts) : m_parts(parts) {}

    void initAfterImage() override;

    static WebcamPageHook* make(WebcamPageParts& parts) { return new KM87NoiseReductionLevel(parts); }

private:
    WebcamPageParts& m_parts;
};
