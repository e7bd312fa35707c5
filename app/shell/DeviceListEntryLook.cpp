/*
 * Describes how each listed model looks in the device strip, as a constant table keyed by model
 * value plus the functions that read it. A caller finds a model's row by its value, then asks that
 * row for the numbered code or the whole caption, and the caption takes the product name from the
 * model table. Picture names are spelt out in full because they follow no single pattern: VX27
 * shows the NQ24 pictures, KM87 has a "disalbe" file, and the plain VX83 entry uses the two VX83V2
 * cell pictures the other way round. Nothing here changes after start-up.
 */
#include "shell/DeviceListEntryLook.h"

#include "services/TorvModelTable.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// Keyed by model. Cells show the selected picture on the shown device's
// row and the normal picture elsewhere; they have no disabled picture.
const QList<DeviceListEntryLook> kLooks = {
    {.type = TORV_DEVICE_VX48, .code = "VX48"_L1,
     .normalPicture = "slide_img_vx48_unsel_n.png"_L1, .selectedPicture = "slide_img_vx48_c.png"_L1,
     .disabledPicture = "slide_img_vx48_unsel_d.png"_L1, .usageName = "VX48"_L1},
    {.type = TORV_DEVICE_VX18, .code = "VX18"_L1,
     .normalPicture = "slide_img_vx18_unsel_n.png"_L1, .selectedPicture = "slide_img_vx18_c.png"_L1,
     .disabledPicture = "slide_img_vx18_unsel_d.png"_L1, .usageName = "VX18"_L1},
    {.type = TORV_DEVICE_VX16DUO1, .code = "VX16D"_L1,
     .normalPicture = "slide_img_vx16d_unsel_n.png"_L1, .selectedPicture = "slide_img_vx16d_c.png"_L1,
     .disabledPicture = "slide_img_vx16d_unsel_d.png"_L1, .usageName = "VX16 DUO-1"_L1},
    {.type = TORV_DEVICE_VX16DUO2, .code = "VX16D"_L1,
     .normalPicture = "slide_img_vx16d_unsel_n.png"_L1, .selectedPicture = "slide_img_vx16d_c.png"_L1,
     .disabledPicture = "slide_img_vx16d_unsel_d.png"_L1, .usageName = "VX16 DUO-2"_L1},
    {.type = TORV_DEVICE_VX48G2, .code = "VX48G2"_L1,
     .normalPicture = "VX48G2_Utility_103x75_n.png"_L1, .selectedPicture = "VX48G2_Utility_103x75_c.png"_L1,
     .disabledPicture = "VX48G2_Utility_103x75_n.png"_L1, .usageName = "VX48G2"_L1},
    {.type = TORV_DEVICE_VX19, .code = "VX19"_L1,
     .normalPicture = "VX19_Utility_103x75_n.png"_L1, .selectedPicture = "VX19_Utility_103x75_c.png"_L1,
     .disabledPicture = "VX19_Utility_103x75_n.png"_L1, .usageName = "VX19"_L1},
    {.type = TORV_DEVICE_VX17, .code = "VX17"_L1,
     .normalPicture = "VX17_Utility_103x75_n.png"_L1, .selectedPicture = "VX17_Utility_103x75_c.png"_L1,
     .disabledPicture = "VX17_Utility_103x75_n.png"_L1, .usageName = "VX17"_L1},
    {.type = TORV_DEVICE_VX83, .code = "VX83"_L1,
     .normalPicture = "img_vx83_c.png"_L1, .selectedPicture = "img_vx83_n.png"_L1,
     .disabledPicture = "img_vx83_c.png"_L1, .usageName = "VX83"_L1},
    {.type = TORV_DEVICE_VX83V2, .code = "VX83"_L1,
     .normalPicture = "img_vx83_n.png"_L1, .selectedPicture = "img_vx83_c.png"_L1,
     .cell = true, .usageName = "VX83V2"_L1},
    {.type = TORV_DEVICE_VX85, .code = "VX85"_L1,
     .normalPicture = "img_vx85_n.png"_L1, .selectedPicture = "img_vx85_c.png"_L1,
     .cell = true, .usageName = "VX85"_L1},
    {.type = TORV_DEVICE_VX64PRO, .code = "VX64PRO"_L1,
     .normalPicture = "VX64_Utility_103x75_n.png"_L1, .selectedPicture = "VX64_Utility_103x75_n.png"_L1,
     .disabledPicture = "VX64_Utility_103x75_n.png"_L1, .usageName = "VX64PRO"_L1},
    {.type = TORV_DEVICE_VX64, .code = "VX64"_L1,
     .normalPicture = "VX64_Utility_103x75_n.png"_L1, .selectedPicture = "VX64_Utility_103x75_n.png"_L1,
     .disabledPicture = "VX64_Utility_103x75_n.png"_L1, .usageName = "VX64"_L1},
    {.type = TORV_DEVICE_VX29, .code = "VX29"_L1,
     .normalPicture = "img_vx29_n.png"_L1, .selectedPicture = "img_vx29_n.png"_L1,
     .disabledPicture = "img_vx29_n.png"_L1, .usageName = "VX29"_L1},
    {.type = TORV_DEVICE_VX48Pro, .code = "VX48Pro"_L1,
     .normalPicture = "VX48pro.png"_L1, .selectedPicture = "VX48pro.png"_L1,
     .disabledPicture = "VX48pro.png"_L1, .usageName = "VX48Pro"_L1},
    {.type = TORV_DEVICE_VX62, .code = "VX62"_L1,
     .normalPicture = "VX62_disable.png"_L1, .selectedPicture = "VX62.png"_L1,
     .disabledPicture = "VX62_disable.png"_L1, .usageName = "VX62"_L1},
    {.type = TORV_DEVICE_VX62G2, .code = "VX62G2"_L1,
     .normalPicture = "VX62G2_disable.png"_L1, .selectedPicture = "VX62G2.png"_L1,
     .disabledPicture = "VX62G2_disable.png"_L1, .usageName = "VX62G2"_L1},
    {.type = TORV_DEVICE_VX46G2, .code = "VX46G2"_L1,
     .normalPicture = "VX46G2_disable.png"_L1, .selectedPicture = "VX46G2.png"_L1,
     .disabledPicture = "VX46G2_disable.png"_L1, .usageName = "VX46G2"_L1},
    {.type = TORV_DEVICE_VX92, .code = "VX92"_L1,
     .normalPicture = "VX92_disable.png"_L1, .selectedPicture = "VX92.png"_L1,
     .disabledPicture = "VX92_disable.png"_L1, .usageName = "VX92"_L1},
    {.type = TORV_DEVICE_NQ24, .code = "NQ24"_L1,
     .normalPicture = "NQ24_disable.png"_L1, .selectedPicture = "NQ24.png"_L1,
     .disabledPicture = "NQ24_disable.png"_L1, .usageName = "NQ24"_L1},
    {.type = TORV_DEVICE_NQ24G2, .code = "NQ24G2"_L1,
     .normalPicture = "NQ24G2_disable.png"_L1, .selectedPicture = "NQ24G2.png"_L1,
     .disabledPicture = "NQ24G2_disable.png"_L1, .usageName = "NQ24G2"_L1},
    {.type = TORV_DEVICE_KM87, .code = "KM87"_L1,
     .normalPicture = "KM87_disalbe.png"_L1, .selectedPicture = "KM87.png"_L1,
     .disabledPicture = "KM87_disalbe.png"_L1, .usageName = "KM87"_L1},
    {.type = TORV_DEVICE_KM89, .code = "KM89"_L1,
     .normalPicture = "KM89_disable.png"_L1, .selectedPicture = "KM89.png"_L1,
     .disabledPicture = "KM89_disable.png"_L1, .usageName = "KM89"_L1},
    {.type = TORV_DEVICE_KM65, .code = "KM65"_L1,
     .normalPicture = "KM65_disalbe.png"_L1, .selectedPicture = "KM65.png"_L1,
     .disabledPicture = "KM65_disalbe.png"_L1, .usageName = "KM65"_L1},
    {.type = TORV_DEVICE_KM63, .code = "KM63"_L1,
     .normalPicture = "KM63_disable.png"_L1, .selectedPicture = "KM63.png"_L1,
     .disabledPicture = "KM63_disable.png"_L1, .usageName = "KM63"_L1},
    {.type = TORV_DEVICE_KM60P, .code = "KM60P"_L1,
     .normalPicture = "KM60P_disable.png"_L1, .selectedPicture = "KM60P.png"_L1,
     .disabledPicture = "KM60P_disable.png"_L1, .usageName = "KM60P"_L1},
    {.type = TORV_DEVICE_KM63R, .code = "KM63D"_L1,
     .normalPicture = "KM63D_disalbe.png"_L1, .selectedPicture = "KM63D.png"_L1,
     .disabledPicture = "KM63D_disalbe.png"_L1, .usageName = "KM63R"_L1},
    {.type = TORV_DEVICE_KM63L, .code = "KM63D"_L1,
     .normalPicture = "KM63D_disalbe.png"_L1, .selectedPicture = "KM63D.png"_L1,
     .disabledPicture = "KM63D_disalbe.png"_L1, .usageName = "KM63L"_L1},
    {.type = TORV_DEVICE_VX27, .code = "VX27"_L1,
     .normalPicture = "NQ24_disable.png"_L1, .selectedPicture = "NQ24.png"_L1,
     .disabledPicture = "NQ24_disable.png"_L1, .usageName = "VX27"_L1},
    {.type = TORV_DEVICE_HZ40, .code = "HZ40"_L1,
     .normalPicture = "HZ40_disable.png"_L1, .selectedPicture = "HZ40.png"_L1,
     .disabledPicture = "HZ40_disable.png"_L1, .usageName = "HZ40"_L1},
    {.type = TORV_DEVICE_HZ45, .code = "HZ45"_L1,
     .normalPicture = "HZ45_disalbe.png"_L1, .selectedPicture = "HZ45.png"_L1,
     .disabledPicture = "HZ45_disalbe.png"_L1, .usageName = "HZ45"_L1},
    {.type = TORV_DEVICE_HZ40G2, .code = "HZ40G2"_L1,
     .normalPicture = "HZ40G2_disable.png"_L1, .selectedPicture = "HZ40G2.png"_L1,
     .disabledPicture = "HZ40G2_disable.png"_L1, .usageName = "HZ40G2"_L1},
};

} // namespace

// Numbers several devices of one model: the first keeps the bare code, later ones get their index
// behind an underscore. For VX18, index 0 gives "VX18", index 1 "VX18_1" and index 2 "VX18_2", so
// the second device carries the number 1. Codes are not unique across models: both VX16 DUO rows
// have "VX16D", so at the same index they yield the same text, and the result cannot serve as a
// key.
QString DeviceListEntryLook::numberedCode(int index) const
{
    // Only 0 is special and the index is not range-checked, so -1 would give "VX18_-1".
    return index == 0 ? QString(code) : QStringLiteral("%1_%2").arg(code).arg(index);
}

// Builds the caption from the numbered code and the product name found through type. The text
// opens with a line break and a space leads each filled line, so a VX64 at index 1 gives an empty
// line, then " VX64_1", then the product name. The row's type must be present in the model table,
// because the lookup result is dereferenced directly.
QString DeviceListEntryLook::entryText(int index) const
{
    // Both values go into one arg call and are placed in a single pass, so a percent sequence
    // inside the code cannot be mistaken for the product name's place.
    return QStringLiteral("\n %1\n %2").arg(numberedCode(index), findTorvModel(type)->productName);
}

// Returns the table by reference in the order written above, beginning with VX48. The list is
// filled during static initialisation, so initialisers of static objects in other source files
// must not count on it being ready.
const QList<DeviceListEntryLook>& deviceListEntryLooks()
{
    return kLooks;
}

// Searches by model value rather than by code, since a code such as "KM63D" belongs to two rows.
// The result can be null, so test it before use, as rowOf in DeviceListEntryRow.cpp does with the
// same helper.
const DeviceListEntryLook* findDeviceListEntryLook(int type)
{
    return findModelRow(kLooks, type);
}
