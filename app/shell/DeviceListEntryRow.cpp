#include "shell/DeviceListEntryRow.h"

#include "services/TorvModelTable.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// Keyed by model. Cells show the selected picture on the shown device's
// row and the normal picture elsewhere; they have no disabled picture. The code and the usage
// name are the model row's where unset.
const QList<DeviceListEntryRow> kLookRows = {
    {.type = TORV_DEVICE_VX48,
     .normalPicture = "slide_img_vx48_unsel_n.png"_L1, .selectedPicture = "slide_img_vx48_c.png"_L1,
     .disabledPicture = "slide_img_vx48_unsel_d.png"_L1},
    {.type = TORV_DEVICE_VX18,
     .normalPicture = "slide_img_vx18_unsel_n.png"_L1, .selectedPicture = "slide_img_vx18_c.png"_L1,
     .disabledPicture = "slide_img_vx18_unsel_d.png"_L1},
    {.type = TORV_DEVICE_VX16DUO1, .code = "VX16D"_L1,
     .normalPicture = "slide_img_vx16d_unsel_n.png"_L1, .selectedPicture = "slide_img_vx16d_c.png"_L1,
     .disabledPicture = "slide_img_vx16d_unsel_d.png"_L1, .usageName = "VX16 DUO-1"_L1},
    {.type = TORV_DEVICE_VX16DUO2, .code = "VX16D"_L1,
     .normalPicture = "slide_img_vx16d_unsel_n.png"_L1, .selectedPicture = "slide_img_vx16d_c.png"_L1,
     .disabledPicture = "slide_img_vx16d_unsel_d.png"_L1, .usageName = "VX16 DUO-2"_L1},
    {.type = TORV_DEVICE_VX48G2,
     .normalPicture = "VX48G2_Utility_103x75_n.png"_L1, .selectedPicture = "VX48G2_Utility_103x75_c.png"_L1,
     .disabledPicture = "VX48G2_Utility_103x75_n.png"_L1},
    {.type = TORV_DEVICE_VX19,
     .normalPicture = "VX19_Utility_103x75_n.png"_L1, .selectedPicture = "VX19_Utility_103x75_c.png"_L1,
     .disabledPicture = "VX19_Utility_103x75_n.png"_L1},
    {.type = TORV_DEVICE_VX17,
     .normalPicture = "VX17_Utility_103x75_n.png"_L1, .selectedPicture = "VX17_Utility_103x75_c.png"_L1,
     .disabledPicture = "VX17_Utility_103x75_n.png"_L1},
    {.type = TORV_DEVICE_VX83,
     .normalPicture = "img_vx83_c.png"_L1, .selectedPicture = "img_vx83_n.png"_L1,
     .disabledPicture = "img_vx83_c.png"_L1},
    {.type = TORV_DEVICE_VX83V2,
     .normalPicture = "img_vx83_n.png"_L1, .selectedPicture = "img_vx83_c.png"_L1,
     .cell = true},
    {.type = TORV_DEVICE_VX85,
     .normalPicture = "img_vx85_n.png"_L1, .selectedPicture = "img_vx85_c.png"_L1,
     .cell = true},
    {.type = TORV_DEVICE_VX64PRO,
     .normalPicture = "VX64_Utility_103x75_n.png"_L1, .selectedPicture = "VX64_Utility_103x75_n.png"_L1,
     .disabledPicture = "VX64_Utility_103x75_n.png"_L1},
    {.type = TORV_DEVICE_VX64,
     .normalPicture = "VX64_Utility_103x75_n.png"_L1, .selectedPicture = "VX64_Utility_103x75_n.png"_L1,
     .disabledPicture = "VX64_Utility_103x75_n.png"_L1},
    {.type = TORV_DEVICE_VX29,
     .normalPicture = "img_vx29_n.png"_L1, .selectedPicture = "img_vx29_n.png"_L1,
     .disabledPicture = "img_vx29_n.png"_L1},
    {.type = TORV_DEVICE_VX48Pro,
     .normalPicture = "VX48pro.png"_L1, .selectedPicture = "VX48pro.png"_L1,
     .disabledPicture = "VX48pro.png"_L1},
    {.type = TORV_DEVICE_VX62,
     .normalPicture = "VX62_disable.png"_L1, .selectedPicture = "VX62.png"_L1,
     .disabledPicture = "VX62_disable.png"_L1},
    {.type = TORV_DEVICE_VX62G2,
     .normalPicture = "VX62G2_disable.png"_L1, .selectedPicture = "VX62G2.png"_L1,
     .disabledPicture = "VX62G2_disable.png"_L1},
    {.type = TORV_DEVICE_VX46G2,
     .normalPicture = "VX46G2_disable.png"_L1, .selectedPicture = "VX46G2.png"_L1,
     .disabledPicture = "VX46G2_disable.png"_L1},
    {.type = TORV_DEVICE_VX92,
     .normalPicture = "VX92_disable.png"_L1, .selectedPicture = "VX92.png"_L1,
     .disabledPicture = "VX92_disable.png"_L1},
    {.type = TORV_DEVICE_NQ24,
     .normalPicture = "NQ24_disable.png"_L1, .selectedPicture = "NQ24.png"_L1,
     .disabledPicture = "NQ24_disable.png"_L1},
    {.type = TORV_DEVICE_NQ24G2,
     .normalPicture = "NQ24G2_disable.png"_L1, .selectedPicture = "NQ24G2.png"_L1,
     .disabledPicture = "NQ24G2_disable.png"_L1},
    {.type = TORV_DEVICE_KM87,
     .normalPicture = "KM87_disalbe.png"_L1, .selectedPicture = "KM87.png"_L1,
     .disabledPicture = "KM87_disalbe.png"_L1},
    {.type = TORV_DEVICE_KM89,
     .normalPicture = "KM89_disable.png"_L1, .selectedPicture = "KM89.png"_L1,
     .disabledPicture = "KM89_disable.png"_L1},
    {.type = TORV_DEVICE_KM65,
     .normalPicture = "KM65_disalbe.png"_L1, .selectedPicture = "KM65.png"_L1,
     .disabledPicture = "KM65_disalbe.png"_L1},
    {.type = TORV_DEVICE_KM63,
     .normalPicture = "KM63_disable.png"_L1, .selectedPicture = "KM63.png"_L1,
     .disabledPicture = "KM63_disable.png"_L1},
    {.type = TORV_DEVICE_KM60P,
     .normalPicture = "KM60P_disable.png"_L1, .selectedPicture = "KM60P.png"_L1,
     .disabledPicture = "KM60P_disable.png"_L1},
    {.type = TORV_DEVICE_KM63R, .code = "KM63D"_L1,
     .normalPicture = "KM63D_disalbe.png"_L1, .selectedPicture = "KM63D.png"_L1,
     .disabledPicture = "KM63D_disalbe.png"_L1},
    {.type = TORV_DEVICE_KM63L, .code = "KM63D"_L1,
     .normalPicture = "KM63D_disalbe.png"_L1, .selectedPicture = "KM63D.png"_L1,
     .disabledPicture = "KM63D_disalbe.png"_L1},
    {.type = TORV_DEVICE_VX27,
     .normalPicture = "NQ24_disable.png"_L1, .selectedPicture = "NQ24.png"_L1,
     .disabledPicture = "NQ24_disable.png"_L1},
    {.type = TORV_DEVICE_HZ40,
     .normalPicture = "HZ40_disable.png"_L1, .selectedPicture = "HZ40.png"_L1,
     .disabledPicture = "HZ40_disable.png"_L1},
    {.type = TORV_DEVICE_HZ45,
     .normalPicture = "HZ45_disalbe.png"_L1, .selectedPicture = "HZ45.png"_L1,
     .disabledPicture = "HZ45_disalbe.png"_L1},
    {.type = TORV_DEVICE_HZ40G2,
     .normalPicture = "HZ40G2_disable.png"_L1, .selectedPicture = "HZ40G2.png"_L1,
     .disabledPicture = "HZ40G2_disable.png"_L1},
};

// A look with the code and usage name it leaves to the model row.
DeviceListEntryRow withModelDefaults(DeviceListEntryRow look)
{
    const TorvModel& model = *findTorvModel(look.type);
    if (look.code.isEmpty())
        look.code = model.code;
    if (look.usageName.isEmpty())
        look.usageName = model.key;
    return look;
}

const QList<DeviceListEntryRow>& looks()
{
    static const QList<DeviceListEntryRow> filled = [] {
        QList<DeviceListEntryRow> all;
        for (const DeviceListEntryRow& look : kLookRows)
            all << withModelDefaults(look);
        return all;
    }();
    return filled;
}

} // namespace

QString DeviceListEntryRow::numberedCode(int index) const
{
    return index == 0 ? QString(code) : QStringLiteral("%1_%2").arg(code).arg(index);
}

QString DeviceListEntryRow::entryText(int index) const
{
    return QStringLiteral("\n %1\n %2").arg(numberedCode(index), findTorvModel(type)->productName);
}

const QList<DeviceListEntryRow>& deviceListEntryRows()
{
    return looks();
}

const DeviceListEntryRow* findDeviceListEntryRow(int type)
{
    return findModelRow(looks(), type);
}
