#pragma once

#include <functional>

class LightingDevice;
class PageTimer;
class QAbstractButton;
class QWidget;

// Who drives the lights behind a Realtek chip (lighting software of other makers, the device's own
// effects, nobody), and the notice shown while Windows Dynamic Lighting has taken them over:
// checked at the start and every 5000 ms, acting only when Windows switches it on or off.
class LightingControlType {
public:
    struct Widgets {
        QAbstractButton* thirdParty;
        QAbstractButton* automatic;
        QAbstractButton* off;
        QWidget* effectArea;
        QWidget* notice;
        QAbstractButton* openSettings;
    };

    static constexpr int kCheckPeriodMs = 5000;

    // loadLighting: what the page does when the device's own effects drive the lights.
    LightingControlType(const Widgets& widgets, LightingDevice& device, std::function<void()> loadLighting);

    // Creates the check's timer, stopped (the start step, before the device is asked for).
    void prepareCheck(QWidget* page);
    void connectControls(QWidget* page);
    // One check now, then every 5000 ms.
    void startChecking();
    void stop();
    void onDynamicLightingDetect();

private:
    void choose(int type);
    void showType();
    static void openDynamicLightingSettings();

    Widgets m_widgets;
    LightingDevice& m_device;
    std::function<void()> m_loadLighting;
    PageTimer* m_timer = nullptr;
    bool m_lastDynamicLighting = true;
    bool m_checkedOnce = false;
};
