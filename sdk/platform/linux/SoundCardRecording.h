#pragma once

#include <optional>
#include <string>

namespace KYTSDK::Platform {

// Whether a client of the sound server records from a sound card: the server holds the card's
// capture device open all the time, so only the server can tell whether anyone else uses it.
class SoundCardRecording {
public:
    virtual ~SoundCardRecording() = default;

    // cardName: the card's sysfs name ("card1"). nullopt when no sound server answers.
    virtual std::optional<bool> isRecordedFrom(const std::string& cardName) = 0;
};

}  // namespace KYTSDK::Platform
