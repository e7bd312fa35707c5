#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX19: the PCIe link inline, shown for slow links only.
class WidgetVX19Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX19Settings(QWidget* parent, const QString& deviceId);
};
