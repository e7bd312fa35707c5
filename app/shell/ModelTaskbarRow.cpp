#include "shell/ModelTaskbarRow.h"

#include "services/TorvModelTable.h"
#include "shell/DeviceListEntryRow.h"

using namespace Qt::StringLiterals;

namespace {

// How one generation of drawings names a model's device-information tab after its picture code.
using TabNaming = TabLook (*)(const QString& code);

// Pictures of a tab whose disabled picture is its normal one.
TabLook disabledAsNormal(TabLook look)
{
    look.disabled = look.normal;
    return look;
}

// The current drawings, after the code as written.
TabLook currentPictures(const QString& code)
{
    return disabledAsNormal(
        {.normal = "ic_" + code + "_unselect_m.png", .hover = "ic_" + code + "_select_m.png", .checked = "ic_" + code + "_select_m.png"});
}

// Drawings in lower case without a picture of their own for the tab not selected.
TabLook selectPictures(const QString& code)
{
    const QString base = "ic_" + code.toLower() + "_select_";
    return disabledAsNormal({.normal = base + "n.png", .hover = base + "m.png", .checked = base + "m.png"});
}

// Drawings in lower case, not selected, under the mouse and selected.
TabLook unselectPictures(const QString& code)
{
    const QString base = "ic_" + code.toLower();
    return disabledAsNormal(
        {.normal = base + "_unselect_n.png", .hover = base + "_select_m.png", .checked = base + "_select_n.png"});
}

// As unselectPictures, in the drawings filed as "selecte".
TabLook unselectePictures(const QString& code)
{
    const QString base = "ic_" + code.toLower();
    return disabledAsNormal(
        {.normal = base + "_unselecte_n.png", .hover = base + "_selecte_m.png", .checked = base + "_selecte_n.png"});
}

// The reference member's drawn pictures, no disabled picture; 13 px text.
TabLook drawnPictures(const QString& code)
{
    const QString base = "mainpage_btn_" + code.toLower();
    return {.normal = base + "_unselected_n.svg",
            .hover = base + "_selected_m.png",
            .checked = base + "_selected_n.png",
            .fontSizePx = 13,
            .paddingTopPx = 60};
}

// The first capture models' four pictures.
TabLook fourPictures(const QString& code)
{
    const QString base = "mainpage_btn_" + code.toLower() + "_selected_";
    return {.normal = base + "c.png", .hover = base + "m.png", .disabled = base + "d.png", .checked = base + "n.png"};
}

// A model whose device-information tab differs from the current drawings named after its
// picture code (DeviceListEntryRow::pictureCode).
struct TabDifference {
    TORV_DEVICE_TYPE type;
    TabNaming naming = currentPictures;
    TabLook ownPictures = {};  // pictures that follow no naming; they win over it
};

const QList<TabDifference> kDifferences = {
    {.type = TORV_DEVICE_VX48, .naming = fourPictures},
    {.type = TORV_DEVICE_VX18, .naming = fourPictures},
    {.type = TORV_DEVICE_VX16DUO1, .naming = fourPictures},
    {.type = TORV_DEVICE_VX16DUO2, .naming = fourPictures},
    {.type = TORV_DEVICE_VX48G2, .naming = drawnPictures},
    {.type = TORV_DEVICE_VX19, .naming = drawnPictures},
    {.type = TORV_DEVICE_VX17, .naming = drawnPictures},
    {.type = TORV_DEVICE_VX83, .naming = unselectePictures},
    {.type = TORV_DEVICE_VX83V2, .naming = unselectePictures},
    {.type = TORV_DEVICE_VX85, .naming = unselectePictures},
    {.type = TORV_DEVICE_VX64PRO, .naming = unselectPictures},
    {.type = TORV_DEVICE_VX64, .naming = unselectPictures},
    {.type = TORV_DEVICE_VX29, .naming = unselectPictures},
    {.type = TORV_DEVICE_VX48Pro, .naming = unselectPictures},
    {.type = TORV_DEVICE_VX62, .naming = selectPictures},
    {.type = TORV_DEVICE_VX46G2, .naming = selectPictures},
    // No disabled rule; its label sits lower, in 13 px.
    {.type = TORV_DEVICE_VX92,
     .ownPictures = {.normal = "ic_vx92_unselect_m.png",
                     .hover = "ic_vx92_select_m.png",
                     .checked = "ic_vx92_select_m.png",
                     .fontSizePx = 13,
                     .paddingTopPx = 68}},
    {.type = TORV_DEVICE_NQ24, .naming = selectPictures},
    {.type = TORV_DEVICE_NQ24G2,
     .ownPictures = disabledAsNormal(
         {.normal = "ic_nq24g2_unselect_n.png", .hover = "ic_nq24g2.png", .checked = "ic_nq24g2.png"})},
    // The selected picture was filed with a blank before its extension.
    {.type = TORV_DEVICE_KM89,
     .ownPictures = disabledAsNormal(
         {.normal = "ic_KM89_unselect_m.png", .hover = "ic_KM89_select_m .png", .checked = "ic_KM89_select_m .png"})},
    {.type = TORV_DEVICE_VX27, .naming = selectPictures},
};

// The microphones' labels sit lower under their pictures.
constexpr int kMicrophoneLabelTopPx = 58;

ModelTaskbarRow rowOf(const TorvModel& model)
{
    const TabDifference* found = findModelRow(kDifferences, model.type);
    const TabDifference difference = found ? *found : TabDifference{.type = model.type};
    TabLook look = difference.ownPictures.normal.isEmpty()
                       ? difference.naming(findDeviceListEntryRow(model.type)->pictureCode)
                       : difference.ownPictures;
    if (model.pageFamily == TorvPageFamily::Microphone)
        look.paddingTopPx = kMicrophoneLabelTopPx;
    return {model.type, look};
}

} // namespace

const QList<ModelTaskbarRow>& modelTaskbarRows()
{
    static const QList<ModelTaskbarRow> rows = rowsOfEveryModel(rowOf);
    return rows;
}

TabLook deviceInfoTabLook(TORV_DEVICE_TYPE type)
{
    return modelRowOf(modelTaskbarRows(), type, "tab bar").look;
}

TabLook lightingTabLook()
{
    return {.normal = "mainpage_btn_rgb_contral_unselect_n.svg",
            .hover = "mainpage_btn_RGB__contral_selecte d_m.png",
            .checked = "mainpage_btn_RGB__contral_selecte d_n.png",
            .fontSizePx = 13,
            .paddingTopPx = 60};
}

TabLook performanceTestTabLook()
{
    return {.normal = "mainpage_btn_performance_test_unselect_n.svg",
            .hover = "mainpage_btn_performance_test_selected_n.png",
            .checked = "mainpage_btn_performance_test_selected_n.png",
            .fontSizePx = 13,
            .paddingTopPx = 60};
}

TabLook settingsTabLook(bool withUpgradeTip)
{
    if (withUpgradeTip)
        return {.normal = "mainpage_btn_settings_w_hint_unselect_n.svg",
                .hover = "mainpage_btn_setting_w_hint_select_m.svg",
                .checked = "mainpage_btn_setting_w_hint_select_n.svg",
                .fontSizePx = 13,
                .paddingTopPx = 60,
                .repeatBackground = false};
    return {.normal = "mainpage_btn_settings_unselect_n.svg",
            .hover = "mainpage_btn_settings_selected_m.png",
            .checked = "mainpage_btn_settings_selected_n.png",
            .fontSizePx = 13,
            .paddingTopPx = 60,
            .repeatBackground = false};
}
