#include "shell/DeviceListEntryRow.h"

#include "services/TorvModelTable.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// An entry's pictures: not selected, selected, disabled.
struct EntryPictures {
    QString normal;
    QString selected;
    QString disabled;
};

// How one generation of drawings names a model's pictures after its picture code.
using PictureNaming = EntryPictures (*)(const QString& code);

// The current drawings: the model's picture, and a greyed one where it is not selected.
EntryPictures productPictures(const QString& code)
{
    return {code + "_disable.png", code + ".png", code + "_disable.png"};
}

// The current drawings of models whose greyed picture was filed as "disalbe".
EntryPictures misspeltProductPictures(const QString& code)
{
    return {code + "_disalbe.png", code + ".png", code + "_disalbe.png"};
}

// The first capture models' slides, in lower case.
EntryPictures slidePictures(const QString& code)
{
    const QString base = "slide_img_" + code.toLower();
    return {base + "_unsel_n.png", base + "_c.png", base + "_unsel_d.png"};
}

// The utility's 103 x 75 drawings; the entry looks the same not selected and disabled.
EntryPictures utilityPictures(const QString& code)
{
    const QString base = code + "_Utility_103x75_";
    return {base + "n.png", base + "c.png", base + "n.png"};
}

// The utility's one 103 x 75 drawing, in every state.
EntryPictures utilityPicture(const QString& code)
{
    const QString picture = code + "_Utility_103x75_n.png";
    return {picture, picture, picture};
}

// A cell's two pictures, in lower case; a cell is never disabled.
EntryPictures cellPictures(const QString& code)
{
    const QString base = "img_" + code.toLower();
    return {base + "_n.png", base + "_c.png", {}};
}

// A model whose entry differs from the current drawings named after its model code, or whose
// usage name is not its key.
struct EntryDifference {
    TORV_DEVICE_TYPE type;
    QLatin1StringView code = {};         // the numbered code; unset: the model row's
    QLatin1StringView pictureCode = {};  // unset: the numbered code
    PictureNaming naming = productPictures;
    EntryPictures ownPictures = {};      // pictures that follow no naming; they win over it
    bool cell = false;
    QLatin1StringView usageName = {};    // unset: the model's key
};

const QList<EntryDifference> kDifferences = {
    {.type = TORV_DEVICE_VX48, .naming = slidePictures},
    {.type = TORV_DEVICE_VX18, .naming = slidePictures},
    {.type = TORV_DEVICE_VX16DUO1, .code = "VX16D"_L1, .naming = slidePictures, .usageName = "VX16 DUO-1"_L1},
    {.type = TORV_DEVICE_VX16DUO2, .code = "VX16D"_L1, .naming = slidePictures, .usageName = "VX16 DUO-2"_L1},
    {.type = TORV_DEVICE_VX48G2, .naming = utilityPictures},
    {.type = TORV_DEVICE_VX19, .naming = utilityPictures},
    {.type = TORV_DEVICE_VX17, .naming = utilityPictures},
    // The cell pictures the other way round, as a plain entry.
    {.type = TORV_DEVICE_VX83, .ownPictures = {"img_vx83_c.png", "img_vx83_n.png", "img_vx83_c.png"}},
    {.type = TORV_DEVICE_VX83V2, .naming = cellPictures, .cell = true},
    {.type = TORV_DEVICE_VX85, .naming = cellPictures, .cell = true},
    {.type = TORV_DEVICE_VX64PRO, .pictureCode = "VX64"_L1, .naming = utilityPicture},
    {.type = TORV_DEVICE_VX64, .naming = utilityPicture},
    {.type = TORV_DEVICE_VX29, .ownPictures = {"img_vx29_n.png", "img_vx29_n.png", "img_vx29_n.png"}},
    {.type = TORV_DEVICE_VX48Pro, .ownPictures = {"VX48pro.png", "VX48pro.png", "VX48pro.png"}},
    {.type = TORV_DEVICE_KM87, .naming = misspeltProductPictures},
    {.type = TORV_DEVICE_KM65, .naming = misspeltProductPictures},
    {.type = TORV_DEVICE_KM63R, .code = "KM63D"_L1, .naming = misspeltProductPictures},
    {.type = TORV_DEVICE_KM63L, .code = "KM63D"_L1, .naming = misspeltProductPictures},
    {.type = TORV_DEVICE_VX27, .pictureCode = "NQ24"_L1},
    {.type = TORV_DEVICE_HZ45, .naming = misspeltProductPictures},
};

QString orDefault(QLatin1StringView given, const QString& fallback)
{
    return given.isEmpty() ? fallback : QString(given);
}

DeviceListEntryRow rowOf(const TorvModel& model)
{
    const EntryDifference* found = findModelRow(kDifferences, model.type);
    const EntryDifference difference = found ? *found : EntryDifference{.type = model.type};
    const QString code = orDefault(difference.code, model.code);
    const QString pictureCode = orDefault(difference.pictureCode, code);
    const EntryPictures pictures =
        difference.ownPictures.normal.isEmpty() ? difference.naming(pictureCode) : difference.ownPictures;
    return {.type = model.type,
            .code = code,
            .pictureCode = pictureCode,
            .normalPicture = pictures.normal,
            .selectedPicture = pictures.selected,
            .disabledPicture = pictures.disabled,
            .cell = difference.cell,
            .usageName = orDefault(difference.usageName, model.key)};
}

const QList<DeviceListEntryRow>& rows()
{
    static const QList<DeviceListEntryRow> all = rowsOfEveryModel(rowOf);
    return all;
}

} // namespace

QString DeviceListEntryRow::numberedCode(int index) const
{
    return index == 0 ? code : QStringLiteral("%1_%2").arg(code).arg(index);
}

QString DeviceListEntryRow::entryText(int index) const
{
    // No product name for a value without its model row (findTorvModel warns of it).
    return QStringLiteral("\n %1\n %2").arg(numberedCode(index), fromTorvModel(type, &TorvModel::productName));
}

const QList<DeviceListEntryRow>& deviceListEntryRows()
{
    return rows();
}

const DeviceListEntryRow* findDeviceListEntryRow(int type)
{
    return findModelRow(rows(), type);
}
