/*
 * Supplies the picture names, text size and top padding of the tabs. deviceInfoTabLook picks a
 * model's row from the table that deviceInfoTabLooks builds once, while the other three functions
 * return looks that do not depend on the model. The set helpers fill a look in the order normal,
 * hover, disabled, checked, font size, top padding, so a new row only has to choose the helper
 * that fits how its pictures are named.
 */
#include "shell/ModelTaskbarLooks.h"

#include "services/TorvModelTable.h"

namespace {

// Drawn pictures named after the model code, no disabled picture; 13 px text.
TabLook setA(const QString& m)
{
    // For "vx19" the normal picture becomes mainpage_btn_vx19_unselected_n.svg. The normal picture
    // is an svg while hover and checked are png. The empty third value leaves the tab without a
    // disabled rule.
    return {"mainpage_btn_" + m + "_unselected_n.svg", "mainpage_btn_" + m + "_selected_m.png", {},
            "mainpage_btn_" + m + "_selected_n.png", 13, 60};
}

// Four pictures named after the model code; 12 px text.
TabLook setB(const QString& m)
{
    // All four names share this stem, the normal one too: "vx48" gives
    // mainpage_btn_vx48_selected_c.png for a tab that is not selected.
    const QString base = "mainpage_btn_" + m + "_selected_";
    return {base + "c.png", base + "m.png", base + "d.png", base + "n.png", 12, 50};
}

// Pictures named one by one; the disabled picture is the normal one.
TabLook setC(const QString& normal, const QString& hover, const QString& checked, int paddingTopPx = 50)
{
    // The default of 50 px serves most callers; the HZ rows pass 58, which moves their text lower.
    return {normal, hover, normal, checked, 12, paddingTopPx};
}

} // namespace

// The reference stays valid for the rest of the run, because the list is a function-local static
// filled on the first call.
const QList<ModelTabLook>& deviceInfoTabLooks()
{
    // Names must match the resources letter for letter, including capitals and the blank in
    // "ic_KM89_select_m .png". Some models share drawings: KM63R and KM63L both use KM63D. VX92 is
    // written out because no helper gives an empty disabled picture with 68 px padding.
    static const QList<ModelTabLook> looks{
        {TORV_DEVICE_VX48, setB("vx48")},
        {TORV_DEVICE_VX18, setB("vx18")},
        {TORV_DEVICE_VX16DUO1, setB("vx16d")},
        {TORV_DEVICE_VX16DUO2, setB("vx16d")},
        {TORV_DEVICE_VX48G2, setA("vx48g2")},
        {TORV_DEVICE_VX19, setA("vx19")},
        {TORV_DEVICE_VX17, setA("vx17")},
        {TORV_DEVICE_VX83, setC("ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_selecte_n.png")},
        {TORV_DEVICE_VX83V2, setC("ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_selecte_n.png")},
        {TORV_DEVICE_VX85, setC("ic_vx85_unselecte_n.png", "ic_vx85_selecte_m.png", "ic_vx85_selecte_n.png")},
        {TORV_DEVICE_VX64PRO, setC("ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_select_n.png")},
        {TORV_DEVICE_VX64, setC("ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_select_n.png")},
        {TORV_DEVICE_VX29, setC("ic_vx29_unselect_n.png", "ic_vx29_select_m.png", "ic_vx29_select_n.png")},
        {TORV_DEVICE_VX48Pro, setC("ic_vx48pro_unselect_n.png", "ic_vx48pro_select_m.png", "ic_vx48pro_select_n.png")},
        {TORV_DEVICE_VX62, setC("ic_vx62_select_n.png", "ic_vx62_select_m.png", "ic_vx62_select_m.png")},
        {TORV_DEVICE_VX62G2, setC("ic_VX62G2_unselect_m.png", "ic_VX62G2_select_m.png", "ic_VX62G2_select_m.png")},
        {TORV_DEVICE_VX46G2, setC("ic_vx46g2_select_n.png", "ic_vx46g2_select_m.png", "ic_vx46g2_select_m.png")},
        {TORV_DEVICE_VX92, {"ic_vx92_unselect_m.png", "ic_vx92_select_m.png", {}, "ic_vx92_select_m.png", 13, 68}},
        {TORV_DEVICE_NQ24, setC("ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_m.png")},
        {TORV_DEVICE_NQ24G2, setC("ic_nq24g2_unselect_n.png", "ic_nq24g2.png", "ic_nq24g2.png")},
        {TORV_DEVICE_KM87, setC("ic_KM87_unselect_m.png", "ic_KM87_select_m.png", "ic_KM87_select_m.png")},
        {TORV_DEVICE_KM89, setC("ic_KM89_unselect_m.png", "ic_KM89_select_m .png", "ic_KM89_select_m .png")},
        {TORV_DEVICE_KM65, setC("ic_KM65_unselect_m.png", "ic_KM65_select_m.png", "ic_KM65_select_m.png")},
        {TORV_DEVICE_KM63, setC("ic_KM63_unselect_m.png", "ic_KM63_select_m.png", "ic_KM63_select_m.png")},
        {TORV_DEVICE_KM60P, setC("ic_KM60P_unselect_m.png", "ic_KM60P_select_m.png", "ic_KM60P_select_m.png")},
        {TORV_DEVICE_KM63R, setC("ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_select_m.png")},
        {TORV_DEVICE_KM63L, setC("ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_select_m.png")},
        {TORV_DEVICE_VX27, setC("ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_m.png")},
        {TORV_DEVICE_HZ40, setC("ic_HZ40_unselect_m.png", "ic_HZ40_select_m.png", "ic_HZ40_select_m.png", 58)},
        {TORV_DEVICE_HZ45, setC("ic_HZ45_unselect_m.png", "ic_HZ45_select_m.png", "ic_HZ45_select_m.png", 58)},
        {TORV_DEVICE_HZ40G2, setC("ic_HZ40G2_unselect_m.png", "ic_HZ40G2_select_m.png", "ic_HZ40G2_select_m.png", 58)},
    };
    return looks;
}


TabLook deviceInfoTabLook(TORV_DEVICE_TYPE type)
{
    // Returns a copy of the look, so a caller may change it without touching the table.
    return modelRowOf(deviceInfoTabLooks(), type, "tab look").look;
}

TabLook lightingTabLook()
{
    // The blank in "selecte d" and the double underscore belong to the resource names.
    return {"mainpage_btn_rgb_contral_unselect_n.svg", "mainpage_btn_RGB__contral_selecte d_m.png", {},
            "mainpage_btn_RGB__contral_selecte d_n.png", 13, 60};
}

TabLook performanceTestTabLook()
{
    // Hover and checked name the same picture, so pointing at the tab already shows its selected
    // drawing.
    return {"mainpage_btn_performance_test_unselect_n.svg", "mainpage_btn_performance_test_selected_n.png", {},
            "mainpage_btn_performance_test_selected_n.png", 13, 60};
}

TabLook settingsTabLook(bool withUpgradeTip)
{
    // Every state has its own hint picture, so the hint stays visible when the tab is hovered or
    // selected. The normal name has "settings", the other two "setting".
    if (withUpgradeTip)
        return {"mainpage_btn_settings_w_hint_unselect_n.svg", "mainpage_btn_setting_w_hint_select_m.svg", {},
                "mainpage_btn_setting_w_hint_select_n.svg", 13, 60, false};
    // The last value turns background repetition off, as in the hint look.
    return {"mainpage_btn_settings_unselect_n.svg", "mainpage_btn_settings_selected_m.png", {},
            "mainpage_btn_settings_selected_n.png", 13, 60, false};
}
