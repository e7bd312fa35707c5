#include "pages/settings/recording/BoxRecordingRows.h"

#include "services/TorvModelTable.h"

namespace {

using Row = TroubleshootingRecordingRow;

// What the six share: the device's own debug state restored at construction, the controller
// opened again before every switch, Stop and Cancel usable during the start's wait, CR LF line
// ends and a file of a taken name emptied. The log port is known by the product id of the
// model's row; the folder, files and report carry the model's code (the VX83V2 records under
// the VX83's).
Row box(Row row, const QString& openedLine)
{
    const TorvModel& model = torvModelOf(row.deviceType);
    row.modelCode = model.code;
    row.sources = {{.productId = model.identity.usbProductId(),
                    .openedLine = openedLine,
                    .failedLine = QStringLiteral("port not open")}};
    row.buttonsWaitForSwitch = false;
    row.lineEnds = TroubleshootingLogWriter::LineEnds::CrLf;
    row.takenName = TroubleshootingLogWriter::TakenName::Emptied;
    return row;
}

// Bytes as received; Cancel sends no state and switches the device off again at its end.
Row raw(Row row)
{
    row = box(row, QStringLiteral("port is open"));
    row.entryLayout = Row::EntryLayout::Raw;
    row.cancelSendsCdcStates = false;
    row.cancelEndSwitchesOff = true;
    return row;
}

// Cleaned, stamped chunks; Cancel sends switching off and off, and leaves the device alone at
// its end.
Row cleaning(Row row)
{
    row = box(row, {});
    row.entryLayout = Row::EntryLayout::Single;
    return row;
}

// In the settings family's order.
const QList<Row>& rows()
{
    static const QList<Row> rows = {
        raw({.deviceType = TORV_DEVICE_VX48Pro, .cancelWaitMs = 10000}),
        raw({.deviceType = TORV_DEVICE_VX62G2, .cancelWaitMs = 10000}),
        raw({.deviceType = TORV_DEVICE_VX83V2, .cancelWaitMs = 10000}),
        // Waits 12000 ms for every switch, raises its debug level to 1 once the port is open and
        // switches its debug output along with the debug state.
        raw({.deviceType = TORV_DEVICE_VX29, .waitMs = 12000, .startDebugLevel = 1, .switchOffDisconnects = true}),
        cleaning({.deviceType = TORV_DEVICE_VX83, .startDebugLevel = 0}),
        cleaning({.deviceType = TORV_DEVICE_NQ24G2}),
    };
    return rows;
}

}  // namespace

const QList<TORV_DEVICE_TYPE>& BoxRecordingRows::types()
{
    static const QList<TORV_DEVICE_TYPE> recording = [] {
        QList<TORV_DEVICE_TYPE> types;
        for (const Row& row : rows())
            types << row.deviceType;
        return types;
    }();
    return recording;
}

std::optional<TroubleshootingRecordingRow> BoxRecordingRows::of(TORV_DEVICE_TYPE type)
{
    for (const Row& row : rows()) {
        if (row.deviceType == type)
            return row;
    }
    return std::nullopt;
}
