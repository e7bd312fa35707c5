/*
 * Holds the constant data that makes one shared webcam page fit each camera model: which sections
 * it shows, which widget drives which camera setting, how slider positions convert to camera
 * values, and what the restore buttons set. Small builder functions make the controls, sections
 * and restore lists that several models have in common, and one table puts them together into a
 * row per model. Callers look a row up by device type and read it; nothing here talks to a camera
 * or changes a row once it is built. Widgets are named by strings, so a control, its restore step
 * and the form agree only if the spelling is the same in each.
 */
#include "pages/webcam-info/WebcamInfoPageRow.h"

#include "pages/webcam-info/KM63RChipFocus.h"
#include "pages/webcam-info/KM87NoiseReductionLevel.h"
#include "pages/webcam-info/KM89AiControls.h"
#include "services/TorvModelTable.h"

#include <QtGlobal>

#include <algorithm>

using namespace KYTSDK::Device::Controller;

namespace {

using Row = WebcamInfoPageRow;
using Kind = WebcamControl::Kind;
using Label = WebcamControl::Label;
using When = WebcamRestoreStep::When;
using Section = WebcamSectionId;
using F = WebcamFormula;

// The fallback is a camera value, not a combo index, so it depends on how the model counts. Rows
// with "Disable" pass 0, which is that entry. The KM89 writes 1 for "50 Hz" and 2 for "60 Hz", so
// it passes 1 and a failed read stands for 50 Hz.
WebcamControl antiFlicker(int fallback)
{
    return {.kind = Kind::AntiFlicker,
            .widget = "cbAntiFlicker",
            .setting = KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY,
            .fallback = fallback};
}

// The mode box names the same camera setting as the white balance slider; the kind is what tells
// the two apart. Each advanced list puts the box directly before its slider, and that order is
// also the order of reading and stacking.
WebcamControl whiteBalanceMode()
{
    return {.kind = Kind::WhiteBalanceMode,
            .widget = "ckbWhiteBalance",
            .setting = KYT_DEVICE_SETTING_WHITE_BALANCE,
            .fallback = 0};
}

// The KM89's 0..255 settings: 2.55 per slider step.
WebcamControl byteSlider(const char* widget, KytDeviceSetting setting)
{
    // Position 100 gives about 255, and the fallback 128 comes back as 128 / 2.55, about 50, so a
    // failed read leaves the slider near its middle. The two formulas undo each other up to
    // rounding; a change to one factor needs the same change in the other.
    return {.widget = widget,
            .setting = setting,
            .fallback = 128,
            .toCamera = F::times(2.55F),
            .toSlider = F::over(2.55F)};
}

// The five basic sliders' restore positions.
struct BasicPositions {
    // These are slider positions, not camera values: with the 0.78 brightness formula, 28 stands
    // for 28 / 0.78 - 64, about -28 in the camera.
    int brightness;
    // May also be kRangeRestorePosition, as on the KM60P, whose contrast position is known only
    // after the camera has reported its range.
    int contrast;
    int hue;
    int saturation;
    int sharpness;
};

// Turns the five positions into restore steps that run whatever the AI framing state, with the
// widgets' signals live. A model that uses this must have all five sliders under these object
// names in its basic list.
QList<WebcamRestoreStep> basicRestore(BasicPositions positions)
{
    return {{"sliderBrightness", positions.brightness}, {"sliderContrast", positions.contrast},
            {"sliderHue", positions.hue},               {"sliderSaturation", positions.saturation},
            {"sliderSharpness", positions.sharpness}};
}

// The basic body two pixels lower, its rows every 42 pixels.
QList<int> evenRowTops()
{
    // One top for each of the five basic rows, in the order of the row's basic controls: 12 + 42 *
    // 4 = 180 for the last. It goes with the 216-pixel basic body of threeSections(), while the
    // default tops end at 182 in the 218-pixel body.
    return {12, 54, 96, 138, 180};
}

// A slider whose 100 steps cover the range the camera reports.
WebcamControl rangeScaled(const char* widget, KytDeviceSetting setting)
{
    // No formulas are given because the page works them out from the reported range. The zero
    // fallback is likewise replaced by one taken from the camera's default, so a restore list has
    // to use kRangeRestorePosition for such a slider instead of a fixed number.
    return {.widget = widget, .setting = setting, .fallback = 0, .scaledByRange = true};
}

// Gamma 100..300 in steps of two; a failed read (0) shows the label -50.
WebcamControl gamma(const char* nameLabel = nullptr)
{
    // Position 50 gives 50 * 2 + 100 = 200, and reading 200 back gives (200 - 100) * 0.5 = 50. The
    // offset is taken off before the scaling on the way back, the reverse of the order used when
    // writing.
    return {.widget = "sliderGamma",
            .setting = KYT_DEVICE_SETTING_GAMMA,
            .fallback = 0,
            .toCamera = {.multiplier = 2, .offset = 100},
            .toSlider = F::times(0.5F, {.offset = -100}),
            .nameLabel = nameLabel};
}

// Exposure -11..-1 and the slider at 55 in the form.
WebcamControl exposure(float factor)
{
    // The factor is the number of slider steps per exposure step. With 11, position 55 gives 55 /
    // 11 - 11 = -6, and the fallback -6 gives (-6 + 11) * 11 = 55, so the form's starting position
    // and a failed read agree. A smaller factor spreads the same slider over more exposure steps,
    // so restore positions have to be chosen for the model's own factor.
    return {.widget = "sliderExposure",
            .setting = KYT_DEVICE_SETTING_EXPOSURE,
            .fallback = -6,
            .toCamera = F::over(factor, {.outsideOffset = -11}),
            .toSlider = F::times(factor, {.offset = 11}),
            .formValue = 55};
}

// The backlight compensation in the range the control names, as the camera counts it.
WebcamControl backlight(WebcamControl control)
{
    // The control is taken by value, so callers pass just the range, the form value and, if
    // needed, the fallback. Widget and setting are overwritten here whatever the caller put in
    // them; everything else, including the default formulas, stays as passed.
    control.widget = "sliderBacklight";
    control.setting = KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION;
    return control;
}

// White balance 2800..6500 in steps of ten around 4650.
WebcamControl whiteBalance4650()
{
    // The ends are 4650 - 50 * 37 = 2800 and 4650 + 50 * 37 = 6500. Position -1, which the restore
    // lists use, gives 4613, and dividing by 10 and multiplying by 10 again brings that to 4610.
    // The fallback 4650 lies at position 0, the same as the form value.
    return {.widget = "sliderWhiteBalance",
            .setting = KYT_DEVICE_SETTING_WHITE_BALANCE,
            .fallback = 4650,
            .toCamera = {.multiplier = 37, .offset = 4650, .divisor = 10, .outerMultiplier = 10},
            .toSlider = F::over(37.0F, {.offset = -4650}),
            .minimum = -50,
            .maximum = 50,
            .formValue = 0};
}

// Brightness -64..64, contrast 0..95, hue -2000..2000 in steps of 40, saturation as it is.
WebcamControl brightness078()
{
    // Position 0 gives -64 and 100 gives 100 / 0.78 - 64, about 64, so 50 is close to the camera's
    // zero. The offset is added after the division here and before the multiplication on the way
    // back: the fallback 10 shows at (10 + 64) * 0.78, about 58.
    return {.widget = "sliderBrightness",
            .setting = KYT_DEVICE_SETTING_BRIGHTNESS,
            .fallback = 10,
            .toCamera = F::over(0.78F, {.outsideOffset = -64}),
            .toSlider = F::times(0.78F, {.offset = 64})};
}

WebcamControl contrast095()
{
    // Position 100 gives 95, the top of the camera's range. The fallback 4 is a camera value and
    // shows at 4 / 0.95, a little above position 4.
    return {.widget = "sliderContrast",
            .setting = KYT_DEVICE_SETTING_CONTRAST,
            .fallback = 4,
            .toCamera = F::times(0.95F),
            .toSlider = F::over(0.95F)};
}

WebcamControl hue40()
{
    // Position 50 gives 50 * 40 - 2000 = 0, which is why the restore lists return this slider to
    // 50. The fallback 0 comes back as (0 + 2000) / 40 = 50.
    return {.widget = "sliderHue",
            .setting = KYT_DEVICE_SETTING_HUE,
            .fallback = 0,
            .toCamera = F::times(40.0F, {.insideOffset = -2000.0F}),
            .toSlider = F::over(40.0F, {.offset = 2000})};
}

WebcamControl saturationAsIs()
{
    // With no formulas named, the default ones apply and the position is the camera value, so the
    // fallback 50 is also the middle of the slider.
    return {.widget = "sliderSaturation", .setting = KYT_DEVICE_SETTING_SATURATION, .fallback = 50};
}

// Sharpness from 1, a camera step each 16.49 slider steps.
WebcamControl sharpness1649()
{
    // Position 0 gives 1 and 100 gives 100 / 16.49 + 1, about 7. Since one camera step covers more
    // than sixteen slider steps, many neighbouring positions stand for the same sharpness. The
    // fallback 1 shows at 0.
    return {.widget = "sliderSharpness",
            .setting = KYT_DEVICE_SETTING_SHARPNESS,
            .fallback = 1,
            .toCamera = F::over(16.49F, {.outsideOffset = 1}),
            .toSlider = F::times(16.49F, {.offset = -1})};
}

// The focus slider in the range the control names, as the camera counts it, without a value
// label.
WebcamControl focus(WebcamControl control)
{
    // As with the backlight, the argument is a copy and these fields win over anything the caller
    // set. Range, fallback and form value have to come from the caller, because the focus range
    // differs between models: 380, 511 or 900 at the top.
    control.widget = "sliderVideoFocus";
    control.setting = KYT_DEVICE_SETTING_FOCUS;
    control.label = Label::None;
    return control;
}

// The three shared sections have a collapse step 24 pixels below their body height: 42 - 18, 218 -
// 194 and 42 - 18 again. The step is stored and not calculated, so whoever changes a body height
// has to adjust the step as well.
constexpr WebcamSection kCurrentInfo{
    .id = Section::CurrentInfo, .bodyHeight = 42, .spacerHeight = 20, .collapseStep = 18};
constexpr WebcamSection kGeneral{
    .id = Section::VideoGeneral, .bodyHeight = 218, .spacerHeight = 20, .collapseStep = 194};
constexpr WebcamSection kFocus{.id = Section::VideoFocus, .bodyHeight = 42, .spacerHeight = 20, .collapseStep = 18};

// The three sections of the models without focus: information, basic and advanced.
QList<WebcamSection> threeSections()
{
    // The KM65 and KM63 rows use this list, and they leave their focus controls and focus restore
    // empty to match. A section added here appears on both models and needs its controls in both
    // rows.
    return {kCurrentInfo,
            {.id = Section::VideoGeneral, .bodyHeight = 216, .spacerHeight = 20, .collapseStep = 192},
            {.id = Section::VideoAdvance, .bodyHeight = 320, .spacerHeight = 40, .collapseStep = 296}};
}

// The advanced restore: exposure before the mode returns to auto, white balance after it.
struct AdvancedRestore {
    // A slider position, to be read with the model's own exposure factor: the KM65's 55 with
    // factor 11 means -6, and the KM63's 63 with factor 9.06 means about -4.
    int exposure;
    // Steps for the controls that differ between models, run in the order given. A combo step is
    // an index: 2 in the anti-flicker box is "60 Hz" on the models that offer "Disable" first.
    QList<WebcamRestoreStep> between;
    // Also a slider position, on a scale of -50 to 50 where 0 is the middle, so a negative number
    // is a normal value here.
    int whiteBalance;
};

// The order of the result matters, because each step goes through its widget's own handler, which
// writes the camera at once. The KM87 spells out its own list instead, since it has to empty the
// exposure box silently before the first step.
QList<WebcamRestoreStep> advancedRestore(const AdvancedRestore& restore)
{
    QList<WebcamRestoreStep> steps{{"sliderExposure", restore.exposure}, {"cbExposureEffect", 0}};
    // The middle list is appended element by element, and an empty one simply adds nothing. The 1
    // checks the white balance box, and the slider step follows it as the last one.
    steps << restore.between << WebcamRestoreStep{"ckbWhiteBalance", 1}
          << WebcamRestoreStep{"sliderWhiteBalance", restore.whiteBalance};
    return steps;
}

// The KM63D's two cameras share their form, advanced controls and focus; a camera names its
// sharpness, its basic restore and what its focus modes offer.
Row km63d(Row row)
{
    // The row comes in by value, already holding the type, the basic controls and their restore,
    // and for the right camera also its focus modes and hook. The fields set from here on replace
    // whatever the caller passed, so a difference between the two cameras in one of them cannot be
    // given in the call; it has to be set after this function or become one of the caller's
    // fields.
    row.minimumPageHeight = 764;
    row.sections = {kCurrentInfo,
                    kGeneral,
                    {.id = Section::VideoAdvance, .bodyHeight = 300, .spacerHeight = 10, .collapseStep = 276},
                    kFocus};
    row.advancedColumnHeight = 294;
    // Page and form both follow this order, so moving an entry changes the order of the camera
    // reads as well as the layout. There is no gain control, and the restore list below
    // accordingly has no gain step.
    row.advanced = {exposure(11.08F),
                    antiFlicker(0),
                    backlight({.maximum = 1, .formValue = 0}),
                    gamma(),
                    whiteBalanceMode(),
                    whiteBalance4650()};
    // The slider counts as the camera does, from 0 to 900. The form starts it at 190, while a
    // failed read leaves 450, the middle of the range.
    row.focus = {focus({.fallback = 450, .maximum = 900, .formValue = 190})};
    row.focusGap = 15;
    // Index 2 is "60 Hz" in the anti-flicker box, backlight 0 is its lowest position, and white
    // balance -1 means 4610.
    row.restoreAdvanced = advancedRestore(
        {.exposure = 55, .between = {{"cbAntiFlicker", 2}, {"sliderBacklight", 0}}, .whiteBalance = -1});
    // Restoring the focus sets the mode box alone, to index 1; the slider gets no position from
    // this list.
    row.restoreFocus = {{"cbVideoFocus", 1}};
    return row;
}

// Builds the rows on the first call and hands out the same list afterwards. The local static is
// initialised once even if several threads call at the same time, and the helpers and formulas are
// run only when the table is first needed, not during program start.
const QList<Row>& table()
{
    // A new model needs a row here with its own type, since lookups go by type. Designated
    // initialisers must keep the order in which the header declares the fields, and a field left
    // out takes the header's default. Fallbacks are camera values, while form values and restore
    // steps are slider positions. On the KM87, white balance -19 means 6400 - 19 * 72 = 5032,
    // brought to 5030; on the KM89, the field of view's top position 35 means 100 + 35 * 2.54,
    // about 189.
    static const QList<Row> rows = {
        {.type = TORV_DEVICE_KM87,
         .minimumPageHeight = 746,
         .sections = {kCurrentInfo,
                      kGeneral,
                      {.id = Section::VideoAdvance, .bodyHeight = 278, .spacerHeight = 15, .collapseStep = 254},
                      // The body's maximum is below its minimum; Qt keeps the minimum.
                      {.id = Section::NoiseReduction,
                       .bodyHeight = 46,
                       .spacerHeight = 40,
                       .collapseStep = 22,
                       .bodyMaximumHeight = 40}},
         .featureController = true,
         .noiseReduction = Row::NoiseReduction::VideoLevel,
         .advancedColumnHeight = 272,
         .general = {{.widget = "sliderBrightness",
                      .setting = KYT_DEVICE_SETTING_BRIGHTNESS,
                      .fallback = 10,
                      .toCamera = F::over(5.55F, {.outsideOffset = 1}),
                      .toSlider = F::times(5.55F, {.offset = -1})},
                     {.widget = "sliderContrast",
                      .setting = KYT_DEVICE_SETTING_CONTRAST,
                      .fallback = 4,
                      .toCamera = F::over(12.5F),
                      .toSlider = F::times(12.5F)},
                     {.widget = "sliderHue",
                      .setting = KYT_DEVICE_SETTING_HUE,
                      .fallback = 0,
                      .toCamera = {.kind = F::Kind::Float,
                                   .multiplier = 20,
                                   .offset = -1000,
                                   .operation = F::Operation::Divide,
                                   .factor = 100.0F,
                                   .outerMultiplier = 100},
                      .toSlider = F::over(20.0F, {.offset = 1000})},
                     {.widget = "sliderSaturation",
                      .setting = KYT_DEVICE_SETTING_SATURATION,
                      .fallback = 10,
                      .toCamera = F::over(5.0F),
                      .toSlider = F::times(5.0F)},
                     // Device 3 shows at 50 like the other basic rows; 128 would stand far beyond the slider.
                     {.widget = "sliderSharpness",
                      .setting = KYT_DEVICE_SETTING_SHARPNESS,
                      .fallback = 3,
                      .toCamera = F::over(16.66F),
                      .toSlider = F::times(16.66F)}},
         .advanced = {{.widget = "sliderExposure",
                       .setting = KYT_DEVICE_SETTING_EXPOSURE,
                       .fallback = -6,
                       .toCamera = F::over(7.69F, {.outsideOffset = -13}),
                       .toSlider = F::times(7.69F, {.offset = 13}),
                       .formValue = 55},
                      {.widget = "sliderGain",
                       .setting = KYT_DEVICE_SETTING_GAIN,
                       .fallback = 128,
                       .toCamera = F::over(0.66F),
                       .toSlider = F::times(0.66F)},
                      antiFlicker(0),
                      backlight({.maximum = 1, .formValue = 0}),
                      whiteBalanceMode(),
                      {.widget = "sliderWhiteBalance",
                       .setting = KYT_DEVICE_SETTING_WHITE_BALANCE,
                       .fallback = 6400,
                       .toCamera = {.multiplier = 72, .offset = 6400, .divisor = 10, .outerMultiplier = 10},
                       .toSlider = F::over(72.0F, {.offset = -6400}),
                       .minimum = -50,
                       .maximum = 50,
                       .formValue = 0}},
         .restoreGeneral =
             basicRestore({.brightness = 50, .contrast = 50, .hue = 50, .saturation = 50, .sharpness = 0}),
         // Emptied first, the exposure box always signals its return to auto.
         .restoreAdvanced = {{"cbExposureEffect", -1, When::Silently},
                             {"sliderExposure", 76},
                             {"cbExposureEffect", 0},
                             {"sliderGain", 0},
                             {"cbAntiFlicker", 0},
                             {"sliderBacklight", 0},
                             {"ckbWhiteBalance", 1},
                             {"sliderWhiteBalance", -19}},
         .restoreNoiseReduction = {{"cbVideoNRLevel", 0}},
         .makeHook = &KM87NoiseReductionLevel::make},
        {.type = TORV_DEVICE_KM89,
         .minimumPageHeight = 1154,
         .sections = {kCurrentInfo,
                      kGeneral,
                      {.id = Section::VideoAdvance, .bodyHeight = 374, .spacerHeight = 15, .collapseStep = 316},
                      kFocus,
                      {.id = Section::AiFraming, .bodyHeight = 154, .spacerHeight = 20, .collapseStep = 130},
                      {.id = Section::NoiseReduction, .bodyHeight = 72, .spacerHeight = 20, .collapseStep = 110}},
         .featureController = true,
         .exposureEffect = Row::ExposureEffect::WithFaceAndHdr,
         .antiFlicker = Row::AntiFlicker::Hertz,
         .noiseReduction = Row::NoiseReduction::Audio,
         .advancedColumnHeight = 368,
         .general = {byteSlider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS),
                     byteSlider("sliderContrast", KYT_DEVICE_SETTING_CONTRAST),
                     byteSlider("sliderHue", KYT_DEVICE_SETTING_HUE),
                     byteSlider("sliderSaturation", KYT_DEVICE_SETTING_SATURATION),
                     byteSlider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS)},
         .advanced = {exposure(11.0F),
                      byteSlider("sliderGain", KYT_DEVICE_SETTING_GAIN),
                      {.widget = "sliderFieldView",
                       .setting = KYT_DEVICE_SETTING_ZOOM,
                       .fallback = 100,
                       .toCamera = F::times(2.54F, {.insideOffset = 100.0F}),
                       .toSlider = F::over(2.54F, {.offset = -100}),
                       .maximum = 35,
                       .formValue = 17,
                       .label = Label::FieldOfView},
                      antiFlicker(1),
                      backlight({.maximum = 1, .formValue = 0}),
                      whiteBalanceMode(),
                      {.widget = "sliderWhiteBalance",
                       .setting = KYT_DEVICE_SETTING_WHITE_BALANCE,
                       .fallback = 5000,
                       .toCamera = {.multiplier = 47, .offset = 5150, .divisor = 10, .outerMultiplier = 10},
                       .toSlider = F::over(47.0F, {.offset = -5150}),
                       .minimum = -50,
                       .maximum = 50,
                       .formValue = 0}},
         .focus = {focus({.fallback = 190, .maximum = 380, .formValue = 190})},
         .restoreGeneral =
             basicRestore({.brightness = 50, .contrast = 50, .hue = 50, .saturation = 50, .sharpness = 50}),
         .restoreAdvanced = {{"sliderExposure", 55},
                             {"cbExposureEffect", 0},
                             {"sliderGain", 0},
                             {"sliderFieldView", 0, When::UnlessAiFraming},
                             {"cbAntiFlicker", 1},
                             {"sliderBacklight", 0},
                             {"ckbWhiteBalance", 1},
                             {"sliderWhiteBalance", -3}},
         .restoreFocus = {{"cbVideoFocus", 1}},
         .restoreNoiseReduction = {{"ckbAudioNoiseReduction", 0}},
         .makeHook = &KM89AiControls::make},
        // The models below have a camera controller alone: automatic and manual exposure,
        // "Disable", "50 Hz", "60 Hz", and gamma.
        {.type = TORV_DEVICE_KM65,
         .minimumPageHeight = 691,
         .sections = threeSections(),
         .basicRowTops = evenRowTops(),
         .advancedColumnHeight = 314,
         .general = {brightness078(), contrast095(), hue40(), saturationAsIs(), sharpness1649()},
         .advanced = {exposure(11.0F),
                      {.widget = "sliderGain",
                       .setting = KYT_DEVICE_SETTING_GAIN,
                       .fallback = 128,
                       .toCamera = F::over(0.39F),
                       .toSlider = F::times(0.39F)},
                      antiFlicker(0),
                      backlight({.maximum = 1, .formValue = 0}),
                      gamma("label_31"),
                      whiteBalanceMode(),
                      whiteBalance4650()},
         .restoreGeneral =
             basicRestore({.brightness = 28, .contrast = 0, .hue = 50, .saturation = 64, .sharpness = 16}),
         .restoreAdvanced = advancedRestore(
             {.exposure = 55,
              .between = {{"sliderGain", 0}, {"cbAntiFlicker", 2}, {"sliderBacklight", 1}, {"sliderGamma", 0}},
              .whiteBalance = -1})},
        {.type = TORV_DEVICE_KM63,
         .minimumPageHeight = 691,
         .sections = threeSections(),
         .basicRowTops = evenRowTops(),
         .advancedColumnHeight = 314,
         .general = {{.widget = "sliderBrightness",
                      .setting = KYT_DEVICE_SETTING_BRIGHTNESS,
                      .fallback = 10,
                      .toCamera = F::times(2.55F),
                      .toSlider = F::over(2.55F)},
                     contrast095(),
                     hue40(),
                     saturationAsIs(),
                     {.widget = "sliderSharpness",
                      .setting = KYT_DEVICE_SETTING_SHARPNESS,
                      .fallback = 1,
                      .toCamera = F::times(0.7F),
                      .toSlider = F::over(0.7F)}},
         .advanced = {exposure(9.06F),
                      {.widget = "sliderGain",
                       .setting = KYT_DEVICE_SETTING_GAIN,
                       .fallback = 128,
                       .toCamera = F::over(0.418F, {.outsideOffset = 16}),
                       .toSlider = F::times(0.418F, {.offset = -16})},
                      antiFlicker(0),
                      backlight({.minimum = 8, .maximum = 200, .formValue = 8}),
                      gamma("label_31"),
                      whiteBalanceMode(),
                      whiteBalance4650()},
         .restoreGeneral =
             basicRestore({.brightness = 50, .contrast = 36, .hue = 50, .saturation = 40, .sharpness = 7}),
         .restoreAdvanced = advancedRestore(
             {.exposure = 63,
              .between = {{"sliderGain", 0}, {"cbAntiFlicker", 2}, {"sliderBacklight", 64}, {"sliderGamma", 20}},
              .whiteBalance = -1})},
        {.type = TORV_DEVICE_KM60P,
         .minimumPageHeight = 790,
         .sections = {kCurrentInfo,
                      kGeneral,
                      {.id = Section::VideoAdvance, .bodyHeight = 320, .spacerHeight = 15, .collapseStep = 296},
                      kFocus},
         .advancedColumnHeight = 314,
         .general = {byteSlider("sliderBrightness", KYT_DEVICE_SETTING_BRIGHTNESS),
                     rangeScaled("sliderContrast", KYT_DEVICE_SETTING_CONTRAST),
                     byteSlider("sliderHue", KYT_DEVICE_SETTING_HUE),
                     byteSlider("sliderSaturation", KYT_DEVICE_SETTING_SATURATION),
                     byteSlider("sliderSharpness", KYT_DEVICE_SETTING_SHARPNESS)},
         .advanced = {exposure(11.0F),
                      byteSlider("sliderGain", KYT_DEVICE_SETTING_GAIN),
                      antiFlicker(0),
                      backlight({.maximum = 2, .formValue = 1}),
                      rangeScaled("sliderGamma", KYT_DEVICE_SETTING_GAMMA),
                      whiteBalanceMode(),
                      whiteBalance4650()},
         .focus = {focus({.fallback = 255, .maximum = 511, .formValue = 255})},
         .focusGap = 15,
         .restoreGeneral = basicRestore({.brightness = 52,
                                         .contrast = WebcamRestoreStep::kRangeRestorePosition,
                                         .hue = 45,
                                         .saturation = 50,
                                         .sharpness = 60}),
         .restoreAdvanced = advancedRestore({.exposure = 55,
                                             .between = {{"sliderGain", 0},
                                                         {"cbAntiFlicker", 2},
                                                         {"sliderBacklight", 1},
                                                         {"sliderGamma", WebcamRestoreStep::kRangeRestorePosition}},
                                             .whiteBalance = -1}),
         .restoreFocus = {{"cbVideoFocus", 1}}},
        // The KM63D's right camera: the KM65's sharpness and one-shot autofocus through its focus
        // chip.
        km63d({.type = TORV_DEVICE_KM63R,
               .general = {brightness078(), contrast095(), hue40(), saturationAsIs(), sharpness1649()},
               .focusModes = Row::FocusModes::WithFixedFocus,
               .restoreGeneral =
                   basicRestore({.brightness = 50, .contrast = 0, .hue = 50, .saturation = 64, .sharpness = 16}),
               .makeHook = &KM63RChipFocus::make}),
        km63d({.type = TORV_DEVICE_KM63L,
               .general = {brightness078(),
                           contrast095(),
                           hue40(),
                           saturationAsIs(),
                           {.widget = "sliderSharpness",
                            .setting = KYT_DEVICE_SETTING_SHARPNESS,
                            .fallback = 0,
                            .toCamera = F::over(16.28F),
                            .toSlider = F::times(16.28F)}},
               .restoreGeneral =
                   basicRestore({.brightness = 50, .contrast = 0, .hue = 50, .saturation = 64, .sharpness = 0})}),
    };
    return rows;
}

} // namespace

bool WebcamInfoPageRow::shows(WebcamSectionId id) const
{
    // Searches the row's own list, so the answer follows the sections alone and not whether the
    // matching controls are filled in. An empty list gives false.
    return std::any_of(sections.cbegin(), sections.cend(), [id](const WebcamSection& section) { return section.id == id; });
}

// No class for a value without its model row: the factory builds nothing.
QByteArray WebcamInfoPageRow::pageClass() const
{
    // The class name is not stored in this row: the type is the key into the model table, so a
    // model added here needs its page class there too.
    return fromTorvModel(type, &TorvModel::deviceInfoPageClass);
}

// Returns a reference to the one shared list, so walking through the family copies no rows.
const QList<WebcamInfoPageRow>& WebcamInfoPageRow::rows()
{
    return table();
}

// Ask only for a type that has a row here. The reference points into the static table, which is
// why a page can keep it as a member for its whole life without owning or copying the row.
const WebcamInfoPageRow& WebcamInfoPageRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(rows(), type, "webcam information page");
}
