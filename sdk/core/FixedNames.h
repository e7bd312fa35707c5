#pragma once

namespace KYTSDK::FixedNames {

// The system-wide lock that serialises every process's access to the Realtek chip libraries;
// other programs of the maker take the same name, so it must not change.
inline constexpr char kRealtekLock[] = "RTK_SDK_LOCK_NAME";
// The window property under which the hidden hot-plug window keeps a pointer to its owner.
inline constexpr char kDeviceManagerWindowProperty[] = "WinDeviceManagerObject";

}  // namespace KYTSDK::FixedNames
