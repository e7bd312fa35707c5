#pragma once

#include "kytsdk/KytResult.h"

namespace KYTSDK::ResultCode {

inline constexpr KytResult kSuccess = 0;
// A device call reported failure; a manual-only camera control asked for automatic mode;
// the library could not start; an EDID image without the asked-for descriptor.
inline constexpr KytResult kFailed = -1;
// The model's flag is clear, the model is not in the table, or the channel lacks the operation.
inline constexpr KytResult kNotSupported = -2;
// A retired operation, or an optional module that is not loaded.
inline constexpr KytResult kNotAvailable = -3;
// No connected device has the given id.
inline constexpr KytResult kNoSuchDevice = -4;
inline constexpr KytResult kBadDeviceId = -5;
// A device path with too few pieces to hold the asked-for part.
inline constexpr KytResult kBadDevicePath = -6;
// A null buffer, a wrong length, an empty timing descriptor, an unknown mode or module.
inline constexpr KytResult kBadArgument = -10;
// The device could not be opened.
inline constexpr KytResult kOpenFailed = -11;
// The controller is not open, or it has no channel for the operation.
inline constexpr KytResult kNotOpen = -12;
inline constexpr KytResult kTransferFailed = -13;
// No version could be read.
inline constexpr KytResult kNoVersion = -15;
// A device value cannot be decoded; the pipe to a console tool could not be created.
inline constexpr KytResult kUndecodable = -16;
// openDevice on a controller that was already open (it is closed instead).
inline constexpr KytResult kAlreadyOpen = -23;
// The device is not streaming a signal.
inline constexpr KytResult kNoSignal = -27;
// An EDID image of the wrong shape or with a wrong checksum.
inline constexpr KytResult kBadEDID = -41;
inline constexpr KytResult kToolNotStarted = -42;
// The Realtek HID side channel is not open.
inline constexpr KytResult kNoSideChannel = -45;

}  // namespace KYTSDK::ResultCode
