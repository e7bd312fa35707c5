#pragma once

// The tag every logging class passes to the logger: its class name.
namespace KYTSDK::LogTags {

inline constexpr char KytCore[] = "KytCore";
inline constexpr char Logger[] = "Logger";
inline constexpr char KytModuleInfo[] = "KytModuleInfo";
inline constexpr char GstHelper[] = "GstHelper";
inline constexpr char WinAudioDeviceInfo[] = "WinAudioDeviceInfo";
inline constexpr char KytKYTDeviceController[] = "KytKYTDeviceController";
inline constexpr char KYTDeviceControllerImpl[] = "KYTDeviceControllerImpl";
inline constexpr char EDIDController[] = "EDIDController";
inline constexpr char VX92DeviceController[] = "VX92DeviceController";
inline constexpr char VX18or16DDeviceController[] = "VX18or16DDeviceController";
inline constexpr char WinNamedMutex[] = "WinNamedMutex";
inline constexpr char KytDeviceController[] = "KytDeviceController";
inline constexpr char DeviceControllerImpl[] = "DeviceControllerImpl";
inline constexpr char WinDeviceControl[] = "WinDeviceControl";
inline constexpr char VX64DeviceController[] = "VX64DeviceController";
inline constexpr char VX64ProDeviceController[] = "VX64ProDeviceController";
inline constexpr char RTKDeviceController[] = "RTKDeviceController";
inline constexpr char WinXUControl[] = "WinXUControl";
inline constexpr char KytDeviceManager[] = "KytDeviceManager";
inline constexpr char DeviceManager[] = "DeviceManager";
inline constexpr char WinDeviceManager[] = "WinDeviceManager";
inline constexpr char LinuxSourceAvailability[] = "LinuxSourceAvailability";
inline constexpr char LinuxDefaultAudioEndpoints[] = "LinuxDefaultAudioEndpoints";

}  // namespace KYTSDK::LogTags
