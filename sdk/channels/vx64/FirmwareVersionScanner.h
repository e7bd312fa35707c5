#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace KYTSDK::Device::Controller {

// Finds the console tool's version in its output as the output arrives, piece by piece: the
// first place where "FW_VER:", optional white space and three dot-separated decimal numbers
// stand, the last number taken as far as its digits go (the first match of the ECMAScript
// pattern FW_VER:\s*(\d+\.\d+\.\d+)). One pass over each byte, with no backtracking and no
// copy of the output: only the version being read is kept, and at most kLongestVersion
// characters of it.
class FirmwareVersionScanner {
public:
    // Version buffers hold 63 characters and their terminator.
    static constexpr std::size_t kLongestVersion = 63;

    void feed(std::string_view piece);
    // The version once the whole output has been fed; nullopt when the output names none, or
    // when the first version it names is longer than kLongestVersion.
    std::optional<std::string> version() const;

private:
    enum class State { Marker, Blanks, Major, FirstDot, Minor, SecondDot, Patch, Found };

    void step(char character);
    void restart(char character);
    void keep(char character, State next);

    State m_state = State::Marker;
    std::size_t m_markerLength = 0;  // characters of "FW_VER:" matched so far
    std::string m_version;
    bool m_tooLong = false;
};

}  // namespace KYTSDK::Device::Controller
