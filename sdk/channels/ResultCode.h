#pragma once

#include "kytsdk/KytResult.h"

namespace KYTSDK::ResultCode {

inline constexpr KytResult Success = 0;
// A device call reported failure; a manual-only camera control asked for automatic mode.
inline constexpr KytResult Failed = -1;
// The model's flag is clear, the model is not in the table, or the channel lacks the operation.
inline constexpr KytResult NotSupported = -2;
inline constexpr KytResult BadDeviceId = -5;
// A null buffer, a wrong length, an empty timing descriptor, an unknown mode or module.
inline constexpr KytResult BadArgument = -10;
// The device could not be opened.
inline constexpr KytResult OpenFailed = -11;
// The controller is not open, or it has no channel for the operation.
inline constexpr KytResult NotOpen = -12;
inline constexpr KytResult TransferFailed = -13;
// No version could be read.
inline constexpr KytResult NoVersion = -15;
// An EDID image of the wrong shape or with a wrong checksum.
inline constexpr KytResult BadEDID = -41;

}  // namespace KYTSDK::ResultCode
