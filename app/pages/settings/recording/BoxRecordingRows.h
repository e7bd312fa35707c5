#pragma once

#include "pages/settings/recording/TroubleshootingRecording.h"
#include "services/TorvDeviceType.h"

#include <QList>

#include <optional>

// The recording rows of the group B boxes that record their device's log: VX48Pro, VX62G2,
// VX83V2 and VX29 store the bytes as received, VX83 and NQ24G2 clean and stamp each chunk.
struct BoxRecordingRows {
    // The models that have one, in the settings family's order.
    static const QList<TORV_DEVICE_TYPE>& types();
    // The model's row; none for a model without a recording box.
    static std::optional<TroubleshootingRecordingRow> of(TORV_DEVICE_TYPE type);
};
