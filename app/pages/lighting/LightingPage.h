#pragma once

#include "pages/common/DevicePage.h"
#include "services/FormTexts.h"
#include "pages/lighting/LightingDevice.h"
#include "pages/lighting/LightingForm.h"
#include "pages/lighting/LightingPageRow.h"
#include "pages/lighting/LightingPalette.h"
#include "pages/lighting/LightingState.h"
#include "pages/lighting/LightingWriter.h"
#include "services/DeviceCdcState.h"
#include "services/FormTexts.h"

#include <QWidget>

#include <memory>

class LightingControlType;
class QAbstractSlider;
class QButtonGroup;

// The lighting page of a model with RGB lights: the effect, the colour palette, the speed and
// brightness steps, and behind the Realtek chip who drives the lights and the Windows Dynamic
// Lighting notice. Some time after it is built (the row's delay) it asks for its controller;
// without one it stays inert. Every change is written through the row's writer and the whole
// state is stored as one record. Every member Widget<model>Rgb is this class reading its row; the
// member keeps its class name (the context of its texts).
class LightingPage : public DevicePage {
    Q_OBJECT

public:
    ~LightingPage() override;

    // The texts of the installed language; the colour fields show the default colour again.
    void retranslate() override;
    // Stops the checks and waits for the writes under way: the window closes the device
    // controllers right after it releases its pages.
    void releaseDevice() override;

public slots:
    // Behind the Realtek chip: the Windows Dynamic Lighting check (every 5000 ms once started).
    void onDynamicLightingDetect();

protected:
    LightingPage(const LightingPageRow& row, QWidget* parent, const QString& devicePath);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startLighting();
    void connectControls();
    void connectSlider(QAbstractSlider* slider, void (LightingPage::*moved)(int));
    void loadLighting();
    void readCardEffect();
    void showStep(const char* group, int value, int position);
    void saveLighting();
    void applyLighting();
    void updateEffectControls();
    void selectEffect(int effectId);
    void onSpeedMoved(int value);
    void onBrightnessMoved(int value);
    void resetToDefaults();
    void raiseCdcState(DEVICE_CDC_STATE state);
    QString text(const char* key) const;
    QString recordPrefix() const;

    LightingPalette::Widgets paletteWidgets() const;
    std::unique_ptr<LightingWriter> makeWriter();
    std::unique_ptr<LightingControlType> makeControlType();

    const LightingPageRow& m_row;
    const QString m_devicePath;
    LightingForm m_form;
    FormTexts m_texts;
    LightingState m_state;
    LightingDevice m_device;
    LightingPalette m_palette;
    std::unique_ptr<LightingControlType> m_controlType;
    std::unique_ptr<LightingWriter> m_writer;
    QButtonGroup* m_effects = nullptr;
    // The watched widgets, found once.
    QObject* m_speedSlider;
    QObject* m_brightnessSlider;
    QObject* m_wheel;
    LightingWriter::Changes m_changes;
};
