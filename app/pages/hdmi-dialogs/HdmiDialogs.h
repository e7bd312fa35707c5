#pragma once

#include "pages/hdmi-dialogs/HdmiCompatibilityDialog.h"
#include "services/TorvDeviceType.h"

#include <QString>

class QWidget;

// The family's members by model, for whoever opens a model's dialog without naming its class.
// Null for a model without an HDMI compatibility dialog.
HdmiCompatibilityDialog* createHdmiDialog(TORV_DEVICE_TYPE type, QWidget* parent, const QString& devicePath);
