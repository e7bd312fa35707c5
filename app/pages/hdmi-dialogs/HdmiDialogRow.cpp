#include "pages/hdmi-dialogs/HdmiDialogRow.h"

#include "services/TorvModelTable.h"

namespace {

using Row = HdmiDialogRow;

// The four versions of the chip models with HDMI 2.1, highest first.
const QList<Row::HdmiEntry> kFourVersions = {{"2.1(144Hz)", 3}, {"2.1(120Hz)", 2}, {"2.0", 1}, {"1.4", 0}};

// A capture box on the chip: four HDMI versions with their descriptor images, modes, waits of
// 10 s (12 s after an HDMI change), each ending the dialog.
Row chipBox(TORV_DEVICE_TYPE type, const char* dialogClass, const char* modelText)
{
    return {type,
            dialogClass,
            Row::Lookup::OpenDevice,
            false,
            modelText,
            Row::Form::Reference,
            Row::ModeReload::Timings,
            kFourVersions,
            true,
            {12000, true},
            {10000, true},
            {10000, true},
            Row::FirstStep::EmitDebugState,
            true,
            Row::Preferred::PreferredOnly,
            Row::TimingReads::SupportedFirst,
            false,
            false,
            true,
            Row::CloseButtons::Done,
            0,
            {},
            {}};
}

const QList<Row> kRows = {
    chipBox(TORV_DEVICE_VX48G2, "DlgVX48G2Hdmi", "VX48G2"),
};

} // namespace

const TorvModel& HdmiDialogRow::model() const
{
    return *findTorvModel(type);
}

const QList<HdmiDialogRow>& HdmiDialogRow::rows()
{
    return kRows;
}

const HdmiDialogRow& HdmiDialogRow::of(TORV_DEVICE_TYPE type)
{
    const HdmiDialogRow* row = findModelRow(kRows, type);
    if (!row)
        qFatal("No HDMI compatibility dialog for model %d", int(type));
    return *row;
}
