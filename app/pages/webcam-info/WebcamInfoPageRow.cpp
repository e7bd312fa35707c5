#include "pages/webcam-info/WebcamInfoPageRow.h"

#include "pages/webcam-info/KM63RChipFocus.h"
#include "pages/webcam-info/KM87NoiseReductionLevel.h"
#include "pages/webcam-info/KM89AiControls.h"

#include <QtGlobal>

#include <algorithm>

using namespace KYTSDK::Device::Controller;

namespace {

using Kind = WebcamControl::Kind;
using Label = WebcamControl::Label;
using When = WebcamRestoreStep::When;
using Section = WebcamSectionId;
using F = WebcamFormula;

// A slider of the page's usual 0..100 range at 50 in the form.
WebcamControl slider(const char* widget, KytDeviceSetting setting, F toCamera, F toSlider, int fallback)
{
    return {Kind::Slider, widget, setting, fallback, toCamera, toSlider};
}

// A slider of its own range.
WebcamControl ranged(const char* widget, KytDeviceSetting setting, F toCamera, F toSlider, int fallback, int minimum,
                     int maximum, int formValue, Label label = Label::Position)
{
    return {Kind::Slider, widget, setting, fallback, toCamera, toSlider, minimum, maximum, formValue, label};
}

WebcamControl antiFlicker(int fallback)
{
    return {Kind::AntiFlicker, "cbAntiFlicker", KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, fallback};
}

WebcamControl whiteBalanceMode()
{
    return {Kind::WhiteBalanceMode, "ckbWhiteBalance", KYT_DEVICE_SETTING_WHITE_BALANCE, 0};
}

// The KM89's 0..255 settings: 2.55 per slider step.
WebcamControl byteSlider(const char* widget, KytDeviceSetting setting)
{
    return slider(widget, setting, F::times(2.55F), F::over(2.55F), 128);
}

// The five basic sliders to one position each.
QList<WebcamRestoreStep> basicRestore(int brightness, int contrast, int hue, int saturation, int sharpness)
{
    return {{"sliderBrightness", brightness}, {"sliderContrast", contrast}, {"sliderHue", hue},
            {"sliderSaturation", saturation}, {"sliderSharpness", sharpness}};
}

QList<int> referenceRowTops()
{
    return {12, 50, 94, 138, 182};
}

// The basic body two pixels lower, its rows every 42 pixels.
QList<int> evenRowTops()
{
    return {12, 54, 96, 138, 180};
}

// A slider whose 100 steps cover the range the camera reports.
WebcamControl rangeScaled(const char* widget, KytDeviceSetting setting)
{
    WebcamControl control = slider(widget, setting, F::identity(), F::identity(), 0);
    control.scaledByRange = true;
    return control;
}

// Gamma 100..300 in steps of two; a failed read (0) shows the label -50.
WebcamControl gamma(const char* nameLabel = nullptr)
{
    WebcamControl control = slider("sliderGamma", KYT_DEVICE_SETTING_GAMMA, F::integer(2, 100), F::times(0.5F, -100), 0);
    control.nameLabel = nameLabel;
    return control;
}

WebcamControl exposure(float factor)
{
    return ranged("sliderExposure", KYT_DEVICE_SETTING_EXPOSURE, F::over(factor, 0, 0.0F, -11), F::times(factor, 11), -6,
                  0, 100, 55);
}

WebcamControl backlight(int minimum, int maximum, int formValue)
{
    return ranged("sliderBacklight", KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION, F::identity(), F::identity(), 0,
                  minimum, maximum, formValue);
}

// White balance 2800..6500 in steps of ten around 4650.
WebcamControl whiteBalance4650()
{
    return ranged("sliderWhiteBalance", KYT_DEVICE_SETTING_WHITE_BALANCE, F::integer(37, 4650, 10, 10),
                  F::over(37.0F, -4650), 4650, -50, 50, 0);
}

// Brightness -64..64, contrast 0..95, hue -2000..2000 in steps of 40, saturation as it is.
WebcamControl brightness078()
{
    return slider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS, F::over(0.78F, 0, 0.0F, -64), F::times(0.78F, 64), 10);
}

WebcamControl contrast095()
{
    return slider("sliderContrast", KYT_DEVICE_SETTING_CONTRAST, F::times(0.95F), F::over(0.95F), 4);
}

WebcamControl hue40()
{
    return slider("sliderHue", KYT_DEVICE_SETTING_HUE, F::times(40.0F, 0, -2000.0F), F::over(40.0F, 2000), 0);
}

WebcamControl saturationAsIs()
{
    return slider("sliderSaturation", KYT_DEVICE_SETTING_SATURATION, F::identity(), F::identity(), 50);
}

WebcamControl focus(int maximum, int formValue, int fallback)
{
    return ranged("sliderVideoFocus", KYT_DEVICE_SETTING_FOCUS, F::identity(), F::identity(), fallback, 0, maximum,
                  formValue, Label::None);
}

// The three sections of the models without focus: information, basic and advanced.
QList<WebcamSection> threeSections()
{
    return {{Section::CurrentInfo, 42, 20, 18}, {Section::VideoGeneral, 216, 20, 192}, {Section::VideoAdvance, 320, 40, 296}};
}

// Exposure before the mode returns to auto, white balance after it.
QList<WebcamRestoreStep> advancedRestore(int exposurePosition, QList<WebcamRestoreStep> middle, int whiteBalance)
{
    QList<WebcamRestoreStep> steps{{"sliderExposure", exposurePosition}, {"cbExposureEffect", 0}};
    steps << middle << WebcamRestoreStep{"ckbWhiteBalance", 1} << WebcamRestoreStep{"sliderWhiteBalance", whiteBalance};
    return steps;
}

WebcamInfoPageRow km89()
{
    return {
        TORV_DEVICE_KM89,
        "WidgetKM89DevInfo",
        1154,
        {{Section::CurrentInfo, 42, 20, 18},
         {Section::VideoGeneral, 218, 20, 194},
         {Section::VideoAdvance, 374, 15, 316},
         {Section::VideoFocus, 42, 20, 18},
         {Section::AiFraming, 154, 20, 130},
         {Section::NoiseReduction, 72, 20, 110}},
        true,
        WebcamInfoPageRow::ExposureEffect::WithFaceAndHdr,
        WebcamInfoPageRow::AntiFlicker::Hertz,
        WebcamInfoPageRow::NoiseReduction::Audio,
        referenceRowTops(),
        368,
        {byteSlider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS),
         byteSlider("sliderContrast", KYT_DEVICE_SETTING_CONTRAST), byteSlider("sliderHue", KYT_DEVICE_SETTING_HUE),
         byteSlider("sliderSaturation", KYT_DEVICE_SETTING_SATURATION),
         byteSlider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS)},
        {ranged("sliderExposure", KYT_DEVICE_SETTING_EXPOSURE, F::over(11.0F, 0, 0.0F, -11), F::times(11.0F, 11), -6, 0,
                100, 55),
         byteSlider("sliderGain", KYT_DEVICE_SETTING_GAIN),
         ranged("sliderFieldView", KYT_DEVICE_SETTING_ZOOM, F::times(2.54F, 0, 100.0F), F::over(2.54F, -100), 100, 0,
                35, 17, Label::FieldOfView),
         antiFlicker(1),
         ranged("sliderBacklight", KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION, F::identity(), F::identity(), 0, 0, 1, 0),
         whiteBalanceMode(),
         ranged("sliderWhiteBalance", KYT_DEVICE_SETTING_WHITE_BALANCE, F::integer(47, 5150, 10, 10), F::over(47.0F, -5150),
                5000, -50, 50, 0)},
        {ranged("sliderVideoFocus", KYT_DEVICE_SETTING_FOCUS, F::identity(), F::identity(), 190, 0, 380, 190, Label::None)},
        20,
        WebcamInfoPageRow::FocusModes::ManualAuto,
        basicRestore(50, 50, 50, 50, 50),
        {{"sliderExposure", 55},
         {"cbExposureEffect", 0},
         {"sliderGain", 0},
         {"sliderFieldView", 0, When::UnlessAiFraming},
         {"cbAntiFlicker", 1},
         {"sliderBacklight", 0},
         {"ckbWhiteBalance", 1},
         {"sliderWhiteBalance", -3}},
        {{"cbVideoFocus", 1}},
        {{"ckbAudioNoiseReduction", 0}},
        &KM89AiControls::make,
    };
}

WebcamInfoPageRow km87()
{
    return {
        TORV_DEVICE_KM87,
        "WidgetKM87DevInfo",
        746,
        {{Section::CurrentInfo, 42, 20, 18},
         {Section::VideoGeneral, 218, 20, 194},
         {Section::VideoAdvance, 278, 15, 254},
         // The body's maximum is below its minimum; Qt keeps the minimum.
         {Section::NoiseReduction, 46, 40, 22, 40}},
        true,
        WebcamInfoPageRow::ExposureEffect::AutoManual,
        WebcamInfoPageRow::AntiFlicker::OffAndHertz,
        WebcamInfoPageRow::NoiseReduction::VideoLevel,
        referenceRowTops(),
        272,
        {slider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS, F::over(5.55F, 0, 0.0F, 1), F::times(5.55F, -1), 10),
         slider("sliderContrast", KYT_DEVICE_SETTING_CONTRAST, F::over(12.5F), F::times(12.5F), 4),
         slider("sliderHue", KYT_DEVICE_SETTING_HUE, F::steps(20, -1000, 100.0F, 100), F::over(20.0F, 1000), 0),
         slider("sliderSaturation", KYT_DEVICE_SETTING_SATURATION, F::over(5.0F), F::times(5.0F), 10),
         // Device 3 shows at 50 like the other basic rows; 128 would stand far beyond the slider.
         slider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS, F::over(16.66F), F::times(16.66F), 3)},
        {ranged("sliderExposure", KYT_DEVICE_SETTING_EXPOSURE, F::over(7.69F, 0, 0.0F, -13), F::times(7.69F, 13), -6, 0,
                100, 55),
         slider("sliderGain", KYT_DEVICE_SETTING_GAIN, F::over(0.66F), F::times(0.66F), 128),
         antiFlicker(0),
         ranged("sliderBacklight", KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION, F::identity(), F::identity(), 0, 0, 1, 0),
         whiteBalanceMode(),
         ranged("sliderWhiteBalance", KYT_DEVICE_SETTING_WHITE_BALANCE, F::integer(72, 6400, 10, 10), F::over(72.0F, -6400),
                6400, -50, 50, 0)},
        {},
        0,
        WebcamInfoPageRow::FocusModes::ManualAuto,
        basicRestore(50, 50, 50, 50, 0),
        // Emptied first, the exposure box always signals its return to auto.
        {{"cbExposureEffect", -1, When::Silently},
         {"sliderExposure", 76},
         {"cbExposureEffect", 0},
         {"sliderGain", 0},
         {"cbAntiFlicker", 0},
         {"sliderBacklight", 0},
         {"ckbWhiteBalance", 1},
         {"sliderWhiteBalance", -19}},
        {},
        {{"cbVideoNRLevel", 0}},
        &KM87NoiseReductionLevel::make,
    };
}

// The models with a camera controller alone: automatic and manual exposure, "Disable", "50 Hz",
// "60 Hz", and gamma.
WebcamInfoPageRow plainWebcam(TORV_DEVICE_TYPE type, const char* pageClass, int minimumPageHeight,
                              QList<WebcamSection> sections, QList<int> rowTops, int advancedColumnHeight)
{
    WebcamInfoPageRow row{type,
                          pageClass,
                          minimumPageHeight,
                          std::move(sections),
                          false,
                          WebcamInfoPageRow::ExposureEffect::AutoManual,
                          WebcamInfoPageRow::AntiFlicker::OffAndHertz,
                          WebcamInfoPageRow::NoiseReduction::None,
                          std::move(rowTops),
                          advancedColumnHeight,
                          {},
                          {},
                          {},
                          20,
                          WebcamInfoPageRow::FocusModes::ManualAuto,
                          {},
                          {},
                          {},
                          {}};
    return row;
}

WebcamInfoPageRow km65()
{
    WebcamInfoPageRow row = plainWebcam(TORV_DEVICE_KM65, "WidgetKM65DevInfo", 691, threeSections(), evenRowTops(), 314);
    row.general = {brightness078(), contrast095(), hue40(), saturationAsIs(),
                   slider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS, F::over(16.49F, 0, 0.0F, 1),
                          F::times(16.49F, -1), 1)};
    row.advanced = {exposure(11.0F),
                    slider("sliderGain", KYT_DEVICE_SETTING_GAIN, F::over(0.39F), F::times(0.39F), 128),
                    antiFlicker(0),
                    backlight(0, 1, 0),
                    gamma("label_31"),
                    whiteBalanceMode(),
                    whiteBalance4650()};
    row.restoreGeneral = basicRestore(28, 0, 50, 64, 16);
    row.restoreAdvanced = advancedRestore(
        55, {{"sliderGain", 0}, {"cbAntiFlicker", 2}, {"sliderBacklight", 1}, {"sliderGamma", 0}}, -1);
    return row;
}

WebcamInfoPageRow km63()
{
    WebcamInfoPageRow row = plainWebcam(TORV_DEVICE_KM63, "WidgetKM63DevInfo", 691, threeSections(), evenRowTops(), 314);
    row.general = {slider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS, F::times(2.55F), F::over(2.55F), 10),
                   contrast095(), hue40(), saturationAsIs(),
                   slider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS, F::times(0.7F), F::over(0.7F), 1)};
    row.advanced = {exposure(9.06F),
                    slider("sliderGain", KYT_DEVICE_SETTING_GAIN, F::over(0.418F, 0, 0.0F, 16), F::times(0.418F, -16), 128),
                    antiFlicker(0),
                    backlight(8, 200, 8),
                    gamma("label_31"),
                    whiteBalanceMode(),
                    whiteBalance4650()};
    row.restoreGeneral = basicRestore(50, 36, 50, 40, 7);
    row.restoreAdvanced = advancedRestore(
        63, {{"sliderGain", 0}, {"cbAntiFlicker", 2}, {"sliderBacklight", 64}, {"sliderGamma", 20}}, -1);
    return row;
}

WebcamInfoPageRow km60p()
{
    WebcamInfoPageRow row = plainWebcam(TORV_DEVICE_KM60P, "WidgetKM60PDevInfo", 790,
                                        {{Section::CurrentInfo, 42, 20, 18},
                                         {Section::VideoGeneral, 218, 20, 194},
                                         {Section::VideoAdvance, 320, 15, 296},
                                         {Section::VideoFocus, 42, 20, 18}},
                                        referenceRowTops(), 314);
    row.general = {byteSlider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS),
                   rangeScaled("sliderContrast", KYT_DEVICE_SETTING_CONTRAST),
                   byteSlider("sliderHue", KYT_DEVICE_SETTING_HUE),
                   byteSlider("sliderSaturation", KYT_DEVICE_SETTING_SATURATION),
                   byteSlider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS)};
    row.advanced = {exposure(11.0F),
                    byteSlider("sliderGain", KYT_DEVICE_SETTING_GAIN),
                    antiFlicker(0),
                    backlight(0, 2, 1),
                    rangeScaled("sliderGamma", KYT_DEVICE_SETTING_GAMMA),
                    whiteBalanceMode(),
                    whiteBalance4650()};
    row.focus = {focus(511, 255, 255)};
    row.focusGap = 15;
    constexpr int fromRange = WebcamRestoreStep::kRangeRestorePosition;
    row.restoreGeneral = basicRestore(52, fromRange, 45, 50, 60);
    row.restoreAdvanced = advancedRestore(
        55, {{"sliderGain", 0}, {"cbAntiFlicker", 2}, {"sliderBacklight", 1}, {"sliderGamma", fromRange}}, -1);
    row.restoreFocus = {{"cbVideoFocus", 1}};
    return row;
}

WebcamInfoPageRow km63l()
{
    WebcamInfoPageRow row = plainWebcam(TORV_DEVICE_KM63L, "WidgetKM63LDevInfo", 764,
                                        {{Section::CurrentInfo, 42, 20, 18},
                                         {Section::VideoGeneral, 218, 20, 194},
                                         {Section::VideoAdvance, 300, 10, 276},
                                         {Section::VideoFocus, 42, 20, 18}},
                                        referenceRowTops(), 294);
    row.general = {brightness078(), contrast095(), hue40(), saturationAsIs(),
                   slider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS, F::over(16.28F), F::times(16.28F), 0)};
    row.advanced = {exposure(11.08F), antiFlicker(0), backlight(0, 1, 0), gamma(), whiteBalanceMode(), whiteBalance4650()};
    row.focus = {focus(900, 190, 450)};
    row.focusGap = 15;
    row.restoreGeneral = basicRestore(50, 0, 50, 64, 0);
    row.restoreAdvanced = advancedRestore(55, {{"cbAntiFlicker", 2}, {"sliderBacklight", 0}}, -1);
    row.restoreFocus = {{"cbVideoFocus", 1}};
    return row;
}

// The KM63D's right camera: as its left one, with the KM65's sharpness and one-shot autofocus
// through its focus chip.
WebcamInfoPageRow km63r()
{
    WebcamInfoPageRow row = km63l();
    row.type = TORV_DEVICE_KM63R;
    row.pageClass = "WidgetKM63RDevInfo";
    row.general[4] = slider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS, F::over(16.49F, 0, 0.0F, 1),
                            F::times(16.49F, -1), 1);
    row.restoreGeneral = basicRestore(50, 0, 50, 64, 16);
    row.focusModes = WebcamInfoPageRow::FocusModes::WithFixedFocus;
    row.makeHook = &KM63RChipFocus::make;
    return row;
}

} // namespace

bool WebcamInfoPageRow::shows(WebcamSectionId id) const
{
    return std::any_of(sections.cbegin(), sections.cend(), [id](const WebcamSection& section) { return section.id == id; });
}

const QList<WebcamInfoPageRow>& WebcamInfoPageRow::rows()
{
    static const QList<WebcamInfoPageRow> table = {km87(), km89(), km65(), km63(), km60p(), km63r(), km63l()};
    return table;
}

const WebcamInfoPageRow& WebcamInfoPageRow::of(TORV_DEVICE_TYPE type)
{
    const QList<WebcamInfoPageRow>& table = rows();
    const auto row = std::find_if(table.cbegin(), table.cend(), [type](const WebcamInfoPageRow& candidate) {
        return candidate.type == type;
    });
    if (row == table.cend())
        qFatal("No webcam information page for model %d", int(type));
    return *row;
}
