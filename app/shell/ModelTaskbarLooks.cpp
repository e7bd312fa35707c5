#include "shell/ModelTaskbarLooks.h"

#include <array>

namespace {

// Drawn pictures named after the model code, no disabled picture; 13 px text.
TabLook setA(const QString& m)
{
    return {"mainpage_btn_" + m + "_unselected_n.svg", "mainpage_btn_" + m + "_selected_m.png", {},
            "mainpage_btn_" + m + "_selected_n.png", 13, 60};
}

// Four pictures named after the model code; 12 px text.
TabLook setB(const QString& m)
{
    const QString base = "mainpage_btn_" + m + "_selected_";
    return {base + "c.png", base + "m.png", base + "d.png", base + "n.png", 12, 50};
}

// Pictures named one by one; the disabled picture is the normal one.
TabLook setC(const QString& normal, const QString& hover, const QString& checked, int paddingTopPx = 50)
{
    return {normal, hover, normal, checked, 12, paddingTopPx};
}

const std::array<TabLook, TORV_DEVICE_COUNT>& deviceInfoLooks()
{
    static const std::array<TabLook, TORV_DEVICE_COUNT> looks{
        setB("vx48"),                                                                   // VX48
        setB("vx18"),                                                                   // VX18
        setB("vx16d"),                                                                  // VX16DUO1
        setB("vx16d"),                                                                  // VX16DUO2
        setA("vx48g2"),                                                                 // VX48G2
        setA("vx19"),                                                                   // VX19
        setA("vx17"),                                                                   // VX17
        setC("ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_selecte_n.png"), // VX83
        setC("ic_vx83_unselecte_n.png", "ic_vx83_selecte_m.png", "ic_vx83_selecte_n.png"), // VX83V2
        setC("ic_vx85_unselecte_n.png", "ic_vx85_selecte_m.png", "ic_vx85_selecte_n.png"), // VX85
        setC("ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_select_n.png"),    // VX64PRO
        setC("ic_vx64_unselect_n.png", "ic_vx64_select_m.png", "ic_vx64_select_n.png"),    // VX64
        setC("ic_vx29_unselect_n.png", "ic_vx29_select_m.png", "ic_vx29_select_n.png"),    // VX29
        setC("ic_vx48pro_unselect_n.png", "ic_vx48pro_select_m.png", "ic_vx48pro_select_n.png"), // VX48Pro
        setC("ic_vx62_select_n.png", "ic_vx62_select_m.png", "ic_vx62_select_m.png"),      // VX62
        setC("ic_VX62G2_unselect_m.png", "ic_VX62G2_select_m.png", "ic_VX62G2_select_m.png"), // VX62G2
        setC("ic_vx46g2_select_n.png", "ic_vx46g2_select_m.png", "ic_vx46g2_select_m.png"), // VX46G2
        {"ic_vx92_unselect_m.png", "ic_vx92_select_m.png", {}, "ic_vx92_select_m.png", 13, 68}, // VX92
        setC("ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_m.png"),      // NQ24
        setC("ic_nq24g2_unselect_n.png", "ic_nq24g2.png", "ic_nq24g2.png"),                // NQ24G2
        setC("ic_KM87_unselect_m.png", "ic_KM87_select_m.png", "ic_KM87_select_m.png"),    // KM87
        setC("ic_KM89_unselect_m.png", "ic_KM89_select_m .png", "ic_KM89_select_m .png"),  // KM89
        setC("ic_KM65_unselect_m.png", "ic_KM65_select_m.png", "ic_KM65_select_m.png"),    // KM65
        setC("ic_KM63_unselect_m.png", "ic_KM63_select_m.png", "ic_KM63_select_m.png"),    // KM63
        setC("ic_KM60P_unselect_m.png", "ic_KM60P_select_m.png", "ic_KM60P_select_m.png"), // KM60P
        setC("ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_select_m.png"), // KM63R
        setC("ic_KM63D_unselect_m.png", "ic_KM63D_select_m.png", "ic_KM63D_select_m.png"), // KM63L
        setC("ic_nq24_select_n.png", "ic_nq24_select_m.png", "ic_nq24_select_m.png"),      // VX27
        setC("ic_HZ40_unselect_m.png", "ic_HZ40_select_m.png", "ic_HZ40_select_m.png", 58),    // HZ40
        setC("ic_HZ45_unselect_m.png", "ic_HZ45_select_m.png", "ic_HZ45_select_m.png", 58),    // HZ45
        setC("ic_HZ40G2_unselect_m.png", "ic_HZ40G2_select_m.png", "ic_HZ40G2_select_m.png", 58), // HZ40G2
    };
    return looks;
}

} // namespace

TabLook deviceInfoTabLook(TORV_DEVICE_TYPE type)
{
    return deviceInfoLooks().at(static_cast<size_t>(type));
}

TabLook lightingTabLook()
{
    return {"mainpage_btn_rgb_contral_unselect_n.svg", "mainpage_btn_RGB__contral_selecte d_m.png", {},
            "mainpage_btn_RGB__contral_selecte d_n.png", 13, 60};
}

TabLook performanceTestTabLook()
{
    return {"mainpage_btn_performance_test_unselect_n.svg", "mainpage_btn_performance_test_selected_n.png", {},
            "mainpage_btn_performance_test_selected_n.png", 13, 60};
}

TabLook settingsTabLook(bool withUpgradeTip)
{
    if (withUpgradeTip)
        return {"mainpage_btn_settings_w_hint_unselect_n.svg", "mainpage_btn_setting_w_hint_select_m.svg", {},
                "mainpage_btn_setting_w_hint_select_n.svg", 13, 60, false};
    return {"mainpage_btn_settings_unselect_n.svg", "mainpage_btn_settings_selected_m.png", {},
            "mainpage_btn_settings_selected_n.png", 13, 60, false};
}
