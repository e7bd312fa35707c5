#include "shell/DeviceListEntryLook.h"

#include "services/TorvModelTable.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

constexpr bool Cell = true;
constexpr bool Plain = false;

// Keyed by model. Cells show the selected picture on the shown device's
// row and the normal picture elsewhere; they have no disabled picture.
const QList<DeviceListEntryLook> kLooks = {
    {TORV_DEVICE_VX48, "VX48"_L1, "slide_img_vx48_unsel_n.png"_L1, "slide_img_vx48_c.png"_L1, "slide_img_vx48_unsel_d.png"_L1, Plain, "VX48"_L1},
    {TORV_DEVICE_VX18, "VX18"_L1, "slide_img_vx18_unsel_n.png"_L1, "slide_img_vx18_c.png"_L1, "slide_img_vx18_unsel_d.png"_L1, Plain, "VX18"_L1},
    {TORV_DEVICE_VX16DUO1, "VX16D"_L1, "slide_img_vx16d_unsel_n.png"_L1, "slide_img_vx16d_c.png"_L1, "slide_img_vx16d_unsel_d.png"_L1, Plain, "VX16 DUO-1"_L1},
    {TORV_DEVICE_VX16DUO2, "VX16D"_L1, "slide_img_vx16d_unsel_n.png"_L1, "slide_img_vx16d_c.png"_L1, "slide_img_vx16d_unsel_d.png"_L1, Plain, "VX16 DUO-2"_L1},
    {TORV_DEVICE_VX48G2, "VX48G2"_L1, "VX48G2_Utility_103x75_n.png"_L1, "VX48G2_Utility_103x75_c.png"_L1, "VX48G2_Utility_103x75_n.png"_L1, Plain, "VX48G2"_L1},
    {TORV_DEVICE_VX19, "VX19"_L1, "VX19_Utility_103x75_n.png"_L1, "VX19_Utility_103x75_c.png"_L1, "VX19_Utility_103x75_n.png"_L1, Plain, "VX19"_L1},
    {TORV_DEVICE_VX17, "VX17"_L1, "VX17_Utility_103x75_n.png"_L1, "VX17_Utility_103x75_c.png"_L1, "VX17_Utility_103x75_n.png"_L1, Plain, "VX17"_L1},
    {TORV_DEVICE_VX83, "VX83"_L1, "img_vx83_c.png"_L1, "img_vx83_n.png"_L1, "img_vx83_c.png"_L1, Plain, "VX83"_L1},
    {TORV_DEVICE_VX83V2, "VX83"_L1, "img_vx83_n.png"_L1, "img_vx83_c.png"_L1, ""_L1, Cell, "VX83V2"_L1},
    {TORV_DEVICE_VX85, "VX85"_L1, "img_vx85_n.png"_L1, "img_vx85_c.png"_L1, ""_L1, Cell, "VX85"_L1},
    {TORV_DEVICE_VX64PRO, "VX64PRO"_L1, "VX64_Utility_103x75_n.png"_L1, "VX64_Utility_103x75_n.png"_L1, "VX64_Utility_103x75_n.png"_L1, Plain, "VX64PRO"_L1},
    {TORV_DEVICE_VX64, "VX64"_L1, "VX64_Utility_103x75_n.png"_L1, "VX64_Utility_103x75_n.png"_L1, "VX64_Utility_103x75_n.png"_L1, Plain, "VX64"_L1},
    {TORV_DEVICE_VX29, "VX29"_L1, "img_vx29_n.png"_L1, "img_vx29_n.png"_L1, "img_vx29_n.png"_L1, Plain, "VX29"_L1},
    {TORV_DEVICE_VX48Pro, "VX48Pro"_L1, "VX48pro.png"_L1, "VX48pro.png"_L1, "VX48pro.png"_L1, Plain, "VX48Pro"_L1},
    {TORV_DEVICE_VX62, "VX62"_L1, "VX62_disable.png"_L1, "VX62.png"_L1, "VX62_disable.png"_L1, Plain, "VX62"_L1},
    {TORV_DEVICE_VX62G2, "VX62G2"_L1, "VX62G2_disable.png"_L1, "VX62G2.png"_L1, "VX62G2_disable.png"_L1, Plain, "VX62G2"_L1},
    {TORV_DEVICE_VX46G2, "VX46G2"_L1, "VX46G2_disable.png"_L1, "VX46G2.png"_L1, "VX46G2_disable.png"_L1, Plain, "VX46G2"_L1},
    {TORV_DEVICE_VX92, "VX92"_L1, "VX92_disable.png"_L1, "VX92.png"_L1, "VX92_disable.png"_L1, Plain, "VX92"_L1},
    {TORV_DEVICE_NQ24, "NQ24"_L1, "NQ24_disable.png"_L1, "NQ24.png"_L1, "NQ24_disable.png"_L1, Plain, "NQ24"_L1},
    {TORV_DEVICE_NQ24G2, "NQ24G2"_L1, "NQ24G2_disable.png"_L1, "NQ24G2.png"_L1, "NQ24G2_disable.png"_L1, Plain, "NQ24G2"_L1},
    {TORV_DEVICE_KM87, "KM87"_L1, "KM87_disalbe.png"_L1, "KM87.png"_L1, "KM87_disalbe.png"_L1, Plain, "KM87"_L1},
    {TORV_DEVICE_KM89, "KM89"_L1, "KM89_disable.png"_L1, "KM89.png"_L1, "KM89_disable.png"_L1, Plain, "KM89"_L1},
    {TORV_DEVICE_KM65, "KM65"_L1, "KM65_disalbe.png"_L1, "KM65.png"_L1, "KM65_disalbe.png"_L1, Plain, "KM65"_L1},
    {TORV_DEVICE_KM63, "KM63"_L1, "KM63_disable.png"_L1, "KM63.png"_L1, "KM63_disable.png"_L1, Plain, "KM63"_L1},
    {TORV_DEVICE_KM60P, "KM60P"_L1, "KM60P_disable.png"_L1, "KM60P.png"_L1, "KM60P_disable.png"_L1, Plain, "KM60P"_L1},
    {TORV_DEVICE_KM63R, "KM63D"_L1, "KM63D_disalbe.png"_L1, "KM63D.png"_L1, "KM63D_disalbe.png"_L1, Plain, "KM63R"_L1},
    {TORV_DEVICE_KM63L, "KM63D"_L1, "KM63D_disalbe.png"_L1, "KM63D.png"_L1, "KM63D_disalbe.png"_L1, Plain, "KM63L"_L1},
    {TORV_DEVICE_VX27, "VX27"_L1, "NQ24_disable.png"_L1, "NQ24.png"_L1, "NQ24_disable.png"_L1, Plain, "VX27"_L1},
    {TORV_DEVICE_HZ40, "HZ40"_L1, "HZ40_disable.png"_L1, "HZ40.png"_L1, "HZ40_disable.png"_L1, Plain, "HZ40"_L1},
    {TORV_DEVICE_HZ45, "HZ45"_L1, "HZ45_disalbe.png"_L1, "HZ45.png"_L1, "HZ45_disalbe.png"_L1, Plain, "HZ45"_L1},
    {TORV_DEVICE_HZ40G2, "HZ40G2"_L1, "HZ40G2_disable.png"_L1, "HZ40G2.png"_L1, "HZ40G2_disable.png"_L1, Plain, "HZ40G2"_L1},
};

} // namespace

QString DeviceListEntryLook::numberedCode(int index) const
{
    return index == 0 ? QString(code) : QStringLiteral("%1_%2").arg(code).arg(index);
}

QString DeviceListEntryLook::entryText(int index) const
{
    return QStringLiteral("\n %1\n %2").arg(numberedCode(index), findTorvModel(type)->productName);
}

const QList<DeviceListEntryLook>& deviceListEntryLooks()
{
    return kLooks;
}

const DeviceListEntryLook* findDeviceListEntryLook(int type)
{
    return findModelRow(kLooks, type);
}
