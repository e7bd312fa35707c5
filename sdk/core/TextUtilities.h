#pragma once

#include <string>
#include <vector>

namespace KYTSDK {

// The non-empty pieces of `text` between occurrences of `delimiter`, in order; leading,
// trailing and adjacent delimiters produce no empty piece. An empty delimiter gives the
// whole text as one piece (or none for an empty text).
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);

}  // namespace KYTSDK
