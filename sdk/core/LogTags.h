/*
 * Defines the fixed tag strings that go into log records as their tag field. The logger writes the
 * tag straight after the thread id and before the function name, as in "Logger:start:36", so
 * editing a string here changes the text of the log lines that carry it. Each constant is an
 * inline constexpr array, so the header can be included from many source files without duplicate
 * definitions, and the characters exist for the whole run. Logger.cpp uses kLogger itself, for its
 * open-failure warning.
 */
#pragma once

// The tag every logging class passes to the logger: its class name.
namespace KYTSDK::LogTags {

inline constexpr char kKytCore[] = "KytCore";
inline constexpr char kLogger[] = "Logger";
inline constexpr char kKytModuleInfo[] = "KytModuleInfo";
inline constexpr char kGstHelper[] = "GstHelper";
inline constexpr char kWinAudioDeviceInfo[] = "WinAudioDeviceInfo";
inline constexpr char kKytKYTDeviceController[] = "KytKYTDeviceController";
inline constexpr char kKYTDeviceControllerImpl[] = "KYTDeviceControllerImpl";
inline constexpr char kEDIDController[] = "EDIDController";
inline constexpr char kVX92DeviceController[] = "VX92DeviceController";
inline constexpr char kVX18or16DDeviceController[] = "VX18or16DDeviceController";
inline constexpr char kWinNamedMutex[] = "WinNamedMutex";
inline constexpr char kKytDeviceController[] = "KytDeviceController";
inline constexpr char kDeviceControllerImpl[] = "DeviceControllerImpl";
inline constexpr char kWinDeviceControl[] = "WinDeviceControl";
inline constexpr char kVX64DeviceController[] = "VX64DeviceController";
inline constexpr char kVX64ProDeviceController[] = "VX64ProDeviceController";
inline constexpr char kRTKDeviceController[] = "RTKDeviceController";
inline constexpr char kWinXUControl[] = "WinXUControl";
inline constexpr char kKytDeviceManager[] = "KytDeviceManager";
inline constexpr char kDeviceManager[] = "DeviceManager";
inline constexpr char kWinDeviceManager[] = "WinDeviceManager";
inline constexpr char kLinuxSourceAvailability[] = "LinuxSourceAvailability";
inline constexpr char kLinuxDefaultAudioEndpoints[] = "LinuxDefaultAudioEndpoints";

}  // namespace KYTSDK::LogTags
