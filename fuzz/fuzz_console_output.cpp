// The console tool's output reaches the version scanner in pieces as the pipe gives them. The
// first input byte says where the pipe cuts the rest (piece lengths 1 to 16, or all at once);
// however it is cut, the scanner finds the first match of the tool's pattern, as std::regex
// does on outputs short enough for it, or none when that match is longer than a version text.
#include "channels/vx64/FirmwareVersionScanner.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

using KYTSDK::Device::Controller::FirmwareVersionScanner;

// std::regex recurses per character: longer outputs are checked only against the whole-output scan.
constexpr std::size_t kLongestRegexInput = 4096;

std::optional<std::string> firstMatch(const std::string& output)
{
    static const std::regex pattern(R"(FW_VER:\s*(\d+\.\d+\.\d+))", std::regex::ECMAScript);
    std::smatch match;
    if (!std::regex_search(output, match, pattern) || match[1].str().size() > FirmwareVersionScanner::kLongestVersion) {
        return std::nullopt;
    }
    return match[1].str();
}

std::optional<std::string> scanInPieces(std::string_view output, std::size_t pieceLength)
{
    FirmwareVersionScanner scanner;
    while (!output.empty()) {
        const std::string_view piece = output.substr(0, pieceLength);
        scanner.feed(piece);
        output.remove_prefix(piece.size());
    }
    return scanner.version();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::size_t pieceLength = data[0] % 17 == 0 ? size : data[0] % 17;
    const std::string output(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<std::string> whole = scanInPieces(output, output.size() + 1);
    if (scanInPieces(output, pieceLength) != whole) {
        std::abort();
    }
    if (output.size() <= kLongestRegexInput && whole != firstMatch(output)) {
        std::abort();
    }
    return 0;
}
