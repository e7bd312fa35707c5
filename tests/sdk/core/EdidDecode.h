#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Debian's edid-decode as an independent judge of the EDID images the tests build: its
// own checksum verdicts and its own decoding of every detailed timing.
class EdidDecode {
public:
    struct Timing {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        double refreshHz = 0.0;
    };

    // Runs "edid-decode --check" on the image (written to a temporary file; the program
    // gets an argument list, no shell).
    static EdidDecode check(const std::vector<std::uint8_t>& image);

    const std::string& output() const { return m_output; }
    // True when edid-decode read the image and found no wrong block or section checksum.
    bool checksumsValid() const;
    // Every detailed timing edid-decode lists (base, CTA and DisplayID), in image order.
    std::vector<Timing> timings() const;

private:
    std::string m_output;
};
