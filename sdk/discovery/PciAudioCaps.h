#pragma once

#include <map>
#include <set>
#include <string>

namespace KYTSDK {

// The "audio_caps" text of a PCI capture card: items "rate:channels" joined by "-", both
// decimal. Gives the channel counts of every sample rate, rates and counts ascending, a
// repeated item once. An item whose rate or count has no digits, is 0 or less, or does not
// fit a signed 32-bit number is skipped; nothing throws.
std::map<int, std::set<int>> parsePciAudioCaps(const std::string& text);

}  // namespace KYTSDK
