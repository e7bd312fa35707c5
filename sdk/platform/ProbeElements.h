#pragma once

namespace KYTSDK::Platform::ProbeElements {

// The GStreamer elements and properties the availability probe names. Each backend of
// SourceAvailability answers for them in its own way; the probe only ever uses these names.
inline constexpr char VideoSource[] = "ksvideosrc";
inline constexpr char AudioSource[] = "kytwdmaudiosrc";
inline constexpr char DevicePathProperty[] = "device-path";
// Non-zero: the source can be opened now.
inline constexpr char CheckAvailable[] = "check-available";
// The same answer, found by starting the source (older KM87 firmware answers the plain check wrongly).
inline constexpr char CheckAvailableByRun[] = "check-available-by-run";

// Trial pipelines: the element named TrialSourceName gets the device path.
inline constexpr char MediaFoundationTrial[] = "mfvideosrc name=src ! fakesink";
inline constexpr char KernelStreamingTrial[] = "ksvideosrc name=src ! fakesink";
inline constexpr char TrialSourceName[] = "src";

}  // namespace KYTSDK::Platform::ProbeElements
