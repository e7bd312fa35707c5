#pragma once

#include "pages/webcam-info/WebcamPageHook.h"

class QComboBox;
class QPushButton;
class QSlider;

// The KM63R's three focus modes: manual, continuous autofocus and one-shot autofocus ("Fixed
// Focus", with its Refocus button). The two autofocus modes also set the focus chip's register
// through FixAutoFocusController, before the camera's focus mode.
class KM63RChipFocus : public WebcamPageHook {
public:
    explicit KM63RChipFocus(WebcamPageParts& parts);

    void initFocusModes() override;

    static WebcamPageHook* make(WebcamPageParts& parts) { return new KM63RChipFocus(parts); }

private:
    enum Mode { Manual = 0, Continuous = 1, Once = 2 };

    void onFocusModeChanged(int index);
    void show(Mode mode);

    WebcamPageParts& m_parts;
    QComboBox* m_modes;
    QSlider* m_focus;
    QPushButton* m_refocus;
};
