#pragma once

#include "pages/common/PageDevice.h"
#include "pages/settings/SettingsPageRow.h"

#include <QString>

// The firmware (or driver, or USB release) version a settings page shows, read the way its row
// says: the version the page keeps and sends, and the hardware label's text.
class FirmwareVersionReader {
public:
    struct Reading {
        QString version;
        QString label;
    };

    // Each version is read into a text of its own, so a failed read shows an empty text; without
    // a controller every controller read is empty.
    static Reading read(const SettingsPageRow& row, PageDevice::Controller* controller, const QString& deviceId);
};
