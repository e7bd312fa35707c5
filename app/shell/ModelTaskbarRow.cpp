#include "shell/ModelTaskbarRow.h"

#include "services/TorvModelTable.h"

using namespace Qt::StringLiterals;

namespace {

// Drawn pictures named after the model code, no disabled picture; 13 px text.
TabLook drawnPictures(const QString& code)
{
    return {.normal = "mainpage_btn_" + code + "_unselected_n.svg",
            .hover = "mainpage_btn_" + code + "_selected_m.png",
            .checked = "mainpage_btn_" + code + "_selected_n.png",
            .fontSizePx = 13,
            .paddingTopPx = 60};
}

// Four pictures named after the model code.
TabLook fourPictures(const QString& code)
{
    const QString base = "mainpage_btn_" + code + "_selected_";
    return {.normal = base + "c.png", .hover = base + "m.png", .disabled = base + "d.png", .checked = base + "n.png"};
}

// Pictures named one by one; the disabled picture is the normal one.
TabLook namedPictures(TabLook look)
{
    look.disabled = look.normal;
    return look;
}

} // namespace

const QList<ModelTaskbarRow>& modelTaskbarRows()
{
    static const QList<ModelTaskbarRow> looks{
        {.type = TORV_DEVICE_VX48, .look = fourPictures(u"vx48"_s)},
        {.type = TORV_DEVICE_VX18, .look = fourPictures(u"vx18"_s)},
        {.type = TORV_DEVICE_VX16DUO1, .look = fourPictures(u"vx16d"_s)},
        {.type = TORV_DEVICE_VX16DUO2, .look = fourPictures(u"vx16d"_s)},
        {.type = TORV_DEVICE_VX48G2, .look = drawnPictures(u"vx48g2"_s)},
        {.type = TORV_DEVICE_VX19, .look = drawnPictures(u"vx19"_s)},
        {.type = TORV_DEVICE_VX17, .look = drawnPictures(u"vx17"_s)},
        {.type = TORV_DEVICE_VX83,
         .look = namedPictures({.normal = "ic_vx83_unselecte_n.png",
                                .hover = "ic_vx83_selecte_m.png",
                                .checked = "ic_vx83_selecte_n.png"})},
        {.type = TORV_DEVICE_VX83V2,
         .look = namedPictures({.normal = "ic_vx83_unselecte_n.png",
                                .hover = "ic_vx83_selecte_m.png",
                                .checked = "ic_vx83_selecte_n.png"})},
        {.type = TORV_DEVICE_VX85,
         .look = namedPictures({.normal = "ic_vx85_unselecte_n.png",
                                .hover = "ic_vx85_selecte_m.png",
                                .checked = "ic_vx85_selecte_n.png"})},
        {.type = TORV_DEVICE_VX64PRO,
         .look = namedPictures({.normal = "ic_vx64_unselect_n.png",
                                .hover = "ic_vx64_select_m.png",
                                .checked = "ic_vx64_select_n.png"})},
        {.type = TORV_DEVICE_VX64,
         .look = namedPictures({.normal = "ic_vx64_unselect_n.png",
                                .hover = "ic_vx64_select_m.png",
                                .checked = "ic_vx64_select_n.png"})},
        {.type = TORV_DEVICE_VX29,
         .look = namedPictures({.normal = "ic_vx29_unselect_n.png",
                                .hover = "ic_vx29_select_m.png",
                                .checked = "ic_vx29_select_n.png"})},
        {.type = TORV_DEVICE_VX48Pro,
         .look = namedPictures({.normal = "ic_vx48pro_unselect_n.png",
                                .hover = "ic_vx48pro_select_m.png",
                                .checked = "ic_vx48pro_select_n.png"})},
        {.type = TORV_DEVICE_VX62,
         .look = namedPictures({.normal = "ic_vx62_select_n.png",
                                .hover = "ic_vx62_select_m.png",
                                .checked = "ic_vx62_select_m.png"})},
        {.type = TORV_DEVICE_VX62G2,
         .look = namedPictures({.normal = "ic_VX62G2_unselect_m.png",
                                .hover = "ic_VX62G2_select_m.png",
                                .checked = "ic_VX62G2_select_m.png"})},
        {.type = TORV_DEVICE_VX46G2,
         .look = namedPictures({.normal = "ic_vx46g2_select_n.png",
                                .hover = "ic_vx46g2_select_m.png",
                                .checked = "ic_vx46g2_select_m.png"})},
        {.type = TORV_DEVICE_VX92,
         .look = {.normal = "ic_vx92_unselect_m.png",
                  .hover = "ic_vx92_select_m.png",
                  .checked = "ic_vx92_select_m.png",
                  .fontSizePx = 13,
                  .paddingTopPx = 68}},
        {.type = TORV_DEVICE_NQ24,
         .look = namedPictures({.normal = "ic_nq24_select_n.png",
                                .hover = "ic_nq24_select_m.png",
                                .checked = "ic_nq24_select_m.png"})},
        {.type = TORV_DEVICE_NQ24G2,
         .look = namedPictures({.normal = "ic_nq24g2_unselect_n.png",
                                .hover = "ic_nq24g2.png",
                                .checked = "ic_nq24g2.png"})},
        {.type = TORV_DEVICE_KM87,
         .look = namedPictures({.normal = "ic_KM87_unselect_m.png",
                                .hover = "ic_KM87_select_m.png",
                                .checked = "ic_KM87_select_m.png"})},
        {.type = TORV_DEVICE_KM89,
         .look = namedPictures({.normal = "ic_KM89_unselect_m.png",
                                .hover = "ic_KM89_select_m .png",
                                .checked = "ic_KM89_select_m .png"})},
        {.type = TORV_DEVICE_KM65,
         .look = namedPictures({.normal = "ic_KM65_unselect_m.png",
                                .hover = "ic_KM65_select_m.png",
                                .checked = "ic_KM65_select_m.png"})},
        {.type = TORV_DEVICE_KM63,
         .look = namedPictures({.normal = "ic_KM63_unselect_m.png",
                                .hover = "ic_KM63_select_m.png",
                                .checked = "ic_KM63_select_m.png"})},
        {.type = TORV_DEVICE_KM60P,
         .look = namedPictures({.normal = "ic_KM60P_unselect_m.png",
                                .hover = "ic_KM60P_select_m.png",
                                .checked = "ic_KM60P_select_m.png"})},
        {.type = TORV_DEVICE_KM63R,
         .look = namedPictures({.normal = "ic_KM63D_unselect_m.png",
                                .hover = "ic_KM63D_select_m.png",
                                .checked = "ic_KM63D_select_m.png"})},
        {.type = TORV_DEVICE_KM63L,
         .look = namedPictures({.normal = "ic_KM63D_unselect_m.png",
                                .hover = "ic_KM63D_select_m.png",
                                .checked = "ic_KM63D_select_m.png"})},
        {.type = TORV_DEVICE_VX27,
         .look = namedPictures({.normal = "ic_nq24_select_n.png",
                                .hover = "ic_nq24_select_m.png",
                                .checked = "ic_nq24_select_m.png"})},
        {.type = TORV_DEVICE_HZ40,
         .look = namedPictures({.normal = "ic_HZ40_unselect_m.png",
                                .hover = "ic_HZ40_select_m.png",
                                .checked = "ic_HZ40_select_m.png",
                                .paddingTopPx = 58})},
        {.type = TORV_DEVICE_HZ45,
         .look = namedPictures({.normal = "ic_HZ45_unselect_m.png",
                                .hover = "ic_HZ45_select_m.png",
                                .checked = "ic_HZ45_select_m.png",
                                .paddingTopPx = 58})},
        {.type = TORV_DEVICE_HZ40G2,
         .look = namedPictures({.normal = "ic_HZ40G2_unselect_m.png",
                                .hover = "ic_HZ40G2_select_m.png",
                                .checked = "ic_HZ40G2_select_m.png",
                                .paddingTopPx = 58})},
    };
    return looks;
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
