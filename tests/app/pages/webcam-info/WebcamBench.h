#pragma once

#include "sim/Bench.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <cstddef>
#include <string>

// The webcam side of the bench as the page tests read and change it: camera controls by name,
// the camera feature bits, and what the pages wrote, in order.
namespace WebcamBench {

// One camera control's state.
void setControl(Sim::Bench& bench, const std::string& serial, const std::string& control, const nlohmann::json& patch);
// The first payload byte of one extension-unit selector, or the whole payload.
void setBlock(Sim::Bench& bench, const std::string& serial, int selector, const std::vector<int>& data);
std::vector<int> block(const Sim::Bench& bench, const std::string& serial, int selector);

// The camera feature switches of selector 21: bits of byte 0 (framing, reminder, face, HDR),
// byte 3 the framing sensitivity and bit 1 of byte 4 the microphone's noise reduction.
struct Features {
    bool framing = false;
    bool reminder = false;
    bool face = false;
    bool hdr = false;
    int sensitivity = 0;
    bool noiseReduction = false;
};
void setFeatures(Sim::Bench& bench, const std::string& serial, const Features& features);

std::size_t mark(const Sim::Bench& bench);
// Every write the device got since mark: "brightness 128", "exposure auto", "features framing
// reminder", "detection 1", "nr 2".
QStringList writesSince(const Sim::Bench& bench, const std::string& serial, std::size_t from);
// Every request of any kind since mark.
std::size_t requestsSince(const Sim::Bench& bench, const std::string& serial, std::size_t from);

} // namespace WebcamBench
