/*
 * Holds the table of differences between the family's members and the few values computed from a
 * row. A page gets its row through of(), which picks from rows() by device type, and the row then
 * gives it the button name and the version to show. The rows are constant and live until the
 * program ends, so a page can keep a reference to its own.
 */
#include "pages/webcam-mic-settings/WebcamMicSettingsRow.h"

#include "online/SoftwareInfoApi.h"
#include "services/TorvModelTable.h"

#include <QStringList>

namespace {

using Row = WebcamMicSettingsRow;
using Form = Row::Form;
using Controller = Row::Controller;
using Source = Row::VersionSource;
using Shape = Row::VersionShape;
using Api = SoftwareInfoApi;

// The initialisers are positional and follow the order of the struct's fields. Rows with the form
// WithFirmwareUpdate have a query, and rows with WithoutFirmwareUpdate have a null one; keep the
// two in step when adding a row.
const QList<Row> kRows = {
    {TORV_DEVICE_KM87, "WidgetKM87Settings", Form::WithFirmwareUpdate, Controller::Required, Source::ApVersion,
     Shape::AsRead, true, &Api::getLatestFW_KM87, "KM87 latest fw", "KM87"},
    {TORV_DEVICE_KM65, "WidgetKM65Settings", Form::WithFirmwareUpdate, Controller::Required, Source::UsbVideoSource,
     Shape::AsRead, false, &Api::getLatestFW_KM65, "KM65 latest fw", "KM65"},
    {TORV_DEVICE_KM63, "WidgetKM63Settings", Form::WithoutFirmwareUpdate, Controller::Dropped, Source::UsbVideoSource,
     Shape::AsRead, false, nullptr, "KM63 latest fw", "KM63"},
    {TORV_DEVICE_KM60P, "WidgetKM60PSettings", Form::WithoutFirmwareUpdate, Controller::Dropped,
     Source::UsbVideoSource, Shape::AsRead, false, nullptr, "KM60P latest fw", "KM60P"},
    {TORV_DEVICE_KM63R, "WidgetKM63RSettings", Form::WithoutFirmwareUpdate, Controller::Dropped,
     Source::UsbVideoSource, Shape::AsRead, false, nullptr, "KM63R latest fw", "KM63D (R)"},
    {TORV_DEVICE_KM63L, "WidgetKM63LSettings", Form::WithoutFirmwareUpdate, Controller::Dropped,
     Source::UsbVideoSource, Shape::AsRead, false, nullptr, "KM63L latest fw", "KM63D (L)"},
    {TORV_DEVICE_KM89, "WidgetKM89Settings", Form::WithoutFirmwareUpdate, Controller::VersionOnly, Source::ApVersion,
     Shape::AsRead, false, nullptr, "KM89 latest fw", "KM89"},
    {TORV_DEVICE_HZ40, "WidgetHZ40Settings", Form::WithoutFirmwareUpdate, Controller::Dropped, Source::UsbAudioSource,
     Shape::AsRead, false, nullptr, "HZ40 latest fw", "HZ40"},
    {TORV_DEVICE_HZ45, "WidgetHZ45Settings", Form::WithoutFirmwareUpdate, Controller::Dropped, Source::UsbAudioSource,
     Shape::AsRead, false, nullptr, "HZ45 latest fw", "HZ45"},
    {TORV_DEVICE_HZ40G2, "WidgetHZ40G2Settings", Form::WithFirmwareUpdate, Controller::Dropped,
     Source::UsbAudioSource, Shape::SecondAndFourth, false, &Api::getLatestFW_HZ40G2, "HZ40G2 latest fw", "HZ40G2"},
};

} // namespace

const TorvModel& WebcamMicSettingsRow::model() const
{
    // The look-up result is dereferenced directly, so each type in kRows must have an entry in the
    // model table.
    return *findTorvModel(type);
}

QString WebcamMicSettingsRow::updateButtonName() const
{
    return QStringLiteral("btn%1FWUpdate").arg(model().key);
}

QString WebcamMicSettingsRow::shownVersion(const QString& read) const
{
    const QStringList parts = read.split(QLatin1Char('.'));
    if (versionShape == Shape::AsRead || parts.size() <= 3)
        return read;
    // A part that is no number (or out of range) reads as 0.
    return QStringLiteral("%1.%2").arg(parts[1].toInt()).arg(parts[3].toInt());
}

const QList<WebcamMicSettingsRow>& WebcamMicSettingsRow::rows()
{
    return kRows;
}

const WebcamMicSettingsRow& WebcamMicSettingsRow::of(TORV_DEVICE_TYPE type)
{
    return modelRowOf(rows(), type, "webcam or microphone settings");
}
