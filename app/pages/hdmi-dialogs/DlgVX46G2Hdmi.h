#pragma once

#include "pages/hdmi-dialogs/EdidModeDialog.h"

// The EDID mode dialog of the VX46G2: Merge or Internal, from firmware 1.2.6.1 on.
class DlgVX46G2Hdmi : public EdidModeDialog {
    Q_OBJECT

public:
    explicit DlgVX46G2Hdmi(QWidget* parent = nullptr, QString path = {});

    // Four or three numeric parts as one number that orders versions; anything else is 0.
    static qint64 versionToInt(const QString& version);
};
