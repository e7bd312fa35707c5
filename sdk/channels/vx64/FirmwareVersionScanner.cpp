#include "channels/vx64/FirmwareVersionScanner.h"

namespace KYTSDK::Device::Controller {

namespace {

// No proper prefix of the marker is also its suffix, so after a mismatch the scan goes on
// from the failing character alone.
constexpr std::string_view kMarker = "FW_VER:";

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The white space of the pattern's \s in the "C" locale.
bool isBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

}  // namespace

void FirmwareVersionScanner::feed(std::string_view piece)
{
    for (const char character : piece) {
        if (m_state == State::Found)
            return;
        step(character);
    }
}

std::optional<std::string> FirmwareVersionScanner::version() const
{
    // The output may end right after the last digit.
    const bool found = m_state == State::Found || m_state == State::Patch;
    if (!found || m_tooLong)
        return std::nullopt;
    return m_version;
}

void FirmwareVersionScanner::step(char character)
{
    switch (m_state) {
    case State::Marker:
        if (character == kMarker[m_markerLength]) {
            if (++m_markerLength == kMarker.size())
                m_state = State::Blanks;
        } else {
            restart(character);
        }
        return;
    case State::Blanks:
        if (isBlank(character))
            return;
        if (isDigit(character))
            return keep(character, State::Major);
        return restart(character);
    case State::Major:
    case State::Minor:
        if (isDigit(character))
            return keep(character, m_state);
        if (character == '.')
            return keep(character, m_state == State::Major ? State::FirstDot : State::SecondDot);
        return restart(character);
    case State::FirstDot:
    case State::SecondDot:
        if (isDigit(character))
            return keep(character, m_state == State::FirstDot ? State::Minor : State::Patch);
        return restart(character);
    case State::Patch:
        if (isDigit(character))
            return keep(character, State::Patch);
        m_state = State::Found;
        return;
    case State::Found:
        return;
    }
}

// A candidate failed at this character, which may itself begin the marker again.
void FirmwareVersionScanner::restart(char character)
{
    m_version.clear();
    m_tooLong = false;
    m_markerLength = character == kMarker.front() ? 1 : 0;
    m_state = State::Marker;
}

void FirmwareVersionScanner::keep(char character, State next)
{
    if (m_version.size() < kLongestVersion)
        m_version.push_back(character);
    else
        m_tooLong = true;
    m_state = next;
}

}  // namespace KYTSDK::Device::Controller
