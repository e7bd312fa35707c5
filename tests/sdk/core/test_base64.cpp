/*
 * Checks base64Encode and base64Decode against known pairs and against each other. One table
 * drives both directions, and a round trip covers longer binary input. The last two tests pin how
 * the decoder treats malformed text: a bad length throws, while foreign characters are still
 * decoded.
 */
#include "core/Base64.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using KYTSDK::base64Decode;
using KYTSDK::base64Encode;

struct Base64Case {
    std::string bytes;
    std::string text;
};

// RFC 4648, section 10, plus bytes that are negative as a signed char.
const Base64Case kBase64Cases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xFF\xFE\x80", "//6A"},
    {std::string("\x00\xF0", 2), "APA="},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    for (const Base64Case& entry : kBase64Cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(base64Encode(entry.bytes), entry.text);
        EXPECT_EQ(base64Decode(entry.text), entry.bytes);
    }
}

TEST(Base64, EveryByteValueSurvivesARoundTrip)
{
    std::string allBytes;
    for (int value = 0; value < 256; ++value) {
        allBytes += static_cast<char>(value);
    }
    // The lengths 0, 85, 170 and 255 leave remainders 0, 1, 2 and 0 when divided by three, so the
    // texts end in no, two, one and no padding characters.
    for (std::size_t length = 0; length <= allBytes.size(); length += 85) {
        const std::string bytes = allBytes.substr(allBytes.size() - length);
        EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes) << "length " << length;
    }
}

TEST(Base64, LengthNotAMultipleOfFourIsAnInvalidArgument)
{
    try {
        base64Decode("Zm9vY");
        // Reached when nothing was thrown; without it a decoder that accepts five characters would
        // pass.
        FAIL() << "no error for a length of 5";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The base64 text is not devisible by 4");
    }
}

TEST(Base64, CharactersOutsideTheAlphabetReadAsZero)
{
    EXPECT_EQ(base64Decode("!!!!"), std::string(3, '\0'));
    // Only the last two characters count as padding; an inner "=" is a zero sextet.
    EXPECT_EQ(base64Decode("Zg==Zg=="), std::string("f\0\0f", 4));
}

}  // namespace
