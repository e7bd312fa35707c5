#pragma once

#include "kytsdk/KytAudioFormat.h"
#include "kytsdk/KytVideoFormat.h"

#include <string>
#include <utility>

namespace KYTSDK {

// The video format of a caps text: a media-type name, or the "format" of "video/x-raw".
// Exact and case-sensitive; 0 for any text the table lacks.
KytVideoFormat videoFormatOfCapsText(const std::string& text);

// Media type and format name of an audio format id; two empty texts for 16, 17 and unknown ids.
std::pair<std::string, std::string> audioFormatToCaps(std::int32_t format);

}  // namespace KYTSDK
