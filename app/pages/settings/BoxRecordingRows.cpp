#include "pages/settings/BoxRecordingRows.h"

#include "services/TorvModelTable.h"

namespace {

using Row = TroubleshootingRecordingRow;

// What the six share: the device's own debug state restored at construction, the controller
// opened again before every switch, Stop and Cancel usable during the start's wait, CR LF line
// ends and a file of a taken name emptied. The folder, files and report carry the model code,
// which the VX83V2 shares with the VX83.
Row boxRow(TORV_DEVICE_TYPE type, const char* modelCode)
{
    const TorvModel& model = *findTorvModel(type);
    Row row;
    row.modelCode = QLatin1String(modelCode);
    row.deviceType = type;
    row.sources = {{model.identity.productId.toUShort(nullptr, 16), {}, true, {}, QStringLiteral("port not open")}};
    row.buttonsWaitForSwitch = false;
    row.lineEnds = TroubleshootingLogWriter::LineEnds::CrLf;
    row.takenName = TroubleshootingLogWriter::TakenName::Emptied;
    return row;
}

// Bytes as received; Cancel sends no state and switches the device off again at its end.
Row rawRow(TORV_DEVICE_TYPE type, const char* modelCode)
{
    Row row = boxRow(type, modelCode);
    row.sources.first().openedLine = QStringLiteral("port is open");
    row.entryLayout = Row::EntryLayout::Raw;
    row.cancelWaitMs = 10000;
    row.cancelSendsCdcStates = false;
    row.cancelEndSwitchesOff = true;
    return row;
}

// The VX29 waits 12000 ms for every switch, raises its debug level to 1 once the port is open
// and switches its debug output along with the debug state.
Row vx29Row()
{
    Row row = rawRow(TORV_DEVICE_VX29, "VX29");
    row.waitMs = 12000;
    row.cancelWaitMs.reset();
    row.startDebugLevel = 1;
    row.switchOffDisconnects = true;
    return row;
}

// Cleaned, stamped chunks; Cancel sends switching off and off, and leaves the device alone at
// its end.
Row cleaningRow(TORV_DEVICE_TYPE type, const char* modelCode)
{
    Row row = boxRow(type, modelCode);
    row.entryLayout = Row::EntryLayout::Single;
    return row;
}

Row vx83Row()
{
    Row row = cleaningRow(TORV_DEVICE_VX83, "VX83");
    row.startDebugLevel = 0;
    return row;
}

}  // namespace

const QList<TORV_DEVICE_TYPE>& BoxRecordingRows::types()
{
    static const QList<TORV_DEVICE_TYPE> recording{TORV_DEVICE_VX48Pro, TORV_DEVICE_VX62G2, TORV_DEVICE_VX83V2,
                                                   TORV_DEVICE_VX29,    TORV_DEVICE_VX83,   TORV_DEVICE_NQ24G2};
    return recording;
}

std::optional<TroubleshootingRecordingRow> BoxRecordingRows::of(TORV_DEVICE_TYPE type)
{
    switch (type) {
    case TORV_DEVICE_VX48Pro:
        return rawRow(type, "VX48Pro");
    case TORV_DEVICE_VX62G2:
        return rawRow(type, "VX62G2");
    case TORV_DEVICE_VX83V2:
        return rawRow(type, "VX83");
    case TORV_DEVICE_VX29:
        return vx29Row();
    case TORV_DEVICE_VX83:
        return vx83Row();
    case TORV_DEVICE_NQ24G2:
        return cleaningRow(type, "NQ24G2");
    default:
        return std::nullopt;
    }
}
