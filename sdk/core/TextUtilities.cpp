#include "core/TextUtilities.h"

namespace KYTSDK {

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = delimiter.empty() ? std::string::npos : text.find(delimiter);
         found != std::string::npos; found = text.find(delimiter, start)) {
        if (found != start) {
            pieces.push_back(text.substr(start, found - start));
        }
        start = found + delimiter.size();
    }
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    return pieces;
}

}  // namespace KYTSDK
