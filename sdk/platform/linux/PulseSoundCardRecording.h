#pragma once

#include "platform/linux/SoundCardRecording.h"

#include <chrono>

namespace KYTSDK::Platform {

// Asks the PulseAudio server (or PipeWire's Pulse service) for its recording streams: a card
// is recorded from when a stream reads one of the card's own sources (monitors of its outputs
// do not count). Each question is a connection of its own, given answerTime at most.
class PulseSoundCardRecording final : public SoundCardRecording {
public:
    explicit PulseSoundCardRecording(std::chrono::milliseconds answerTime = std::chrono::milliseconds(1000));

    std::optional<bool> isRecordedFrom(const std::string& cardName) override;

private:
    const std::chrono::milliseconds m_answerTime;
};

}  // namespace KYTSDK::Platform
