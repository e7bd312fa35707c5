#pragma once

#include "services/TorvModelTable.h"

#include <QString>
#include <QStringList>

// The views a user meets of a model, in each of the ten languages, with what TextLegibility
// finds in each: the window with the device-information page, the extra page and the
// settings page, the states a page shows, and the HDMI dialog in its modes. Each fault is
// named "<model> <view> <language>: <widget>: <figures>".
namespace TextViews {

// The ten languages by their stored index.
extern const char* const kLanguages[10];

// The model's views on its device of the bench.
QStringList modelFaults(const TorvModel& model);

// Installs the language and its font as the settings page's combo does.
void setLanguage(int language);

}  // namespace TextViews
