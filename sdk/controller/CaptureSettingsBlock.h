#pragma once

#include <cstddef>
#include <cstdint>

// Byte layout of the capture boxes' extension-unit settings blocks. The device reports each
// block's length; an operation checks that the block reaches the last byte it touches.
//
// Three bytes of the settings block are command bytes: a write names the field it changes by
// setting the command byte of that field's group to the field's command value.
namespace KYTSDK::CaptureSettingsBlock {

inline constexpr std::uint32_t kSelector = 11;

// Command byte of bytes 1 to 9 and 16.
inline constexpr std::size_t kCommand = 0;
inline constexpr std::uint8_t kSetClock = 2;
inline constexpr std::uint8_t kSetEncodingQuality = 4;
// Clock, one byte per field: year since 1900, month, day, hour, minute, second.
inline constexpr std::size_t kClockFirst = 2;
inline constexpr std::size_t kClockLast = 7;
// H.264 quality in the high four bits, MJPEG quality in the low four.
inline constexpr std::size_t kH264AndMJPEGQuality = 8;
// H.265 quality in the high four bits.
inline constexpr std::size_t kH265Quality = 16;

// Command byte of bytes 17 and 18.
inline constexpr std::size_t kStateCommand = 15;
inline constexpr std::uint8_t kSetRecording = 2;
inline constexpr std::uint8_t kSetAPControl = 4;
inline constexpr std::size_t kAPControl = 17;
// 1 starts a recording, 2 stops it.
inline constexpr std::size_t kRecording = 18;
inline constexpr std::uint8_t kStartRecording = 1;
inline constexpr std::uint8_t kStopRecording = 2;

// Command byte of bytes 21 to 27.
inline constexpr std::size_t kLinkCommand = 20;
inline constexpr std::uint8_t kSetLinkMode = 1;
inline constexpr std::uint8_t kSetDebug = 4;
inline constexpr std::uint8_t kSetDebugConnect = 8;
inline constexpr std::size_t kLinkMode = 21;
// Debug level code in the high four bits (1 level 0, 2 level 1); debug state in bit 0.
inline constexpr std::size_t kDebug = 23;
inline constexpr unsigned kDebugStateBit = 0;
// Debug connection; on the VX92 its low four bits are the debug state instead of byte 23's.
inline constexpr std::size_t kDebugConnect = 24;

}  // namespace KYTSDK::CaptureSettingsBlock

// The codec and headphone block.
namespace KYTSDK::CodecBlock {

inline constexpr std::uint32_t kSelector = 17;
// 0 H.264, 1 H.265.
inline constexpr std::size_t kRecordCodec = 8;

}  // namespace KYTSDK::CodecBlock
