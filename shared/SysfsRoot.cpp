/*
 * Reads attributes, resolves links and lists folders of a sysfs tree, reporting failed lookups as
 * nullopt or an empty list rather than by exceptions. Attribute text goes from readText() through
 * trimmed(), and readHex() parses the result. Listings are sorted with naturalLess(), so their
 * order does not depend on the file system.
 */
#include "shared/SysfsRoot.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace KYTSDK::Platform {

namespace {

constexpr std::size_t kAttributeSizeLimit = 4096;

bool isSpace(char character)
{
    // std::isspace is undefined for negative values, which a plain char can hold for bytes above
    // 0x7f.
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

std::string trimmed(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // In text of white space alone, first is the end and last the beginning, which gives an empty
    // string.
    return first < last ? std::string(first, last) : std::string();
}

// Splits "video10" into ("video", 10) so that numbered entries sort by number.
std::pair<std::string_view, unsigned long> nameAndNumber(std::string_view name)
{
    // For a name of digits alone, npos + 1 wraps to 0 and the whole name is the number.
    const auto digits = name.find_last_not_of("0123456789") + 1;
    // Nine digits fit an unsigned long even where it has 32 bits; names with longer runs are
    // compared as text.
    if (digits == name.size() || name.size() - digits > 9) {
        return {name, 0};
    }
    return {name.substr(0, digits), std::strtoul(std::string(name.substr(digits)).c_str(), nullptr, 10)};
}

bool naturalLess(const std::string& left, const std::string& right)
{
    const auto leftKey = nameAndNumber(left);
    const auto rightKey = nameAndNumber(right);
    if (leftKey != rightKey) {
        return leftKey < rightKey;
    }
    // "video01" and "video1" have equal keys, so the full text gives them a fixed order.
    return left < right;
}

}  // namespace

SysfsRoot::SysfsRoot(std::filesystem::path root)
    : m_root(std::move(root))
{
}

const std::filesystem::path& SysfsRoot::root() const
{
    return m_root;
}

std::filesystem::path SysfsRoot::folder(std::string_view relative) const
{
    return m_root / relative;
}

std::optional<std::string> SysfsRoot::readText(const std::filesystem::path& folder, std::string_view attribute) const
{
    // A link of the same name ("device", "subsystem") is a folder, not an attribute.
    const auto path = folder / attribute;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    // The kernel serves at most one page per attribute.
    std::string text(kAttributeSizeLimit, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    return trimmed(text);
}

std::optional<unsigned long> SysfsRoot::readHex(const std::filesystem::path& folder, std::string_view attribute) const
{
    const auto text = readText(folder, attribute);
    // strtoul would accept a sign and turn "-1" into a huge value.
    if (!text || text->empty() || !std::isxdigit(static_cast<unsigned char>(text->front()))) {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text->c_str(), &end, 16);
    // Base 16 accepts the prefix of "0x1af4"; in "12 34" parsing stops at the space and the value
    // is refused.
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

std::optional<std::filesystem::path> SysfsRoot::resolveLink(const std::filesystem::path& link) const
{
    std::error_code error;
    auto resolved = std::filesystem::canonical(link, error);
    if (error) {
        return std::nullopt;
    }
    return resolved;
}

std::vector<std::string> SysfsRoot::list(std::string_view relative) const
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder gives the end iterator at once; an error midway keeps the names read so
    // far.
    for (std::filesystem::directory_iterator entry(folder(relative), error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

std::vector<std::string> SysfsRoot::listClass(std::string_view className) const
{
    return list(std::string("class/") + std::string(className));
}

}  // namespace KYTSDK::Platform
