#pragma once

namespace KYTSDK::Platform::ProbeElements {

// The GStreamer elements and properties the availability probe names. Each backend of
// SourceAvailability answers for them in its own way; the probe only ever uses these names.
inline constexpr char kVideoSource[] = "ksvideosrc";
inline constexpr char kAudioSource[] = "kytwdmaudiosrc";
inline constexpr char kDevicePathProperty[] = "device-path";
// Non-zero: the source can be opened now.
inline constexpr char kCheckAvailable[] = "check-available";
// The same answer, found by starting the source (older KM87 firmware answers the plain check wrongly).
inline constexpr char kCheckAvailableByRun[] = "check-available-by-run";

// Trial pipelines: the element named kTrialSourceName gets the device path.
inline constexpr char kMediaFoundationTrial[] = "mfvideosrc name=src ! fakesink";
inline constexpr char kKernelStreamingTrial[] = "ksvideosrc name=src ! fakesink";
inline constexpr char kTrialSourceName[] = "src";

}  // namespace KYTSDK::Platform::ProbeElements
