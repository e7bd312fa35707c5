#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace Sim {

// The starting extension-unit blocks of the capture boxes, as a box fresh from the factory
// reports them, in the bench's "extensionUnit" "blocks" form on the default unit: the 32-byte
// settings block (selector 11), the 8-byte volume block (selector 13), the colour range
// (selector 16), the 16-byte codec and headphone block (selector 17) and the HDR InfoFrame of
// the input (selector 19).
//
// Settings block bytes: 0 command, 1 LED, 2-7 clock (years since 1900 to seconds), 8 H.264 and
// MJPEG quality codes (high and low four bits; 0 best, 1 good), 9 HDCP, 15 command, 16 H.265
// quality code (high four bits), 17 AP control or HDR-to-SDR, 18 recording (2 stopped),
// 20 command, 21 link mode, 22 EDID splitter mode, 23 debug level code (high four bits, 1 level 0)
// and debug state (bit 0), 24 debug connection, 27 VX92 freeze screen.
// Codec block bytes: 8 recording codec (0 H.264), 9 headphone volume (bits 0-6) and mute (bit 7).
// Volume block bytes: 1 HDMI, 2 line-in, 3 microphone, 5 headphone; levels 0 to 20, the
// microphone 0 to 4.
class CaptureBoxBlocks {
public:
    // A byte of the settings block and its value.
    using Field = std::pair<std::size_t, std::uint8_t>;

    // The factory clock: 2024-01-01 00:00:00.
    static constexpr Field kYear{2, 124};
    static constexpr Field kMonth{3, 1};
    static constexpr Field kDay{4, 1};
    static constexpr Field kLedOn{1, 1};
    static constexpr Field kHdcpOn{9, 1};
    // H.264 and MJPEG both at good quality; an H.264-only box leaves the MJPEG code 0.
    static constexpr Field kH264AndMjpegGood{8, 0x11};
    static constexpr Field kH264Good{8, 0x10};
    static constexpr Field kH265Good{16, 0x10};
    static constexpr Field kAPControlOn{17, 1};
    static constexpr Field kRecordingStopped{18, 2};
    static constexpr Field kDebugLevel0{23, 0x10};

    // The settings block with the given bytes set, the others 0.
    static nlohmann::json settings(std::initializer_list<Field> fields);
    // HDMI 16, line-in 12, microphone 2, headphone 14.
    static nlohmann::json volumes();
    // Code 0: full range.
    static nlohmann::json colourRange();
    // The VX29's: H.264, headphone volume 80, not muted.
    static nlohmann::json vx29Codec();
    // All 0: the input carries no HDR.
    static nlohmann::json noHdrMetadata();
};

}  // namespace Sim
